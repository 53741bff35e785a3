// Picture files: the DXT5 block file (".dds") with the software block decoder the textures fall back on,
// any picture the image decoder reads (PNG, JPEG, ...), and a JPEG with its "_.jpg" mask.

#include "core3/PictureFile.h"
#include "sfgfx/Dxt5.h"
#include "tests/fuzz/FuzzQuietLog.h"
#include "tests/fuzz/FuzzTempFile.h"

#include <SFML/Graphics/Image.hpp>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Decoding to RGBA needs width x height x 4 bytes; the harness decodes pictures up to this size.
constexpr std::uint64_t kMaxDecodedPixels = 1u << 22;

void DecodeBlocks(const Core::CompressedPicture& picture)
{
    if (std::uint64_t(picture.width) * picture.height > kMaxDecodedPixels)
        return;
    const unsigned blocksWide = (picture.width + 3) / 4, blocksHigh = (picture.height + 3) / 4;
    if (picture.blocks.size() != std::size_t(blocksWide) * blocksHigh * 16)
        std::abort();
    std::vector<std::uint8_t> rgba(std::size_t(picture.width) * picture.height * 4);
    sf::priv::decodeDxt5(picture.blocks.data(), blocksWide * 16, blocksWide, blocksHigh, rgba.data(),
        picture.width, picture.height);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz::QuietLog();
    static const Fuzz::TempFile file("picture.jpg");
    if (!file.Write(data, size))
        std::abort();

    Core::CompressedPicture compressed;
    if (Core::ReadCompressedPicture(file.Path(), compressed))
        DecodeBlocks(compressed);

    sf::Image image;
    if (Core::ReadPicture(file.Path(), image)) {
        // The same file as its own mask: every pixel's alpha comes from its red channel.
        sf::Image masked;
        if (!Core::ReadPictureWithMask(file.Path(), file.Path(), masked)
            || masked.getSize() != image.getSize())
            std::abort();
    }
    return 0;
}
