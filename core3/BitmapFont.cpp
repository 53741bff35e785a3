/*
 * Loads a bitmap font into two lookup tables, glyphs by 16-bit character and kerning by ordered
 * pair, and answers glyph and kerning queries from them. Create runs Load, which parses the whole
 * file into a record, copies it into the font and then adds the separate kerning list. With
 * automatic kerning on, a pair that is not in the table is measured from the glyphs' pixels and
 * stored there. GetFont keeps one shared font for each path string until ClearFontCache.
 */
#include "core3/BitmapFont.h"

#include "core3/BitmapFontFile.h"
#include "core3/DataStream.h"
#include "core3/Format.h"
#include "core3/Log.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"
#include "core3/Xml/SafePath.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <vector>

namespace Core {

namespace {
    // Alpha above this counts as ink for the automatic kerning.
    constexpr int kInkAlpha = 60;

    // Opens path (UTF-8) for reading; false when it does not open or the name is not valid UTF-8.
    bool OpenFile(CDataInputStream& stream, const std::string& path)
    {
        try {
            return stream.Open(Utf8ToWString(path));
        } catch (...) {
            return false;
        }
    }

    // The decoded pixels of a texture's page, loading the page when needed; null when they are not an
    // image in memory.
    const sf::Image* PageImage(const THolder<CTextureResource>& texture)
    {
        THolder<CSheet> sheet = texture->GetSheet();
        if (!sheet)
            return nullptr;
        void* image = sheet->GetImage();
        const int kind = sheet->GetKind();
        if (kind != CSheet::KindFile && kind != CSheet::KindBlank)
            return nullptr;
        return static_cast<const sf::Image*>(image);
    }

    // Coordinates are page pixels. Negative values are refused before the unsigned casts, and a
    // point outside the image counts as blank. Alpha 60 is still blank, 61 is ink.
    bool IsInk(const sf::Image* image, long long x, long long y)
    {
        if (!image || x < 0 || y < 0)
            return false;
        const sf::Vector2u size = image->getSize();
        if (x >= size.x || y >= size.y)
            return false;
        return image->getPixel(unsigned(x), unsigned(y)).a > kInkAlpha;
    }

    // A tenth of the value, rounded half up: 14 gives 1 and 15 gives 2.
    int Nearest(int value) { return int(float(value) / 10.0f + 0.5f); }

    std::unordered_map<std::string, THolder<CFontBase>>& FontCache()
    {
        // Never destroyed: fonts release sheets, which must not outlive the sheet layer's statics.
        static auto* cache = new std::unordered_map<std::string, THolder<CFontBase>>();
        return *cache;
    }
} // namespace

THolder<CBitmapFont> CBitmapFont::Create(const std::string& path)
{
    THolder<CBitmapFont> font(new CBitmapFont());
    font->Load(path);
    return font;
}

CBitmapFont::CBitmapFont() = default;

CBitmapFont::~CBitmapFont() = default;

std::string CBitmapFont::PageImageName(const std::string& fontPath, int page)
{
    const std::size_t dot = fontPath.rfind('.');
    const std::string stem = dot == std::string::npos ? fontPath : fontPath.substr(0, dot);
    return stem + "_" + IntToString(page, -1) + ".png";
}

void CBitmapFont::Load(const std::string& path)
{
    THolder<CDataInputStream> stream = CDataInputStream::Create();
    if (!OpenFile(*stream, path))
        return; // a missing font is an empty font, without a message
    // Parsed into a local record first, so a file that proves damaged halfway leaves the font's
    // members at their defaults.
    BitmapFontRecord record;
    if (!ReadBitmapFont(*stream, record)) {
        Log("Damaged font file: " + path);
        return;
    }
    // ApplyRecord must run first: it sets the list name that LoadKerningList reads, and pairs from
    // the list then replace pairs with the same key from the font file.
    ApplyRecord(path, record);
    LoadKerningList(path);
}

void CBitmapFont::ApplyRecord(const std::string& path, const BitmapFontRecord& record)
{
    int currentPage = -1;
    THolder<CTextureResource> page;
    for (const BitmapGlyphRecord& r : record.glyphs) {
        // A page resource is created only when the page number differs from the previous record's,
        // so a run of glyphs on one page shares it. The start value -1 matches no record, because
        // the reader accepts only pages from 0 up.
        if (r.page != currentPage) {
            currentPage = r.page;
            page = CTextureResource::Create(PageImageName(path, currentPage), Bounds(0, 0, 0, 0), 1);
        }
        Glyph glyph;
        glyph.texture = CTextureResource::CreateFromResource(
            page, Bounds(float(r.left), float(r.right), float(r.top), float(r.bottom)), 1);
        // The reader checks the range of each edge but not their order, so right may be below
        // left; abs keeps the size non-negative.
        glyph.width = std::abs(r.right - r.left);
        glyph.height = std::abs(r.bottom - r.top);
        // Only the low 16 bits form the key, so 0x10041 is stored as 0x0041. A later record for
        // the same key replaces the earlier one.
        m_glyphs[uint16_t(r.character & 0xFFFF)] = std::move(glyph);
    }
    for (const KerningPairRecord& pair : record.kerningPairs)
        m_kerning[PairKey(wchar_t(pair.first & 0xFFFF), wchar_t(pair.second & 0xFFFF))] = pair.amount;

    m_letterSpacing = record.letterSpacing;
    m_lineSpacing = record.lineSpacing;
    m_kerningListName = record.kerningListName;
    m_autoKerningGap = record.autoKerningGap;
    m_leftGlyphTrim = record.leftGlyphTrim;
    m_rightGlyphTrim = record.rightGlyphTrim;
    m_autoKerning = record.autoKerning;
    m_fixedTrims = record.fixedTrims;
}

void CBitmapFont::LoadKerningList(const std::string& path)
{
    if (m_kerningListName.empty())
        return;
    // The name comes from the font file: it may only name a file in or below the font's folder.
    if (!Xml::IsSafeDataPath(m_kerningListName)) {
        Log("Font " + path + ": unsafe kerning list name ignored");
        return;
    }
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        slash = path.rfind('\\');
    // The slash stays in the folder: "Fonts/Dora.bin" with a list named "pairs.bin" gives
    // "Fonts/pairs.bin". A path without a slash gives an empty folder, and the list name is used
    // alone.
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string listPath = folder + m_kerningListName;

    THolder<CDataInputStream> stream = CDataInputStream::Create();
    if (!OpenFile(*stream, listPath))
        return;
    std::vector<KerningPairRecord> pairs;
    if (!ReadKerningList(*stream, pairs)) {
        Log("Damaged kerning list: " + listPath);
        return;
    }
    for (const KerningPairRecord& pair : pairs)
        m_kerning[PairKey(wchar_t(pair.first & 0xFFFF), wchar_t(pair.second & 0xFFFF))] = pair.amount;
}

const CBitmapFont::Glyph* CBitmapFont::FindGlyph(wchar_t character) const
{
    // Tested before the narrowing cast, which would otherwise turn 0x10041 into the glyph of
    // 0x0041. wchar_t is signed on some platforms, hence the test below zero.
    if (character < 0 || character > 0xFFFF)
        return nullptr;
    const auto it = m_glyphs.find(uint16_t(character));
    return it == m_glyphs.end() ? nullptr : &it->second;
}

bool CBitmapFont::HasGlyph(wchar_t character) { return FindGlyph(character) != nullptr; }

float CBitmapFont::GetTextWidth(const std::wstring& text) { return MeasureText(text).x; }

float CBitmapFont::GetTextHeight(const std::wstring& text) { return MeasureText(text).y; }

int CBitmapFont::GetKerning(wchar_t first, wchar_t second)
{
    const uint64_t key = PairKey(first, second);
    const auto it = m_kerning.find(key);
    if (it != m_kerning.end())
        return it->second;
    if (!m_autoKerning)
        return 0;
    const int value = ComputeKerning(first, second);
    // Stored even when it is 0, so the pixel scan runs once per pair. From then on the entry
    // cannot be told from one read from a file.
    m_kerning[key] = value;
    return value;
}

// Finds the row where the facing ink of the two glyphs comes closest and returns the kerning that
// leaves that ink m_autoKerningGap columns apart. A missing glyph or texture gives 0.
int CBitmapFont::ComputeKerning(wchar_t first, wchar_t second)
{
    const Glyph* a = FindGlyph(first);
    const Glyph* b = FindGlyph(second);
    if (!a || !b || !a->texture || !b->texture)
        return 0;
    const Bounds& rectA = a->texture->GetRect();
    const Bounds& rectB = b->texture->GetRect();
    const int wA = a->texture->GetWidth();
    const int hA = a->texture->GetHeight();
    const int wB = b->texture->GetWidth();
    const int hB = b->texture->GetHeight();
    // These corners turn the glyph's own column i and row j into page pixels.
    const long long ax = (long long)rectA.left, ay = (long long)rectA.top;
    const long long bx = (long long)rectB.left, by = (long long)rectB.top;
    const sf::Image* imageA = PageImage(a->texture);
    const sf::Image* imageB = PageImage(b->texture);

    // Ink edges per row of the left glyph; -1 where the row has none. The right glyph is not read
    // below its own rectangle.
    std::vector<int> rightA(std::size_t(std::max(hA, 0)), -1);
    std::vector<int> leftB(rightA.size(), -1);
    for (int j = 0; j < hA; ++j) {
        for (int i = wA - 1; i >= 0; --i) {
            if (IsInk(imageA, ax + i, ay + j)) {
                rightA[j] = i;
                break;
            }
        }
        if (j >= hB)
            continue;
        for (int i = 0; i < wB; ++i) {
            if (IsInk(imageB, bx + i, by + j)) {
                leftB[j] = i;
                break;
            }
        }
    }

    int r = 0;
    int l = wB;
    for (int j = 0; j < hA; ++j) {
        if (rightA[j] >= 0)
            r = std::max(r, rightA[j]);
        if (leftB[j] >= 0)
            l = std::min(l, leftB[j]);
    }
    // Limits how far a recessed row counts as open: ink ending left of trimmedR is treated as
    // ending there, and ink starting right of trimmedL as starting there. With r = 8, a width of
    // 10 and no fixed trims, the trim is 1, so a row whose ink ends at column 3 counts as ending
    // at 7.
    long long trimmedR = r, trimmedL = l;
    if (m_fixedTrims) {
        trimmedR -= m_leftGlyphTrim;
        trimmedL += m_rightGlyphTrim;
    } else {
        trimmedR -= Nearest(wA);
        trimmedL += Nearest(wB);
    }

    long long best = LLONG_MAX;
    for (int j = 0; j < hA; ++j) {
        // A row counts only when both glyphs have ink in it, and the first glyph's ink must reach
        // past column 0.
        if (rightA[j] < 1 || leftB[j] < 0)
            continue;
        // The first glyph's width plus the distance between the facing ink columns when the glyphs
        // stand side by side. With wA = 10, ink ending at 8 and starting at 1, v is 20 - 8 + 1 =
        // 13; a gap of 2 then gives 10 - 13 + 2 = -1, which brings the ink from 3 columns apart to
        // 2.
        const long long v
            = 2LL * wA - std::max<long long>(rightA[j], trimmedR) + std::min<long long>(leftB[j], trimmedL);
        if (v >= 1)
            best = std::min(best, v);
    }
    // No row was usable, as with a blank glyph: the pair gets 0, without the gap added.
    if (best == LLONG_MAX)
        return 0;
    // The gap can be any int32 from the file, so the sum is made in 64 bits and clamped.
    const long long result = wA - best + m_autoKerningGap;
    return int(std::clamp<long long>(result, INT_MIN, INT_MAX));
}

THolder<CFontBase> GetFont(const std::string& path)
{
    // Indexing inserts an empty holder for a new path, which is then filled in place. The key is
    // the path's text, so two spellings of one file give two fonts.
    THolder<CFontBase>& entry = FontCache()[path];
    if (!entry)
        entry = CBitmapFont::Create(path);
    return entry;
}

void ClearFontCache()
{
    // Moved out first: a font's destruction must not run while the map is being changed.
    std::unordered_map<std::string, THolder<CFontBase>> fonts;
    fonts.swap(FontCache());
}

} // namespace Core
