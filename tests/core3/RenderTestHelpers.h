#pragma once
// Picture fixtures for the rendering tests, written into a temporary folder: PNG and JPEG pictures,
// hand-made DDS files with DXT5 blocks, and a log capture.

#include <SFML/Graphics/Color.hpp>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace RenderTest {

// A fresh temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return m_path; }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

// RGBA rows top to bottom.
struct Picture {
    unsigned width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    static Picture Filled(unsigned width, unsigned height, sf::Color colour);
    void Set(unsigned x, unsigned y, sf::Color colour);
};

void WritePng(const std::string& path, const Picture& picture);
void WriteJpeg(const std::string& path, const Picture& picture);
void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

// One DXT5 block: alpha0, alpha1, sixteen 3-bit alpha codes (texel order), colour part white.
std::vector<std::uint8_t> Dxt5Block(
    std::uint8_t alpha0, std::uint8_t alpha1, const std::uint8_t (&codes)[16]);
std::vector<std::uint8_t> Dxt5Block(std::uint8_t alpha0, std::uint8_t alpha1, std::uint8_t code);
// "DDS " + a 124-byte header naming the size, then the given blocks.
std::vector<std::uint8_t> DdsFile(unsigned width, unsigned height, const std::vector<std::uint8_t>& blocks);

// A connection to the X display, asked for again while its server drops it as it resets after its
// last client left (testsupport::OpenTestDisplay); null when it never takes one.
void* OpenDisplayWhenReady();
void CloseDisplay(void* display);

// Routes Core::Log into a string while alive.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    std::string Text() const { return m_stream.str(); }

private:
    std::ostringstream m_stream;
};

} // namespace RenderTest
