#pragma once
// Fonts: the abstract font interface labels draw with, the bitmap font (glyph rectangles cut from page
// images, a kerning table, letter and line spacing) and the process-wide font cache.
//
// A bitmap font "Fonts/Dora.bin" has its page n in the image "Fonts/Dora_n.png" and may name a kerning
// list file beside it. A font file that is missing gives an empty font silently; a damaged one is logged
// and also gives an empty font (a damaged kerning list is logged and ignored). Main thread only.

#include "core3/MathTypes.h"
#include "core3/RefCount.h"

#include <SFML/Graphics/Color.hpp>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace Core {

class CComponent;
class CContainer;
class CSprite;
class CTextureResource;
struct BitmapFontRecord;

class CFontBase : public CRefCount {
public:
    // Lays text out into a container of line containers of glyph sprites; see the bitmap font.
    virtual THolder<CContainer> CreateTextContainer(
        std::wstring text, sf::Color colour, float wrapWidth, bool ignoreColorCodes)
        = 0;
    virtual THolder<CComponent> CreateGlyphSprite(
        wchar_t character, int& width, int& height, sf::Color colour)
        = 0;
    // (width, height) in whole pixels of the text laid out without wrapping.
    virtual Vector2 MeasureText(const std::wstring& text) = 0;
    virtual float GetTextWidth(const std::wstring& text) = 0;
    virtual float GetTextHeight(const std::wstring& text) = 0;
    virtual void SetLineSpacing(int pixels) = 0;
    virtual bool HasGlyph(wchar_t character) = 0;
    virtual void SetLetterSpacing(int pixels) = 0;
    virtual int GetLetterSpacing() = 0;
    virtual int GetLineSpacing() = 0;
};

class CBitmapFont : public CFontBase {
public:
    struct Glyph {
        THolder<CTextureResource> texture;
        int width = 0;
        int height = 0;
    };

    // Loads the font at path (UTF-8). Never fails: a missing or damaged file gives an empty font.
    static THolder<CBitmapFont> Create(const std::string& path);

    CBitmapFont();
    ~CBitmapFont() override;

    // Layout and measuring (TextLayout.cpp).
    THolder<CContainer> CreateTextContainer(
        std::wstring text, sf::Color colour, float wrapWidth, bool ignoreColorCodes) override;
    THolder<CComponent> CreateGlyphSprite(
        wchar_t character, int& width, int& height, sf::Color colour) override;
    Vector2 MeasureText(const std::wstring& text) override;

    float GetTextWidth(const std::wstring& text) override;
    float GetTextHeight(const std::wstring& text) override;
    void SetLineSpacing(int pixels) override { m_lineSpacing = pixels; }
    bool HasGlyph(wchar_t character) override;
    void SetLetterSpacing(int pixels) override { m_letterSpacing = pixels; }
    int GetLetterSpacing() override { return m_letterSpacing; }
    int GetLineSpacing() override { return m_lineSpacing; }

    // The table value of the pair; a pair missing from the table is 0, or, with auto-kerning on, is
    // computed from the glyph images once and stored.
    int GetKerning(wchar_t first, wchar_t second);

    // Null when the font has no glyph for the character.
    const Glyph* FindGlyph(wchar_t character) const;
    int GetAutoKerningGap() const { return m_autoKerningGap; }
    bool IsAutoKerning() const { return m_autoKerning; }
    std::size_t GetKerningTableSize() const { return m_kerning.size(); }

    // The image name of a page: the font path up to its last ".", then "_", the page number and ".png".
    static std::string PageImageName(const std::string& fontPath, int page);

private:
    static uint64_t PairKey(wchar_t first, wchar_t second)
    {
        return (uint64_t(uint32_t(first)) << 32) | uint32_t(second);
    }

    void Load(const std::string& path);
    void ApplyRecord(const std::string& path, const BitmapFontRecord& record);
    void LoadKerningList(const std::string& path);
    int ComputeKerning(wchar_t first, wchar_t second);
    THolder<CSprite> GetPlaceholder();

    std::string m_kerningListName;
    int m_letterSpacing = 0;
    int m_lineSpacing = 0;
    int m_autoKerningGap = 2;
    int m_leftGlyphTrim = 0;
    int m_rightGlyphTrim = 0;
    bool m_fixedTrims = false;
    bool m_autoKerning = false;
    std::unordered_map<uint16_t, Glyph> m_glyphs;
    std::unordered_map<uint64_t, int> m_kerning;
    THolder<CSprite> m_placeholder;
};

// The font stored under exactly this path, created and stored on the first request. Fonts that failed to
// load are cached too.
THolder<CFontBase> GetFont(const std::string& path);
// Releases the cache's holders; fonts still held elsewhere live on.
void ClearFontCache();

} // namespace Core
