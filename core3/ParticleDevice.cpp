/*
 * Draws the particle library's quads with SFML and drives its manager from start-up to shutdown.
 * The device mainly hands out atlases; an atlas owns one texture, which LoadTexture fills
 * rectangle by rectangle and Draw uses for one quad at a time. SetupParticleManager has to come
 * first, because LoadParticleEffects refreshes the atlases and their textures are created through
 * the device.
 */
#include "core3/ParticleDevice.h"

#include "core3/MathTypes.h"
#include "platform/magic/MP_Emitter.h"
#include "platform/magic/MP_Manager.h"
#include "sfgfx/RenderTarget.h"
#include "sfgfx/Texture.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <vector>

namespace {
constexpr int kDeviceWidth = 1024;
constexpr int kDeviceHeight = 768;
constexpr int kAtlasSide = 1024;
} // namespace

MP_Device_WRAP::MP_Device_WRAP(int width, int height)
    : MP_Device(width, height)
{
}

MP_Device_WRAP::~MP_Device_WRAP() = default;

bool MP_Device_WRAP::Create() { return true; }

void MP_Device_WRAP::Destroy() { }

void MP_Device_WRAP::Restore() { }

// There is no scene state to prepare, as MP_Atlas_WRAP::Draw receives its render target as an
// argument.
void MP_Device_WRAP::BeginScene() { }

bool MP_Device_WRAP::IsLost() { return false; }

MP_Atlas* MP_Device_WRAP::NewAtlas(int width, int height, const char* file)
{
    return new MP_Atlas_WRAP(width, height, file);
}

MP_Atlas_WRAP::MP_Atlas_WRAP(int width, int height, const char* file)
    : MP_Atlas(width, height, file)
    , m_texture(new sf::Texture())
{
    m_texture->setSmooth(true);
    if (!GetFile().empty()) {
        m_texture->loadFromFile(GetFile());
        return;
    }
    sf::Image black;
    // Negative sizes are raised to 0 first, since converted to unsigned they would ask for an
    // enormous picture.
    black.create(unsigned(std::max(width, 0)), unsigned(std::max(height, 0)), sf::Color(0, 0, 0, 255));
    m_texture->loadFromImage(black);
}

MP_Atlas_WRAP::~MP_Atlas_WRAP() = default;

void MP_Atlas_WRAP::Destroy()
{
    delete m_texture;
    // LoadTexture and Draw test for null, and a second Destroy then deletes a null pointer, which
    // does nothing.
    m_texture = nullptr;
}

void MP_Atlas_WRAP::LoadTexture(const MAGIC_CHANGE_ATLAS& change)
{
    // Negative offsets must be refused here: the casts to unsigned below would turn them into huge
    // positions.
    if (!m_texture || !change.data || change.length == 0 || change.x < 0 || change.y < 0)
        return;
    sf::Image picture;
    if (!picture.loadFromMemory(change.data, change.length))
        return;
    // Only the record's rectangle is copied, and never past the picture or the atlas.
    const sf::Vector2u size = picture.getSize();
    const sf::Vector2u atlas = m_texture->getSize();
    // A picture 64 wide placed at x = 1000 in an atlas 1024 wide is cut to 24 columns. The
    // comparison comes before the subtraction because an unsigned difference below zero would wrap
    // to a large width.
    const unsigned width = std::min({ unsigned(std::max(change.width, 0)), size.x,
        atlas.x > unsigned(change.x) ? atlas.x - unsigned(change.x) : 0u });
    const unsigned height = std::min({ unsigned(std::max(change.height, 0)), size.y,
        atlas.y > unsigned(change.y) ? atlas.y - unsigned(change.y) : 0u });
    if (width == 0 || height == 0)
        return;
    // The texture update reads tightly packed RGBA rows. The picture's own buffer has that layout
    // only when no columns are cut off; otherwise the kept part of each row is packed first. For
    // 24 of 64 columns, 96 bytes are taken from every 256.
    if (width == size.x) {
        m_texture->update(picture.getPixelsPtr(), width, height, unsigned(change.x), unsigned(change.y));
        return;
    }
    std::vector<sf::Uint8> rows(std::size_t(width) * height * 4);
    for (unsigned y = 0; y < height; ++y) {
        const sf::Uint8* from = picture.getPixelsPtr() + std::size_t(y) * size.x * 4;
        std::copy(from, from + std::size_t(width) * 4, rows.begin() + std::ptrdiff_t(y) * width * 4);
    }
    m_texture->update(rows.data(), width, height, unsigned(change.x), unsigned(change.y));
}

void MP_Atlas_WRAP::CleanRectangle(const MAGIC_CHANGE_ATLAS& change) { }

void MP_Atlas_WRAP::Draw(
    sf::RenderTarget& target, const MAGIC_PARTICLE_VERTEXES& quad, const Core::Matrix3& world, float opacity)
{
    const sf::Vector2u size = m_texture ? m_texture->getSize() : sf::Vector2u();
    Core::BuildParticleQuad(quad, world, opacity, size, m_quad);
    // The transform is the identity because BuildParticleQuad has already mapped the corners
    // through world; passing world here would apply it twice.
    target.draw(m_quad, 4, 4,
        sf::RenderStates(
            m_intense ? sf::BlendAdd : sf::BlendAlpha, sf::Transform::Identity, m_texture, nullptr));
}

void MP_Atlas_WRAP::SetIntense(bool intense) { m_intense = intense; }

namespace Core {

void BuildParticleQuad(const MAGIC_PARTICLE_VERTEXES& quad, const Matrix3& world, float opacity,
    sf::Vector2u textureSize, sf::Vertex out[4])
{
    const sf::Uint32 argb = quad.color;
    // For 0x80FF4020 and opacity 0.5 this gives red 255, green 64, blue 32 and alpha 128 · 0.5 =
    // 64. The clamp keeps an opacity above 1 or below 0 from leaving the byte range, where the
    // conversion from float is undefined.
    const sf::Color colour(sf::Uint8((argb >> 16) & 0xFF), sf::Uint8((argb >> 8) & 0xFF),
        sf::Uint8(argb & 0xFF), sf::Uint8(std::clamp(float((argb >> 24) & 0xFF) * opacity, 0.0f, 255.0f)));
    const float w = float(textureSize.x), h = float(textureSize.y);
    const MAGIC_VERTEX* corners[4] = { &quad.vertex1, &quad.vertex2, &quad.vertex3, &quad.vertex4 };
    for (int i = 0; i < 4; ++i) {
        const MAGIC_VERTEX& v = *corners[i];
        out[i].position = sf::Vector2f(
            world[0] * v.x + world[3] * v.y + world[6], world[1] * v.x + world[4] * v.y + world[7]);
        out[i].color = colour;
        out[i].texCoords = sf::Vector2f(v.u * w, v.v * h);
    }
    // The shift is in texels, so it comes after the scaling by the texture size: u = 0.25 on a
    // texture 1024 wide gives 256, then 257. The third corner is not shifted.
    out[0].texCoords.x += 1.0f;
    out[0].texCoords.y += 1.0f;
    out[1].texCoords.y += 1.0f;
    out[3].texCoords.x += 1.0f;
}

THolder<MP_Device_WRAP> SetupParticleManager()
{
    THolder<MP_Device_WRAP> device(new MP_Device_WRAP(kDeviceWidth, kDeviceHeight));
    MP_Manager::GetInstance().Initialization(0, 1, 0, 2, kAtlasSide, kAtlasSide, 1, 1.0f, 0.1f, false);
    return device;
}

int LoadParticleEffects(const std::vector<std::string>& files)
{
    MP_Manager& manager = MP_Manager::GetInstance();
    int opened = 0;
    for (const std::string& file : files) {
        if (manager.LoadEmittersFromFile(file.c_str()) > 0)
            ++opened;
    }
    // Runs once after the loop, so a single refresh covers the emitters of all the files.
    manager.RefreshAtlas();
    manager.CloseFiles();
    // An id of 0 ends the walk over the emitters.
    for (HM_EMITTER id = manager.GetFirstEmitter(); id != 0; id = manager.GetNextEmitter(id)) {
        if (MP_Emitter* emitter = manager.GetEmitter(id))
            emitter->SetState(MAGIC_STATE_STOP);
    }
    return opened;
}

// The manager counts in milliseconds: a dt of 0.25 s is passed as 250.
void UpdateParticleManager(float dt) { MP_Manager::GetInstance().Update(double(dt) * 1000.0); }

void ShutdownParticleManager() { MP_Manager::GetInstance().Destroy(); }

} // namespace Core
