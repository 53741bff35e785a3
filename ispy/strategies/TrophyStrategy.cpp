/*
 * Turns board events into calls on the statistics manager and into marks kept in the current
 * player's profile. OnEvent is the hub: it sorts an event by id, raises statistics by number, and
 * hands finds, stray clicks and the end of a level to private helpers. Update runs the clock that
 * these helpers read, so find streaks and level times depend on it being called. The counters in
 * the object start at zero with a new strategy, while the marks in the profile let a later level
 * be compared with an earlier one, by completed scene counts and not by time.
 */
#include "ispy/strategies/TrophyStrategy.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/StatisticsCells.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Delegate.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/strategies/StrategyHelpers.h"

#include <algorithm>

namespace ISpy {

namespace {

// The lifetime statistics values that hold this strategy's totals, and the name list of the
// interactive items used.
constexpr std::size_t kPanelGoalsTotal = StatCell::PanelGoals;
constexpr std::size_t kCardsCompletedTotal = StatCell::CardsCompleted;
constexpr std::size_t kBonusGoalsTotal = StatCell::KudosAchieved;
// Unlike the totals, this value and the next hold the largest count that one strategy object has
// reached; BE_LevelComplete raises them.
constexpr std::size_t kMostPanelGoals = StatCell::MostPanelGoals;
constexpr std::size_t kMostBonusGoals = StatCell::MostKudos;
constexpr std::size_t kFishClicksTotal = StatCell::RainbowFish;
constexpr std::size_t kEmptyPuzzleEventsTotal = StatCell::EmptyPuzzleEvents;
constexpr int kInteractiveItemsList = 6;
// Serves both as the map key and as the name stored inside the entry, so the two cannot differ.
const char* const kWithoutPenaltyKey = "LastLevelWoClickPenalty";

// Asked anew by each event and helper, so marks go to whichever profile is current at that moment.
PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }
void Stat(int statistic) { CStatTrophyManager::Instance().IncrementStat(statistic); }
void Event(int event) { CStatTrophyManager::Instance().OnStatEvent(event); }

} // namespace

// The accessors return references into the profile: a caller reads and writes the stored value
// itself and has no copy to put back.
int& CTrophyStrategy::Marks::LastHintScene(PlayerProfile& p) { return p.value46; }
int& CTrophyStrategy::Marks::RiddleHintScene(PlayerProfile& p) { return ISpy::RiddleHintScene(p); }
int& CTrophyStrategy::Marks::LastPenaltyScene(PlayerProfile& p) { return p.lastWrongClick; }
float& CTrophyStrategy::Marks::BestLevelTime(PlayerProfile& p) { return p.statistics.value10; }
int& CTrophyStrategy::Marks::PanelGoalsTotal(PlayerProfile& p) { return p.statistics.values[kPanelGoalsTotal]; }
int& CTrophyStrategy::Marks::CardsCompletedTotal(PlayerProfile& p)
{
    return p.statistics.values[kCardsCompletedTotal];
}
int& CTrophyStrategy::Marks::BonusGoalsTotal(PlayerProfile& p) { return p.statistics.values[kBonusGoalsTotal]; }
int& CTrophyStrategy::Marks::MostPanelGoals(PlayerProfile& p) { return p.statistics.values[kMostPanelGoals]; }
int& CTrophyStrategy::Marks::MostBonusGoals(PlayerProfile& p) { return p.statistics.values[kMostBonusGoals]; }
int& CTrophyStrategy::Marks::FishClicksTotal(PlayerProfile& p) { return p.statistics.values[kFishClicksTotal]; }
int& CTrophyStrategy::Marks::EmptyPuzzleEventsTotal(PlayerProfile& p)
{
    return p.statistics.values[kEmptyPuzzleEventsTotal];
}
std::vector<std::wstring>& CTrophyStrategy::Marks::UsedInteractiveItems(PlayerProfile& p)
{
    return p.wordLists[kInteractiveItemsList];
}

CTrophyStrategy::CTrophyStrategy() = default;
CTrophyStrategy::~CTrophyStrategy() = default;

// Holds the same ids that OnEvent has cases for; a new case needs its id here as well.
std::list<int> CTrophyStrategy::GetEventIds()
{
    return { BE_MissClick, BE_LockedObjectClicked, BE_LevelComplete, kFishClicked, BE_GemFound, BE_CardCompleted,
        BE_InteractiveUsed, BE_ItemFound, BE_HintUsed, BE_PanelGoalCompleted, BE_BonusGoalAchieved, BE_PuzzleTaken,
        BE_FishTargetTaken, kQuestItemFound };
}

// The clock behind both the find stamps and the level time. Nothing in this class sets it back,
// which RecordFindTime relies on when it subtracts stamps.
void CTrophyStrategy::Update(float dt) { m_playTime += dt; }

void CTrophyStrategy::Shutdown() { }

// Several cases raise a statistic on an exact match after an increment, such as the third fish
// click or the tenth bonus goal. Those counters only grow, so each such step is reached once per
// strategy object.
void CTrophyStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    PlayerProfile& profile = Profile();
    switch (eventId) {
    case BE_ItemFound:
    case BE_InteractiveUsed:
        // Stamped for both ids and before the object is looked at, so an event without an object
        // still counts towards a streak.
        RecordFindTime();
        if (data.object && data.object->GetKind() == OK_Interactive) {
            // The second piece of the object name is the item's id: "Inter_lamp" gives "lamp". A
            // name without an underscore has no second piece and is passed over.
            const std::vector<std::string> parts = SplitString(data.object->GetObjectName(), "_", -1);
            if (parts.size() >= 2) {
                const std::wstring id = Utf8ToWString(parts[1]);
                // The list is part of the profile, so an item counts at its first use and not
                // again in a later level.
                std::vector<std::wstring>& used = Marks::UsedInteractiveItems(profile);
                if (std::find(used.begin(), used.end(), id) == used.end()) {
                    used.push_back(id);
                    Stat(12);
                    Stat(13);
                    Event(10);
                    Stat(14);
                }
            }
        }
        break;
    case BE_MissClick:
    case BE_LockedObjectClicked:
        CheckClickPenalty(data.object);
        break;
    case BE_GemFound:
        Stat(20);
        Event(14);
        // This count follows after kDelayedGemTime (2.5) through the board's action queue, which
        // then calls CountDelayedGem.
        GetBoard()->AddAction(Core::CWaitAction::Create(kDelayedGemTime))
            ->Then(Core::Execute(
                Core::CMethodDelegate0<CTrophyStrategy, void>::Create(this, &CTrophyStrategy::CountDelayedGem)));
        break;
    case BE_PuzzleTaken:
        // A piece with an object raises the same four numbers as a newly used interactive item.
        // Without one a different event is sent, and a total of its own grows in the profile.
        if (data.object) {
            Stat(12);
            Stat(13);
            Stat(14);
            Event(10);
        } else {
            Event(16);
            ++Marks::EmptyPuzzleEventsTotal(profile);
        }
        break;
    case BE_LevelComplete:
        OnLevelComplete();
        // Compared at the end of the level and not at each goal, so a level that is never
        // completed leaves both records as they were.
        Marks::MostPanelGoals(profile) = std::max(Marks::MostPanelGoals(profile), m_panelGoals);
        Marks::MostBonusGoals(profile) = std::max(Marks::MostBonusGoals(profile), m_bonusGoals);
        break;
    case BE_CardCompleted: {
        Stat(15);
        Stat(16);
        Stat(17);
        Stat(18);
        ++Marks::CardsCompletedTotal(profile);
        // The fifth part is read, so the size must be tested before std::next steps four places
        // on. Stat 11 needs a 2 there and exactly ten scenes since the mark: a mark of 12 matches
        // at 22, not at 21 or 23.
        if (data.parts.size() >= 5) {
            const Core::THolder<CBoardValueData> role = *std::next(data.parts.begin(), 4);
            if (role && int(role->value) == 2
                && GetCompletedSceneCount() - Marks::RiddleHintScene(profile) == 10)
                Stat(11);
        }
        break;
    }
    case BE_HintUsed:
        // OnLevelComplete measures the stretch without hints from this count.
        Marks::LastHintScene(profile) = GetCompletedSceneCount();
        break;
    case kQuestItemFound:
        Event(11);
        break;
    case kFishClicked:
        ++Marks::FishClicksTotal(profile);
        Stat(22);
        if (++m_fishClicks == 3)
            Stat(21);
        break;
    case BE_BonusGoalAchieved:
        Event(6);
        if (++m_bonusGoals == 10)
            Event(7);
        ++Marks::BonusGoalsTotal(profile);
        break;
    case BE_PanelGoalCompleted:
        Stat(25);
        Stat(26);
        Stat(3);
        Event(5);
        ++Marks::PanelGoalsTotal(profile);
        if (++m_panelGoals == 5)
            Event(9);
        break;
    case BE_FishTargetTaken:
        Stat(23);
        break;
    default:
        break;
    }
}

// Keeps up to ten stamps, newest in front. Finds at 1, 2, 3, 4, 5 and 6.5 span 6.5 - 1 = 5.5,
// which is within kSixFindsTime. The six-find test applies while the list holds exactly six; the
// ten-find test applies from the tenth find on, because the list then stays at ten.
void CTrophyStrategy::RecordFindTime()
{
    m_findTimes.insert(m_findTimes.begin(), m_playTime);
    if (m_findTimes.size() > kFindTimesKept)
        m_findTimes.pop_back();
    if (m_findTimes.size() == 6 && m_findTimes[0] - m_findTimes[5] <= kSixFindsTime)
        Stat(0);
    else if (m_findTimes.size() == 10 && m_findTimes[0] - m_findTimes[9] <= kTenFindsTime)
        Stat(1);
}

// Records a penalty twice: as a flag for this level and, in the profile, as the completed count
// for later ones. A click without an object, or on one with either attribute, costs nothing.
void CTrophyStrategy::CheckClickPenalty(const Core::THolder<CISpyGameObject>& object)
{
    if (!object || object->HasAttribute("Puzzle") || object->HasAttribute("RainbowFish"))
        return;
    m_clickPenalty = true;
    Marks::LastPenaltyScene(Profile()) = GetCompletedSceneCount();
}

void CTrophyStrategy::OnLevelComplete()
{
    PlayerProfile& profile = Profile();
    const int completed = GetCompletedSceneCount();
    if (m_playTime <= kFastLevelTime)
        Stat(2);
    // A level with a penalty moves the mark up to the present count. A level without one is
    // measured against it: a mark of 4 and 7 completed scenes give 3, which is enough, as is any
    // larger gap.
    if (m_clickPenalty) {
        NamedFloat& withoutPenalty = profile.namedFloats[kWithoutPenaltyKey];
        withoutPenalty.value = float(completed);
        withoutPenalty.name = kWithoutPenaltyKey;
    } else {
        // A missing value reads 0 and is not added: an entry without its name would be saved nameless.
        const auto found = profile.namedFloats.find(kWithoutPenaltyKey);
        const float last = found != profile.namedFloats.end() ? found->second.value : 0.0f;
        if (float(completed) - last >= 3.0f)
            Stat(24);
    }
    float& best = Marks::BestLevelTime(profile);
    // Less than 0.1 is taken as no time stored yet, since a stored 0 would otherwise win in
    // std::min. From 0, a level of 52 stores 52 and a later one of 40 replaces it.
    if (best < 0.1f)
        best = m_playTime;
    best = std::min(best, m_playTime);
    // An exact match, unlike the comparison with 3.0 above: a hint at 12 completed scenes pays off
    // at 17 and not at 18.
    if (completed - Marks::LastHintScene(profile) == 5)
        Stat(10);
    if (completed - Marks::LastPenaltyScene(profile) == 3)
        Stat(24);
}

void CTrophyStrategy::CountDelayedGem() { Stat(19); }

} // namespace ISpy
