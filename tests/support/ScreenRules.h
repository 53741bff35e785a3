#pragma once
// Rules every screen of the game keeps, checked on whatever the screen stack holds (no list of screens):
// - every shown text reads on its ground (VisibleTexts::ExpectReadable); a text fading in or out (its
//   opacity changing, VisibleTexts::OpacityWatch) need only show, and so does a text on a control drawn
//   in its own disabled look (a disabled button or check box: dimmed on purpose), or one that a caller
//   names with its reason; a text under a disabled screen or panel that has no such look must read;
// - every text and control that belongs to a panel lies on the panel's picture: a panel is a container
//   whose back (a picture it holds itself, or the picture of a tool tip's background part, drawn before
//   everything else it holds, the largest of them, and no smaller than a quarter of the rectangle round
//   what it holds) is showing; at least a third of
//   each text and control the container holds lies on that back (a title plate or a button may stand
//   over the back's edge, none may stand beside it or above it), and each text lies wholly on what it
//   is written on (the back, a plate of the panel's own on it, or the pictures of its button): a text
//   that the edge cuts is cut off, whatever the ground beyond the edge;
// - what a panel showed is gone once it closes: a panel's texts seen while its back showed no longer
//   show once the back has gone (hidden, faded out, taken off the scene), and a screen's texts no longer
//   show once it has left the stack.

#include "core3/Container.h"
#include "core3/DrawableBase.h"
#include "core3/Label.h"
#include "core3/MathTypes.h"
#include "core3/Scene.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/UI/Button.h"
#include "core3/UI/CheckBox.h"
#include "core3/UI/ControlBase.h"
#include "core3/UI/ToolTip.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/support/VisibleTexts.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ScreenRules {

using Core::THolder;

// A label the rules let off reading at full contrast (it must still show), with the reason: the label of
// that name, or every label under a component of that name. With covered, the label may also lie under
// what the game draws over it on purpose. With a cover named instead (a locked button's "Lock"), the
// let-off is that cover's only: the labels are judged with the components of that name under the named
// one put aside, and must read as any other text. With beside, the let-off is the label's place only: the
// screen lays it out beside its panel's picture (a photo's caption), and it must read as any other text.
struct Exempt {
    std::wstring name;
    std::string reason;
    bool covered = false;
    std::wstring cover = {};
    bool beside = false;
};

namespace detail {

    inline bool Shows(Core::CComponent& component)
    {
        const THolder<Core::CScene> scene = component.GetScene();
        return scene && scene->IsEnabled() && VisibleTexts::detail::ShowsWithParents(component)
            && component.GetGlobalOpacity() >= 0.1f;
    }

    inline std::string Name(const Core::CComponent& component) { return Core::WideToUtf8(component.GetName()); }

    // Whether bounds reach into the 1680 x 1050 window: a panel slid out of it, and the texts it took
    // with it, are not on the screen.
    inline bool InWindow(const Core::Bounds& b)
    {
        return b.right > 0.0f && b.left < 1680.0f && b.bottom > 0.0f && b.top < 1050.0f;
    }

    // The bounds of a label's drawn text (its box where it has no text drawn).
    inline Core::Bounds TextBounds(Core::CLabel& label)
    {
        const THolder<Core::CContainer> text = label.GetTextContainer();
        return text ? text->GetBounds() : label.GetBounds();
    }

    // The bounds of the glyphs of a label's drawn text that ink something (its drawn text's bounds where
    // none is known to): where its letters are, less the room a line keeps above and below them.
    inline Core::Bounds InkedBounds(Core::CLabel& label)
    {
        const THolder<Core::CContainer> text = label.GetTextContainer();
        std::optional<Core::Bounds> inked;
        if (text)
            for (const THolder<Core::CComponent>& line : text->GetChildren())
                if (const THolder<Core::CContainer> glyphs = line.Cast<Core::CContainer>())
                    for (const THolder<Core::CComponent>& glyph : glyphs->GetChildren()) {
                        if (VisibleTexts::detail::InkOf(*glyph) <= 0.0f)
                            continue;
                        const Core::Bounds g = glyph->GetBounds();
                        inked = inked
                            ? Core::Bounds(std::min(inked->left, g.left), std::max(inked->right, g.right),
                                std::min(inked->top, g.top), std::max(inked->bottom, g.bottom))
                            : g;
                    }
        return inked ? *inked : TextBounds(label);
    }

    inline bool Inside(const Core::Bounds& inner, const Core::Bounds& outer, float slack = 2.0f)
    {
        return inner.left >= outer.left - slack && inner.right <= outer.right + slack
            && inner.top >= outer.top - slack && inner.bottom <= outer.bottom + slack;
    }

    // Whether a text is on its way, moving on the screen or its opacity changing since the frame the
    // watch noted: a coin gain rising from its counter, a found item's name floating off, leave their
    // panels by design and are judged where they come to rest.
    inline bool OnItsWay(Core::CComponent& component)
    {
        const VisibleTexts::OpacityWatch* watch = VisibleTexts::OpacityWatch::Current();
        auto* label = dynamic_cast<Core::CLabel*>(&component);
        return watch && label && (watch->Moving(*label) || watch->Changing(*label));
    }

    inline float Area(const Core::Bounds& b) { return std::max(0.0f, b.right - b.left) * std::max(0.0f, b.bottom - b.top); }

    inline std::string Rect(const Core::Bounds& b)
    {
        std::ostringstream out;
        out << b.left << "," << b.top << " to " << b.right << "," << b.bottom;
        return out.str();
    }

    // Where the scene draws a component (its first drawable), -1 where it draws none of it.
    inline int DrawnAt(const Core::CComponent& component)
    {
        const THolder<Core::CScene> scene = component.GetScene();
        if (!scene)
            return -1;
        int at = 0;
        const auto* container = dynamic_cast<const Core::CContainer*>(&component);
        for (const THolder<Core::CDrawableBase>& drawable : scene->GetDrawables()) {
            if (drawable.Get() == static_cast<const Core::CComponent*>(&component)
                || (container && VisibleTexts::detail::Within(*drawable, *container)))
                return at;
            ++at;
        }
        return -1;
    }

    // The shown sprites under a container (its labels' glyphs left out).
    inline void ShownSprites(const THolder<Core::CContainer>& c, std::vector<THolder<Core::CSprite>>& out)
    {
        for (const THolder<Core::CComponent>& child : c->GetChildren()) {
            if (!child->IsVisible() || child.Cast<Core::CLabel>())
                continue;
            if (const THolder<Core::CSprite> sprite = child.Cast<Core::CSprite>())
                if (sprite->GetGlobalOpacity() >= 0.1f && sprite->GetTexture())
                    out.push_back(sprite);
            if (const THolder<Core::CContainer> inner = child.Cast<Core::CContainer>())
                ShownSprites(inner, out);
        }
    }

} // namespace detail

// The shown texts (their laid-out lines) and shown controls that draw a picture (their own hit pictures)
// under a container.
struct Held {
    std::vector<std::pair<THolder<Core::CComponent>, std::string>> items; // with how a failure names it
    std::vector<Core::Bounds> bounds;
};

inline Held HeldBy(const THolder<Core::CContainer>& container)
{
    Held held;
    for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(container))
        if (detail::Shows(*shown.label)) {
            held.items.push_back({ THolder<Core::CComponent>(shown.label),
                "label \"" + detail::Name(*shown.label) + "\" (text \"" + Core::WideToUtf8(shown.label->GetText()) + "\")" });
            held.bounds.push_back(shown.label->GetTextContainer()->GetBounds());
        }
    const std::function<void(const THolder<Core::CContainer>&)> controls = [&](const THolder<Core::CContainer>& c) {
        for (const THolder<Core::CComponent>& child : c->GetChildren()) {
            const THolder<Core::CContainer> inner = child.Cast<Core::CContainer>();
            if (!inner || !inner->IsVisible() || inner.Cast<Core::CLabel>())
                continue;
            if (const THolder<Core::UI::CControlBase> control = inner.Cast<Core::UI::CControlBase>()) {
                const THolder<Core::CComponent> self = control->GetSelf();
                // A control that draws nothing (an anchor, a hit area, a place marker whose picture is clear) is no
                // control a player sees.
                std::vector<THolder<Core::CSprite>> drawn;
                detail::ShownSprites(THolder<Core::CContainer>(control), drawn);
                if (self && detail::Shows(*self) && detail::Shows(*control) && detail::Area(self->GetBounds()) > 0.0f
                    && (!drawn.empty() || !VisibleTexts::ShownLabels(control).empty())) {
                    held.items.push_back({ THolder<Core::CComponent>(control), "control \"" + detail::Name(*control) + "\"" });
                    held.bounds.push_back(self->GetBounds());
                }
            }
            controls(inner);
        }
    };
    controls(container);
    return held;
}

// A container with the picture it is laid on.
struct Panel {
    THolder<Core::CContainer> container;
    THolder<Core::CSprite> back;
};

// The panels under root that show now: each container whose own picture is drawn first of all that it
// holds (but for what panels held in it draw), is the largest of those pictures, is wider and taller than each text and control it holds and
// covers at least a quarter of the rectangle round them (a small icon before a row of texts, or a
// slider's track under its knob, is no panel).
inline std::vector<Panel> ShownPanels(const THolder<Core::CContainer>& root)
{
    std::vector<Panel> panels;
    // Inner panels first: the pictures of a panel held in another are that panel's, and its back need be
    // drawn first of the rest only.
    const std::function<void(const THolder<Core::CContainer>&)> visit = [&](const THolder<Core::CContainer>& c) {
        if (!c->IsVisible() || c.Cast<Core::CLabel>())
            return;
        const std::size_t innerFrom = panels.size();
        for (const THolder<Core::CComponent>& child : c->GetChildren())
            if (const THolder<Core::CContainer> inner = child.Cast<Core::CContainer>())
                visit(inner);
        const auto ofInnerPanel = [&](const THolder<Core::CSprite>& sprite) {
            for (std::size_t i = innerFrom; i < panels.size(); ++i)
                for (THolder<Core::CContainer> up = sprite->GetParent(); up && up != c; up = up->GetParent())
                    if (up == panels[i].container)
                        return true;
            return false;
        };
        // The back: the first shown picture the container holds itself, or the first of a tool tip's
        // background part (the hint keeps its picture one level down).
        THolder<Core::CSprite> back;
        const auto shownPicture = [](const THolder<Core::CComponent>& child) {
            const THolder<Core::CSprite> sprite = child.Cast<Core::CSprite>();
            return sprite && sprite->IsVisible() && sprite->GetGlobalOpacity() >= 0.1f && sprite->GetTexture()
                ? sprite
                : THolder<Core::CSprite>();
        };
        for (const THolder<Core::CComponent>& child : c->GetChildren()) {
            back = shownPicture(child);
            if (const THolder<Core::UI::CToolTipBack> tipBack = child.Cast<Core::UI::CToolTipBack>())
                if (tipBack->IsVisible())
                    for (const THolder<Core::CComponent>& part : tipBack->GetChildren())
                        if ((back = shownPicture(part)))
                            break;
            if (back)
                break;
        }
        // A panel slid out of the window (closed, waiting to come in) is not looked at.
        if (back && detail::Shows(*back) && c->GetScene() && detail::InWindow(back->GetBounds())) {
            const Held held = HeldBy(c);
            std::vector<THolder<Core::CSprite>> sprites;
            detail::ShownSprites(c, sprites);
            const int backAt = detail::DrawnAt(*back);
            const float backArea = detail::Area(back->GetBounds());
            bool first = backAt >= 0, largest = backArea > 0.0f;
            for (const THolder<Core::CSprite>& sprite : sprites)
                if (sprite != back && !ofInnerPanel(sprite)) {
                    first = first && detail::DrawnAt(*sprite) > backAt;
                    largest = largest && detail::Area(sprite->GetBounds()) <= backArea;
                }
            if (!held.items.empty() && first && largest) {
                Core::Bounds round = held.bounds.front();
                for (const Core::Bounds& b : held.bounds)
                    round = Core::Bounds(std::min(round.left, b.left), std::max(round.right, b.right),
                        std::min(round.top, b.top), std::max(round.bottom, b.bottom));
                const Core::Bounds b = back->GetBounds();
                bool smaller = true;
                for (const Core::Bounds& item : held.bounds)
                    smaller = smaller && item.right - item.left < b.right - b.left && item.bottom - item.top < b.bottom - b.top;
                if (smaller && backArea * 4.0f >= detail::Area(round))
                    panels.push_back({ c, back });
            }
        }
    };
    if (root)
        visit(root);
    return panels;
}

// One line for each shown text or shown control under root that a panel holds and that lies mostly off
// that panel's picture (less than a third of it on the picture: a title plate or a button may stand over
// the picture's edge, and a text on such a plate of the panel's own with it), and for each shown text
// that the edge of what it is written on cuts (its inked letters not wholly on the picture, on a plate
// of the panel's own or on a picture of its button); a text or control of a panel held in another is
// judged on its own panel's picture. A label named in exempt as beside its
// picture (the label of that name, or every label under a component of that name) is let off its place.
inline std::vector<std::string> OffTheirPanels(const THolder<Core::CContainer>& root, const std::vector<Exempt>& exempt = {})
{
    const auto beside = [&](const THolder<Core::CComponent>& item) {
        if (!item.Cast<Core::CLabel>())
            return false;
        for (const Exempt& e : exempt) {
            if (!e.beside)
                continue;
            if (item->GetName() == e.name)
                return true;
            for (THolder<Core::CContainer> parent = item->GetParent(); parent; parent = parent->GetParent())
                if (parent->GetName() == e.name)
                    return true;
        }
        return false;
    };
    std::vector<std::string> off;
    std::set<const Core::CComponent*> told;
    const std::vector<Panel> panels = ShownPanels(root);
    for (const Panel& panel : panels) {
        const Core::Bounds back = panel.back->GetBounds();
        const Held held = HeldBy(panel.container);
        const auto mostlyOn = [](const Core::Bounds& b, const Core::Bounds& under) {
            const Core::Bounds on(std::max(b.left, under.left), std::min(b.right, under.right),
                std::max(b.top, under.top), std::min(b.bottom, under.bottom));
            return detail::Area(on) * 3.0f >= detail::Area(b);
        };
        // The panel's own pictures (not those of a card or panel held in it) that lie on the back, a
        // plate over its edge among them.
        std::vector<Core::Bounds> onBack;
        for (const THolder<Core::CComponent>& child : panel.container->GetChildren())
            if (const THolder<Core::CSprite> plate = child.Cast<Core::CSprite>())
                if (plate != panel.back && plate->IsVisible() && plate->GetGlobalOpacity() >= 0.1f && plate->GetTexture()
                    && mostlyOn(plate->GetBounds(), back))
                    onBack.push_back(plate->GetBounds());
        for (std::size_t i = 0; i < held.items.size(); ++i) {
            const Core::Bounds& b = held.bounds[i];
            // A text or control of a panel held in this one is judged on that panel's picture.
            const bool inner = std::any_of(panels.begin(), panels.end(), [&](const Panel& other) {
                if (other.container == panel.container)
                    return false;
                bool below = false;
                for (THolder<Core::CContainer> up = other.container->GetParent(); up && !below; up = up->GetParent())
                    below = up == panel.container;
                if (!below)
                    return false;
                for (THolder<Core::CContainer> up = held.items[i].first->GetParent(); up; up = up->GetParent())
                    if (up == other.container)
                        return true;
                return false;
            });
            if (inner || detail::OnItsWay(*held.items[i].first) || beside(held.items[i].first))
                continue;
            if (!mostlyOn(b, back) && std::none_of(onBack.begin(), onBack.end(), [&](const Core::Bounds& c) {
                    return mostlyOn(b, c);
                })) {
                if (told.insert(held.items[i].first.Get()).second)
                    off.push_back(held.items[i].second + " at " + detail::Rect(b) + " lies off the picture \""
                        + detail::Name(*panel.back) + "\" of its panel \"" + detail::Name(*panel.container)
                        + "\" at " + detail::Rect(back));
                continue;
            }
            // A text stands wholly on what it is written on: its panel's picture, a plate of the panel's
            // own, or a picture of the control it belongs to (a button over the picture's edge). One that
            // the edge of what it is written on cuts is cut off, whatever the ground beyond it.
            const THolder<Core::CLabel> text = held.items[i].first.Cast<Core::CLabel>();
            if (!text)
                continue;
            const Core::Bounds ink = detail::InkedBounds(*text);
            std::vector<Core::Bounds> grounds = { back };
            grounds.insert(grounds.end(), onBack.begin(), onBack.end());
            for (THolder<Core::CContainer> up = text->GetParent(); up && up != panel.container;
                 up = up->GetParent())
                if (const THolder<Core::UI::CControlBase> control = up.Cast<Core::UI::CControlBase>()) {
                    std::vector<THolder<Core::CSprite>> pictures;
                    detail::ShownSprites(THolder<Core::CContainer>(control), pictures);
                    for (const THolder<Core::CSprite>& picture : pictures)
                        grounds.push_back(picture->GetBounds());
                }
            if (std::none_of(grounds.begin(), grounds.end(),
                    [&](const Core::Bounds& g) { return detail::Inside(ink, g); })
                && told.insert(held.items[i].first.Get()).second)
                off.push_back(held.items[i].second + " at " + detail::Rect(ink)
                    + " is cut by the edge of the picture \"" + detail::Name(*panel.back)
                    + "\" of its panel \"" + detail::Name(*panel.container) + "\" at " + detail::Rect(back));
        }
    }
    return off;
}

// Remembers what each panel and each screen showed, to find what stays once they have gone.
class ClosedPanels {
public:
    // Looks at the roots (the screens on the stack): one line for each text that a panel or screen seen
    // earlier showed, which still shows now that its panel's picture has gone or its screen left the stack.
    // A text that slid out of the window with its panel (a board closed downwards) is gone with it.
    std::vector<std::string> Look(const std::vector<THolder<Core::CContainer>>& roots)
    {
        std::vector<std::string> left;
        std::map<const Core::CContainer*, Seen> now;
        for (const THolder<Core::CContainer>& root : roots) {
            now[root.Get()] = { root, ShownTexts(root), true };
            for (const Panel& panel : ShownPanels(root))
                now[panel.container.Get()] = { panel.container, ShownTexts(panel.container), false };
        }
        for (auto& [key, seen] : m_seen) {
            if (now.count(key))
                continue;
            for (const THolder<Core::CLabel>& label : seen.texts)
                if (detail::Shows(*label) && !detail::OnItsWay(*label) && detail::InWindow(detail::TextBounds(*label)))
                    left.push_back("label \"" + detail::Name(*label) + "\" (text \"" + Core::WideToUtf8(label->GetText())
                        + "\") still shows after its " + (seen.screen ? "screen" : "panel") + " \""
                        + detail::Name(*seen.owner) + "\" closed");
        }
        m_seen = std::move(now);
        return left;
    }

    // Lets go of everything seen (before the screens are closed at the end).
    void Forget() { m_seen.clear(); }

private:
    struct Seen {
        THolder<Core::CContainer> owner;
        std::vector<THolder<Core::CLabel>> texts;
        bool screen = false;
    };

    static std::vector<THolder<Core::CLabel>> ShownTexts(const THolder<Core::CContainer>& root)
    {
        std::vector<THolder<Core::CLabel>> texts;
        for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(root))
            if (detail::Shows(*shown.label))
                texts.push_back(shown.label);
        return texts;
    }

    std::map<const Core::CContainer*, Seen> m_seen;
};

namespace detail {

    inline std::string Prefix(const Core::CLabel& label)
    {
        return "label \"" + Name(label) + "\" (key \"" + Core::WideToUtf8(label.GetTextEntry().key) + "\", text \""
            + Core::WideToUtf8(label.GetText()) + "\"): ";
    }

    inline bool StartsWithAny(const std::string& line, const std::vector<std::string>& prefixes)
    {
        return std::any_of(prefixes.begin(), prefixes.end(), [&](const std::string& p) { return line.rfind(p, 0) == 0; });
    }

} // namespace detail

// Whether a control is drawn in its own disabled look: a disabled check box, or a disabled button that
// plays its disabled clip (one set to leave on disable looks as it does when the pointer leaves it). A
// disabled screen, panel or other control keeps its look: its texts read as before.
inline bool InDisabledLook(Core::UI::CControlBase& control)
{
    if (control.IsEnabled())
        return false;
    if (dynamic_cast<Core::UI::CCheckBox*>(&control))
        return true;
    return dynamic_cast<Core::UI::CButton*>(&control) && !control.GetLeaveOnDisable();
}

// The lines of VisibleTexts::HiddenTexts at the readable contrast, less those of texts let off contrast
// (they must still show): a text on a control in its disabled look, and the named exemptions (a cover
// named is put aside while the texts are judged, and lets off nothing else).
inline std::vector<std::string> UnreadableTexts(const THolder<Core::CContainer>& root,
    const std::function<DeviceShot::Frame()>& draw, const std::vector<Exempt>& exempt = {},
    const VisibleTexts::ToScreen& toScreen = {}, const std::set<const Core::CContainer*>& leftOut = {})
{
    // The covers named, put aside (each part's own state given back after).
    std::vector<std::pair<THolder<Core::CComponent>, bool>> aside;
    const std::function<void(const THolder<Core::CContainer>&, const Exempt&, bool)> putAside
        = [&](const THolder<Core::CContainer>& c, const Exempt& e, bool under) {
              for (const THolder<Core::CComponent>& child : c->GetChildren()) {
                  if (under && child->GetName() == e.cover) {
                      aside.push_back({ child, child->IsVisible() });
                      child->SetVisible(false);
                  } else if (const THolder<Core::CContainer> inner = child.Cast<Core::CContainer>()) {
                      putAside(inner, e, under || child->GetName() == e.name);
                  }
              }
          };
    for (const Exempt& e : exempt)
        if (root && !e.cover.empty())
            putAside(root, e, false);
    std::vector<std::string> dim, covered;
    for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(root, toScreen, leftOut)) {
        const auto named = [&](const Exempt& e) {
            if (!e.cover.empty() || e.beside)
                return false; // a cover's let-off is its putting aside; a text beside its picture must read
            if (e.name == shown.label->GetName())
                return true;
            for (THolder<Core::CContainer> parent = shown.label->GetParent(); parent; parent = parent->GetParent())
                if (parent->GetName() == e.name)
                    return true;
            return false;
        };
        bool letOff = false;
        for (const Exempt& e : exempt)
            if (named(e)) {
                letOff = true;
                if (e.covered)
                    covered.push_back(detail::Prefix(*shown.label));
            }
        for (THolder<Core::CContainer> parent = shown.label->GetParent(); parent && !letOff; parent = parent->GetParent())
            if (const THolder<Core::UI::CControlBase> control = parent.Cast<Core::UI::CControlBase>())
                letOff = InDisabledLook(*control);
        if (letOff)
            dim.push_back(detail::Prefix(*shown.label));
    }
    std::vector<std::string> lines;
    const auto keep = [&](const std::string& line) {
        const bool contrast = line.find("does not stand out") != std::string::npos;
        if (!(contrast && detail::StartsWithAny(line, dim)) && !detail::StartsWithAny(line, covered)
            && std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.push_back(line);
    };
    for (const std::string& line : VisibleTexts::HiddenTexts(root, draw, VisibleTexts::kReadableContrast, toScreen, leftOut))
        keep(line);
    for (auto it = aside.rbegin(); it != aside.rend(); ++it)
        it->first->SetVisible(it->second);
    if (!aside.empty())
        draw();
    return lines;
}

// A tree of a screen that the game draws through a camera of its own (the park's map), and where its
// scene points show on the design screen.
struct Camera {
    THolder<Core::CContainer> tree;
    VisibleTexts::ToScreen toScreen;
};

// Every rule on one screen: its texts read (those of each camera's tree seen through that camera), and
// what its panels hold lies on them. what names the place.
inline void CheckScreen(const THolder<Core::CContainer>& screen, const std::function<DeviceShot::Frame()>& draw,
    const std::string& what, const std::vector<Exempt>& exempt = {}, const std::vector<Camera>& cameras = {})
{
    std::set<const Core::CContainer*> leftOut;
    for (const Camera& camera : cameras)
        leftOut.insert(camera.tree.Get());
    for (const std::string& line : UnreadableTexts(screen, draw, exempt, {}, leftOut))
        ADD_FAILURE() << what << ": " << line;
    for (const Camera& camera : cameras)
        for (const std::string& line : UnreadableTexts(camera.tree, draw, exempt, camera.toScreen))
            ADD_FAILURE() << what << ", on the map: " << line;
    for (const std::string& line : OffTheirPanels(screen, exempt))
        ADD_FAILURE() << what << ": " << line;
}

} // namespace ScreenRules
