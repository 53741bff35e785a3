#include "core3/PictureFile.h"

#include "core3/Log.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

// Every format the decoder reads: PNG, JPEG, BMP, TGA, GIF (its first frame), PSD (the composite
// picture), HDR, binary PNM and Softimage PIC.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb_image.h>

namespace Core {

namespace {

    constexpr std::uint32_t kDdsMagic = 0x20534444; // "DDS "
    constexpr std::size_t kDdsHeaderSize = 124;
    // Picture files larger than this are not read into memory.
    constexpr std::uint64_t kMaxPictureFileBytes = 512ull * 1024 * 1024;

    std::uint32_t ReadLe32(const std::uint8_t* p)
    {
        return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
            | std::uint32_t(p[3]) << 24;
    }

    enum class FileResult { Missing, TooLarge, Read };

    FileResult ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes)
    {
        std::ifstream file(path, std::ios::binary | std::ios::ate);
        if (!file)
            return FileResult::Missing;
        const std::streamoff size = file.tellg();
        if (size < 0)
            return FileResult::Missing;
        if (static_cast<std::uint64_t>(size) > kMaxPictureFileBytes)
            return FileResult::TooLarge;
        bytes.resize(static_cast<std::size_t>(size));
        file.seekg(0);
        if (size > 0 && !file.read(reinterpret_cast<char*>(bytes.data()), size))
            return FileResult::Missing;
        return FileResult::Read;
    }

    // Checks the JPEG Huffman tables before the decoder sees them. The decoder builds each table (a DHT
    // marker segment: a class and slot byte, 16 code counts, then that many symbols) in arrays of 256
    // symbols without checking the counts' sum, and decodes a scan with whatever its memory holds in a
    // table slot that no segment defined. Every place where the decoder could take a table (each 0xFF 0xC4
    // in the file) is read the way the decoder reads it, and every scan header (each 0xFF 0xDA) must name
    // slots defined before it; false when a table holds more than 256 symbols or a scan names an empty
    // slot.
    bool JpegHuffmanTablesFit(const std::vector<std::uint8_t>& bytes)
    {
        const std::size_t size = bytes.size();
        const auto at = [&](std::size_t i) -> unsigned { return i < size ? bytes[i] : 0u; };
        bool defined[2][4] = {}; // [DC, AC][slot]
        for (std::size_t marker = 0; marker + 1 < size; ++marker) {
            if (bytes[marker] != 0xFF)
                continue;
            std::size_t pos = marker + 2;
            if (bytes[marker + 1] == 0xDA) {
                const unsigned components = at(pos + 2);
                pos += 3;
                const unsigned spectralStart = at(pos + 2 * components);
                const unsigned spectralEnd = at(pos + 2 * components + 1);
                for (unsigned i = 0; i < components && i < 4; ++i) {
                    const unsigned slots = at(pos + 2 * i + 1);
                    if ((spectralStart == 0 && (slots >> 4) < 4 && !defined[0][slots >> 4])
                        || (spectralEnd > 0 && (slots & 15) < 4 && !defined[1][slots & 15]))
                        return false;
                }
                continue;
            }
            if (bytes[marker + 1] != 0xC4)
                continue;
            long left = long(at(pos) << 8 | at(pos + 1)) - 2;
            pos += 2;
            while (left > 0 && pos < size) {
                const unsigned classAndSlot = at(pos++);
                if ((classAndSlot >> 4) > 1 || (classAndSlot & 15) > 3)
                    break; // the decoder refuses this table itself
                unsigned symbols = 0;
                for (int i = 0; i < 16; ++i)
                    symbols += at(pos++);
                if (symbols > 256)
                    return false;
                defined[classAndSlot >> 4][classAndSlot & 15] = true;
                pos += symbols;
                left -= long(17 + symbols);
            }
        }
        return true;
    }

    std::uint32_t ReadBe32(const std::uint8_t* p)
    {
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    }

    // Checks a PNG's chunk layout before the decoder sees it, which allocates from the values first and
    // looks at the data after: every chunk up to the end chunk must be inside the file, the first image
    // data chunk must not be empty (the decoder copies it into a buffer it has not made yet), and the
    // image data, inflated at deflate's best ratio, must be able to hold the pixels the header declares.
    // Files that are no PNG pass; the decoder deals with them.
    bool PngChunksFit(const std::vector<std::uint8_t>& bytes)
    {
        static constexpr std::uint8_t signature[8] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
        constexpr std::uint64_t kMaxDeflateRatio = 1032;
        if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin()))
            return true;
        std::uint64_t pixelBits = 0, imageData = 0;
        std::size_t pos = 8;
        while (pos + 8 <= bytes.size()) {
            const std::uint64_t length = ReadBe32(&bytes[pos]);
            const std::uint8_t* type = &bytes[pos + 4];
            if (std::equal(type, type + 4, "IEND"))
                break;
            if (length > bytes.size() - pos - 8)
                return false;
            if (std::equal(type, type + 4, "IHDR") && length >= 13) {
                const std::uint8_t* header = &bytes[pos + 8];
                static constexpr unsigned samples[7] = { 1, 0, 3, 1, 2, 0, 4 }; // per colour type
                const unsigned colourType = header[9];
                // Sides beyond 2^24 are refused later; clamped here so that the product cannot wrap.
                const std::uint64_t width = std::min<std::uint32_t>(ReadBe32(header), 1u << 24);
                const std::uint64_t height = std::min<std::uint32_t>(ReadBe32(header + 4), 1u << 24);
                pixelBits = width * height * header[8] * (colourType < 7 ? samples[colourType] : 0);
            }
            if (std::equal(type, type + 4, "IDAT")) {
                if (length == 0 && imageData == 0)
                    return false;
                imageData += length;
            }
            pos += 12 + length; // length, type, data, CRC
        }
        return pixelBits / 8 <= imageData * kMaxDeflateRatio + 64;
    }

    bool StartsWith(const std::vector<std::uint8_t>& bytes, std::string_view prefix)
    {
        if (bytes.size() < prefix.size())
            return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (bytes[i] != static_cast<unsigned char>(prefix[i]))
                return false;
        }
        return true;
    }

    // The most pixels one byte of a file can stand for, for the formats without a check of their own
    // (PNG and JPEG have theirs). The decoder allocates the declared size before it reads any pixel and
    // decodes missing data as zeros, so a size the file cannot hold is damage. The bounds are those of
    // each format's densest coding: 1-bit rows for BMP; at least a byte per sample for binary PNM; a
    // run of 128 in two bytes for TGA, PSD and HDR; 16-bit run counts for PIC; LZW strings for GIF.
    std::uint64_t MaxPixelsPerByte(const std::vector<std::uint8_t>& bytes)
    {
        if (StartsWith(bytes, "BM"))
            return 8;
        if (StartsWith(bytes, "P5") || StartsWith(bytes, "P6"))
            return 1;
        if (StartsWith(bytes, "GIF8") || StartsWith(bytes, "\x53\x80\xF6\x34"))
            return 4096;
        return 64; // TGA, PSD, HDR
    }

    bool IsPngOrJpeg(const std::vector<std::uint8_t>& bytes)
    {
        return bytes[0] == 0xFF || StartsWith(bytes, "\x89PNG");
    }

    // Photoshop files with an alpha channel. The decoder takes a file's composite picture to be matted
    // against white and removes that matte from partly transparent pixels; for a colour darker than the
    // matte allows (data that Photoshop does not write, but a damaged file can hold) its arithmetic leaves
    // the byte range, which is undefined behaviour. Such files are decoded in two passes over rewritten
    // copies, each without an alpha channel of its own: the colour channels alone, then the alpha channel
    // alone as the red of a one-channel picture; the matte is then removed here, clamped to the byte
    // range. The layout: "8BPS", version, 6 reserved bytes, channel count (at 12), height, width, depth,
    // colour mode, three sections each after its 32-bit length, the compression (0 raw, 1 run-length), a
    // table of 16-bit row byte counts per channel and row when run-length coded, then the channels'
    // data one after another.
    class PsdBytes {
    public:
        explicit PsdBytes(const std::vector<std::uint8_t>& bytes)
            : m_bytes(bytes)
        {
        }
        // Big-endian values; bytes past the end read as zero, as the decoder reads them.
        std::uint32_t Be16(std::size_t at) const { return std::uint32_t(At(at)) << 8 | At(at + 1); }
        std::uint32_t Be32(std::size_t at) const { return Be16(at) << 16 | Be16(at + 2); }
        std::uint8_t At(std::size_t at) const { return at < m_bytes.size() ? m_bytes[at] : 0; }
        // [from, to) clamped to the bytes present.
        std::vector<std::uint8_t> Range(std::size_t from, std::size_t to) const
        {
            from = std::min(from, m_bytes.size());
            to = std::clamp(to, from, m_bytes.size());
            return std::vector<std::uint8_t>(
                m_bytes.begin() + std::ptrdiff_t(from), m_bytes.begin() + std::ptrdiff_t(to));
        }
        std::size_t Size() const { return m_bytes.size(); }

    private:
        const std::vector<std::uint8_t>& m_bytes;
    };

    bool IsPsdWithAlpha(const std::vector<std::uint8_t>& bytes)
    {
        return bytes.size() >= 26 && StartsWith(bytes, "8BPS") && PsdBytes(bytes).Be16(12) >= 4;
    }

    stbi_uc* DecodeCopy(const std::vector<std::uint8_t>& copy, int width, int height)
    {
        if (copy.size() > static_cast<std::size_t>(INT32_MAX))
            return nullptr;
        int w = 0, h = 0, channels = 0;
        stbi_uc* pixels = stbi_load_from_memory(copy.data(), int(copy.size()), &w, &h, &channels, 4);
        if (pixels && (w != width || h != height)) {
            stbi_image_free(pixels);
            return nullptr;
        }
        return pixels;
    }

    bool DecodePsdWithAlpha(const std::vector<std::uint8_t>& bytes, int width, int height, sf::Image& out)
    {
        const PsdBytes psd(bytes);
        const std::uint32_t channels = psd.Be16(12);
        const std::uint64_t rows = psd.Be32(14);
        const std::uint64_t depthBytes = psd.Be16(22) == 16 ? 2 : 1;
        std::uint64_t at = 26;
        for (int section = 0; section < 3; ++section)
            at += 4 + std::uint64_t(psd.Be32(std::size_t(std::min<std::uint64_t>(at, bytes.size()))));
        const std::size_t compressionAt = std::size_t(std::min<std::uint64_t>(at, bytes.size()));
        const bool runLength = psd.Be16(compressionAt) == 1;
        const std::uint64_t tableAt = at + 2;
        const std::uint64_t tableBytes = runLength ? rows * channels * 2 : 0;
        const std::uint64_t dataAt = tableAt + tableBytes;
        const auto clamp = [&](std::uint64_t offset) {
            return std::size_t(std::min<std::uint64_t>(offset, bytes.size()));
        };

        // The colour channels: the same file with three channels (and, run-length coded, only their
        // part of the row table).
        std::vector<std::uint8_t> colour = psd.Range(0, clamp(tableAt + (runLength ? rows * 3 * 2 : 0)));
        const std::vector<std::uint8_t> colourData = psd.Range(clamp(dataAt), bytes.size());
        colour.insert(colour.end(), colourData.begin(), colourData.end());
        colour[12] = 0;
        colour[13] = 3;

        // The alpha channel: a one-channel file of the header, empty sections and the fourth channel's
        // data (found after the first three channels' row byte counts, when run-length coded).
        std::vector<std::uint8_t> alpha = psd.Range(0, 26);
        alpha.resize(26 + 12, 0);
        alpha[12] = 0;
        alpha[13] = 1;
        alpha.push_back(0);
        alpha.push_back(runLength ? 1 : 0);
        std::uint64_t alphaAt = dataAt;
        if (runLength) {
            const std::vector<std::uint8_t> table
                = psd.Range(clamp(tableAt + rows * 3 * 2), clamp(tableAt + rows * 4 * 2));
            alpha.insert(alpha.end(), table.begin(), table.end());
            alpha.resize(26 + 12 + 2 + std::size_t(rows) * 2, 0);
            for (std::uint64_t row = 0; row < rows * 3 && tableAt + row * 2 < bytes.size(); ++row)
                alphaAt += psd.Be16(std::size_t(tableAt + row * 2));
        } else {
            alphaAt += 3 * std::uint64_t(width) * std::uint64_t(height) * depthBytes;
        }
        const std::vector<std::uint8_t> alphaData = psd.Range(clamp(alphaAt), bytes.size());
        alpha.insert(alpha.end(), alphaData.begin(), alphaData.end());

        stbi_uc* rgb = DecodeCopy(colour, width, height);
        stbi_uc* a = rgb ? DecodeCopy(alpha, width, height) : nullptr;
        if (!rgb || !a) {
            stbi_image_free(rgb);
            stbi_image_free(a);
            return false;
        }
        const std::size_t pixels = std::size_t(width) * std::size_t(height);
        for (std::size_t i = 0; i < pixels; ++i) {
            stbi_uc* pixel = rgb + 4 * i;
            const stbi_uc opacity = a[4 * i];
            pixel[3] = opacity;
            if (opacity == 0 || opacity == 255)
                continue;
            const float ra = 255.0f / float(opacity);
            const float matte = 255.0f * (1.0f - ra);
            for (int c = 0; c < 3; ++c)
                pixel[c] = stbi_uc(std::clamp(float(pixel[c]) * ra + matte, 0.0f, 255.0f));
        }
        out.create(unsigned(width), unsigned(height), rgb);
        stbi_image_free(rgb);
        stbi_image_free(a);
        return true;
    }

    // Checks the three numbers of a binary PNM header (width, height, largest value) before the decoder
    // reads them: it adds up their digits in an int without a bound, so a long run of digits overflows
    // it. The header is read as the decoder reads it (white space and "#" comments between the numbers,
    // bytes past the end as zeros); false when a number exceeds 2^24, more than any picture may declare,
    // and for 16-bit samples (a largest value above 255), which the decoder reads in the wrong byte order
    // and converts as if they were bytes, past the end of its buffer. Files that are no binary PNM pass.
    bool PnmHeaderFits(const std::vector<std::uint8_t>& bytes)
    {
        if (!StartsWith(bytes, "P5") && !StartsWith(bytes, "P6"))
            return true;
        std::size_t pos = 2;
        const auto atEnd = [&] { return pos >= bytes.size(); };
        const auto next = [&]() -> char { return pos < bytes.size() ? char(bytes[pos++]) : '\0'; };
        const auto isSpace = [](char c) {
            return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
        };
        char c = next();
        const auto skipSpace = [&] {
            for (;;) {
                while (!atEnd() && isSpace(c))
                    c = next();
                if (atEnd() || c != '#')
                    break;
                while (!atEnd() && c != '\n' && c != '\r')
                    c = next();
            }
        };
        std::uint64_t value = 0;
        for (int number = 0; number < 3; ++number) {
            skipSpace();
            value = 0;
            while (!atEnd() && c >= '0' && c <= '9') {
                value = value * 10 + std::uint64_t(c - '0');
                if (value > (1u << 24))
                    return false;
                c = next();
            }
        }
        return value <= 255;
    }

    // Checks the run-length coded scan lines of a Radiance HDR picture before the decoder reads them: a
    // run count of 0 does not move it on, and past the end of the data it reads zeros, so a scan line that
    // the data ends in never ends. The header lines are read as the decoder reads them (up to a line
    // break, at most 1023 bytes, the rest of a longer line skipped), up to the empty line (for the
    // decoder, a line whose first byte is 0 is empty too: it keeps a line as a C string), then the size
    // line; the scan lines are then walked as the decoder walks them. False when the data ends inside
    // a run-length coded scan line. Files that are no HDR, and pictures the decoder reads uncoded, pass.
    bool HdrRunsEnd(const std::vector<std::uint8_t>& bytes, int width, int height)
    {
        if (!StartsWith(bytes, "#?RADIANCE\n") && !StartsWith(bytes, "#?RGBE\n"))
            return true;
        std::size_t pos = 0;
        const auto atEnd = [&] { return pos >= bytes.size(); };
        const auto next = [&]() -> unsigned { return pos < bytes.size() ? bytes[pos++] : 0u; };
        // One header line; true when the decoder takes it as empty, the line that ends the header.
        const auto emptyLine = [&] {
            std::size_t length = 0;
            const unsigned first = next();
            unsigned c = first;
            while (!atEnd() && c != '\n') {
                if (++length == 1023) {
                    while (!atEnd() && next() != '\n') { }
                    break;
                }
                c = next();
            }
            return length == 0 || first == 0;
        };
        emptyLine(); // the signature
        while (!emptyLine()) { }
        emptyLine(); // the size
        if (width < 8 || width >= 32768)
            return true;
        for (int row = 0; row < height; ++row) {
            const unsigned c1 = next(), c2 = next();
            unsigned length = next();
            if (c1 != 2 || c2 != 2 || (length & 0x80))
                return true; // the rest is read uncoded
            length = length << 8 | next();
            if (length != unsigned(width))
                return true; // refused by the decoder
            for (int channel = 0; channel < 4; ++channel) {
                int done = 0;
                while (done < width) {
                    if (atEnd())
                        return false;
                    unsigned count = next();
                    if (count > 128) {
                        next();
                        count -= 128;
                    } else {
                        for (unsigned i = 0; i < count; ++i)
                            next();
                    }
                    if (int(count) > width - done)
                        return true; // refused by the decoder
                    done += int(count);
                }
            }
        }
        return true;
    }

    // Decodes to RGBA; false (logged) when the bytes are no picture or declare an oversized one.
    bool DecodeRgba(const std::string& path, const std::vector<std::uint8_t>& bytes, sf::Image& out)
    {
        if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
            Log("Damaged picture file: " + path);
            return false;
        }
        // A JPEG starts with 0xFF (fill bytes), 0xD8.
        if ((bytes[0] == 0xFF && !JpegHuffmanTablesFit(bytes)) || !PngChunksFit(bytes)
            || !PnmHeaderFits(bytes)) {
            Log("Damaged picture file: " + path);
            return false;
        }
        const auto* data = bytes.data();
        const int length = static_cast<int>(bytes.size());
        int width = 0, height = 0, channels = 0;
        if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
            Log("Damaged picture file: " + path);
            return false;
        }
        if (width <= 0 || height <= 0 || unsigned(width) > kMaxPictureSide
            || unsigned(height) > kMaxPictureSide) {
            Log("Picture file too large: " + path);
            return false;
        }
        // Every 8 x 8 block of a JPEG's full-resolution component takes at least one bit of coded data;
        // the decoder allocates for the declared size before it reads any, and decodes missing data as
        // zeros, so a size the file cannot hold is damage, not a picture.
        if (bytes[0] == 0xFF
            && std::uint64_t((width + 7) / 8) * std::uint64_t((height + 7) / 8)
                > 8 * std::uint64_t(bytes.size())) {
            Log("Damaged picture file: " + path);
            return false;
        }
        if ((!IsPngOrJpeg(bytes)
                && std::uint64_t(width) * std::uint64_t(height) > MaxPixelsPerByte(bytes) * bytes.size())
            || !HdrRunsEnd(bytes, width, height)) {
            Log("Damaged picture file: " + path);
            return false;
        }
        if (IsPsdWithAlpha(bytes)) {
            if (DecodePsdWithAlpha(bytes, width, height, out))
                return true;
            Log("Damaged picture file: " + path);
            return false;
        }
        // A binary PNM is decoded in its own channels and widened here, so the decoder's conversion of
        // channels, wrong for 16-bit samples, is never used.
        const bool pnm = StartsWith(bytes, "P5") || StartsWith(bytes, "P6");
        stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, pnm ? 0 : 4);
        if (!pixels || (pnm && channels != 1 && channels != 3)) {
            stbi_image_free(pixels);
            Log("Damaged picture file: " + path);
            return false;
        }
        if (pnm) {
            const std::size_t count = std::size_t(width) * std::size_t(height);
            std::vector<std::uint8_t> rgba(count * 4);
            for (std::size_t i = 0; i < count; ++i) {
                const stbi_uc* p = pixels + i * std::size_t(channels);
                rgba[4 * i] = p[0];
                rgba[4 * i + 1] = channels == 3 ? p[1] : p[0];
                rgba[4 * i + 2] = channels == 3 ? p[2] : p[0];
                rgba[4 * i + 3] = 255;
            }
            stbi_image_free(pixels);
            out.create(unsigned(width), unsigned(height), rgba.data());
            return true;
        }
        out.create(unsigned(width), unsigned(height), pixels);
        stbi_image_free(pixels);
        return true;
    }

} // namespace

std::uint64_t Dxt5ByteCount(unsigned width, unsigned height)
{
    return ((std::uint64_t(width) + 3) / 4) * ((std::uint64_t(height) + 3) / 4) * 16;
}

PictureRead ReadCompressedPictureFile(const std::string& path, CompressedPicture& out)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return PictureRead::NoFile;
    const std::streamoff size = file.tellg();
    file.seekg(0);
    const std::uint64_t fileSize = size < 0 ? 0 : static_cast<std::uint64_t>(size);

    std::array<std::uint8_t, 4 + kDdsHeaderSize> head {};
    if (fileSize < head.size() || !file.read(reinterpret_cast<char*>(head.data()), head.size())) {
        Log("Damaged DDS file (short header): " + path);
        return PictureRead::Damaged;
    }
    if (ReadLe32(head.data()) != kDdsMagic) {
        Log("Damaged DDS file (no DDS signature): " + path);
        return PictureRead::Damaged;
    }
    const std::uint32_t height = ReadLe32(head.data() + 4 + 8);
    const std::uint32_t width = ReadLe32(head.data() + 4 + 12);
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        Log("Damaged DDS file (size " + std::to_string(width) + "x" + std::to_string(height) + "): " + path);
        return PictureRead::Damaged;
    }
    const std::uint64_t count = Dxt5ByteCount(width, height);
    if (count > fileSize - head.size()) {
        Log("Damaged DDS file (truncated blocks): " + path);
        return PictureRead::Damaged;
    }
    std::vector<std::uint8_t> blocks(static_cast<std::size_t>(count));
    if (!file.read(reinterpret_cast<char*>(blocks.data()), static_cast<std::streamsize>(count))) {
        Log("Damaged DDS file (truncated blocks): " + path);
        return PictureRead::Damaged;
    }
    out.width = width;
    out.height = height;
    out.blocks = std::move(blocks);
    return PictureRead::Read;
}

PictureRead ReadPictureFile(const std::string& path, sf::Image& out)
{
    std::vector<std::uint8_t> bytes;
    switch (ReadWholeFile(path, bytes)) {
    case FileResult::Missing:
        return PictureRead::NoFile;
    case FileResult::TooLarge:
        Log("Picture file too large: " + path);
        return PictureRead::Damaged;
    case FileResult::Read:
        break;
    }
    return DecodeRgba(path, bytes, out) ? PictureRead::Read : PictureRead::Damaged;
}

PictureRead ReadPictureFileWithMask(
    const std::string& picturePath, const std::string& maskPath, sf::Image& out)
{
    sf::Image picture;
    const PictureRead read = ReadPictureFile(picturePath, picture);
    if (read != PictureRead::Read)
        return read;
    sf::Image mask;
    if (ReadPictureFile(maskPath, mask) == PictureRead::Read) {
        const sf::Vector2u size = picture.getSize();
        const sf::Vector2u maskSize = mask.getSize();
        if (maskSize.x < size.x || maskSize.y < size.y)
            Log("Picture mask smaller than its picture: " + maskPath);
        const unsigned width = std::min(size.x, maskSize.x), height = std::min(size.y, maskSize.y);
        for (unsigned y = 0; y < height; ++y) {
            for (unsigned x = 0; x < width; ++x) {
                sf::Color colour = picture.getPixel(x, y);
                colour.a = mask.getPixel(x, y).r;
                picture.setPixel(x, y, colour);
            }
        }
    }
    out = std::move(picture);
    return PictureRead::Read;
}

} // namespace Core
