#pragma once
// The statistics and trophy manager: the player's long-term goals. Game code everywhere reports
// statistics (counted for the trophy steps of the game database) and achievement events (counted for
// its achievement groups); both counter lists live in the current profile. A trophy step won, a goal
// reached or a group completed pays its coins through the game's coin operation and shows a pop-up in
// the upper right corner (StatTrophyPopups.cpp). The pop-ups of a burst are stacked downwards and
// started one second apart by the manager's action worker, which the application steps every frame
// while no modal screen is open.

#include "app/GameDataRecords.h"
#include "app/ParkRecords.h"
#include "core3/Action.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"
#include "core3/UI/ControlBase.h"
#include "sfgfx/Mouse.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Core {
class CAnimator;
namespace UI {
    class CControlBase;
    class CScreenBase;
} // namespace UI
} // namespace Core

// The records of the game database's trophy step list and achievement group table.
using TrophyStep = AD::TrophyStepData; // target, statistic id, reward, counted flag (flag1)
using AchievementGroup = AD::AchievementData; // goals, name, reward
using AchievementGoal = AD::AchievementRequirement; // threshold (value), event id (counter)

class CStatTrophyManager {
public:
    // Ids the manager itself raises or reads.
    static constexpr int kStatTrophiesWon = 52; // counts every trophy step won of another statistic
    static constexpr int kStatParkTrophies = 42; // counts the park trophy objects' trophies
    static constexpr int kEventTrophyWon = 8;
    static constexpr int kEventParkTrophy = 17;
    static constexpr int kEventCoinGoal = 27;
    static constexpr float kCoinGoal = 6000.0f;
    // A pop-up within this many seconds of the previous one joins its burst.
    static constexpr int64_t kBurstSeconds = 6;
    static constexpr float kBurstStartDelay = 1.0f;
    static constexpr float kPopupTop = 75.0f;
    static constexpr float kDesignWidth = 1680.0f;
    // The profile's statistics block cell of the trophies won.
    static constexpr std::size_t kTrophiesWonCell = 42;

    static CStatTrophyManager& Instance();

    CStatTrophyManager();
    ~CStatTrophyManager();
    CStatTrophyManager(const CStatTrophyManager&) = delete;
    CStatTrophyManager& operator=(const CStatTrophyManager&) = delete;

    // Steps the pop-up sequence (delayed starts, click fades).
    void Update(const float& dt);

    // Each returns the reward paid (coins; the payment is done here).
    int IncrementStat(int statisticId);
    int AddStatValue(int statisticId, float amount);
    int OnStatEvent(int eventId);
    int AddStatEventValue(int eventId, float amount);

    // Builds the per-statistic step lists once, from the profile's statistic count at that moment.
    void EnsureTrophyTable();
    // Every step, statistic 0 first, each statistic's steps by ascending target.
    std::vector<TrophyStep> GetAllTrophySteps();
    // The name of the (last) group with a goal on that event; empty when none has.
    std::string FindAchievementGroupName(int eventId) const;
    // A trophy of a park trophy object's statistic was won: counts statistic 42 and event 17.
    void CheckParkTrophy(int statisticId);

    // ---- Pop-ups ----
    void ShowTrophyPopup(int statisticId, int target, int reward);
    void ShowAchievementPopup(AchievementGroup group, int reward);
    void ShowAchievementGoalPopup(AchievementGroup group, int eventId, int value);
    Core::THolder<Core::UI::CScreenBase> CreatePopupScreen();
    void PlayNextTrophyPopup();
    void PlayNextAchievementPopup();
    void OnPopupClicked(Core::THolder<Core::UI::CControlBase> popup, const Core::Vector2& position,
        sf::Mouse::Button button);
    void OnPopupAnimationFinished(Core::THolder<Core::CAnimator> animator);
    void PlayTrophySound();
    void PlayAchievementSound();

    // The clock of the bursts (calendar seconds); the program's clock unless a test sets another.
    void SetClock(std::function<int64_t()> clock);
    // Forgets the trophy table, the pop-up state and the queued steps (a test's fresh start; a new game
    // database).
    void Reset();

    Core::CActionWorker& GetActionWorker() { return m_worker; }
    std::size_t GetWaitingPopupCount() const { return m_waiting.size(); }

private:
    enum class PopupKind { Trophy, Achievement, Goal };
    void ShowPopup(PopupKind kind, Core::THolder<Core::UI::CControlBase> popup);
    void PlayNextPopup(bool trophy);
    int PayReward(int reward, bool countForCoinGoal);

    Core::CActionWorker m_worker;
    std::vector<std::vector<TrophyStep>> m_trophyTable;
    std::vector<TrophyStep> m_tableSource; // the database's list the table was built from
    int64_t m_lastPopupTime = 0;
    int32_t m_stackedPopups = 0;
    std::vector<Core::THolder<Core::UI::CControlBase>> m_waiting; // newest first
    std::function<int64_t()> m_clock;
};

// The five achievement groups the bonus screen and the castle crests show, in their order.
inline constexpr const char* kAchievementGroupNames[5] = { "Puzzler", "Achiever", "Adventurer", "Cartographer", "Tasker" };

// The text of the next open goal of achievement group index (0 "Puzzler", 1 "Achiever", 2 "Adventurer",
// 3 "Cartographer", 4 "Tasker") for the current player: the goal's text with its count and threshold;
// empty when every goal of the group is reached (the player holds the title).
std::wstring GetNextAchievementGoalText(int groupIndex);
