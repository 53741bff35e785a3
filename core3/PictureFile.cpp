#include "core3/PictureFile.h"

#include "core3/Log.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <array>
#include <fstream>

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

    // Decodes to RGBA; false (logged) when the bytes are no picture or declare an oversized one.
    bool DecodeRgba(const std::string& path, const std::vector<std::uint8_t>& bytes, sf::Image& out)
    {
        if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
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
