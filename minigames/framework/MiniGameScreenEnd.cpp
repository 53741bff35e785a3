// The end of a level on the minigame screen: the loss and its dialog, giving up, the win with its
// reward dialog, and what a win writes into the player's profile.

#include "minigames/framework/MiniGameScreen.h"

#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "anims/story/MapDialog.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/StatisticsCells.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "ispy/GameProgress.h"
#include "minigames/framework/LooseScreen.h"
#include "minigames/framework/MiniGameRecords.h"
#include "minigames/framework/PuzzlesScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/MenuMusicFlag.h"
#include "park/screen/ParkScreen.h"
#include "story/dialogue/DialogData.h"
#include "story/dialogue/DialogueProgress.h"
#include "story/rewards/RewardScreen.h"

namespace {

// Used for both closings in this part: the minigame screen shrinking back to its parent in Leave
// and the reward window going away in OnRewardContinue.
constexpr float kRubberTime = 0.2f;
constexpr float kRewardDelay = 0.5f;
constexpr float kWinDialogueDelay = 0.5f;
// Subtracted from the help label's depth, so help at 100 puts the dialogue at 78; without a help
// label the base is 0 and the result is -22.
constexpr int kWinDialogueDepthBelowHelp = 22;
constexpr int kRewardDepthAbove = 2800;
// The profile's list of minigames won since the puzzle selection last cleared it.
constexpr int kWonListId = 8;
// Compared for equality in RecordWin, so the event fires on the fifth win in the list and not
// again on the sixth.
constexpr int kWonListAchievementSize = 5;

using ClosedDelegate = Core::CMethodDelegate1<Core::UI::CScreenBase, void, Core::THolder<Core::UI::CControlBase>>;

// Returns a reference to the current profile, so writes through it change the profile itself. It
// is asked for anew on each call instead of being kept.
PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

} // namespace

// The flag passed in is ignored. A second loss report while a lost dialog is held does nothing, so
// only one dialog can be open at a time.
void CMiniGameScreen::OnLost(bool)
{
    if (!m_core || m_lostScreen)
        return;
    m_lostScreen = OpenOver<CLooseScreen>();
    if (!m_lostScreen)
        return;
    const Core::THolder<Core::CLabel> text = m_lostScreen->GetText();
    // A text set by the core wins over the general one and is used once: it is cleared here, so
    // the next loss without a new text falls back to the type's entry, for example "loosetext_7"
    // for type 7.
    if (!m_core->GetLoseText().empty()) {
        text->SetText(m_core->GetLoseText());
        m_core->SetLoseText(std::wstring());
    } else {
        text->SetText(Core::GetTextByKey(Core::Format(L"loosetext_{0}", m_core->GetType()), L"Minigames"));
    }
}

// Giving up takes neither the reward nor the RecordWin path, so this method writes no win into the
// profile. The core hears of the skip before Leave sends it OnLeave.
void CMiniGameScreen::SkipLevel()
{
    if (m_core)
        m_core->Skip();
    Core::PlaySound("Puzz_skip", false, 0.0f);
    FadeOutFader();
    Leave();
}

// Both ways from here end in ScheduleRewardScreen: at once, or after a short wait and the win
// dialogue. The frame buttons go off first, so back and reset cannot cut into the sequence while
// its delayed actions are pending.
void CMiniGameScreen::StartWin()
{
    m_winStarted = true;
    SetFrameButtonsEnabled(false);
    Core::PlaySound("MG_puzzlewin", false, 0.0f);
    if (!m_dialogueAfterWin) {
        ScheduleRewardScreen();
        return;
    }
    FadeOutFader();
    QueueAction(Core::CWaitAction::Create(kWinDialogueDelay))
        ->Then(Core::Execute(Core::CMethodDelegate0<CMiniGameScreen, void>::Create(this, &CMiniGameScreen::PlayWinDialogue)));
}

// Runs from a delayed action, so it asks again whether the dialogue has been shown; if it has, the
// win goes straight on to the reward.
void CMiniGameScreen::PlayWinDialogue()
{
    if (WasDialogueShown(m_dialogueKey)) {
        ScheduleRewardScreen();
        return;
    }
    // The dialogue is looked up and started under the upper-case form of the key, while the shown
    // check above uses the key as stored.
    const std::string id = ToUpperString(m_dialogueKey);
    // A container left from an earlier call is taken off the screen before its holder is
    // overwritten.
    if (m_dialogue)
        RemoveChild(Core::THolder<Core::CComponent>(m_dialogue));
    m_dialogue = Core::THolder<CDialogContainer>(Anims::CMapDialog::New());
    m_dialogue->GetDialogClosedEvent().Add(
        Core::CMethodDelegate1<CMiniGameScreen, void, AD::Dialog>::Create(this, &CMiniGameScreen::OnWinDialogueFinished));
    if (!FindDialog(id))
        return;
    m_dialoguePlaying = true;
    m_dialogue->StartDialog(id);
    const Core::THolder<Core::CLabel> help = GetHelpText();
    m_dialogue->SetDepth((help ? help->GetDepth() : 0) - kWinDialogueDepthBelowHelp);
    AddChild(Core::THolder<Core::CComponent>(m_dialogue));
    AddChildControl(Core::THolder<Core::UI::CControlBase>(m_dialogue));
    if (m_core) {
        // The core's blocked state is kept so that OnWinDialogueFinished can put back exactly what
        // was there, whether it was blocked or not. Save and restore must stay paired.
        m_savedInputBlocked = m_core->IsInputBlocked();
        m_core->SetInputBlocked(false);
    }
}

void CMiniGameScreen::OnWinDialogueFinished(AD::Dialog)
{
    if (m_core)
        m_core->SetInputBlocked(m_savedInputBlocked);
    if (m_dialogue) {
        // The removal waits a moment: the panel is still raising this event.
        QueueAction(Core::CWaitAction::Create(0.001f))
            ->Then(Core::CRemoveComponentAction::Create(
                Core::THolder<Core::CComponent>(m_dialogue), Core::THolder<Core::CContainer>(this), true));
        // The queued removal has its own holder of the container, so the member can be emptied at
        // once and a later win starts without an old dialogue.
        m_dialogue = {};
    }
    ScheduleRewardScreen();
    m_dialoguePlaying = false;
}

// Only the delay starts here. Two calls within it would queue two actions, and the second is then
// stopped by the checks in ShowRewardScreen.
void CMiniGameScreen::ScheduleRewardScreen()
{
    if (m_rewardScreen)
        return;
    QueueAction(Core::CWaitAction::Create(kRewardDelay))
        ->Then(Core::Execute(Core::CMethodDelegate0<CMiniGameScreen, void>::Create(this, &CMiniGameScreen::ShowRewardScreen)));
}

void CMiniGameScreen::ShowRewardScreen()
{
    // The state is checked again because this runs after a wait: the player may have started to
    // leave, or the window may already be up.
    if (!m_core || m_rewardScreen || m_leaving)
        return;
    // A fresh record: the level's coins and the kind of a minigame reward, nothing else.
    MinigameReward record;
    record.value8 = m_core->GetReward();
    record.value9 = 2;
    m_rewardScreen = OpenOver<CRewardScreen>();
    if (!m_rewardScreen)
        return;
    m_rewardScreen->GetText()->SetTextById(Core::Format(L"Minigames.wintext_{0}", m_core->GetType()));
    m_rewardScreen->SetDepth(GetDepth() + kRewardDepthAbove);
    m_rewardScreen->SetReward(record, m_solvedBefore, false);
    m_rewardScreen->resultEvent.Add(
        Core::CMethodDelegate2<CMiniGameScreen, void, std::string, int>::Create(this, &CMiniGameScreen::OnRewardContinue));
}

void CMiniGameScreen::OnRewardContinue(std::string, int)
{
    // The window reports its click once; the win is recorded once.
    const Core::THolder<CRewardScreen> reward = m_rewardScreen;
    // The local holder keeps the window alive for the closing transition at the end, while the
    // emptied member makes a repeated call stop here. The win is written before Leave, which reads
    // the profile to choose where to go.
    if (!reward)
        return;
    m_rewardScreen = {};
    RecordWin();
    FadeOutFader();
    Leave();
    GetTransitionWorker().QueueTransition(reward, GetSelfScreen(),
        CRubberEffect::Create(true, false, kRubberTime, true), true, false);
}

void CMiniGameScreen::RecordWin()
{
    if (!m_core)
        return;
    PlayerProfile& profile = Profile();
    std::vector<int16_t>& won = profile.shortLists[kWonListId];
    // Replays count too: the entry is added before the first-win check. The puzzle selection
    // empties this list on its way back.
    won.push_back(1);
    if (won.size() == kWonListAchievementSize)
        CStatTrophyManager::Instance().OnStatEvent(4);
    PuzzleLevelState& result = LevelResult();
    // Winning a level that was skipped earlier takes it out of the skipped count. Clearing the
    // flag keeps a later win from lowering the count again.
    if (result.skipped) {
        result.skipped = false;
        --MiniGameRecords::SkippedLevels(profile);
    }
    if (!m_solvedBefore) {
        ++MiniGameRecords::ScreenFirstWins(profile);
        // The first solve: statistics, one more open level of the type, the unlock total, the obstacle.
        int32_t& open = MiniGameRecords::OpenLevels(profile, m_core->GetType());
        // Tested before the increment below, so this branch belongs to a first win made while the
        // type has one open level. With open at 1 the events are sent and open becomes 2; the next
        // first win sees 2 and passes by.
        if (open == 1) {
            CStatTrophyManager::Instance().AddStatValue(32, 1.0f);
            CStatTrophyManager::Instance().OnStatEvent(1);
        }
        CStatTrophyManager::Instance().AddStatValue(31, 1.0f);
        ++open;
        ++MiniGameRecords::PuzzlesSolved(profile);
        // The statistic is a copy of the total, so it has to be set after the increment.
        profile.statistics.values[StatCell::PuzzlesWon] = MiniGameRecords::PuzzlesSolved(profile);
        CGameProgress::Instance().AdvanceObstacle();
        // Both flags together make the level ring show the solved button. The key has the same
        // form as the one the ring looks up, entry name and level index.
        result.firstFlag = true;
        result.secondFlag = true;
        result.levelKey = GetLevelKey();
        result.value3 = m_core->GetLevel();
    } else {
        result.secondFlag = true;
    }
    CProfileManager::Instance().SaveSettings();
}

// Starts from the fader's present opacity, so a fader that is only partly dark fades on from there
// without a jump.
void CMiniGameScreen::FadeOutFader()
{
    const Core::THolder<Core::CSprite> fader = GetFader();
    if (!fader)
        return;
    QueueAction(Core::CFlyAction::CreateFade(fader.Cast<Core::CComponent>(), 0.5f,
        Core::DoLineStrategy<float>::Create(fader->GetOpacity(), 0.0f), false));
}

void CMiniGameScreen::Leave()
{
    // Skipping and the reward both end here, and only the first call queues a transition. The flag
    // also stops a reward window that is still waiting for its delay.
    if (m_leaving)
        return;
    m_leaving = true;
    if (m_core)
        m_core->OnLeave();
    if (const Core::THolder<Core::UI::CScreenBase> parent = GetParentScreen()) {
        GetTransitionWorker().QueueTransition(
            GetSelfScreen(), parent, CRubberEffect::Create(true, false, kRubberTime, true), true, false);
        return;
    }
    Core::THolder<Core::IContainerR> target;
    // Decided only when there is no parent screen. With one token left the selection opens; with
    // none, the flag of the selection picks main menu or park and is cleared, so it does not carry
    // over to a later visit.
    if (Profile().puzzleTokens > 0) {
        target = Core::MakeFactory<CPuzzlesScreen>();
    } else {
        SetMenuMusicFlag(false);
        if (CPuzzlesScreen::s_openedFromMainMenu) {
            CPuzzlesScreen::s_openedFromMainMenu = false;
            target = Core::MakeFactory<CMainMenuScreen>();
        } else {
            target = Core::MakeFactory<CParkScreen>();
        }
    }
    GetTransitionWorker().QueueTransitionToNew(GetSelfScreen(), target, CFadeEffect::Create(), true);
}
