#pragma once
// One digit of a split-flap counter, drawn as a top and a bottom half card on a back. A new digit
// folds the old top half down onto the middle line and then unfolds the new bottom half, each half with
// a shadow running over it; each half of a flip takes 0.2 to 0.4 s, so the digits of one counter flip
// out of step. The owner adds the back to its container and advances the card's worker every frame.

#include "core3/Action.h"
#include "core3/Container.h"
#include "core3/RefCount.h"

class CFlipCard : public Core::CRefCount, public Core::CActionWorker {
public:
    static constexpr float kFlipTime = 0.4f;

    static Core::THolder<CFlipCard> Create(float x, float y, int halfHeight);

    CFlipCard(float x, float y, int halfHeight);
    ~CFlipCard() override;

    Core::THolder<Core::CContainer> GetBack() const { return m_back; }
    int GetDigit() const { return m_digit; }
    // Shows the digit at once; for a fresh card. baseDepth is the depth of the back's container.
    void SetDigit(int digit, int baseDepth);
    // Flips to the digit; nothing when it shows already.
    void FlipTo(int digit, int baseDepth);
    // A new half of the digit (0 to 9), added to the back; empty for another digit.
    Core::THolder<Core::CContainer> CreateTopHalf(int digit);
    Core::THolder<Core::CContainer> CreateBottomHalf(int digit);

    Core::THolder<Core::CContainer> GetTopHalf() const { return m_topHalf; }
    Core::THolder<Core::CContainer> GetNextTopHalf() const { return m_nextTopHalf; }
    Core::THolder<Core::CContainer> GetHiddenBottomHalf() const { return m_hiddenBottomHalf; }
    Core::THolder<Core::CContainer> GetBottomHalf() const { return m_bottomHalf; }

private:
    Core::THolder<Core::CContainer> CreateHalf(const char* name, int digit);
    void Place(const Core::THolder<Core::CContainer>& half, int depth, float y);

    int m_digit = 0;
    Core::THolder<Core::CContainer> m_topHalf;
    Core::THolder<Core::CContainer> m_hiddenBottomHalf;
    Core::THolder<Core::CContainer> m_nextTopHalf;
    Core::THolder<Core::CContainer> m_bottomHalf;
    float m_x = 0.0f;
    float m_y = 0.0f;
    int m_halfHeight = 0;
    Core::THolder<Core::CContainer> m_back;
    float m_flipTime = kFlipTime;
    Core::THolder<Core::CContainer> m_topShadow;
    Core::THolder<Core::CContainer> m_bottomShadow;
};
