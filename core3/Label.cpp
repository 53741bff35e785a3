/*
 * Keeps the inputs of a text layout and rebuilds the glyph container from scratch when one
 * changes. The setters store a value and call Relayout, which drops the old container, has the
 * font build a new one, fits and aligns it, and adds it as a child. The factories fill the fields
 * directly and lay out once.
 */
#include "core3/Label.h"

#include "core3/BitmapFont.h"

#include <algorithm>
#include <cmath>

namespace Core {

namespace {
    float Width(const Bounds& b) { return b.right - b.left; }
    float Height(const Bounds& b) { return b.bottom - b.top; }

    // box / extent, where a ratio of 0 (no limit) or not a number counts as 1.
    float FitRatio(float box, float extent)
    {
        // A box of 100 over an extent of 200 gives 0.5. A box over an extent of 0 gives infinity,
        // which the caller's minimum with 1 discards.
        const float ratio = box / extent;
        if (ratio == 0.0f || std::isnan(ratio))
            return 1.0f;
        return ratio;
    }
} // namespace

THolder<CLabel> CLabel::Create(THolder<CFontBase> font, const std::wstring& text, int tag, sf::Color colour,
    int horizontalAlignment, int verticalAlignment, float boxWidth, bool ignoreColorCodes, bool wordWrap)
{
    TextEntry entry;
    entry.text = text;
    return CreateFromEntry(std::move(font), entry, tag, colour, horizontalAlignment, verticalAlignment,
        boxWidth, ignoreColorCodes, wordWrap);
}

THolder<CLabel> CLabel::CreateFromEntry(THolder<CFontBase> font, const TextEntry& entry, int tag,
    sf::Color colour, int horizontalAlignment, int verticalAlignment, float boxWidth, bool ignoreColorCodes,
    bool wordWrap)
{
    THolder<CLabel> label(new CLabel());
    label->Init();
    label->m_font = std::move(font);
    label->m_entry = entry;
    label->m_tag = tag;
    label->m_colour = colour;
    label->m_horizontalAlignment = horizontalAlignment;
    label->m_verticalAlignment = verticalAlignment;
    label->m_boxWidth = boxWidth;
    label->m_ignoreColorCodes = ignoreColorCodes;
    label->m_wordWrap = wordWrap;
    label->Relayout();
    return label;
}

THolder<CLabel> CLabel::CreateDefault()
{
    THolder<CLabel> label(new CLabel());
    label->Init();
    label->Relayout();
    return label;
}

CLabel::CLabel() = default;

CLabel::~CLabel() = default;

void CLabel::Remove(bool unload)
{
    // Leaving the parent may drop the last reference while m_textContainer is still to be cleared,
    // so the label holds itself. With a count of 0 no holder owns it, and a temporary one would
    // destroy it on release.
    THolder<CLabel> self(GetRefCount() > 0 ? this : nullptr);
    CContainer::Remove(unload);
    m_textContainer = THolder<CContainer>();
}

THolder<CComponent> CLabel::Clone()
{
    THolder<CLabel> copy = CreateDefault();
    copy->CopyFrom(THolder<CLabel>(this));
    return copy;
}

void CLabel::CopyFrom(THolder<CLabel> source)
{
    if (!source)
        return;
    m_entry = source->m_entry;
    m_verticalAlignment = source->m_verticalAlignment;
    m_horizontalAlignment = source->m_horizontalAlignment;
    m_font = source->m_font;
    CopyTransform(source);
    m_colour = source->m_colour;
    m_boxWidth = source->m_boxWidth;
    m_boxHeight = source->m_boxHeight;
    m_ignoreColorCodes = source->m_ignoreColorCodes;
    m_wordWrap = source->m_wordWrap;
    // Visibility is set before the layout because Relayout reads it to decide whether the new text
    // is hidden.
    SetVisible(source->IsVisible());
    SetDepth(source->GetDepth());
    Relayout();
}

void CLabel::DropTextContainer()
{
    if (!m_textContainer)
        return;
    // The local holder keeps the container alive through its removal, after the member has let go.
    THolder<CContainer> old = m_textContainer;
    m_textContainer = THolder<CContainer>();
    old->Remove(false);
}

void CLabel::Relayout()
{
    DropTextContainer();
    if (!m_font)
        return;

    THolder<CContainer> text = m_font->CreateTextContainer(
        m_entry.text, m_colour, m_wordWrap ? m_boxWidth : 0.0f, m_ignoreColorCodes);
    if (!text)
        return;

    // Fit: shrink, never enlarge, so that the text fits the box.
    const Bounds laidOut = text->GetBounds();
    // Both axes share the smaller ratio: a 200 by 30 text in a 100 by 60 box gives 0.5 and 2, so
    // 0.5.
    const float scale
        = std::min({ 1.0f, FitRatio(m_boxWidth, Width(laidOut)), FitRatio(m_boxHeight, Height(laidOut)) });
    if (scale < 1.0f) {
        text->Remove(false);
        // The first container only served for measuring. Wrapping at the box width divided by the
        // scale lets lines fill the box once shrunk: at 0.5, a box of 100 wraps at 200.
        text = m_font->CreateTextContainer(
            m_entry.text, m_colour, m_wordWrap ? m_boxWidth / scale : 0.0f, m_ignoreColorCodes);
        if (!text)
            return;
        text->SetScale(scale, scale);
    }

    const float textHeight = Height(text->GetBounds());

    switch (m_horizontalAlignment) {
    case AlignLeft:
        text->SetX(-std::floor(m_boxWidth / 2.0f));
        break;
    case AlignCenter:
        // Each line is centred on its own. Dividing by the scale turns the measured width back
        // into the container's unscaled units, in which the line's x is set.
        for (const THolder<CComponent>& line : text->GetChildren())
            line->SetX(-std::floor(Width(line->GetBounds()) / scale / 2.0f));
        break;
    case AlignRight:
        // Each line is moved to end at the container's x of 0, which then goes to the box's right
        // edge.
        for (const THolder<CComponent>& line : text->GetChildren())
            line->SetX(-std::floor(Width(line->GetBounds()) / scale));
        text->SetX(std::floor(m_boxWidth / 2.0f));
        break;
    default:
        break;
    }

    switch (m_verticalAlignment) {
    case AlignTop:
        text->SetY(-std::floor(m_boxHeight / 2.0f));
        break;
    case AlignMiddle:
        // The box is centred on the origin, so its height drops out: a text 15 high starts at -7.
        text->SetY(-std::floor(textHeight / 2.0f));
        break;
    case AlignBottom:
        text->SetY(std::floor(m_boxHeight / 2.0f - textHeight));
        break;
    default:
        break;
    }

    // The entry's offset and size go on top of alignment and fit: a fit of 0.5 with a size of 0.8
    // ends at 0.4.
    const Vector2 position = text->GetPosition();
    text->SetPosition(position.x + m_entry.offset.x, position.y + m_entry.offset.y);
    const Vector2 textScale = text->GetScale();
    text->SetScale(textScale.x * m_entry.size, textScale.y * m_entry.size);

    m_textContainer = text;
    AddChild(text);
    // New glyphs start visible: a hidden label keeps its new text hidden too.
    if (!IsVisible())
        text->SetVisible(false);
}

int CLabel::GetLineCount() const { return m_textContainer ? int(m_textContainer->GetChildren().size()) : 0; }

THolder<CFontBase> CLabel::GetFont() const { return m_font; }

void CLabel::SetText(const std::wstring& text)
{
    // The entry's offset and size stay as they are, whereas SetTextById replaces the whole entry.
    m_entry.text = text;
    Relayout();
}

void CLabel::SetTextById(const std::wstring& id)
{
    m_entry = Core::GetTextEntry(id);
    Relayout();
}

void CLabel::SetTextByKey(const std::wstring& key, const std::wstring& group)
{
    SetTextById(group + L"." + key);
}

void CLabel::SetColor(sf::Color colour)
{
    m_colour = colour;
    Relayout();
}

void CLabel::SetColor(uint32_t packedColour)
{
    // 0xFF204080 gives red 0x80, green 0x40, blue 0x20 and alpha 0xFF.
    SetColor(sf::Color(sf::Uint8(packedColour & 0xFF), sf::Uint8((packedColour >> 8) & 0xFF),
        sf::Uint8((packedColour >> 16) & 0xFF), sf::Uint8((packedColour >> 24) & 0xFF)));
}

void CLabel::SetFont(THolder<CFontBase> font)
{
    m_font = std::move(font);
    Relayout();
}

void CLabel::SetVerticalAlignment(int alignment)
{
    m_verticalAlignment = alignment;
    Relayout();
}

void CLabel::SetHorizontalAlignment(int alignment)
{
    m_horizontalAlignment = alignment;
    Relayout();
}

void CLabel::SetBoxWidth(float width)
{
    m_boxWidth = width;
    Relayout();
}

void CLabel::SetBoxSize(float width, float height)
{
    m_boxWidth = width;
    m_boxHeight = height;
    Relayout();
}

void CLabel::SetIgnoreColorCodes(bool ignore)
{
    m_ignoreColorCodes = ignore;
    Relayout();
}

void CLabel::SetWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    Relayout();
}

} // namespace Core
