#pragma once
// Test helpers for the particle library: a temporary effects folder, PNG headers, and a device and
// atlas that record what the library asks of them.

#include "platform/magic/MP_Device.h"

#include <filesystem>
#include <string>
#include <vector>

namespace sf {
inline namespace md3 {
    // The library only passes the target through to the atlas; the tests need no real one.
    class RenderTarget { };
}
}

namespace MagicTest {

// A fresh folder under the system's temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    std::string Path(const std::string& name) const { return (m_path / name).string(); }
    void Write(const std::string& name, const std::string& bytes) const;
    // A PNG file whose header says width × height (the pixels are not needed by the library).
    void WritePng(const std::string& name, int width, int height) const;

private:
    std::filesystem::path m_path;
};

std::string PngBytes(int width, int height);

struct DrawnQuad {
    MAGIC_PARTICLE_VERTEXES quad;
    float opacity;
    bool intense;
};

struct Log {
    std::vector<std::string> calls;
    std::vector<MAGIC_CHANGE_ATLAS> loads;
    std::vector<std::string> loadedData;
    std::vector<DrawnQuad> drawn;
    int atlasesAlive = 0;
};

class RecordingAtlas : public MP_Atlas {
public:
    RecordingAtlas(Log& log, int width, int height, const char* file);
    ~RecordingAtlas() override;
    void Destroy() override;
    void LoadTexture(const MAGIC_CHANGE_ATLAS& change) override;
    void CleanRectangle(const MAGIC_CHANGE_ATLAS& change) override;
    void BeginDrawEmitter(HM_EMITTER emitter) override;
    void EndDrawEmitter(HM_EMITTER emitter) override;
    void BeginDrawParticles(int count) override;
    void EndDrawParticles() override;
    void Draw(sf::RenderTarget& target, const MAGIC_PARTICLE_VERTEXES& quad, const Core::Matrix3& world,
        float opacity) override;
    void SetIntense(bool intense) override;

private:
    Log& m_log;
    bool m_intense = false;
};

class RecordingDevice : public MP_Device {
public:
    explicit RecordingDevice(Log& log)
        : MP_Device(1024, 768)
        , m_log(log)
    {
    }
    MP_Atlas* NewAtlas(int width, int height, const char* file) override;
    void Destroy() override { m_log.calls.push_back("device destroy"); }

private:
    Log& m_log;
};

}
