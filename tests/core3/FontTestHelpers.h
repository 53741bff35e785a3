#pragma once
// Small bitmap fonts for the font, layout and label tests: records built in code, written through the
// font writer into a temporary folder.

#include "core3/BitmapFont.h"
#include "core3/BitmapFontFile.h"
#include "core3/DataStream.h"
#include "core3/Log.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace FontTest {

// A glyph of the given size at (left, top) on page 0.
inline Core::BitmapGlyphRecord Glyph(wchar_t c, int left, int top, int width, int height, int page = 0)
{
    Core::BitmapGlyphRecord g;
    g.character = int32_t(c);
    g.left = left;
    g.top = top;
    g.right = left + width;
    g.bottom = top + height;
    g.page = page;
    return g;
}

// Glyphs laid side by side on page 0: 'a' 10 x 20, 'b' 12 x 20, space 6 x 20, 'o' 9 x 11, '^' 4 x 20,
// "F" and "0" 8 x 20; no spacing, no kerning.
inline Core::BitmapFontRecord LayoutFont()
{
    Core::BitmapFontRecord font;
    font.glyphs = { Glyph(L'a', 0, 0, 10, 20), Glyph(L'b', 10, 0, 12, 20), Glyph(L' ', 22, 0, 6, 20),
        Glyph(L'o', 28, 0, 9, 11), Glyph(L'^', 37, 0, 4, 20), Glyph(L'F', 41, 0, 8, 20),
        Glyph(L'0', 49, 0, 8, 20) };
    return font;
}

inline std::vector<uint8_t> Serialize(const Core::BitmapFontRecord& font)
{
    Core::THolder<Core::CMemoryOutputStream> out = Core::CMemoryOutputStream::Create();
    Core::WriteBitmapFont(*out, font);
    return out->Bytes();
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    Core::THolder<Core::CDataOutputStream> out = Core::CDataOutputStream::Create();
    ASSERT_TRUE(out->Open(path.wstring()));
    if (!bytes.empty())
        out->Write(bytes.data(), unsigned(bytes.size()));
    out->Close();
}

// A fresh folder under the system's temp folder with the engine log captured; both undone at the end.
class FontFolder {
public:
    FontFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "md3_fonts_XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_root = pattern;
        Core::SetLogStream(&m_log);
    }

    ~FontFolder()
    {
        Core::SetLogStream(nullptr);
        std::error_code ignored;
        if (!m_root.empty())
            std::filesystem::remove_all(m_root, ignored);
    }

    FontFolder(const FontFolder&) = delete;
    FontFolder& operator=(const FontFolder&) = delete;

    const std::filesystem::path& Root() const { return m_root; }
    std::string Log() const { return m_log.str(); }

    // Writes the font as relative (for example "Fonts/Test.bin") and returns its full path.
    std::string Write(const std::string& relative, const Core::BitmapFontRecord& font) const
    {
        return WriteBytes(relative, Serialize(font));
    }

    std::string WriteBytes(const std::string& relative, const std::vector<uint8_t>& bytes) const
    {
        const std::filesystem::path path = m_root / relative;
        WriteFile(path, bytes);
        return path.string();
    }

    // Writes the font and loads it.
    Core::THolder<Core::CBitmapFont> Load(
        const std::string& relative, const Core::BitmapFontRecord& font) const
    {
        return Core::CBitmapFont::Create(Write(relative, font));
    }

private:
    std::filesystem::path m_root;
    std::ostringstream m_log;
};

} // namespace FontTest
