#pragma once
// The pieces of the Power minigame: an item (fan, propeller, lamp, wire, ...) with its picture, and one
// cell of the board or the inventory, which holds an item and the wires on its four sides.

#include "app/MinigameLevels.h"
#include "core3/Container.h"
#include "core3/RefCount.h"

#include <vector>

enum PowerItemKind {
    Fan = 0,
    Propeller = 1,
    Lamp = 2,
    SolarPanel = 3,
    Mirror = 4,
    BubbleMachine = 5,
    BubbleConvertor = 6,
    Wire = 7,
    Start = 8,
    Circuit = 9,
    Block = 10,
    // Only the picture of a movable wire.
    MovableWire = 11,
};

class CPowerItem : public Core::CRefCount {
public:
    // From a level record: {count, movable, rotation, kind, x, y}.
    explicit CPowerItem(const AD::PowerItemData& record);
    // A copy taken from an inventory stack: movable, no cell yet, count 1.
    CPowerItem(int rotation, int kind);
    ~CPowerItem() override;

    // Rotation and picture angle only.
    void SetRotation(int rotation);
    // A wire toggles between horizontal and vertical, anything else turns a quarter; plays the turn.
    void Rotate();
    // Rotation r (0 above 3), with the turning sound.
    void SetRotationWithSound(int rotation);

    // Starts the picture's animation once.
    void Activate();
    // Stops and rewinds the picture's animation.
    void ResetActivation();
    // A wire not yet powered plays its animation (backwards when the power runs left or up).
    void AnimateWire(bool reversed);
    // True once per emission interval.
    bool TickEmitter(float dt);

    bool IsWire() const { return m_kind == Wire; }
    // The movable wire's glow, or empty.
    Core::THolder<Core::CComponent> GetGlow() const;

    Core::THolder<Core::CContainer> m_picture;
    int m_kind = 0;
    bool m_movable = false;
    int m_x = -1;
    int m_y = -1;
    int m_rotation = 0;
    bool m_activated = false;
    float m_emissionTimer = 0.0f;
    float m_emissionInterval = 1.0f;
    int m_count = 1;

private:
    void MakePicture();
};

class CPowerSlot : public Core::CRefCount {
public:
    CPowerSlot(int x, int y);
    ~CPowerSlot() override;

    // A non-empty item moves to the cell's centre and takes its coordinates.
    void SetItem(Core::THolder<CPowerItem> item);
    void SetSideItem(int side, Core::THolder<CPowerItem> item);
    Core::THolder<CPowerItem> GetItem() const { return m_item; }
    Core::THolder<CPowerItem> GetSide(int side) const { return m_sides[static_cast<std::size_t>(side)]; }
    std::vector<Core::THolder<CPowerItem>> GetSides() const { return m_sides; }
    bool HasSideItem(int side, const Core::THolder<CPowerItem>& item) const;
    void ResetSideWires();

    Core::THolder<CPowerItem> m_item;
    std::vector<Core::THolder<CPowerItem>> m_sides;
    Core::THolder<Core::CComponent> m_picture;
    int m_x;
    int m_y;
};
