/*
 * Runs a puzzle in which items are swapped between the rooms of a castle until every rule about
 * their relative places holds. Create checks the level record first, and the board and rule
 * builders rely on those checks. Update turns mouse releases into picks and swaps; SwapItems
 * changes the grid at once, lets the pictures fly, and has EvaluateRules judge the result after
 * landing. The grid of slots is the shared state: rules name items by id, and FindItem looks up
 * their cells anew for each check.
 */
#include "minigames/mystery_castle/MysteryCastleCore.h"

#include "anims/minigames/mystery_castle/MtsteryCastleBack.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/TextureResource.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

namespace {

constexpr float kSwapTime = 0.2f;
constexpr float kHoverTime = 0.2f;

// The rooms of the castle: 3 columns x 5 rows without (0, 0), (2, 0) and (0, 4).
bool HasRoom(int column, int row)
{
    if (column < 0 || column >= CMysteryCastleCore::kColumns || row < 0 || row >= CMysteryCastleCore::kRows)
        return false;
    return !((column == 0 && row == 0) || (column == 2 && row == 0) || (column == 0 && row == 4));
}

// Indexed by rule kind, so the order has to match the cases in Holds; otherwise the text on screen
// would describe another relation than the one tested.
const wchar_t* const kKindKeys[] = { L"Minigames.mcrleft1", L"Minigames.mcrleft2", L"Minigames.mcrlefthz",
    L"Minigames.mcrnotsamerow", L"Minigames.mcrabove1", L"Minigames.mcrabove2", L"Minigames.mcrabovehz",
    L"Minigames.mcrnotsamecolumn", L"Minigames.mcradjacent" };

// The result points into the level table itself and is null for a level outside it.
const AD::MysteryCastleLevelData* LevelRecord(int level)
{
    const std::vector<AD::MysteryCastleLevelData>& table = g_gameDatabase.minigameLevels.mysteryCastle;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

// Why the record cannot make a level; empty when it can. Every room holds one item, each item stands in
// one room of its own family, and the rules name placed items with known relations.
std::string CheckRecord(const AD::MysteryCastleLevelData& record)
{
    // The record gives its rows before its columns, whereas each placed item below names its
    // column (value2) before its row (value3).
    const int rows = record.value1;
    const int columns = record.value2;
    if (columns < 1 || columns > CMysteryCastleCore::kColumns || rows < 1 || rows > CMysteryCastleCore::kRows)
        return "grid of " + std::to_string(columns) + " x " + std::to_string(rows);
    std::set<std::pair<int, int>> filled;
    std::set<int> items;
    for (const AD::IntQuadData& entry : record.quads) {
        const int id = entry.value1;
        // An id may appear once only, since FindItem stops at the first match and a rule could not
        // tell two equal items apart.
        if (id < 0 || id > 13 || !items.insert(id).second)
            return "item " + std::to_string(id) + " placed twice or unknown";
        // HasRoom also turns away negative cells. The two tests before it hold the item to this
        // record's own grid, which may be smaller than the full castle.
        if (entry.value2 >= columns || entry.value3 >= rows || !HasRoom(entry.value2, entry.value3))
            return "item " + std::to_string(id) + " outside the rooms";
        if (!filled.insert({ entry.value2, entry.value3 }).second)
            return "two items in one room";
        // Items 0 to 7 belong in rooms of family 1, items 8 to 13 in rooms of family 0. Update
        // applies the same split to swaps, so a level that starts sorted stays sorted.
        if (entry.value4 != (id <= 7 ? 1 : 0))
            return "item " + std::to_string(id) + " in a room of the other family";
    }
    // The full grid has 15 - 3 = 12 rooms for 14 possible ids, so at least two ids are absent from
    // any level. That is why the rules are checked against the placed items and not just the id
    // range.
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r)
            if (HasRoom(c, r) && !filled.contains({ c, r }))
                return "an empty room";
    if (record.slots.empty())
        return "no rules";
    for (const AD::MysteryCastleSlotData& rule : record.slots) {
        // A negative third item means that the rule has only one relation.
        if (!items.contains(rule.value1) || !items.contains(rule.value2) || (rule.value3 >= 0 && !items.contains(rule.value3)))
            return "a rule about an item that is not placed";
        if (rule.value4 < 0 || rule.value4 > 8)
            return "a rule of kind " + std::to_string(rule.value4);
    }
    return std::string();
}

template <class T, class... A>
Core::THolder<Core::CActionBase> Call(T* object, void (T::*method)(A...))
{
    return Core::Execute(Core::CMethodDelegate0<T, void>::Create(object, method));
}

} // namespace

Core::THolder<CMiniGameCoreBase> CMysteryCastleCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::MysteryCastleLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("MysteryCastle:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    if (const std::string fault = CheckRecord(*record); !fault.empty()) {
        Core::Log("MysteryCastle:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CMysteryCastleCore(level, std::move(container)));
}

CMysteryCastleCore::CMysteryCastleCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
{
    if (const AD::MysteryCastleLevelData* record = LevelRecord(level)) {
        m_levelRecord = record->common;
        m_rows = record->value1;
        m_columns = record->value2;
    }
}

CMysteryCastleCore::~CMysteryCastleCore()
{
    // Drops the flights and the pending EvaluateRules call, which is bound to this object, before
    // the members go away.
    ClearActions();
    if (const Core::THolder<Core::CSheet> sheet
        = Core::CDevice::Instance().FindSheet("Images/Minigames/MysteryCastle/MtsteryCastleBack.png"))
        sheet->Unload();
}

// Cells are (column, row), and rows count downwards, so "above" means the smaller row. With p at
// (0, 1) and q at (2, 1), kinds 1 and 2 hold but kind 0 does not. Kind 8 takes direct neighbours
// only, as a diagonal gives a distance of 2. Both cells must be real ones: the (-1, -1) of a
// missing item would pass kinds 3 and 7 against any room.
bool CMysteryCastleCore::Holds(int kind, Cell p, Cell q)
{
    const auto [pc, pr] = p;
    const auto [qc, qr] = q;
    switch (kind) {
    case 0: return pr == qr && qc == pc + 1;
    case 1: return pr == qr && qc == pc + 2;
    case 2: return pr == qr && pc < qc;
    case 3: return pr != qr;
    case 4: return pc == qc && qr == pr + 1;
    case 5: return pc == qc && qr == pr + 2;
    case 6: return pc == qc && pr < qr;
    case 7: return pc != qc;
    case 8: return std::abs(pr - qr) + std::abs(pc - qc) == 1;
    default: return false;
    }
}

Core::THolder<CMysteryCastleSlot> CMysteryCastleCore::GetSlot(int column, int row) const
{
    // Empty for a cell outside the grid, so the (-1, -1) from FindItem can be passed straight in.
    if (column < 0 || column >= static_cast<int>(m_grid.size()) || row < 0 || row >= static_cast<int>(m_grid[column].size()))
        return {};
    return m_grid[column][row];
}

void CMysteryCastleCore::StartLevel()
{
    const AD::MysteryCastleLevelData* record = LevelRecord(m_level);
    if (!record)
        return;
    // The background comes first because BuildBoard reads the room positions from it, and the
    // rules can be judged only once the items stand in the grid.
    m_back = Anims::CMtsteryCastleBack::New();
    m_rows = record->value1;
    m_columns = record->value2;
    if (m_container)
        m_container->AddChild(m_back);
    BuildBoard();
    CreateRules();
    EvaluateRules();
    // EvaluateRules has just lowered the block, so it is set again here if the level is already in
    // state 1.
    m_inputBlocked = m_state == 1;
}

void CMysteryCastleCore::BuildBoard()
{
    const AD::MysteryCastleLevelData* record = LevelRecord(m_level);
    m_grid.assign(static_cast<std::size_t>(m_columns), std::vector<Core::THolder<CMysteryCastleSlot>>(static_cast<std::size_t>(m_rows)));
    for (int c = 0; c < m_columns; ++c) {
        for (int r = 0; r < m_rows; ++r) {
            // Column 1, row 0 looks for the place "Slot1_0". A cell without such a place keeps an
            // empty holder, which is why the loops over the grid test each slot before using it.
            const auto found = m_back->GetPlaces().find("Slot" + std::to_string(c) + "_" + std::to_string(r));
            if (found != m_back->GetPlaces().end())
                m_grid[c][r] = Core::THolder<CMysteryCastleSlot>(new CMysteryCastleSlot(c, r, found->second->GetPosition()));
        }
    }
    for (const AD::IntQuadData& entry : record->quads) {
        const Core::THolder<CMysteryCastleItem> item(new CMysteryCastleItem(entry.value1));
        if (item->GetPicture())
            item->GetPicture()->SetScale(m_itemScale, m_itemScale);
        item->GetRoot()->SetDepth(100);
        // The record check guarantees a room for this entry; the background must also have a place
        // for it, as the slot is used without a test.
        const Core::THolder<CMysteryCastleSlot> slot = GetSlot(entry.value2, entry.value3);
        slot->SetItem(item);
        // The family belongs to the room and stays there when items are swapped.
        slot->SetFamily(entry.value4);
        if (m_container)
            m_container->AddChild(item->GetRoot());
    }
}

void CMysteryCastleCore::CreateRules()
{
    const AD::MysteryCastleLevelData* record = LevelRecord(m_level);
    m_rules.clear();
    for (const AD::MysteryCastleSlotData& entry : record->slots) {
        const Core::THolder<CMysteryCastleRule> rule(new CMysteryCastleRule(entry));
        m_rules.push_back(rule);
        const Core::Vector2 at(static_cast<float>(entry.value6), static_cast<float>(entry.value7));
        rule->GetCard()->SetPosition(at);
        rule->GetCard()->SetDepth(100);
        // The mark is a child of the container, not of the card, so the card's position is added
        // by hand: a card at (300, 200) with an offset of (10, 5) puts the mark at (310, 205).
        rule->GetCheckMark()->SetPosition(at.x + rule->GetCheckMarkOffset().x, at.y + rule->GetCheckMarkOffset().y);
        rule->GetCheckMark()->SetDepth(110);
        if (m_container) {
            m_container->AddChild(rule->GetCard());
            m_container->AddChild(rule->GetCheckMark());
        }
    }
}

CMysteryCastleCore::Cell CMysteryCastleCore::FindItem(int id) const
{
    for (const auto& column : m_grid)
        for (const Core::THolder<CMysteryCastleSlot>& slot : column)
            if (slot && slot->GetItem() && slot->GetItem()->GetId() == id)
                return { slot->GetColumn(), slot->GetRow() };
    return { -1, -1 };
}

Core::Vector2 CMysteryCastleCore::ItemPosition(int id) const
{
    const auto [c, r] = FindItem(id);
    const Core::THolder<CMysteryCastleSlot> slot = GetSlot(c, r);
    // An item that is not on the board gives a default vector instead of an error.
    return slot ? slot->GetItem()->GetRoot()->LocalToGlobal(Core::Vector2(0.0f, 0.0f)) : Core::Vector2();
}

Core::THolder<CMysteryCastleSlot> CMysteryCastleCore::SlotAt(const Core::Vector2& world) const
{
    // The test uses the items' pictures, not the room areas. Where pictures overlap, the first in
    // column order wins.
    for (const auto& column : m_grid)
        for (const Core::THolder<CMysteryCastleSlot>& slot : column)
            if (slot && slot->GetItem() && slot->GetItem()->GetPicture() && slot->GetItem()->GetPicture()->HitTest(world))
                return slot;
    return {};
}

void CMysteryCastleCore::EvaluateRules()
{
    // Takes back the raised depth that SwapItems gave to the flying pair.
    for (const auto& column : m_grid)
        for (const Core::THolder<CMysteryCastleSlot>& slot : column)
            if (slot && slot->GetItem())
                slot->GetItem()->GetRoot()->SetDepth(ContainerDepth() + 100);
    m_pickedSlot = {};
    bool all = true;
    for (const Core::THolder<CMysteryCastleRule>& rule : m_rules)
        all = CheckRule(rule) && all;
    m_inputBlocked = false;
    if (all)
        Finish();
}

bool CMysteryCastleCore::CheckRule(const Core::THolder<CMysteryCastleRule>& rule)
{
    const Cell p = FindItem(rule->GetItemA());
    const Cell q = FindItem(rule->GetItemB());
    bool result = Holds(rule->GetKind(), p, q);
    // The second relation runs from item B to item C. With A at (0, 1), B at (1, 1) and C at (1,
    // 2), kind 0 followed by kind 4 is satisfied. If the second kind is outside 0 to 8, the first
    // relation alone decides.
    if (result && rule->GetItemC() >= 0 && rule->GetSecondKind() >= 0 && rule->GetSecondKind() <= 8)
        result = Holds(rule->GetSecondKind(), q, FindItem(rule->GetItemC()));
    // The old result is compared before it is overwritten, so a sound plays only when a rule
    // changes, not at every evaluation.
    if (rule->IsSatisfied() && !result)
        Core::PlaySound("Puzz_tangramwrong", false, 0.0f);
    else if (!rule->IsSatisfied() && result)
        Core::PlaySound("Puzz_tangramcor", false, 0.0f);
    rule->SetSatisfied(result);
    return result;
}

void CMysteryCastleCore::SwapItems(const Core::THolder<CMysteryCastleSlot>& a, const Core::THolder<CMysteryCastleSlot>& b)
{
    m_inputBlocked = true;
    const Core::THolder<CMysteryCastleItem> itemA = a->GetItem();
    const Core::THolder<CMysteryCastleItem> itemB = b->GetItem();
    itemA->GetRoot()->SetDepth(ContainerDepth() + 200);
    itemB->GetRoot()->SetDepth(ContainerDepth() + 200);
    // Both positions are read before the slots exchange their items, so each flight runs from
    // where its picture stands now to where the other one stood.
    const Core::Vector2 fromA = itemA->GetRoot()->GetPosition();
    const Core::Vector2 fromB = itemB->GetRoot()->GetPosition();
    // From here on FindItem reports the new cells, although the pictures are still on their way.
    a->SetItem(itemB);
    b->SetItem(itemA);
    // The two flights run together; the rules are judged when the second has landed.
    AddAction(Core::CFlyAction::CreateMove(itemA->GetRoot(), kSwapTime, Core::DoLineStrategy<Core::Vector2>::Create(fromA, fromB), false));
    QueueAction(Core::CFlyAction::CreateMove(itemB->GetRoot(), kSwapTime, Core::DoLineStrategy<Core::Vector2>::Create(fromB, fromA), false))
        ->Then(Call(this, &CMysteryCastleCore::EvaluateRules));
}

void CMysteryCastleCore::Update(float)
{
    const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
    const bool down = Core::CInputManager::Instance().IsMouseButtonDown(sf::Mouse::Left);
    HoverRules(mouse);
    // A click counts on release, when the button was down in the previous frame and is up now. In
    // every other frame only the hover effect is updated.
    if (!m_wasPressed || down) {
        HoverItems(mouse);
    } else {
        const Core::THolder<CMysteryCastleSlot> target = SlotAt(mouse);
        // The first release picks an item and dims it, a second on the same item puts it back, and
        // one on another item tries a swap. A release on empty space or on an item that does not
        // fit leaves the pick as it is.
        if (!m_pickedSlot) {
            m_pickedSlot = target;
            if (m_pickedSlot)
                m_pickedSlot->GetItem()->GetPicture()->SetOpacity(0.7f);
        } else if (target == m_pickedSlot) {
            m_pickedSlot->GetItem()->GetPicture()->SetOpacity(1.0f);
            m_pickedSlot = {};
        } else if (target) {
            const auto fits = [](const Core::THolder<CMysteryCastleItem>& item, const Core::THolder<CMysteryCastleSlot>& slot) {
                return item->GetId() >= 8 ? slot->GetFamily() != 1 : slot->GetFamily() != 0;
            };
            // Both directions have to fit. Items 3 and 5 can change places, but 3 and 9 cannot,
            // because 9 may not enter a room of family 1.
            if (fits(m_pickedSlot->GetItem(), target) && fits(target->GetItem(), m_pickedSlot)) {
                m_pickedSlot->GetItem()->GetPicture()->SetOpacity(1.0f);
                SwapItems(m_pickedSlot, target);
            }
        }
    }
    m_wasPressed = down;
}

void CMysteryCastleCore::HoverItems(const Core::Vector2& world)
{
    const Core::THolder<CMysteryCastleSlot> slot = SlotAt(world);
    const Core::THolder<Core::CContainer> hovered = slot ? slot->GetItem()->GetPicture() : Core::THolder<Core::CContainer>();
    const auto scaleTo = [&](const Core::THolder<Core::CContainer>& picture, float scale) {
        AddAction(Core::CFlyAction::CreateScale(picture, kHoverTime,
            Core::DoLineStrategy<Core::Vector2>::Create(picture->GetScale(), Core::Vector2(scale, scale)), false));
    };
    // Acts only when the picture under the mouse changes, so a resting mouse does not add a new
    // action each frame. Scaling starts from the current size, so an unfinished growth turns back
    // without a jump.
    if (hovered && hovered != m_hoveredPicture) {
        if (m_hoveredPicture)
            scaleTo(m_hoveredPicture, m_itemScale);
        scaleTo(hovered, m_hoverScale);
        m_hoveredPicture = hovered;
    } else if (!hovered && m_hoveredPicture) {
        scaleTo(m_hoveredPicture, m_itemScale);
        m_hoveredPicture = {};
    }
}

std::vector<Core::THolder<CMysteryCastleItem>> CMysteryCastleCore::RuleItems(const Core::THolder<CMysteryCastleRule>& rule) const
{
    std::vector<Core::THolder<CMysteryCastleItem>> items;
    // The result holds two items for a rule with one relation and up to three otherwise.
    for (const int id : { rule->GetItemA(), rule->GetItemB(), rule->GetItemC() }) {
        if (id < 0)
            continue;
        const auto [c, r] = FindItem(id);
        if (const Core::THolder<CMysteryCastleSlot> slot = GetSlot(c, r))
            items.push_back(slot->GetItem());
    }
    return items;
}

void CMysteryCastleCore::HoverRules(const Core::Vector2& world)
{
    Core::THolder<CMysteryCastleRule> hovered;
    // There is no early exit, so the last rule in the list wins where cards overlap.
    for (const Core::THolder<CMysteryCastleRule>& rule : m_rules)
        if (rule->GetCard()->HitTest(world))
            hovered = rule;
    if (hovered == m_hoveredRule)
        return;
    const auto fadeAll = [&](float opacity, const std::vector<Core::THolder<CMysteryCastleItem>>& except) {
        for (const auto& column : m_grid) {
            for (const Core::THolder<CMysteryCastleSlot>& slot : column) {
                if (!slot || !slot->GetItem() || std::find(except.begin(), except.end(), slot->GetItem()) != except.end())
                    continue;
                const Core::THolder<Core::CContainer> picture = slot->GetItem()->GetPicture();
                AddAction(Core::CFlyAction::CreateFade(picture, kHoverTime,
                    Core::DoLineStrategy<float>::Create(picture->GetOpacity(), opacity), false));
            }
        }
    };
    // The old rule is undone before the new one is shown. In the reverse order, an item named by
    // both rules would lose its highlight, and the new text would be cleared.
    if (m_hoveredRule) {
        if (const Core::THolder<Core::CLabel> popup = m_back->GetPopUp())
            popup->SetText(L"");
        m_hoveredRule->SetHoverDim(false);
        for (const Core::THolder<CMysteryCastleItem>& item : RuleItems(m_hoveredRule))
            item->SetHighlight(false);
        fadeAll(1.0f, {});
        m_hoveredRule = {};
    }
    if (hovered) {
        BuildRuleText(hovered);
        m_hoveredRule = hovered;
        hovered->SetHoverDim(true);
        const std::vector<Core::THolder<CMysteryCastleItem>> items = RuleItems(hovered);
        for (const Core::THolder<CMysteryCastleItem>& item : items)
            item->SetHighlight(true);
        fadeAll(0.5f, items);
    }
}

void CMysteryCastleCore::BuildRuleText(const Core::THolder<CMysteryCastleRule>& rule)
{
    const auto name = [](int id) { return Core::GetText(L"Minigames.mcitem_" + std::to_wstring(id)); };
    const auto relation = [](int kind) {
        return kind >= 0 && kind <= 8 ? Core::GetText(kKindKeys[kind]) : std::wstring();
    };
    const std::wstring first = Core::Format(relation(rule->GetKind()), name(rule->GetItemA()), name(rule->GetItemB()));
    std::wstring second;
    // Without a third item this part stays empty and the text is just the first relation.
    if (rule->GetItemC() >= 0)
        second = Core::Format(relation(rule->GetSecondKind()), name(rule->GetItemB()), name(rule->GetItemC()));
    if (const Core::THolder<Core::CLabel> popup = m_back->GetPopUp())
        popup->SetText(first + L" " + second);
}

void CMysteryCastleCore::Reset()
{
    // Running flights and the pending evaluation go first, so that none of them acts on the board
    // that is being taken down.
    ClearActions();
    m_grid.clear();
    m_rules.clear();
    m_pickedSlot = {};
    m_hoveredRule = {};
    m_hoveredPicture = {};
    if (m_container)
        m_container->RemoveAllChildren();
    // Has to come before StartLevel, which blocks the input at its end if the state is still 1.
    m_state = 0;
    StartLevel();
}
