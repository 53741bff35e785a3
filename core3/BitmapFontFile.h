#pragma once
// The bitmap font file and its kerning list, as plain records with a checked reader and a writer.
//
// Font file, in order: kerning list name (narrow string); uint32 glyph count and that many glyph records
// (six int32: bottom, character, left, right, page, top); letter spacing (int32); font name (wide string);
// uint32 kerning pair count and that many pair records (three int32: first, amount, second); left-glyph
// trim, line spacing, auto-kerning gap, right-glyph trim (int32 each); auto-kerning and fixed trims (one
// byte each, non-zero = on). Kerning list file: uint32 pair count, then the pair records.
//
// The readers refuse, without allocating from the bad value, a count larger than the bytes left or than
// the caps below, a page number outside 0..kMaxFontPage, a glyph edge outside 0..kMaxFontCoordinate, and
// a stream that runs short.

#include <cstdint>
#include <string>
#include <vector>

namespace Core {

class CInputStream;
class COutputStream;

constexpr uint32_t kMaxFontGlyphs = 65536;
constexpr uint32_t kMaxKerningPairs = 1u << 20;
constexpr int32_t kMaxFontPage = 255;
constexpr int32_t kMaxFontCoordinate = 16384;

// One character's rectangle on a page image: left and top inclusive, right and bottom exclusive, in
// pixels. The character is a UTF-16 code unit (the low 16 bits are used).
struct BitmapGlyphRecord {
    int32_t bottom = 0;
    int32_t character = 0;
    int32_t left = 0;
    int32_t right = 0;
    int32_t page = 0;
    int32_t top = 0;

    friend bool operator==(const BitmapGlyphRecord&, const BitmapGlyphRecord&) = default;
};

// Extra pixels added to the advance from first to second (negative moves second closer).
struct KerningPairRecord {
    int32_t first = 0;
    int32_t amount = 0;
    int32_t second = 0;

    friend bool operator==(const KerningPairRecord&, const KerningPairRecord&) = default;
};

struct BitmapFontRecord {
    std::string kerningListName; // relative to the font file's folder; empty: no list
    std::vector<BitmapGlyphRecord> glyphs;
    int32_t letterSpacing = 0;
    std::wstring fontName; // informative only
    std::vector<KerningPairRecord> kerningPairs;
    int32_t leftGlyphTrim = 0;
    int32_t lineSpacing = 0;
    int32_t autoKerningGap = 2;
    int32_t rightGlyphTrim = 0;
    bool autoKerning = false;
    bool fixedTrims = false;

    friend bool operator==(const BitmapFontRecord&, const BitmapFontRecord&) = default;
};

// Reads one font record. False (font left in an unspecified state) when the data is damaged or short.
bool ReadBitmapFont(CInputStream& stream, BitmapFontRecord& font);
void WriteBitmapFont(COutputStream& stream, const BitmapFontRecord& font);

// Reads a kerning list (count and pairs). False when the data is damaged or short.
bool ReadKerningList(CInputStream& stream, std::vector<KerningPairRecord>& pairs);
void WriteKerningList(COutputStream& stream, const std::vector<KerningPairRecord>& pairs);

} // namespace Core
