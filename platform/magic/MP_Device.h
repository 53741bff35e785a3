#pragma once
// The drawing side of the particle library: the device and atlas interfaces that the program using the
// library implements. The library never draws by itself; it asks the current device for atlases, tells
// each atlas which pictures to load where, and hands every particle quad to its atlas.

#include "core3/RenderTargetFwd.h"
#include "platform/magic/MagicTypes.h"

#include <string>

namespace Core {
struct Matrix3;
}

class MP_Atlas;

// The library's drawing device. Constructing one makes it the current device; destroying the current
// device leaves the library without one (atlases are then not created and nothing is drawn).
class MP_Device {
public:
    MP_Device(int width, int height);
    MP_Device(const MP_Device&) = delete;
    MP_Device& operator=(const MP_Device&) = delete;

    virtual ~MP_Device();
    // Prepares the device; true when it can be used.
    virtual bool Create() { return true; }
    // Releases the graphics resources of the atlases; the library calls it from MP_Manager::Destroy.
    virtual void Destroy() { }
    // Called instead of drawing while IsLost reports a lost device.
    virtual void Restore() { }
    // Called before an emitter draws its particles.
    virtual void BeginScene() { }
    virtual bool IsLost() { return false; }
    // Called after an emitter has drawn its particles.
    virtual void EndScene() { }
    // Creates the atlas the library will fill; the manager owns it and deletes it after its Destroy.
    virtual MP_Atlas* NewAtlas(int width, int height, const char* file) = 0;

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    static MP_Device* GetCurrent();

private:
    int m_width;
    int m_height;
};

// One atlas picture. The library places particle images in it and then draws particles from it.
class MP_Atlas {
public:
    MP_Atlas(int width, int height, const char* file);
    MP_Atlas(const MP_Atlas&) = delete;
    MP_Atlas& operator=(const MP_Atlas&) = delete;

    virtual ~MP_Atlas() = default;
    // Frees the graphics resources; the library always calls it before deleting the atlas.
    virtual void Destroy() = 0;
    // Copies the change's encoded picture into the atlas at (x, y).
    virtual void LoadTexture(const MAGIC_CHANGE_ATLAS& change) = 0;
    // The change's rectangle is no longer used.
    virtual void CleanRectangle(const MAGIC_CHANGE_ATLAS& change) = 0;
    virtual void BeginDrawEmitter(HM_EMITTER emitter) { }
    virtual void EndDrawEmitter(HM_EMITTER emitter) { }
    virtual void BeginDrawParticles(int count) { }
    virtual void EndDrawParticles() { }
    // Draws one particle; the quad's positions are relative to the emitter's position, which the world
    // transform maps onto the target.
    virtual void Draw(sf::RenderTarget& target, const MAGIC_PARTICLE_VERTEXES& quad,
        const Core::Matrix3& world, float opacity)
        = 0;
    // Blend mode of the particles that follow: additive when true, alpha otherwise.
    virtual void SetIntense(bool intense) = 0;

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    const std::string& GetFile() const { return m_file; }

private:
    int m_width;
    int m_height;
    std::string m_file;
};
