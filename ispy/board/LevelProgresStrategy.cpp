/*
 * Turns board events into changes of the scene's records and the player's profile. Init zeroes the
 * visit's counts, OnEvent adds to them during play, and Shutdown undoes the token part when the
 * level was not completed. The visit's tokens are kept in the board's scene progress, while
 * m_tokensCounted remembers how many of them went into the statistics; Shutdown needs both
 * numbers, so a new way of earning tokens has to update both. Sums go through AddClamped, so a
 * huge amount stops at the int limit instead of wrapping.
 */
#include "ispy/board/LevelProgresStrategy.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/StatisticsCells.h"
#include "bonus/StatTrophyManager.h"
#include "core3/StringUtils.h"
#include "ispy/board/BoardEvents.h"
#include "ispy/board/BoardValueData.h"
#include "ispy/board/ISpyBoard.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <limits>

namespace ISpy {

namespace {

    // A float amount as the int the records keep: truncated, and clamped to the int range.
    int32_t ToInt(float value)
    {
        // NaN and infinity give 0; std::clamp would pass a NaN on to the cast, whose result is
        // then undefined.
        if (!std::isfinite(value))
            return 0;
        // Clamped in double, which holds both int limits exactly; as a float the upper limit
        // rounds up to 2147483648, which the cast cannot represent. 2.9 gives 2 and -2.9 gives -2.
        const double clamped = std::clamp(static_cast<double>(value),
            static_cast<double>(std::numeric_limits<int32_t>::min()),
            static_cast<double>(std::numeric_limits<int32_t>::max()));
        return static_cast<int32_t>(clamped);
    }

    int32_t AddClamped(int32_t a, int32_t b)
    {
        // Added in 64 bits because signed int overflow is undefined: 2147483647 + 1 stays
        // 2147483647.
        const long long sum = static_cast<long long>(a) + b;
        return static_cast<int32_t>(std::clamp<long long>(
            sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    }

    std::wstring Wide(const std::string& text)
    {
        try {
            return Utf8ToWString(text);
        } catch (const std::exception&) {
            return std::wstring();
        }
    }

    // One step of a counter that runs 0, 1, ..., length - 1, 0, ...
    int32_t NextInCycle(int32_t value, int length) { return value + 1 >= length || value < 0 ? 0 : value + 1; }

} // namespace

CLevelProgresStrategy::CLevelProgresStrategy() = default;

CLevelProgresStrategy::~CLevelProgresStrategy() = default;

std::list<int> CLevelProgresStrategy::GetEventIds()
{
    return { BE_CardCompleted, BE_LevelFinished, BE_QuestRewardItem, BE_GoldEarned, BE_PuzzleTokensEarned,
        BE_PuzzleTaken, BE_LevelComplete };
}

bool CLevelProgresStrategy::Init()
{
    HOSceneBoardState& progress = GetBoard()->GetSceneProgress();
    progress.CardsCompletedThisVisit() = 0;
    progress.TokensThisVisit() = 0;
    return true;
}

void CLevelProgresStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    CISpyBoard* board = GetBoard();
    if (!board)
        return;
    switch (eventId) {
    case BE_PuzzleTaken:
        // The index moves on only when the event carries an object.
        // CPlacementGroupStrategy::LoadIds uses it to pick the interactive puzzle.
        if (data.object) {
            int32_t& index = board->GetSceneStats().InteractiveIndex();
            index = AddClamped(index, 1);
        }
        break;
    case BE_GoldEarned: {
        int32_t& gold = board->GetSceneProgress().GoldOfScene();
        gold = AddClamped(gold, ToInt(data.value));
        break;
    }
    case BE_CardCompleted: {
        HOSceneBoardState& progress = board->GetSceneProgress();
        // The third part of the payload carries the found item.
        if (data.parts.size() >= 3) {
            const Core::THolder<CBoardValueData> third = *std::next(data.parts.begin(), 2);
            if (third && third->object) {
                const std::wstring item = Wide(third->object->GetObjectName());
                auto& saved = progress.SavedCards();
                // The first saved card that lists the item is dropped whole, even if it lists
                // other items too. The count below goes up whether or not a card matched.
                const auto card = std::find_if(saved.begin(), saved.end(),
                    [&](const auto& entry) { return entry.second.names.contains(item); });
                if (card != saved.end())
                    saved.erase(card);
            }
        }
        progress.CardsCompletedThisVisit() = AddClamped(progress.CardsCompletedThisVisit(), 1);
        break;
    }
    case BE_LevelFinished: {
        HOSceneProgress& stats = board->GetSceneStats();
        // Both counters advance on the same finish but wrap at different points: VisitCycle goes
        // from 4 to 0, RiddleIndex from 9 to 0.
        stats.VisitCycle() = NextInCycle(stats.VisitCycle(), kVisitCycleLength);
        stats.RiddleIndex() = NextInCycle(stats.RiddleIndex(), kRiddleCycleLength);
        HOSceneBoardState& progress = board->GetSceneProgress();
        progress.SavedCards().clear();
        board->GetCardText().clear();
        break;
    }
    // The empty case is needed: without it this event would reach default and mark the level as
    // completed.
    case BE_QuestRewardItem:
        break;
    case BE_PuzzleTokensEarned: {
        const int32_t tokens = ToInt(data.value);
        HOSceneBoardState& progress = board->GetSceneProgress();
        progress.TokensThisVisit() = AddClamped(progress.TokensThisVisit(), tokens);
        PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
        profile.puzzleTokens = AddClamped(profile.puzzleTokens, tokens);
        // A negative amount lowers the balance and the visit's count but leaves the statistics
        // alone, which is why m_tokensCounted is kept apart from TokensThisVisit.
        if (tokens > 0) {
            profile.statistics.values[StatCell::TokensCollected]
                = AddClamped(profile.statistics.values[StatCell::TokensCollected], tokens);
            m_tokensCounted = AddClamped(m_tokensCounted, tokens);
        }
        const std::vector<int32_t>& counters = profile.statisticCounters;
        // A counter list too short to hold the entry means not counted yet. With a balance of 8
        // and 3 new tokens, 11 reaches 10, and 10 is reported unless the counter already stands at
        // 10 or more.
        const bool counted = static_cast<std::size_t>(kTokenTrophyStat) < counters.size()
            && counters[static_cast<std::size_t>(kTokenTrophyStat)] >= kTokenTrophyBalance;
        if (profile.puzzleTokens >= kTokenTrophyBalance && !counted)
            CStatTrophyManager::Instance().AddStatEventValue(kTokenTrophyStat, static_cast<float>(kTokenTrophyBalance));
        break;
    }
    // Of the ids in GetEventIds, BE_LevelComplete is the one without a case of its own. An id
    // added to that list needs a case here, or it will also count as completion.
    default:
        m_completed = true;
        break;
    }
}

void CLevelProgresStrategy::Shutdown()
{
    CISpyBoard* board = GetBoard();
    if (!board || m_completed)
        return;
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    // A balance of 4 that rose to 7 by 3 tokens returns to 4. Scene gold is not taken back.
    profile.puzzleTokens = AddClamped(profile.puzzleTokens, -board->GetSceneProgress().TokensThisVisit());
    // The tokens the statistics counted go with them.
    int32_t& collected = profile.statistics.values[StatCell::TokensCollected];
    collected = std::max(0, AddClamped(collected, -m_tokensCounted));
    m_tokensCounted = 0;
}

} // namespace ISpy
