#pragma once
// Reading picture files into memory: DXT5 block files (".dds"), pictures of every format the image
// decoder reads (PNG, JPEG, BMP, TGA, GIF, PSD, HDR, PNM, PIC), and a colour
// JPEG with a separate mask whose red channel is the alpha.
// Every reader checks sizes against the bytes present and caps what it allocates; a missing file fails
// quietly, a damaged one is logged.

#include <cstdint>
#include <string>
#include <vector>

namespace sf {
class Image;
}

namespace Core {

// Largest side, in pixels, that a picture file may declare.
constexpr unsigned kMaxPictureSide = 16384;

// The top level of a DXT5 block file: 16-byte 4 x 4 blocks, rows of blocks top to bottom.
struct CompressedPicture {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<std::uint8_t> blocks;
};

// Bytes the top level of a width x height DXT5 picture takes.
std::uint64_t Dxt5ByteCount(unsigned width, unsigned height);

// How a read ended: the picture is in memory, there is no file to read, or the file is there but holds
// no picture the readers take (damaged or too large; the log says which, at each read).
enum class PictureRead { Read, NoFile, Damaged };

// A "DDS " file: the height and width from its header, then the top level's blocks.
PictureRead ReadCompressedPictureFile(const std::string& path, CompressedPicture& out);
inline bool ReadCompressedPicture(const std::string& path, CompressedPicture& out)
{
    return ReadCompressedPictureFile(path, out) == PictureRead::Read;
}

// A picture of any of those formats, as RGBA (a GIF gives its first frame).
PictureRead ReadPictureFile(const std::string& path, sf::Image& out);
inline bool ReadPicture(const std::string& path, sf::Image& out)
{
    return ReadPictureFile(path, out) == PictureRead::Read;
}

// A colour picture whose alpha comes from the red channel of a mask picture. A missing or unreadable
// mask leaves the picture opaque; a mask smaller than the picture gives alpha only where it has pixels.
PictureRead ReadPictureFileWithMask(
    const std::string& picturePath, const std::string& maskPath, sf::Image& out);
inline bool ReadPictureWithMask(const std::string& picturePath, const std::string& maskPath, sf::Image& out)
{
    return ReadPictureFileWithMask(picturePath, maskPath, out) == PictureRead::Read;
}

} // namespace Core
