#pragma once
// Every text a player is meant to read shows on the screen: for each label of a tree that shows a text
// (the label and all its parents visible, not faded out, in a scene that draws, its laid-out text inside
// the window and inside the clip rectangle it is drawn under), the screen drawn with that text and
// without it differ over the text's own rectangle, over each half of each of its lines and over each of
// its glyphs (so that a text with only a letter or two under a picture is found too), and no glyph runs
// past the window's edge. A picture that lies over a caption, or a caption in the colour of what lies
// under it, is reported with the label's name, key and text.
//
// Use from a device screenshot fixture, with a draw that does not move the scene (a step of no time):
//
//     VisibleTexts::ExpectShown(screen, [] { return Step(0.0f); }, "main menu");

#include "core3/ClipRect.h"
#include "core3/Container.h"
#include "core3/DrawableBase.h"
#include "core3/Label.h"
#include "core3/MathTypes.h"
#include "core3/PictureFile.h"
#include "core3/Scene.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"
#include "tests/core3/DeviceScreenshot.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace VisibleTexts {

// A part of a shown text: a half of one of its lines or one of its glyphs, in window pixels. A glyph's
// part knows how many window pixels its picture inks, so that it is found covered when far fewer change;
// a glyph that runs past the window's edge is a part that is never shown.
struct Part {
    std::string what;
    DeviceShot::Area area;
    float inked = 0.0f;
    bool outside = false;
};

// A label that shows a text, the window pixels its text covers and the parts that must each show (so
// that a text half covered is found too). Labels that write the same text at the same place (a text over
// its own shadow) are one text: its copies are hidden with it.
struct Shown {
    Core::THolder<Core::CLabel> label;
    DeviceShot::Area area;
    std::vector<Part> parts;
    std::vector<Core::THolder<Core::CLabel>> copies;
    // Whether the text is judged as a whole over its area too, not only by its parts: not where it is cut
    // on purpose (see Collect).
    bool whole = true;
};

// Where a tree is drawn through a camera of its own (the park's map and what stands on it), the design
// screen point at which a point of its scene shows; empty where the scene's points are the screen's.
using ToScreen = std::function<Core::Vector2(const Core::Vector2&)>;

// A camera centred on a scene point, showing zoom scene units in one unit of the design screen.
inline ToScreen ThroughCamera(const Core::Vector2& centre, float zoom)
{
    return [centre, zoom](const Core::Vector2& p) {
        return Core::Vector2((p.x - centre.x) / zoom + 840.0f, (p.y - centre.y) / zoom + 525.0f);
    };
}

// What a player sees of a label's fill: its opacity with its parents' times its colour's alpha.
inline float SeenOpacity(Core::CLabel& label)
{
    return label.GetGlobalOpacity() * float(label.GetColor().a) / 255.0f;
}

// Below this seen opacity a text is too faint to see: one on its way in or out is not looked at, one that
// holds still there does not show.
constexpr float kTooFaint = 0.1f;

// The seen opacities of the labels at the last frame, to tell a text on its way in or out (its opacity
// changing from that frame to this one) from one that holds still. Where a watch is in use (the tour's,
// noted once a frame), only a text whose opacity changes is let off reading at full contrast, and one that
// holds still too faint to see does not show; where none is, a text below kFaded counts as fading.
class OpacityWatch {
public:
    // Notes the seen opacity of each label under the roots (once a frame, before the frame moves the
    // game on).
    void Note(const std::vector<Core::THolder<Core::CContainer>>& roots)
    {
        m_noted.clear();
        for (const Core::THolder<Core::CContainer>& root : roots)
            if (root)
                NoteUnder(*root);
    }

    // Whether the label's seen opacity differs from the one noted (a label not noted is coming in).
    bool Changing(Core::CLabel& label) const
    {
        const auto noted = m_noted.find(&label);
        return noted == m_noted.end() || noted->second.text != label.GetText()
            || std::abs(noted->second.opacity - SeenOpacity(label)) > 1e-3f;
    }

    // Whether the label has moved on the screen since the frame noted (a rolling text, one flying in).
    bool Moving(Core::CLabel& label) const
    {
        const auto noted = m_noted.find(&label);
        if (noted == m_noted.end())
            return false;
        const Core::Vector2 at = label.LocalToGlobal(Core::Vector2(0.0f, 0.0f));
        return std::abs(at.x - noted->second.at.x) > 1e-2f || std::abs(at.y - noted->second.at.y) > 1e-2f;
    }

    // The watch the rules consult; none (null) by default.
    static const OpacityWatch*& Current()
    {
        static const OpacityWatch* current = nullptr;
        return current;
    }

    // Puts a watch in use while it lives (the one before it back after).
    class InUse {
    public:
        explicit InUse(const OpacityWatch& watch) : m_before(Current()) { Current() = &watch; }
        ~InUse() { Current() = m_before; }
        InUse(const InUse&) = delete;
        InUse& operator=(const InUse&) = delete;

    private:
        const OpacityWatch* m_before;
    };

private:
    struct Noted {
        float opacity;
        std::wstring text;
        Core::Vector2 at;
    };

    void NoteUnder(Core::CContainer& container)
    {
        for (const Core::THolder<Core::CComponent>& child : container.GetChildren()) {
            auto* inner = dynamic_cast<Core::CContainer*>(child.Get());
            if (!inner)
                continue;
            if (auto* label = dynamic_cast<Core::CLabel*>(inner)) {
                m_noted[label] = { SeenOpacity(*label), label->GetText(), label->LocalToGlobal(Core::Vector2(0.0f, 0.0f)) };
                continue;
            }
            NoteUnder(*inner);
        }
    }

    std::map<const Core::CLabel*, Noted> m_noted;
};

namespace detail {

    // Whether the text is on its way in or out: its opacity changing from the last frame where a watch is
    // in use, else below the opacity of faded.
    inline bool Fading(Core::CLabel& label, float faded)
    {
        if (const OpacityWatch* watch = OpacityWatch::Current())
            return watch->Changing(label);
        return label.GetGlobalOpacity() < faded;
    }

    // Whether the text is left out as not meant to be seen: hidden by its opacity or colour, or, too faint
    // to see, on its way in or out (where a watch is in use; held still there, it is looked at and does not
    // show).
    inline bool Unseen(Core::CLabel& label)
    {
        if (OpacityWatch::Current())
            return SeenOpacity(label) < 1.0f / 255.0f
                || (SeenOpacity(label) < kTooFaint && OpacityWatch::Current()->Changing(label));
        return label.GetGlobalOpacity() < 0.1f || label.GetColor().a < 26;
    }

    // Whether the text holds still too faint to see (where a watch is in use).
    inline bool HeldTooFaint(Core::CLabel& label)
    {
        return OpacityWatch::Current() && SeenOpacity(label) < kTooFaint && !OpacityWatch::Current()->Changing(label);
    }

    // A scene rectangle where it shows on the design screen.
    inline Core::Bounds OnScreen(const Core::Bounds& b, const ToScreen& toScreen)
    {
        if (!toScreen)
            return b;
        const Core::Vector2 a = toScreen(Core::Vector2(b.left, b.top));
        const Core::Vector2 c = toScreen(Core::Vector2(b.right, b.bottom));
        return Core::Bounds(std::min(a.x, c.x), std::max(a.x, c.x), std::min(a.y, c.y), std::max(a.y, c.y));
    }

    inline bool ShowsWithParents(const Core::CComponent& component)
    {
        if (!component.IsVisible())
            return false;
        for (Core::THolder<Core::CContainer> parent = component.GetParent(); parent; parent = parent->GetParent())
            if (!parent->IsVisible())
                return false;
        return true;
    }

    // Whether the component is part of a label's laid-out text (a glyph).
    inline bool InLabel(const Core::CComponent& component)
    {
        for (Core::THolder<Core::CContainer> parent = component.GetParent(); parent;
             parent = parent->GetParent())
            if (parent.Cast<Core::CLabel>())
                return true;
        return false;
    }

    inline bool Within(const Core::CComponent& component, const Core::CContainer& ancestor)
    {
        for (Core::THolder<Core::CContainer> parent = component.GetParent(); parent; parent = parent->GetParent())
            if (parent.Get() == &ancestor)
                return true;
        return false;
    }

    inline void Intersect(Core::Bounds& b, const Core::Bounds& with)
    {
        b.left = std::max(b.left, with.left);
        b.right = std::min(b.right, with.right);
        b.top = std::max(b.top, with.top);
        b.bottom = std::min(b.bottom, with.bottom);
    }

    // The world rectangle of a clip rectangle, or nothing for one that puts the normal view back.
    inline std::optional<Core::Bounds> ClipOf(Core::CClipRect& clip)
    {
        if (clip.GetScale().x == 0.0f || clip.GetScale().y == 0.0f)
            return std::nullopt;
        const Core::Matrix3& m = clip.GetGlobalTransform();
        Core::Vector2 a, b;
        Core::TransformPoint(a, Core::Vector2(-0.5f, -0.5f), m);
        Core::TransformPoint(b, Core::Vector2(0.5f, 0.5f), m);
        return Core::Bounds(std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y));
    }

    // The clip rectangle in force when the scene draws the first glyph of the text, if any.
    inline std::optional<Core::Bounds> ClipAt(const Core::CScene& scene, const Core::CContainer& text)
    {
        std::optional<Core::Bounds> clip;
        for (const Core::THolder<Core::CDrawableBase>& drawable : scene.GetDrawables()) {
            if (auto* rect = dynamic_cast<Core::CClipRect*>(drawable.Get()))
                clip = ClipOf(*rect);
            else if (Within(*drawable, text))
                return clip;
        }
        return clip;
    }

    // A glyph sheet's picture, read from its file once (the sheet itself is left as the game holds it);
    // null when it cannot be read.
    inline const sf::Image* SheetPicture(const std::string& name)
    {
        static std::map<std::string, std::unique_ptr<sf::Image>> read;
        std::unique_ptr<sf::Image>& picture = read[name];
        if (!picture) {
            picture = std::make_unique<sf::Image>();
            if (!Core::ReadPicture(name, *picture))
                picture->create(0, 0);
        }
        return picture->getSize().x > 0 ? picture.get() : nullptr;
    }

    // The share of the glyph picture's pixels that are clearly inked; 0 for a space or an unknown picture.
    inline float InkOf(const Core::CComponent& glyph)
    {
        const auto* sprite = dynamic_cast<const Core::CSprite*>(&glyph);
        const Core::THolder<Core::CTextureResource> texture = sprite ? sprite->GetTexture() : nullptr;
        const Core::THolder<Core::CSheet> sheet = texture ? texture->GetSheet() : nullptr;
        const sf::Image* image = sheet ? SheetPicture(sheet->GetName()) : nullptr;
        if (!image)
            return 0.0f;
        const Core::Bounds& r = texture->GetRect();
        const sf::Vector2u size = image->getSize();
        int inked = 0, all = 0;
        for (int y = int(r.top); y < int(r.bottom); ++y)
            for (int x = int(r.left); x < int(r.right); ++x) {
                ++all;
                if (x >= 0 && y >= 0 && unsigned(x) < size.x && unsigned(y) < size.y
                    && image->getPixel(unsigned(x), unsigned(y)).a > 128)
                    ++inked;
            }
        return all > 0 ? float(inked) / float(all) : 0.0f;
    }

    // One part for each inked glyph of the line that lies wholly inside the shown area; a glyph
    // cut by the window's edge (not by a clip rectangle, which cuts on purpose) is a part outside.
    inline void AddGlyphs(const Core::THolder<Core::CComponent>& line, const std::string& which,
        const Core::Bounds& shownArea, bool clipped, const ToScreen& toScreen, std::vector<Part>& parts)
    {
        const Core::THolder<Core::CContainer> glyphs = line.Cast<Core::CContainer>();
        if (!glyphs)
            return;
        int glyphNumber = 0;
        for (const Core::THolder<Core::CComponent>& glyph : glyphs->GetChildren()) {
            ++glyphNumber;
            const float ink = InkOf(*glyph);
            if (ink <= 0.0f)
                continue;
            const Core::Bounds b = OnScreen(glyph->GetBounds(), toScreen);
            const std::string what = which + ", glyph " + std::to_string(glyphNumber);
            const bool inside = b.left >= shownArea.left - 0.5f && b.right <= shownArea.right + 0.5f
                && b.top >= shownArea.top - 0.5f && b.bottom <= shownArea.bottom + 0.5f;
            if (!inside) {
                if (!clipped)
                    parts.push_back({ what + " (runs past the window's edge)", {}, 1.0f, true });
                continue;
            }
            // The glyph's pixels are counted a pixel beyond its rounded rectangle, where a thin stroke
            // may fall; its ink is what its own rectangle holds.
            DeviceShot::Area area = DeviceShot::Area::Design(b.left, b.top, b.right, b.bottom);
            const float inked = ink * float(area.Size());
            const DeviceShot::Area window = DeviceShot::Area::Design(0.0f, 0.0f, 1680.0f, 1050.0f);
            area = { std::max(area.left - 1, window.left), std::max(area.top - 1, window.top),
                std::min(area.right + 1, window.right), std::min(area.bottom + 1, window.bottom) };
            parts.push_back({ what, area, inked });
        }
    }

    inline void Collect(const Core::THolder<Core::CContainer>& container, const ToScreen& toScreen,
        std::vector<Shown>& out, const std::set<const Core::CContainer*>& leftOut)
    {
        for (const Core::THolder<Core::CComponent>& child : container->GetChildren()) {
            const Core::THolder<Core::CContainer> inner = child.Cast<Core::CContainer>();
            if (!inner || leftOut.count(inner.Get()))
                continue;
            if (const Core::THolder<Core::CLabel> label = inner.Cast<Core::CLabel>()) {
                const Core::THolder<Core::CContainer> text = label->GetTextContainer();
                const Core::THolder<Core::CScene> scene = label->GetScene();
                if (label->GetText().empty() || !text || !scene || !scene->IsEnabled() || !ShowsWithParents(*label)
                    || Unseen(*label))
                    continue;
                Core::Bounds shownArea(0.0f, 1680.0f, 0.0f, 1050.0f);
                const std::optional<Core::Bounds> clip = ClipAt(*scene, *text);
                if (clip)
                    Intersect(shownArea, OnScreen(*clip, toScreen));
                const auto inWindow = [&](Core::Bounds b) {
                    Intersect(b, shownArea);
                    return DeviceShot::Area::Design(b.left, b.top, b.right, b.bottom);
                };
                const auto big = [](const DeviceShot::Area& a) { return a.right - a.left >= 2 && a.bottom - a.top >= 2; };
                // A text drawn a few pixels high is not there to be read: a list row keeps its item's id
                // in a label drawn at a tenth of its size, so that it does not show.
                const Core::Bounds whole = OnScreen(text->GetBounds(), toScreen);
                const DeviceShot::Area drawn = DeviceShot::Area::Design(whole.left, whole.top, whole.right, whole.bottom);
                const DeviceShot::Area area = inWindow(whole);
                if (!big(area) || drawn.bottom - drawn.top < 4)
                    continue;
                // A text moving across the window's edge (the credits' roll) is cut there on purpose, as a
                // clip rectangle cuts: it is judged by what of it lies wholly inside, its lines and its
                // glyphs (what is left of the whole or of a line may hold only the tops of its letters).
                const OpacityWatch* watch = OpacityWatch::Current();
                const bool cutOnPurpose = clip.has_value() || (watch && watch->Moving(*label));
                const auto inside = [&](const Core::Bounds& b) {
                    return b.left >= shownArea.left - 0.5f && b.right <= shownArea.right + 0.5f
                        && b.top >= shownArea.top - 0.5f && b.bottom <= shownArea.bottom + 0.5f;
                };
                Shown shown { label, area, {}, {}, !cutOnPurpose || inside(whole) };
                int lineNumber = 0;
                for (const Core::THolder<Core::CComponent>& line : text->GetChildren()) {
                    ++lineNumber;
                    const Core::Bounds b = OnScreen(line->GetBounds(), toScreen);
                    if (!(b.right > b.left) || !(b.bottom > b.top) || (cutOnPurpose && !inside(b)))
                        continue;
                    const float middle = (b.left + b.right) / 2.0f;
                    const std::string which = "line " + std::to_string(lineNumber);
                    for (const auto& [half, bounds] : { std::pair { "left", Core::Bounds(b.left, middle, b.top, b.bottom) },
                             std::pair { "right", Core::Bounds(middle, b.right, b.top, b.bottom) } }) {
                        const DeviceShot::Area part = inWindow(bounds);
                        if (big(part) && part.right - part.left >= 8)
                            shown.parts.push_back({ which + ", " + half + " half", part });
                    }
                }
                lineNumber = 0;
                for (const Core::THolder<Core::CComponent>& line : text->GetChildren())
                    AddGlyphs(line, "line " + std::to_string(++lineNumber), shownArea, cutOnPurpose, toScreen,
                        shown.parts);
                out.push_back(shown);
                continue; // a label's only child is its laid-out text
            }
            Collect(inner, toScreen, out, leftOut);
        }
    }

    inline std::string Narrow(const std::wstring& text) { return Core::WideToUtf8(text); }

    // Where the scene draws the label's text among its drawables (its first glyph); -1 where it does not.
    inline int DrawnAt(const Core::CLabel& label)
    {
        const Core::THolder<Core::CContainer> text = label.GetTextContainer();
        const Core::THolder<Core::CScene> scene = label.GetScene();
        if (!text || !scene)
            return -1;
        int at = 0;
        for (const Core::THolder<Core::CDrawableBase>& drawable : scene->GetDrawables()) {
            if (Within(*drawable, *text))
                return at;
            ++at;
        }
        return -1;
    }

    // Folds the labels that write one text at one place, up to 2 units apart (a fill over its shadow or
    // outline), into one:
    // the copy drawn last, the text's fill, stands for them, the others are its copies.
    inline void FoldCopies(std::vector<Shown>& shown)
    {
        std::vector<Shown> folded;
        for (Shown& s : shown) {
            const Core::Vector2 at = s.label->LocalToGlobal(Core::Vector2(0.0f, 0.0f));
            const auto same = [&](const Shown& earlier) {
                const Core::Vector2 there = earlier.label->LocalToGlobal(Core::Vector2(0.0f, 0.0f));
                return earlier.label->GetText() == s.label->GetText() && std::abs(there.x - at.x) <= 2.0f
                    && std::abs(there.y - at.y) <= 2.0f;
            };
            const auto earlier = std::find_if(folded.begin(), folded.end(), same);
            if (earlier == folded.end()) {
                folded.push_back(std::move(s));
            } else if (DrawnAt(*s.label) > DrawnAt(*earlier->label)) {
                earlier->copies.push_back(earlier->label);
                earlier->label = s.label;
                earlier->area = s.area;
                earlier->parts = std::move(s.parts);
            } else {
                earlier->copies.push_back(s.label);
            }
        }
        shown = std::move(folded);
    }

} // namespace detail

// The labels under root that show a text, in build order (seen through toScreen's camera, if any), the
// trees left out passed over (a part of the screen seen through a camera of its own, checked on its own).
inline std::vector<Shown> ShownLabels(const Core::THolder<Core::CContainer>& root, const ToScreen& toScreen = {},
    const std::set<const Core::CContainer*>& leftOut = {})
{
    std::vector<Shown> shown;
    if (root)
        detail::Collect(root, toScreen, shown, leftOut);
    detail::FoldCopies(shown);
    return shown;
}

// One line for each shown text under root that runs past the picture it is written on: the topmost
// picture drawn under the middle of its text (a panel, a board, a button's fill) holds the whole text,
// so that a text laid out wider than the panel it belongs to, onto the frame round it, is found too.
// Texts written straight on the screen, with no picture under them, have nothing to stay within.
inline std::vector<std::string> TextsOffTheirGrounds(const Core::THolder<Core::CContainer>& root)
{
    std::vector<std::string> off;
    for (const Shown& shown : ShownLabels(root)) {
        const Core::THolder<Core::CContainer> text = shown.label->GetTextContainer();
        const Core::THolder<Core::CScene> scene = shown.label->GetScene();
        const Core::Bounds b = text->GetBounds();
        const Core::Vector2 middle((b.left + b.right) / 2.0f, (b.top + b.bottom) / 2.0f);
        Core::THolder<Core::CSprite> ground;
        for (const Core::THolder<Core::CDrawableBase>& drawable : scene->GetDrawables()) {
            if (detail::Within(*drawable, *text))
                break;
            auto* sprite = dynamic_cast<Core::CSprite*>(drawable.Get());
            if (!sprite || detail::InLabel(*sprite) || !detail::ShowsWithParents(*sprite)
                || sprite->GetGlobalOpacity() < 0.1f)
                continue;
            const Core::Bounds s = sprite->GetBounds();
            if (s.left <= middle.x && middle.x <= s.right && s.top <= middle.y && middle.y <= s.bottom)
                ground = Core::THolder<Core::CSprite>(sprite);
        }
        if (!ground)
            continue;
        const Core::Bounds g = ground->GetBounds();
        if (b.left >= g.left - 1.0f && b.right <= g.right + 1.0f && b.top >= g.top - 1.0f
            && b.bottom <= g.bottom + 1.0f)
            continue;
        std::ostringstream line;
        line << "label \"" << detail::Narrow(shown.label->GetName()) << "\" (text \""
             << detail::Narrow(shown.label->GetText()) << "\") at " << b.left << "," << b.top << " to "
             << b.right << "," << b.bottom << " runs past \"" << detail::Narrow(ground->GetName())
             << "\" under it at " << g.left << "," << g.top << " to " << g.right << "," << g.bottom;
        off.push_back(line.str());
    }
    return off;
}

// A colour's brightness, 0 to 255: the light it gives with the eye's weights of red, green and blue (added
// as light, not as the stored values), told as the grey that gives as much. A grey's brightness is its
// value; pure red is as bright as a mid grey, so that red on a mid ground, which reads by its hue only,
// does not pass for a dark text on a light ground. (The sample data's grounds are chosen by the same
// measure: tools/sampledata/sampledata/grounds.py, luma.)
inline double Luma(double r, double g, double b)
{
    const auto linear = [](double value) {
        const double v = std::clamp(value, 0.0, 255.0) / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double light = 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    const double v = light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1.0 / 2.4) - 0.055;
    return 255.0 * std::clamp(v, 0.0, 1.0);
}

// Whether the text changes the pixel at byte i: the frames with it and without it differ there by more
// than a soft edge's trace.
inline bool TextChanges(const DeviceShot::Frame& drawn, const DeviceShot::Frame& without, std::size_t i)
{
    return std::abs(drawn.rgba[i] - without.rgba[i]) + std::abs(drawn.rgba[i + 1] - without.rgba[i + 1])
        + std::abs(drawn.rgba[i + 2] - without.rgba[i + 2])
        > 24;
}

// The brightness (Luma) of the ground that a text is written on over the area: the middle brightness,
// in the frame without the text, of the pixels that the text changes; -1 where it changes none.
inline double GroundUnder(const DeviceShot::Frame& drawn, const DeviceShot::Frame& without, const DeviceShot::Area& r)
{
    std::vector<double> ground;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const std::size_t i = (std::size_t(y) * drawn.width + std::size_t(x)) * 4;
            if (TextChanges(drawn, without, i))
                ground.push_back(Luma(without.rgba[i], without.rgba[i + 1], without.rgba[i + 2]));
        }
    if (ground.empty())
        return -1.0;
    std::nth_element(ground.begin(), ground.begin() + std::ptrdiff_t(ground.size() / 2), ground.end());
    return ground[ground.size() / 2];
}

// How far a label's fill lies from a ground of that brightness: its colour at its opacity over the
// ground, against the ground alone (its glyphs' soft edges and thin strokes left out, as the sample
// data's grounds are chosen by colours).
inline double FillContrast(Core::CLabel& label, double ground)
{
    const sf::Color c = label.GetColor();
    const double alpha = std::clamp(double(label.GetGlobalOpacity()) * double(c.a) / 255.0, 0.0, 1.0);
    return alpha * std::abs(Luma(c.r, c.g, c.b) - ground);
}

// How far a text's strokes lie from their ground as they are drawn: the brightness of the strongest tenth
// of the pixels the text changes (its glyphs' cores, not their soft edges) against the ground's
// (GroundUnder); -1 where it changes none. Unlike FillContrast, which takes the text's colour at its
// opacity, it sees the text as the player does: dimmed by a veil or a half-clear picture drawn over it, and
// as far as its thin strokes ink at their size.
inline double DrawnContrast(const DeviceShot::Frame& drawn, const DeviceShot::Frame& without, const DeviceShot::Area& r)
{
    const double ground = GroundUnder(drawn, without, r);
    if (ground < 0.0)
        return -1.0;
    std::vector<double> strokes;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const std::size_t i = (std::size_t(y) * drawn.width + std::size_t(x)) * 4;
            if (TextChanges(drawn, without, i))
                strokes.push_back(std::abs(Luma(drawn.rgba[i], drawn.rgba[i + 1], drawn.rgba[i + 2]) - ground));
        }
    const auto strongest = strokes.begin() + std::ptrdiff_t(strokes.size() * 9 / 10);
    std::nth_element(strokes.begin(), strongest, strokes.end());
    return *strongest;
}

// Where no OpacityWatch is in use, below this opacity a text counts as fading in or out, and is not asked
// to stand out from its ground.
constexpr float kFaded = 0.5f;

// One line for each shown text that does not draw: hidden, its pixels over its rectangle, over a half
// of one of its lines or over one of its glyphs stay (nearly) the same, or a glyph runs past the
// window's edge. A part shows when at least a twenty-fifth of its rectangle changes (glyphs cover far
// more); a glyph, when at least half as many pixels change as its picture inks (one that a small picture
// covers only at an edge still shows). Glyphs too small to judge (a stop, a comma) are let pass. With a
// contrast, a part reads only where the text's fill alone (its shadow and outline left out) shows so,
// and its colour (FillContrast) lies that much brighter or darker than the ground it is written on: a caption in nearly the brightness of its button reads no better than a hidden one, and a
// dark shadow under a pale fill on a pale ground does not make it read (one on its way in or out need
// only show, and one that holds still too faint to see does not show: see OpacityWatch).
inline std::vector<std::string> HiddenTexts(const Core::THolder<Core::CContainer>& root,
    const std::function<DeviceShot::Frame()>& draw, int contrast = 0, const ToScreen& toScreen = {},
    const std::set<const Core::CContainer*>& leftOut = {})
{
    std::vector<std::string> hidden;
    const DeviceShot::Frame with = draw();
    for (const Shown& shown : ShownLabels(root, toScreen, leftOut)) {
        // A text on its way in or out (a row fading at the edge of a list) need only show.
        const int asked = detail::Fading(*shown.label, kFaded) ? 0 : contrast;
        // One that holds still too faint to see does not show, whatever pixels it changes.
        if (detail::HeldTooFaint(*shown.label)) {
            std::ostringstream line;
            line << "label \"" << detail::Narrow(shown.label->GetName()) << "\" (key \""
                 << detail::Narrow(shown.label->GetTextEntry().key) << "\", text \""
                 << detail::Narrow(shown.label->GetText()) << "\"): the text does not show: it holds still at opacity "
                 << shown.label->GetGlobalOpacity() << " in a colour of alpha " << int(shown.label->GetColor().a)
                 << ", too faint to see";
            hidden.push_back(line.str());
            continue;
        }
        const auto showCopies = [&](bool visible) {
            for (const Core::THolder<Core::CLabel>& copy : shown.copies)
                copy->SetVisible(visible);
        };
        showCopies(false);
        const DeviceShot::Frame fill = asked > 0 && !shown.copies.empty() ? draw() : with;
        shown.label->SetVisible(false);
        const DeviceShot::Frame without = draw();
        shown.label->SetVisible(true);
        showCopies(true);
        std::vector<Part> parts;
        if (shown.whole)
            parts.push_back({ "the text", shown.area });
        parts.insert(parts.end(), shown.parts.begin(), shown.parts.end());
        for (const Part& part : parts) {
            const DeviceShot::Frame& drawn = asked > 0 ? fill : with;
            const int changed = part.outside ? 0 : DeviceShot::ChangedPixels(drawn, without, part.area);
            const bool small = !part.outside && part.inked > 0.0f && part.inked < 6.0f;
            const bool shows = part.outside ? false
                : part.inked > 0.0f         ? small || float(changed) * 2.0f >= part.inked
                                            : changed * 25 >= part.area.Size() && changed >= 3;
            const double ground = shows && asked > 0 && !small ? GroundUnder(drawn, without, part.area) : -1.0;
            const double strongest = ground >= 0.0 ? FillContrast(*shown.label, ground) : 0.0;
            if (shows && (asked == 0 || small || ground < 0.0 || strongest >= double(asked)))
                continue;
            std::ostringstream line;
            line << "label \"" << detail::Narrow(shown.label->GetName()) << "\" (key \""
                 << detail::Narrow(shown.label->GetTextEntry().key) << "\", text \""
                 << detail::Narrow(shown.label->GetText()) << "\"): " << part.what
                 << (shows ? " does not stand out from its ground" : " does not show");
            if (shows)
                line << ": its fill's brightness lies " << int(strongest) << " from the ground's " << int(ground)
                     << ", not " << asked;
            if (!part.outside)
                line << (shows ? "; " : ": ") << changed << " of " << part.area.Size() << " pixels change over window pixels "
                     << part.area.left << "," << part.area.top << " to " << part.area.right << ","
                     << part.area.bottom;
            hidden.push_back(line.str());
            break;
        }
    }
    draw();
    return hidden;
}

// Expects every shown text under root to draw; what names the screen in the failure. Also expects at
// least one text, so that a screen whose texts all went missing does not pass for one that shows them.
inline void ExpectShown(const Core::THolder<Core::CContainer>& root,
    const std::function<DeviceShot::Frame()>& draw, const std::string& what, int contrast = 0,
    const ToScreen& toScreen = {})
{
    EXPECT_FALSE(ShownLabels(root, toScreen).empty()) << what << ": no text shows";
    for (const std::string& line : HiddenTexts(root, draw, contrast, toScreen))
        ADD_FAILURE() << what << ": " << line;
}

// One line for each shown text under root whose strokes, as drawn (DrawnContrast), lie less than contrast
// from their ground: a text that a veil or a picture over it greys, or one drawn so faint (a disabled
// control's text at its dimmed opacity) that its thin strokes barely show on their ground.
inline std::vector<std::string> FaintlyDrawnTexts(const Core::THolder<Core::CContainer>& root,
    const std::function<DeviceShot::Frame()>& draw, double contrast, const ToScreen& toScreen = {})
{
    std::vector<std::string> faint;
    const DeviceShot::Frame with = draw();
    for (const Shown& shown : ShownLabels(root, toScreen)) {
        shown.label->SetVisible(false);
        const DeviceShot::Frame without = draw();
        shown.label->SetVisible(true);
        const double drawn = DrawnContrast(with, without, shown.area);
        if (drawn >= contrast)
            continue;
        std::ostringstream line;
        line << "label \"" << detail::Narrow(shown.label->GetName()) << "\" (text \""
             << detail::Narrow(shown.label->GetText()) << "\"): its strokes are drawn " << int(drawn)
             << " from the brightness of their ground, not " << contrast;
        faint.push_back(line.str());
    }
    draw();
    return faint;
}

// The brightness difference between a text's fill and its ground below which it reads poorly (out of
// 255), the rule the sample data's grounds are chosen by: white on a ground of brightness 215 does not
// read, nor a light caption on a light button.
constexpr int kReadableContrast = 80;

// ExpectShown, and every shown text's fill stands out from its ground by kReadableContrast.
inline void ExpectReadable(const Core::THolder<Core::CContainer>& root,
    const std::function<DeviceShot::Frame()>& draw, const std::string& what, const ToScreen& toScreen = {})
{
    ExpectShown(root, draw, what, kReadableContrast, toScreen);
}

} // namespace VisibleTexts
