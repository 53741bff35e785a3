#pragma once
// The engine's side of the particle library's drawing interfaces: the device that creates atlases as
// engine textures, and the atlas that draws each particle quad through the render target's batcher. Also
// the particle manager's start-up, per-frame and shutdown steps that the application calls.
// Main thread only: the manager, its emitters and atlases, and all drawing.

#include "core3/RefCount.h"
#include "platform/magic/MP_Device.h"

#include <SFML/Graphics/Vertex.hpp>
#include <string>
#include <vector>

namespace sf {
inline namespace md3 {
    class Texture;
}
} // namespace sf

// The particle device. Constructing one makes it the library's current device; holders keep it alive.
class MP_Device_WRAP : public MP_Device, public Core::CRefCount {
public:
    MP_Device_WRAP(int width, int height);
    ~MP_Device_WRAP() override;

    bool Create() override;
    // The atlases free their textures themselves when the manager destroys them.
    void Destroy() override;
    // The engine's device survives losses on its own; nothing to recreate.
    void Restore() override;
    void BeginScene() override;
    bool IsLost() override;
    MP_Atlas* NewAtlas(int width, int height, const char* file) override;
};

// One atlas picture as an engine texture, filled with the particle images the library places in it.
class MP_Atlas_WRAP : public MP_Atlas {
public:
    // A smoothed texture loaded from file when one is named, else an opaque black picture of the size.
    MP_Atlas_WRAP(int width, int height, const char* file);
    // The texture is freed by Destroy, which the library always calls first.
    ~MP_Atlas_WRAP() override;

    void Destroy() override;
    // Decodes the change's picture and copies its width × height pixels into the texture at (x, y).
    void LoadTexture(const MAGIC_CHANGE_ATLAS& change) override;
    // The old pixels stay until a picture is loaded over them.
    void CleanRectangle(const MAGIC_CHANGE_ATLAS& change) override;
    // One quad through the target's batcher: corners mapped through world, the particle's ARGB colour
    // with its alpha scaled by opacity, additive blending while intense is set.
    void Draw(sf::RenderTarget& target, const MAGIC_PARTICLE_VERTEXES& quad, const Core::Matrix3& world,
        float opacity) override;
    void SetIntense(bool intense) override;

    sf::Texture* GetTexture() const { return m_texture; }

private:
    sf::Texture* m_texture = nullptr; // owned
    sf::Vertex m_quad[4]; // reused for every particle (main thread only)
    bool m_intense = false;
};

namespace Core {

// The four vertices of one particle on an atlas texture of textureSize texels: positions mapped through
// world; colour from the ARGB value, alpha times opacity (truncated); texture coordinates the library's
// 0..1 values times the texture size, plus one texel on the first corner's u and v, the second corner's v
// and the fourth corner's u.
void BuildParticleQuad(const MAGIC_PARTICLE_VERTEXES& quad, const Matrix3& world, float opacity,
    sf::Vector2u textureSize, sf::Vertex out[4]);

// Start-up: creates the particle device of 1024 × 768, which becomes the library's current device, and
// sets the process-wide manager's atlases to 1024 × 1024. The application keeps the holder for the whole
// run.
THolder<MP_Device_WRAP> SetupParticleManager();

// Start-up, after SetupParticleManager: opens the effect files in order in the manager, brings its atlases
// up to date (creating the atlas textures through the particle device), closes the files and stops every
// loaded emitter (drawables play copies of them). A file that can't be opened leaves the manager as it
// was. Returns the number of files opened.
int LoadParticleEffects(const std::vector<std::string>& files);

// Once per frame, before the screens draw: advances every playing emitter by dt seconds.
void UpdateParticleManager(float dt);

// Shutdown, before the engine device goes: deletes every emitter and atlas texture of the manager.
void ShutdownParticleManager();

} // namespace Core
