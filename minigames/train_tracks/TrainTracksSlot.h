#pragma once
// The Train Tracks board's cells and pieces. A piece is a track the player turns a quarter turn at a
// time (straight, curve, double curve, crossing: kinds 0 to 3) or a fixed obstacle (rocks, signs and
// boxes: kinds 4 to 10). Each side of a piece carries the number of the track that leaves through it, 0
// where none does; the two sides with the same number are joined. A cell holds one piece and at most one
// stone, which the train loads when it passes.

#include "core3/Action.h"
#include "core3/Container.h"
#include "core3/RefCount.h"
#include "core3/Registry/ContainerR.h"
#include "minigames/pieces/TrainPipeAnim.h"

#include <string>

// The track numbers of the four sides of a piece.
struct TrainTrackIds {
    int left = 0;
    int up = 0;
    int down = 0;
    int right = 0;

    // The side a unit step (y downwards) leaves through: up (0, -1), down (0, 1), left (-1, 0), right
    // (1, 0); 0 for anything else.
    int Side(int dx, int dy) const;
    // One clockwise quarter turn: each number moves on to the next side.
    TrainTrackIds Turned() const { return { down, left, right, up }; }
    bool operator==(const TrainTrackIds&) const = default;
};

class CTrainTracksPipe : public Core::CRefCount, public Core::CActionWorker {
public:
    static constexpr int kTrackKinds = 4;
    static constexpr int kKinds = 11;

    // Whether the kind is one of the board's pieces (0 to 10).
    static bool IsKnownKind(int kind) { return kind >= 0 && kind < kKinds; }
    static bool IsTrackKind(int kind) { return kind >= 0 && kind < kTrackKinds; }
    // The tracks of a piece of that kind in its rotation state (1 to 4, 1 unturned); none for an obstacle
    // or an unknown kind.
    static TrainTrackIds TracksOf(int kind, int rotationState);

    static Core::THolder<CTrainTracksPipe> Create(int kind, int rotationState);
    CTrainTracksPipe(int kind, int rotationState);
    // The picture leaves its parent.
    ~CTrainTracksPipe() override;

    // One clockwise quarter turn: the tracks at once, the picture in a 0.2 s turn that swells and shrinks
    // back, after the turns clicked before it.
    void Rotate();
    // n clockwise quarter turns of the tracks; nothing for n <= 0.
    void RotateConnections(int n);
    // On: lights track 1 or 2 where the picture has its glow; off: both glows dark.
    void SetGlow(bool on, int track);

    Core::THolder<CTrainPipeAnim> GetPicture() const { return m_picture; }
    const TrainTrackIds& GetTracks() const { return m_tracks; }
    bool IsRotatable() const { return m_rotatable != 0; }
    int GetRotationState() const { return m_rotationState; }
    float GetQuarterTurns() const { return m_quarterTurns; }
    const std::string& GetKindText() const { return m_kindText; }

private:
    // The tracks, the turnable flag and the picture of the kind (given in decimal).
    void CreateVisual(const std::string& kind);

    Core::THolder<CTrainPipeAnim> m_picture;
    float m_quarterTurns = 0.0f;
    TrainTrackIds m_tracks;
    int m_rotationState = 1;
    std::string m_kindText;
    int m_rotatable = 0;
};

class CTrainTracksSlot : public Core::CRefCount, public Core::CActionWorker {
public:
    static constexpr float kStoneFadeTime = 0.5f;
    static constexpr float kReleaseDelay = 0.5f;
    static constexpr int kStoneDepthAbove = 10;

    static Core::THolder<CTrainTracksSlot> Create(float x, float y, float column, float row);
    CTrainTracksSlot(float x, float y, float column, float row);
    // The piece and the stone go; the picture leaves its parent.
    ~CTrainTracksSlot() override;

    // Puts a stone of the kind (0 gold, 1 to 4 gems) on the cell, fading in. False, and nothing changes,
    // when the cell holds a stone (or gave one away within the last half second) or its piece does not
    // turn.
    bool PlaceStone(int kind);
    // Takes the stone off the cell's picture: its kind, or -1 without one. The cell keeps the stone's
    // picture (GetStone) for half a second and takes no new stone meanwhile.
    int TakeStone();
    void ReleaseStone();
    void UpdateActions(float dt) { Core::CActionWorker::UpdateActions(dt); }

    void SetPipe(Core::THolder<CTrainTracksPipe> pipe) { m_pipe = std::move(pipe); }
    Core::THolder<CTrainTracksPipe> GetPipe() const { return m_pipe; }
    Core::THolder<Core::CContainer> GetPicture() const { return m_picture; }
    Core::THolder<Core::CContainer> GetStone() const { return m_stone; }
    int GetStoneKind() const { return m_stoneKind; }
    bool HasStone() const { return static_cast<bool>(m_stone); }
    Core::Vector2 GetPosition() const { return Core::Vector2(m_x, m_y); }
    int GetColumn() const { return static_cast<int>(m_column); }
    int GetRow() const { return static_cast<int>(m_row); }

private:
    Core::THolder<CTrainTracksPipe> m_pipe;
    float m_column;
    float m_row;
    float m_x;
    float m_y;
    Core::THolder<Core::CContainer> m_picture;
    Core::THolder<Core::CContainer> m_stone;
    int m_stoneKind = -1;
};

// The factory registered under the name in the Train Tracks pieces' folder ("TStone0" to "TStone4" for
// the stones); empty for a name it does not have.
Core::THolder<Core::IContainerR> GetTrainTracksPipesFactory(const std::string& name);
