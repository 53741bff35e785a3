/*
 * Shows one quest on a card, lets the player accept it and then closes itself. ShowQuest has to
 * come first, since it sets the key that OnAcceptClicked passes to the quest data. Accepting
 * records the quest at once, plays its feedback on the card and has Close run a second later. A
 * click outside can also lead to Close, so that method lets just the first call through.
 */
#include "story/quests/QuestScreen.h"

#include "anims/hidden_object/EndLevelBonusAnim.h"
#include "anims/story/AcceptQuestButton.h"
#include "anims/menus/ControlPlace.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "story/quests/QuestsData.h"

#include <exception>

namespace {

// Negative, so the map's tutorial strategy does not treat the quest reminder as due while the
// counter holds this value.
constexpr int kReminderOfNewProfile = -777;
constexpr int kAcceptQuestTutorial = 26;
constexpr float kButtonFade = 0.2f;
constexpr float kCloseAfter = 1.0f;

using AcceptDelegate = Core::CMethodDelegate3<CQuestScreen, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;
using CloseDelegate = Core::CMethodDelegate0<CQuestScreen, void>;

} // namespace

Core::THolder<CQuestScreen> CQuestScreen::Create()
{
    const Core::THolder<CQuestScreen> screen(new CQuestScreen());
    screen->Init();
    return screen;
}

CQuestScreen::CQuestScreen() = default;
CQuestScreen::~CQuestScreen() = default;

void CQuestScreen::OnAttached() { Anims::CQuestScreen::OnAttached(); }

void CQuestScreen::OnUpdate(const float& dt) { Anims::CQuestScreen::OnUpdate(dt); }

void CQuestScreen::OnClickOutside(const Core::Vector2& position, sf::Mouse::Button button)
{
    // The base class handles the click first; closing is an extra that depends on
    // m_closeOnOutsideClick.
    Anims::CQuestScreen::OnClickOutside(position, button);
    if (m_closeOnOutsideClick)
        Close();
}

// Only the quest's own id is converted, so the key has to arrive in upper case: "quest_a" would
// not match even a quest with exactly that id. Without a match the result is an empty record.
AD::QuestData CQuestScreen::FindQuestByUpperKey(const std::wstring& upperKey)
{
    for (const AD::QuestData& quest : CProfileManager::Instance().GetQuestsData().GetAllQuests())
        if (ToUpperWString(quest.QuestID) == upperKey)
            return quest;
    return {};
}

void CQuestScreen::ShowQuest(const std::string& questKey)
{
    m_questId = questKey;
    try {
        m_questKey = Utf8ToWString(questKey);
    } catch (const std::exception&) {
        // A key that cannot be converted becomes empty, and the card is then filled from whatever
        // the lookup gives for an empty key. m_questId keeps the original for the log.
        m_questKey.clear();
    }
    const AD::QuestData quest = FindQuestByUpperKey(m_questKey);

    // The old card is taken down first, so calling this again replaces the card instead of
    // stacking a second one on the place.
    if (m_infoPanel)
        m_infoPanel->Remove(false);
    m_infoPanel = CQuestListInfo::Create();
    m_infoPanel->SetQuest(quest, true, AcceptDelegate::Create(this, &CQuestScreen::OnAcceptClicked),
        Core::THolder<Core::UI::CControlBase>(this), false);
    // The card's centre on the place's origin (its title stands a little above its origin, so the
    // middle of its bounds is taken, not half its size).
    const Core::Bounds bounds = m_infoPanel->GetBounds();
    // Bounds from -20 to 380 across and -30 to 270 down have their middle at (180, 120), so the
    // card moves to (-180, -120).
    m_infoPanel->SetPosition(-(bounds.left + bounds.right) / 2.0f, -(bounds.top + bounds.bottom) / 2.0f);
    if (const auto place = GetQuestInfoPlace())
        place->AddChild(Core::THolder<Core::CComponent>(m_infoPanel));

    // A quest already taken, or already done, is not offered: the card shows it without its Accept
    // button. Quest keys are compared without regard to case.
    CQuestsData& quests = CProfileManager::Instance().GetQuestsData();
    bool taken = quests.IsQuestCompletedByKey(m_questKey);
    for (const AD::QuestData& active : quests.RefreshActiveQuests())
        taken = taken || ToUpperWString(active.QuestID) == ToUpperWString(m_questKey);
    // The card was filled with the accept button on, so it is switched off here in the same way
    // SetQuest does it.
    if (taken)
        if (const auto accept = m_infoPanel->GetAcceptButton()) {
            accept->SetVisible(false);
            accept->SetEnabled(false);
        }
}

void CQuestScreen::OnAcceptClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    // The first accepted quest starts the count at 0. Other values stay, including -666, so a
    // reminder that was switched off does not come back.
    if (CQuestsData::ReminderCounter(profile) == kReminderOfNewProfile)
        CQuestsData::ReminderCounter(profile) = 0;
    CProfileManager::Instance().GetQuestsData().AcceptQuestByKey(m_questKey);
    Core::Log("Quests:\tquest accepted: " + m_questId);

    const auto accept = m_infoPanel ? m_infoPanel->GetAcceptButton() : Core::THolder<Anims::CAcceptQuestButton>();
    // Disabled at once, because the screen stays open for another second and a second click must
    // not accept the quest again.
    if (accept)
        accept->SetEnabled(false);
    Core::PlaySound("Q_questcompl", false, 0.0f);

    // The popup needs the button for its position and the card as its parent. Without them the
    // quest is still accepted and the screen still closes.
    if (accept && m_infoPanel) {
        const Core::THolder<Anims::CEndLevelBonusAnim> popup = Anims::CEndLevelBonusAnim::New();
        popup->SetPosition(accept->GetPosition());
        popup->SetDepth(accept->GetDepth() + 1);
        if (const auto animator = popup->GetAnimator())
            animator->SetAutoRemove(true);
        if (const auto text = popup->GetText())
            text->SetText(Core::GetTextByKey(L"QuestAcceptPopUp", L"UI"));
        m_infoPanel->AddChild(Core::THolder<Core::CComponent>(popup));
    }
    // Accepting a quest is what tutorial 26 is about, so it is entered as shown in the profile and
    // need not come up on the map later.
    profile.shownTutorials.insert(kAcceptQuestTutorial);

    if (accept)
        QueueAction(Core::CFlyAction::CreateFade(Core::THolder<Core::CComponent>(accept), kButtonFade,
            Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false));
    Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(kCloseAfter);
    wait->Then(Core::Execute(CloseDelegate::Create(this, &CQuestScreen::Close)));
    // Added on its own rather than queued behind the fade, and added even when there is no button
    // to fade.
    AddAction(wait);
}

void CQuestScreen::Close()
{
    // The delayed call after accepting may come when a click outside has already closed the
    // screen. The flag is never reset here, so a screen object closes once.
    if (m_closing)
        return;
    m_closing = true;
    // With a parent screen, a transition leads back to it. Without one there is nothing to change
    // to, so the screen disables and hides itself and reports the closing directly.
    if (const Core::THolder<Core::UI::CScreenBase> parent = GetParentScreen()) {
        GetTransitionWorker().QueueTransition(
            GetSelfScreen(), parent, CAlphaEffect::Create(true, false), true, false);
        return;
    }
    SetEnabled(false);
    SetVisible(false);
    OnClosed();
}
