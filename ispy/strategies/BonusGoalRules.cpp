// The bonus-goal panel's progress rules: how the board's events count toward the current goal by its
// type, and the order checks they use (names, cards, screen sides, nearest and farthest pairs).

#include "core3/Bounds.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "ispy/board/BoardValueData.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyGameObject.h"
#include "ispy/strategies/BonusGoalsPanelStrategy.h"
#include "ispy/strategies/StrategyHelpers.h"

#include <cmath>
#include <iterator>
#include <list>

namespace ISpy {

namespace {

    // Measures between the objects' positions, not between the edges of their pictures. Both
    // holders are dereferenced, so callers must pass objects that are not null.
    float Distance(const Core::THolder<CISpyGameObject>& a, const Core::THolder<CISpyGameObject>& b)
    {
        const Core::Vector2 pa = a->GetPosition();
        const Core::Vector2 pb = b->GetPosition();
        return std::hypot(pa.x - pb.x, pa.y - pb.y);
    }

    // Gives default bounds when the object or its picture is missing, so the side checks can read
    // the edges without a null test.
    Core::Bounds PictureBounds(const Core::THolder<CISpyGameObject>& object)
    {
        const Core::THolder<Core::CContainer> picture = object ? object->GetObjectChild() : Core::THolder<Core::CContainer>();
        return picture ? picture->GetBounds() : Core::Bounds();
    }

    // The child payload at index, or null.
    const CBoardValueData* Part(const CBoardValueData& data, std::size_t index)
    {
        if (data.parts.size() <= index)
            return nullptr;
        return std::next(data.parts.begin(), static_cast<long>(index))->Get();
    }

} // namespace

// The gate in front of the counting methods: event code can report to several types in a row, and
// the calls for types other than the running goal's do nothing. CompleteGoal clears m_active, so
// progress reported later in the same event is ignored too.
bool CBonusGoalsPanelStrategy::IsCurrentGoal(int type) const { return m_active && GetCurrentDef().type == type; }

// Clears just the count. The timer, the stamps and the remembered name or bounds stay, which is
// why the alphabet and side checks take a count of 0 to mean that the next find starts a new run.
void CBonusGoalsPanelStrategy::ResetCounter(int type)
{
    if (!IsCurrentGoal(type))
        return;
    StrategyLog() << "BG Reset Counter\n";
    m_counter = 0;
}

void CBonusGoalsPanelStrategy::AddProgress(int type, int amount)
{
    if (!IsCurrentGoal(type))
        return;
    m_counter += amount;
    if (m_counter >= GetTarget())
        CompleteGoal(type);
}

// With sliding set, the last finds, as many as the target, must fit in the time limit; otherwise
// m_timer itself must not have passed it. m_stamps holds the find times, newest first, cut to the
// target. With target 3 and limit 10, finds at 0, 7 and 11 span 11 and do not complete; one at 14
// leaves 14, 11 and 7, a span of 7, and does.
void CBonusGoalsPanelStrategy::AddTimedProgress(int type, bool sliding)
{
    if (!IsCurrentGoal(type))
        return;
    // The clock starts at the first find, not when the goal was given.
    if (m_counter == 0 && sliding)
        m_timer = 0.0f;
    m_stamps.insert(m_stamps.begin(), m_timer);
    if (static_cast<int>(m_stamps.size()) > GetTarget())
        m_stamps.pop_back();
    const float span = sliding ? m_stamps.front() - m_stamps.back() : m_timer;
    m_counter += 1;
    if (m_counter < GetTarget())
        return;
    if (static_cast<float>(GetTimeLimit()) >= span)
        CompleteGoal(type);
}

// Replaces the previous target and lifts a completion block set for it. The timer may start below
// zero to grant extra time: from -2 with a limit of 5, the target can be taken up to 7 seconds
// after this call.
void CBonusGoalsPanelStrategy::SetTarget(int type, Core::THolder<CISpyGameObject> object, bool timed, float timerValue)
{
    if (!IsCurrentGoal(type))
        return;
    m_timer = timerValue;
    m_target = std::move(object);
    m_timedTarget = timed;
    m_noCompletion = false;
}

// A timed target goes through the time check of AddTimedProgress. An untimed one completes the
// goal at once, unless a BlockTargetCompletion event came after SetTarget.
void CBonusGoalsPanelStrategy::OnTargetTaken(int type, const Core::THolder<CISpyGameObject>& object)
{
    if (!IsCurrentGoal(type) || !m_target || m_target != object)
        return;
    if (m_timedTarget)
        AddTimedProgress(type, false);
    else if (!m_noCompletion)
        CompleteGoal(type);
    // Dropped even when the goal did not complete, so one target counts once.
    m_target = Core::THolder<CISpyGameObject>();
}

// For type 10 a hint ends the run, and the hinted object is remembered so that CountWithoutHint
// can leave its find out.
void CBonusGoalsPanelStrategy::OnHintTarget(const Core::THolder<CISpyGameObject>& object)
{
    if (!IsCurrentGoal(10))
        return;
    ResetCounter(10);
    m_target = object;
}

void CBonusGoalsPanelStrategy::CountWithoutHint(const Core::THolder<CISpyGameObject>& object)
{
    if (!IsCurrentGoal(10))
        return;
    // After a hint, finding the hinted object adds nothing, while a different object still counts.
    // The target is dropped either way, so the exception covers a single find.
    if (m_hintUsed) {
        const bool hinted = m_target && m_target == object;
        m_target = Core::THolder<CISpyGameObject>();
        if (hinted)
            return;
    }
    AddProgress(10, 1);
}

// oneLeaving is for the gem's own find event, where that gem is taken to be still among the tagged
// objects and is subtracted. The delayed check in StartGoal passes false, as no gem is being taken
// then.
void CBonusGoalsPanelStrategy::CheckGems(bool oneLeaving)
{
    int left = static_cast<int>(ObjectsWithTag(*GetBoard(), "GemObject").size());
    if (oneLeaving)
        --left;
    if (IsCurrentGoal(6) && left == 0)
        CompleteGoal(6);
}

// Ignores case and lets the first differing character decide. Equal names, or a name that begins
// with the other, pass in both directions: "card" then "car" is accepted as ascending.
bool CBonusGoalsPanelStrategy::CompareNames(const std::wstring& earlier, const std::wstring& later, bool ascending)
{
    const std::wstring a = ToLowerWString(earlier);
    const std::wstring b = ToLowerWString(later);
    const std::size_t shorter = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < shorter; ++i) {
        // 16-bit code units, as the names are stored on disk.
        const unsigned ca = static_cast<unsigned>(a[i]) & 0xFFFFu;
        const unsigned cb = static_cast<unsigned>(b[i]) & 0xFFFFu;
        if (ca != cb)
            return ascending ? ca < cb : ca > cb;
    }
    return true;
}

// The text is looked up by scene and object name. Without an entry, the object name minus its
// first two characters, in capitals, is used; a name of two characters or fewer gives an empty
// text, which CompareNames accepts in either direction.
std::wstring CBonusGoalsPanelStrategy::ItemText(const CISpyGameObject& object)
{
    const std::wstring key = L"HOITEMS." + GetBoard()->GetSceneName() + L"_" + WideFromUtf8(object.GetObjectName());
    std::wstring text;
    if (!Core::FindText(key, text)) {
        StrategyLog() << "warning, no item in hoitems.xml" << Utf8FromWide(key) << "\n";
        const std::wstring name = WideFromUtf8(object.GetObjectName());
        text = ToUpperWString(name.size() > 2 ? name.substr(2) : std::wstring());
    }
    StrategyLog() << "ABC check: " << Utf8FromWide(text) << "\n";
    return text;
}

// The count is the length of the current run, its first item included. For type 3, "Apple",
// "Bell", "Cat" counts 1, 2, 3, while "Apple", "Cat", "Bell" counts 1, 2, 1.
void CBonusGoalsPanelStrategy::CheckAlphabetOrder(const std::wstring& itemText)
{
    if (m_counter == 0) {
        m_lastName = itemText;
        m_counter = 1;
        return;
    }
    for (const int type : { 4, 3 }) {
        if (!IsCurrentGoal(type))
            continue;
        if (CompareNames(m_lastName, itemText, type == 3)) {
            AddProgress(type, 1);
        } else {
            ResetCounter(type);
            // The item that broke the order is the first of the next run.
            m_counter = 1;
        }
        break;
    }
    m_lastName = itemText;
}

void CBonusGoalsPanelStrategy::CheckTimedAlphabetOrder(const std::wstring& itemText)
{
    // Stamped before the count is looked at, so the first item of a run is in the window too.
    // Stamps older than a ResetCounter do not distort the final span: once the run has as many
    // items as the target, they have been pushed out.
    m_stamps.insert(m_stamps.begin(), m_timer);
    if (static_cast<int>(m_stamps.size()) > GetTarget())
        m_stamps.pop_back();
    const float span = m_stamps.front() - m_stamps.back();
    if (m_counter == 0) {
        m_lastName = itemText;
        m_counter = 1;
        return;
    }
    const int type = IsCurrentGoal(14) ? 14 : 13;
    if (!CompareNames(m_lastName, itemText, type == 13)) {
        ResetCounter(type);
        m_counter = 1;
        // The newest stamp is at the front, so this keeps the time of the item that starts the new
        // run.
        m_stamps.resize(1);
    } else if (m_counter == GetTarget() - 1) {
        // When the last step comes too late, the count stays one short of the target. The next
        // item in order then tries again, with the window moved on by one find.
        if (static_cast<float>(GetTimeLimit()) > span)
            AddProgress(type, 1);
    } else {
        AddProgress(type, 1);
    }
    m_lastName = itemText;
}

void CBonusGoalsPanelStrategy::CheckCardOrder(int cardIndex, int cardKind)
{
    // The index packs a row and a column as row * 10 + column: 23 is row 2, column 3. Type 8
    // accepts a lower row or the same row, type 9 a higher row or the same row; within a row the
    // column must differ unless the kind is 4.
    const int y = cardIndex / 10;
    const int x = cardIndex % 10;
    const int py = m_lastCard / 10;
    const int px = m_lastCard % 10;
    const bool sideways = x != px || cardKind == 4;
    StrategyLog() << "BG card index X*Y = " << y << " * " << x << ", prev index = " << py << " * " << px << "\n";
    if (IsCurrentGoal(8) && !m_hintUsed) {
        if (!(y - py >= 1 || (y == py && sideways)))
            ResetCounter(8);
        // Runs after a reset as well, so the card that broke the order starts a new run at 1. This
        // also makes the first card of a goal count, whatever m_lastCard holds.
        AddProgress(8, 1);
    } else if (IsCurrentGoal(9) && !m_hintUsed) {
        if (!(py - y >= 1 || (y == py && sideways)))
            ResetCounter(9);
        AddProgress(9, 1);
    }
    // Updated after a hint too: the hinted card is not counted, but the next one is compared with
    // it.
    m_lastCard = cardIndex;
}

// The payload's parts 2, 3 and 4 carry the object, the card index and the card kind. A missing
// kind becomes 6, which keeps the find out of the alphabet goals, as they take kinds up to 2.
void CBonusGoalsPanelStrategy::OnCardFind(CBoardValueData& data, bool broken)
{
    const CBoardValueData* found = Part(data, 2);
    const Core::THolder<CISpyGameObject> object = found ? found->object : Core::THolder<CISpyGameObject>();
    const CBoardValueData* indexPart = Part(data, 3);
    const CBoardValueData* kindPart = Part(data, 4);
    const int cardIndex = indexPart ? static_cast<int>(indexPart->value) : 0;
    const int cardKind = kindPart ? static_cast<int>(kindPart->value) : 6;

    AddTimedProgress(5, true);
    CountWithoutHint(object);
    AddProgress(7, 1);
    if (IsCurrentGoal(8) || IsCurrentGoal(9))
        CheckCardOrder(cardIndex, cardKind);
    // A broken item skips the alphabet goals and leaves m_hintUsed as it was for the next find.
    if (broken)
        return;
    const bool alphabet = IsCurrentGoal(3) || IsCurrentGoal(4) || IsCurrentGoal(13) || IsCurrentGoal(14);
    if (alphabet && cardKind <= 2 && object) {
        const std::wstring text = ItemText(*object);
        if (IsCurrentGoal(3) || IsCurrentGoal(4))
            CheckAlphabetOrder(text);
        else
            CheckTimedAlphabetOrder(text);
    }
    // Cleared last, because CountWithoutHint and CheckCardOrder read it above.
    m_hintUsed = false;
}

std::list<Core::THolder<CISpyGameObject>> CBonusGoalsPanelStrategy::GoalFindableObjects()
{
    std::list<Core::THolder<CISpyGameObject>> objects = GetBoard()->GetFindableObjects();
    objects.remove_if([](const Core::THolder<CISpyGameObject>& object) { return object->GetKind() == OK_Interactive; });
    return objects;
}

// Works over two finds. The first must be one end of the nearest (type 12) or farthest (type 11)
// pair, and SelectPair stores the other end as the target; the second must be that target.
void CBonusGoalsPanelStrategy::CheckPairGoal(const Core::THolder<CISpyGameObject>& object)
{
    if (!IsCurrentGoal(12) && !IsCurrentGoal(11))
        return;
    const int type = GetCurrentDef().type;
    if (m_target && m_target == object && GoalFindableObjects().size() >= 2) {
        CompleteGoal(type);
        return;
    }
    // A wrong second find is not wasted: it may be an end of the pair that is now nearest or
    // farthest, and so open a new attempt.
    m_counter = 0;
    m_target = Core::THolder<CISpyGameObject>();
    if (m_counter == 0 && !m_hintUsed && object && SelectPair(object))
        m_counter += 1;
}

Core::THolder<CISpyGameObject> CBonusGoalsPanelStrategy::FindPartner(const Core::THolder<CISpyGameObject>& object)
{
    const bool nearest = IsCurrentGoal(12);
    // The start values lose to the first usable distance: anything under 10000 for nearest,
    // anything above 0 for farthest. On a tie the earlier object stays.
    float best = nearest ? 10000.0f : 0.0f;
    Core::THolder<CISpyGameObject> partner;
    for (const Core::THolder<CISpyGameObject>& other : GoalFindableObjects()) {
        if (!other || other == object)
            continue;
        const float d = Distance(object, other);
        if (nearest ? d < best : d > best) {
            best = d;
            partner = other;
        }
    }
    if (partner)
        StrategyLog() << "BG distance " << object->GetObjectName() << " -> " << partner->GetObjectName() << " = " << best
                      << "\n";
    return partner;
}

// Finds the best pair on the board, then asks whether the object is one of its ends. For type 12
// with A at (0,0), B at (30,40) and C at (300,0), A and B are 50 apart and win: finding A makes B
// the target, finding C returns false.
bool CBonusGoalsPanelStrategy::SelectPair(const Core::THolder<CISpyGameObject>& object)
{
    m_target = Core::THolder<CISpyGameObject>();
    std::list<Core::THolder<CISpyGameObject>> candidates = GoalFindableObjects();
    // The found object may have left the findable list, so it is added as a candidate; its own
    // partner search then covers the pairs it belongs to.
    candidates.push_back(object);
    if (candidates.size() < 2)
        return false;
    const bool nearest = IsCurrentGoal(12);
    float best = nearest ? 10000.0f : 0.0f;
    Core::THolder<CISpyGameObject> first;
    Core::THolder<CISpyGameObject> last;
    for (const Core::THolder<CISpyGameObject>& candidate : candidates) {
        const Core::THolder<CISpyGameObject> partner = FindPartner(candidate);
        const Core::THolder<CISpyGameObject> end = partner ? partner : candidate;
        const float d = partner ? Distance(candidate, partner) : 0.0f;
        if (nearest ? d < best : d > best) {
            best = d;
            first = candidate;
            last = end;
        }
    }
    if (!first)
        return false;
    StrategyLog() << "BG select distance (" << best << "px): " << first->GetObjectName() << " - " << last->GetObjectName()
                  << "\n";
    if (object == first) {
        m_target = last;
        return true;
    }
    if (object == last) {
        m_target = first;
        return true;
    }
    return false;
}

// The count is the length of the run, so the first find and a find that breaks the order both set
// it to 1.
void CBonusGoalsPanelStrategy::CheckSideGoal(const Core::THolder<CISpyGameObject>& object)
{
    const int type = GetCurrentDef().type;
    if (!m_active || type < 17 || type > 20 || !object)
        return;
    if (m_counter != 0) {
        if (CheckSideOrder(object))
            AddProgress(type, 1);
        else
            m_counter = 1;
    } else {
        m_counter = 1;
    }
    m_lastBounds = PictureBounds(object);
}

// Each direction compares one edge with the previous find's: bottom for 17, top for 18, left for
// 19, right for 20. The difference is arranged to be positive when the order holds, so equal edges
// fail. For type 17, bottoms of 200 and then 260 give 60 and pass.
bool CBonusGoalsPanelStrategy::CheckSideOrder(const Core::THolder<CISpyGameObject>& object)
{
    const Core::Bounds b = PictureBounds(object);
    const Core::Bounds& l = m_lastBounds;
    const std::string& name = object->GetObjectName();
    float d = 0.0f;
    switch (GetCurrentDef().type) {
    case 17:
        StrategyLog() << "BG Highest->Lowest " << name << " side = " << b.top << ", prev side = " << l.top << "\n";
        d = b.bottom - l.bottom;
        break;
    case 18:
        StrategyLog() << "BG Lowest->Highest " << name << " side = " << b.bottom << " prev side = " << l.bottom << "\n";
        d = l.top - b.top;
        break;
    case 19:
        StrategyLog() << "BG Left->Right" << name << " side = " << b.left << " prev side = " << l.left << "\n";
        d = b.left - l.left;
        break;
    case 20:
        StrategyLog() << "BG Right->Left" << name << " side = " << b.right << " prev side = " << l.right << "\n";
        d = l.right - b.right;
        break;
    default:
        break;
    }
    StrategyLog() << "BG distance = \n";
    return d > 0.0f;
}

} // namespace ISpy
