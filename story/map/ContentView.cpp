/*
 * Works out the sf::View of a scrolling screen and sets it on the render target when drawn. The
 * setters for zoom, size and centre only store their value and leave default mode; Draw then
 * recomputes the view, applies it and gives the device a pointer to it, which the destructor
 * clears. MapFromDeviceView reads the view as last computed, so a value set since then does not
 * show in it yet.
 */
#include "story/map/ContentView.h"

#include "core3/Device.h"
#include "sfgfx/RenderTarget.h"

#include <algorithm>

Core::THolder<CContentView> CContentView::Create() { return Core::THolder<CContentView>(new CContentView()); }

CContentView::CContentView() = default;

CContentView::~CContentView() { Core::CDevice::Instance().SetContentView(nullptr); }

void CContentView::SetZoom(const float& zoom)
{
    m_zoom = zoom;
    m_useDefaultView = false;
}

void CContentView::SetContentSize(const Core::Vector2& size)
{
    m_contentSize = size;
    m_useDefaultView = false;
}

void CContentView::SetCenter(const Core::Vector2& center)
{
    m_center = center;
    m_useDefaultView = false;
}

// A larger zoom shows more of the content: a base of 1000 by 600 at zoom 2 gives a view of 2000 by
// 1200, in which things look half as big.
Core::Vector2 CContentView::ViewSize() const
{
    const Core::CDevice& device = Core::CDevice::Instance();
    const Core::CDeviceSettings& settings = device.GetSettings();
    Core::Vector2 base;
    if (settings.contentViewsUseWideSize) {
        base = Core::Vector2(float(settings.wideLogicalSize.x), float(settings.wideLogicalSize.y));
    } else {
        const sf::Vector2f& size = device.GetLogicalSize();
        base = Core::Vector2(size.x, size.y);
        if (base.x <= 0.0f || base.y <= 0.0f) {
            // No window yet: the device's view stands for it.
            const sf::Vector2f viewSize = device.GetView().getSize();
            base = Core::Vector2(viewSize.x, viewSize.y);
        }
    }
    return Core::Vector2(base.x * m_zoom, base.y * m_zoom);
}

// With content 2000 wide and a view 1000 wide, x is kept between -500 and 500, so the view's edge
// stops at the content's edge.
void CContentView::Clamp(Core::Vector2& point, const Core::Vector2& size) const
{
    // The content spans -size/2 to +size/2; when the view is larger than the content on an axis the
    // last two steps win and centre it there.
    point.x = std::max(point.x, (size.x - m_contentSize.x) / 2.0f);
    point.y = std::max(point.y, (size.y - m_contentSize.y) / 2.0f);
    point.x = std::min(point.x, (m_contentSize.x - size.x) / 2.0f);
    point.y = std::min(point.y, (m_contentSize.y - size.y) / 2.0f);
}

void CContentView::UpdateView()
{
    const Core::CDevice& device = Core::CDevice::Instance();
    if (m_useDefaultView) {
        // The device's view is copied whole, so the stored zoom, size and centre have no effect in
        // this mode.
        m_view = device.GetView();
        return;
    }
    // The size comes first because it sets the clamping limits. Clamping changes m_center itself,
    // so GetCenter returns the corrected centre afterwards.
    const Core::Vector2 size = ViewSize();
    if (m_clamp)
        Clamp(m_center, size);
    m_view.setSize(size.x, size.y);
    m_view.setCenter(m_center.x, m_center.y);
    m_view.setViewport(device.GetView().getViewport());
}

void CContentView::ClampCenter(Core::Vector2& point) const { Clamp(point, ViewSize()); }

Core::Vector2 CContentView::MapFromDeviceView(const Core::Vector2& point) const
{
    const Core::CDevice& device = Core::CDevice::Instance();
    const sf::Vector2f deviceSize = device.GetView().getSize();
    const sf::Vector2f size = m_view.getSize();
    // A zero device size would be a divisor below.
    if (!device.GetWindow() || deviceSize.x == 0.0f || deviceSize.y == 0.0f || size.x == 0.0f || size.y == 0.0f)
        return point;
    // Both views fill the same viewport: the point keeps its place on the window.
    const sf::Vector2f deviceCentre = device.GetView().getCenter();
    return Core::Vector2(m_view.getCenter().x + (point.x - deviceCentre.x) * size.x / deviceSize.x,
        m_view.getCenter().y + (point.y - deviceCentre.y) * size.y / deviceSize.y);
}

bool CContentView::HitTest(const Core::Vector2& /*point*/) { return true; }

void CContentView::ExpandBounds(Core::Bounds& /*r*/) {}

Core::THolder<Core::CComponent> CContentView::Clone() { return {}; }

void CContentView::Draw(sf::RenderTarget& target)
{
    UpdateView();
    target.setView(m_view);
    // The device receives the address of a member, so the pointer is good only while this object
    // lives.
    Core::CDevice::Instance().SetContentView(&m_view);
}
