#include "core3/PictureFile.h"

#include "core3/Log.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <array>
#include <fstream>

// The game's pictures are PNG and JPEG files; the decoder's other formats stay out of the build, so
// damaged files of those formats can reach none of their code.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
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

    // Decodes to RGBA; false (logged) when the bytes are no picture or declare an oversized one.
    bool DecodeRgba(const std::string& path, const std::vector<std::uint8_t>& bytes, sf::Image& out)
    {
        if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
            Log("Damaged picture file: " + path);
            return false;
        }
        // A JPEG starts with 0xFF (fill bytes), 0xD8.
        if ((bytes[0] == 0xFF && !JpegHuffmanTablesFit(bytes)) || !PngChunksFit(bytes)) {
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
        stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
        if (!pixels) {
            Log("Damaged picture file: " + path);
            return false;
        }
        out.create(unsigned(width), unsigned(height), pixels);
        stbi_image_free(pixels);
        return true;
    }

    bool ReadRgba(const std::string& path, sf::Image& out, bool quietWhenMissing)
    {
        std::vector<std::uint8_t> bytes;
        switch (ReadWholeFile(path, bytes)) {
        case FileResult::Missing:
            if (!quietWhenMissing)
                Log("Missing picture file: " + path);
            return false;
        case FileResult::TooLarge:
            Log("Picture file too large: " + path);
            return false;
        case FileResult::Read:
            break;
        }
        return DecodeRgba(path, bytes, out);
    }

} // namespace

std::uint64_t Dxt5ByteCount(unsigned width, unsigned height)
{
    return ((std::uint64_t(width) + 3) / 4) * ((std::uint64_t(height) + 3) / 4) * 16;
}

bool ReadCompressedPicture(const std::string& path, CompressedPicture& out)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file)
        return false;
    const std::streamoff size = file.tellg();
    file.seekg(0);
    const std::uint64_t fileSize = size < 0 ? 0 : static_cast<std::uint64_t>(size);

    std::array<std::uint8_t, 4 + kDdsHeaderSize> head {};
    if (fileSize < head.size() || !file.read(reinterpret_cast<char*>(head.data()), head.size())) {
        Log("Damaged DDS file (short header): " + path);
        return false;
    }
    if (ReadLe32(head.data()) != kDdsMagic) {
        Log("Damaged DDS file (no DDS signature): " + path);
        return false;
    }
    const std::uint32_t height = ReadLe32(head.data() + 4 + 8);
    const std::uint32_t width = ReadLe32(head.data() + 4 + 12);
    if (width == 0 || height == 0 || width > kMaxPictureSide || height > kMaxPictureSide) {
        Log(
            "Damaged DDS file (size " + std::to_string(width) + "x" + std::to_string(height) + "): " + path);
        return false;
    }
    const std::uint64_t count = Dxt5ByteCount(width, height);
    if (count > fileSize - head.size()) {
        Log("Damaged DDS file (truncated blocks): " + path);
        return false;
    }
    std::vector<std::uint8_t> blocks(static_cast<std::size_t>(count));
    if (!file.read(reinterpret_cast<char*>(blocks.data()), static_cast<std::streamsize>(count))) {
        Log("Damaged DDS file (truncated blocks): " + path);
        return false;
    }
    out.width = width;
    out.height = height;
    out.blocks = std::move(blocks);
    return true;
}

bool ReadPicture(const std::string& path, sf::Image& out) { return ReadRgba(path, out, true); }

bool ReadPictureWithMask(const std::string& picturePath, const std::string& maskPath, sf::Image& out)
{
    sf::Image picture;
    if (!ReadRgba(picturePath, picture, true))
        return false;
    sf::Image mask;
    if (ReadRgba(maskPath, mask, true)) {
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
    return true;
}

} // namespace Core
