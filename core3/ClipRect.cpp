#include "core3/ClipRect.h"

#include "core3/Device.h"
#include "sfgfx/RenderWindow.h"

#include <SFML/Graphics/View.hpp>
#include <algorithm>

namespace Core {

THolder<CClipRect> CClipRect::Create()
{
    THolder<CClipRect> clip(new CClipRect());
    clip->Init();
    return clip;
}

CClipRect::CClipRect() = default;

CClipRect::~CClipRect() = default;

bool CClipRect::HitTest(const Vector2&) { return false; }

THolder<CComponent> CClipRect::Clone()
{
    THolder<CClipRect> copy = Create();
    copy->CopyFrom(THolder<CClipRect>(this));
    return copy;
}

void CClipRect::CopyFrom(THolder<CClipRect> other)
{
    if (!other)
        return;
    CopyTransform(other);
    SetVisible(other->IsVisible());
    SetDepth(other->GetDepth());
}

void CClipRect::Draw(sf::RenderTarget& target)
{
    const Matrix3& m = GetGlobalTransform();
    Vector2 a, b;
    TransformPoint(a, Vector2(-0.5f, -0.5f), m);
    TransformPoint(b, Vector2(0.5f, 0.5f), m);
    const float left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const float top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);

    if (GetScale().x == 0.0f || GetScale().y == 0.0f) {
        CDevice& device = CDevice::Instance();
        if (sf::View* content = device.GetContentView())
            target.setView(*content);
        else if (sf::RenderWindow* window = device.GetWindow())
            window->setView(device.GetView());
        return;
    }

    sf::View view = target.getView();
    const sf::Vector2f centre = view.getCenter();
    const sf::Vector2f size = view.getSize();
    const sf::FloatRect port = view.getViewport();
    const float w = right - left, h = bottom - top;
    const float rx = left + w / 2.0f, ry = top + h / 2.0f;
    view.setSize(w, h);
    view.setCenter(rx, ry);
    const float u = rx - (centre.x - size.x / 2.0f);
    const float v = ry - (centre.y - size.y / 2.0f);
    view.setViewport(sf::FloatRect((u - w / 2.0f) * port.width / size.x + port.left,
        (v - h / 2.0f) * port.height / size.y + port.top, w * port.width / size.x, h * port.height / size.y));
    target.setView(view);
}

} // namespace Core
