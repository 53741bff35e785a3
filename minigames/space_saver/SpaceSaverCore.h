#pragma once
// Space Saver (minigame type 10): a sliding packing puzzle on a grid of 100-pixel cells. Each level puts
// pieces made of whole cells on a board; the player drags them (or clicks one to carry it and clicks
// again to drop it), a dragged piece pushes the pieces it runs into, the board edges stop everything,
// and dropped pieces slide onto whole cells. The level is won once nothing is settling and every
// piece's top-left cell lies in column 6 or further right. No loss.
//
// Pieces move in small axis-aligned steps of one piece, the active piece; a step pushes every piece the
// mover runs into, and a step whose chain would cross the board edge is undone as a whole. After every
// frame's moves, pieces that overlap or stick out are pushed apart in 0.1-pixel steps.
//
// A level is refused at load (logged) when it cannot be played to a win: a board that is empty, larger
// than the grid the pieces are tracked on or ending before column 6; a piece without a scene, with a
// mask that does not match its size, without filled cells or with more than the ten shadow squares;
// pieces outside the board or on one another at the start; or pieces that cannot all be packed from
// column 6 on.

#include "anims/minigames/space_saver/SpaceSaverBackAnim.h"
#include "app/MinigameLevels.h"
#include "core3/Container.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"
#include "minigames/core/MiniGameCoreBase.h"

#include <string>
#include <vector>

// One piece of the level: its scene in the core's container and its cell mask.
class CSpaceSaverNewItem : public Core::CRefCount {
public:
    // The piece record `pieceIndex` of level `level`; its scene is created from the piece's name (an
    // empty component when no scene has that name).
    CSpaceSaverNewItem(int level, int pieceIndex);

    bool IsFilled(int column, int row) const;
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int CountFilled() const;
    Core::Vector2 GetPosition() const { return m_component->GetPosition(); }

    Core::THolder<Core::CContainer> m_component;
    // The current cell (column, row), refreshed every frame from the position.
    Core::Vector2 m_cell;
    std::vector<int32_t> m_mask;
    int m_levelIndex = 0;
    int m_pieceIndex = 0;
    Core::Vector2 m_grabOffset;
    // The position before the last move, for undoing a refused step.
    Core::Vector2 m_savedPosition;

private:
    // Copied from the piece record so that the piece stays whole whatever happens to the table.
    int m_width = 0;
    int m_height = 0;
};

class CSpaceSaverNewCore : public CMiniGameCoreBase {
public:
    static constexpr int kType = 10;
    static constexpr float kCellSize = 100.0f;
    static constexpr int kShadowSquares = 10;
    // The grid pieces are tracked on: columns 0 to 9, rows 0 to 6.
    static constexpr int kMaxColumns = 10;
    static constexpr int kMaxRows = 7;
    // Every piece's top-left cell must reach this column.
    static constexpr int kGoalColumn = 6;
    // A release this close to its press is a click: the piece is carried until the next press.
    static constexpr float kClickDistance = 5.0f;
    using Item = Core::THolder<CSpaceSaverNewItem>;
    using ItemList = std::vector<Item>;

    // The core for the level, or empty (logged) when the level table has no playable level for it.
    static Core::THolder<CMiniGameCoreBase> Create(int level, Core::THolder<Core::CContainer> container);
    // Why the level cannot be played to a win; empty when it can.
    static std::string CheckLevel(const AD::SpaceSaverLevelData& level);

    CSpaceSaverNewCore(int level, Core::THolder<Core::CContainer> container);
    ~CSpaceSaverNewCore() override;

    void Update(float dt) override;
    void Reset() override;
    void OnScreenClick() override { }
    void StartLevel() override;
    // Presses and releases are read from the mouse in Update.
    void OnMouseDown(Core::Vector2, sf::Mouse::Button) override { }
    void Solve() override;
    int GetType() override { return kType; }

    // ---- board geometry, in the container's coordinates ----
    Core::Vector2 CellToPosition(float column, float row) const;
    // The cell (column, row) a piece at the position settles onto, kept on the tracked grid.
    Core::Vector2 PositionToCell(const Core::Vector2& position) const;

    // ---- read by tests ----
    const ItemList& GetPieces() const { return m_pieces; }
    Item GetPickedPiece() const { return m_pickedPiece; }
    bool IsDragging() const { return m_dragging; }
    bool IsCarrying() const { return m_carrying; }
    const ItemList& GetSettleList() const { return m_settleList; }
    const std::vector<Core::THolder<Core::CContainer>>& GetShadowSquares() const { return m_shadowSquares; }
    std::size_t GetContactCount() const { return m_contacts.size(); }
    Core::THolder<Anims::CSpaceSaverBackAnim> GetBackAnim() const { return m_backAnim; }
    // The world position of the centre of the piece's cell (column, row).
    Core::Vector2 CellOnScreen(const Item& piece, int column, int row) const;

private:
    using Pair = std::vector<Item>;

    Core::Vector2 BoardOrigin() const;
    Item FindPieceAt(const Core::Vector2& world) const;
    void HideShadow();
    void ShowShadow();
    void TrackCells();
    void OnPress(float x, float y);
    void OnRelease(float x, float y);
    // Picks up the piece again where the mouse is: grab offset, drag target and step start.
    void Grab(float x, float y);
    // The win test: nothing settling and every piece from the goal column on; then Finish and true.
    bool IsSolved();

    // ---- movement ----
    bool HitsBoardEdge(const Item& piece, float dx, float dy) const;
    bool Collides(const Item& a, const Item& b, float dx, float dy, float tolerance) const;
    bool InContact(const Item& a, const Item& b) const;
    float MoveTolerance(const Item& a, const Item& b) const;
    bool PushMove(const Item& piece, float dx, float dy);
    bool Step(float dx, float dy);
    bool StepLeft();
    bool StepRight();
    bool StepUp();
    bool StepDown();
    void RecordContact(const Item& a, const Item& b);
    void CommitContacts();
    void PruneContacts();
    void SeparationPasses();
    void DragStep(float x, float y);
    void IdleStep();

    float m_cellWidth = kCellSize;
    float m_cellHeight = kCellSize;
    float m_rowOffset = 60.0f;
    Core::THolder<Anims::CSpaceSaverBackAnim> m_backAnim;
    Item m_pickedPiece;
    Item m_activePiece;
    ItemList m_pieces;
    bool m_carrying = false;
    bool m_leftWasDown = false;
    Core::Vector2 m_pressPosition;
    bool m_dragging = false;
    float m_settleSpeed = 500.0f;
    float m_dragSpeed = 2000.0f;
    Core::Vector2 m_dragTarget;
    Core::Vector2 m_stepStart;
    float m_dragStepLimit = 0.0f;
    float m_horizontalStep = 0.0f;
    float m_verticalStep = 0.0f;
    float m_settleStepLimit = 0.0f;
    ItemList m_moved;
    float m_deadZone = 1.0f;
    float m_columns = 0.0f;
    float m_rows = 0.0f;
    std::vector<Core::THolder<Core::CContainer>> m_shadowSquares;
    int m_dragSubSteps = 25;
    int m_subSteps = 1;
    std::vector<Pair> m_contacts;
    std::vector<Pair> m_newContacts;
    bool m_contactRecordingOff = false;
    ItemList m_settleList;
};
