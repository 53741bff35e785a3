#include "core3/Layout1D.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Core {

namespace {
bool g_gameProgramRules = false;
} // namespace

void LayoutAnimTrait::SetPosition(const THolder<CContainer>& item, float offset) const
{
    item->SetPosition(std::trunc(origin.x + offset * direction.x), std::trunc(origin.y + offset * direction.y));
}

float LayoutAnimTrait::GetLength(const THolder<CContainer>& item) const
{
    const Bounds bounds = item->GetBounds();
    const float w = std::fabs(bounds.right - bounds.left);
    const float h = std::fabs(bounds.bottom - bounds.top);
    return std::trunc(direction.x * w + direction.y * h);
}

void LayoutAnimTrait::SetOpacity(const THolder<CContainer>& item, float value) const
{
    item->SetOpacity(value);
    if (value == 0.0f)
        item->SetVisible(false);
    else if (!item->IsVisible())
        item->SetVisible(true);
}

CLayout1D<LayoutAnimTrait>::~CLayout1D()
{
    items.clear();
    fadeIn.clear();
    fadeOut.clear();
}

void CLayout1D<LayoutAnimTrait>::SetGameProgramRules(bool on) { g_gameProgramRules = on; }

float CLayout1D<LayoutAnimTrait>::ArrangedExtent(const THolder<CContainer>& item) const
{
    const float extent = trait.GetLength(item);
    return g_gameProgramRules ? std::trunc(extent) + 0.5f : extent;
}

void CLayout1D<LayoutAnimTrait>::Add(THolder<CContainer> item, bool noFade)
{
    if (!item)
        return;
    const float offset = items.empty() ? 0.0f : items.back().offset + trait.GetLength(item);
    items.push_back(Entry { item, offset });
    if (!noFade)
        fadeIn.push_back(item);
    elapsed = 0.0f;
    animating = true;
}

void CLayout1D<LayoutAnimTrait>::Remove(THolder<CContainer> item, bool noFade)
{
    items.remove_if([&](const Entry& entry) { return entry.item == item; });
    if (!noFade && item)
        fadeOut.push_back(item);
    const int left = int(items.size());
    if (firstIndex >= left)
        firstIndex = left - 1;
    elapsed = 0.0f;
    animating = true;
}

void CLayout1D<LayoutAnimTrait>::Update(const float& dt)
{
    if (!animating)
        return;
    elapsed += dt;
    float t = duration != 0.0f ? elapsed / duration : 1.0f;
    if (!(t < 1.0f)) {
        t = 1.0f;
        animating = false;
        if (g_gameProgramRules) {
            std::printf("End update =====================");
            std::fflush(stdout);
        }
    }
    Arrange(t);
    // A faded item may leave its parent and the layout's lists may be the last to hold it: iterate over
    // a copy.
    const std::list<THolder<CContainer>> fadingOut = fadeOut;
    for (const THolder<CContainer>& item : fadingOut) {
        trait.SetOpacity(item, 1.0f - t);
        if (trait.removeWhenFaded && 1.0f - t == 0.0f)
            item->Remove(false);
    }
    // An item fading in fades towards what the window lets it show, not past it: one outside the window
    // stays hidden.
    for (const THolder<CContainer>& item : fadeIn) {
        float shown = t;
        for (const Entry& entry : items)
            if (entry.item == item)
                shown = std::min(t, entry.windowOpacity);
        trait.SetOpacity(item, shown);
    }
    if (!animating) {
        fadeIn.clear();
        fadeOut.clear();
    }
}

void CLayout1D<LayoutAnimTrait>::Arrange(const float& t)
{
    float pos = 0.0f;
    int skipped = 0;
    for (const Entry& entry : items) {
        if (skipped >= firstIndex)
            break;
        pos -= ArrangedExtent(entry.item) + spacing;
        ++skipped;
    }
    if (centred)
        pos -= TotalLength() / 2.0f;
    for (Entry& entry : items) {
        const float c = ArrangedExtent(entry.item);
        const float half = c / 2.0f;
        float target = pos + half;
        if (g_gameProgramRules)
            target = std::trunc(target);
        pos += c + spacing;
        entry.offset = (1.0f - t) * entry.offset + t * target;
        trait.SetPosition(entry.item, entry.offset);
        float f = 1.0f;
        if (!centred) {
            // The item's edges along the axis. The game program counts them in whole pixels, as it does
            // its targets: an item that the truncated targets leave less than a pixel over an edge of the
            // window lies wholly in it and shows whole.
            float start = entry.offset - half;
            float end = entry.offset + half;
            float before = entry.offset; // what of the item's first half lies past the window's start
            float within = trait.clipLength - entry.offset; // what of its last half lies before the end
            if (g_gameProgramRules) {
                start = std::trunc(start);
                end = std::trunc(end);
                before = start + half;
                within = trait.clipLength - (end - half);
            }
            if (start < 0.0f && c != 0.0f)
                f = before / half;
            if (trait.clipLength != 0.0f && c != 0.0f && trait.clipLength < end)
                f = within / half;
            if (f < 0.0f)
                f = 0.0f;
        }
        entry.windowOpacity = f;
        trait.SetOpacity(entry.item, f);
    }
}

float CLayout1D<LayoutAnimTrait>::TotalLength()
{
    float total = 0.0f;
    for (const Entry& entry : items)
        total += ArrangedExtent(entry.item) + spacing;
    return total - spacing;
}

} // namespace Core
