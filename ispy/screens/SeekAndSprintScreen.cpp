#include "ispy/screens/SeekAndSprintScreen.h"

#include "anims/hidden_object/LockFall.h"
#include "anims/hidden_object/SASprintCheckBox.h"
#include "anims/hidden_object/SeekAndSprintButton.h"
#include "anims/hidden_object/SprintToolTip2.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/Place.h"
#include "anims/menus/RedButton.h"
#include "anims/minigames/key_board/KeyBoardMessage.h"
#include "anims/park/UnlockLockBigAnim.h"
#include "anims/story/BonusCloseButton.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/BitmapFont.h"
#include "core3/Delegate.h"
#include "core3/Emitter.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/screens/SeekScreens.h"
#include "platform/magic/Magic.h"
#include "screens/ConfirmScreen.h"
#include "screens/DialogScale.h"

#include <algorithm>
#include <vector>

namespace {

using ClickDelegate = Core::CMethodDelegate3<CSeekAndSprintScreen, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;
using ButtonDelegate = Core::CMethodDelegate1<CSeekAndSprintScreen, void, CSeekAndSprintScreen::ButtonHolder>;

const sf::Color kCompletedColour(252, 198, 66, 255);
const sf::Color kInProgressColour(249, 132, 1, 255);
const sf::Color kNotAvailableColour(252, 198, 66, 255);
constexpr int kSprintUnlockList = 3; // short list of the profile; entry 5 opens the sixth level
constexpr int kSprintOpenedList = 4; // word list of the profile: one "SSOpen" per opening not shown yet
constexpr int kDepth = 10000;
constexpr int kMessageDepthAbove = 500;
constexpr float kRubberTime = 0.2f;

bool s_aspectMismatch = true;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

int BestTime(int level)
{
    const std::vector<SprintRound>& rounds = Profile().sprintRounds.rounds;
    return level >= 0 && std::size_t(level) < rounds.size() ? rounds[std::size_t(level)].storedTime : 0;
}

int SecondsLeft(int level)
{
    const std::vector<SprintRound>& rounds = Profile().sprintRounds.rounds;
    return level >= 0 && std::size_t(level) < rounds.size() ? rounds[std::size_t(level)].value3 : 0;
}

// Moves the component to the y of its row: the y of the first row's element plus index steps.
void PlaceInRow(Core::CComponent& component, float firstY, int index, float step)
{
    component.SetPosition(component.GetPosition().x, firstY + float(index) * step);
}

} // namespace

const wchar_t* CSeekAndSprintScreen::TimeLimitText(int level)
{
    static const wchar_t* const texts[kRowCount]
        = { L"3:00:00", L"2:30:00", L"2:00:00", L"1:30:00", L"1:00:00", L"00:45:00" };
    return level >= 0 && level < kRowCount ? texts[level] : L"";
}

CSeekAndSprintScreen::CSeekAndSprintScreen() = default;

CSeekAndSprintScreen::~CSeekAndSprintScreen()
{
    if (const Core::THolder<Core::CFontBase> font = Core::GetFont(kRowFont))
        font->SetLineSpacing(0);
}

void CSeekAndSprintScreen::OnAttached()
{
    Anims::CSeekAndSprintScreenParent::OnAttached();
    SetPosition(840, 525);
    SetDepth(kDepth);
    GetCloseBtn()->GetClickEvent().Add(ClickDelegate::Create(this, &CSeekAndSprintScreen::OnCloseClick));
    GetClickOutsideEvent().Add(ClickDelegate::Create(this, &CSeekAndSprintScreen::OnCloseClick));
    Populate();
}

void CSeekAndSprintScreen::Populate()
{
    PlayerProfile& profile = Profile();
    const std::vector<int16_t>& unlocks = profile.shortLists[kSprintUnlockList];
    m_levelCount = unlocks.size() > 5 && unlocks[5] != 0 ? 6 : 5;
    const int current = profile.sprintRounds.activeRound;
    const std::size_t levelsInTable = CProfileManager::Instance().GetSprintTimeLimits().size();
    const Core::THolder<Core::CFontBase> font = Core::GetFont(kRowFont);
    if (font)
        font->SetLineSpacing(-10);

    auto& buttons = GetButtons();
    auto& texts = GetTexts();
    auto& checks = GetCheckBoxes();
    auto& backs = GetBacks();
    auto& hitBoxes = GetHitBoxes();
    bool previousCompleted = true;
    for (int i = 0; i < m_levelCount && i < kRowCount; ++i) {
        const auto row = std::size_t(i);
        const ButtonHolder button = buttons[row];
        const int best = BestTime(i);
        const bool completed = best > 0;

        const Core::THolder<Core::CLabel> name
            = Core::CLabel::Create(font, L"", 0, sf::Color::White, 2, 2, 49.0f, false, false);
        name->SetBoxSize(216.0f, 56.0f);
        name->SetScale(0.8f, 0.8f);
        name->SetPosition(0.0f, 0.0f);
        name->SetWordWrap(true);
        name->SetTextById(Core::Format(std::wstring(L"UI.SeekAndSprint{0}"), i));
        button->GetLabelCont()->AddChild(name);
        button->GetLabel2()->SetText(TimeLimitText(i));

        const Core::THolder<Anims::CControlPlace> hitBox = hitBoxes[row];
        if (previousCompleted) {
            if (levelsInTable - std::size_t(i) == profile.wordLists[kSprintOpenedList].size()) {
                button->SetEnabled(false);
                CProfileManager::Instance().FindInProfileList(kSprintOpenedList, L"SSOpen", true);
                QueueAction(Core::CWaitAction::Create(kUnlockDelay));
                QueueAction(Core::CExecuteAction1<ButtonHolder>::Create(
                    ButtonDelegate::Create(this, &CSeekAndSprintScreen::PlayUnlock), button));
            } else if (button->GetLock()) {
                button->GetLock()->Remove(false);
            }
            hitBox->SetEnabled(false);
            hitBox->SetDepth(-1);
            button->GetClickEvent().Add(ClickDelegate::Create(this, &CSeekAndSprintScreen::OnLevelClick));
        } else {
            button->SetEnabled(false);
            hitBox->SetEnabled(true);
            hitBox->SetToolTip(Core::MakeFactory<Anims::CSprintToolTip2>(),
                Core::GetText(L"UI.SeekAndSprintPopup2"), 0.1f, 0.05f, 5);
        }

        const Core::THolder<Core::CLabel> text = texts[row];
        const Core::THolder<Core::CComponent> check = checks[row]->GetCheck();
        if (completed) {
            text->SetText(FormatHoursMinutesSeconds(float(best)));
            text->SetColor(kCompletedColour);
            check->SetOpacity(1.0f);
        } else if (i == current) {
            text->SetText(Core::GetText(L"UI.InProgress"));
            text->SetColor(kInProgressColour);
            check->SetOpacity(0.0f);
        } else {
            text->SetText(Core::GetText(L"UI.NA"));
            text->SetColor(kNotAvailableColour);
            check->SetOpacity(0.0f);
        }
        previousCompleted = completed;
    }

    // Five rows spread over the height of six.
    const float step = (buttons[kRowCount - 1]->GetPosition().y - buttons[0]->GetPosition().y)
        / float(std::max(m_levelCount - 1, 1));
    const float firstButton = buttons[0]->GetPosition().y;
    const float firstText = texts[0]->GetPosition().y;
    const float firstCheck = checks[0]->GetPosition().y;
    const float firstBack = backs[0]->GetPosition().y;
    const float firstHitBox = hitBoxes[0]->GetPosition().y;
    for (int i = 0; i < kRowCount; ++i) {
        const auto row = std::size_t(i);
        if (i < m_levelCount) {
            PlaceInRow(*buttons[row], firstButton, i, step);
            PlaceInRow(*texts[row], firstText, i, step);
            PlaceInRow(*checks[row], firstCheck, i, step);
            PlaceInRow(*backs[row], firstBack, i, step);
            PlaceInRow(*hitBoxes[row], firstHitBox, i, step);
        } else {
            buttons[row]->SetVisible(false);
            texts[row]->SetVisible(false);
            checks[row]->SetVisible(false);
            backs[row]->SetVisible(false);
            hitBoxes[row]->SetVisible(false);
            hitBoxes[row]->SetDepth(-1);
        }
    }
    OnUpdate(0.0f);
}

void CSeekAndSprintScreen::PlayUnlock(ButtonHolder button)
{
    Core::PlaySound("UP_decorbought", false, 0.0f);
    if (const Core::THolder<Anims::CLockFall> lock = button->GetLock()) {
        if (lock->GetLock() && lock->GetLock()->GetAnimator())
            lock->GetLock()->GetAnimator()->Play();
        if (lock->GetAnimator())
            lock->GetAnimator()->Play();
    }
    AddAction(Core::CWaitAction::Create(kUnlockAnimation))
        ->Then(Core::CExecuteAction1<ButtonHolder>::Create(
            ButtonDelegate::Create(this, &CSeekAndSprintScreen::ShowUnlocked), button));
}

void CSeekAndSprintScreen::ShowUnlocked(ButtonHolder button)
{
    button->SetEnabled(true);
    if (button->GetLock())
        button->GetLock()->Remove(false);
    const Core::THolder<Anims::CKeyBoardMessage> message = Anims::CKeyBoardMessage::New();
    message->GetText()->SetText(Core::GetText(L"UI.NewSASunlocked"));
    AddChild(message);
    message->SetPosition(button->GetPosition());
    message->SetDepth(GetDepth() + kMessageDepthAbove);
    if (const Core::THolder<Core::CAnimator> animator = message->GetAnimator())
        animator->SetAutoRemove(true)->Play();
}

void CSeekAndSprintScreen::OnLevelClick(ControlHolder sender, const Core::Vector2&, sf::Mouse::Button)
{
    if (!GetActions().empty())
        return;
    const auto& buttons = GetButtons();
    const auto found = std::find_if(buttons.begin(), buttons.end(),
        [&](const ButtonHolder& b) { return ControlHolder(b) == sender; });
    if (found == buttons.end())
        return;
    m_selectedLevel = int(found - buttons.begin());
    const int best = BestTime(m_selectedLevel);
    const int left = SecondsLeft(m_selectedLevel);
    const int current = Profile().sprintRounds.activeRound;
    if (best <= 0 && left <= 0)
        StartRound(m_selectedLevel, false);
    else if (m_selectedLevel != current)
        Ask(false);
    else if (best == 0 && SecondsLeft(current) > 0)
        Ask(true);
    else
        StartRound(m_selectedLevel, false);
}

void CSeekAndSprintScreen::Ask(bool resume)
{
    m_confirm = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CConfirmScreen>(), GetSelfScreen())
                    .Cast<CConfirmScreen>();
    if (!m_confirm)
        return;
    m_confirm->GetClosedEvent().Add(Core::CMethodDelegate1<CSeekAndSprintScreen, void, ControlHolder>::Create(
        this, &CSeekAndSprintScreen::OnChildScreenClosed));
    if (resume) {
        m_confirm->GetText()->SetText(Core::GetText(L"UI.ConfirmSprintMode1"));
        m_confirm->SetName(L"ConfirmResumeSS");
        m_confirm->GetNoButton()->GetLabel()->SetText(Core::GetText(L"UI.btnNewGame"));
        m_confirm->GetYesButton()->GetLabel()->SetText(Core::GetText(L"UI.btnResumeGame"));
    } else {
        m_confirm->GetText()->SetText(Core::GetText(L"UI.ConfirmSprintMode0"));
        m_confirm->SetName(L"ConfirmDeleteSS");
    }
    GetTransitionWorker().QueueTransition(GetSelfScreen(), Core::THolder<Core::UI::CScreenBase>(m_confirm),
        CRubberEffect::Create(false, true, kRubberTime, true), false, false);
}

void CSeekAndSprintScreen::OnChildScreenClosed(ControlHolder closed)
{
    SetEnabled(true);
    if (!m_confirm || ControlHolder(m_confirm) != closed)
        return;
    const Core::THolder<CConfirmScreen> confirm = m_confirm;
    m_confirm = {};
    const bool yes = confirm->m_result == Core::UI::DialogResult::Yes;
    if (confirm->GetName() == L"ConfirmResumeSS") {
        StartRound(m_selectedLevel, yes);
    } else if (yes) {
        StartRound(m_selectedLevel, false);
    } else {
        OnCloseClick({}, Core::Vector2 {}, sf::Mouse::Left);
    }
}

void CSeekAndSprintScreen::StartRound(int level, bool resume)
{
    SetEnabled(false);
    CProfileManager::Instance().StartSprintRound(level, resume);
    GetTransitionWorker().QueueTransitionToNew(
        GetSelfScreen(), Core::MakeFactory<ISpy::CSeekProgressScreen>(), CFadeEffect::Create(), true);
    // The main menu goes once the round's screen has come in.
    if (const Core::THolder<Core::UI::CScreenBase> menu = GetParentScreen())
        GetTransitionWorker().QueueTransitionOut(menu, CNothingEffect::Create(), true);
}

void CSeekAndSprintScreen::OnCloseClick(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    m_result = Core::UI::DialogResult::Yes;
    GetTransitionWorker().QueueTransition(GetSelfScreen(), GetParentScreen(),
        CRubberEffect::Create(true, false, kRubberTime, true), true, false);
}

void CSeekAndSprintScreen::ShowLastResult()
{
    const int current = Profile().sprintRounds.activeRound;
    const std::vector<int32_t>& limits = CProfileManager::Instance().GetSprintTimeLimits();
    CProfileManager::Instance().ClearSeekAndSprintMode();
    if (current < 0 || current >= kRowCount || std::size_t(current) >= limits.size())
        return;
    const int used = limits[std::size_t(current)] - SecondsLeft(current);
    for (const SprintRound& round : Profile().sprintRounds.rounds)
        if (round.storedTime > 0 && round.storedTime < used)
            return;
    GetTexts()[std::size_t(current)]->SetText(FormatHoursMinutesSeconds(float(used)));
    AddAction(Core::CWaitAction::Create(kResultFrameDelay))
        ->Then(Core::CExecuteAction1<int>::Create(
            Core::CMethodDelegate1<CSeekAndSprintScreen, void, int>::Create(
                this, &CSeekAndSprintScreen::PlayResultFrame),
            current));
}

void CSeekAndSprintScreen::PlayResultFrame(int row)
{
    if (row < 0 || row >= kRowCount)
        return;
    const Core::THolder<Core::CSprite> back = GetBacks()[std::size_t(row)];
    const Core::THolder<Core::CEmitter> emitter = Core::CEmitter::Create("HO_Scene_pieces");
    emitter->SetPosition(back->GetPosition());
    emitter->SetDepth(back->GetDepth() + 1);
    AddChild(emitter);
    const Core::THolder<Core::CTextureResource> texture = back->GetTexture();
    const int w = texture ? texture->GetWidth() : 0;
    const int h = texture ? texture->GetHeight() : 0;
    if (w > 0 && h > 0 && emitter->HasEmitter()) {
        // White on the border (3 px from the left and top, 4 px from the right and bottom), black inside:
        // the particles rise from the row's frame.
        std::vector<unsigned char> image(std::size_t(w) * std::size_t(h) * 3, 0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (x < 3 || y < 3 || x >= w - 4 || y >= h - 4)
                    std::fill_n(image.begin() + (std::ptrdiff_t(y) * w + x) * 3, 3, 255);
        Magic_ChangeImage(emitter->GetEmitterId(), -1, w, h, image.data(), 3);
    }
    emitter->SetScale(1.05f, 1.05f);
    emitter->SetLoopMode(true);
}

void CSeekAndSprintScreen::OnUpdate(const float& dt)
{
    Anims::CSeekAndSprintScreenParent::OnUpdate(dt);
    FollowDisplayAspect(*this, s_aspectMismatch);
}
