#include "core3/ClipRect.h"

#include "core3/Device.h"
#include "sfgfx/RenderWindow.h"

#include <SFML/Graphics/View.hpp>
#include <algorithm>
#include <cmath>
#include <utility>

namespace Core {

namespace {

    // The device takes only a viewport of at least one whole pixel that lies within the render target;
    // it keeps the previous one otherwise, which would spread the clip's few units over that viewport.
    bool FitsTarget(const sf::RenderTarget& target, const sf::View& view)
    {
        const sf::IntRect pixels = target.getViewport(view);
        const sf::Vector2u size = target.getSize();
        return pixels.width >= 1 && pixels.height >= 1 && pixels.left >= 0 && pixels.top >= 0
            && pixels.left + pixels.width <= int(size.x) && pixels.top + pixels.height <= int(size.y);
    }

    // The part of the clip that lies on the render target, widened to whole pixels (at least one), with
    // the view cut to match so that units still map to the same pixels. A clip wholly off the target
    // looks at a place where nothing is drawn.
    sf::View FittedToTarget(const sf::RenderTarget& target, const sf::View& clip)
    {
        const float width = float(target.getSize().x);
        const float height = float(target.getSize().y);
        const sf::FloatRect port = clip.getViewport();
        const float left = width * port.left, right = left + width * port.width;
        const float top = height * port.top, bottom = top + height * port.height;
        const float cutLeft = std::max(left, 0.0f), cutRight = std::min(right, width);
        const float cutTop = std::max(top, 0.0f), cutBottom = std::min(bottom, height);
        if (width < 1.0f || height < 1.0f || !(right > left) || !(bottom > top) || cutRight < cutLeft
            || cutBottom < cutTop) {
            sf::View nowhere(sf::FloatRect(-1.0e6f, -1.0e6f, 1.0f, 1.0f));
            nowhere.setViewport(sf::FloatRect(0.0f, 0.0f, 1.25f / width, 1.25f / height));
            return nowhere;
        }
        const auto span = [](float from, float to, float limit) {
            float first = std::min(std::floor(from), limit - 1.0f);
            float last = std::max(std::ceil(to), first + 1.0f);
            return std::pair(std::max(first, 0.0f), std::min(last, limit));
        };
        const auto [x0, x1] = span(cutLeft, cutRight, width);
        const auto [y0, y1] = span(cutTop, cutBottom, height);
        // Units of the clip per pixel, along each axis.
        const sf::Vector2f centre = clip.getCenter();
        const sf::Vector2f size = clip.getSize();
        const float unitsX = size.x / (right - left);
        const float unitsY = size.y / (bottom - top);
        const float viewLeft = centre.x - size.x / 2.0f + (x0 - left) * unitsX;
        const float viewTop = centre.y - size.y / 2.0f + (y0 - top) * unitsY;
        sf::View fitted(sf::FloatRect(viewLeft, viewTop, (x1 - x0) * unitsX, (y1 - y0) * unitsY));
        // A quarter pixel more, so that the target's whole-pixel rounding keeps the width and height.
        fitted.setViewport(sf::FloatRect(x0 / width, y0 / height, (x1 - x0 + 0.25f) / width, (y1 - y0 + 0.25f) / height));
        return fitted;
    }

} // namespace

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
    if (!FitsTarget(target, view))
        view = FittedToTarget(target, view);
    target.setView(view);
}

} // namespace Core
