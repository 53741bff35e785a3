#pragma once
// One emitter of a loaded effect, or a copy of one: its modes, its playing state and its particles.
// The manager owns every emitter; the Magic_ functions reach them by handle.

#include "core3/RenderTargetFwd.h"
#include "platform/magic/EffectDef.h"
#include "platform/magic/MagicTypes.h"
#include "platform/magic/ParticleRandom.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Core {
struct Matrix3;
}

class MP_Manager;

class MP_Emitter {
public:
    MP_Emitter(MP_Manager& manager, std::shared_ptr<const Magic::EmitterDef> def);
    // A copy with its own handle: the other's modes, position, emission image and state, its effect
    // starting from the beginning, and in random mode its own random sequence.
    MP_Emitter(const MP_Emitter& other, std::uint64_t seed);
    MP_Emitter& operator=(const MP_Emitter&) = delete;
    ~MP_Emitter();

    HM_EMITTER GetEmitter() const { return m_id; }
    const char* GetEmitterName() const { return m_def->name.c_str(); }
    MAGIC_STATE_ENUM GetState() const { return m_state; }
    // Stop clears the particles; play after stop starts the effect from its beginning.
    void SetState(MAGIC_STATE_ENUM state);

    // Advances the effect by the given milliseconds while playing. A one-shot effect whose emission has
    // ended and whose last particle has died goes to the stopped state.
    void Update(double milliseconds);

    // Draws the particles through their atlases when the emitter is in its playing interval: every
    // particle list of the emitter, each quad relative to the emitter's position, with the world
    // transform and opacity passed on to the atlas.
    void Render(sf::RenderTarget& target, const Core::Matrix3& world, float opacity);

    // The library side of the Magic_ functions.
    static MP_Emitter* Find(HM_EMITTER id);
    bool InInterval() const;
    void SetLoop(bool loop) { m_loop = loop; }
    bool GetLoop() const { return m_loop; }
    void SetRandomMode(bool random) { m_random = random; }
    // Mode true: live particles move along with the emitter; false: they stay where they were emitted.
    void SetPositionMode(bool moveWithEmitter);
    bool GetPositionMode() const { return m_moveWithEmitter; }
    void SetPosition(float x, float y);
    MAGIC_POSITION GetPosition() const { return m_position; }
    // The effect's own scale: particle sizes and their distances from the emitter's position grow by it
    // (1 draws the effect as it was made).
    void SetScale(float scale) { m_scale = scale; }
    float GetScale() const { return m_scale; }
    // Replaces the emission area by the non-black pixels of a width × height picture centred on the
    // emitter's position; false when the arguments are not usable.
    bool SetEmissionImage(int width, int height, const unsigned char* data, int bytesPerPixel);
    std::size_t GetLayerCount() const { return m_layers.size(); }
    std::size_t GetParticleCount(std::size_t layer) const;
    // Fills info and quads for one layer; false when the layer draws nothing (no particles, or its image
    // has no place in an atlas yet).
    bool BuildQuads(
        std::size_t layer, MAGIC_RENDERING& info, std::vector<MAGIC_PARTICLE_VERTEXES>& quads) const;

private:
    struct Particle {
        float x; // start position: world pixels, or relative to the emitter when moving with it
        float y;
        float vx; // pixels per second
        float vy;
        float age; // milliseconds
        float life;
    };
    struct Layer {
        std::vector<Particle> particles;
        float pending = 0.0f; // fraction of the next particle already due
    };

    void Restart();
    void Emit(std::size_t layer, float age);
    void EmitSpan(float from, float span, float total);

    int m_id;
    MP_Manager* m_manager;
    std::shared_ptr<const Magic::EmitterDef> m_def;
    MAGIC_STATE_ENUM m_state = MAGIC_STATE_UPDATE;
    bool m_loop;
    bool m_random = true;
    bool m_moveWithEmitter = false;
    bool m_positioned = false;
    MAGIC_POSITION m_position;
    float m_scale = 1.0f;
    float m_time = 0.0f; // milliseconds into the current emission cycle
    bool m_burstDue = true;
    std::vector<Layer> m_layers;
    int m_maskWidth = 0;
    int m_maskHeight = 0;
    bool m_hasMask = false;
    std::vector<std::uint32_t> m_maskPixels; // indices of the emitting pixels
    Magic::Random m_rng;
};
