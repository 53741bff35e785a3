// Bitmap text layout: glyph placement, colour codes, line breaks, wrapping, placeholders and measuring.

#include "core3/TextLayout.h"

#include "FontTestHelpers.h"
#include "core3/BitmapFont.h"
#include "core3/Container.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Core;
using namespace FontTest;

namespace {

const sf::Color kWhite(255, 255, 255, 255);
const sf::Color kRed(255, 0, 0, 255);
const sf::Color kGreen(0, 255, 0, 255);

class TextLayoutTest : public ::testing::Test {
protected:
    THolder<CBitmapFont> Font(int letterSpacing = 0, int lineSpacing = 0)
    {
        BitmapFontRecord record = LayoutFont();
        record.letterSpacing = letterSpacing;
        record.lineSpacing = lineSpacing;
        return folder.Load("Fonts/Layout" + std::to_string(++count) + ".bin", record);
    }

    static std::vector<THolder<CContainer>> Lines(const THolder<CContainer>& text)
    {
        std::vector<THolder<CContainer>> lines;
        for (const THolder<CComponent>& line : text->GetChildren())
            lines.push_back(line.Cast<CContainer>());
        return lines;
    }

    static std::vector<THolder<CSprite>> Glyphs(const THolder<CContainer>& line)
    {
        std::vector<THolder<CSprite>> glyphs;
        for (const THolder<CComponent>& glyph : line->GetChildren())
            glyphs.push_back(glyph.Cast<CSprite>());
        return glyphs;
    }

    static std::vector<std::size_t> LineSizes(const THolder<CContainer>& text)
    {
        std::vector<std::size_t> sizes;
        for (const THolder<CContainer>& line : Lines(text))
            sizes.push_back(line->GetChildren().size());
        return sizes;
    }

    // Glyph centres of the first line.
    static std::vector<float> FirstLineXs(const THolder<CContainer>& text)
    {
        std::vector<float> xs;
        if (!text->GetChildren().empty()) {
            for (const THolder<CSprite>& glyph : Glyphs(Lines(text)[0]))
                xs.push_back(glyph->GetPosition().x);
        }
        return xs;
    }

    // Lays text out and keeps the result, whose tree links are cut at the end of the test.
    THolder<CContainer> Lay(const THolder<CBitmapFont>& font, const std::wstring& text, float wrap = 0.0f,
        bool ignoreCodes = false, sf::Color colour = sf::Color(255, 255, 255, 255))
    {
        THolder<CContainer> laidOut = font->CreateTextContainer(text, colour, wrap, ignoreCodes);
        made.push_back(laidOut);
        return laidOut;
    }

    void TearDown() override
    {
        for (const THolder<CContainer>& text : made)
            text->Remove(false);
    }

    FontFolder folder;
    int count = 0;
    std::vector<THolder<CContainer>> made;
};

using Xs = std::vector<float>;
using Sizes = std::vector<std::size_t>;

} // namespace

TEST(HexColorTest, DigitsAndColours)
{
    const struct {
        wchar_t c;
        int value;
    } digits[] = { { L'0', 0 }, { L'9', 9 }, { L'a', 10 }, { L'A', 10 }, { L'f', 15 }, { L'F', 15 },
        { L'g', 0 }, { L' ', 0 }, { L'^', 0 }, { 0x0660, 0 } };
    for (const auto& d : digits)
        EXPECT_EQ(HexDigitValue(d.c), d.value) << int(d.c);
    EXPECT_EQ(ParseHexColor(L"1A2b3C"), sf::Color(26, 43, 60, 255));
    EXPECT_EQ(ParseHexColor(L"FFFFFF"), sf::Color(255, 255, 255, 255));
    EXPECT_EQ(ParseHexColor(L"zz0000"), sf::Color(0, 0, 0, 255));
}

TEST_F(TextLayoutTest, GlyphCentresAndHalfPixels)
{
    THolder<CBitmapFont> font = Font();
    THolder<CContainer> text = Lay(font, L"ab");
    EXPECT_EQ(text->GetPosition().x, 0.0f);
    ASSERT_EQ(LineSizes(text), Sizes({ 2 }));
    const std::vector<THolder<CSprite>> glyphs = Glyphs(Lines(text)[0]);
    EXPECT_EQ(glyphs[0]->GetPosition(), Vector2(5, 10));
    EXPECT_EQ(glyphs[1]->GetPosition(), Vector2(16, 10));
    EXPECT_EQ(glyphs[1]->GetScale(), Vector2(12, 20));
    EXPECT_EQ(glyphs[1]->GetTexture(), font->FindGlyph(L'b')->texture);
    EXPECT_EQ(glyphs[1]->GetColor(), kWhite);
    EXPECT_EQ(glyphs[1]->GetBlendMode(), 0);

    // Odd sizes put the centre on a half pixel so that the edges fall on whole pixels.
    text = Lay(font, L"o");
    EXPECT_EQ(Glyphs(Lines(text)[0])[0]->GetPosition(), Vector2(5.5f, 5.5f)); // pen (5, 6)
    text = Lay(font, L"ao");
    EXPECT_EQ(Glyphs(Lines(text)[0])[1]->GetPosition(), Vector2(15.5f, 9.5f)); // pen (15, 10)

    EXPECT_TRUE(Lay(font, L"")->GetChildren().empty());
}

TEST_F(TextLayoutTest, SpacingKerningAndCharactersWithoutGlyphs)
{
    EXPECT_EQ(FirstLineXs(Lay(Font(-3), L"a a")), Xs({ 5, 13, 18 }));
    // A tab the font lacks shows nothing and adds one letter spacing and its rounding.
    EXPECT_EQ(FirstLineXs(Lay(Font(2), L"ab")), Xs({ 5, 18 }));
    EXPECT_EQ(FirstLineXs(Lay(Font(2), L"a\tb")), Xs({ 5, 20 }));
    // The no-break space shows the space's glyph but advances like any other glyph.
    THolder<CContainer> text = Lay(Font(2), L"a\u00A0b");
    EXPECT_EQ(FirstLineXs(text), Xs({ 5, 15, 26 }));
    EXPECT_EQ(Glyphs(Lines(text)[0])[1]->GetScale(), Vector2(6, 20));

    BitmapFontRecord kerned = LayoutFont();
    kerned.kerningPairs = { { L'a', -2, L'b' }, { L'b', 7, L'a' } };
    THolder<CBitmapFont> font = folder.Load("Fonts/Kerned.bin", kerned);
    EXPECT_EQ(FirstLineXs(Lay(font, L"ab")), Xs({ 5, 14 }));
    // No kerning across a line break.
    text = Lay(font, L"b\na");
    EXPECT_EQ(Glyphs(Lines(text)[1])[0]->GetPosition().x, 5.0f);
}

TEST_F(TextLayoutTest, Placeholders)
{
    THolder<CBitmapFont> font = Font();
    THolder<CContainer> text = Lay(font, L"Za\x05", 0.0f, false, kRed);
    ASSERT_EQ(LineSizes(text), Sizes({ 2 })); // code 5 shows nothing
    const std::vector<THolder<CSprite>> glyphs = Glyphs(Lines(text)[0]);
    EXPECT_EQ(glyphs[0]->GetPosition(), Vector2(7, 6)); // advances as 14 x 12
    EXPECT_EQ(glyphs[0]->GetScale(), Vector2(10, 12));
    EXPECT_EQ(glyphs[0]->GetColor(), kWhite); // the placeholder ignores the colour
    EXPECT_EQ(glyphs[1]->GetPosition(), Vector2(19, 6));

    int w = 0, h = 0;
    EXPECT_TRUE(font->CreateGlyphSprite(L'Q', w, h, kRed));
    EXPECT_EQ(w, 14);
    EXPECT_EQ(h, 12);
    w = h = -1;
    EXPECT_FALSE(font->CreateGlyphSprite(21, w, h, kRed));
    EXPECT_EQ(w, -1); // not written for an empty result

    // A font that failed to load shows every printable character as the placeholder.
    THolder<CBitmapFont> empty = CBitmapFont::Create((folder.Root() / "none.bin").string());
    EXPECT_EQ(FirstLineXs(Lay(empty, L"a b")), Xs({ 7, 21, 35 }));
}

TEST_F(TextLayoutTest, ColourCodes)
{
    const struct {
        const wchar_t* text;
        bool ignoreCodes;
        std::size_t glyphs;
        sf::Color last;
    } cases[] = {
        { L"^^FF0000ab", false, 2, kRed },
        { L"^^ff0000ab", false, 2, kRed },
        { L"^^FF00", false, 6, kWhite }, // too short to be a code
        { L"^x", false, 2, kWhite }, // a lone caret and a placeholder
        { L"^^FF0000", true, 8, kWhite },
        { L"^^FF0000^^00FF00a", false, 9, kRed }, // the second code right after the first is text
        { L"a^^00FF00", false, 1, kWhite }, // a code at the very end ends the walk
        { L"a^^00FF00b", false, 2, kGreen },
    };
    THolder<CBitmapFont> font = Font();
    for (const auto& c : cases) {
        THolder<CContainer> text = Lay(font, c.text, 0.0f, c.ignoreCodes);
        ASSERT_EQ(text->GetChildren().size(), 1u);
        const std::vector<THolder<CSprite>> glyphs = Glyphs(Lines(text)[0]);
        ASSERT_EQ(glyphs.size(), c.glyphs) << Core::WideToUtf8(c.text);
        EXPECT_EQ(glyphs.back()->GetColor(), c.last) << Core::WideToUtf8(c.text);
    }
    THolder<CContainer> text = Lay(font, L"a^^00FF00b");
    EXPECT_EQ(Glyphs(Lines(text)[0])[0]->GetColor(), kWhite);
    EXPECT_EQ(FirstLineXs(text), Xs({ 5, 16 })); // the code takes no room
    text = Lay(font, L"^^FF0000^^00FF00a");
    EXPECT_EQ(Glyphs(Lines(text)[0])[0]->GetTexture(), font->FindGlyph(L'^')->texture);
}

TEST_F(TextLayoutTest, LineBreaks)
{
    const struct {
        const wchar_t* text;
        Sizes lines;
    } cases[] = {
        { L"a\nb", { 1, 1 } },
        { L"a\n", { 1 } },
        { L"\na", { 0, 1 } },
        { L"a\r\nb", { 1, 0, 1 } },
        { L"a\vb", { 1, 1 } },
    };
    THolder<CBitmapFont> font = Font(0, 3);
    for (const auto& c : cases)
        EXPECT_EQ(LineSizes(Lay(font, c.text)), c.lines) << Core::WideToUtf8(c.text);

    // Each line goes down by the tallest glyph so far plus the line spacing; lines start at x = 0.
    THolder<CContainer> text = Lay(font, L"ab\nb");
    EXPECT_EQ(Glyphs(Lines(text)[1])[0]->GetPosition(), Vector2(6, 33));
    EXPECT_EQ(Lines(text)[1]->GetPosition(), Vector2(0, 0));
    // The tallest height is that of the whole text so far.
    text = Lay(font, L"a\no\na");
    EXPECT_EQ(Glyphs(Lines(text)[1])[0]->GetPosition().y, 32.5f); // pen 33
    EXPECT_EQ(Glyphs(Lines(text)[2])[0]->GetPosition().y, 56.0f);
}

TEST_F(TextLayoutTest, WordWrap)
{
    THolder<CBitmapFont> font = Font();
    // aaaa ends at 40, the space at 43, b at 52, 64: the second b passes 60.
    THolder<CContainer> text = Lay(font, L"aaaa bbbb", 60.0f, false);
    ASSERT_EQ(LineSizes(text), Sizes({ 4, 4 }));
    EXPECT_EQ(Glyphs(Lines(text)[0])[3]->GetTexture(), font->FindGlyph(L'a')->texture);
    EXPECT_EQ(Glyphs(Lines(text)[1])[0]->GetPosition(), Vector2(6, 30));
    EXPECT_EQ(Glyphs(Lines(text)[1])[0]->GetTexture(), font->FindGlyph(L'b')->texture);

    // A colour code inside the moved word: the glyph count stays right and the colour carries on.
    text = Lay(font, L"aaaa ^^00FF00bbbb", 60.0f, false);
    ASSERT_EQ(LineSizes(text), Sizes({ 4, 4 }));
    EXPECT_EQ(Glyphs(Lines(text)[1])[0]->GetColor(), kGreen);
    EXPECT_EQ(Glyphs(Lines(text)[0])[3]->GetColor(), kWhite);

    const struct {
        const wchar_t* text;
        float wrap;
        Sizes lines;
    } cases[] = {
        { L"aaaa bbbb", 0.0f, { 9 } }, // no wrapping
        { L"aaaa bbbb", -5.0f, { 9 } },
        { L"aaaaaaaaaa", 30.0f, { 10 } }, // a word longer than the line runs past it
        { L"a", 3.0f, { 1 } }, // a first glyph beyond the wrap width is still placed
        { L"a a", 3.0f, { 1, 1 } },
        { L"a b\nbbbbbb", 40.0f, { 3, 6 } }, // no space on the second line to break at
        { L"aaaa\u00A0bbbb", 60.0f, { 9 } }, // no break at a no-break space
        { L"aa aa aa aa", 50.0f, { 5, 5 } }, // a space that overflows itself stays on its line
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineSizes(Lay(font, c.text, c.wrap, false)), c.lines)
            << Core::WideToUtf8(c.text) << " at " << c.wrap;
}

TEST_F(TextLayoutTest, MeasureText)
{
    THolder<CBitmapFont> font = Font();
    EXPECT_EQ(font->MeasureText(L"a\naa"), Vector2(20, 40));
    EXPECT_EQ(font->MeasureText(L""), Vector2(0, 0));
    EXPECT_EQ(font->MeasureText(L"ab"), Vector2(22, 20));
    EXPECT_EQ(font->MeasureText(L"aZ\u00A0a"), Vector2(20, 20)); // characters without a glyph are skipped
    EXPECT_EQ(font->MeasureText(L"o"), Vector2(8, 11)); // halves truncate: 4 + 4
    EXPECT_EQ(font->GetTextWidth(L"ab"), 22.0f);
    EXPECT_EQ(font->GetTextHeight(L"a\no"), 31.0f);

    // Letter spacing counts also before a line's first glyph; line spacing between lines.
    THolder<CBitmapFont> spaced = Font(2, 3);
    EXPECT_EQ(spaced->MeasureText(L"a"), Vector2(12, 20));
    EXPECT_EQ(spaced->MeasureText(L"a\na"), Vector2(12, 43));
    // A letter spacing set later applies to the next measurement.
    spaced->SetLetterSpacing(0);
    EXPECT_EQ(spaced->MeasureText(L"a"), Vector2(10, 20));
}
