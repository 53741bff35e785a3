#pragma once
// A row (or column) of containers laid out one after the other along one axis, animated: on every Add
// and Remove the items glide from where they are to their new places over `duration`, added items fade
// in (never past what their place in the window shows) and removed items fade out. `firstIndex` scrolls
// the row (that many items lie before the origin), `clipLength` fades items out past the end of a window,
// `centred` centres the row on the origin.
//
// The layout is a plain object kept by its owner, which sets the fields directly, calls Add and Remove,
// and calls Update once per frame with its frame time.

#include "core3/Container.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

#include <list>

namespace Core {

// The placement rules of the layout: the axis, the origin of offset 0 and the clip window.
struct LayoutAnimTrait {
    Vector2 direction { 1.0f, 0.0f };
    Vector2 origin { 400.0f, 300.0f };
    float clipLength = 0.0f;
    bool removeWhenFaded = false;

    LayoutAnimTrait() = default;

    // Places the item's position at the offset along the axis, in whole pixels.
    void SetPosition(const THolder<CContainer>& item, float offset) const;
    // The item's extent along the axis: the whole part of its bounds' width and height weighed by the
    // direction.
    float GetLength(const THolder<CContainer>& item) const;
    // Sets the opacity; 0 hides the item, any other value shows a hidden one.
    void SetOpacity(const THolder<CContainer>& item, float value) const;
};

template <class Trait> class CLayout1D;

template <> class CLayout1D<LayoutAnimTrait> {
public:
    struct Entry {
        THolder<CContainer> item;
        float offset = 0.0f; // the item's centre along the axis, from the origin
        float windowOpacity = 1.0f; // the opacity its place in the window gave it at the last Arrange
    };

    CLayout1D() = default;
    virtual ~CLayout1D();
    CLayout1D(const CLayout1D&) = delete;
    CLayout1D& operator=(const CLayout1D&) = delete;

    // Appends the item after the last one; unless noFade it fades in during the animation.
    void Add(THolder<CContainer> item, bool noFade);
    // Lets go of every entry of the item; unless noFade it fades out during the animation. The item
    // stays in its parent container (unless the trait removes faded items).
    void Remove(THolder<CContainer> item, bool noFade);
    // Advances the animation by dt (the unit of `duration`), arranges the items and fades the added and
    // removed ones. Nothing while no animation runs.
    void Update(const float& dt);
    // Places every item for the animation progress t in [0, 1].
    virtual void Arrange(const float& t);
    // The sum of every item's extent plus spacing, less one spacing.
    float TotalLength();

    bool IsAnimating() const { return animating; }
    const std::list<Entry>& GetItems() const { return items; }

    // The game program counts extents as their whole part plus 0.5, moves the items towards whole
    // targets, counts an item's edges in whole pixels when the window fades it (so that an item the
    // window holds whole, however the half pixels add up, shows at full opacity), and writes a trace
    // line to standard output when an animation ends.
    static void SetGameProgramRules(bool on);

    LayoutAnimTrait trait;
    std::list<Entry> items;
    std::list<THolder<CContainer>> fadeIn;
    std::list<THolder<CContainer>> fadeOut;
    bool centred = false;
    float elapsed = 0.0f;
    float duration = 1000.0f;
    float spacing = 0.0f;
    bool animating = false;
    int firstIndex = 0;

private:
    float ArrangedExtent(const THolder<CContainer>& item) const;
};

} // namespace Core
