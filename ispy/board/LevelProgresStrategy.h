#pragma once
// Keeps the player's per-scene progress while a hidden-object scene is played: the gold and puzzle
// tokens of the visit, the saved shopper cards completed, and the counters that make the next visit of
// the scene different (interactive puzzle, broken item, placement variant, riddle). Puzzle tokens count
// only for a visit that ends with the level complete: a visit left before takes them back, from the
// balance and from the statistics' count of tokens collected.

#include "ispy/board/BoardStrategyBase.h"

#include <cstdint>

namespace ISpy {

class CLevelProgresStrategy : public CBoardStrategyBase {
public:
    static constexpr int kVisitCycleLength = 5;
    static constexpr int kRiddleCycleLength = 10;
    // Puzzle tokens that count for the token trophy.
    static constexpr int kTokenTrophyBalance = 10;
    static constexpr int kTokenTrophyStat = 3;

    CLevelProgresStrategy();
    ~CLevelProgresStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    // Unless the level was completed, the visit's puzzle tokens are taken back from the profile's balance
    // and from its statistics.
    void Shutdown() override;
    std::string GetName() override { return "LevelSaverStrategy"; }
    // Zeroes the visit's completed cards and tokens.
    bool Init() override;

    bool IsCompleted() const { return m_completed; }

private:
    bool m_completed = false;
    int32_t m_tokensCounted = 0; // tokens of this visit in the statistics' tokens collected
};

} // namespace ISpy
