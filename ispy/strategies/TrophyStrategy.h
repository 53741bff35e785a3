#pragma once
// Turns what happens on a hidden-object board into the statistics from which the trophy and
// achievement manager awards trophies and achievements. It never changes the board, the scene or the
// interface: it counts finds, misses, gems, puzzle pieces, cards, bonus goals, hints and the rainbow
// fish, keeps a few counters of the visit and a few marks in the profile, and raises statistics when
// streaks, speeds and counts are reached.

#include "core3/RefCount.h"
#include "ispy/board/BoardStrategyBase.h"

#include <vector>

class CISpyGameObject;
struct PlayerProfile;

namespace ISpy {

class CTrophyStrategy : public CBoardStrategyBase {
public:
    // Ids of other strategies that only they and this one share.
    static constexpr int kQuestItemFound = 25;
    static constexpr int kFishClicked = 38;

    static constexpr std::size_t kFindTimesKept = 10;
    static constexpr float kSixFindsTime = 6.0f;
    static constexpr float kTenFindsTime = 12.0f;
    static constexpr float kFastLevelTime = 45.0f;
    static constexpr float kDelayedGemTime = 2.5f;

    // Where the profile keeps the marks and totals of this strategy.
    struct Marks {
        static int& LastHintScene(PlayerProfile& p);
        static int& RiddleHintScene(PlayerProfile& p);
        static int& LastPenaltyScene(PlayerProfile& p);
        static float& BestLevelTime(PlayerProfile& p);
        static int& PanelGoalsTotal(PlayerProfile& p);
        static int& CardsCompletedTotal(PlayerProfile& p);
        static int& BonusGoalsTotal(PlayerProfile& p);
        static int& MostPanelGoals(PlayerProfile& p);
        static int& MostBonusGoals(PlayerProfile& p);
        static int& FishClicksTotal(PlayerProfile& p);
        static int& EmptyPuzzleEventsTotal(PlayerProfile& p);
        // Name list category 6: the ids of the interactive items used.
        static std::vector<std::wstring>& UsedInteractiveItems(PlayerProfile& p);
    };

    CTrophyStrategy();
    ~CTrophyStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    void Shutdown() override;
    void Update(float dt) override;
    std::string GetName() override { return "ClickPenaltyStrategy"; }
    bool Init() override { return true; }

    float GetPlayTime() const { return m_playTime; }
    bool HasClickPenalty() const { return m_clickPenalty; }

private:
    void RecordFindTime();
    void CheckClickPenalty(const Core::THolder<CISpyGameObject>& object);
    void OnLevelComplete();
    void CountDelayedGem();

    float m_playTime = 0.0f;
    bool m_clickPenalty = false;
    int m_fishClicks = 0;
    std::vector<float> m_findTimes; // newest first
    int m_bonusGoals = 0;
    int m_panelGoals = 0;
};

} // namespace ISpy
