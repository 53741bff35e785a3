#pragma once
// Particle effects in the scene tree. CEmitter is a drawable that shows one effect of the particle
// library: it keeps its own copy of the effect's emitter, so every instance animates independently, and
// draws it at its world position. The CMagicParticle containers are the bases of the generated particle
// objects: when initialised they create the emitter of the effect named by their animation name.
// Main thread only.

#include "core3/Container.h"
#include "core3/DrawableBase.h"

#include <string>
#include <vector>

class MP_Emitter;

namespace sf {
class Image;
}

namespace Core {

class CSprite;

class CEmitter : public CDrawableBase {
public:
    // Always a drawable; one without emitter (drawing nothing, setters inert) when the effect is neither
    // loaded nor found in "effects/" + name + ".ptc".
    static THolder<CEmitter> Create(std::string effectName);
    // The names of the emitters the manager has loaded, in its order.
    static std::vector<std::string> GetEffectNames();

    CEmitter();
    ~CEmitter() override;

    bool HitTest(const Vector2& point) override;
    // Emitters are not cloned: an empty holder.
    THolder<CComponent> Clone() override;
    void Draw(sf::RenderTarget& target) override;

    // Without an emitter the setters do nothing, not even store the flag.
    void SetLoopMode(bool loop);
    // The library holds the inverse: false makes live particles move along with the emitter.
    void SetPositionMode(bool mode);
    // Stopped clears the particles; playing again restarts the effect.
    void SetStopped(bool stopped);
    void SetRandomMode(bool random);
    // Makes the sprite's picture the emission area. bytesPerPixel 1 or 3. Pixels whose alpha is below the
    // threshold (a signed comparison) count as empty; the others are grey 64 with a threshold of 0, else
    // their colour (3 bytes) or alpha (1 byte).
    void ChangeImage(THolder<CSprite> sprite, int bytesPerPixel, signed char threshold);

    bool HasEmitter() const { return m_emitter != 0; }
    // The library's handle of this drawable's own emitter; 0 when it has none.
    int GetEmitterId() const { return m_emitter; }
    bool GetPositionMode() const { return m_positionMode; }
    bool GetLoopMode() const { return m_loop; }
    bool IsStopped() const { return m_stopped; }
    bool GetRandomMode() const { return m_random; }

private:
    // This drawable's emitter, looked up by handle: the manager may have been shut down before it.
    MP_Emitter* FindEmitter() const;

    int m_emitter = 0;
    bool m_positionMode = true;
    bool m_loop = true;
    bool m_stopped = false;
    bool m_random = true;
};

// The bytes ChangeImage hands to the library for the picture's rectangle (left, right, top, bottom, in
// picture pixels): truncated width × height × bytesPerPixel bytes, rows top to bottom. Pixels outside the
// picture count as empty; nothing is written past the byte count.
std::vector<unsigned char> EmissionImageBytes(
    const sf::Image& picture, const Bounds& rect, int bytesPerPixel, signed char threshold);

// The device-variant lookup that particle containers pass their effect names through (in netbook mode a
// replacement name from the device attribute table). The application installs the profile manager's
// lookup while it runs; without one (tools, tests) names pass unchanged; null restores that.
using EffectNameLookup = std::string (*)(const std::string& name);
void SetEffectNameLookup(EffectNameLookup lookup);

} // namespace Core

// Bases of the generated particle objects of the scenes. Init creates the emitter of the effect named by
// the container's animation name (after the device-variant lookup) and adds it, visible, as a child (an
// unknown effect gives a child that draws nothing); an empty name adds nothing.
class CMagicParticle : public Core::CContainer {
public:
    ~CMagicParticle() override;
    // The effect loops.
    void Init() override;
};

class CMagicParticleNoLoop : public Core::CContainer {
public:
    ~CMagicParticleNoLoop() override;
    // The effect plays once.
    void Init() override;
};

class CMagicParticleNoTail : public Core::CContainer {
public:
    ~CMagicParticleNoTail() override = default;
    // The effect loops, its live particles moving along with the emitter.
    void Init() override;
};
