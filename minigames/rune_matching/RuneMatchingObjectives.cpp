// Rune Matching's objectives (the panel's rows and their check marks) and the search for a good order of
// the eight runes on a full ring.

#include "minigames/rune_matching/RuneMatchingCore.h"

#include "anims/minigames/rune_matching/RuneBack.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/TextTable.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not expanded again.
std::wstring Replace(std::wstring text, const std::wstring& what, const std::wstring& with)
{
    for (std::size_t at = text.find(what); at != std::wstring::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

} // namespace

// Fills one row per objective and stores the colour and sign goals that EvaluateObjectives
// compares with, so it has to run before types 1 and 2 can be judged.
void CRuneMatchingCore::BuildObjectivesPanel()
{
    if (!mBoard)
        return;
    const std::vector<Core::THolder<Core::CComponent>> texts = mBoard->GetBonusTexts();
    const std::vector<Core::THolder<Core::CComponent>> marks = mBoard->GetBonusMarkers();
    const std::vector<Core::THolder<Core::CComponent>> coins = mBoard->GetBonusCoins();
    const std::vector<Core::THolder<Core::CComponent>> prices = mBoard->GetBonusPrices();
    const std::size_t rows = std::min({ texts.size(), marks.size(), coins.size(), prices.size() });
    for (std::size_t k = 0; k < coins.size(); ++k)
        for (const auto* list : { &texts, &marks, &coins, &prices })
            if (k < list->size())
                (*list)[k]->SetOpacity(0.0f);
    mNoDealUsed = true;
    const std::vector<AD::IntTripleData>& objectives = GetRuneLevel().triples1;
    for (std::size_t j = 0; j < objectives.size() && j < rows; ++j) {
        const AD::IntTripleData& objective = objectives[j];
        std::wstring text;
        if (objective.value1 == 1) {
            mColourGoalCount = objective.value2;
            mColourGoal = objective.value3;
            text = Replace(Replace(Core::GetTextByKey(L"runesbonus1", L"Minigames"), L"{0}", std::to_wstring(objective.value2)),
                L"{1}", Core::GetTextByKey(Core::Format(L"color{0}", objective.value3), L"Minigames"));
        } else if (objective.value1 == 2) {
            mSignGoalCount = objective.value2;
            mSignGoal = objective.value3;
            text = Replace(Replace(Core::GetTextByKey(L"runesbonus2", L"Minigames"), L"{0}", std::to_wstring(objective.value2)),
                L"{1}", Core::GetTextByKey(Core::Format(L"sign{0}", objective.value3), L"Minigames"));
        } else {
            text = Core::GetText(L"Minigames.runesbonus" + std::to_wstring(objective.value1));
        }
        if (const Core::THolder<Core::CLabel> label = texts[j].Cast<Core::CLabel>())
            label->SetText(text);
        texts[j]->SetOpacity(1.0f);
        coins[j]->SetOpacity(0.0f);
        prices[j]->SetOpacity(0.0f);
        if (j == 0)
            continue;
        // The previous row already has its final text and position, so its measured height places
        // this one. With the text above at y 100 and 40 high, this text goes to 100 + 40 + 30 =
        // 170 and its mark, coin and price to 170 - 84 = 86.
        const Core::Vector2 above = texts[j - 1]->GetPosition();
        const Core::Bounds bounds = texts[j - 1]->GetLocalBounds();
        const float height = bounds.bottom - bounds.top;
        const float y = above.y + height + 30.0f;
        texts[j]->SetPosition(above.x, y);
        for (const auto* list : { &marks, &coins, &prices })
            (*list)[j]->SetPosition((*list)[j - 1]->GetPosition().x, y - 84.0f);
    }
}

// Judges the runes lying on the ring now; a carried rune is in no slot and does not count.
// Everything is cleared first, so a mark goes out again once its objective no longer holds.
void CRuneMatchingCore::EvaluateObjectives()
{
    mAllObjectivesMet = false;
    mObjectiveMet.reset();
    const std::vector<Core::THolder<Core::CComponent>> marks
        = mBoard ? mBoard->GetBonusMarkers() : std::vector<Core::THolder<Core::CComponent>>();
    for (const Core::THolder<Core::CComponent>& mark : marks)
        mark->SetOpacity(0.0f);
    const auto rune = [this](int i) { return mRingSlots[static_cast<std::size_t>((i + kRingPlaces) % kRingPlaces)]->GetRune(); };
    const std::vector<AD::IntTripleData>& objectives = GetRuneLevel().triples1;
    for (std::size_t j = 0; j < objectives.size() && j < kMaxObjectives; ++j) {
        const int type = objectives[j].value1;
        bool met = false;
        if (type == 1 || type == 2 || type == 9 || type == 10) {
            const bool colours = type == 1 || type == 9;
            // Counts halves, not runes, so a full ring gives 16. The rune's constructor masks its
            // values to 0 to 3, which keeps these indexes inside the array.
            std::array<int, 4> counts {};
            for (int i = 0; i < kRingPlaces; ++i) {
                if (const Core::THolder<CRuneMatchingPipe> r = rune(i)) {
                    ++counts[static_cast<std::size_t>(colours ? r->mLeftColour : r->mLeftSign)];
                    ++counts[static_cast<std::size_t>(colours ? r->mRightColour : r->mRightSign)];
                }
            }
            // Types 1 and 2 ask for a minimum number of halves of the goal value. Types 9 and 10
            // ask for all four values equally often: four each on a full ring, but two runes
            // showing 0, 1, 2 and 3 already pass with one each.
            if (type == 1)
                met = mColourGoal >= 0 && mColourGoal < 4 && counts[static_cast<std::size_t>(mColourGoal)] >= mColourGoalCount;
            else if (type == 2)
                met = mSignGoal >= 0 && mSignGoal < 4 && counts[static_cast<std::size_t>(mSignGoal)] >= mSignGoalCount;
            else
                met = counts[0] >= 1 && counts[1] == counts[0] && counts[2] == counts[0] && counts[3] == counts[0];
        } else if (type >= 3 && type <= 6) {
            const bool colours = type <= 4;
            // Lays the 16 halves out in ring order and cubes value + 1, giving 1, 8, 27 or 64.
            // Four of these add up to 100 only when each occurs once, so one sum tests for four
            // different values in any order. An empty place gives 6666, which alone pushes the sum
            // past 100.
            std::array<int, 16> values {};
            for (int i = 0; i < kRingPlaces; ++i) {
                const Core::THolder<CRuneMatchingPipe> r = rune(i);
                const int left = r ? (colours ? r->mLeftColour : r->mLeftSign) + 1 : 0;
                const int right = r ? (colours ? r->mRightColour : r->mRightSign) + 1 : 0;
                values[static_cast<std::size_t>(2 * i)] = r ? left * left * left : 6666;
                values[static_cast<std::size_t>(2 * i + 1)] = r ? right * right * right : 6666;
            }
            int runs = 0;
            // After a hit the window jumps four halves, so the next run starts behind it;
            // otherwise it slides by one. The remainder lets a window starting at 14 take halves
            // 14, 15, 0 and 1.
            for (int start = 0; start < 16;) {
                int sum = 0;
                for (int k = 0; k < 4; ++k)
                    sum += values[static_cast<std::size_t>((start + k) % 16)];
                if (sum == 100) {
                    ++runs;
                    start += 4;
                } else {
                    ++start;
                }
            }
            met = runs >= (type == 3 || type == 5 ? 1 : 2);
        } else if (type == 7 || type == 8) {
            int equal = 0;
            std::array<bool, 6> pairs {};
            for (int i = 0; i < kRingPlaces; ++i) {
                const Core::THolder<CRuneMatchingPipe> left = rune(i);
                const Core::THolder<CRuneMatchingPipe> right = rune(i + 1);
                if (!left || !right)
                    continue;
                // Sorting the two touching signs makes the join independent of direction: 3
                // against 1 becomes a = 1, b = 3, which sets pair 4. Equal signs never reach the
                // table, whose -1 entries are no valid indexes.
                const int a = std::min(left->mRightSign, right->mLeftSign);
                const int b = std::max(left->mRightSign, right->mLeftSign);
                if (a == b) {
                    ++equal;
                    continue;
                }
                // {0,1} {0,2} {0,3} {1,2} {1,3} {2,3}
                static const int kPairIndex[4][4] = { { -1, 0, 1, 2 }, { -1, -1, 3, 4 }, { -1, -1, -1, 5 }, { -1, -1, -1, -1 } };
                pairs[static_cast<std::size_t>(kPairIndex[a][b])] = true;
            }
            met = type == 7 ? equal >= 6 : std::all_of(pairs.begin(), pairs.end(), [](bool set) { return set; });
        } else if (type == 11) {
            // Solved, or being judged good right now (else a level listing it could never be won), with
            // the deal-new-runes button unused.
            met = (m_state == 1 || mJudgingGoodRing) && mNoDealUsed;
        }
        if (met)
            mObjectiveMet.set(j);
    }
    std::size_t count = 0;
    for (std::size_t j = 0; j < kMaxObjectives; ++j) {
        if (!mObjectiveMet.test(j))
            continue;
        if (j < marks.size())
            marks[j]->SetOpacity(1.0f);
        ++count;
    }
    // A level without objectives passes with 0 >= 0. At most kMaxObjectives can be counted, so a
    // longer list could never be met.
    mAllObjectivesMet = count >= objectives.size();
}

// Not a plain query: it refreshes the objective marks, and on a full ring with no good order
// SearchArrangement raises the loss itself. With a place still empty there is no verdict yet.
bool CRuneMatchingCore::IsRingDeadEnd()
{
    EvaluateObjectives();
    std::vector<Core::THolder<CRuneMatchingPipe>> runes;
    for (const Core::THolder<CRuneMatchingSlot>& slot : mRingSlots) {
        if (!slot->GetRune())
            return false;
        runes.push_back(slot->GetRune());
    }
    return SearchArrangement(runes);
}

// Depth-first search with an explicit stack, where each node holds the rune placed at its depth
// and the runes still free. It asks only RunesMatch, so limits and objectives play no part. Fixing
// runes[0] loses nothing, because turning the whole ring keeps the same neighbours; at most 7! =
// 5040 orders remain.
bool CRuneMatchingCore::SearchArrangement(const std::vector<Core::THolder<CRuneMatchingPipe>>& runes)
{
    if (runes.size() != static_cast<std::size_t>(kRingPlaces))
        return false;
    const Core::THolder<CFindingCard> root(new CFindingCard());
    root->SetRune(runes[0]);
    for (std::size_t i = 1; i < runes.size(); ++i)
        root->AddCandidate(runes[i]);
    mSearchNode = root;
    std::vector<Core::THolder<CFindingCard>> stack { root };
    for (;;) {
        // AddCandidate leaves mNextIndex at the candidate count, so decrementing first visits the
        // last candidate and works down to 0. Below 0 the node is used up and its parent goes on
        // with its next one.
        --mSearchNode->mNextIndex;
        if (mSearchNode->mNextIndex < 0) {
            if (stack.size() == 1) {
                RaiseLost();
                return true;
            }
            stack.pop_back();
            mSearchNode = stack.back();
            continue;
        }
        const Core::THolder<CRuneMatchingPipe> candidate = mSearchNode->GetCandidate();
        if (!RunesMatch(mSearchNode->GetRune(), candidate))
            continue;
        // At depth 6 the stack holds seven runes and the candidate is the eighth, so instead of a
        // child it needs the closing check against runes[0].
        const std::size_t depth = stack.size() - 1;
        if (depth < 6) {
            const Core::THolder<CFindingCard> child(new CFindingCard());
            child->SetRune(candidate);
            for (const Core::THolder<CRuneMatchingPipe>& other : mSearchNode->GetCandidates())
                if (other != candidate)
                    child->AddCandidate(other);
            stack.push_back(child);
            mSearchNode = child;
            continue;
        }
        if (RunesMatch(candidate, runes[0]))
            return false;
    }
}
