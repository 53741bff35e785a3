#pragma once
// Base of the generated Box Stacking boxes: the minigame reaches each box's parts through it, and it
// keeps the box's kind and cell and makes its two eyes glance around now and then. A box without one of
// the parts keeps the empty default.

#include "core3/Container.h"
#include "core3/MathTypes.h"

class CBoxStacking : public Core::CContainer {
public:
    // The chest: the box that wins the level when it is lifted on its own.
    static constexpr int kChest = 5;

    CBoxStacking() = default;
    ~CBoxStacking() override;

    virtual Core::THolder<Core::CComponent> GetEye1() { return {}; }
    virtual Core::THolder<Core::CComponent> GetEye2() { return {}; }
    virtual Core::THolder<Core::CComponent> GetOverState() { return {}; }
    virtual Core::THolder<Core::CComponent> GetStateBase() { return {}; }
    virtual Core::THolder<Core::CComponent> GetHighlight() { return {}; }

    // Keeps the kind and where the eyes stand as built; the eyes of kind 0 wander 2 pixels, of kinds 1
    // to 3 5 pixels, of kind 4 4 pixels; the chest keeps its range.
    void SetKind(int kind);
    // The lit picture's opacity: 1 under the pointer, 0 otherwise.
    void SetOverOpacity(float opacity);
    // Once per frame: the eyes move when their timer runs out.
    void UpdateEyes(float dt);
    // Both eyes jump to a new spot, looking the same way.
    void MoveEyes();
    // A new offset for both eyes and a new wait of 4 to 10.99 seconds.
    void PickEyePositions();
    // A point on the circle of that radius, or inside it.
    static Core::Vector2 RandomEyeOffset(int range, bool inside);

    int GetKind() const { return m_kind; }
    int GetColumn() const { return m_column; }
    int GetRow() const { return m_row; }
    void SetCell(int column, int row)
    {
        m_column = column;
        m_row = row;
    }
    int GetEyeRange() const { return m_eyeRange; }
    float GetEyeTimer() const { return m_eyeTimer; }

private:
    int m_kind = 1;
    int m_column = 1;
    int m_row = 1;
    int m_eyeRange = 1;
    float m_eyeTimer = 1.0f;
    Core::Vector2 m_eye1 { 1.0f, 1.0f };
    Core::Vector2 m_eye2 { 1.0f, 1.0f };
    Core::Vector2 m_eye1Rest { 1.0f, 1.0f };
    Core::Vector2 m_eye2Rest { 1.0f, 1.0f };
};
