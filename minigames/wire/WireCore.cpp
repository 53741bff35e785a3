/*
 * Runs a puzzle in which the player drags nodes joined by wires until a wire covers each target
 * point. Create checks the level record, and StartLevel builds targets, nodes and wires in that
 * order, since the wires refer to the nodes by index. A press picks up a node, Update follows the
 * mouse until the button is released, and each move redraws the attached wires and tests for a
 * solution. A solved level finishes at once or first shows its prize, depending on the profile.
 * Hit tests use world coordinates, while node positions count from the design centre.
 */
#include "minigames/wire/WireCore.h"

#include "anims/minigames/wire/WireCPoint.h"
#include "anims/minigames/wire/WireCardMachine.h"
#include "anims/minigames/wire/WireLight.h"
#include "anims/minigames/wire/WireLine.h"
#include "anims/minigames/wire/WirePoint.h"
#include "anims/minigames/wire/WirePointImmuvable.h"
#include "anims/minigames2/folders/WireLevels.h"
#include "anims/images/ImageHandles.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/Profile.h"
#include "app/gamedata/MinigameTypes.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Format.h"
#include "core3/GameSound.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

// World coordinates minus this point give container coordinates: a mouse at (900, 600) is at (60,
// 75) in the container.
const Core::Vector2 kDesignCentre(840.0f, 525.0f);

// Points into the global level table, so the record is not owned here. A negative or too large
// level gives null, which callers must test.
const AD::WireLevelData* LevelRecord(int level)
{
    const std::vector<AD::WireLevelData>& table = g_gameDatabase.minigameLevels.wire;
    if (level < 0 || static_cast<std::size_t>(level) >= table.size())
        return nullptr;
    return &table[static_cast<std::size_t>(level)];
}

// Why the level cannot be built; empty when it can.
std::string CheckLevel(int level, const AD::WireLevelData& record)
{
    if (level >= CWireCore::kLevelScenes)
        return "no level scene";
    if (record.items.empty())
        return "no node";
    // A scene is built just to count its start places, as the record alone can't tell whether its
    // nodes fit. Spare places are allowed; spare nodes are not.
    const Core::THolder<CWireLevel> scene = CWireCore::CreateLevelScene(level);
    if (!scene)
        return "no level scene";
    const std::size_t places = scene->GetStartPoints().size();
    // The children link back to the scene: taken apart, it goes.
    scene->Remove(false);
    if (record.items.size() > places)
        return std::to_string(record.items.size()) + " nodes for " + std::to_string(places) + " start places";
    for (const AD::WireItemData& node : record.items)
        for (const int32_t other : node.values)
            if (other < 0 || static_cast<std::size_t>(other) >= record.items.size())
                return "a wire to node " + std::to_string(other);
    return std::string();
}

bool IsPlaying(const std::string& name) { return Core::CGameSound::Instance().IsAnyPlaying(name); }

// The foot of the perpendicular from p on the straight line through a and b (a.x != b.x).
Core::Vector2 Project(const Core::Vector2& p, const Core::Vector2& a, const Core::Vector2& b)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float qx = (a.x * dy * dy + p.x * dx * dx + (p.y - a.y) * dx * dy) / (dx * dx + dy * dy);
    return Core::Vector2(qx, a.y + dy * (qx - a.x) / dx);
}

} // namespace

// Looks the scene up by name, so level 3 needs "WireLevel3". The result is a separate scene for
// each call, empty when there is no such factory.
Core::THolder<CWireLevel> CWireCore::CreateLevelScene(int level)
{
    const Core::THolder<Core::IContainerR> factory = Anims::WireLevels::Get("WireLevel" + std::to_string(level));
    if (!factory)
        return {};
    return factory->Create().Cast<CWireLevel>();
}

// A refused level is logged and gives an empty handle, so the constructor is reached only with a
// record that passed the checks.
Core::THolder<CMiniGameCoreBase> CWireCore::Create(int level, Core::THolder<Core::CContainer> container)
{
    const AD::WireLevelData* record = LevelRecord(level);
    if (!record) {
        Core::Log("Wire:\tno level " + std::to_string(level) + " in the level table");
        return {};
    }
    if (const std::string fault = CheckLevel(level, *record); !fault.empty()) {
        Core::Log("Wire:\tlevel " + std::to_string(level) + " refused: " + fault);
        return {};
    }
    return Core::THolder<CMiniGameCoreBase>(new CWireCore(level, std::move(container)));
}

CWireCore::CWireCore(int level, Core::THolder<Core::CContainer> container)
    : CMiniGameCoreBase(level, std::move(container))
    , m_aspectMismatch(Core::CDevice::Instance().IsAspectMismatch())
{
    if (const AD::WireLevelData* record = LevelRecord(level))
        m_levelRecord = record->common;
}

CWireCore::~CWireCore()
{
    // Pending actions go first, because the prize delay calls back into this object.
    ClearActions();
    m_targets.clear();
    m_lines.clear();
    m_nodes.clear();
    m_areaComponents.clear();
    m_draggedNode = {};
    if (m_levelScene) {
        if (m_container)
            m_container->RemoveChild(m_levelScene);
        m_levelScene->Remove(false);
    }
    // The background's sheet is unloaded explicitly, as dropping the handles above doesn't touch
    // it.
    if (const Core::THolder<Core::CTextureResource> back = Anims::Images::Img_Minigames_Wire_WireBack_png())
        if (const Core::THolder<Core::CSheet> sheet = back->GetSheet())
            sheet->Unload();
}

void CWireCore::PlaceMachine()
{
    // Update can call this before StartLevel has made the machine, hence the test.
    if (m_cardMachine)
        m_cardMachine->SetPosition(m_aspectMismatch ? 0.0f : kMachineX, 0.0f);
}

void CWireCore::StartLevel()
{
    CMiniGameCoreBase::StartLevel();
    // Copied again from the table because ShowPrize overwrites value8 in this copy; a restart thus
    // begins with the table's values.
    if (const AD::WireLevelData* record = LevelRecord(m_level))
        m_levelRecord = record->common;
    m_levelScene = CreateLevelScene(m_level);
    if (!m_levelScene)
        return;
    // Depths are offsets from m_baseDepth: machine 1, scene 2, wires 4, nodes 5, light 9. Keep
    // these steps when adding a layer.
    m_levelScene->SetDepth(m_baseDepth + 2);
    m_wireLight = Core::THolder<Core::CContainer>(Anims::CWireLight::New());
    m_wireLight->SetDepth(m_baseDepth + 9);
    m_wireLight->SetPosition(304.0f, 0.0f);
    m_cardMachine = Core::THolder<CWireMachine>(Anims::CWireCardMachine::New());
    PlaceMachine();
    m_cardMachine->SetDepth(m_baseDepth + 1);
    if (m_container) {
        m_container->AddChild(m_cardMachine);
        m_container->AddChild(m_levelScene);
        m_container->AddChild(m_wireLight);
    }
    BuildTargets();
    BuildNodes();
    BuildLines();
    // A point far off the board hits no node, so the movable ones all start out inactive.
    UpdateHover(Core::Vector2(-3000.0f, -3000.0f));
    // Input opens before the check, which closes it again when the start layout already solves the level.
    m_inputBlocked = false;
    CheckSolved();
    // The order matters: KeepInside addresses these areas by index. Both lists are appended to, so
    // they must be empty when the level starts.
    const Core::THolder<Core::CComponent> areas[] = { m_cardMachine->GetHT1(), m_cardMachine->GetHT2(),
        m_cardMachine->GetHT3(), m_cardMachine->GetHT4(), m_cardMachine->GetHT5(), m_cardMachine->GetHT6(),
        m_cardMachine->GetHT7(), m_cardMachine->GetHT8() };
    for (const Core::THolder<Core::CComponent>& area : areas) {
        m_areaComponents.push_back(area);
        // A missing area still adds an empty rectangle, which keeps the later indices in place.
        Core::Bounds bounds = area ? area->GetBounds() : Core::Bounds();
        bounds.left -= kDesignCentre.x;
        bounds.right -= kDesignCentre.x;
        bounds.top -= kDesignCentre.y;
        bounds.bottom -= kDesignCentre.y;
        m_areaRects.push_back(bounds);
    }
}

void CWireCore::BuildTargets()
{
    for (const Core::THolder<Core::CComponent>& marker : m_levelScene->GetWirePoints())
        m_targets.push_back(CWirePoint::Create(marker.Cast<CWirePointAnim>(), false));
}

// Keeps m_nodes in the order of the record's items, because BuildLines uses the same index for
// both. The item's flag chooses the picture and whether the node can be dragged.
void CWireCore::BuildNodes()
{
    const AD::WireLevelData* record = LevelRecord(m_level);
    if (!record)
        return;
    const std::vector<Core::THolder<Core::CComponent>>& places = m_levelScene->GetStartPoints();
    for (std::size_t i = 0; i < record->items.size() && i < places.size(); ++i) {
        const bool movable = record->items[i].flag;
        const Core::THolder<CWirePointAnim> picture = movable
            ? Core::THolder<CWirePointAnim>(Anims::CWirePoint::New())
            : Core::THolder<CWirePointAnim>(Anims::CWirePointImmuvable::New());
        picture->SetPosition(places[i]->GetPosition());
        m_nodes.push_back(CWirePoint::Create(picture, movable));
        picture->SetDepth(m_baseDepth + 5);
        if (m_container)
            m_container->AddChild(picture);
    }
}

void CWireCore::PlaceWire(const Core::THolder<Core::CContainer>& picture, const Core::Vector2& from, const Core::Vector2& to)
{
    const Core::Vector2 middle((from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f);
    picture->SetPosition(middle);
    picture->SetRotation(std::atan2(to.y - middle.y, to.x - middle.x));
    // The x scale is half the wire's length, measured from its middle. A wire from (0, 0) to (60,
    // 80) gets middle (30, 40) and scale 50.
    picture->SetScale(std::hypot(to.x - middle.x, to.y - middle.y), kWireWidth);
}

// Needs BuildNodes to have run. A pair that is listed at both of its nodes gets two wires, one for
// each entry.
void CWireCore::BuildLines()
{
    const AD::WireLevelData* record = LevelRecord(m_level);
    if (!record)
        return;
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        for (const int32_t j : record->items[i].values) {
            if (j < 0 || static_cast<std::size_t>(j) >= m_nodes.size())
                continue;
            const Core::THolder<Core::CContainer> picture(Anims::CWireLine::New());
            PlaceWire(picture, m_nodes[i]->GetPosition(), m_nodes[static_cast<std::size_t>(j)]->GetPosition());
            picture->SetDepth(m_baseDepth + 4);
            if (m_container)
                m_container->AddChild(picture);
            m_lines.push_back(CWireLine::Create(picture, m_nodes[i], m_nodes[static_cast<std::size_t>(j)]));
        }
    }
}

Core::THolder<CWirePoint> CWireCore::FindNodeAt(const Core::Vector2& world) const
{
    // Where nodes overlap, the first in record order wins.
    for (const Core::THolder<CWirePoint>& node : m_nodes)
        if (node->GetVisual() && node->GetVisual()->HitTest(world))
            return node;
    return {};
}

void CWireCore::UpdateHover(const Core::Vector2& world)
{
    const Core::THolder<CWirePoint> hovered = FindNodeAt(world);
    // Clearing the movable nodes before marking one leaves at most one active. Fixed nodes are
    // never marked.
    for (const Core::THolder<CWirePoint>& node : m_nodes)
        if (node->IsMovable())
            node->SetInactive();
    if (hovered && hovered->IsMovable())
        hovered->SetActive();
}

void CWireCore::OnMouseDown(Core::Vector2 position, sf::Mouse::Button button)
{
    // A second press during a drag is ignored, so the held node can't be swapped for another.
    if (m_inputBlocked || button != sf::Mouse::Left || m_draggedNode)
        return;
    const Core::Vector2 world(position.x + kDesignCentre.x, position.y + kDesignCentre.y);
    m_draggedNode = FindNodeAt(world);
    if (!m_draggedNode || !m_draggedNode->IsMovable()) {
        // Must be emptied again for a fixed node, or Update would take it as being dragged.
        m_draggedNode = {};
        return;
    }
    if (!IsPlaying("Puzz_card"))
        Core::PlaySound("Puzz_card", false, 0.0f);
    UpdateHover(world);
    const Core::Vector2 at = m_draggedNode->GetPosition();
    // Remembers where on the node the press landed, so that it doesn't jump to the mouse. With the
    // node at (100, 50) and a press at (104, 47) the offset is (4, -3), which DragTo subtracts.
    m_grabOffset = Core::Vector2(position.x - at.x, position.y - at.y);
}

void CWireCore::Update(float dt)
{
    CMiniGameCoreBase::Update(dt);
    // The aspect can change while the level runs, so it is compared on each update and the machine
    // is moved only on a change.
    if (const bool mismatch = Core::CDevice::Instance().IsAspectMismatch(); mismatch != m_aspectMismatch) {
        m_aspectMismatch = mismatch;
        PlaceMachine();
    }
    const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
    if (!m_draggedNode) {
        UpdateHover(mouse);
        return;
    }
    if (m_inputBlocked)
        return;
    // The release is found by polling the button, not through an event.
    if (!Core::CInputManager::Instance().GetWindow().IsMouseButtonDown(sf::Mouse::Left)) {
        if (!IsPlaying("Puzz_card_tone"))
            Core::PlaySound("Puzz_card_tone", false, 0.0f);
        m_draggedNode = {};
    }
    // Skips moving the node and testing the wires while the mouse stands still.
    if (mouse.x != m_lastMousePosition.x || mouse.y != m_lastMousePosition.y) {
        DragTo(mouse);
        m_lastMousePosition = mouse;
    }
}

// Turns the mouse into a node position and limits it to the board. The mouse itself is tested
// against the areas, not the node's centre; being in one area is enough to leave the position as
// it is.
void CWireCore::DragTo(const Core::Vector2& mouse)
{
    Core::Vector2 p(mouse.x - kDesignCentre.x - m_grabOffset.x, mouse.y - kDesignCentre.y - m_grabOffset.y);
    bool inside = false;
    for (const Core::THolder<Core::CComponent>& area : m_areaComponents)
        inside = inside || (area && area->HitTest(mouse));
    if (!inside)
        p = KeepInside(p);
    // Stored after limiting, since KeepInside reads it on the next move to choose the edge to
    // slide along.
    m_lastDragPosition = p;
    MoveDraggedNode(p);
}

// Moves a point outside the outline made by the first six area rectangles onto an edge of it. The
// branches are tried in order and the first match decides, so moving one changes the result where
// their conditions overlap.
Core::Vector2 CWireCore::KeepInside(Core::Vector2 p) const
{
    // Indices up to 5 are used below, so with fewer rectangles the point is returned unlimited.
    if (m_areaRects.size() < 6)
        return p;
    const auto L = [&](int k) { return m_areaRects[static_cast<std::size_t>(k)].left; };
    const auto R = [&](int k) { return m_areaRects[static_cast<std::size_t>(k)].right; };
    const auto T = [&](int k) { return m_areaRects[static_cast<std::size_t>(k)].top; };
    const auto B = [&](int k) { return m_areaRects[static_cast<std::size_t>(k)].bottom; };
    const float lx = m_lastDragPosition.x;
    // These refer to p itself, so after a projection is assigned to p, the tests that follow see
    // the projected point.
    float& x = p.x;
    float& y = p.y;
    // At a corner between two rectangles the last position tells from which side the node came, and
    // so along which edge it slides.
    if (y < T(0) && L(0) <= x && x <= R(0)) {
        y = T(0);
    } else if (x < L(0) && y < T(1) && lx >= L(0)) {
        // Suppose L(0) is -100, T(1) is -120 and the point is (-130, -150). Coming from x -90 it
        // stops at (-100, -150), against the side of rectangle 0. Coming from x -110 the next
        // branch puts it at (-130, -120), on top of rectangle 1.
        x = L(0);
        if (y < T(0))
            y = T(0);
    } else if (x < L(0) && y < T(1) && lx < L(0)) {
        y = T(1);
        if (x < L(1))
            x = L(1);
    } else if (x > R(0) && y < T(1) && lx <= R(0)) {
        x = R(0);
        if (y < T(0))
            y = T(0);
    } else if (x > R(0) && y < T(1) && lx > R(0)) {
        y = T(1);
        if (x > R(1))
            x = R(1);
    } else if (x < L(1) && T(1) <= y && y <= B(1)) {
        x = L(1);
    } else if (x > R(1) && T(1) <= y && y <= B(1)) {
        x = R(1);
    } else if (y > B(3) && L(3) <= x && x <= R(3)) {
        y = B(3);
    } else if (x < L(3) && y > B(2)) {
        // The lower left edge is slanted, from the bottom left corner of rectangle 2 to that of
        // rectangle 3. The point drops onto it at a right angle, then snaps to the nearer corner
        // if it went past an end.
        p = Project(p, Core::Vector2(L(2), B(2)), Core::Vector2(L(3), B(3)));
        if (y > B(3))
            p = Core::Vector2(L(3), B(3));
        if (x < L(2))
            p = Core::Vector2(L(2), B(2));
    } else if (y > B(1) && x < L(2) && lx >= L(2)) {
        x = L(2);
        if (y > B(2))
            y = B(2);
    } else if (y > B(1) && x < L(2) && lx < L(2)) {
        y = B(1);
        if (x < L(1))
            x = L(1);
    } else if (y > B(1) && x > R(5)) {
        // The slanted edge on the right, from the bottom right corner of rectangle 5 to that of
        // rectangle 1, treated the same way.
        p = Project(p, Core::Vector2(R(5), B(5)), Core::Vector2(R(1), B(1)));
        if (y > B(5))
            p = Core::Vector2(R(5), B(5));
        if (x > R(1))
            p = Core::Vector2(R(1), B(1));
    } else if (x > R(3) && y > B(4) && lx <= R(3)) {
        // The remaining branches handle the steps between rectangles 3, 4 and 5, again choosing
        // side or bottom by the last x.
        x = R(3);
        if (y > B(3))
            y = B(3);
    } else if (x > R(3) && y > B(4) && lx > R(3)) {
        y = B(4);
        if (x > R(4))
            x = R(4);
    } else if (x > R(4) && y > B(5) && lx <= R(4)) {
        x = R(4);
        if (y > B(4))
            y = B(4);
    } else if (x > R(4) && y > B(5) && lx > R(4)) {
        y = B(5);
        if (x > R(5))
            x = R(5);
    }
    return p;
}

void CWireCore::MoveDraggedNode(Core::Vector2 position)
{
    // Empty when Update has just released the node: nothing moves then, but the check below still
    // runs.
    if (m_draggedNode) {
        m_draggedNode->GetVisual()->SetPosition(position);
        // Only wires with the dragged node at one end are placed again; for the others GetOtherEnd
        // gives nothing.
        for (const Core::THolder<CWireLine>& line : m_lines)
            if (const Core::THolder<CWirePoint> other = line->GetOtherEnd(m_draggedNode))
                PlaceWire(line->GetSprite(), other->GetPosition(), position);
    }
    CheckSolved();
}

void CWireCore::CheckSolved()
{
    // The marks are rebuilt from nothing on each check, so a target that a wire has left counts as
    // uncovered again.
    for (const Core::THolder<CWirePoint>& target : m_targets)
        target->SetOnWire(false);
    // One covering wire is enough, so a marked target isn't tested against the rest.
    for (const Core::THolder<CWireLine>& line : m_lines)
        for (const Core::THolder<CWirePoint>& target : m_targets)
            if (!target->IsOnWire())
                target->TestOnSegment(line->GetFirst()->GetPosition(), line->GetSecond()->GetPosition());
    for (const Core::THolder<CWirePoint>& target : m_targets)
        if (!target->IsOnWire())
            return;
    const std::wstring key = Core::Format(L"{0}_{1}", FindMinigameEntry(GetType()).name, m_level);
    // With the profile's flag set for this level the prize is skipped and the level ends directly.
    if (CProfileManager::Instance().GetCurrentProfile().puzzleLevelStates[key].firstFlag)
        Finish();
    else
        ShowPrize();
    Core::PlaySound("Puzz_wire", false, 0.0f);
    Core::PlaySound("Puzz_wire_dispencer", false, 0.0f);
}

// Shows one kind of prize on the machine's card, plays the machine's clip and ends the level after
// kPrizeDelay. Coins come first, then the sum of value1 to value5, then the item's text.
void CWireCore::ShowPrize()
{
    // Stops presses and the current drag while the prize is showing; StartLevel opens input again.
    m_inputBlocked = true;
    m_prizeCard = m_cardMachine->GetCard();
    const int coins = GetReward();
    m_levelRecord.value8 = coins;
    const int total = m_levelRecord.value1 + m_levelRecord.value2 + m_levelRecord.value3 + m_levelRecord.value4
        + m_levelRecord.value5;
    if (m_prizeCard) {
        const auto hide = [](const Core::THolder<Core::CComponent>& child) {
            if (child)
                child->SetOpacity(0.0f);
        };
        std::wstring text;
        if (coins > 0) {
            hide(m_prizeCard->GetGem());
            hide(m_prizeCard->GetItem());
            hide(m_prizeCard->GetItemText());
            // With 50 coins the card reads "50", even if the record's other values add up to
            // something too.
            text = std::to_wstring(coins);
        } else if (total > 0) {
            hide(m_prizeCard->GetGold());
            hide(m_prizeCard->GetItem());
            hide(m_prizeCard->GetItemText());
            text = std::to_wstring(total);
        } else {
            hide(m_prizeCard->GetText2());
            hide(m_prizeCard->GetGem());
            hide(m_prizeCard->GetGold());
            if (const Core::THolder<Core::CLabel> item = m_prizeCard->GetItemText().Cast<Core::CLabel>())
                item->SetText(Core::GetTextByKey(Utf8ToWString(m_levelRecord.text2), L"Minigames"));
        }
        // In the item case text is still empty, so the hidden amount label is left alone.
        if (const Core::THolder<Core::CLabel> amount = m_prizeCard->GetText2().Cast<Core::CLabel>(); amount && !text.empty())
            amount->SetText(text);
    }
    m_cardMachine->PlayClip();
    AddAction(Core::CWaitAction::Create(kPrizeDelay))
        ->Then(Core::Execute(Core::CMethodDelegate0<CWireCore, void>::Create(this, &CWireCore::Solve)));
}

void CWireCore::Solve() { Finish(); }

// Takes the level apart and builds it anew through StartLevel.
void CWireCore::Reset()
{
    ClearActions();
    m_targets.clear();
    m_lines.clear();
    m_nodes.clear();
    m_areaComponents.clear();
    // StartLevel appends, so without this the old rectangles would stay at the indices KeepInside
    // reads.
    m_areaRects.clear();
    m_draggedNode = {};
    m_prizeCard = {};
    m_lastDragPosition = Core::Vector2();
    m_lastMousePosition = Core::Vector2();
    // Removes the old pictures before StartLevel adds new ones to the same container; otherwise
    // both sets would be there.
    if (m_container)
        m_container->RemoveAllChildren();
    m_state = 0;
    StartLevel();
}
