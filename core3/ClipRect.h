#pragma once
// A drawable without a picture that clips: when drawn it sets the render target's view so that what is
// drawn after it shows only inside its rectangle, which stays where it is on screen. One of zero size
// puts the normal view back (the recorded content view, else the device's view).

#include "core3/DrawableBase.h"

namespace Core {

class CClipRect : public CDrawableBase {
public:
    static THolder<CClipRect> Create();

    CClipRect();
    ~CClipRect() override;

    bool HitTest(const Vector2& point) override;
    THolder<CComponent> Clone() override;
    void Draw(sf::RenderTarget& target) override;

    // Transform, visibility and depth of the other (not its name or blend mode).
    void CopyFrom(THolder<CClipRect> other);
};

} // namespace Core
