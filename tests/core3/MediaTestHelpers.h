#pragma once
// Helpers of the particle and video tests: a temporary working folder, effect files with solid-colour
// particle images, small Theora videos encoded on the spot, and a capture of the engine log.

#include "core3/Log.h"
#include "platform/theora/TheoraWriter.h"

#include <SFML/Graphics/Image.hpp>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace MediaTest {

// A fresh folder that is the working folder while the object lives.
class WorkFolder {
public:
    WorkFolder()
    {
        static std::atomic<int> counter { 0 };
        m_path = std::filesystem::temp_directory_path()
            / ("md3_media_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(m_path / "effects");
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_path);
    }
    ~WorkFolder()
    {
        std::error_code ec;
        std::filesystem::current_path(m_previous, ec);
        std::filesystem::remove_all(m_path, ec);
    }
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::filesystem::create_directories((m_path / name).parent_path());
        std::ofstream(m_path / name, std::ios::binary) << bytes;
    }
    void WriteBytes(const std::string& name, const std::vector<unsigned char>& bytes) const
    {
        Write(name, std::string(bytes.begin(), bytes.end()));
    }

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

// A solid picture saved as PNG.
inline void WritePng(const std::string& path, unsigned width, unsigned height, sf::Color colour)
{
    sf::Image image;
    image.create(width, height, colour);
    image.saveToFile(path);
}

// An effect file "effects/<file>.ptc" (under the working folder) with one emitter named name whose
// particles (burst of them at once, standing still, living 10 s) use a size × size picture of one colour.
inline void WriteEffect(const std::string& file, const std::string& name, sf::Color colour = sf::Color::White,
    int size = 16, bool intense = false, int burst = 20)
{
    WritePng("effects/" + name + "_dot.png", unsigned(size), unsigned(size), colour);
    std::ostringstream xml;
    xml << "<effect><emitter name=\"" << name << "\" duration=\"1000\" loop=\"1\">"
        << "<particles image=\"" << name << "_dot.png\" intense=\"" << (intense ? 1 : 0)
        << "\" rate=\"0\" burst=\"" << burst
        << "\" max=\"100\"><life min=\"10000\" max=\"10000\"/></particles>"
        << "</emitter></effect>";
    std::filesystem::create_directories("effects");
    std::ofstream("effects/" + file + ".ptc", std::ios::binary) << xml.str();
}

// Frames of solid colours, each width × height.
inline std::vector<unsigned char> SolidVideo(
    const std::vector<TheoraWriter::Rgb>& colours, int width, int height, int fps = 10)
{
    TheoraWriter::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.framesPerSecond = fps;
    std::vector<std::vector<unsigned char>> frames;
    for (const TheoraWriter::Rgb& colour : colours)
        frames.push_back(TheoraWriter::SolidFrame(width, height, colour));
    return TheoraWriter::Encode(settings, frames);
}

// One frame: the picture in one colour and its grey mask beside it (layout 1) or below it (layout 2).
inline std::vector<unsigned char> MaskedVideo(
    TheoraWriter::Rgb colour, unsigned char mask, int pictureWidth, int pictureHeight, int layout)
{
    const int width = layout == 1 ? pictureWidth * 2 : pictureWidth;
    const int height = layout == 2 ? pictureHeight * 2 : pictureHeight;
    std::vector<unsigned char> frame(std::size_t(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool isMask = layout == 1 ? x >= pictureWidth : y >= pictureHeight;
            unsigned char* p = &frame[(std::size_t(y) * width + x) * 3];
            p[0] = isMask ? mask : colour.r;
            p[1] = isMask ? mask : colour.g;
            p[2] = isMask ? mask : colour.b;
        }
    }
    TheoraWriter::Settings settings;
    settings.width = width;
    settings.height = height;
    return TheoraWriter::Encode(settings, { frame });
}

// Routes the engine log into a string while alive.
class LogCapture {
public:
    LogCapture() { Core::SetLogStream(&m_stream); }
    ~LogCapture() { Core::SetLogStream(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::string Text() const { return m_stream.str(); }

private:
    std::ostringstream m_stream;
};

} // namespace MediaTest
