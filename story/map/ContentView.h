#pragma once
// The camera of the scrolling screens: an invisible drawable that, when the scene reaches it in drawing
// order, sets the render target's view, so everything drawn after it is seen through it until the next
// content view. Owners use two: one below the scrolled content, and one left in default mode (the
// device's own view) below the interface drawn on top.

#include "core3/DrawableBase.h"
#include "core3/MathTypes.h"

#include <SFML/Graphics/View.hpp>

class CContentView : public Core::CDrawableBase {
public:
    static Core::THolder<CContentView> Create();

    CContentView();
    // Clears the device's current content view, whichever view drew last.
    ~CContentView() override;

    // Each of these leaves the default mode.
    void SetZoom(const float& zoom);
    void SetContentSize(const Core::Vector2& size);
    void SetCenter(const Core::Vector2& center);
    // Leaves the mode as it is.
    void SetClamp(bool clamp) { m_clamp = clamp; }

    // Recomputes the view from the mode, size, zoom and centre (clamping the centre when asked).
    void UpdateView();
    // Clamps point as UpdateView clamps the centre, at the present zoom, whatever the mode and the clamp
    // switch say.
    void ClampCenter(Core::Vector2& point) const;
    // The point of the content seen under a point given in the device's view (the input manager's
    // pointer), through the view as last recomputed. Without a device window the point is returned as
    // it is: there is no window whose views could differ.
    Core::Vector2 MapFromDeviceView(const Core::Vector2& point) const;

    // Every point hits; the camera adds nothing to its parent's bounds and cannot be cloned.
    bool HitTest(const Core::Vector2& point) override;
    void ExpandBounds(Core::Bounds& r) override;
    Core::THolder<Core::CComponent> Clone() override;
    void Draw(sf::RenderTarget& target) override;

    const Core::Vector2& GetContentSize() const { return m_contentSize; }
    const Core::Vector2& GetCenter() const { return m_center; }
    float GetZoom() const { return m_zoom; }
    bool IsDefaultView() const { return m_useDefaultView; }
    bool GetClamp() const { return m_clamp; }
    const sf::View& GetView() const { return m_view; }

private:
    // The window size (or the fixed wide size) times the zoom.
    Core::Vector2 ViewSize() const;
    void Clamp(Core::Vector2& point, const Core::Vector2& size) const;

    Core::Vector2 m_contentSize;
    Core::Vector2 m_center;
    float m_zoom = 1.0f;
    sf::View m_view;
    bool m_useDefaultView = true;
    bool m_clamp = true;
};
