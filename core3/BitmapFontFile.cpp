/*
 * Converts font files and kerning lists between a byte stream and plain records, field by field in
 * a fixed order. Both kinds of file share ReadPairs and WritePairs for their pair section. A count
 * is compared with its cap and with the bytes left before memory is reserved for it. The read and
 * write sides must change together, since nothing in the data names the fields.
 */
#include "core3/BitmapFontFile.h"

#include "core3/DataStream.h"

namespace Core {

namespace {
    // Bytes per record in the file: six int32 make 24, three make 12. The count checks rely on
    // these sizes, so a field added to a record must be added here too.
    constexpr unsigned kGlyphRecordSize = 24;
    constexpr unsigned kPairRecordSize = 12;

    bool CoordinateOk(int32_t value) { return value >= 0 && value <= kMaxFontCoordinate; }

    bool ReadGlyph(CInputStream& stream, BitmapGlyphRecord& glyph)
    {
        // The order is that of the file and must match the writes in WriteBitmapFont.
        glyph.bottom = stream.ReadInt32();
        glyph.character = stream.ReadInt32();
        glyph.left = stream.ReadInt32();
        glyph.right = stream.ReadInt32();
        glyph.page = stream.ReadInt32();
        glyph.top = stream.ReadInt32();
        return glyph.page >= 0 && glyph.page <= kMaxFontPage && CoordinateOk(glyph.left)
            && CoordinateOk(glyph.right) && CoordinateOk(glyph.top) && CoordinateOk(glyph.bottom);
    }

    // A pair count and its records; the count is checked before anything is allocated.
    bool ReadPairs(CInputStream& stream, std::vector<KerningPairRecord>& pairs)
    {
        const uint32_t count = stream.ReadUInt32();
        // A count of 1000, for example, needs 12,000 bytes still in the stream. The product is
        // taken in 64 bits so that it cannot wrap.
        if (stream.Failed() || count > kMaxKerningPairs
            || uint64_t(count) * kPairRecordSize > stream.BytesLeft())
            return false;
        pairs.clear();
        pairs.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            KerningPairRecord pair;
            pair.first = stream.ReadInt32();
            pair.amount = stream.ReadInt32();
            pair.second = stream.ReadInt32();
            pairs.push_back(pair);
        }
        return !stream.Failed();
    }

    void WritePairs(COutputStream& stream, const std::vector<KerningPairRecord>& pairs)
    {
        // ReadPairs accepts at most kMaxKerningPairs, so callers must keep the list within that
        // for it to be readable again.
        stream.WriteUInt32(uint32_t(pairs.size()));
        for (const KerningPairRecord& pair : pairs) {
            stream.WriteInt32(pair.first);
            stream.WriteInt32(pair.amount);
            stream.WriteInt32(pair.second);
        }
    }
} // namespace

bool ReadBitmapFont(CInputStream& stream, BitmapFontRecord& font)
{
    // The name is passed on as read; CBitmapFont::LoadKerningList decides whether it may be
    // opened.
    stream.ReadString(font.kerningListName);
    const uint32_t glyphCount = stream.ReadUInt32();
    // At the cap, 65536 glyphs need 1,572,864 bytes left. The fields after the glyphs are not
    // counted here; the later Failed checks cover a stream that ends within them.
    if (stream.Failed() || glyphCount > kMaxFontGlyphs
        || uint64_t(glyphCount) * kGlyphRecordSize > stream.BytesLeft())
        return false;
    font.glyphs.clear();
    font.glyphs.reserve(glyphCount);
    for (uint32_t i = 0; i < glyphCount; ++i) {
        BitmapGlyphRecord glyph;
        // Glyphs read so far stay in the record, so a caller must discard it on false.
        if (!ReadGlyph(stream, glyph))
            return false;
        font.glyphs.push_back(glyph);
    }
    font.letterSpacing = stream.ReadInt32();
    stream.ReadWString(font.fontName);
    if (stream.Failed() || !ReadPairs(stream, font.kerningPairs))
        return false;
    font.leftGlyphTrim = stream.ReadInt32();
    font.lineSpacing = stream.ReadInt32();
    font.autoKerningGap = stream.ReadInt32();
    font.rightGlyphTrim = stream.ReadInt32();
    // Any non-zero byte means on, though the writer stores only 0 or 1.
    font.autoKerning = stream.ReadUInt8() != 0;
    font.fixedTrims = stream.ReadUInt8() != 0;
    return !stream.Failed();
}

void WriteBitmapFont(COutputStream& stream, const BitmapFontRecord& font)
{
    stream.WriteString(font.kerningListName);
    stream.WriteUInt32(uint32_t(font.glyphs.size()));
    for (const BitmapGlyphRecord& glyph : font.glyphs) {
        stream.WriteInt32(glyph.bottom);
        stream.WriteInt32(glyph.character);
        stream.WriteInt32(glyph.left);
        stream.WriteInt32(glyph.right);
        stream.WriteInt32(glyph.page);
        stream.WriteInt32(glyph.top);
    }
    stream.WriteInt32(font.letterSpacing);
    stream.WriteWString(font.fontName);
    WritePairs(stream, font.kerningPairs);
    stream.WriteInt32(font.leftGlyphTrim);
    stream.WriteInt32(font.lineSpacing);
    stream.WriteInt32(font.autoKerningGap);
    stream.WriteInt32(font.rightGlyphTrim);
    stream.WriteUInt8(font.autoKerning ? 1 : 0);
    stream.WriteUInt8(font.fixedTrims ? 1 : 0);
}

bool ReadKerningList(CInputStream& stream, std::vector<KerningPairRecord>& pairs)
{
    // The layout equals the pair section of a font file. Bytes after the last pair are not looked
    // at.
    return ReadPairs(stream, pairs);
}

void WriteKerningList(COutputStream& stream, const std::vector<KerningPairRecord>& pairs)
{
    WritePairs(stream, pairs);
}

} // namespace Core
