/*
 * Implements the test helpers: temporary folders that tests fill with effect files and header-only
 * PNG images, and a device whose atlases write down each request and do no drawing. The device and
 * its atlases share one Log by reference, so the log must outlive them; even the atlas destructor
 * writes to it.
 */
#include "MagicTestSupport.h"

#include <atomic>
#include <fstream>
#include <unistd.h>

namespace MagicTest {

TempDir::TempDir()
{
    // The counter separates folders within one process and the process id separates test programs
    // running at the same time.
    static std::atomic<int> counter { 0 };
    m_path = std::filesystem::temp_directory_path()
        / ("md3_magic_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir()
{
    // Passing an error code keeps remove_all from throwing out of the destructor; a folder that
    // cannot be removed is left behind.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path file = m_path / name;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode writes zero bytes and line ends unchanged. The temporary stream closes at the
    // end of this statement, so the file is complete when Write returns.
    std::ofstream(file, std::ios::binary) << bytes;
}

void TempDir::WritePng(const std::string& name, int width, int height) const
{
    Write(name, PngBytes(width, height));
}

std::string PngBytes(int width, int height)
{
    std::string png = "\x89PNG\r\n\x1a\n";
    // Appends a number with its highest byte first, as PNG requires: 2048 becomes 00 00 08 00.
    const auto be32 = [&](std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<char>((v >> shift) & 0xFF));
    };
    be32(13);
    png += "IHDR";
    be32(static_cast<std::uint32_t>(width));
    be32(static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, at which a plain literal would end. With two sizes
    // of 4 bytes these 5 make up the 13 announced above.
    png += std::string("\x08\x06\x00\x00\x00", 5);
    be32(0); // checksum, not looked at by the library
    be32(0);
    png += "IEND";
    be32(0xAE426082u);
    return png;
}

RecordingAtlas::RecordingAtlas(Log& log, int width, int height, const char* file)
    : MP_Atlas(width, height, file)
    , m_log(log)
{
    ++m_log.atlasesAlive;
}

RecordingAtlas::~RecordingAtlas()
{
    --m_log.atlasesAlive;
    m_log.calls.push_back("atlas deleted");
}

void RecordingAtlas::Destroy() { m_log.calls.push_back("atlas destroy"); }

void RecordingAtlas::LoadTexture(const MAGIC_CHANGE_ATLAS& change)
{
    m_log.calls.push_back("load " + std::to_string(change.index));
    m_log.loads.push_back(change);
    // Copies the bytes, since the recorded change holds only a pointer to them. Entries here and
    // in loads share the same index.
    m_log.loadedData.emplace_back(change.data, change.length);
}

void RecordingAtlas::CleanRectangle(const MAGIC_CHANGE_ATLAS& change) { m_log.calls.push_back("clean"); }

void RecordingAtlas::BeginDrawEmitter(HM_EMITTER emitter) { m_log.calls.push_back("begin emitter"); }

void RecordingAtlas::EndDrawEmitter(HM_EMITTER emitter) { m_log.calls.push_back("end emitter"); }

void RecordingAtlas::BeginDrawParticles(int count)
{
    m_log.calls.push_back("begin list " + std::to_string(count));
}

void RecordingAtlas::EndDrawParticles() { m_log.calls.push_back("end list"); }

void RecordingAtlas::Draw(
    sf::RenderTarget& target, const MAGIC_PARTICLE_VERTEXES& quad, const Core::Matrix3& world, float opacity)
{
    // Stores the blend mode in force at this moment, as set by the last SetIntense call.
    m_log.drawn.push_back({ quad, opacity, m_intense });
}

void RecordingAtlas::SetIntense(bool intense)
{
    m_intense = intense;
    m_log.calls.push_back(intense ? "intense" : "alpha");
}

MP_Atlas* RecordingDevice::NewAtlas(int width, int height, const char* file)
{
    m_log.calls.push_back("new atlas " + std::to_string(width) + "x" + std::to_string(height));
    return new RecordingAtlas(m_log, width, height, file);
}

}
