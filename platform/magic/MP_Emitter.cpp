/*
 * Simulates one particle emitter and turns its particles into textured quads. Update ages the
 * living particles, then walks the elapsed time through the emission cycle, where bursts and
 * EmitSpan call Emit with the age each newcomer has when the update ends. A particle stores its
 * start and velocity, and BuildQuads works out its present place from its age. Render fetches its
 * particle lists through the Magic_ functions, which know emitters by handle, so the constructors
 * enter each emitter in the registry and the destructor takes it out.
 */
#include "platform/magic/MP_Emitter.h"

#include "platform/magic/MP_Device.h"
#include "platform/magic/MP_Manager.h"
#include "platform/magic/Magic.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace {

// Every emitter of every manager by handle, for the Magic_ functions. Main thread only.
std::unordered_map<HM_EMITTER, MP_Emitter*>& Registry()
{
    static std::unordered_map<HM_EMITTER, MP_Emitter*> registry;
    return registry;
}

// Counts up from 1, so 0 stays free to mean no emitter, and the handle of a deleted emitter is not
// given out again.
HM_EMITTER NewHandle()
{
    static HM_EMITTER last = 0;
    return ++last;
}

// Longest time one update simulates; a longer stall skips ahead instead of costing unbounded work.
constexpr double kMaxUpdateMilliseconds = 1000.0;
constexpr int kMaxMaskSide = 2048;

// The seed of an emitter outside random mode: the same particles on every run of the effect.
std::uint64_t FixedSeed(const std::string& name)
{
    std::uint64_t hash = 1469598103934665603ULL;
    // Reading the name as unsigned char keeps bytes above 127 from being sign-extended, so the
    // seed is the same whether char is signed or not.
    for (const unsigned char c : name)
        hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

}

// Starts out playing. m_loop and m_layers read m_def because def has been moved from by then.
// m_layers runs parallel to the definition's layers: one index serves both.
MP_Emitter::MP_Emitter(MP_Manager& manager, std::shared_ptr<const Magic::EmitterDef> def)
    : m_id(NewHandle())
    , m_manager(&manager)
    , m_def(std::move(def))
    , m_loop(m_def->loop)
    , m_layers(m_def->layers.size())
    , m_rng(manager.NextSeed())
{
    Registry()[m_id] = this;
}

// Shares the definition but only sizes the layers, so particles, pending fractions and cycle time
// start afresh. The seed counts in random mode; otherwise the name decides, and such copies repeat
// one sequence.
MP_Emitter::MP_Emitter(const MP_Emitter& other, std::uint64_t seed)
    : m_id(NewHandle())
    , m_manager(other.m_manager)
    , m_def(other.m_def)
    , m_state(other.m_state)
    , m_loop(other.m_loop)
    , m_random(other.m_random)
    , m_moveWithEmitter(other.m_moveWithEmitter)
    , m_positioned(other.m_positioned)
    , m_position(other.m_position)
    , m_scale(other.m_scale)
    , m_layers(other.m_layers.size())
    , m_maskWidth(other.m_maskWidth)
    , m_maskHeight(other.m_maskHeight)
    , m_hasMask(other.m_hasMask)
    , m_maskPixels(other.m_maskPixels)
    , m_rng(other.m_rng)
{
    m_rng.Seed(m_random ? seed : FixedSeed(m_def->name));
    Registry()[m_id] = this;
}

MP_Emitter::~MP_Emitter() { Registry().erase(m_id); }

MP_Emitter* MP_Emitter::Find(HM_EMITTER id)
{
    const auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : it->second;
}

void MP_Emitter::SetState(MAGIC_STATE_ENUM state)
{
    if (state == MAGIC_STATE_STOP) {
        m_state = MAGIC_STATE_STOP;
        for (Layer& layer : m_layers)
            layer.particles.clear();
        m_time = 0.0f;
    } else if (m_state == MAGIC_STATE_STOP) {
        Restart();
        m_state = MAGIC_STATE_UPDATE;
    }
}

void MP_Emitter::Restart()
{
    for (Layer& layer : m_layers) {
        layer.particles.clear();
        layer.pending = 0.0f;
    }
    m_time = 0.0f;
    m_burstDue = true;
    // Random mode gets a new seed at each start, so a change made by SetRandomMode takes effect
    // here and not in the middle of a run.
    m_rng.Seed(m_random ? m_manager->NextSeed() : FixedSeed(m_def->name));
}

bool MP_Emitter::InInterval() const { return m_state == MAGIC_STATE_UPDATE; }

void MP_Emitter::SetPositionMode(bool moveWithEmitter)
{
    if (moveWithEmitter == m_moveWithEmitter)
        return;
    // Live particles keep their place on screen across the switch.
    const float sign = moveWithEmitter ? -1.0f : 1.0f;
    // Start positions are world pixels in one mode and relative to the emitter in the other. With
    // the emitter at x = 100, a start of 130 becomes 30 when moving along is switched on.
    for (Layer& layer : m_layers) {
        for (Particle& p : layer.particles) {
            p.x += sign * m_position.x;
            p.y += sign * m_position.y;
        }
    }
    m_moveWithEmitter = moveWithEmitter;
}

void MP_Emitter::SetPosition(float x, float y)
{
    // Particles emitted before the emitter was first placed belong at its place, not at the origin.
    if (!m_moveWithEmitter && !m_positioned) {
        for (Layer& layer : m_layers) {
            for (Particle& p : layer.particles) {
                p.x += x - m_position.x;
                p.y += y - m_position.y;
            }
        }
    }
    m_positioned = true;
    m_position = { x, y };
}

bool MP_Emitter::SetEmissionImage(int width, int height, const unsigned char* data, int bytesPerPixel)
{
    if (!data || width <= 0 || height <= 0 || width > kMaxMaskSide || height > kMaxMaskSide
        || (bytesPerPixel != 1 && bytesPerPixel != 3 && bytesPerPixel != 4))
        return false;
    // Collected apart, after the checks, so a rejected call leaves the earlier image in use. The
    // pixel at a column and row is stored as row * width + column. A picture of zero bytes is
    // accepted but leaves the list empty, and Emit then produces nothing.
    std::vector<std::uint32_t> pixels;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* pixel = data + i * static_cast<std::size_t>(bytesPerPixel);
        if (std::any_of(pixel, pixel + bytesPerPixel, [](unsigned char b) { return b != 0; }))
            pixels.push_back(static_cast<std::uint32_t>(i));
    }
    m_maskPixels = std::move(pixels);
    m_maskWidth = width;
    m_maskHeight = height;
    m_hasMask = true;
    return true;
}

std::size_t MP_Emitter::GetParticleCount(std::size_t layer) const
{
    return layer < m_layers.size() ? m_layers[layer].particles.size() : 0;
}

void MP_Emitter::Emit(std::size_t index, float age)
{
    const Magic::LayerDef& def = m_def->layers[index];
    std::vector<Particle>& particles = m_layers[index].particles;
    if (particles.size() >= static_cast<std::size_t>(def.maxParticles))
        return;
    if (m_hasMask && m_maskPixels.empty())
        return;

    const float life = m_rng.Range(def.lifeMin, def.lifeMax);
    const float speed = m_rng.Range(def.speedMin, def.speedMax);
    const float degrees = def.angle + m_rng.Range(-def.spread, def.spread);
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    float ox = 0.0f;
    float oy = 0.0f;
    // The index is split back into column and row, then centred. In a picture 4 wide and 4 high,
    // index 6 is column 2, row 1, which lies at (0, -1) from the emitter before the random shift.
    if (m_hasMask) {
        const std::uint32_t pixel = m_maskPixels[m_rng.Next() % m_maskPixels.size()];
        ox = static_cast<float>(pixel % static_cast<std::uint32_t>(m_maskWidth)) + m_rng.Unit()
            - static_cast<float>(m_maskWidth) / 2.0f;
        oy = static_cast<float>(pixel / static_cast<std::uint32_t>(m_maskWidth)) + m_rng.Unit()
            - static_cast<float>(m_maskHeight) / 2.0f;
    } else {
        ox = (m_rng.Unit() - 0.5f) * m_def->areaWidth;
        oy = (m_rng.Unit() - 0.5f) * m_def->areaHeight;
    }
    // The random values are drawn before this test, so a particle already dead by the end of the
    // update still uses up its share of the sequence.
    if (age >= life)
        return;
    if (!m_moveWithEmitter) {
        ox += m_position.x;
        oy += m_position.y;
    }
    particles.push_back({ ox, oy, std::cos(radians) * speed, std::sin(radians) * speed, age, life });
}

// Emits what the layers' rates make due in [from, from + span) of an update lasting total milliseconds;
// a particle born at time b is total - b old at the end of the update.
void MP_Emitter::EmitSpan(float from, float span, float total)
{
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        const float rate = m_def->layers[i].rate;
        Layer& layer = m_layers[i];
        if (rate <= 0.0f)
            continue;
        // pending is the part of a particle carried over from the last span. With rate 10, pending
        // 0.5 and a span of 200, due is 2.5: two particles are born 50 and 150 ms after from, and
        // 0.5 is carried on.
        const float before = layer.pending;
        const float due = before + rate * span / 1000.0f;
        const int count = static_cast<int>(std::floor(due));
        for (int k = 1; k <= count; ++k) {
            const float birth = from + (static_cast<float>(k) - before) * 1000.0f / rate;
            Emit(i, std::max(0.0f, total - birth));
        }
        layer.pending = due - static_cast<float>(count);
    }
}

void MP_Emitter::Update(double milliseconds)
{
    if (m_state != MAGIC_STATE_UPDATE || !(milliseconds > 0.0))
        return;
    const auto total = static_cast<float>(std::min(milliseconds, kMaxUpdateMilliseconds));

    // Ageing comes before emission because new particles are given their age at the end of this
    // update; the other order would count that time twice.
    for (Layer& layer : m_layers) {
        for (Particle& p : layer.particles)
            p.age += total;
        std::erase_if(layer.particles, [](const Particle& p) { return p.age >= p.life; });
    }

    const float duration = m_def->duration;
    float done = 0.0f;
    // Each pass covers the rest of the cycle or of the update, whichever is shorter. With duration
    // 400, m_time 300 and a looping update of 250 ms, the first pass emits for 100 ms; the second
    // starts a new cycle, whose burst is 150 ms old, and emits for the other 150.
    while (done < total) {
        if (m_time >= duration) {
            if (!m_loop)
                break;
            m_time = 0.0f;
            m_burstDue = true;
        }
        if (m_burstDue) {
            m_burstDue = false;
            for (std::size_t i = 0; i < m_layers.size(); ++i) {
                for (int n = 0; n < m_def->layers[i].burst; ++n)
                    Emit(i, total - done);
            }
        }
        const float left = total - done;
        const float cycleLeft = duration - m_time;
        if (cycleLeft <= left) {
            EmitSpan(done, cycleLeft, total);
            // Assigned, not added, so that rounding cannot leave m_time just short of duration and
            // the end of the cycle unnoticed.
            m_time = duration;
            done += cycleLeft;
        } else {
            EmitSpan(done, left, total);
            m_time += left;
            done = total;
        }
    }

    // A one-shot effect stays in the playing state after its emission ends, because stopping at
    // once would cut off particles still in flight.
    const bool empty
        = std::all_of(m_layers.begin(), m_layers.end(), [](const Layer& l) { return l.particles.empty(); });
    if (!m_loop && m_time >= duration && empty)
        m_state = MAGIC_STATE_STOP;
}

bool MP_Emitter::BuildQuads(
    std::size_t index, MAGIC_RENDERING& info, std::vector<MAGIC_PARTICLE_VERTEXES>& quads) const
{
    quads.clear();
    if (index >= m_layers.size() || m_layers[index].particles.empty())
        return false;
    const Magic::LayerDef& def = m_def->layers[index];
    const MP_Manager::Image* image = m_manager->GetImage(def.image);
    if (!image || image->atlas < 0)
        return false;
    const MP_Atlas* atlas = m_manager->GetAtlas(image->atlas);
    if (!atlas)
        return false;

    // Texture coordinates are the image's rectangle as fractions of the atlas: an image 64 wide at
    // x = 128 in an atlas 1024 wide runs from u 0.125 to 0.1875.
    const auto aw = static_cast<float>(atlas->GetWidth());
    const auto ah = static_cast<float>(atlas->GetHeight());
    const float u0 = static_cast<float>(image->x) / aw;
    const float v0 = static_cast<float>(image->y) / ah;
    const float u1 = static_cast<float>(image->x + image->width) / aw;
    const float v1 = static_cast<float>(image->y + image->height) / ah;
    const float aspect = static_cast<float>(image->height) / static_cast<float>(image->width);

    for (const Particle& p : m_layers[index].particles) {
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        const float seconds = p.age / 1000.0f;
        // Worked out from the start each time instead of added up per update, so the path does not
        // depend on how the time was sliced.
        float cx = p.x + p.vx * seconds + 0.5f * def.gravityX * seconds * seconds;
        float cy = p.y + p.vy * seconds + 0.5f * def.gravityY * seconds * seconds;
        if (m_moveWithEmitter) {
            cx += m_position.x;
            cy += m_position.y;
        }
        // Both modes are in world pixels by now, which scaling about m_position needs. At scale 2,
        // a particle at 110 from an emitter at 100 is drawn at 120.
        cx = m_position.x + (cx - m_position.x) * m_scale;
        cy = m_position.y + (cy - m_position.y) * m_scale;
        const float width = (def.size.keys.empty() ? static_cast<float>(image->width) : def.size.At(t)) * m_scale;
        const float hw = width / 2.0f;
        const float hh = width * aspect / 2.0f;
        const float alpha = def.alpha.keys.empty() ? 1.0f : def.alpha.At(t);
        const auto a = static_cast<std::uint32_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));

        MAGIC_PARTICLE_VERTEXES quad;
        quad.vertex1 = { cx - hw, cy - hh, u0, v0 };
        quad.vertex2 = { cx + hw, cy - hh, u1, v0 };
        quad.vertex3 = { cx + hw, cy + hh, u1, v1 };
        quad.vertex4 = { cx - hw, cy + hh, u0, v1 };
        // Alpha takes the top byte and the colour curve the lower three; an alpha of 0.5 rounds to
        // 128, or 0x80.
        quad.color = (a << 24) | (def.color.At(t) & 0xFFFFFFu);
        quads.push_back(quad);
    }
    info.count = static_cast<int>(quads.size());
    info.texture_id = image->atlas;
    info.intense = def.intense;
    return true;
}

void MP_Emitter::Render(sf::RenderTarget& target, const Core::Matrix3& world, float opacity)
{
    if (!Magic_InInterval(m_id))
        return;
    MP_Device* device = MP_Device::GetCurrent();
    if (!device)
        return;
    if (device->IsLost()) {
        device->Restore();
        return;
    }
    MAGIC_RENDERING list;
    if (Magic_CreateFirstRenderedParticlesList(m_id, &list) != MAGIC_SUCCESS || list.count == 0)
        return;
    MP_Atlas* first = m_manager->GetAtlas(list.texture_id);
    if (!first)
        return;

    // Both ways out of the loop below lead to the matching end calls. The emitter's own pair goes
    // to the first list's atlas only.
    device->BeginScene();
    first->BeginDrawEmitter(m_id);
    while (list.count > 0) {
        // Each list is drawn from its own atlas; an emitter's images normally share the first one.
        MP_Atlas* atlas = m_manager->GetAtlas(list.texture_id);
        atlas->BeginDrawParticles(list.count);
        atlas->SetIntense(list.intense);
        while (const MAGIC_PARTICLE_VERTEXES* vertexes = Magic_GetNextParticleVertexes()) {
            // A copy, since the list is read-only and Draw expects positions relative to the
            // emitter.
            MAGIC_PARTICLE_VERTEXES quad = *vertexes;
            for (MAGIC_VERTEX* v : { &quad.vertex1, &quad.vertex2, &quad.vertex3, &quad.vertex4 }) {
                v->x -= m_position.x;
                v->y -= m_position.y;
            }
            atlas->Draw(target, quad, world, opacity);
        }
        atlas->EndDrawParticles();
        if (Magic_CreateNextRenderedParticlesList(&list) != MAGIC_SUCCESS)
            break;
    }
    first->EndDrawEmitter(m_id);
    device->EndScene();
}
