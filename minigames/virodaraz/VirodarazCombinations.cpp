// Virodaraz: the face-up cards of a column read as a poker hand, the announcements, the goals on the
// board's panel and their descriptions.

#include "minigames/virodaraz/VirodarazCore.h"

#include "anims/minigames/virodaraz/VirodarazPopupText.h"
#include "core3/Animator.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

using Cards = std::vector<std::pair<int, int>>; // (rank, suit)

// The number of cards each kind's test needs.
constexpr int kCardsTested[CVirodarazCore::kKinds] = { 5, 5, 5, 4, 5, 5, 5, 3, 4 };

// An ace counts below the two when a two is among the cards; then lowest rank first.
Cards Sorted(Cards cards)
{
    // Rank 0 is the two and rank 12 the ace. Ranks 12, 0, 1, 2, 3 become -1, 0, 1, 2, 3 and pass
    // as consecutive, while 8 to 12 hold no two and keep the ace on top.
    const bool two = std::any_of(cards.begin(), cards.end(), [](const auto& card) { return card.first == 0; });
    if (two)
        for (auto& card : cards)
            if (card.first == 12)
                card.first = -1;
    std::sort(cards.begin(), cards.end());
    return cards;
}

// The sizes of the runs of equal ranks.
std::vector<int> Groups(const Cards& sorted)
{
    // Equal ranks must already be next to each other: 3, 3, 5, 5, 9 gives 2, 2, 1.
    std::vector<int> groups;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i > 0 && sorted[i].first == sorted[i - 1].first)
            ++groups.back();
        else
            groups.push_back(1);
    }
    return groups;
}

// A repeated rank breaks the run, since each step must be exactly 1. Fewer than two cards pass, so
// the callers test the number of cards first.
bool Consecutive(const Cards& sorted)
{
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i].first != sorted[i - 1].first + 1)
            return false;
    return true;
}

bool OneSuit(const Cards& sorted)
{
    return std::all_of(sorted.begin(), sorted.end(), [&](const auto& card) { return card.second == sorted.front().second; });
}

// The test of a kind on sorted cards.
bool Matches(int kind, const Cards& sorted)
{
    // The cards must not be empty, because sorted.front() is read below. The tests overlap (a full
    // house also has a group of three, a straight flush is also a flush), so the callers try the
    // kinds in ascending order and take the first match.
    const std::vector<int> groups = Groups(sorted);
    const auto count = [&](int size) { return std::count(groups.begin(), groups.end(), size); };
    switch (kind) {
    case CVirodarazCore::RoyalFlush: return sorted.front().first == 8 && Consecutive(sorted) && OneSuit(sorted);
    case CVirodarazCore::AceHighStraight: return sorted.front().first == 8 && Consecutive(sorted) && !OneSuit(sorted);
    case CVirodarazCore::StraightFlush: return sorted.front().first != 8 && Consecutive(sorted) && OneSuit(sorted);
    case CVirodarazCore::FourOfAKind: return count(4) == 1;
    case CVirodarazCore::FullHouse: return count(3) == 1 && count(2) == 1;
    case CVirodarazCore::Flush: return OneSuit(sorted);
    case CVirodarazCore::Straight: return Consecutive(sorted);
    case CVirodarazCore::ThreeOfAKind: return count(3) == 1;
    case CVirodarazCore::TwoPairs: return count(2) == 2;
    default: return false;
    }
}

} // namespace

// Returns the lowest kind number that fits, or -1. A kind that needs more cards than given is
// skipped, so an empty list never reaches Matches.
int CVirodarazCore::Classify(std::vector<std::pair<int, int>> cards)
{
    const Cards sorted = Sorted(std::move(cards));
    for (int kind = 0; kind < kKinds; ++kind)
        if (static_cast<int>(sorted.size()) >= kCardsTested[kind] && Matches(kind, sorted))
            return kind;
    return -1;
}

// The least number is compared with the whole column, closed cards included, so the list can still
// be shorter: a column of 6 with one open card and a least of 5 returns that one card. Callers
// count the result again.
CVirodarazCore::CardList CVirodarazCore::GetOpenCards(int column, int least) const
{
    const CardList& cards = m_columns[column];
    if (static_cast<int>(cards.size()) < least)
        return {};
    CardList open;
    for (const Core::THolder<CVirodarazCard>& card : cards)
        if (!card->IsClosed())
            open.push_back(card);
    return open;
}

// Returns 0 for no match, 1 for a match that was recorded and -1 for one that is announced but not
// yet counted.
int CVirodarazCore::CheckKind(int kind, int column)
{
    const CardList cards = GetOpenCards(column, kCardsTested[kind]);
    if (static_cast<int>(cards.size()) < kCardsTested[kind])
        return 0;
    Cards hand;
    for (const Core::THolder<CVirodarazCard>& card : cards)
        hand.emplace_back(card->GetRank(), card->GetSuit());
    if (!Matches(kind, Sorted(hand)))
        return 0;
    ShowCombinationPopup(kind, column);
    // These kinds can show with three or four cards, but count towards a goal only when five are
    // open and the hand is complete.
    if ((kind == FourOfAKind || kind == ThreeOfAKind || kind == TwoPairs) && m_columnData[column]->GetOpenCount() < 5)
        return -1;
    RecordCombination(kind);
    return 1;
}

void CVirodarazCore::EvaluateColumn(int column)
{
    m_inFlight.clear();
    int result = 0;
    // A result of -1 ends the search as well, so a partial match keeps the kinds after it from
    // being announced.
    for (int kind = 0; kind < kKinds && result == 0; ++kind)
        result = CheckKind(kind, column);
    const CardList five = GetOpenCards(column, 5);
    // Five open cards leave the board whether or not they matched a kind; only a recorded match
    // plays the sound.
    if (five.size() == 5) {
        if (result > 0)
            Core::PlaySound("Puzz_triviacorrect", false, 0.0f);
        CollectHand(five, column);
    }
    // Half a second covers the 0.2 second flight to the hand and the 0.5 second turn of the card
    // below.
    Later(0.5f, Core::Execute(Core::CMethodDelegate0<CVirodarazCore, void>::Create(this, &CVirodarazCore::AfterMove)));
}

void CVirodarazCore::ShowCombinationPopup(int kind, int column)
{
    const Core::THolder<CCombinationData>& data = m_columnData[column];
    const bool big = data->GetOpenCount() == 5;
    // An incomplete column announces a kind once: three of a kind stays quiet when an unrelated
    // fourth card joins, but four of a kind is new and shows. A complete hand is announced
    // regardless.
    if (!big && !(data->GetOpenCount() < 5 && kind != data->GetLastType()))
        return;
    data->SetLastType(kind);
    const Core::THolder<Anims::CVirodarazPopupText> popup = Anims::CVirodarazPopupText::New();
    popup->SetDepth(500);
    if (const Core::THolder<Core::CLabel> label = popup->GetText())
        label->SetText(Core::GetText(L"Minigames.VirodarazRule" + std::to_wstring(kind)));
    if (big) {
        popup->SetScale(1.5f, 1.5f);
        popup->SetPosition(0.0f, 100.0f);
    } else if (!m_columns[column].empty()) {
        popup->SetPosition(m_columns[column].back()->GetPosition());
    }
    if (m_container)
        m_container->AddChild(popup);
    if (const Core::THolder<Core::CAnimator> animator = popup->GetAnimator()) {
        animator->Play();
        animator->SetAutoRemove(true);
    }
}

void CVirodarazCore::RecordCombination(int kind)
{
    if (m_goals[kind] == 0)
        return;
    // The count drops at once, ahead of the fades on the panel, so AfterMove does not have to wait
    // for them.
    m_goals[kind] -= 1;
    if (m_goals[kind] == 0) {
        SetGoalText(kind);
        const Core::THolder<Core::CComponent> ok = m_board->GetOks()[static_cast<std::size_t>(kind)];
        QueueAction(Core::CFlyAction::CreateFade(ok, 0.3f, Core::DoLineStrategy<float>::Create(ok->GetOpacity(), 1.0f), false));
        return;
    }
    // The count blinks twice, fades out, changes and fades back in.
    const Core::THolder<Core::CComponent> digit = m_board->GetDigits()[static_cast<std::size_t>(kind)];
    const float steps[][2] = { { digit->GetOpacity(), 0.3f }, { 0.3f, 1.0f }, { 1.0f, 0.3f }, { 0.3f, 1.0f }, { 1.0f, 0.0f } };
    for (const auto& step : steps)
        QueueAction(Core::CFlyAction::CreateFade(digit, 0.25f, Core::DoLineStrategy<float>::Create(step[0], step[1]), false));
    // The text is read from m_goals when this action runs, by which time the digit has faded out.
    QueueAction(Core::CExecuteAction1<int>::Create(
        Core::CMethodDelegate1<CVirodarazCore, void, int>::Create(this, &CVirodarazCore::SetGoalText), kind));
    QueueAction(Core::CFlyAction::CreateFade(digit, 0.25f, Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false));
}

void CVirodarazCore::SetGoalText(int kind)
{
    if (const Core::THolder<Core::CLabel> label = m_board->GetDigits()[static_cast<std::size_t>(kind)].Cast<Core::CLabel>())
        label->SetText(m_goals[kind] > 0 ? std::to_wstring(m_goals[kind]) : std::wstring());
}

void CVirodarazCore::UpdateHover(Core::Vector2 mouse)
{
    Core::THolder<Core::CComponent> entry;
    int kind = -1;
    // While cards are dragged no entry is found, which hides the description.
    if (m_dragged.empty()) {
        const std::vector<Core::THolder<Core::CComponent>>& boxes = m_board->GetHitBoxes();
        for (int k = 0; k < kKinds && k < static_cast<int>(boxes.size()); ++k) {
            if (boxes[static_cast<std::size_t>(k)]->HitTest(mouse)) {
                entry = m_board->GetCombinations()[static_cast<std::size_t>(k)];
                kind = k;
                break;
            }
        }
    }
    if (entry == m_hoveredEntry)
        return;
    // Both calls work on the same tooltip, so the old entry is hidden before the new one is shown;
    // the other way round the tooltip would end up hidden.
    if (m_hoveredEntry) {
        ShowDescription(m_hoveredEntry, -1, false);
        m_hoveredEntry = {};
    }
    if (entry) {
        m_hoveredEntry = entry;
        ShowDescription(entry, kind, true);
    }
}

void CVirodarazCore::ShowDescription(Core::THolder<Core::CComponent>, int kind, bool show)
{
    if (!show) {
        m_tooltip->SetOpacity(0.0f);
        return;
    }
    // The box position is relative to the board, so the board's own position is added. Showing
    // needs a valid box index as kind; hiding ignores it.
    const Core::Vector2 box = m_board->GetHitBoxes()[static_cast<std::size_t>(kind)]->GetPosition();
    const Core::Vector2 board = m_board->GetPosition();
    m_tooltip->SetPosition(box.x + board.x - 50.0f, box.y + board.y - 72.0f);
    m_tooltip->SetOpacity(1.0f);
    if (const Core::THolder<Core::CLabel> label = m_tooltip->GetLabel())
        label->SetText(Core::GetText(L"Minigames.VirodarazDescr" + std::to_wstring(kind)));
}
