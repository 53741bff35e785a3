// Bitmap font files (reader and writer), loading, the kerning list, automatic kerning and the font cache.

#include "core3/BitmapFont.h"

#include "FontTestHelpers.h"
#include "core3/BitmapFontFile.h"
#include "core3/Container.h"
#include "core3/DataStream.h"
#include "core3/TextureResource.h"

#include <SFML/Graphics/Image.hpp>
#include <cstring>
#include <gtest/gtest.h>

using namespace Core;
using namespace FontTest;

namespace {

// The integer settings all differ from each other and some are negative, so swapped fields or a
// lost sign break the comparison. The font name has one character outside ASCII and one above
// U+FFFF.
BitmapFontRecord FullRecord()
{
    BitmapFontRecord font;
    font.kerningListName = "Kern.bin";
    font.glyphs = { Glyph(L'a', 0, 0, 10, 20), Glyph(0x0416, 10, 0, 7, 9, 1), Glyph(L'b', 3, 4, 5, 6, 0) };
    font.letterSpacing = -3;
    font.fontName = L"Test \u00e9 font \U0001F600";
    font.kerningPairs = { { L'a', -2, L'b' }, { L'b', 4, L'a' } };
    font.leftGlyphTrim = 1;
    font.lineSpacing = 5;
    font.autoKerningGap = 3;
    font.rightGlyphTrim = -1;
    font.autoKerning = true;
    font.fixedTrims = true;
    return font;
}

// Returns the reader's verdict; false means that the bytes were refused.
bool Read(const std::vector<uint8_t>& bytes, BitmapFontRecord& font)
{
    THolder<CMemoryInputStream> in = CMemoryInputStream::Create(bytes);
    return ReadBitmapFont(*in, font);
}

// Overwrites four bytes, lowest byte first, as in the file. The shift works on the unsigned value,
// so negative numbers are well defined: -9 becomes F7 FF FF FF. The caller must make sure that
// offset + 4 is within the bytes.
void PutInt32(std::vector<uint8_t>& bytes, std::size_t offset, int32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = uint8_t(uint32_t(value) >> (8 * i));
}

} // namespace

TEST(BitmapFontFileTest, RoundTripKeepsEveryField)
{
    const BitmapFontRecord written = FullRecord();
    BitmapFontRecord read;
    // Set to a value other than the written 3, so the comparison fails if the reader leaves the
    // field alone.
    read.autoKerningGap = 0;
    ASSERT_TRUE(Read(Serialize(written), read));
    EXPECT_EQ(read, written);

    BitmapFontRecord empty;
    // The record still holds everything from the first read, so this also checks that old glyphs,
    // pairs and names are replaced and not added to.
    ASSERT_TRUE(Read(Serialize(BitmapFontRecord()), read));
    EXPECT_EQ(read, empty);

    const std::vector<KerningPairRecord> pairs = { { 1, -7, 2 }, { 0xFFFF, 100, 0x20 } };
    THolder<CMemoryOutputStream> out = CMemoryOutputStream::Create();
    WriteKerningList(*out, pairs);
    // A count of 4 bytes and 12 bytes for each pair, 28 in all.
    EXPECT_EQ(out->Bytes().size(), 4u + 2 * 12);
    THolder<CMemoryInputStream> in = CMemoryInputStream::Create(out->Bytes());
    std::vector<KerningPairRecord> readPairs;
    ASSERT_TRUE(ReadKerningList(*in, readPairs));
    EXPECT_EQ(readPairs, pairs);
}

// The fields sit in the documented order and encoding, byte for byte.
TEST(BitmapFontFileTest, ByteLayout)
{
    // The numbers run from 1 to 14 without repeats apart from counts and flags, so a field read
    // from the wrong place shows up. The list name takes one byte per character, the font name
    // two.
    const std::vector<uint8_t> bytes = {
        1, 'k', // kerning list name
        1, 0, 0, 0, // glyph count
        1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0, // bottom .. top
        7, 0, 0, 0, // letter spacing
        1, 'N', 0, // font name
        1, 0, 0, 0, // pair count
        8, 0, 0, 0, 0xF7, 0xFF, 0xFF, 0xFF, 10, 0, 0, 0, // first, amount -9, second
        11, 0, 0, 0, 12, 0, 0, 0, 13, 0, 0, 0, 14, 0, 0, 0, // left trim, line spacing, gap, right trim
        2, 0, // auto-kerning (any non-zero), fixed trims
    };
    BitmapFontRecord font;
    ASSERT_TRUE(Read(bytes, font));
    EXPECT_EQ(font.kerningListName, "k");
    ASSERT_EQ(font.glyphs.size(), 1u);
    // The members stand in file order: bottom, character code, left, right, page, top.
    const BitmapGlyphRecord expectedGlyph { 1, 2, 3, 4, 5, 6 };
    EXPECT_EQ(font.glyphs[0], expectedGlyph);
    EXPECT_EQ(font.letterSpacing, 7);
    EXPECT_EQ(font.fontName, L"N");
    ASSERT_EQ(font.kerningPairs.size(), 1u);
    const KerningPairRecord expectedPair { 8, -9, 10 };
    EXPECT_EQ(font.kerningPairs[0], expectedPair);
    EXPECT_EQ(font.leftGlyphTrim, 11);
    EXPECT_EQ(font.lineSpacing, 12);
    EXPECT_EQ(font.autoKerningGap, 13);
    EXPECT_EQ(font.rightGlyphTrim, 14);
    EXPECT_TRUE(font.autoKerning);
    EXPECT_FALSE(font.fixedTrims);

    std::vector<uint8_t> expected = bytes;
    // The flags are the last two bytes, and automatic kerning is the first of them. It was read
    // from a 2, so this is the one byte that does not survive the round trip.
    expected[expected.size() - 2] = 1; // the writer writes 1 for true
    EXPECT_EQ(Serialize(font), expected);
}

TEST(BitmapFontFileTest, EveryTruncationIsRefused)
{
    const std::vector<uint8_t> bytes = Serialize(FullRecord());
    // Cuts the file at every length from 0 up to one byte short. As no field is optional, even a
    // file lacking only its last flag must be refused.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        BitmapFontRecord font;
        EXPECT_FALSE(Read(std::vector<uint8_t>(bytes.begin(), bytes.begin() + size), font))
            << "size " << size;
    }
    std::vector<KerningPairRecord> pairs;
    // The count promises two pairs, 24 bytes, but just 3 follow.
    THolder<CMemoryInputStream> shortList
        = CMemoryInputStream::Create(std::vector<uint8_t> { 2, 0, 0, 0, 1, 2, 3 });
    EXPECT_FALSE(ReadKerningList(*shortList, pairs));
}

TEST(BitmapFontFileTest, DamagedValuesAreRefused)
{
    // One glyph and empty names keep the offsets below fixed; longer names would shift everything
    // behind them.
    BitmapFontRecord one;
    one.glyphs = { Glyph(L'a', 0, 0, 10, 20) };
    const std::vector<uint8_t> good = Serialize(one);
    // Offsets into the one-glyph font above: name count 0 (1 byte), glyph count at 1, glyph at 5.
    constexpr std::size_t kGlyphCount = 1, kBottom = 5, kLeft = 13, kRight = 17, kPage = 21, kTop = 25;
    // The glyph's six integers take bytes 5 to 28, the letter spacing 29 to 32 and the empty font
    // name's count byte 33, so the pair count starts at 34.
    constexpr std::size_t kPairCount = 29 + 4 + 1;
    // Each case overwrites one integer. The count of 3 glyphs is chosen against the data: after
    // the count 51 bytes remain, enough for two glyphs of 24 but not for three. One pair would fit
    // in the 18 bytes behind the pair count, but it would leave 6 where the trims, spacing, gap
    // and flags need 18.
    const struct {
        const char* what;
        std::size_t offset;
        int32_t value;
    } cases[] = {
        { "huge glyph count", kGlyphCount, -1 },
        { "glyph count above the cap", kGlyphCount, int32_t(kMaxFontGlyphs + 1) },
        { "glyph count beyond the data", kGlyphCount, 3 },
        { "negative page", kPage, -1 },
        { "page above the cap", kPage, kMaxFontPage + 1 },
        { "negative left edge", kLeft, -1 },
        { "right edge beyond the cap", kRight, kMaxFontCoordinate + 1 },
        { "top edge far out", kTop, INT32_MIN },
        { "bottom edge far out", kBottom, INT32_MAX },
        { "huge pair count", kPairCount, -1 },
        { "pair count beyond the data", kPairCount, 1 },
    };
    // Pair count, four integers and two flags end the file at 56 bytes. If the layout changes,
    // this stops the test before the offsets damage the wrong fields.
    ASSERT_EQ(good.size(), kPairCount + 4 + 16 + 2);
    for (const auto& c : cases) {
        // Starts from the good bytes for each case, so that a refusal is due to that one value.
        std::vector<uint8_t> bytes = good;
        PutInt32(bytes, c.offset, c.value);
        BitmapFontRecord font;
        EXPECT_FALSE(Read(bytes, font)) << c.what;
    }
    // A name count larger than the file.
    std::vector<uint8_t> badName = good;
    // Claims 127 characters for the kerning list name in a file of 56 bytes.
    badName[0] = 0x7F;
    BitmapFontRecord font;
    EXPECT_FALSE(Read(badName, font));

    BitmapFontRecord edges; // the limits themselves are fine
    // Zero width at the largest left edge and full height from 0 put the right and top edges
    // exactly on the limit, so the limits are inclusive.
    edges.glyphs = { Glyph(L'a', kMaxFontCoordinate, 0, 0, kMaxFontCoordinate, kMaxFontPage) };
    EXPECT_TRUE(Read(Serialize(edges), font));

    std::vector<KerningPairRecord> pairs;
    // One complete pair of 12 bytes follows the count, so the first record is readable and it is
    // the count that cannot be met.
    THolder<CMemoryInputStream> hugeList = CMemoryInputStream::Create(
        std::vector<uint8_t> { 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 });
    EXPECT_FALSE(ReadKerningList(*hugeList, pairs));
}

TEST(BitmapFontTest, LoadsGlyphsSpacingAndKerning)
{
    FontFolder folder;
    BitmapFontRecord record = FullRecord();
    // Without a list name the kerning comes from the font file alone, and the log has to stay
    // empty.
    record.kerningListName.clear();
    record.glyphs.push_back(Glyph(0x10063, 0, 0, 4, 4)); // only the low 16 bits count: 'c'
    record.glyphs.push_back(Glyph(L'b', 20, 30, 8, 9)); // replaces the earlier 'b'
    record.glyphs.push_back(Glyph(L'd', 10, 5, -6, -2)); // edges the wrong way round
    THolder<CBitmapFont> font = folder.Load("Fonts/Test.bin", record);

    EXPECT_TRUE(font->HasGlyph(L'a'));
    EXPECT_TRUE(font->HasGlyph(0x0416));
    EXPECT_TRUE(font->HasGlyph(L'c'));
    EXPECT_FALSE(font->HasGlyph(0x10063)); // a code point above U+FFFF is not its low 16 bits
    EXPECT_FALSE(font->HasGlyph(L'z'));
    ASSERT_NE(font->FindGlyph(L'b'), nullptr);
    EXPECT_EQ(font->FindGlyph(L'b')->width, 8);
    EXPECT_EQ(font->FindGlyph(L'b')->height, 9);
    // The edges were 10 and 4 across, 5 and 3 upwards; the size comes out positive, 6 by 2.
    EXPECT_EQ(font->FindGlyph(L'd')->width, 6);
    EXPECT_EQ(font->FindGlyph(L'd')->height, 2);
    EXPECT_EQ(font->GetLetterSpacing(), -3);
    EXPECT_EQ(font->GetLineSpacing(), 5);
    EXPECT_EQ(font->GetAutoKerningGap(), 3);
    EXPECT_EQ(font->GetKerning(L'a', L'b'), -2);
    EXPECT_EQ(font->GetKerning(L'b', L'a'), 4);
    EXPECT_EQ(folder.Log(), "");

    // Glyph rectangles sit on the page images named after the font.
    EXPECT_EQ(
        font->FindGlyph(L'a')->texture->GetSheet()->GetName(), (folder.Root() / "Fonts/Test_0.png").string());
    EXPECT_EQ(font->FindGlyph(0x0416)->texture->GetSheet()->GetName(),
        (folder.Root() / "Fonts/Test_1.png").string());
    // Left 20 plus width 8 gives 28, bottom 30 plus height 9 gives 39. Bounds takes left, right,
    // bottom, top.
    const Bounds rect = font->FindGlyph(L'b')->texture->GetRect();
    EXPECT_EQ(rect, Bounds(20, 28, 30, 39));

    // The setters change the loaded font only, and a negative line spacing is kept as given.
    font->SetLetterSpacing(7);
    font->SetLineSpacing(-1);
    EXPECT_EQ(font->GetLetterSpacing(), 7);
    EXPECT_EQ(font->GetLineSpacing(), -1);
}

TEST(BitmapFontTest, PageImageName)
{
    EXPECT_EQ(CBitmapFont::PageImageName("Fonts/Dora.bin", 0), "Fonts/Dora_0.png");
    EXPECT_EQ(CBitmapFont::PageImageName("Fonts/Tahoma_25.bin", 12), "Fonts/Tahoma_25_12.png");
    // Only the last extension is replaced; dots in the folder or earlier in the name stay. The
    // page number is written without padding.
    EXPECT_EQ(CBitmapFont::PageImageName("a.b/font.x.bin", 1), "a.b/font.x_1.png");
}

TEST(BitmapFontTest, MissingAndDamagedFilesGiveEmptyFonts)
{
    FontFolder folder;
    // Create still returns a usable font, so callers get an empty font with default values and no
    // null holder.
    THolder<CBitmapFont> missing = CBitmapFont::Create((folder.Root() / "Fonts/None.bin").string());
    EXPECT_FALSE(missing->HasGlyph(L'a'));
    EXPECT_FALSE(missing->HasGlyph(L' '));
    EXPECT_EQ(missing->GetLetterSpacing(), 0);
    EXPECT_EQ(missing->GetLineSpacing(), 0);
    // The default gap is 2, not 0; the automatic kerning tests below count on it.
    EXPECT_EQ(missing->GetAutoKerningGap(), 2);
    EXPECT_FALSE(missing->IsAutoKerning());
    EXPECT_EQ(folder.Log(), ""); // silently

    std::vector<uint8_t> bytes = Serialize(FullRecord());
    // Only the last flag is missing, so glyphs, pairs and spacing could all have been read. The
    // checks below make sure that none of them is kept.
    bytes.resize(bytes.size() - 1);
    const std::string damagedPath = folder.WriteBytes("Fonts/Damaged.bin", bytes);
    THolder<CBitmapFont> damaged = CBitmapFont::Create(damagedPath);
    EXPECT_FALSE(damaged->HasGlyph(L'a'));
    EXPECT_EQ(damaged->GetKerning(L'a', L'b'), 0);
    EXPECT_EQ(damaged->GetLetterSpacing(), 0);
    EXPECT_EQ(folder.Log(), "Damaged font file: " + damagedPath + "\n");
}

TEST(BitmapFontTest, KerningListBesideTheFont)
{
    FontFolder folder;
    BitmapFontRecord record = FullRecord();
    // With automatic kerning on, a pair without an entry could get a computed amount; off,
    // GetKerning shows only what the files contain.
    record.autoKerning = false;

    // Paths are relative to the test folder's root, not to its Fonts folder, which the last case
    // relies on.
    const auto writeList = [&](const std::string& relative, const std::vector<KerningPairRecord>& pairs) {
        THolder<CMemoryOutputStream> out = CMemoryOutputStream::Create();
        WriteKerningList(*out, pairs);
        folder.WriteBytes(relative, out->Bytes());
    };

    // The list's amounts replace the font file's.
    writeList("Fonts/Kern.bin", { { L'a', 9, L'b' }, { L'x', 1, L'y' } });
    THolder<CBitmapFont> font = folder.Load("Fonts/Listed.bin", record);
    // The list is merged over the font's pairs: a-b changes from -2 to 9, b-a keeps its 4, and x-y
    // is new.
    EXPECT_EQ(font->GetKerning(L'a', L'b'), 9);
    EXPECT_EQ(font->GetKerning(L'b', L'a'), 4);
    EXPECT_EQ(font->GetKerning(L'x', L'y'), 1);

    // A missing list is ignored silently.
    record.kerningListName = "Missing.bin";
    font = folder.Load("Fonts/Unlisted.bin", record);
    EXPECT_EQ(font->GetKerning(L'a', L'b'), -2);
    EXPECT_EQ(folder.Log(), "");

    // A damaged list is ignored as a whole and logged.
    folder.WriteBytes("Fonts/Short.bin", { 2, 0, 0, 0, 'a', 0, 0, 0, 9, 0, 0, 0, 'b', 0, 0, 0 });
    record.kerningListName = "Short.bin";
    font = folder.Load("Fonts/ShortList.bin", record);
    EXPECT_TRUE(font->HasGlyph(L'a'));
    // The short list announces two pairs and holds one complete one, a-b with 9. Getting -2 shows
    // that this readable pair was not applied either.
    EXPECT_EQ(font->GetKerning(L'a', L'b'), -2);
    EXPECT_NE(folder.Log().find("Damaged kerning list: " + (folder.Root() / "Fonts/Short.bin").string()),
        std::string::npos);

    // A name that leaves the font's folder is not opened.
    writeList("Kern.bin", { { L'a', 50, L'b' } });
    record.kerningListName = "../Kern.bin";
    font = folder.Load("Fonts/Escaping.bin", record);
    // The file does exist one folder up and would give 50, so -2 together with the log line shows
    // that the name was rejected and not merely missing.
    EXPECT_EQ(font->GetKerning(L'a', L'b'), -2);
    EXPECT_NE(folder.Log().find("unsafe kerning list name"), std::string::npos);
}

TEST(BitmapFontTest, KerningTableGrowsOnlyWithAutoKerning)
{
    FontFolder folder;
    BitmapFontRecord record = LayoutFont();
    THolder<CBitmapFont> font = folder.Load("Fonts/NoAuto.bin", record);
    EXPECT_EQ(font->GetKerning(L'a', L'b'), 0);
    // Asking for an unknown pair leaves no entry while automatic kerning is off.
    EXPECT_EQ(font->GetKerningTableSize(), 0u);

    record.autoKerning = true;
    font = folder.Load("Fonts/Auto.bin", record);
    EXPECT_EQ(font->GetKerning(L'a', L'z'), 0); // no glyph for 'z'
    // The result is stored on the first question, even when it is 0 for lack of a glyph. The
    // second question finds it, so the size stays at 1.
    EXPECT_EQ(font->GetKerningTableSize(), 1u);
    EXPECT_EQ(font->GetKerning(L'a', L'z'), 0);
    EXPECT_EQ(font->GetKerningTableSize(), 1u);
}

// Automatic kerning read from a page image: A at (0, 0), B and C at (10, 0), both 10 wide; A and B two
// rows high, C one row.
class AutoKerningTest : public ::testing::Test {
protected:
    // The ink of one glyph row, counted from the glyph's own left edge.
    struct Row {
        int inkFrom, inkTo; // columns, inclusive; -1: none
    };

    // Draws both glyphs onto one 20 by 2 page, B's columns shifted by 10. C has no pixels of its
    // own: it shares B's and uses one row of them.
    void WritePage(const Row (&a)[2], const Row (&b)[2])
    {
        sf::Image image;
        image.create(20, 2, sf::Color(255, 255, 255, 0));
        for (unsigned j = 0; j < 2; ++j) {
            for (int i = 0; i < 10; ++i) {
                // Alpha 60 is not ink yet: it fills the rest of each row.
                image.setPixel(unsigned(i), j, sf::Color(255, 255, 255, 60));
                image.setPixel(unsigned(10 + i), j, sf::Color(255, 255, 255, 60));
                // A's ink has alpha 61, the lowest value that counts, so these tests also fix the
                // threshold between 60 and 61.
                if (a[j].inkFrom >= 0 && i >= a[j].inkFrom && i <= a[j].inkTo)
                    image.setPixel(unsigned(i), j, sf::Color(255, 255, 255, 61));
                if (b[j].inkFrom >= 0 && i >= b[j].inkFrom && i <= b[j].inkTo)
                    image.setPixel(unsigned(10 + i), j, sf::Color(255, 255, 255, 255));
            }
        }
        // The name has to match what PageImageName gives for page 0 of the font that Load writes,
        // or the glyphs would have no pixels to read.
        ASSERT_TRUE(image.saveToFile((folder.Root() / (name + "_0.png")).string()));
    }

    // The gap is left at its default, which is the 2 at the end of the kerning sums in the tests
    // below.
    THolder<CBitmapFont> Load(bool fixedTrims, int leftTrim, int rightTrim)
    {
        BitmapFontRecord record;
        record.glyphs = { Glyph(L'A', 0, 0, 10, 2), Glyph(L'B', 10, 0, 10, 2), Glyph(L'C', 10, 0, 10, 1) };
        record.autoKerning = true;
        record.fixedTrims = fixedTrims;
        record.leftGlyphTrim = leftTrim;
        record.rightGlyphTrim = rightTrim;
        return folder.Load(name + ".bin", record);
    }

    FontFolder folder;
    std::string name = "Kerned";
};

TEST_F(AutoKerningTest, TenPercentTrims)
{
    WritePage({ { 0, 5 }, { 0, 5 } }, { { 3, 9 }, { 3, 9 } });
    THolder<CBitmapFont> font = Load(false, 0, 0);
    // R = 5 - 1, L = 3 + 1: v = 20 - 5 + 3 = 18, kerning = 10 - 18 + 2.
    EXPECT_EQ(font->GetKerning(L'A', L'B'), -6);
    // Only the pair that was asked for has been computed.
    EXPECT_EQ(font->GetKerningTableSize(), 1u);
    // With the layout's advance the ink edges end gap - 1 = 1 column apart.
    THolder<CContainer> text = font->CreateTextContainer(L"AB", sf::Color::White, 0.0f, false);
    ASSERT_EQ(text->GetChildren().size(), 1u);
    const THolder<CContainer> line = text->GetChildren().front().Cast<CContainer>();
    ASSERT_EQ(line->GetChildren().size(), 2u);
    // Glyphs are placed by their centres. A's is at 5, B's left edge lands at 10 - 6 = 4 and its
    // centre at 9. A's ink ends in column 5 and B's starts in 4 + 3 = 7, which leaves column 6
    // free.
    EXPECT_EQ(line->GetChildren().back()->GetPosition().x, 9.0f); // 5 + 5 + 5 - 6
    // Two widths of 10 less the kerning of 6.
    EXPECT_EQ(font->MeasureText(L"AB").x, 14.0f);
    text->Remove(false);
}

TEST_F(AutoKerningTest, RowsWhoseLeftInkIsOnlyInTheFirstColumnDoNotCount)
{
    // Fixed trims far out: v(j) = 20 - rA(j) + lB(j). Row 0 would give 20, row 1 gives 24.
    WritePage({ { 0, 0 }, { 0, 5 } }, { { 0, 9 }, { 9, 9 } });
    // The trims are ten times the glyph width, so they do not take part in the result.
    THolder<CBitmapFont> font = Load(true, 100, 100);
    // In row 0 A has ink in column 0 alone, so the row is skipped. Row 1 gives 20 - 5 + 9 = 24 and
    // a kerning of -12; with row 0's 20 it would be -8.
    EXPECT_EQ(font->GetKerning(L'A', L'B'), 10 - 24 + 2);
    // C is one row high: its second row is not read, and row 0 does not count: no row qualifies.
    EXPECT_EQ(font->GetKerning(L'A', L'C'), 0);
    // A after A: only row 1 counts, v = 20 - 5 + 0.
    EXPECT_EQ(font->GetKerning(L'A', L'A'), 10 - 15 + 2);
}

TEST(FontCacheTest, OneFontPerExactPath)
{
    FontFolder folder;
    const std::string path = folder.Write("Fonts/Cached.bin", LayoutFont());
    THolder<CFontBase> first = GetFont(path);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->HasGlyph(L'a'));
    EXPECT_EQ(GetFont(path), first);

    std::string upper = path;
    // The last ten characters are "Cached.bin"; the first six of them change case, so the path
    // differs in nothing else.
    upper.replace(upper.size() - 10, 6, "CACHED");
    THolder<CFontBase> other = GetFont(upper);
    EXPECT_NE(other, first); // another font, whether or not the file system folds case

    THolder<CFontBase> missing = GetFont(path + ".none");
    EXPECT_FALSE(missing->HasGlyph(L'a'));
    EXPECT_EQ(GetFont(path + ".none"), missing); // failed fonts are cached too

    // Drops the cache's own references only, so fonts held elsewhere live on.
    ClearFontCache();
    EXPECT_TRUE(first->HasGlyph(L'a')); // still held here
    THolder<CFontBase> again = GetFont(path);
    // The old font is still alive and its address cannot be reused, so different holders really
    // mean a newly loaded font.
    EXPECT_NE(again, first);
    // The cache is shared beyond this test, so it is left empty, without entries for this test's
    // folder.
    ClearFontCache();
}
