#pragma once
// The pieces of Hex Connect: a hexagonal piece with a stick (or none) on each of its six sides, the cell
// of the board that holds one, and the hexagon geometry that places the cells.
//
// A piece numbers its sides clockwise from the upper right: 0 upper right, 1 right, 2 lower right,
// 3 lower left, 4 left, 5 upper left. Each side shows its short stick while it is not joined and its
// long stick once it is.

#include "anims/minigames/hex_connect/HexPipe.h"
#include "anims/minigames/hex_connect/HexSlot.h"
#include "app/MinigameLevels.h"
#include "core3/Container.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

#include <string>
#include <vector>

class CHexConnectPipe : public Core::CRefCount {
public:
    // The piece as the level record gives it (no sticks at all when its list is empty).
    explicit CHexConnectPipe(const AD::HexConnectLineData& piece);
    ~CHexConnectPipe() override;

    Core::THolder<Anims::CHexPipe> GetScene() const { return m_scene; }
    Core::Vector2 GetPosition() const;
    void SetPosition(const Core::Vector2& position);
    // The stick kind of a side, -1 (or below) for none.
    int GetStick(int side) const { return m_sticks[static_cast<std::size_t>(side)]; }
    const std::vector<int>& GetSticks() const { return m_sticks; }
    void ShowConnected(int side);
    void ShowUnconnected(int side);
    // Whether the side shows its long (joined) stick.
    bool IsShownConnected(int side) const;
    // A fixed piece is drawn grey and half see-through.
    void SetFixedLook();
    // Lit (light opacity 1) when it has sticks and none of them shows unjoined.
    void UpdateLight();
    float GetLightOpacity() const;

private:
    Core::THolder<Anims::CHexPipe> m_scene;
    std::vector<Core::THolder<Core::CContainer>> m_shortSticks;
    std::vector<Core::THolder<Core::CContainer>> m_longSticks;
    std::vector<int> m_sticks;
    Core::THolder<Core::CComponent> m_light;
};

class CHexConnectSlot : public Core::CRefCount {
public:
    // A cell of that kind; its frame is hidden for kind -1 (a border cell or a hole).
    explicit CHexConnectSlot(int kind);
    ~CHexConnectSlot() override;

    Core::THolder<Anims::CHexSlot> GetSprite() const { return m_sprite; }
    Core::THolder<CHexConnectPipe> GetPipe() const { return m_pipe; }
    // Holds the piece; a piece put in is moved to the cell's place.
    void SetPipe(Core::THolder<CHexConnectPipe> pipe);
    Core::Vector2 GetPosition() const;
    void SetPosition(const Core::Vector2& position);
    int GetKind() const { return m_kind; }
    void SetKind(int kind);

private:
    Core::THolder<CHexConnectPipe> m_pipe;
    Core::THolder<Anims::CHexSlot> m_sprite;
    int m_kind = -1;
};

class CHexManager : public Core::CRefCount {
public:
    CHexManager(float size, int swapAxes);

    // The centre of cell (row, column): x = (row + column / 2) x size, y = column x size x sqrt(3) / 2.
    Core::Vector2 HexToPixel(int row, int column) const;

private:
    float m_size;
    int m_swapAxes;
};

// The short and long stick scenes of a kind ("HexStick0" ... "HexStick6", "HexStickLong0" ...).
Core::THolder<Core::CContainer> CreateHexStick(const std::string& name);
Core::THolder<Core::CContainer> CreateHexStickLong(const std::string& name);
