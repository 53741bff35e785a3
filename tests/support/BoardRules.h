#pragma once
// What a player must see on a minigame's board, judged on the board as the game draws it (the scene
// tree of the screen, the drawn boxes and draw order of its pictures, and the pixels read back):
// - every piece a player moves, turns or clicks is drawn above every picture that lies over it (a
//   banner, a stone, a plate over a text), and lies inside the screen;
// - every place a piece may go draws something there (the screen drawn with the place and without it
//   differs over its box, or the board's ground outlines its box);
// - what the board moves of its own and the player does not (a meter's needle) stands on what the
//   board draws for it (its dial), not on bare ground, where it reads as a stray piece;
// - the pieces of two kinds that a player tells apart differ by eye (their drawn colours lie apart);
// - what the board draws stays off the screen's own panels (the quest panel, a side panel), which
//   stand beside the board;
// - no text on the board reads as an identifier (a key or an index such as "6_1") where a picture
//   or a word belongs.
// A minigame names its parts by class or by picture (Part), so that one table holds all the minigames.

#include "core3/Container.h"
#include "core3/DrawableBase.h"
#include "core3/Label.h"
#include "core3/MathTypes.h"
#include "core3/Scene.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"
#include "core3/UI/ControlBase.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/support/VisibleTexts.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cmath>
#include <cwctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace BoardRules {

using Core::THolder;

namespace detail {

    // A class's name as typeid spells it, its namespaces' and its length's digits left out.
    inline std::string ClassOf(const Core::CComponent& component)
    {
        std::string name = typeid(component).name();
        std::string out;
        for (std::size_t i = 0; i < name.size();) {
            if (std::isdigit(static_cast<unsigned char>(name[i]))) {
                std::size_t n = 0;
                while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])))
                    n = n * 10 + std::size_t(name[i++] - '0');
                out = name.substr(i, n);
                i += n;
            } else {
                ++i;
            }
        }
        return out.empty() ? name : out;
    }

    inline std::string PictureOf(const Core::CComponent& component)
    {
        const auto* sprite = dynamic_cast<const Core::CSprite*>(&component);
        const THolder<Core::CTextureResource> texture = sprite ? sprite->GetTexture() : nullptr;
        const THolder<Core::CSheet> sheet = texture ? texture->GetSheet() : nullptr;
        return sheet ? sheet->GetName() : std::string();
    }

    inline std::string Rect(const Core::Bounds& b)
    {
        std::ostringstream out;
        if (!(b.right >= b.left) || !(b.bottom >= b.top) || std::abs(b.left) > 1e6f || std::abs(b.right) > 1e6f)
            return "nowhere";
        out << std::lround(b.left) << "," << std::lround(b.top) << " to " << std::lround(b.right) << ","
            << std::lround(b.bottom);
        return out.str();
    }

    inline float Area(const Core::Bounds& b)
    {
        return std::max(0.0f, b.right - b.left) * std::max(0.0f, b.bottom - b.top);
    }

    inline Core::Bounds Overlap(const Core::Bounds& a, const Core::Bounds& b)
    {
        return Core::Bounds(std::max(a.left, b.left), std::min(a.right, b.right), std::max(a.top, b.top),
            std::min(a.bottom, b.bottom));
    }

    inline bool Within(const Core::CComponent& component, const Core::CComponent& ancestor)
    {
        if (&component == &ancestor)
            return true;
        for (THolder<Core::CContainer> parent = component.GetParent(); parent; parent = parent->GetParent())
            if (parent.Get() == &ancestor)
                return true;
        return false;
    }

    // Whether the component and all that holds it are visible, in a scene that draws.
    inline bool Shows(const Core::CComponent& component)
    {
        const THolder<Core::CScene> scene = component.GetScene();
        return scene && scene->IsEnabled() && VisibleTexts::detail::ShowsWithParents(component);
    }

    // Each part of a component with its own visibility, outer parts first: a container passes its
    // visibility on to all it holds, so that showing a piece again after a look would show what the game
    // keeps hidden in it (a name label kept for later); giving the states back undoes the look.
    using States = std::vector<std::pair<THolder<Core::CComponent>, bool>>;
    inline void Remember(const THolder<Core::CComponent>& part, States& states)
    {
        states.push_back({ part, part->IsVisible() });
        if (const THolder<Core::CContainer> container = part.Cast<Core::CContainer>())
            for (const THolder<Core::CComponent>& child : container->GetChildren())
                Remember(child, states);
    }
    inline void GiveBack(const States& states)
    {
        for (const auto& [part, visible] : states)
            part->SetVisible(visible);
    }

} // namespace detail

// A picture the screen draws: its place in its scene's draw order, its box on the design screen.
struct Drawn {
    THolder<Core::CDrawableBase> drawable;
    int at = 0;
    Core::Bounds box;
    float opacity = 0.0f;
};

// The pictures of a scene that show, in draw order; a label's glyphs among them.
inline std::vector<Drawn> DrawnPictures(const THolder<Core::CScene>& scene)
{
    std::vector<Drawn> drawn;
    if (!scene)
        return drawn;
    int at = 0;
    for (const THolder<Core::CDrawableBase>& d : scene->GetDrawables()) {
        ++at;
        if (!detail::Shows(*d) || d->GetGlobalOpacity() < 0.1f)
            continue;
        const auto* sprite = dynamic_cast<const Core::CSprite*>(d.Get());
        if (sprite && (!sprite->GetTexture() || sprite->GetColor().a < 26))
            continue;
        drawn.push_back({ d, at, d->GetBounds(), d->GetGlobalOpacity() });
    }
    return drawn;
}

// Every shown component under root with its class, name, picture, box and draw place (for a failure's
// report and for writing a minigame's table).
inline std::string Describe(const THolder<Core::CContainer>& root)
{
    std::ostringstream out;
    if (!root)
        return out.str();
    std::map<const Core::CComponent*, int> order;
    for (const Drawn& d : DrawnPictures(root->GetScene()))
        order[d.drawable.Get()] = d.at;
    const std::function<void(const THolder<Core::CComponent>&, int)> visit
        = [&](const THolder<Core::CComponent>& c, int depth) {
              if (!c->IsVisible() || VisibleTexts::detail::InLabel(*c))
                  return;
              const auto found = order.find(c.Get());
              const THolder<Core::CContainer> inner = c.Cast<Core::CContainer>();
              out << std::string(std::size_t(depth) * 2, ' ') << detail::ClassOf(*c) << " \""
                  << Core::WideToUtf8(c->GetName()) << "\"";
              if (auto* control = dynamic_cast<Core::UI::CControlBase*>(c.Get()))
                  out << " anim \"" << Core::WideToUtf8(control->GetAnimationName()) << "\"";
              if (const std::string picture = detail::PictureOf(*c); !picture.empty())
                  out << " picture \"" << picture << "\"";
              if (const auto* label = dynamic_cast<const Core::CLabel*>(c.Get()))
                  out << " text \"" << Core::WideToUtf8(label->GetText()) << "\"";
              out << " [" << detail::Rect(c->GetBounds()) << "] opacity " << c->GetGlobalOpacity();
              if (found != order.end())
                  out << " drawn " << found->second;
              out << "\n";
              if (inner && !inner.Cast<Core::CLabel>())
                  for (const THolder<Core::CComponent>& child : inner->GetChildren())
                      visit(child, depth + 1);
          };
    visit(THolder<Core::CComponent>(root), 0);
    return out.str();
}

// A part of a minigame's board as a table names it: the components whose class name or picture holds
// one of the words (a picture's name is that of its file).
struct Part {
    std::string what; // how a failure names it
    std::vector<std::string> words;
};

// What a minigame's board holds for the rules: the pieces a player moves or clicks, the places a piece
// may go, and the kinds of piece a player tells apart (each kind a part of its own).
struct Board {
    std::vector<Part> pieces;
    std::vector<Part> places;
    std::vector<Part> kinds;
    // Kinds of one colour told apart by their faces (a card's rank): their pictures differ in shape.
    std::vector<Part> faces = {};
    // Places the board keeps as points, not as pictures of their own (the design boxes a piece fills
    // there), read from the minigame's core on its container.
    std::function<std::vector<Core::Bounds>(const THolder<CMiniGameCoreBase>&)> placeBoxes = {};
    // Whether the pieces of two parts must lie apart (two buttons a player clicks, not one over the
    // other).
    bool apart = false;
    // Where the pieces lie that the player cannot move now (a track piece under the train, which the
    // game does not turn), read from the minigame's core on its container: what is drawn over them
    // there is the board's own.
    std::function<std::vector<Core::Bounds>(const THolder<CMiniGameCoreBase>&)> heldStill = {};
    // What the board moves of its own and the player does not (a meter's needle and its cap), each to
    // stand on what the board draws for it.
    std::vector<Part> fixtures = {};
};

namespace detail {

    inline bool Names(const Core::CComponent& component, const Part& part)
    {
        const std::string cls = ClassOf(component), picture = PictureOf(component);
        const std::string name = Core::WideToUtf8(component.GetName());
        for (const std::string& word : part.words)
            if (cls.find(word) != std::string::npos || (!picture.empty() && picture.find(word) != std::string::npos)
                || name == word)
                return true;
        return false;
    }

    // The outermost shown components under root that the part names (a piece's own parts not again).
    inline void Collect(const THolder<Core::CContainer>& root, const Part& part, std::vector<THolder<Core::CComponent>>& out)
    {
        for (const THolder<Core::CComponent>& child : root->GetChildren()) {
            if (!child->IsVisible() || child->GetGlobalOpacity() < 0.1f || VisibleTexts::detail::InLabel(*child))
                continue;
            if (Names(*child, part)) {
                out.push_back(child);
                continue;
            }
            if (const THolder<Core::CContainer> inner = child.Cast<Core::CContainer>())
                Collect(inner, part, out);
        }
    }

    // The pixels a component's own pictures ink, as their files hold them (the largest of its pictures).
    inline float Inked(const THolder<Core::CComponent>& component)
    {
        float most = 0.0f;
        const std::function<void(const THolder<Core::CComponent>&)> visit = [&](const THolder<Core::CComponent>& c) {
            if (!c->IsVisible() || c->GetGlobalOpacity() < 0.1f)
                return;
            if (c.Cast<Core::CSprite>() && !VisibleTexts::detail::InLabel(*c)) {
                const Core::Bounds b = c->GetBounds();
                const DeviceShot::Area area = DeviceShot::Area::Design(b.left, b.top, b.right, b.bottom);
                most = std::max(most, VisibleTexts::detail::InkOf(*c) * float(std::max(0, area.Size())));
            }
            if (const THolder<Core::CLabel> label = c.Cast<Core::CLabel>()) {
                const Core::Bounds b = label->GetTextContainer()->GetBounds();
                const DeviceShot::Area area = DeviceShot::Area::Design(b.left, b.top, b.right, b.bottom);
                most = std::max(most, 0.15f * float(std::max(0, area.Size())));
                return;
            }
            if (const THolder<Core::CContainer> inner = c.Cast<Core::CContainer>())
                for (const THolder<Core::CComponent>& child : inner->GetChildren())
                    visit(child);
        };
        visit(component);
        return most;
    }

    // Where a piece's pictures ink (their opaque pixels, read from the pictures' files) on the design
    // screen: a button's clear margin round its picture is not drawn. The piece's bounds where no picture
    // can be read.
    inline Core::Bounds InkedBox(const THolder<Core::CComponent>& piece)
    {
        bool any = false;
        Core::Bounds box(1e9f, -1e9f, 1e9f, -1e9f);
        const std::function<void(const THolder<Core::CComponent>&)> visit = [&](const THolder<Core::CComponent>& c) {
            if (!c->IsVisible() || c->GetGlobalOpacity() < 0.1f || VisibleTexts::detail::InLabel(*c))
                return;
            if (const THolder<Core::CSprite> sprite = c.Cast<Core::CSprite>()) {
                const THolder<Core::CTextureResource> texture = sprite->GetTexture();
                const THolder<Core::CSheet> sheet = texture ? texture->GetSheet() : nullptr;
                const sf::Image* image = sheet ? VisibleTexts::detail::SheetPicture(sheet->GetName()) : nullptr;
                if (!image)
                    return;
                const Core::Bounds& r = texture->GetRect();
                const sf::Vector2u size = image->getSize();
                float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
                for (int y = int(r.top); y < int(r.bottom); ++y)
                    for (int x = int(r.left); x < int(r.right); ++x)
                        if (x >= 0 && y >= 0 && unsigned(x) < size.x && unsigned(y) < size.y
                            && image->getPixel(unsigned(x), unsigned(y)).a > 128) {
                            x0 = std::min(x0, float(x)), x1 = std::max(x1, float(x + 1));
                            y0 = std::min(y0, float(y)), y1 = std::max(y1, float(y + 1));
                        }
                const float w = r.right - r.left, h = r.bottom - r.top;
                if (x1 < x0 || w <= 0.0f || h <= 0.0f)
                    return;
                const Core::Bounds b = sprite->GetBounds();
                any = true;
                box.left = std::min(box.left, b.left + (x0 - r.left) / w * (b.right - b.left));
                box.right = std::max(box.right, b.left + (x1 - r.left) / w * (b.right - b.left));
                box.top = std::min(box.top, b.top + (y0 - r.top) / h * (b.bottom - b.top));
                box.bottom = std::max(box.bottom, b.top + (y1 - r.top) / h * (b.bottom - b.top));
                return;
            }
            if (const THolder<Core::CContainer> inner = c.Cast<Core::CContainer>())
                for (const THolder<Core::CComponent>& child : inner->GetChildren())
                    visit(child);
        };
        visit(piece);
        return any ? box : piece->GetBounds();
    }

    // The summed red, green and blue apart of two pixels of a frame.
    inline int ColourApart(const DeviceShot::Frame& frame, int x0, int y0, int x1, int y1)
    {
        const std::uint8_t* a = frame.At(x0, y0);
        const std::uint8_t* b = frame.At(x1, y1);
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }

    // Whether the frame draws a line along each of the four sides of the area: across a band of three
    // pixels each way of the side, the colour changes (by more than 48) at no fewer than half of the
    // points along it. A ground that outlines a place (a board's cells painted on its background) does;
    // a plain fill, or the edge of a shape crossing the place, does not.
    inline bool Outlined(const DeviceShot::Frame& frame, const DeviceShot::Area& area)
    {
        constexpr int kBand = 3;
        const int w = int(frame.width), h = int(frame.height);
        if (area.right - area.left < 4 * kBand || area.bottom - area.top < 4 * kBand)
            return false;
        // A side at fixed x (vertical) or fixed y, its points from `from` to `to`.
        const auto lined = [&](bool vertical, int at, int from, int to) {
            int points = 0, changes = 0;
            for (int p = from; p < to; ++p) {
                ++points;
                int most = 0;
                for (int d = -kBand; d <= kBand; ++d) {
                    const int x0 = vertical ? at - kBand : p, y0 = vertical ? p : at - kBand;
                    const int x1 = vertical ? at + d : p, y1 = vertical ? p : at + d;
                    if (x0 < 0 || y0 < 0 || x1 < 0 || y1 < 0 || x0 >= w || x1 >= w || y0 >= h || y1 >= h)
                        continue;
                    most = std::max(most, ColourApart(frame, x0, y0, x1, y1));
                }
                changes += most > 48;
            }
            return points > 0 && changes * 2 >= points;
        };
        const int inX = (area.right - area.left) / 10, inY = (area.bottom - area.top) / 10;
        return lined(true, area.left, area.top + inY, area.bottom - inY)
            && lined(true, area.right - 1, area.top + inY, area.bottom - inY)
            && lined(false, area.top, area.left + inX, area.right - inX)
            && lined(false, area.bottom - 1, area.left + inX, area.right - inX);
    }

    inline DeviceShot::Area OnWindow(const Core::Bounds& b)
    {
        DeviceShot::Area a = DeviceShot::Area::Design(
            std::max(b.left, 0.0f), std::max(b.top, 0.0f), std::min(b.right, 1680.0f), std::min(b.bottom, 1050.0f));
        a.right = std::max(a.right, a.left);
        a.bottom = std::max(a.bottom, a.top);
        return a;
    }

    inline std::string Named(const THolder<Core::CComponent>& c)
    {
        std::string picture = PictureOf(*c);
        return ClassOf(*c) + " \"" + Core::WideToUtf8(c->GetName()) + "\"" + (picture.empty() ? "" : " (" + picture + ")")
            + " at " + Rect(c->GetBounds());
    }

    // The mean colour of the pixels that the component draws (the frame with it against the frame
    // without it), and how many it draws.
    struct Look {
        double r = 0, g = 0, b = 0;
        int pixels = 0;
    };
    inline Look LookOf(const DeviceShot::Frame& with, const DeviceShot::Frame& without, const DeviceShot::Area& area)
    {
        Look look;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const std::size_t i = (std::size_t(y) * with.width + std::size_t(x)) * 4;
                if (std::abs(with.rgba[i] - without.rgba[i]) + std::abs(with.rgba[i + 1] - without.rgba[i + 1])
                        + std::abs(with.rgba[i + 2] - without.rgba[i + 2])
                    <= 24)
                    continue;
                look.r += with.rgba[i];
                look.g += with.rgba[i + 1];
                look.b += with.rgba[i + 2];
                ++look.pixels;
            }
        return look;
    }

} // namespace detail

// The components under root that a part names, outermost first.
inline std::vector<THolder<Core::CComponent>> Find(const THolder<Core::CContainer>& root, const Part& part)
{
    std::vector<THolder<Core::CComponent>> found;
    if (root)
        detail::Collect(root, part, found);
    return found;
}

// Every component that each of the parts names, with its part; a part that names none adds the line
// "no <what> shows" (a rule that reads nothing is a fault too).
inline std::vector<std::pair<const Part*, THolder<Core::CComponent>>> FindShown(
    const THolder<Core::CContainer>& root, const std::vector<Part>& parts, std::vector<std::string>& lines)
{
    std::vector<std::pair<const Part*, THolder<Core::CComponent>>> all;
    for (const Part& part : parts) {
        const std::vector<THolder<Core::CComponent>> found = Find(root, part);
        if (found.empty())
            lines.push_back("no " + part.what + " shows");
        for (const THolder<Core::CComponent>& component : found)
            all.push_back({ &part, component });
    }
    return all;
}

// Below this share of its inked pixels a piece is hidden by what is drawn over it.
constexpr float kPieceShows = 0.5f;
// Kinds whose drawn colours lie closer than this (red, green and blue apart, summed, out of 765) do not
// differ by eye.
constexpr double kKindsApart = 90.0;

// One line for each piece of the parts that does not show on top: with the other pieces put aside (a
// fan of cards or a column of chips overlaps on purpose), the screen drawn with it and without it
// differs over fewer than half the pixels its own pictures ink (a banner, a stone or a plate over it),
// or it lies (partly) off the screen. A part that names no piece is a line too (the rule read nothing).
// A piece whose middle lies in one of the still boxes (Board::heldStill) is not the player's to move
// now, and is passed over.
inline std::vector<std::string> HiddenPieces(const THolder<Core::CContainer>& root,
    const std::function<DeviceShot::Frame()>& draw, const std::vector<Part>& pieces,
    const std::vector<Core::Bounds>& still = {})
{
    std::vector<std::string> lines;
    const auto all = FindShown(root, pieces, lines);
    detail::States states;
    for (const auto& [part, piece] : all)
        detail::Remember(piece, states);
    for (const auto& [part, piece] : all) {
        const Core::Bounds b = detail::InkedBox(piece);
        if (b.left < -1.0f || b.top < -1.0f || b.right > 1681.0f || b.bottom > 1051.0f) {
            lines.push_back(part->what + " " + detail::Named(piece) + " lies off the screen");
            continue;
        }
        const float inked = detail::Inked(piece);
        if (inked < 16.0f)
            continue; // too small to judge
        const Core::Bounds box = piece->GetBounds();
        const float x = (box.left + box.right) / 2.0f, y = (box.top + box.bottom) / 2.0f;
        if (std::any_of(still.begin(), still.end(),
                [&](const Core::Bounds& s) { return x >= s.left && x <= s.right && y >= s.top && y <= s.bottom; }))
            continue;
        for (const auto& other : all)
            other.second->SetVisible(other.second == piece);
        const DeviceShot::Frame with = draw();
        piece->SetVisible(false);
        const DeviceShot::Frame without = draw();
        detail::GiveBack(states);
        const int changed = DeviceShot::ChangedPixels(with, without, detail::OnWindow(b));
        if (float(changed) < kPieceShows * inked) {
            std::ostringstream line;
            line << part->what << " " << detail::Named(piece) << " is hidden by what is drawn over it: " << changed
                 << " of its " << int(inked) << " inked pixels show";
            lines.push_back(line.str());
        }
    }
    draw();
    return lines;
}

// One line for each place of the parts that draws nothing: the screen drawn with it and without it is
// the same over its box (fewer than a twentieth of its pixels change), or lies off the screen.
inline std::vector<std::string> BlankPlaces(const THolder<Core::CContainer>& root,
    const std::function<DeviceShot::Frame()>& draw, const std::vector<Part>& places)
{
    std::vector<std::string> lines;
    const DeviceShot::Frame with = draw();
    for (const Part& part : places) {
        const std::vector<THolder<Core::CComponent>> found = Find(root, part);
        if (found.empty())
            lines.push_back("no " + part.what + " is on the board");
        for (const THolder<Core::CComponent>& place : found) {
            const Core::Bounds b = place->GetBounds();
            const DeviceShot::Area area = detail::OnWindow(b);
            if (area.Size() * 2 < int(detail::Area(b) * DeviceShot::kPixelsPerUnit * DeviceShot::kPixelsPerUnit)) {
                lines.push_back(part.what + " " + detail::Named(place) + " lies off the screen");
                continue;
            }
            detail::States states;
            detail::Remember(place, states);
            place->SetVisible(false);
            const DeviceShot::Frame without = draw();
            detail::GiveBack(states);
            const int changed = DeviceShot::ChangedPixels(with, without, area);
            if (changed * 20 < area.Size() || changed < 3) {
                std::ostringstream line;
                line << part.what << " " << detail::Named(place) << " draws nothing: " << changed << " of "
                     << area.Size() << " pixels change";
                lines.push_back(line.str());
            }
        }
    }
    draw();
    return lines;
}

// One line for each two kinds whose pieces look alike: the mean colours they draw (each kind's shown
// pieces hidden together, the pixels that change read in the frame with them) lie closer than
// kKindsApart. A kind that shows no piece is passed over (the board need not deal every kind).
inline std::vector<std::string> AlikeKinds(const THolder<Core::CContainer>& root,
    const std::function<DeviceShot::Frame()>& draw, const std::vector<Part>& kinds)
{
    std::vector<std::string> lines;
    const DeviceShot::Frame with = draw();
    std::vector<std::pair<const Part*, detail::Look>> looks;
    for (const Part& kind : kinds) {
        const std::vector<THolder<Core::CComponent>> found = Find(root, kind);
        if (found.empty())
            continue;
        detail::States states;
        for (const THolder<Core::CComponent>& piece : found) {
            detail::Remember(piece, states);
            piece->SetVisible(false);
        }
        const DeviceShot::Frame without = draw();
        detail::GiveBack(states);
        detail::Look look;
        for (const THolder<Core::CComponent>& piece : found) {
            const detail::Look one = detail::LookOf(with, without, detail::OnWindow(piece->GetBounds()));
            look.r += one.r;
            look.g += one.g;
            look.b += one.b;
            look.pixels += one.pixels;
        }
        if (look.pixels == 0) {
            lines.push_back(kind.what + " draws nothing");
            continue;
        }
        look.r /= look.pixels;
        look.g /= look.pixels;
        look.b /= look.pixels;
        looks.push_back({ &kind, look });
    }
    for (std::size_t i = 0; i < looks.size(); ++i)
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            const detail::Look& a = looks[i].second;
            const detail::Look& b = looks[j].second;
            const double apart = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
            if (apart >= kKindsApart)
                continue;
            std::ostringstream line;
            line << looks[i].first->what << " (" << int(a.r) << "," << int(a.g) << "," << int(a.b) << ") and "
                 << looks[j].first->what << " (" << int(b.r) << "," << int(b.g) << "," << int(b.b)
                 << ") look alike: their colours lie " << int(apart) << " apart, not " << int(kKindsApart);
            lines.push_back(line.str());
        }
    draw();
    return lines;
}

// One line for each two pieces of different parts whose drawn boxes (where their pictures ink) overlap by
// more than a fifth of the smaller one: one lies over the other where the player clicks.
inline std::vector<std::string> OverlappingPieces(const THolder<Core::CContainer>& root, const std::vector<Part>& pieces)
{
    std::vector<std::string> lines;
    std::vector<std::vector<THolder<Core::CComponent>>> found;
    for (const Part& part : pieces)
        found.push_back(Find(root, part));
    for (std::size_t i = 0; i < found.size(); ++i)
        for (std::size_t j = i + 1; j < found.size(); ++j)
            for (const THolder<Core::CComponent>& a : found[i])
                for (const THolder<Core::CComponent>& b : found[j]) {
                    const Core::Bounds ba = detail::InkedBox(a), bb = detail::InkedBox(b);
                    if (detail::Area(detail::Overlap(ba, bb)) * 5.0f > std::min(detail::Area(ba), detail::Area(bb)))
                        lines.push_back(pieces[i].what + " " + detail::Named(a) + " and " + pieces[j].what + " "
                            + detail::Named(b) + " lie one over the other");
                }
    return lines;
}

// Below this share of their faces' pixels two kinds of one colour do not differ by eye.
constexpr float kFacesApart = 0.06f;

// One line for each two kinds whose faces look alike: one piece of each, its drawn box read on a grid of
// 32 x 32 points, differs from the other's at fewer than kFacesApart of the points (by more than 96 in
// red, green and blue summed).
inline std::vector<std::string> AlikeFaces(const THolder<Core::CContainer>& root,
    const std::function<DeviceShot::Frame()>& draw, const std::vector<Part>& faces)
{
    std::vector<std::string> lines;
    const DeviceShot::Frame with = draw();
    constexpr int kGrid = 32;
    std::vector<std::pair<const Part*, std::vector<int>>> looks;
    for (const Part& face : faces) {
        const std::vector<THolder<Core::CComponent>> found = Find(root, face);
        if (found.empty())
            continue;
        const DeviceShot::Area a = detail::OnWindow(found.front()->GetBounds());
        if (a.right - a.left < 4 || a.bottom - a.top < 4)
            continue;
        std::vector<int> grid;
        for (int gy = 0; gy < kGrid; ++gy)
            for (int gx = 0; gx < kGrid; ++gx) {
                const int x = a.left + (a.right - a.left) * gx / kGrid, y = a.top + (a.bottom - a.top) * gy / kGrid;
                const std::size_t i = (std::size_t(y) * with.width + std::size_t(x)) * 4;
                grid.push_back(with.rgba[i] << 16 | with.rgba[i + 1] << 8 | with.rgba[i + 2]);
            }
        looks.push_back({ &face, grid });
    }
    for (std::size_t i = 0; i < looks.size(); ++i)
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            int differ = 0;
            for (std::size_t k = 0; k < looks[i].second.size(); ++k) {
                const int p = looks[i].second[k], q = looks[j].second[k];
                differ += std::abs((p >> 16) - (q >> 16)) + std::abs((p >> 8 & 255) - (q >> 8 & 255))
                        + std::abs((p & 255) - (q & 255))
                    > 96;
            }
            const float share = float(differ) / float(kGrid * kGrid);
            if (share >= kFacesApart)
                continue;
            std::ostringstream line;
            line << looks[i].first->what << " and " << looks[j].first->what << " look alike: their faces differ at "
                 << int(share * 100.0f) << "% of their points, not " << int(kFacesApart * 100.0f) << "%";
            lines.push_back(line.str());
        }
    return lines;
}

// One line for each place the board keeps as a point that draws nothing there: no picture of the board
// (the pieces' left out) lies over half of its box without being more than four times its size, and no
// larger picture draws a mark in it (one picture may outline every place of a ring: hidden, it changes
// some of the box's pixels, at least a twentieth, but not most of them as a plain fill under all the
// places does; a picture that spans the screen's width or height is the ground), and the screen drawn
// without the pieces draws no line along each side of its box (the board's ground may paint its cells).
// No place at all is a line too. The larger pictures and the lines are judged only where draw is given.
inline std::vector<std::string> UnmarkedPlaces(const THolder<Core::CContainer>& board,
    const std::vector<Core::Bounds>& places, const std::vector<Part>& pieces,
    const std::function<DeviceShot::Frame()>& draw = {})
{
    std::vector<std::string> lines;
    if (places.empty())
        lines.push_back("the board keeps no place");
    std::vector<THolder<Core::CComponent>> shownPieces;
    for (const Part& part : pieces)
        for (const THolder<Core::CComponent>& piece : Find(board, part))
            shownPieces.push_back(piece);
    const std::vector<Drawn> drawn = DrawnPictures(board->GetScene());
    const auto candidate = [&](const Drawn& d) {
        if (!detail::Within(*d.drawable, *board) || VisibleTexts::detail::InLabel(*d.drawable) || d.opacity < 0.3f)
            return false;
        for (const THolder<Core::CComponent>& piece : shownPieces)
            if (detail::Within(*d.drawable, *piece))
                return false;
        return true;
    };
    std::optional<DeviceShot::Frame> with, bare;
    int number = 0;
    for (const Core::Bounds& place : places) {
        ++number;
        bool marked = std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& d) {
            return candidate(d) && detail::Area(detail::Overlap(d.box, place)) * 2.0f >= detail::Area(place)
                && detail::Area(d.box) <= 4.0f * detail::Area(place);
        });
        const DeviceShot::Area area = detail::OnWindow(place);
        for (const Drawn& d : drawn) {
            if (marked || !draw || area.Size() == 0 || !candidate(d) || detail::Area(d.box) <= 4.0f * detail::Area(place)
                || detail::Area(detail::Overlap(d.box, place)) * 2.0f < detail::Area(place)
                || d.box.bottom - d.box.top >= 0.95f * 1050.0f || d.box.right - d.box.left >= 0.95f * 1680.0f)
                continue;
            if (!with)
                with = draw();
            detail::States states;
            detail::Remember(d.drawable, states);
            d.drawable->SetVisible(false);
            const DeviceShot::Frame without = draw();
            detail::GiveBack(states);
            const int changed = DeviceShot::ChangedPixels(*with, without, area);
            marked = changed * 20 >= area.Size() && changed * 2 < area.Size();
        }
        if (!marked && draw && area.Size() > 0) {
            if (!bare) {
                detail::States states;
                for (const THolder<Core::CComponent>& piece : shownPieces) {
                    detail::Remember(piece, states);
                    piece->SetVisible(false);
                }
                bare = draw();
                detail::GiveBack(states);
            }
            marked = detail::Outlined(*bare, area);
        }
        if (!marked)
            lines.push_back("place " + std::to_string(number) + " at " + detail::Rect(place) + " draws nothing");
    }
    if (with || bare)
        draw();
    return lines;
}

// One line for each fixture of the board (what the board moves of its own and the player does not: a
// meter's needle) that stands on bare ground: drawn without the fixtures, the box round it (its own box
// grown by half its larger side on every side) is one plain colour (all but a tenth of its pixels within
// 48 of the commonest colour there), so that it reads as a stray piece off the board, not as a part of
// what the board draws (a needle on its dial). A part that names no fixture is a line too.
inline std::vector<std::string> BareFixtures(const THolder<Core::CContainer>& root,
    const std::function<DeviceShot::Frame()>& draw, const std::vector<Part>& fixtures)
{
    std::vector<std::string> lines;
    const auto all = FindShown(root, fixtures, lines);
    if (all.empty())
        return lines;
    detail::States states;
    for (const auto& [part, fixture] : all) {
        detail::Remember(fixture, states);
        fixture->SetVisible(false);
    }
    const DeviceShot::Frame bare = draw();
    detail::GiveBack(states);
    for (const auto& [part, fixture] : all) {
        const Core::Bounds b = fixture->GetBounds();
        const float grow = std::max(b.right - b.left, b.bottom - b.top) / 2.0f;
        const DeviceShot::Area area
            = detail::OnWindow(Core::Bounds(b.left - grow, b.right + grow, b.top - grow, b.bottom + grow));
        if (area.Size() == 0)
            continue;
        // The commonest colour, its red, green and blue each to a sixteenth.
        std::map<int, int> counts;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const std::uint8_t* p = bare.At(x, y);
                ++counts[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
            }
        const int common = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
        const int r = ((common >> 8) << 4) + 8, g = ((common >> 4 & 15) << 4) + 8, bl = ((common & 15) << 4) + 8;
        int plain = 0;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x) {
                const std::uint8_t* p = bare.At(x, y);
                plain += std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - bl) <= 48;
            }
        if (plain * 10 >= area.Size() * 9) {
            std::ostringstream line;
            line << part->what << " " << detail::Named(fixture) << " stands on bare ground: " << plain << " of the "
                 << area.Size() << " pixels round it are one plain colour";
            lines.push_back(line.str());
        }
    }
    draw();
    return lines;
}

// One line for each picture of the board drawn over one of the screen's own panels (a panel beside the
// board: the quest list, the money panel), by more than a twentieth of the smaller of the two pictures:
// the board leaves the panels their room. A picture the panel is drawn over is covered by it, as the
// screen's layout may have it (a card hand running under the frame's lower edge); whether a piece the
// player needs shows is the hidden pieces' rule, whether the panel's texts read the screen rules'. A
// picture that spans the screen's height or width is the board's ground, not a part of it.
inline std::vector<std::string> OverThePanels(
    const THolder<Core::CContainer>& board, const std::vector<THolder<Core::CComponent>>& panels)
{
    std::vector<std::string> lines;
    if (!board)
        return lines;
    const std::vector<Drawn> drawn = DrawnPictures(board->GetScene());
    std::set<const Core::CComponent*> told;
    for (const Drawn& d : drawn) {
        // A picture as high or as wide as the screen (the board's own background, a light over half of
        // it) lies under everything; a clip rectangle draws nothing.
        if (!d.drawable.Cast<Core::CSprite>() || !detail::Within(*d.drawable, *board) || d.opacity < 0.5f
            || d.box.bottom - d.box.top >= 0.95f * 1050.0f || d.box.right - d.box.left >= 0.95f * 1680.0f)
            continue;
        for (const THolder<Core::CComponent>& panel : panels)
            for (const Drawn& q : drawn) {
                if (!panel || !detail::Within(*q.drawable, *panel) || q.opacity < 0.5f
                    || VisibleTexts::detail::InLabel(*q.drawable) || d.at < q.at)
                    continue;
                const float over = detail::Area(detail::Overlap(d.box, q.box));
                if (over * 20.0f <= std::min(detail::Area(d.box), detail::Area(q.box)))
                    continue;
                // A piece of several pictures is told once.
                const THolder<Core::CComponent> owner(d.drawable);
                const THolder<Core::CContainer> holder = owner->GetParent();
                if (!told.insert(holder && holder != board ? static_cast<const Core::CComponent*>(holder.Get()) : owner.Get()).second)
                    continue;
                lines.push_back(detail::Named(owner) + " of the board lies over the panel "
                    + detail::Named(panel) + " (its picture " + detail::Named(THolder<Core::CComponent>(q.drawable)) + ")");
            }
    }
    return lines;
}

// The shown texts under root that lie on a card of a pile under a later card of it: cards of one class
// side by side in one container (a discard pile, each card drawn over the one before), half the text's
// box or more under the box of a card of its class drawn after it. They are covered on purpose, as any pile
// covers what lies below its top card; the top card's texts are not among them. (For the text rules'
// trees left out.)
inline std::set<const Core::CContainer*> UnderTheirPile(const THolder<Core::CContainer>& root)
{
    std::set<const Core::CContainer*> covered;
    const std::function<int(const Core::CComponent&)> drawnAt = [](const Core::CComponent& c) {
        const THolder<Core::CScene> scene = c.GetScene();
        int at = 0;
        if (scene)
            for (const THolder<Core::CDrawableBase>& d : scene->GetDrawables()) {
                if (detail::Within(*d, c))
                    return at;
                ++at;
            }
        return -1;
    };
    for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(root)) {
        const Core::Bounds text = shown.label->GetTextContainer()->GetBounds();
        const int textAt = drawnAt(*shown.label);
        bool under = false;
        for (THolder<Core::CContainer> card = shown.label->GetParent(); card && card != root && !under;
             card = card->GetParent()) {
            const THolder<Core::CContainer> pile = card->GetParent();
            if (!pile)
                break;
            for (const THolder<Core::CComponent>& other : pile->GetChildren())
                under = under
                    || (other.Get() != static_cast<const Core::CComponent*>(card.Get()) && typeid(*other) == typeid(*card) && detail::Shows(*other)
                        && other->GetGlobalOpacity() >= 0.5f && drawnAt(*other) > textAt
                        && detail::Area(detail::Overlap(other->GetBounds(), text)) * 2.0f >= detail::Area(text));
        }
        if (under)
            covered.insert(shown.label.Get());
    }
    return covered;
}

// One line for each shown text of the board that reads as an identifier (letters and digits joined by
// "_", such as "6_1"), where the board means a picture or a word.
inline std::vector<std::string> IdentifierTexts(const THolder<Core::CContainer>& board)
{
    std::vector<std::string> lines;
    for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(board)) {
        const std::wstring& text = shown.label->GetText();
        const bool joined = text.find(L'_') != std::wstring::npos && text.find(L' ') == std::wstring::npos
            && std::all_of(text.begin(), text.end(), [](wchar_t c) { return std::iswalnum(c) || c == L'_'; });
        if (joined)
            lines.push_back("label \"" + Core::WideToUtf8(shown.label->GetName()) + "\" reads \""
                + Core::WideToUtf8(text) + "\", an identifier");
    }
    return lines;
}

} // namespace BoardRules
