#pragma once
// Wire (minigame type 7): a level scene with target markers and a small graph of nodes joined by
// straight wires. The player drags the movable nodes (the wires stretch and turn with them) inside the
// play area framed by the card machine; the level is solved when every target lies on a wire. A first
// win has the machine hand out a prize card showing the reward, and the level ends 1.5 s later; a level
// won before ends at once. No loss, no timer. A level is refused at load when it has no scene (levels 0
// to 14 have one), no node, more nodes than the scene has start places, or a wire to a node that does
// not exist.

#include "anims/registry/WireCard.h"
#include "anims/registry/WireLevel.h"
#include "anims/registry/WireMachine.h"
#include "core3/Bounds.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/wire/WirePoint.h"

#include <string>
#include <vector>

class CWireCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 7;
    static constexpr int kBaseDepth = 1000;
    static constexpr int kLevelScenes = 15;
    static constexpr float kPrizeDelay = 1.5f;
    static constexpr float kWireWidth = 6.0f;
    // The card machine's x when the display's aspect matches the design's, and when it does not.
    static constexpr float kMachineX = -110.0f;

    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);
    // The level scene "WireLevel<n>"; empty when there is none.
    static Core::THolder<CWireLevel> CreateLevelScene(int level);

    CWireCore(int level, Core::THolder<Core::CContainer> container);
    ~CWireCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) override;
    // Ends the level at once.
    void Solve() override;
    int GetType() override { return kType; }

    // ---- read by tests and the screen ----
    const std::vector<Core::THolder<CWirePoint>>& GetTargets() const { return m_targets; }
    const std::vector<Core::THolder<CWirePoint>>& GetNodes() const { return m_nodes; }
    const std::vector<Core::THolder<CWireLine>>& GetLines() const { return m_lines; }
    Core::THolder<CWirePoint> GetDraggedNode() const { return m_draggedNode; }
    Core::THolder<CWireLevel> GetLevelScene() const { return m_levelScene; }
    Core::THolder<CWireMachine> GetCardMachine() const { return m_cardMachine; }
    Core::THolder<CWireCard> GetPrizeCard() const { return m_prizeCard; }
    const std::vector<Core::Bounds>& GetAreaRects() const { return m_areaRects; }

private:
    void BuildTargets();
    void BuildNodes();
    void BuildLines();
    // The first node, in node order, whose picture holds the world point; empty for none.
    Core::THolder<CWirePoint> FindNodeAt(const Core::Vector2& world) const;
    // Movable nodes show inactive but the one under the world point.
    void UpdateHover(const Core::Vector2& world);
    // The dragged node follows the world mouse position, kept inside the play area.
    void DragTo(const Core::Vector2& mouse);
    // The node position p slid onto the border of the play area where it lies outside.
    Core::Vector2 KeepInside(Core::Vector2 p) const;
    void MoveDraggedNode(Core::Vector2 position);
    void CheckSolved();
    void ShowPrize();
    void PlaceMachine();
    static void PlaceWire(const Core::THolder<Core::CContainer>& picture, const Core::Vector2& from, const Core::Vector2& to);

    std::vector<Core::THolder<CWirePoint>> m_targets;
    std::vector<Core::THolder<CWireLine>> m_lines;
    std::vector<Core::THolder<CWirePoint>> m_nodes;
    Core::THolder<CWirePoint> m_draggedNode;
    Core::Vector2 m_lastDragPosition;
    Core::Vector2 m_grabOffset;
    Core::Vector2 m_lastMousePosition;
    int m_baseDepth = kBaseDepth;
    Core::THolder<CWireLevel> m_levelScene;
    Core::THolder<CWireMachine> m_cardMachine;
    Core::THolder<Core::CContainer> m_wireLight;
    std::vector<Core::Bounds> m_areaRects;
    Core::THolder<CWireCard> m_prizeCard;
    std::vector<Core::THolder<Core::CComponent>> m_areaComponents;
    bool m_aspectMismatch = false;
};
