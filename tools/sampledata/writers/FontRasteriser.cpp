/*
 * Turns a TrueType face into a bitmap font: PNG pages of glyph cells and a record that says where
 * each cell lies. RequestFromName and TrueTypeFileFor read the pixel height and the face out of a
 * font's file name; WriteBitmapFont takes their results and does the rest. It lays the cells left
 * to right in rows, starts a new page when one is full, and writes the files only when all glyphs
 * and kerning pairs are gathered.
 */
#include "tools/sampledata/writers/FontRasteriser.h"

#include "core3/BitmapFont.h"
#include "core3/BitmapFontFile.h"
#include "core3/DataStream.h"
#include "core3/StringUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace SampleData {

namespace {

    constexpr int kPageWidth = 512;
    // A power of two, so WritePage's rounding cannot take a page beyond it.
    constexpr int kMaxPageHeight = 1024;
    constexpr int kPadding = 1; // empty pixels between glyph rectangles
    constexpr int kMinPixelHeight = 6;
    constexpr int kMaxPixelHeight = 200;
    // 64 MiB; a larger file is refused before any of it is read.
    constexpr std::uintmax_t kMaxTrueTypeSize = 64u << 20;

    // The fonts the screens draw with a negative line spacing (-8 and -10 for the 23-pixel captions, -7
    // for the 16-pixel quest rewards) and the room each keeps above and below its line: enough that a
    // wrapped text's lines keep clear of each other at those spacings, small enough that a one-line
    // caption fits all but the lowest boxes of the scene tables (24 and 28 high) without shrinking.
    struct LineRoom {
        // Compared with the whole request path, folder and extension included, so the same file
        // name in another folder gets no room.
        const char* path;
        int rows;
    };
    constexpr LineRoom kLineRooms[] = { { "Fonts/Tahoma_23.bin", 3 }, { "Fonts/Tahoma_16.bin", 3 } };

    // The coverage is allocated at full page size from the start, while height grows with the rows
    // in use and limits what WritePage stores.
    struct Page {
        int height = 0;
        std::vector<uint8_t> alpha; // kPageWidth x kMaxPageHeight coverage values
    };

    bool ReadWholeFile(
        const std::filesystem::path& path, std::vector<unsigned char>& bytes, std::string& error)
    {
        std::error_code code;
        const std::uintmax_t size = std::filesystem::file_size(path, code);
        if (code || size == 0 || size > kMaxTrueTypeSize) {
            error = "cannot read the TrueType font \"" + path.string() + "\"";
            return false;
        }
        std::ifstream file(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        // Also catches a file that could not be opened: the stream then yields no bytes, and the
        // size is known not to be 0.
        if (bytes.size() != size) {
            error = "cannot read the TrueType font \"" + path.string() + "\"";
            return false;
        }
        return true;
    }

    // Writes the page as RGBA: white, with the coverage as alpha; height rounded up to a power of two.
    bool WritePage(const std::filesystem::path& file, const Page& page)
    {
        // Doubles from 16 until the used rows fit: 300 rows give 512. The rows added below stay
        // fully transparent.
        int height = 16;
        while (height < page.height)
            height *= 2;
        std::vector<uint8_t> rgba(std::size_t(kPageWidth) * height * 4, 0);
        for (int y = 0; y < page.height; ++y) {
            for (int x = 0; x < kPageWidth; ++x) {
                uint8_t* pixel = &rgba[(std::size_t(y) * kPageWidth + x) * 4];
                // Pixels without coverage are white too, so filtering at a glyph's edge changes
                // the alpha and brings in no dark fringe.
                pixel[0] = pixel[1] = pixel[2] = 255;
                pixel[3] = page.alpha[std::size_t(y) * kPageWidth + x];
            }
        }
        return stbi_write_png(file.string().c_str(), kPageWidth, height, 4, rgba.data(), kPageWidth * 4) != 0;
    }

} // namespace

FontRequest RequestFromName(const std::string& path, int fallback)
{
    FontRequest request { path, fallback };
    // The stem drops folder and extension, so an underscore in a folder's name is not looked at.
    const std::string name = std::filesystem::path(path).stem().string();
    for (std::size_t i = name.find('_'); i != std::string::npos; i = name.find('_', i + 1)) {
        std::size_t end = i + 1;
        while (end < name.size() && name[end] >= '0' && name[end] <= '9')
            ++end;
        // Takes one to three digits, which also keeps stoi within range. An underscore with none
        // or more is passed over: "A_1234_20" gives 20.
        if (end > i + 1 && end - i - 1 <= 3) {
            request.pixelHeight = std::stoi(name.substr(i + 1, end - i - 1));
            break;
        }
    }
    // The limits hold for the fallback as well: "_4" becomes 6 and "_500" becomes 200.
    request.pixelHeight = std::clamp(request.pixelHeight, kMinPixelHeight, kMaxPixelHeight);
    for (const LineRoom& room : kLineRooms)
        if (path == room.path)
            request.lineRoom = room.rows;
    return request;
}

std::filesystem::path TrueTypeFileFor(const std::filesystem::path& familyFolder, const std::string& path)
{
    const std::string name = std::filesystem::path(path).stem().string();
    // Asked before "Bold", so a name with both words gets the oblique face.
    if (name.find("Italic") != std::string::npos)
        return familyFolder / "DejaVuSans-Oblique.ttf";
    if (name.find("Bold") != std::string::npos)
        return familyFolder / "DejaVuSans-Bold.ttf";
    return familyFolder / "DejaVuSans.ttf";
}

std::vector<int> SampleCharacters()
{
    std::vector<int> characters;
    // Stops at 0x7E, and the next range starts at 0xA0, which leaves out the control codes between
    // them. The three groups hold 95, 96 and 10 characters, 201 together.
    for (int c = 0x20; c < 0x7F; ++c)
        characters.push_back(c);
    for (int c = 0xA0; c <= 0xFF; ++c)
        characters.push_back(c);
    for (int c : { 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2122 })
        characters.push_back(c);
    return characters;
}

// Draws every glyph into memory first, then writes the pages and last the font file. A failure on
// the way leaves the pages already written in place.
bool WriteBitmapFont(const std::filesystem::path& folder, const std::filesystem::path& ttfPath,
    const FontRequest& request, std::string& error)
{
    std::vector<unsigned char> ttf;
    if (!ReadWholeFile(ttfPath, ttf, error))
        return false;
    // info keeps pointing into ttf, so the bytes must outlive every stbtt call below.
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        error = "\"" + ttfPath.string() + "\" is not a TrueType font";
        return false;
    }
    // The scale makes ascent minus descent equal the pixel height. With an ascent of 1900, a
    // descent of -500 and 24 pixels it is 0.01, and the baseline lies 19 rows below the line's
    // top.
    const float scale = stbtt_ScaleForPixelHeight(&info, float(request.pixelHeight));
    int ascent = 0;
    int descent = 0;
    int lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    const int baseline = int(std::lround(float(ascent) * scale));
    const int room = std::max(0, request.lineRoom);
    const int cellHeight = request.pixelHeight + 2 * room;

    Core::BitmapFontRecord record;
    // Takes back the room added to the cell: 23 pixels with a room of 3 make a cell of 29, and a
    // spacing of -6 brings the step back to 23.
    record.lineSpacing = -2 * room;
    record.fontName = Utf8ToWString(ttfPath.stem().string() + " " + std::to_string(request.pixelHeight));
    std::vector<Page> pages(1);
    pages[0].alpha.assign(std::size_t(kPageWidth) * kMaxPageHeight, 0);
    int penX = kPadding;
    int penY = kPadding;

    std::vector<int> characters;
    for (int c : SampleCharacters()) {
        // Glyph index 0 means that the face lacks the character, which is then left out instead of
        // showing the missing-glyph box. The two spaces stay in any case, since text needs their
        // advance.
        if (c == ' ' || c == 0xA0 || stbtt_FindGlyphIndex(&info, c) != 0)
            characters.push_back(c);
    }
    for (int c : characters) {
        int advance = 0;
        int bearing = 0;
        stbtt_GetCodepointHMetrics(&info, c, &advance, &bearing);
        // At least one pixel, so that a character without advance still has a rectangle that is
        // not empty.
        const int cellWidth = std::max(1, int(std::lround(float(advance) * scale)));
        // The padding to the right must fit too: a cell 14 wide fits at 497 (497 + 14 + 1 = 512)
        // and wraps at 498.
        if (penX + cellWidth + kPadding > kPageWidth) {
            penX = kPadding;
            penY += cellHeight + kPadding;
        }
        // Tested after the wrap, because the wrap is what moves penY down.
        if (penY + cellHeight + kPadding > kMaxPageHeight) {
            pages.emplace_back().alpha.assign(std::size_t(kPageWidth) * kMaxPageHeight, 0);
            penX = kPadding;
            penY = kPadding;
        }
        // Taken only now, because emplace_back may move the pages and an earlier reference would
        // dangle.
        Page& page = pages.back();
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
        // The box is relative to the pen and the baseline with y downwards, so ink above the
        // baseline has negative y. x0 already includes the left bearing.
        stbtt_GetCodepointBitmapBox(&info, c, scale, scale, &x0, &y0, &x1, &y1);
        // A space has an empty box: nothing is drawn, but its cell is still recorded below.
        if (x1 > x0 && y1 > y0) {
            std::vector<unsigned char> ink(std::size_t(x1 - x0) * (y1 - y0), 0);
            stbtt_MakeCodepointBitmap(&info, ink.data(), x1 - x0, y1 - y0, x1 - x0, scale, scale, c);
            for (int y = y0; y < y1; ++y) {
                const int lineY = baseline + y;
                // Ink outside the line's height or the advance width is cut off, so it reaches
                // neither the room rows nor a neighbour's cell. With the baseline at 19, y = -14
                // is line row 5, which a room of 3 puts in cell row 8.
                if (lineY < 0 || lineY >= request.pixelHeight)
                    continue;
                const int cellY = room + lineY;
                for (int x = x0; x < x1; ++x) {
                    if (x < 0 || x >= cellWidth)
                        continue;
                    page.alpha[std::size_t(penY + cellY) * kPageWidth + penX + x]
                        = ink[std::size_t(y - y0) * (x1 - x0) + (x - x0)];
                }
            }
        }
        Core::BitmapGlyphRecord glyph;
        glyph.character = c;
        glyph.page = int32_t(pages.size() - 1);
        glyph.left = penX;
        // Right and bottom are exclusive: they name the first column and row after the cell, which
        // belong to the padding.
        glyph.right = penX + cellWidth;
        glyph.top = penY;
        glyph.bottom = penY + cellHeight;
        record.glyphs.push_back(glyph);
        // Counts the padding row below as well, so the lowest cells also border on empty pixels.
        page.height = std::max(page.height, penY + cellHeight + kPadding);
        penX += cellWidth + kPadding;
    }

    // The kerning the face defines between printable ASCII characters, rounded to whole pixels.
    for (int first = 0x21; first < 0x7F; ++first) {
        for (int second = 0x21; second < 0x7F; ++second) {
            // At a scale of 0.01, -120 font units round to -1 pixel and are kept, while -40 round
            // to 0 and are dropped. The record takes the amount between the two characters.
            const int amount
                = int(std::lround(float(stbtt_GetCodepointKernAdvance(&info, first, second)) * scale));
            if (amount != 0)
                record.kerningPairs.push_back(Core::KerningPairRecord { first, amount, second });
        }
    }

    const std::filesystem::path fontFile = folder / request.path;
    std::error_code code;
    // A folder that cannot be made shows up in the first WritePage below, whose message names the
    // page.
    std::filesystem::create_directories(fontFile.parent_path(), code);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The page's index goes into its name and is the same number that the glyph records hold
        // in page.
        const std::string pageName = Core::CBitmapFont::PageImageName(request.path, int(i));
        if (!WritePage(folder / pageName, pages[i])) {
            error = "cannot write \"" + (folder / pageName).string() + "\"";
            return false;
        }
    }
    Core::THolder<Core::CDataOutputStream> stream = Core::CDataOutputStream::Create();
    if (!stream->Open(fontFile.wstring())) {
        error = "cannot write \"" + fontFile.string() + "\"";
        return false;
    }
    Core::WriteBitmapFont(*stream, record);
    stream->Close();
    return true;
}

} // namespace SampleData
