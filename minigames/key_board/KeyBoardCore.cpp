/*
 * Runs the Key Board minigame on a grid of slots: builds it from a level record, follows the
 * pointer, judges the clicks and decides the end. Create checks the record, and the later code
 * relies on that check when it indexes placements and slots without tests of its own. Two clicks
 * on signs of one kind lead to ConnectPair, which empties the slots at once and hands the pictures
 * to a chain of timed actions: flight, splash, fade, removal and at last CheckEnd. The hover in
 * Update, the clicks and FindPath share m_first, m_hovered and m_bestCost. Reset takes the slots
 * down and goes through BuildLevel again, as StartLevel does.
 */
#include "minigames/key_board/KeyBoardCore.h"

#include "anims/menus/Place.h"
#include "anims/menus/Plus5goldcont.h"
#include "anims/minigames/corner_block/CornerPlus5gold.h"
#include "anims/minigames/key_board/KeyBoardMessage.h"
#include "anims/minigames/key_board/KeyBoardPlaces.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Emitter.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/ShaSpline.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace {

const Core::Vector2 kDesignCentre(840.0f, 525.0f);
constexpr float kFlightTime = 0.5f;
constexpr int kSignFlightDepth = 400;

// Levels count from 0; a negative level or one past the end gives null, which the callers test
// for. The pointer refers into the global table and must not be freed.
const AD::KeyBoardLevelData* LevelRecord(int level)
{
    const std::vector<AD::KeyBoardLevelData>& table = g_gameDatabase.minigameLevels.keyBoard;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

// Why the record cannot make a board; empty when it can.
std::string CheckRecord(const AD::KeyBoardLevelData& record)
{
    // value5 is the number of columns and value3 the number of rows. The upper limits also matter
    // to the path finder: 16 x 12 cells keep the steps of a path below the 200 that a turn costs.
    if (record.value5 < 1 || record.value5 > CKeyBoardCore::kMaxColumns || record.value3 < 1
        || record.value3 > CKeyBoardCore::kMaxRows)
        return "board of " + std::to_string(record.value5) + " x " + std::to_string(record.value3);
    if (record.keys.size() < 3)
        return "fewer than three placements";
    // BuildLevel lays the first two placements as written. A negative kind in the third means that
    // the signs from there on are dealt at random, with value1 as the number of kinds; value1 is
    // then a divisor, so it must not be 0.
    const bool random = record.keys[2].value1 < 0;
    if (random && record.value1 < 1)
        return "a random layout without sign kinds";
    bool key = false;
    for (std::size_t i = 0; i < record.keys.size(); ++i) {
        const AD::IntTripleData& placement = record.keys[i];
        if (placement.value2 < 0 || placement.value2 >= record.value5 || placement.value3 < 0
            || placement.value3 >= record.value3)
            return "a placement outside the board";
        // Kinds that will be dealt are ignored in the record, so they are neither range checked
        // nor counted as a key. In a random layout the key must come from the first two
        // placements.
        const bool dealt = random && i >= 2;
        if (!dealt && (placement.value1 < 0 || placement.value1 > 11))
            return "a sign kind outside 0 to 11";
        if (!dealt && placement.value1 >= CKeyBoardSlot::kKeyKind)
            key = true;
    }
    // Dealt kinds run from 0 to value1 - 1, so the largest value allowed, 9, deals kinds 0 to 8.
    if (random && record.value1 > 9)
        return "random kinds reaching the key";
    if (!key)
        return "no key sign";
    return std::string();
}

// Wraps a method and its arguments, none to two, as an action that Then can chain. type_identity_t
// keeps the arguments out of template deduction: their types come from the method's signature
// alone, and what is passed converts to them.
template <class T, class... A>
Core::THolder<Core::CActionBase> Call(T* object, void (T::*method)(A...), std::type_identity_t<A>... args)
{
    if constexpr (sizeof...(A) == 0)
        return Core::Execute(Core::CMethodDelegate0<T, void>::Create(object, method));
    else if constexpr (sizeof...(A) == 1)
        return Core::CExecuteAction1<A...>::Create(Core::CMethodDelegate1<T, void, A...>::Create(object, method), args...);
    else
        return Core::CExecuteAction2<A...>::Create(Core::CMethodDelegate2<T, void, A...>::Create(object, method), args...);
}

} // namespace

// The record is judged before the object is built, because the constructor has no way to report a
// failure.
Core::THolder<CMiniGameCoreBase> CKeyBoardCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::KeyBoardLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("KeyBoard:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    if (const std::string fault = CheckRecord(*record); !fault.empty()) {
        Core::Log("KeyBoard:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CKeyBoardCore(level, std::move(container)));
}

CKeyBoardCore::CKeyBoardCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
    // Reset and the path finder empty this container but do not replace it, so it is added to the
    // scene here once.
    m_pathContainer = Core::CContainer::Create();
    if (m_container)
        m_container->AddChild(m_pathContainer);
    if (const AD::KeyBoardLevelData* record = LevelRecord(level))
        m_levelRecord = record->common;
}

CKeyBoardCore::~CKeyBoardCore()
{
    // The flights read the splines when they end.
    ClearActions();
}

// Cell (0, 0) lies at (-520, -326) and cells are 74 apart. Column 7, row 4 gives 7 x 74 - 520 = -2
// and 4 x 74 - 326 = -30, close to the centre.
Core::Vector2 CKeyBoardCore::CellPosition(int column, int row)
{
    return Core::Vector2(static_cast<float>(column) * kCellSpacing - 520.0f, static_cast<float>(row) * kCellSpacing - 326.0f);
}

// Gives an empty holder outside the board, so the cell (-1, -1) can stand for none in m_hovered
// and m_keyCell. The column is tested first because m_board[column] is read for the row count.
Core::THolder<CKeyBoardSlot> CKeyBoardCore::GetSlot(int column, int row) const
{
    if (column < 0 || column >= GetColumns() || row < 0 || row >= static_cast<int>(m_board[column].size()))
        return {};
    return m_board[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

void CKeyBoardCore::StartLevel()
{
    CMiniGameCoreBase::StartLevel();
    m_over = false;
    m_inputBlocked = false;
    m_places = Anims::CKeyBoardPlaces::New();
    if (m_container)
        m_container->AddChild(m_places);
    BuildLevel();
}

void CKeyBoardCore::BuildLevel()
{
    const AD::KeyBoardLevelData* record = LevelRecord(m_level);
    if (!record)
        return;
    // Copying the record anew also drops the coins that OnCoinGained added to value8 in an earlier
    // round.
    m_levelRecord = record->common;
    m_movesLeft = record->value4;
    if (m_places) {
        for (const Core::THolder<Core::CContainer>& mark : { m_places->GetKeyBoardOk(), m_places->GetKeyBoardNo() })
            if (mark)
                mark->SetOpacity(0.0f);
        if (const Core::THolder<Core::CLabel> options = m_places->GetOptionsText())
            options->SetOpacity(0.0f);
    }
    SetMovesText(m_movesLeft);
    const int columns = record->value5;
    const int rows = record->value3;
    // Both tables are indexed by column, then row, and must keep the same size, since FindPath
    // writes m_walk while it goes over the board.
    m_board.assign(static_cast<std::size_t>(columns), {});
    m_walk.assign(static_cast<std::size_t>(columns), std::vector<int>(static_cast<std::size_t>(rows), 0));
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const Core::THolder<CKeyBoardSlot> slot = CKeyBoardSlot::Create(c, r);
            slot->SetPosition(CellPosition(c, r));
            m_board[static_cast<std::size_t>(c)].push_back(slot);
            if (m_container)
                m_container->AddChild(slot);
        }
    }
    const std::vector<AD::IntTripleData>& placements = record->keys;
    for (std::size_t i = 0; i < 2; ++i)
        GetSlot(placements[i].value2, placements[i].value3)->SetSign(placements[i].value1);
    if (placements[2].value1 >= 0) {
        for (std::size_t i = 2; i < placements.size(); ++i)
            GetSlot(placements[i].value2, placements[i].value3)->SetSign(placements[i].value1);
    } else {
        std::vector<Cell> cells;
        for (std::size_t i = 2; i < placements.size(); ++i)
            cells.emplace_back(placements[i].value2, placements[i].value3);
        // m is at least 1, because CheckRecord asks for three placements, so the remainders below
        // are defined.
        const std::size_t m = cells.size();
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const std::size_t a = static_cast<std::size_t>(std::rand()) % m;
            const std::size_t b = static_cast<std::size_t>(std::rand()) % m;
            std::swap(cells[a], cells[b]);
        }
        // Neighbours in the shuffled list get the same kind, which makes the pairs. With 8 cells
        // and value1 = 3 the kinds are 0, 0, 1, 1, 2, 2, 0, 0.
        for (std::size_t i = 0; i < m; ++i)
            GetSlot(cells[i].first, cells[i].second)->SetSign(static_cast<int>(i / 2) % record->value1);
    }
    m_keyCell = { -1, -1 };
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            // The break leaves the row loop only, so with two keys on the board the one in the
            // later column is kept. Joining empties both cells of a pair, so watching one of them
            // is enough for CheckEnd.
            if (GetSlot(c, r)->GetKind() > 9) {
                m_keyCell = { c, r };
                break;
            }
        }
    }
}

void CKeyBoardCore::SetMovesText(int moves)
{
    if (m_places)
        if (const Core::THolder<Core::CLabel> label = m_places->GetMovesText())
            label->SetText(std::to_wstring(moves));
}

// Moves the hover frame to the slot nearest to the pointer and, with a first sign selected,
// searches the path to that cell. FindPath runs when the nearest cell changes, not on each frame.
void CKeyBoardCore::Update(float dt)
{
    CMiniGameCoreBase::Update(dt);
    const Core::Vector2 world = Core::CInputManager::Instance().m_mousePosition;
    // Slot positions have their origin at the design centre: a pointer at (914, 525) becomes (74,
    // 0).
    const Core::Vector2 mouse(world.x - kDesignCentre.x, world.y - kDesignCentre.y);
    // A resting pointer is skipped unless nothing is hovered. That exception gives a fresh hover
    // after a click or a reset has cleared m_hovered, without a mouse move.
    if (mouse == m_lastMouse && m_hovered.first >= 0)
        return;
    m_lastMouse = mouse;
    Core::THolder<CKeyBoardSlot> nearest;
    float best = 0.0f;
    for (const auto& column : m_board) {
        for (const Core::THolder<CKeyBoardSlot>& slot : column) {
            const Core::Vector2 at = slot->GetPosition();
            const float distance = std::hypot(at.x - mouse.x, at.y - mouse.y);
            if (!nearest || distance < best) {
                nearest = slot;
                best = distance;
            }
        }
    }
    if (!nearest)
        return;
    const Cell cell(nearest->GetColumn(), nearest->GetRow());
    if (cell == m_hovered)
        return;
    // The selected sign keeps its frame when the pointer leaves it.
    if (const Core::THolder<CKeyBoardSlot> previous = GetSlot(m_hovered.first, m_hovered.second); previous && previous != m_first)
        previous->ClearFrame();
    m_hovered = cell;
    // The nearest slot can be far away when the pointer is off the board, so a sign is framed only
    // within one spacing, 74. Frame 0 marks a kind that differs from the selected sign's;
    // otherwise it is frame 1.
    if (best <= kCellSpacing && nearest->HasSign() && nearest != m_first)
        nearest->SetFrame(m_first && m_first->GetKind() != nearest->GetKind() ? 0 : 1);
    if (m_first)
        FindPath(m_first->GetColumn(), m_first->GetRow(), cell.first, cell.second);
}

// Half a cell is 37 and the tests include the edge, so a position midway between two signs fits
// both and the first in board order is returned.
Core::THolder<CKeyBoardSlot> CKeyBoardCore::SignAt(const Core::Vector2& position) const
{
    // The cell's square: the signs' pictures fill their cells.
    const float half = kCellSpacing / 2.0f;
    for (const auto& column : m_board) {
        for (const Core::THolder<CKeyBoardSlot>& slot : column) {
            const Core::Vector2 at = slot->GetPosition();
            if (slot->HasSign() && std::fabs(position.x - at.x) <= half && std::fabs(position.y - at.y) <= half)
                return slot;
        }
    }
    return {};
}

// Clearing m_hovered makes the next Update frame the sign under the pointer again, even if the
// mouse rests.
void CKeyBoardCore::ReleaseSelection()
{
    for (const auto& column : m_board)
        for (const Core::THolder<CKeyBoardSlot>& slot : column)
            slot->ClearFrame();
    m_hovered = { -1, -1 };
    m_pathContainer->RemoveAllChildren();
    m_first = {};
    m_second = {};
}

// The first press on a sign selects it and a press on another sign is judged as a pair. A refused
// pair leaves m_first selected, so another partner can be tried; pressing the selected sign again,
// or a spot without a sign, releases it.
void CKeyBoardCore::OnMouseDown(Core::Vector2 position, sf::Mouse::Button button)
{
    if (m_inputBlocked || m_pressLatch || button != sf::Mouse::Left)
        return;
    // Set before anything is judged and opened by OnMouseUp, so a held button counts as one press.
    m_pressLatch = true;
    const Core::THolder<CKeyBoardSlot> slot = SignAt(position);
    if (!m_first) {
        if (!slot)
            return;
        m_first = slot;
        slot->SetFrame(1);
        m_hovered = { -1, -1 };
        m_lastMouse = position;
        return;
    }
    if (slot && slot != m_first) {
        m_hovered = { -1, -1 };
        // The pair clicked is judged: the pointer may have come onto the sign in this same frame, before
        // the hover had searched the path to it.
        if (slot->GetKind() == m_first->GetKind())
            FindPath(m_first->GetColumn(), m_first->GetRow(), slot->GetColumn(), slot->GetRow());
        // After a finished search m_bestCost is the number of turns, so 0, 1 or 2 pass. With no
        // path it stays at kNoPath and the press ends in the same message as too many turns. The
        // kinds are compared first because m_bestCost is fresh only when they are equal.
        if (slot->GetKind() == m_first->GetKind() && m_bestCost < 3) {
            m_pathContainer->RemoveAllChildren();
            m_second = slot;
            m_first->ClearFrame();
            m_second->ClearFrame();
            ConnectPair();
            return;
        }
        m_lastMouse = position;
        ShowMessage(slot, slot->GetKind() == m_first->GetKind() ? L"toomanyknots" : L"differentkeys");
        return;
    }
    ReleaseSelection();
}

void CKeyBoardCore::OnMouseUp(Core::Vector2, sf::Mouse::Button button)
{
    if (button == sf::Mouse::Left)
        m_pressLatch = false;
}

void CKeyBoardCore::ShowMessage(const Core::THolder<CKeyBoardSlot>& slot, const std::wstring& key)
{
    const Core::THolder<Anims::CKeyBoardMessage> message = Anims::CKeyBoardMessage::New();
    message->SetDepth(500);
    message->SetPosition(slot->GetPosition());
    if (const Core::THolder<Core::CLabel> text = message->GetText())
        text->SetText(Core::GetTextByKey(key, L"Minigames"));
    if (m_container)
        m_container->AddChild(message);
    if (const Core::THolder<Core::CAnimator> animator = message->GetAnimator()) {
        animator->SetAutoRemove(true);
        animator->Play();
    }
}

// Spends a move and sends the two signs on curved flights to the middle. Their slots are emptied
// at once, so the next path can cross these cells while the pictures still fly.
void CKeyBoardCore::ConnectPair()
{
    --m_movesLeft;
    SetMovesText(m_movesLeft);
    // The signs are about to leave their slots, so the slots' positions are read while m_first and
    // m_second still hold them.
    const Core::Vector2 p1 = m_first->GetPosition();
    const Core::Vector2 p2 = m_second->GetPosition();
    const Core::THolder<Core::CContainer> sign1 = m_first->ClearSign();
    const Core::THolder<Core::CContainer> sign2 = m_second->ClearSign();
    m_first = {};
    m_second = {};
    const int depth = (m_container ? m_container->GetDepth() : 0) + kSignFlightDepth;
    for (const auto& [sign, at] : { std::pair(sign1, p1), std::pair(sign2, p2) }) {
        if (!sign)
            continue;
        sign->SetPosition(at);
        sign->SetDepth(depth);
        if (m_container)
            m_container->AddChild(sign);
    }
    // Keeps the pair's left and right order at the centre. With p1.x = -76 and p2.x = 72 dir is 1,
    // and the signs end at x = -37 and x = 37, one cell spacing apart.
    const int dir = p2.x < p1.x ? -1 : 1;
    // tx and ty remain the opposites of sx and sy after the swaps, so the two flights bend to
    // opposite sides.
    int sx = 1, tx = -1, sy = 1, ty = -1;
    if (std::rand() % 2 == 0)
        std::swap(sx, tx);
    if (std::rand() % 2 == 0)
        std::swap(sy, ty);
    const auto makeSpline = [&](const Core::Vector2& from, int bx, int by, int endX) {
        const int a = std::rand();
        const int b = std::rand();
        auto spline = std::make_unique<ShaSpline>();
        spline->Clear();
        spline->AddPoint(static_cast<int>(from.x), static_cast<int>(from.y));
        // The middle point lies 40 to 159 from the start on each axis, since the remainder by 120
        // is 0 to 119.
        spline->AddPoint(static_cast<int>(from.x + static_cast<float>((b % 120 + 40) * bx)),
            static_cast<int>(from.y + static_cast<float>((a % 120 + 40) * by)));
        spline->AddPoint(endX, 0);
        ShaSpline* raw = spline.get();
        // The list owns the spline; the raw pointer serves the flight and later tells DeleteSpline
        // which entry to drop.
        m_splines.push_back(std::move(spline));
        return raw;
    };
    ShaSpline* spline1 = makeSpline(p1, sx, sy, -37 * dir);
    ShaSpline* spline2 = makeSpline(p2, tx, ty, 37 * dir);
    Core::PlaySound("Puzz_keyboard", false, 0.0f);
    const auto flight = [&](const Core::THolder<Core::CContainer>& sign, ShaSpline* spline) {
        return AddAction(Core::THolder<Core::CActionBase>(new Core::CFlyAction(sign, kFlightTime,
            DoShaSplineStrategy::Create(spline, kFlightTime), Core::DoNothingStrategy<Core::Vector2>::Create(),
            Core::DoNothingStrategy<float>::Create(), Core::DoNothingStrategy<float>::Create(), false)));
    };
    flight(sign1, spline1)->Then(Call(this, &CKeyBoardCore::DeleteSpline, spline1));
    // Both flights last 0.5 s, so one chain can carry on for the pair. OnPairVanished follows
    // after another 0.5 s.
    flight(sign2, spline2)
        ->Then(Call(this, &CKeyBoardCore::DeleteSpline, spline2))
        ->Then(Core::CWaitAction::Create(0.5f))
        ->Then(Call(this, &CKeyBoardCore::OnPairVanished, sign1, sign2));
}

// Frees the spline, so it may run only once the flight using it has ended; ConnectPair chains it
// behind that flight.
void CKeyBoardCore::DeleteSpline(ShaSpline* spline)
{
    m_splines.remove_if([spline](const std::unique_ptr<ShaSpline>& held) { return held.get() == spline; });
}

void CKeyBoardCore::OnPairVanished(Core::THolder<Core::CContainer> sign1, Core::THolder<Core::CContainer> sign2)
{
    std::vector<Core::THolder<Core::CContainer>> places;
    for (const Core::THolder<Core::CContainer>& sign : { sign1, sign2 }) {
        if (!sign)
            continue;
        const Core::THolder<Anims::CPlace> place = Anims::CPlace::New();
        place->SetPosition(sign->GetPosition());
        place->SetDepth(sign->GetDepth() + 10);
        const Core::THolder<Core::CEmitter> splash = Core::CEmitter::Create("MINIGAME_KeyBoard_Splash");
        if (splash) {
            splash->SetLoopMode(false);
            splash->SetDepth(place->GetDepth() + 5);
            place->AddChild(splash);
        }
        if (m_container)
            m_container->AddChild(place);
        places.push_back(place);
        AddAction(Core::CFlyAction::CreateScale(sign, 0.5f,
            Core::DoLineStrategy<Core::Vector2>::Create(sign->GetScale(), Core::Vector2(0.0f, 0.0f)), false));
        AddAction(Core::CFlyAction::CreateFade(sign, 0.5f, Core::DoLineStrategy<float>::Create(1.0f, 0.0f), false));
    }
    // The 1 s wait outlasts the 0.5 s shrink and fade, so the signs are removed when these are
    // over. CheckEnd goes last in the chain, after the removals.
    Core::THolder<Core::CActionBase> last = AddAction(Core::CWaitAction::Create(1.0f));
    for (const Core::THolder<Core::CContainer>& sign : { sign1, sign2 })
        if (sign)
            last = last->Then(Call(this, &CKeyBoardCore::RemoveFromContainer, sign));
    for (const Core::THolder<Core::CContainer>& place : places)
        last = last->Then(Call(this, &CKeyBoardCore::RemoveFromContainer, place));
    last->Then(Call(this, &CKeyBoardCore::CheckEnd));
}

void CKeyBoardCore::RemoveFromContainer(Core::THolder<Core::CContainer> component)
{
    // Remove also takes the component's own children apart.
    if (component)
        component->Remove(false);
}

// Another pair can be joined while one is still vanishing, so this can run again after the end is
// decided; m_over prevents a second result.
void CKeyBoardCore::CheckEnd()
{
    if (m_over)
        return;
    m_inputBlocked = false;
    const Core::THolder<CKeyBoardSlot> key = GetSlot(m_keyCell.first, m_keyCell.second);
    // The key is tested before the moves, so joining it with the last move wins.
    if (!key || !key->HasSign()) {
        m_bonus = 0;
        if (m_solvedBefore) {
            Finish();
            return;
        }
        m_coinSoundCounter = 0;
        float delay = 0.0f;
        for (const auto& column : m_board) {
            for (const Core::THolder<CKeyBoardSlot>& slot : column) {
                if (!slot->HasSign())
                    continue;
                ++m_bonus;
                // The counter goes 0, 5, 4, 3, 2, 1 and back to 0, so the sound plays for the 1st,
                // 7th, 13th coin and so on.
                const bool sound = m_coinSoundCounter == 0;
                m_coinSoundCounter = sound ? 5 : m_coinSoundCounter - 1;
                AddAction(Core::CWaitAction::Create(delay))->Then(Call(this, &CKeyBoardCore::OnCoinGained, slot->GetPosition(), sound));
                delay += 0.03f;
            }
        }
        m_inputBlocked = true;
        m_over = true;
        // delay is already one gap past the last coin: 10 signs put that coin at 0.27 s and the
        // finish at 2.3 s.
        AddAction(Core::CWaitAction::Create(delay + 2.0f))->Then(Core::Execute(Core::CMethodDelegate0<CKeyBoardCore, void>::Create(this, &CKeyBoardCore::FinishLevel)));
        return;
    }
    if (m_movesLeft <= 0) {
        m_inputBlocked = true;
        m_over = true;
        QueueAction(Core::CWaitAction::Create(0.5f))->Then(Call(this, &CKeyBoardCore::LoseLevel));
    }
}

void CKeyBoardCore::OnCoinGained(Core::Vector2 position, bool playSound)
{
    const Core::THolder<Anims::CCornerPlus5gold> coin = Anims::CCornerPlus5gold::New();
    if (const Core::THolder<Anims::CPlus5goldcont> content = coin->GetPlus5goldcont())
        if (const Core::THolder<Core::CLabel> label = content->GetText())
            label->SetText(L"1");
    coin->SetDepth(300);
    coin->SetPosition(position);
    if (m_container)
        m_container->AddChild(coin);
    if (const Core::THolder<Core::CAnimator> animator = coin->GetAnimator()) {
        animator->SetAutoRemove(true);
        animator->Play();
    }
    ++m_levelRecord.value8;
    if (playSound)
        Core::PlaySound("M_new sale", false, 0.0f);
}

// The slots must leave the container before m_board lets go of them, or the old board would stay
// in the scene under the new one. m_places is kept, and BuildLevel sets its marks and texts again.
void CKeyBoardCore::Reset()
{
    for (const auto& column : m_board) {
        for (const Core::THolder<CKeyBoardSlot>& slot : column) {
            if (m_container)
                m_container->RemoveChild(slot);
            slot->Remove(false);
        }
    }
    m_over = false;
    m_board.clear();
    m_walk.clear();
    m_bestPath.clear();
    m_first = {};
    m_second = {};
    m_hovered = { -1, -1 };
    m_pathContainer->RemoveAllChildren();
    BuildLevel();
    m_state = 0;
    m_inputBlocked = false;
}
