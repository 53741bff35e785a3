// A Virodaraz player who reads the board from the core: the face-up runs of the columns, the moves the
// rules allow, and the move of a player after two pairs. Shared by the minigame's own tests and the
// tour.
#pragma once

#include "minigames/virodaraz/VirodarazCard.h"
#include "minigames/virodaraz/VirodarazCore.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace VirodarazPlayer {

using Core::THolder;
using Core::Vector2;
using Card = std::pair<int, int>; // rank, suit

inline Vector2 World(const THolder<Core::CComponent>& component) { return component->LocalToGlobal(Vector2(0, 0)); }
inline Vector2 Above(Vector2 at) { return Vector2(at.x, at.y - 50.0f); }

inline int Closed(const THolder<CVirodarazCore>& core, int column) { return core->GetColumnData(column)->GetClosedCount(); }
inline std::vector<Card> OpenCards(const THolder<CVirodarazCore>& core, int column)
{
    std::vector<Card> cards;
    for (const THolder<CVirodarazCard>& card : core->GetColumns()[column])
        if (!card->IsClosed())
            cards.emplace_back(card->GetRank(), card->GetSuit());
    return cards;
}

// The point to put the carried run's first card on: the target's top card, or its marker when empty.
inline Vector2 Landing(const THolder<CVirodarazCore>& core, int column)
{
    const auto& cards = core->GetColumns()[column];
    return cards.empty() ? World(core->GetColumnSlot(column)) : World(cards.back());
}

// Where the player takes a column's run: its first face-up card, a little above its middle (where no
// other card covers it).
inline Vector2 Taken(const THolder<CVirodarazCore>& core, int column)
{
    return Above(World(core->GetColumns()[column][static_cast<std::size_t>(Closed(core, column))]));
}

// The moves the rules allow: a run onto another face-up top card, or into an empty column, with at
// most five face-up cards after it.
inline std::vector<std::pair<int, int>> LegalMoves(const THolder<CVirodarazCore>& core)
{
    std::vector<std::pair<int, int>> moves;
    for (int from = 0; from < CVirodarazCore::kColumnCount; ++from) {
        const int run = static_cast<int>(OpenCards(core, from).size());
        if (run == 0)
            continue;
        for (int to = 0; to < CVirodarazCore::kColumnCount; ++to) {
            if (to == from || core->GetColumnData(to)->GetOpenCount() + run > 5)
                continue;
            if (core->GetColumns()[to].empty() && Closed(core, from) == 0)
                continue; // a whole column into an empty one changes nothing
            moves.emplace_back(from, to);
        }
    }
    return moves;
}

// A player after two pairs: a move that completes them is best; then moves that make pairs without
// making three of a kind, and moves that turn a card over.
inline std::optional<std::pair<int, int>> BestMove(const THolder<CVirodarazCore>& core)
{
    std::optional<std::pair<int, int>> best;
    int bestScore = -1000;
    for (const auto& [from, to] : LegalMoves(core)) {
        std::vector<Card> after = OpenCards(core, to);
        const std::vector<Card> run = OpenCards(core, from);
        after.insert(after.end(), run.begin(), run.end());
        std::map<int, int> ranks;
        for (const Card& card : after)
            ++ranks[card.first];
        int pairs = 0, more = 0;
        for (const auto& [rank, n] : ranks) {
            pairs += n == 2 ? 1 : 0;
            more += n >= 3 ? 1 : 0;
        }
        int score = 20 * pairs - 30 * more + (Closed(core, from) > 0 ? 5 : 0);
        if (after.size() == 5)
            score = CVirodarazCore::Classify(after) == CVirodarazCore::TwoPairs ? 1000 : score - 15;
        if (score > bestScore) {
            bestScore = score;
            best = std::pair(from, to);
        }
    }
    return best;
}

} // namespace VirodarazPlayer
