/*
 * Plays a dialogue as a chain of timed actions in which figures come in, a speech bubble shows one
 * page at a time, and a click, a finished voice-over or a pause moves on. StartDialog loads the
 * lines and places the figures, then calls NextReply, which steps through them by m_line and
 * m_page. Proceed fades the old bubble, ShowLine brings in the speakers and ShowPage fills the
 * next bubble. Lines without text can hide a figure or run an action such as the quest screen.
 * m_busy holds clicks back during changes, while m_closing and m_ended make the dialogue finish
 * once.
 */
#include "story/dialogue/DialogContainer.h"

#include "anims/menus/OptionsToolTip.h"
#include "anims/menus/RedButton.h"
#include "anims/menus/checkBox.h"
#include "anims/story/BigBubble.h"
#include "anims/story/SmallBubble.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/GameSound.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/CheckBox.h"
#include "screens/ConfirmScreen.h"
#include "story/quests/QuestScreen.h"
#include "story/dialogue/DialogData.h"
#include "story/dialogue/DialogLineParsing.h"

#include <fstream>
#include <utility>

namespace {

using Core::THolder;
using Type = AD::DialogActionType;

constexpr float kBubbleFade = 0.2f;
constexpr float kFigureFade = 0.1f;
constexpr float kFigureSlide = 0.2f;
constexpr float kFigureHide = 0.5f;
constexpr float kFiguresLeave = 0.2f;
constexpr float kFaderOpacity = 0.4f;
constexpr float kFaderFade = 0.5f;
constexpr float kClosingWait = 0.2f;
constexpr float kFirstPageWait = 0.2f;
constexpr float kVoiceDelay = 0.4f;
constexpr float kReadingPause = 4.0f;
constexpr float kShortReadingPause = 0.8f;
constexpr float kVoiceStopFade = 0.1f;
constexpr float kMusicDuckTime = 1.0f;
constexpr float kMusicDuckVolume = 10.0f;
constexpr int kBackgroundDepth = 20000;
constexpr short kSkipWithoutAskingFlag = 10;
constexpr std::size_t kSmallBubbleLimit = 7;

using Delegate0 = Core::CMethodDelegate0<CDialogContainer, void>;
using ClickDelegate = Core::CMethodDelegate3<CDialogContainer, void, THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;
using ClosedDelegate = Core::CMethodDelegate1<CDialogContainer, void, THolder<Core::UI::CControlBase>>;
using LineActionDelegate
    = Core::CMethodDelegate2<CDialogContainer, void, AD::DialogAction, THolder<CCharacter>>;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

THolder<Core::CActionBase> Fade(THolder<Core::CComponent> target, float seconds, float to)
{
    // The starting opacity is read when the action is built, not when it begins, so a fade queued
    // behind other actions starts from the opacity the target has now.
    const float from = target ? target->GetOpacity() : 0.0f;
    return Core::CFlyAction::CreateFade(std::move(target), seconds, Core::DoLineStrategy<float>::Create(from, to), false);
}

THolder<Core::CActionBase> FadeIn(THolder<Core::CComponent> target, float seconds)
{
    return Core::CFlyAction::CreateFade(std::move(target), seconds, Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false);
}

// Marks a line that carries no words, only a direction: bring in a speaker, hide one or run an
// action. A line with no pages at all does not count.
bool HasOneEmptyPage(const AD::DialogLine& line) { return line.pages.size() == 1 && line.pages[0].empty(); }

void MoveBy(const THolder<Core::CComponent>& component, float dx, float dy)
{
    if (!component)
        return;
    const Core::Vector2 at = component->GetPosition();
    component->SetPosition(at.x + dx, at.y + dy);
}

// "LEONA" as "Leona": the speaker's text in the group "Characters", lower-cased, its first letter a to z
// upper-cased.
std::wstring SpeakerName(const std::string& speaker)
{
    std::wstring name = ToLowerWString(Core::GetTextByKey(Utf8ToWString(speaker), L"Characters"));
    if (!name.empty() && name[0] >= L'a' && name[0] <= L'z')
        name[0] = static_cast<wchar_t>(name[0] - L'a' + L'A');
    return name;
}

} // namespace

CDialogContainer::CDialogContainer() = default;

CDialogContainer::~CDialogContainer()
{
    // A screen still open past the dialogue must not report its closing to it.
    for (const THolder<Core::UI::CControlBase>& screen : { m_confirmScreen, m_modalScreen })
        if (screen)
            screen->GetClosedEvent().Remove(ClosedDelegate::Create(this, &CDialogContainer::OnModalScreenClosed));
}

// Every point counts as a hit, so a click beside the figures and the bubble belongs to the
// dialogue too.
bool CDialogContainer::HitTest(const Core::Vector2&) { return true; }

void CDialogContainer::SetDepth(int depth)
{
    // A dialogue with its own background ignores the depth asked for and takes the fixed one. The
    // choice is made from the dialogue loaded at the time of the call.
    Core::CContainer::SetDepth(m_dialog.background.empty() ? depth : kBackgroundDepth);
}

const std::vector<std::wstring>& CDialogContainer::CurrentPages() const
{
    // The function returns a reference, so the empty result has to outlive the call. m_line is -1
    // for a moment when SkipDialog jumps to a quest on the very first line.
    static const std::vector<std::wstring> none;
    if (m_line < 0 || AtEnd())
        return none;
    return m_dialog.lines[static_cast<std::size_t>(m_line)].pages;
}

// ---- start and end ---------------------------------------------------------------------------------

void CDialogContainer::StartDialog(const std::string& id)
{
    m_closing = false;
    m_ended = false;
    CProfileManager::Instance().DuckMusic(true, kMusicDuckTime, kMusicDuckVolume);
    if (const THolder<Core::UI::CControlBase> skip = GetSkipDialogButton().Cast<Core::UI::CControlBase>()) {
        // Taking the handler off before adding it keeps one click from being answered twice if a
        // dialogue is started again on the same panel.
        skip->GetClickEvent().Remove(ClickDelegate::Create(this, &CDialogContainer::OnSkipButtonClicked));
        skip->GetClickEvent().Add(ClickDelegate::Create(this, &CDialogContainer::OnSkipButtonClicked));
        skip->SetToolTip(Core::MakeFactory<Anims::COptionsToolTip>(), Core::GetText(L"UI.btnSkipDialogPopup"),
            0.05f, 0.2f, 3);
    }
    MarkDialogueShown(id);
    m_dialog = GetDialog(ToUpperString(id));

    // The bubbles are made once and reused for all pages. They start transparent, so IsBubbleShown
    // is false and the first page comes up without a fade-out before it. Depth -1 differs from the
    // first figure's 0; PlaceFigures raises the bubbles to 0 when Nana or Paps speaks.
    if (!m_bigBubble) {
        m_bigBubble = THolder<CDialogBubble>(Anims::CBigBubble::New());
        m_bigBubble->SetOpacity(0.0f);
        m_bigBubble->SetDepth(-1);
        AddChild(THolder<Core::CComponent>(m_bigBubble));
    }
    if (!m_smallBubble) {
        m_smallBubble = THolder<CDialogBubble>(Anims::CSmallBubble::New());
        m_smallBubble->SetOpacity(0.0f);
        m_smallBubble->SetDepth(-1);
        AddChild(THolder<Core::CComponent>(m_smallBubble));
    }
    if (const THolder<Core::CComponent> fader = GetFader())
        fader->SetOpacity(kFaderOpacity);

    // Figures must exist before NextReply, since ShowLine and ShowPage look them up by speaker and
    // side.
    PlaceFigures(id);

    m_line = 0;
    m_page = 0;
    NextReply();
}

// Walks through all lines before the first is shown and creates one hidden figure for each speaker
// and side, waiting outside its home position. Nana and Paps share the figure NANAPAPS. A line of
// side 0 creates nothing; its speaker is looked up later among the figures that other lines have
// placed.
void CDialogContainer::PlaceFigures(const std::string& id)
{
    int counters[2] = { 0, 0 };
    std::vector<THolder<CCharacter>> lists[2];
    bool secondEmotionSet = false;
    for (const AD::DialogLine& line : m_dialog.lines) {
        std::string speaker = line.speaker;
        if (speaker == "NANA" || speaker == "PAPS") {
            MarkSpeakerMet(Utf8ToWString(speaker));
            if (m_bigBubble)
                m_bigBubble->SetDepth(0);
            if (m_smallBubble)
                m_smallBubble->SetDepth(0);
            speaker = "NANAPAPS";
        }
        if (line.side == 0)
            continue;
        // Side 1 is the left list; any other side that gets here counts as right. The map itself
        // is keyed by the side number.
        const int list = line.side == 1 ? 0 : 1;
        std::map<std::string, THolder<CCharacter>>& sideFigures = m_figures[line.side];
        if (!sideFigures.contains(speaker)) {
            if (speaker != "NANAPAPS")
                MarkSpeakerMet(Utf8ToWString(speaker));
            const THolder<CCharacter> figure = CCharacter::CreateByName(speaker);
            if (figure) {
                figure->SetSide(line.side);
                // The speaker id has to be set before the emotion, because SetEmotion builds the
                // portrait's name from it.
                figure->SetSpeakerId(speaker);
                figure->SetEmotion(line.emotion);
                figure->SetHidden(true);
                // n is the number of figures already placed on this side. With the left place at
                // (300, 500), the second figure has n = 1, so its home is (170, 440), its start
                // (-130, 440), its depth 4 and its delay 0.2 s. The right side steps the other
                // way, towards larger x and y.
                const int n = counters[list];
                const float dx = 130.0f * n;
                const float dy = 60.0f * n;
                const THolder<Core::CComponent> place = line.side == 1 ? GetLeftSidePosition() : GetRightSidePosition();
                const Core::Vector2 p = place ? place->GetPosition() : Core::Vector2();
                Core::Vector2 start;
                Core::Vector2 home;
                if (line.side == 1) {
                    start = Core::Vector2(p.x - dx - 300.0f, p.y - dy);
                    home = Core::Vector2(p.x - dx, p.y - dy);
                } else {
                    start = Core::Vector2(p.x + dx + 300.0f, p.y + dy);
                    home = Core::Vector2(p.x + dx, p.y + dy);
                }
                figure->SetPosition(start);
                figure->SetDepth(4 * n);
                figure->SetHomePosition(home.x, home.y);
                figure->SetOpacity(0.0f);
                sideFigures[speaker] = figure;
                AddChild(THolder<Core::CComponent>(figure));
                figure->SetShowDelay(0.2f * n);
                ++counters[list];
                if (!lists[list].empty()) {
                    // Figures after the first on a side have their bubble anchor lowered by 100,
                    // which sets their bubbles apart from the first one's.
                    MoveBy(figure->GetBubbleAnchor(), 0.0f, 100.0f);
                    if (line.side == 1 && speaker == "THEODORE"
                        && (id == "STORYDIALOGUE 4" || id == "STORYDIALOGUE 6" || id == "STORYDIALOGUE 7"
                            || id == "STORYDIALOGUE 11")) {
                        // Only y changes at the start position while the home also shifts in x, so
                        // the slide-in of this figure is 100 longer than usual: 400 instead of
                        // 300. The case below does the same on the right.
                        MoveBy(THolder<Core::CComponent>(figure), 0.0f, 150.0f);
                        figure->SetHomePosition(home.x - 100.0f, home.y + 150.0f);
                    } else if (line.side != 1 && speaker == "THEODORE" && id == "STORYDIALOGUE 9") {
                        MoveBy(THolder<Core::CComponent>(figure), 0.0f, 50.0f);
                        figure->SetHomePosition(home.x + 100.0f, home.y + 50.0f);
                    }
                }
                lists[list].push_back(figure);
            }
        }
        // The original speaker is tested here, since the local copy already says NANAPAPS. The
        // first such line gives Paps' face its emotion before the figure comes in; later lines
        // change it in ShowPage.
        if (line.speaker == "PAPS" && !secondEmotionSet) {
            const auto it = sideFigures.find("NANAPAPS");
            if (it != sideFigures.end() && it->second)
                it->second->SetSecondEmotion(line.emotion);
            secondEmotionSet = true;
        }
    }
    // This must wait until all figures are known, as the shift depends on how many share the side.
    ArrangeFigures(lists[0], Core::Vector2(100.0f, -50.0f));
    ArrangeFigures(lists[1], Core::Vector2(-100.0f, -50.0f));
}

void CDialogContainer::ArrangeFigures(const std::vector<THolder<CCharacter>>& figures, const Core::Vector2& step)
{
    // The whole group moves by one step for each figure beyond the first: one figure stays put,
    // while three on the left move by (200, -100). Start and home move together, so the length of
    // each slide-in is kept.
    const float k = figures.empty() ? 0.0f : static_cast<float>(figures.size() - 1);
    for (const THolder<CCharacter>& figure : figures) {
        MoveBy(THolder<Core::CComponent>(figure), step.x * k, step.y * k);
        const Core::Vector2 home = figure->GetHomePosition();
        figure->SetHomePosition(home.x + step.x * k, home.y + step.y * k);
    }
}

void CDialogContainer::EndDialog()
{
    // The skip question's Yes and the last page's own end may both come to an end: one closing.
    if (m_ended)
        return;
    m_ended = true;
    // m_busy stops further clicks, and m_closing makes Proceed and the skip button do nothing
    // during the closing fades.
    m_busy = true;
    m_closing = true;
    HideSkipButton();
    // Clearing the queue also drops the waiting call of OnVoiceoverFinished, which would otherwise
    // ask for another page during the closing.
    m_voiceQueue.ClearActions();
    if (!m_voiceoverName.empty() && Core::CGameSound::Instance().IsAnyPlaying(m_voiceoverName)) {
        Core::StopVoiceover(m_voiceoverName, kVoiceStopFade);
        m_voiceoverName.clear();
    }
    CProfileManager::Instance().DuckMusic(false, kMusicDuckTime, kMusicDuckVolume);
    // The events raised here may lead a listener to let go of the panel, so a holder keeps it
    // alive until the method returns.
    const THolder<Core::UI::CControlBase> keep = KeepAlive();
    for (const auto& [side, figures] : m_figures) {
        for (const auto& [speaker, figure] : figures) {
            m_figureShownEvent.Invoke(false);
            // The fade starts from the present opacity, so a figure that has not come in yet
            // simply goes from 0 to 0.
            AddAction(Fade(THolder<Core::CComponent>(figure), kFiguresLeave, 0.0f));
        }
    }
    if (const THolder<Core::CComponent> fader = GetFader())
        AddAction(Fade(fader, kFaderFade, 0.0f));
    // The closed event comes after 0.2 s, when the figures' fade is due to end. The fader needs
    // 0.5 s, so it is still on its way out at that moment.
    const THolder<Core::CActionBase> wait = Core::CWaitAction::Create(kClosingWait);
    wait->Then(Core::Execute(Delegate0::Create(this, &CDialogContainer::RaiseClosed)));
    AddAction(wait);
}

void CDialogContainer::RaiseClosed()
{
    const THolder<Core::UI::CControlBase> keep = KeepAlive();
    m_dialogClosedEvent.Invoke(m_dialog);
}

void CDialogContainer::OnUpdate(const float& dt)
{
    // An action or event run below may end the dialogue and release the panel in the middle of
    // this update.
    const THolder<Core::UI::CControlBase> keep = KeepAlive();
    Core::UI::CControlBase::OnUpdate(dt);
    const bool mismatch = Core::CDevice::Instance().IsAspectMismatch();
    // The half-unit nudge is applied only when the state changes, so switching back and forth
    // moves the portraits up and down again instead of adding up.
    if (mismatch != m_aspectMismatch) {
        m_aspectMismatch = mismatch;
        for (const auto& [side, figures] : m_figures)
            for (const auto& [speaker, figure] : figures)
                if (const THolder<Core::CComponent> place = figure->GetEmotionPlace())
                    place->SetY(place->GetPosition().y + (mismatch ? -0.5f : 0.5f));
    }
    UpdateActions(dt);
    // Voice-overs and reading pauses have a queue of their own, so StopVoiceover can clear them
    // without cutting off the fades in the panel's queue.
    m_voiceQueue.UpdateActions(dt);
    // The figures' portrait cross-fades stand in their own queues and would freeze without this
    // call.
    for (const auto& [side, figures] : m_figures)
        for (const auto& [speaker, figure] : figures)
            figure->Update(dt);
}

void CDialogContainer::OnClosed()
{
    // ShowPage may have hung a bubble on a figure's anchor, so each bubble is taken off its
    // present parent before the holders are dropped.
    if (m_smallBubble)
        m_smallBubble->Remove(false);
    if (m_bigBubble)
        m_bigBubble->Remove(false);
    m_smallBubble = {};
    m_bigBubble = {};
}

// ---- line and page flow ----------------------------------------------------------------------------

void CDialogContainer::OnClick(const Core::Vector2& position, sf::Mouse::Button)
{
    // While the skip question is open (it takes the input a moment after the skip button's click) the
    // dialogue does not move on: it could close under the question.
    if (m_busy || m_confirmScreen)
        return;
    // A click on the skip button has its own handler and must not also turn the page.
    const THolder<Core::CComponent> skip = GetSkipDialogButton();
    if (skip && skip->HitTest(position))
        return;
    NextReply();
}

void CDialogContainer::NextReply()
{
    // The count marks each move of the dialogue. A voice-over remembers the count of its page, so
    // its end can be told from that of a page already left.
    ++m_moves;
    // The loop runs until it finds a page to show or the lines are used up. AdvanceLine returning
    // true means that a hiding figure will call NextReply itself later; on false the new line is
    // examined from the top.
    while (!AtEnd()) {
        if (!PageAtEnd()) {
            Core::Log("Next text line");
            // Clicks are refused from here until a bubble change releases them, in Proceed or at
            // the end of ShowPage's fade.
            m_busy = true;
            Proceed();
            return;
        }
        Core::Log("Next reply");
        if (AdvanceLine())
            return;
    }
    // With no line left, Proceed takes its ending branch.
    Proceed();
}

// Moves to the next line and carries out what it asks for besides text. Returns true when that
// line hides a figure, because the end of the fade then goes on with NextReply; the caller must
// not move on as well.
bool CDialogContainer::AdvanceLine()
{
    if (AtEnd())
        return false;
    ++m_line;
    if (AtEnd())
        return false;
    const AD::DialogLine& line = m_dialog.lines[static_cast<std::size_t>(m_line)];
    const Type type = AD::ActionTypeOf(line);
    // This has to come before the test for empty lines below, which steps over such a line after
    // its figure has been called in.
    if (type == Type::Show && HasOneEmptyPage(line))
        BringInFigure(line.speaker, line.side);
    if (type == Type::Hide) {
        // Setting the page past the last one marks the line as used up, so the NextReply after the
        // fade goes on to the following line.
        m_page = line.pages.size();
        m_busy = true;
        const THolder<CCharacter> figure = FindFigure(line.speaker, line.side);
        const THolder<Core::CActionBase> fade = Fade(THolder<Core::CComponent>(figure), kFigureHide, 0.0f);
        fade->Then(Core::Execute(Delegate0::Create(this, &CDialogContainer::NextReply)));
        AddAction(fade);
        if (IsBubbleShown())
            FadeOutBubbles();
        return true;
    }
    // RunLineAction is reached only for a line with a single empty page. If it finds no action
    // either, the line has nothing left to do and is stepped over.
    if (HasOneEmptyPage(line) && !RunLineAction()) {
        AdvanceLine();
        return false;
    }
    m_page = 0;
    return false;
}

bool CDialogContainer::IsBubbleShown() const
{
    // A bubble still fading out counts as shown until its opacity reaches 0.
    return (m_bigBubble && m_bigBubble->GetOpacity() > 0.0f) || (m_smallBubble && m_smallBubble->GetOpacity() > 0.0f);
}

void CDialogContainer::FadeOutBubbles()
{
    if (m_bigBubble)
        AddAction(Fade(THolder<Core::CComponent>(m_bigBubble), kBubbleFade, 0.0f));
    if (m_smallBubble)
        AddAction(Fade(THolder<Core::CComponent>(m_smallBubble), kBubbleFade, 0.0f));
}

// Clears the stage for the next page or the end. A visible bubble is faded out first and the next
// step waits the same 0.2 s; without a bubble the step is taken at once.
void CDialogContainer::Proceed()
{
    // The last page is used up and the closing has begun: a click and the page's reading pause in one
    // frame both come here, and the lines end once.
    if (m_closing)
        return;
    const THolder<Core::UI::CControlBase> keep = KeepAlive();
    if (IsBubbleShown()) {
        FadeOutBubbles();
        const THolder<Core::CActionBase> wait = Core::CWaitAction::Create(kBubbleFade);
        m_busy = true;
        if (AtEnd()) {
            // Set before the event, so that a listener or a second call in the same frame cannot
            // start the ending again. EndDialog checks m_ended instead, since it still has to run
            // after this.
            m_closing = true;
            HideSkipButton();
            m_linesFinishedEvent.Invoke(m_dialog);
            wait->Then(Core::Execute(Delegate0::Create(this, &CDialogContainer::EndDialog)));
        } else {
            // m_busy is released right after ShowLine, so a click can already be taken while the
            // new bubble is fading in.
            wait->Then(Core::Execute(Delegate0::Create(this, &CDialogContainer::ShowLine)))
                ->Then(Core::CSetValueAction<bool>::Create(&m_busy, false));
        }
        AddAction(wait);
    } else if (!AtEnd()) {
        ShowLine();
    } else {
        m_busy = true;
        m_linesFinishedEvent.Invoke(m_dialog);
        EndDialog();
    }
}

// Brings in the speakers due at this point, then shows the page. Speakers who are already in are
// left alone by BringInFigure, so calling this for each page of a line is harmless.
void CDialogContainer::ShowLine()
{
    if (AtEnd() || m_line < 0)
        return;
    const std::size_t first = static_cast<std::size_t>(m_line);
    std::size_t last = first;
    while (last + 1 < m_dialog.lines.size() && HasOneEmptyPage(m_dialog.lines[last]))
        ++last;
    bool lastHidden = false;
    for (std::size_t i = first; i <= last; ++i) {
        const AD::DialogLine& line = m_dialog.lines[i];
        const THolder<CCharacter> figure = FindFigure(line.speaker, line.side);
        // This is read before BringInFigure, which clears the hidden mark. Each pass overwrites
        // it, so only the last line's speaker decides whether the page waits 0.2 s for the
        // entrance.
        lastHidden = figure && figure->IsHidden();
        BringInFigure(line.speaker, line.side);
    }
    if (lastHidden) {
        const THolder<Core::CActionBase> wait = Core::CWaitAction::Create(kFirstPageWait);
        wait->Then(Core::Execute(Delegate0::Create(this, &CDialogContainer::ShowPage)));
        AddAction(wait);
        return;
    }
    // Lines of other types get no page from here: the hiding fade or the line action carries the
    // dialogue further.
    const Type type = AD::ActionTypeOf(m_dialog.lines[first]);
    if (type == Type::None || type == Type::Show)
        ShowPage();
}

THolder<CCharacter> CDialogContainer::FindFigure(const std::string& speakerId, int side)
{
    // Nana and Paps stand on one figure, stored under the joint name.
    const std::string id = speakerId == "NANA" || speakerId == "PAPS" ? std::string("NANAPAPS") : speakerId;
    const auto figureOf = [this, &id](int figureSide) {
        const auto sideIt = m_figures.find(figureSide);
        if (sideIt == m_figures.end())
            return THolder<CCharacter>();
        const auto it = sideIt->second.find(id);
        return it == sideIt->second.end() ? THolder<CCharacter>() : it->second;
    };
    if (side != 0)
        return figureOf(side);
    // Side 0 leaves the choice open. The left figure wins if it is already in or there is no right
    // one; otherwise the right one is taken, even if it is hidden too. The result may be empty.
    const THolder<CCharacter> left = figureOf(1);
    const THolder<CCharacter> right = figureOf(2);
    if (!right || (left && !left->IsHidden()))
        return left;
    return right;
}

void CDialogContainer::BringInFigure(const std::string& speakerId, int side)
{
    const THolder<CCharacter> figure = FindFigure(speakerId, side);
    // A speaker without a figure is shown without one.
    if (!figure || !figure->IsHidden())
        return;
    // The delay is 0.2 s for each figure placed earlier on that side, so figures called in
    // together enter one after another.
    const THolder<Core::CActionBase> wait = Core::CWaitAction::Create(figure->GetShowDelay());
    m_figureShownEvent.Invoke(true);
    const THolder<Core::CComponent> component(figure);
    // This speaker is put at the home position at once and only fades in, with neither the slide
    // nor the sound of the others.
    if (figure->GetSpeakerId() == "GWENDOLYN") {
        figure->SetPosition(figure->GetHomePosition());
        wait->Then(FadeIn(component, kFigureFade));
    } else {
        Core::PlaySound("dialog", false, 0.0f);
        wait->Then(FadeIn(component, kFigureFade));
        // Both the fade and the slide are attached to the wait, not one to the other. The two ends
        // of the slide are read now, so the home position must be final by this time.
        wait->Then(Core::CFlyAction::CreateMove(component, kFigureSlide,
            Core::DoLineStrategy<Core::Vector2>::Create(figure->GetPosition(), figure->GetHomePosition()), false));
    }
    AddAction(wait);
    // Cleared at once, not when the figure has arrived: AdvanceLine and ShowLine may both call it
    // in for the same line, and the second call must find nothing to do.
    figure->SetHidden(false);
}

void CDialogContainer::ShowPage()
{
    if (AtEnd())
        NextReply();
    if (AtEnd() || m_line < 0 || PageAtEnd())
        return;
    const AD::DialogLine& line = m_dialog.lines[static_cast<std::size_t>(m_line)];
    // A line may have fewer voices than pages; the pages beyond them have none.
    const std::wstring voice = m_page < line.voices.size() ? line.voices[m_page] : std::wstring();
    const std::wstring text = Core::Format(line.pages[m_page], Profile().name);
    // Empty text belongs to a wordless line, for instance a quest line whose screen has just
    // closed. The dialogue moves on, unless AdvanceLine has left that to a hiding figure.
    if (text.empty()) {
        if (!AdvanceLine())
            NextReply();
        return;
    }
    const THolder<CCharacter> figure = FindFigure(line.speaker, line.side);
    // Counted after the player's name is filled in: up to 6 characters go into the small bubble, 7
    // or more into the big one.
    const bool small = text.size() < kSmallBubbleLimit;
    const THolder<CDialogBubble> bubble = small ? m_smallBubble : m_bigBubble;
    if (!bubble)
        return;
    // A figure on the right is mirrored with everything that hangs on it. Mirroring the labels
    // once more keeps the text readable.
    const float labelScale = !figure || figure->GetSide() == 1 ? 1.0f : -1.0f;
    for (const THolder<Core::CLabel>& label : { bubble->GetText(), bubble->GetSpeaker(), bubble->GetClickLabel() })
        if (label)
            label->SetScale(labelScale, 1.0f);

    // The old voice is stopped first, because PlayVoiceover adds to the same queue and would
    // otherwise wait behind the old page's actions. It also has to run before m_page moves on,
    // since it measures the current page.
    StopVoiceover();
    PlayVoiceover(voice);

    if (small) {
        if (line.speaker == "GWENDOLYN") {
            MoveBy(THolder<Core::CComponent>(bubble), 30.0f, -50.0f);
        } else if (line.speaker == "ELIZA") {
            MoveBy(THolder<Core::CComponent>(bubble), -45.0f, -73.0f);
            bubble->SetDepth(bubble->GetDepth() + 5);
        } else if (line.speaker == "PAPS") {
            MoveBy(THolder<Core::CComponent>(bubble), 100.0f, -100.0f);
        }
    }

    // A speaker without a figure speaks from the panel itself.
    THolder<Core::CContainer> anchor;
    // Paps' bubble hangs at the second anchor of the joint figure, and his emotion below changes
    // the second face.
    if (figure)
        anchor = (line.speaker == "PAPS" ? figure->GetBubbleAnchor2() : figure->GetBubbleAnchor()).Cast<Core::CContainer>();
    if (!anchor)
        anchor = THolder<Core::CContainer>(this);
    anchor->AddChild(THolder<Core::CComponent>(bubble));

    if (const THolder<Core::CLabel> label = bubble->GetText())
        label->SetText(text);
    if (const THolder<Core::CLabel> label = bubble->GetSpeaker())
        label->SetText(SpeakerName(line.speaker));
    if (figure) {
        if (line.speaker == "PAPS")
            figure->SetSecondEmotion(line.emotion);
        else
            figure->SetEmotion(line.emotion);
    }
    const THolder<Core::CActionBase> fade = FadeIn(THolder<Core::CComponent>(bubble), kBubbleFade);
    fade->Then(Core::CSetValueAction<bool>::Create(&m_busy, false));
    AddAction(fade);
    // m_page now names the next page, which is how NextReply tells whether this line has more to
    // show.
    ++m_page;
}

// ---- voice-overs, line actions and skipping ---------------------------------------------------------

void CDialogContainer::StopVoiceover()
{
    // This drops a voice that has not started yet, a running pause and the pending
    // OnVoiceoverFinished. A voice already sounding is not stopped by it and is faded out below.
    m_voiceQueue.ClearActions();
    if (!m_voiceoverName.empty() && Core::CGameSound::Instance().IsAnyPlaying(m_voiceoverName)) {
        Core::StopVoiceover(m_voiceoverName, kVoiceStopFade);
        m_voiceoverName.clear();
    }
}

// Queues the page's voice, or a silent pause in its place, and then OnVoiceoverFinished. A page
// without a usable voice file can therefore still move on by itself.
void CDialogContainer::PlayVoiceover(const std::wstring& voice)
{
    std::string path;
    m_voiceoverName.clear();
    m_voiceMoves = m_moves;
    if (IsSafeVoiceoverName(voice)) {
        try {
            // A voice "abc" becomes the sound name "Voiceovers/abc" and the file
            // "audio/Voiceovers/abc.ogg". If formatting throws, the name is emptied and the page
            // is treated as having no voice.
            m_voiceoverName = Core::Format(std::string("Voiceovers/{0}"), Core::WideToUtf8(voice));
            path = Core::Format(std::string("audio/{0}.ogg"), m_voiceoverName);
        } catch (const std::exception&) {
            m_voiceoverName.clear();
        }
    }
    if (m_voiceoverName.empty() && !voice.empty())
        Core::Log("DialogContainer:\tthe voice-over name of a page is no plain file name; the page has none");
    // Opening the file is only a test that it is there; the sound itself is played by name.
    if (!path.empty() && std::ifstream(path, std::ios::binary).is_open()) {
        m_voiceQueue.QueueAction(Core::CWaitAction::Create(kVoiceDelay));
        m_voiceQueue.QueueAction(Core::CDoPlaySoundAction::Create(
            Core::CGameSound::KindVoiceover, m_voiceoverName, false, 0.0f, true));
        m_voiceQueue.QueueAction(Core::Execute(Delegate0::Create(this, &CDialogContainer::OnVoiceoverFinished)));
        return;
    }
    m_voiceoverName.clear();
    const std::vector<std::wstring>& pages = CurrentPages();
    // "No!" with 3 characters gets 0.8 s, "Yes!" with 4 gets the full 4 s. The raw page text is
    // measured here, before the player's name is put in.
    const bool shortPage = m_page < pages.size() && pages[m_page].size() < 4;
    m_voiceQueue.QueueAction(Core::CWaitAction::Create(shortPage ? kShortReadingPause : kReadingPause));
    m_voiceQueue.QueueAction(Core::Execute(Delegate0::Create(this, &CDialogContainer::OnVoiceoverFinished)));
}

void CDialogContainer::OnVoiceoverFinished()
{
    // A click that left the page while its voice-over still played has moved the dialogue on already
    // (the next page is still on its way in): this end would step over that page unseen.
    if (m_voiceMoves != m_moves)
        return;
    // Moving on by itself needs the panel's own switch, the player's setting, a voice volume above
    // 0 and sound that is not disabled. The same holds after a silent pause; otherwise the page
    // stays until a click.
    const PlayerProfile& profile = Profile();
    if (m_autoAdvance && profile.advanceDialogue && profile.voiceVolume > 0.0f
        && !Core::CGameSound::Instance().IsDisabled())
        NextReply();
}

bool CDialogContainer::RunLineAction()
{
    const AD::DialogLine& line = m_dialog.lines[static_cast<std::size_t>(m_line)];
    const Type type = AD::ActionTypeOf(line);
    if (type == Type::None || type == Type::Show || type == Type::Hide)
        return false;
    // The old page's voice must not end during the action and push the dialogue past it.
    StopVoiceover();
    // Side 0 lets the action find the speaker's figure on whichever side it stands.
    const THolder<CCharacter> figure = FindFigure(line.speaker, 0);
    if (!IsBubbleShown()) {
        // Nothing to fade (an action line right after another one, or after the name entry): the action
        // is run on the next step all the same, else nothing would ever move the dialogue on and it
        // would stand dimmed for good.
        AddAction(Core::CExecuteAction2<AD::DialogAction, THolder<CCharacter>>::Create(
            LineActionDelegate::Create(this, &CDialogContainer::OnLineAction), line.action, figure));
        return true;
    }
    if (m_smallBubble)
        AddAction(Fade(THolder<Core::CComponent>(m_smallBubble), kBubbleFade, 0.0f));
    // The chain hangs on the big bubble's fade: after it both bubbles are taken off their parents,
    // and only then does the action run. ShowPage adds the bubble it needs again.
    const THolder<Core::CActionBase> chain = Fade(THolder<Core::CComponent>(m_bigBubble), kBubbleFade, 0.0f);
    THolder<Core::CActionBase> last = chain;
    for (const THolder<CDialogBubble>& bubble : { m_bigBubble, m_smallBubble })
        if (bubble)
            last = last->Then(Core::CRemoveComponentAction::Create(
                THolder<Core::CComponent>(bubble), THolder<Core::CContainer>(bubble->GetParent()), false));
    last->Then(Core::CExecuteAction2<AD::DialogAction, THolder<CCharacter>>::Create(
        LineActionDelegate::Create(this, &CDialogContainer::OnLineAction), line.action, figure));
    AddAction(chain);
    return true;
}

// Only a quest is handled here, by opening its screen on the speaker's bubble anchor. Actions of
// other types are passed to the listeners of lineActionEvent together with the figure.
void CDialogContainer::OnLineAction(AD::DialogAction action, THolder<CCharacter> figure)
{
    if (static_cast<Type>(action.type) != Type::Quest) {
        lineActionEvent.Invoke(action, figure);
        return;
    }
    HideSkipButton();
    const THolder<CQuestScreen> screen = CQuestScreen::Create();
    // OnModalScreenClosed compares the closing screen with this holder to know that the quest is
    // over and the dialogue can go on.
    m_modalScreen = THolder<Core::UI::CControlBase>(screen);
    screen->SetDepth(0);
    screen->GetClosedEvent().Add(ClosedDelegate::Create(this, &CDialogContainer::OnModalScreenClosed));
    screen->ShowQuest(action.value);
    // The screen hangs on a mirrored figure here, so its information part is mirrored back to read
    // normally.
    if (figure && figure->GetSide() == 2) {
        screen->SetScale(1.0f, 1.0f);
        if (const THolder<Core::CComponent> place = screen->FindChild(L"QuestInfoPlace"))
            place->SetScale(-1.0f, 1.0f);
    }
    // Clicks stay blocked while the quest screen is open; the next bubble change after it closes
    // releases them.
    m_busy = true;
    THolder<Core::CContainer> anchor;
    if (figure)
        anchor = figure->GetBubbleAnchor().Cast<Core::CContainer>();
    if (!anchor)
        anchor = THolder<Core::CContainer>(this);
    anchor->AddChild(THolder<Core::CComponent>(screen));
    AddChildControl(THolder<Core::UI::CControlBase>(screen));
}

void CDialogContainer::HideSkipButton()
{
    const THolder<Core::UI::CControlBase> skip = GetSkipDialogButton().Cast<Core::UI::CControlBase>();
    if (!skip)
        return;
    skip->SetEnabled(false);
    skip->SetOpacity(0.0f);
    skip->SetVisible(false);
}

void CDialogContainer::OnSkipButtonClicked(
    THolder<Core::UI::CControlBase> sender, const Core::Vector2&, sf::Mouse::Button)
{
    if (m_closing)
        return;
    // The profile flag is set by the question's "don't show" box, and from then on the skip
    // happens without asking.
    if (CProfileManager::Instance().HasProfileFlag(kSkipWithoutAskingFlag)) {
        SkipDialog();
        return;
    }
    const THolder<Core::UI::CScreenBase> owner = GetOwnerScreen();
    if (!owner)
        return;
    const THolder<CConfirmScreen> confirm
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CConfirmScreen>(), owner).Cast<CConfirmScreen>();
    if (!confirm)
        return;
    // The button and the panel are disabled while the question is open, and OnModalScreenClosed
    // enables them again according to the answer. m_confirmScreen additionally makes OnClick
    // ignore clicks.
    if (sender)
        sender->SetEnabled(false);
    SetEnabled(false);
    m_confirmScreen = THolder<Core::UI::CControlBase>(confirm);
    confirm->ShowDontShowOption(true);
    confirm->GetDontShowCheckBox()->SetChecked(false);
    // Colours the No button red, and a paler red under the mouse.
    if (const THolder<Core::CContainer> no = confirm->GetNoButton().Cast<Core::CContainer>()) {
        if (const THolder<Core::CSprite> normal = no->FindChild(L"NormalSprite").Cast<Core::CSprite>())
            normal->SetColor(sf::Color(255, 0, 0, 255));
        if (const THolder<Core::CSprite> over = no->FindChild(L"MouseOverSprite").Cast<Core::CSprite>())
            over->SetColor(sf::Color(255, 128, 128, 255));
    }
    confirm->GetClosedEvent().Add(ClosedDelegate::Create(this, &CDialogContainer::OnModalScreenClosed));
    confirm->GetText()->SetText(Core::GetTextByKey(L"SkipDialogConfirm", L"UI"));
    GetTransitionWorker().QueueTransition(owner, THolder<Core::UI::CScreenBase>(confirm),
        CRubberEffect::Create(false, true, 0.2f, true), false, false);
}

// Serves both the skip question and the quest screen, telling them apart by the stored holders.
void CDialogContainer::OnModalScreenClosed(THolder<Core::UI::CControlBase> screen)
{
    const THolder<Core::UI::CControlBase> keep = KeepAlive();
    if (screen && screen == m_confirmScreen) {
        SetEnabled(true);
        const THolder<CConfirmScreen> confirm = screen.Cast<CConfirmScreen>();
        // Released before the answer is acted on, so the dialogue no longer counts the question as
        // open when SkipDialog runs.
        m_confirmScreen = {};
        if (confirm && confirm->m_result == Core::UI::DialogResult::Yes) {
            // The box counts only together with Yes; ticking it and answering No changes nothing
            // in the profile.
            if (confirm->GetDontShowCheckBox()->IsChecked())
                CProfileManager::Instance().SetProfileFlag(kSkipWithoutAskingFlag, true);
            SkipDialog();
        } else if (const THolder<Core::UI::CControlBase> skip = GetSkipDialogButton().Cast<Core::UI::CControlBase>()) {
            skip->SetEnabled(true);
        }
    }
    if (screen && screen == m_modalScreen) {
        m_modalScreen = {};
        // The quest line's own page is empty, so ShowPage steps on to the line after it.
        ShowPage();
    }
}

// Skips the talk but not a quest: the dialogue jumps to its first quest line if it has one, and
// otherwise ends at once.
void CDialogContainer::SkipDialog()
{
    if (m_closing)
        return;
    const THolder<Core::UI::CControlBase> keep = KeepAlive();
    int quest = -1;
    for (std::size_t i = 0; i < m_dialog.lines.size(); ++i)
        if (AD::ActionTypeOf(m_dialog.lines[i]) == Type::Quest) {
            quest = static_cast<int>(i);
            break;
        }
    if (quest < 0) {
        m_linesFinishedEvent.Invoke(m_dialog);
        EndDialog();
        return;
    }
    // As if the line before the quest line had just been used up.
    m_line = quest - 1;
    m_page = CurrentPages().size();
    NextReply();
}
