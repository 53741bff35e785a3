/*
 * Runs the countdown of a sprint level and passes earnings on to the money counter. Init reads the
 * active round's remaining seconds from the profile, Update counts them down while m_running is
 * set, and OnEvent switches that flag as the level starts, pauses or completes. Outside
 * seek-and-sprint mode m_sprint stays false, so Update does nothing, yet the earnings events still
 * reach the panel.
 */
#include "ispy/board/LevelStatisticStrategy.h"

#include "anims/park/MoneyCounterPanel.h"
#include "app/KeyboardShortcuts.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Label.h"
#include "core3/StandardActions.h"
#include "ispy/board/BoardActions.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyServices.h"

#include <algorithm>

namespace ISpy {

namespace {
// Shared by all instances and false until SetGameProgramRules is called.
bool g_gameProgramRules = false;
} // namespace

void CLevelStatisticStrategy::SetGameProgramRules(bool on) { g_gameProgramRules = on; }

CLevelStatisticStrategy::CLevelStatisticStrategy(Core::THolder<Anims::CISpyScreenUI> panel)
    : m_panel(std::move(panel))
{
}

CLevelStatisticStrategy::~CLevelStatisticStrategy() = default;

std::list<int> CLevelStatisticStrategy::GetEventIds()
{
    return { BE_LevelComplete, BE_GoldEarned, BE_SprintStart, BE_SprintTimeForward, BE_MenuOpened, BE_MenuClosed,
        BE_PuzzleTokensEarned };
}

bool CLevelStatisticStrategy::Init()
{
    CProfileManager& profiles = CProfileManager::Instance();
    if (!profiles.IsSeekAndSprintMode())
        return true;
    const SprintRounds& rounds = profiles.GetCurrentProfile().sprintRounds;
    const int level = rounds.activeRound;
    int seconds = 0;
    // A round index outside the list leaves 0 seconds; the limit below is guarded the same way.
    if (level >= 0 && std::size_t(level) < rounds.rounds.size())
        seconds = rounds.rounds[std::size_t(level)].value3;
    const std::vector<int32_t>& limits = profiles.GetSprintTimeLimits();
    const int limit = level >= 0 && std::size_t(level) < limits.size() ? limits[std::size_t(level)] : 0;
    m_timeLeft = float(seconds);
    GetBoard()->SetSprintTimeLeft(m_timeLeft);
    // A level resumed after an interruption runs at once; a fresh one waits for its introduction to end.
    m_running = seconds < limit;
    m_sprint = true;
    return true;
}

void CLevelStatisticStrategy::Update(float dt)
{
    if (!m_sprint || !m_running)
        return;
    m_timeLeft = std::max(0.0f, m_timeLeft - dt);
    // Published before the loss is declared, so the board already shows zero when its state
    // changes to BS_Lost.
    GetBoard()->SetSprintTimeLeft(m_timeLeft);
    if (m_timeLeft <= 0.0f)
        GetBoard()->SetBoardState(BS_Lost);
}

void CLevelStatisticStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    switch (eventId) {
    case BE_LevelComplete:
    case BE_MenuOpened:
        m_running = false;
        break;
    case BE_MenuClosed:
        m_running = true;
        break;
    case BE_SprintStart:
        m_running = true;
        if (CCheatClass::Instance().FastModeFlag())
            AutoCollect();
        break;
    case BE_SprintTimeForward:
        // Replaces the time whatever was left, so 50 seconds become 3. The board gets the value at
        // the next running Update.
        m_timeLeft = kForwardedTime;
        break;
    case BE_GoldEarned:
        // The cast drops the fraction: 2.7 adds 2.
        if (m_panel && m_panel->GetMoneyCounter())
            m_panel->GetMoneyCounter()->AddGold(int(data.value));
        break;
    case BE_PuzzleTokensEarned:
        if (m_panel && m_panel->GetMoneyCounter())
            m_panel->GetMoneyCounter()->AddPuzzleTokens(int(data.value));
        break;
    default:
        break;
    }
}

void CLevelStatisticStrategy::Shutdown() { }

void CLevelStatisticStrategy::AutoCollect()
{
    CISpyBoard* board = GetBoard();
    if (g_gameProgramRules && board->IsClutterScene()) {
        board->SendEvent(BE_LevelComplete);
        board->SetBoardState(BS_Win);
        return;
    }
    // Ten more attempts than items to find: 16 items give 26 pairs of wait and collect, 5.2
    // seconds of waiting in total.
    const int count = GetItemsToFindCount() + 10;
    for (int i = 0; i < count; ++i) {
        board->QueueAction(Core::CWaitAction::Create(kAutoCollectInterval));
        board->QueueAction(CActionOnBoardValue::Create(board, BE_CollectAnyItem, CBoardValueData()));
    }
}

} // namespace ISpy
