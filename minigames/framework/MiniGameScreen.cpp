/*
 * Hosts one minigame core: gives it a container, feeds it frames and mouse input, and opens the
 * dialogs around it. Create comes first, then StartGame, which makes the core and can fail. The
 * core reports back through its message and lost events, while OnUpdate watches its state for a
 * win. Each dialog is kept in a holder of its own; when one closes, OnChildScreenClosed compares
 * the holders to learn which it was and acts on its answer. Progress and puzzle tokens are read
 * and written directly in the current profile.
 */
#include "minigames/framework/MiniGameScreen.h"

#include "anims/menus/ControlPlace.h"
#include "anims/menus/MoreInfoButton.h"
#include "anims/menus/checkBox.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "anims/park/MoneyCounterPanel.h"
#include "anims/story/QuestList.h"
#include "app/KeyboardShortcuts.h"
#include "app/MinigameLevels.h"
#include "app/Profile.h"
#include "app/gamedata/MinigameTypes.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/InputManager.h"
#include "minigames/framework/LooseScreen.h"
#include "minigames/framework/MiniGameCores.h"
#include "screens/CardsPopupScreen.h"
#include "screens/ConfirmScreen.h"
#include "core3/StringUtils.h"
#include "story/dialogue/DialogData.h"
#include "story/quests/QuestScreen.h"
#include "story/rewards/RewardScreen.h"
#include "story/TutorShow.h"

namespace {

// The base for most other depths here: the tutorial overlay comes to 21600, the quest window to
// 20499 and the tutorial book to 55000. The cards pop-up alone uses an absolute depth.
constexpr int kScreenDepth = 20000;
// The cards pop-up stands over the screen and its board in both its uses: at the pop-up's own depth
// (10000) it would lie under the screen (20000), unseen, while it holds the input.
constexpr int kCardsPopupDepth = 25000;
constexpr int kQuestWindowDepthAbove = 499;
constexpr float kRubberTime = 0.2f;
// The tutorial overlay and the tutorial book stand that far above the screen.
constexpr int kTutorialDepth = 1600;
constexpr int kTutorialBookDepth = 35000;
constexpr float kBookFaderOpacity = 0.5f;
// Power's tutorials come without the book.
constexpr int kPowerType = 16;
// The profile flag of a puzzle token already taken for this visit of the puzzle selection.
constexpr short kTokenHeldFlag = 12;
// The design centre: the core's container has its origin there.
const Core::Vector2 kDesignCentre(840.0f, 525.0f);

using ClickDelegate = Core::CMethodDelegate3<CMiniGameScreen, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;
using CharDelegate = Core::CMethodDelegate1<CMiniGameScreen, void, wchar_t>;
using ClosedDelegate = Core::CMethodDelegate1<Core::UI::CScreenBase, void, Core::THolder<Core::UI::CControlBase>>;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// A screen position (origin top left) in the core's container (origin at the design centre).
Core::Vector2 ToContainer(const Core::Vector2& position)
{
    // The middle of the screen, (840, 525), becomes (0, 0), and the top left corner becomes (-840,
    // -525).
    return Core::Vector2(position.x - kDesignCentre.x, position.y - kDesignCentre.y);
}

// Compares addresses after a cast to the common base, because the holders have different dialog
// types. An empty holder matches nothing, not even an empty closed.
template <class T> bool IsHeld(const Core::THolder<T>& holder, const Core::THolder<Core::UI::CControlBase>& closed)
{
    return holder && static_cast<Core::UI::CControlBase*>(holder.Get()) == closed.Get();
}

// The types whose win may be followed by a story dialogue, and the prefix of its id.
const char* DialoguePrefix(int type)
{
    switch (type) {
    case 5:
        return "CARD-";
    case 12:
        return "VIRODARAZ-";
    case 15:
        return "ELEMENTS-";
    case 17:
        return "RUNEMATCHING-";
    case 19:
        return "FORBIDDEN-";
    // Without a prefix the dialogue key stays empty, and StartGame then plans no dialogue after
    // the win.
    default:
        return nullptr;
    }
}

} // namespace

// The new screen has no board yet. StartGame must follow, and if it returns false the caller has
// to remove the screen, as OnTextEntered does.
Core::THolder<CMiniGameScreen> CMiniGameScreen::Create()
{
    return Core::UI::CScreenBase::Create(Core::MakeFactory<CMiniGameScreen>()).Cast<CMiniGameScreen>();
}

CMiniGameScreen::CMiniGameScreen() { SetDepth(kScreenDepth); }

CMiniGameScreen::~CMiniGameScreen()
{
    // A reward dialog that is still held goes with the screen, since its answer would have no
    // receiver left.
    if (m_rewardScreen)
        m_rewardScreen->Remove(false);
}

void CMiniGameScreen::OnAttached()
{
    Anims::CMiniGameScreenParent::OnAttached();
    m_music.Start(true);
    // The input manager is global and outlives this screen, so OnClosed has to remove this
    // delegate; otherwise typed characters would go to a screen that is gone.
    Core::CInputManager::Instance().GetCharDelegates().Add(CharDelegate::Create(this, &CMiniGameScreen::OnTextEntered));
    SetPosition(kDesignCentre);
    // The skip button serves as the Back button here: it gets that caption and asks whether to
    // leave the game.
    if (const Core::THolder<Anims::CMinigameSkipButton> skip = GetSkipButton()) {
        skip->GetClickEvent().Add(ClickDelegate::Create(this, &CMiniGameScreen::OnBackClicked));
        skip->GetLabel()->SetText(Core::GetTextByKey(L"btnBack", L"UI"));
    }
    if (const Core::THolder<Anims::CMinigameResetButton> reset = GetResetButton()) {
        reset->GetClickEvent().Add(ClickDelegate::Create(this, &CMiniGameScreen::OnResetClicked));
        reset->GetLabel()->SetText(Core::GetTextByKey(L"BtnReset", L"UI"));
    }
    m_tutorialPlace = Anims::CControlPlace::New();
    AddChild(m_tutorialPlace);
    AddChildControl(m_tutorialPlace);
    m_tutorShow = CTutorShow::Create();
    m_tutorShow->SetBaseDepth(GetDepth() + kTutorialDepth);
    m_tutorShow->Init(m_tutorialPlace, GetSelfScreen(), m_tutorialPlace, m_tutorialPlace);
    if (const Core::THolder<Anims::CtutorialScrollAnim> scroll = m_tutorShow->GetScroll())
        if (const auto openAll = scroll->GetOpenAll())
            openAll->GetClickEvent().Add(ClickDelegate::Create(this, &CMiniGameScreen::OnTutorialOpenAll));
    // The quest list only lists the quests here: no board sends it a find.
    m_questPanel = Core::THolder<ISpy::CQuestsStrategy>(new ISpy::CQuestsStrategy(GetQuestList()));
    m_questPanel->Init();
}

// Returns false when no core can be made for the type and level. The steps after the creation
// depend on m_core, and what the core must know or may report from its start is set before
// StartLevel.
bool CMiniGameScreen::StartGame(int type, int level)
{
    const Core::THolder<Core::CContainer> container = Core::CContainer::Create();
    AddChild(container);
    m_core = CreateMiniGameCore(type, level, container);
    if (!m_core) {
        // Takes the container out again, so a failed start leaves no empty child on the screen.
        RemoveChild(container);
        Core::Log("MiniGameScreen:\tminigame " + std::to_string(type) + " level " + std::to_string(level)
            + " cannot be played");
        return false;
    }
    // LevelResult builds its key from m_core, so this cannot move above the creation of the core.
    // The value is kept as it was on entry and decides below whether a win would be the first.
    m_solvedBefore = LevelResult().firstFlag;
    m_core->SetSolvedBefore(m_solvedBefore);
    // Attached before StartLevel, so that a message sent while the level is being set up still
    // arrives.
    m_core->GetMessageEvent().Add(
        Core::CMethodDelegate2<CMiniGameScreen, void, std::string, Core::Vector2>::Create(this, &CMiniGameScreen::OnCoreMessage));
    m_core->StartLevel();
    // Power explains itself without the tutorial book.
    if (type == kPowerType && m_tutorShow) {
        // Removal works with a newly made delegate of the same object and method, so it must name
        // exactly what OnAttached added.
        if (const Core::THolder<Anims::CtutorialScrollAnim> scroll = m_tutorShow->GetScroll())
            if (const auto openAll = scroll->GetOpenAll())
                openAll->GetClickEvent().Remove(ClickDelegate::Create(this, &CMiniGameScreen::OnTutorialOpenAll));
        m_tutorShow->DisableOpenAll();
    }
    // The key carries the type number: type 16 looks up "minigame_16_help".
    if (const Core::THolder<Core::CLabel> help = GetHelpText())
        help->SetText(Core::GetTextByKey(Core::Format(L"minigame_{0}_help", type), L"Minigames"));
    m_core->GetLostEvent().Add(Core::CMethodDelegate1<CMiniGameScreen, void, bool>::Create(this, &CMiniGameScreen::OnLost));
    // Levels count from 0 in the code and from 1 in the dialogue ids: type 5 at level 0 gives
    // "CARD-1-2". Clearing first leaves the key empty for a type without a prefix.
    m_dialogueKey.clear();
    if (const char* prefix = DialoguePrefix(type))
        m_dialogueKey = prefix + std::to_string(level + 1) + "-2";
    // A first win of a level whose dialogue the story holds is followed by that dialogue.
    m_dialogueAfterWin = !m_dialogueKey.empty() && FindDialog(ToUpperString(m_dialogueKey)) && !m_solvedBefore;
    return true;
}

// The returned record is the profile's own, so the caller can write to it although the method is
// const. The lookup adds a default record for a level that has none yet. Call it only with a core,
// as the key is empty otherwise.
PuzzleLevelState& CMiniGameScreen::LevelResult() const
{
    const std::wstring key = GetLevelKey();
    PuzzleLevelState& state = Profile().puzzleLevelStates[key];
    return state;
}

// Joins the type's name from the minigame table and the core's level with an underscore. Saved
// results are found by this key, so a change to its form would cut players off from their earlier
// ones.
std::wstring CMiniGameScreen::GetLevelKey() const
{
    if (!m_core)
        return std::wstring();
    return Core::Format(L"{0}_{1}", FindMinigameEntry(m_core->GetType()).name, m_core->GetLevel());
}

void CMiniGameScreen::OnUpdate(const float& dt)
{
    Anims::CMiniGameScreenParent::OnUpdate(dt);
    if (m_questPanel)
        m_questPanel->Update(dt);
    if (const Core::THolder<Anims::CMoneyCounterPanel> counter = GetMoneyCounter())
        counter->Update(dt);
    // While the dialogue after a win plays, it alone runs (as a child control of the screen).
    if (m_dialogue)
        return;
    if (m_tutorShow) {
        m_tutorShow->UpdateActions(dt);
        m_tutorShow->Update(dt);
    }
    if (!m_core)
        return;
    // The core may end the screen from inside its frame.
    const Core::THolder<CMiniGameCoreBase> core = m_core;
    // Taken before the core's updates and compared after them: a change to state 1 during this
    // frame is what switches the frame buttons off.
    const int stateBefore = core->GetState();
    // A blocked input also halts Update, while UpdateAlways and the action updates go on, so
    // running animations can finish behind a pop-up.
    if (!core->IsInputBlocked())
        core->Update(dt);
    core->UpdateAlways(dt);
    core->UpdateActions(dt);
    static_cast<Core::CActionWorker&>(*core).UpdateActions(dt);
    // The win waits until the core has no actions left, so the board's last animations play out
    // first. m_winStarted keeps later frames from starting it a second time.
    if (!m_winStarted && core->GetState() == 1 && core->GetActions().empty())
        StartWin();
    if (stateBefore != 1 && core->GetState() == 1)
        SetFrameButtonsEnabled(false);
}

// The music advances here, apart from OnUpdate and its early returns, so it keeps playing during
// the dialogue after a win.
void CMiniGameScreen::Update(const float& dt)
{
    Anims::CMiniGameScreenParent::Update(dt);
    m_music.Update(dt);
}

void CMiniGameScreen::OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button)
{
    Anims::CMiniGameScreenParent::OnMouseDown(position, button);
    // The tutorial overlay has the first claim on a press: a blocked one only hides the current
    // tutorial, with a sound if there was one to hide, and does not reach the board.
    if (m_tutorShow && m_tutorShow->IsClickBlocked(position)) {
        if (m_tutorShow->HideCurrentTutorial(1))
            Core::PlaySound("Puzz_card", false, 0.0f);
        return;
    }
    // A press on the overlay's own scroll or pointer (its book button) is not the board's.
    if (m_tutorShow && m_tutorShow->HitsOverlay(position))
        return;
    if (m_core && !m_core->IsInputBlocked())
        m_core->OnMouseDown(ToContainer(position), button);
}

// Unlike a press or a click, a release is passed on even while the input is blocked, so a core
// that began something on the press also learns of its end.
void CMiniGameScreen::OnMouseUp(const Core::Vector2& position, sf::Mouse::Button button)
{
    Anims::CMiniGameScreenParent::OnMouseUp(position, button);
    if (m_core)
        m_core->OnMouseUp(ToContainer(position), button);
}

void CMiniGameScreen::OnClick(const Core::Vector2& position, sf::Mouse::Button button)
{
    Anims::CMiniGameScreenParent::OnClick(position, button);
    if (m_core && !m_core->IsInputBlocked())
        m_core->OnClick(ToContainer(position));
}

void CMiniGameScreen::OnClosed()
{
    // The tutorial overlay holds this screen.
    m_tutorShow = {};
    Core::CInputManager::Instance().GetCharDelegates().Remove(CharDelegate::Create(this, &CMiniGameScreen::OnTextEntered));
    m_music.StopCurrent(0.5f);
    CProfileManager::Instance().GetMusicProfileAccess().SetLastMusic(std::string());
    Anims::CMiniGameScreenParent::OnClosed();
}

// The core gets this call without a position and regardless of its input block.
void CMiniGameScreen::OnScreenClick(Core::THolder<Core::UI::CControlBase>)
{
    if (m_core)
        m_core->OnScreenClick();
}

// Creates a dialog over this screen, listens for its closing and brings it in with the rubber
// effect. The result is empty if the dialog could not be made. The caller must store it in the
// matching member, because OnChildScreenClosed recognises a dialog only by that holder. The body
// is visible in this source file alone, so other source files can use it just for the types
// instantiated below.
template <class T> Core::THolder<T> CMiniGameScreen::OpenOver()
{
    const Core::THolder<T> dialog
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<T>(), GetSelfScreen()).template Cast<T>();
    if (!dialog)
        return dialog;
    dialog->GetClosedEvent().Add(ClosedDelegate::Create(this, &Core::UI::CScreenBase::OnChildScreenClosed));
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), dialog, CRubberEffect::Create(false, true, kRubberTime, true), false, false);
    return dialog;
}

// The dialogs that the end of a level opens (MiniGameScreenEnd.cpp).
template Core::THolder<CLooseScreen> CMiniGameScreen::OpenOver<CLooseScreen>();
template Core::THolder<CRewardScreen> CMiniGameScreen::OpenOver<CRewardScreen>();

void CMiniGameScreen::OnBackClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    // Further clicks are ignored while the question is open or the screen is on its way out, which
    // keeps it to one dialog. The leaving itself happens in OnChildScreenClosed, after a Yes.
    if (m_exitConfirm || m_leaving)
        return;
    m_exitConfirm = OpenOver<CConfirmScreen>();
    if (m_exitConfirm)
        m_exitConfirm->GetText()->SetText(Core::GetTextByKey(L"ConfirmExitMinigame", L"UI"));
}

void CMiniGameScreen::OnTutorialOpenAll(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    // A negative id means that no tutorial is showing, so the book would have no page to open at.
    if (!m_tutorShow || m_tutorShow->GetCurrentId() < 0 || m_tutorialScreen)
        return;
    // While the book is open the overlay takes no new tutorial and no click.
    m_tutorShow->SetSuspended(true);
    // The disabled screen, the darkened fader and the suspended overlay are all undone together
    // when the book closes.
    SetEnabled(false);
    if (const Core::THolder<Core::CSprite> fader = GetFader())
        fader->SetOpacity(kBookFaderOpacity);
    m_tutorialScreen = CTutorialScreen::Show(GetSelfScreen());
    m_tutorialScreen->ShowPage(m_tutorShow->GetCurrentId());
    m_tutorialScreen->SetDepth(GetDepth() + kTutorialBookDepth);
    // The book comes from its own Show and not from OpenOver, so its closing handler and its
    // transition are set up here.
    m_tutorialScreen->GetClosedEvent().Add(ClosedDelegate::Create(this, &Core::UI::CScreenBase::OnChildScreenClosed));
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), m_tutorialScreen, CRubberEffect::Create(false, true, kRubberTime, true), false, false);
}

void CMiniGameScreen::OnResetClicked(Core::THolder<Core::UI::CControlBase>, const Core::Vector2&, sf::Mouse::Button)
{
    if (!m_core || m_resetConfirm || m_leaving)
        return;
    // With the question turned off in the profile the board resets at once. The check box of the
    // dialog below is what turns it off.
    if (!Profile().confirmReset) {
        m_core->Reset();
        return;
    }
    m_resetConfirm = OpenOver<CConfirmScreen>();
    if (!m_resetConfirm)
        return;
    m_resetConfirm->ShowDontShowOption(true);
    m_resetConfirm->GetDontShowCheckBox()->SetChecked(false);
    m_resetConfirm->GetText()->SetText(Core::GetTextByKey(L"ConfirmResetMinigame", L"UI"));
}

// Handles the closing of every dialog that this screen opens. Each branch empties its holder,
// which allows the same dialog to open again, and then acts on the answer.
void CMiniGameScreen::OnChildScreenClosed(Core::THolder<Core::UI::CControlBase> closed)
{
    Anims::CMiniGameScreenParent::OnChildScreenClosed(closed);
    if (!closed)
        return;
    // A screen that is not a dialog of this result type counts as None. Each branch decides what
    // that means: the confirmations treat it as a refusal, the reward dialog as leaving and the
    // lost dialog as skipping.
    const auto resultOf = [](const Core::THolder<Core::UI::CControlBase>& screen) {
        const auto dialog = screen.Cast<Core::UI::CDialogScreen<Core::UI::DialogResult>>();
        return dialog ? dialog->m_result : Core::UI::DialogResult::None;
    };
    if (IsHeld(m_resetConfirm, closed)) {
        // This copy keeps the dialog reachable after the member is emptied, because its check box
        // is still read below.
        const Core::THolder<CConfirmScreen> confirm = m_resetConfirm;
        m_resetConfirm = {};
        if (resultOf(closed) == Core::UI::DialogResult::Yes && m_core) {
            // The tick counts only together with Yes; after a No the question comes again next
            // time.
            if (confirm->GetDontShowCheckBox()->IsChecked())
                Profile().confirmReset = false;
            Core::PlaySound("MG_puzzlereset", false, 0.0f);
            m_core->Reset();
        }
        SetEnabled(true);
    } else if (IsHeld(m_exitConfirm, closed)) {
        m_exitConfirm = {};
        if (resultOf(closed) == Core::UI::DialogResult::Yes) {
            // The core is told of the exit before the screen starts to leave. A No skips all this
            // and just enables the screen again.
            if (m_core)
                m_core->OnExit();
            FadeOutFader();
            Leave();
        }
        SetEnabled(true);
    } else if (IsHeld(m_rewardScreen, closed)) {
        m_rewardScreen = {};
        // No means playing the level again: the board is reset, m_winStarted is cleared so that
        // OnUpdate can notice the next win, and the buttons that the last win switched off return.
        // With any other answer the screen leaves.
        if (resultOf(closed) == Core::UI::DialogResult::No && m_core) {
            m_core->Reset();
            m_winStarted = false;
            SetFrameButtonsEnabled(true);
            SetEnabled(true);
        } else {
            FadeOutFader();
            Leave();
        }
    } else if (IsHeld(m_tutorialScreen, closed)) {
        FadeOutFader();
        m_tutorialScreen->GetClosedEvent().Remove(
            ClosedDelegate::Create(this, &Core::UI::CScreenBase::OnChildScreenClosed));
        m_tutorialScreen = {};
        SetEnabled(true);
        if (m_tutorShow)
            m_tutorShow->SetSuspended(false);
    } else if (IsHeld(m_questScreen, closed)) {
        m_questScreen = {};
        if (m_core)
            m_core->OnQuestWindowClosed();
    } else if (IsHeld(m_cardsPopup, closed)) {
        m_cardsPopup = {};
        // Lifts the core's input block; while it lasts, the board gets no Update, presses or
        // clicks.
        if (m_core)
            m_core->SetInputBlocked(false);
    } else if (IsHeld(m_lostScreen, closed)) {
        m_lostScreen = {};
        // Yes retries the level on the same core. Anything else, also a dialog closed without an
        // answer, skips the level.
        if (resultOf(closed) == Core::UI::DialogResult::Yes) {
            if (m_core)
                m_core->Reset();
        } else {
            SkipLevel();
        }
        SetEnabled(true);
    }
}

// The name decides what the position means: for "CloseTutorial" its x carries a tutorial id, so
// 7.0 hides tutorial 7, the two card messages ignore it, and for the rest it places the quest
// window. A name not matched here is taken as the name of a quest.
void CMiniGameScreen::OnCoreMessage(std::string name, Core::Vector2 position)
{
    if (name == "CloseTutorial") {
        if (m_tutorShow)
            m_tutorShow->HideTutorial(static_cast<int>(position.x), 0);
        return;
    }
    if (name == "Cards" || name == "TwoMatch") {
        if (m_cardsPopup)
            return;
        m_cardsPopup = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CCardsPopupScreen>(), GetSelfScreen())
                           .Cast<CCardsPopupScreen>();
        if (!m_cardsPopup)
            return;
        m_cardsPopup->SetDepth(kCardsPopupDepth);
        if (name == "TwoMatch")
            m_cardsPopup->GetText()->SetText(Core::GetTextByKey(L"beathighscorefirsttime", L"Minigames"));
        m_cardsPopup->GetClosedEvent().Add(ClosedDelegate::Create(this, &Core::UI::CScreenBase::OnChildScreenClosed));
        GetTransitionWorker().QueueTransition(GetSelfScreen(), m_cardsPopup, CAlphaEffect::Create(false, true), false, false);
        return;
    }
    ShowQuestWindow(name, position);
}

void CMiniGameScreen::ShowQuestWindow(const std::string& name, Core::Vector2 position)
{
    // One quest window at a time: a second request while one is open is dropped, not queued.
    if (m_questScreen)
        return;
    m_questScreen = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CQuestScreen>(), GetSelfScreen()).Cast<CQuestScreen>();
    if (!m_questScreen)
        return;
    m_questScreen->SetDepth(GetDepth() + kQuestWindowDepthAbove);
    m_questScreen->ShowQuest(name);
    // The window goes 15 to the left of the given point and its info panel 10 to the right of its
    // own place: a point at (100, 50) puts the window at (85, 50).
    m_questScreen->SetPosition(position.x - 15.0f, position.y);
    if (const Core::THolder<Anims::CControlPlace> panel = m_questScreen->GetQuestInfoPlace())
        panel->SetX(panel->GetPosition().x + 10.0f);
    m_questScreen->GetClosedEvent().Add(ClosedDelegate::Create(this, &Core::UI::CScreenBase::OnChildScreenClosed));
    GetTransitionWorker().QueueTransition(GetSelfScreen(), m_questScreen, CAlphaEffect::Create(false, true), false, false);
}

void CMiniGameScreen::OnShown()
{
    Anims::CMiniGameScreenParent::OnShown();
    // The screen shows again whenever a dialog over it closes; the token goes with the first showing.
    if (m_tokenTaken)
        return;
    m_tokenTaken = true;
    CProfileManager& profiles = CProfileManager::Instance();
    // A token is taken only if the flag does not say that it was taken before and at least one is
    // left, so the count cannot drop below 0 here. The flag is cleared in either case and so
    // covers a single visit.
    if (!profiles.HasProfileFlag(kTokenHeldFlag) && Profile().puzzleTokens >= 1) {
        Core::PlaySound("M_new sale", false, 0.0f);
        --Profile().puzzleTokens;
    }
    profiles.SetProfileFlag(kTokenHeldFlag, false);
}

void CMiniGameScreen::OnTextEntered(wchar_t character)
{
    // These keys work only in cheat mode, with a core present and the screen not yet leaving.
    if (!CCheatClass::Instance().IsCheatMode() || !m_core || m_leaving)
        return;
    // The digits open another level of the same type, counted from 0: the key 3 starts level 2.
    if (character >= L'1' && character <= L'8') {
        const Core::THolder<CMiniGameScreen> next = Create();
        // The next screen is started before this one gives way. If its level cannot be made, the
        // new screen is removed and the current game goes on untouched.
        if (!next || !next->StartGame(m_core->GetType(), static_cast<int>(character - L'1'))) {
            if (next)
                next->Remove(false);
            return;
        }
        // Set before the transition, so that Back, Reset and further keys do nothing while the
        // screen fades out.
        m_leaving = true;
        GetTransitionWorker().QueueTransition(GetSelfScreen(), next, CFadeEffect::Create(), true, false);
    } else if (character == L'w' || character == L'W') {
        m_core->Finish();
    } else if (character == L't') {
        --Profile().puzzleTokens;
    }
}

// Reset and Back are switched together: off once the core reaches its won state, so that the board
// is neither reset nor left during the ending, and on again for a replay. Either button may be
// absent from the screen.
void CMiniGameScreen::SetFrameButtonsEnabled(bool enabled)
{
    if (const Core::THolder<Anims::CMinigameResetButton> reset = GetResetButton())
        reset->SetEnabled(enabled);
    if (const Core::THolder<Anims::CMinigameSkipButton> skip = GetSkipButton())
        skip->SetEnabled(enabled);
}
