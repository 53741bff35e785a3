// The bitmap font's layout and measuring: texts to rows of glyph sprites, with colour codes, line breaks
// and word wrapping.

#include "core3/TextLayout.h"

#include "core3/BitmapFont.h"
#include "core3/Container.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "sfgfx/Texture.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cmath>
#include <cwctype>

namespace Core {

namespace {
    constexpr wchar_t kSpace = L' ';
    constexpr wchar_t kNoBreakSpace = 0x00A0;
    constexpr wchar_t kLastControl = 21; // codes up to this one show nothing when the font lacks them
    constexpr int kPlaceholderAdvanceWidth = 14;
    constexpr int kPlaceholderAdvanceHeight = 12;
    constexpr unsigned kPlaceholderWidth = 10;
    constexpr unsigned kPlaceholderHeight = 12;

    bool IsLineBreak(wchar_t c) { return c == 10 || c == 11 || c == 13; }

    float RoundHalfUp(float value) { return std::floor(value + 0.5f); }

    // The laid-out text while a text is read.
    struct LayoutState {
        THolder<CContainer> text = CContainer::Create();
        THolder<CContainer> line = CContainer::Create();
        float penX = 0.0f;
        float penY = 0.0f;
        int previousWidth = 0;
        wchar_t previousCharacter = 0;
        int tallest = 0;
        bool hasSpace = false;
        std::size_t lastSpace = 0;
        // Glyphs on the line before the last space's own glyph.
        std::size_t glyphsBeforeSpace = 0;

        void NewLine(int lineSpacing)
        {
            text->AddChild(line);
            line = CContainer::Create();
            penY += float(tallest + lineSpacing);
            penX = 0.0f;
            previousWidth = 0;
            previousCharacter = 0;
            hasSpace = false;
        }
    };
} // namespace

uint8_t HexDigitValue(wchar_t character)
{
    const wint_t upper = std::towupper(wint_t(character));
    if (upper >= L'0' && upper <= L'9')
        return uint8_t(upper - L'0');
    if (upper >= L'A' && upper <= L'F')
        return uint8_t(upper - L'A' + 10);
    return 0;
}

sf::Color ParseHexColor(const std::wstring& digits)
{
    const auto at
        = [&digits](std::size_t i) { return i < digits.size() ? HexDigitValue(digits[i]) : uint8_t(0); };
    return sf::Color(
        sf::Uint8(16 * at(0) + at(1)), sf::Uint8(16 * at(2) + at(3)), sf::Uint8(16 * at(4) + at(5)), 255);
}

THolder<CSprite> CBitmapFont::GetPlaceholder()
{
    if (m_placeholder)
        return m_placeholder;
    THolder<CTextureResource> texture = CTextureResource::CreateOnBlankSheet(int(kPlaceholderWidth),
        int(kPlaceholderHeight), Bounds(0.0f, float(kPlaceholderWidth), 0.0f, float(kPlaceholderHeight)), 1);
    if (THolder<CSheet> sheet = texture->GetSheet()) {
        sf::Texture* deviceTexture = sheet->GetTexture();
        auto* image = static_cast<sf::Image*>(sheet->GetImage()); // a blank sheet holds an sf::Image
        if (image) {
            const sf::Vector2u size = image->getSize();
            for (unsigned y = 0; y < size.y; ++y) {
                for (unsigned x = 0; x < size.x; ++x)
                    image->setPixel(x, y, sf::Color(255, 0, 0, 255));
            }
            // The blank sheet's texture starts transparent: it gets the red pixels too.
            if (deviceTexture)
                deviceTexture->update(*image);
        }
    }
    m_placeholder = CSprite::Create(texture, sf::Color(255, 255, 255, 255), 0);
    m_placeholder->SetScale(float(kPlaceholderWidth), float(kPlaceholderHeight));
    return m_placeholder;
}

THolder<CComponent> CBitmapFont::CreateGlyphSprite(
    wchar_t character, int& width, int& height, sf::Color colour)
{
    if (character == kNoBreakSpace)
        character = kSpace;
    if (const Glyph* glyph = FindGlyph(character)) {
        THolder<CSprite> sprite = CSprite::Create(glyph->texture, colour, 0);
        sprite->SetScale(float(glyph->width), float(glyph->height));
        width = glyph->width;
        height = glyph->height;
        return sprite;
    }
    if (character > kLastControl) {
        width = kPlaceholderAdvanceWidth;
        height = kPlaceholderAdvanceHeight;
        return GetPlaceholder()->Clone();
    }
    return THolder<CComponent>();
}

THolder<CContainer> CBitmapFont::CreateTextContainer(
    std::wstring text, sf::Color colour, float wrapWidth, bool ignoreColorCodes)
{
    LayoutState s;
    const std::size_t size = text.size();
    std::size_t p = 0;
    while (p < size) {
        // A complete colour code switches the colour; the character after it is laid out in this step.
        if (!ignoreColorCodes && text[p] == L'^' && p + 1 < size && text[p + 1] == L'^'
            && size - (p + 2) >= 6) {
            colour = ParseHexColor(text.substr(p + 2, 6));
            p += 8;
            if (p >= size)
                break;
        }
        const wchar_t c = text[p];
        if (c == kSpace) {
            s.hasSpace = true;
            s.lastSpace = p;
            s.glyphsBeforeSpace = s.line->GetChildren().size();
        }

        int w = 0;
        int h = 0;
        THolder<CComponent> sprite = CreateGlyphSprite(c, w, h, colour);

        const float halves = float(s.previousWidth) / 2.0f + float(w) / 2.0f;
        if (c == kSpace)
            s.penX += float(std::max(0, m_letterSpacing)) + RoundHalfUp(halves);
        else if (s.penX == 0.0f)
            s.penX += RoundHalfUp(float(w) / 2.0f); // a line's first glyph gets no letter spacing
        else
            s.penX += float(m_letterSpacing) + RoundHalfUp(halves);
        if (c != kSpace && s.penY == 0.0f)
            s.penY = RoundHalfUp(float(h) / 2.0f); // the first visible line's centre line
        if (s.previousCharacter != 0)
            s.penX += float(GetKerning(s.previousCharacter, c));

        if (IsLineBreak(c)) {
            s.NewLine(m_lineSpacing);
            ++p;
            continue;
        }

        if (wrapWidth > 0.0f && s.penX + float(w) / 2.0f > wrapWidth) {
            const bool firstOnLine = s.penX > wrapWidth && s.line->GetChildren().empty();
            if (!firstOnLine && s.hasSpace) {
                // Break at the last space: its glyph and the glyphs of the word after it leave the line,
                // and the walk goes on after the space on a new line. The glyphs are counted as placed,
                // so characters that made no glyph (colour codes, control codes) do not upset the count.
                while (s.line->GetChildren().size() > s.glyphsBeforeSpace) {
                    THolder<CComponent> last = s.line->GetChildren().back();
                    last->Remove(false);
                }
                p = s.lastSpace + 1;
                s.NewLine(m_lineSpacing);
                continue;
            }
        }

        s.tallest = std::max(s.tallest, h);
        s.previousWidth = w;
        if (sprite) {
            sprite->SetPosition((w % 2 != 0) ? s.penX + 0.5f : s.penX, (h % 2 != 0) ? s.penY - 0.5f : s.penY);
            s.line->AddChild(sprite);
            s.previousCharacter = c;
        }
        ++p;
    }
    if (!s.line->GetChildren().empty())
        s.text->AddChild(s.line);
    return s.text;
}

Vector2 CBitmapFont::MeasureText(const std::wstring& text)
{
    // Wide integers: spacing values come from font files and must not overflow.
    long long pen = 0, lineRight = 0, widest = 0, previousWidth = 0, lineHeight = 0, height = 0;
    wchar_t previousCharacter = 0;
    for (const wchar_t c : text) {
        if (c == 10) {
            widest = std::max(widest, lineRight);
            height += lineHeight + m_lineSpacing;
            lineHeight = 0;
            pen = 0;
            previousWidth = 0;
            previousCharacter = 0;
            continue;
        }
        const Glyph* glyph = FindGlyph(c);
        if (!glyph)
            continue;
        const long long w = glyph->width;
        pen += previousWidth / 2 + w / 2 + m_letterSpacing + GetKerning(previousCharacter, c);
        previousWidth = w;
        lineHeight = std::max<long long>(lineHeight, glyph->height);
        lineRight = pen + w / 2;
        previousCharacter = c;
    }
    return Vector2(float(std::max(widest, lineRight)), float(height + lineHeight));
}

} // namespace Core
