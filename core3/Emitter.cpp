/*
 * Shows particle effects as scene drawables and builds the containers that carry them. Create
 * finds an effect in the manager, loading its file if needed, and gives the drawable a duplicate
 * emitter that it deletes in its destructor. Draw hands the world position, transform and opacity
 * to that emitter. The containers create an emitter from their animation name in Init, set its
 * modes and then add it as a child. ChangeImage reads a sprite's pixels and passes them to the
 * library as emission bytes.
 */
#include "core3/Emitter.h"

#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"
#include "platform/magic/MP_Emitter.h"
#include "platform/magic/MP_Manager.h"
#include "platform/magic/Magic.h"
#include "sfgfx/Texture.h"

#include <SFML/Graphics/Image.hpp>
#include <cmath>

namespace Core {

namespace {
    constexpr float kMaxEmissionSide = 2048.0f;

    EffectNameLookup g_effectNameLookup = nullptr;

    // Without an installed lookup the name comes back unchanged.
    std::string EffectVariant(const std::string& name)
    {
        return g_effectNameLookup ? g_effectNameLookup(name) : name;
    }

    // The container's effect: its animation name, through the device-variant lookup; null for an empty
    // name, else the new emitter drawable (with or without emitter).
    THolder<CEmitter> CreateContainerEmitter(CContainer& container)
    {
        const std::string name = EffectVariant(WideToUtf8(container.GetAnimationName()));
        // Tested after the lookup, so a lookup that returns an empty name also leaves the
        // container without an emitter.
        if (name.empty())
            return THolder<CEmitter>();
        return CEmitter::Create(name);
    }

    // Callers set the modes first, so the child enters the container already configured.
    void AddEmitterChild(CContainer& container, const THolder<CEmitter>& emitter)
    {
        emitter->SetVisible(true);
        container.AddChild(emitter);
    }
} // namespace

void SetEffectNameLookup(EffectNameLookup lookup) { g_effectNameLookup = lookup; }

THolder<CEmitter> CEmitter::Create(std::string effectName)
{
    THolder<CEmitter> drawable(new CEmitter());
    MP_Manager& manager = MP_Manager::GetInstance();
    MP_Emitter* loaded = manager.GetEmitterByName(effectName.c_str());
    if (!loaded) {
        // Reached only when the manager does not know the name. The second search by name then
        // decides whether loading worked; if it did not, the drawable stays without an emitter.
        manager.LoadEmittersFromFile(("effects/" + effectName + ".ptc").c_str());
        manager.RefreshAtlas();
        manager.CloseFiles();
        loaded = manager.GetEmitterByName(effectName.c_str());
    }
    if (loaded) {
        // The loaded emitter serves as a template. The drawable owns the duplicate's handle, and a
        // 0 here means that duplication gave nothing.
        drawable->m_emitter = manager.DuplicateEmitter(loaded->GetEmitter());
        if (drawable->m_emitter != 0) {
            drawable->m_positionMode = Magic_GetEmitterPositionMode(drawable->m_emitter);
            // These setters ignore calls while m_emitter is 0, so they must follow the
            // duplication. Going through them keeps the stored flags and the library's emitter in
            // step.
            drawable->SetLoopMode(true);
            drawable->SetStopped(false);
            drawable->SetRandomMode(true);
        }
    }
    drawable->Init();
    return drawable;
}

std::vector<std::string> CEmitter::GetEffectNames()
{
    std::vector<std::string> names;
    MP_Manager& manager = MP_Manager::GetInstance();
    // A handle of 0 ends the walk; a handle without an emitter object is skipped.
    for (HM_EMITTER id = manager.GetFirstEmitter(); id != 0; id = manager.GetNextEmitter(id)) {
        if (const MP_Emitter* emitter = manager.GetEmitter(id))
            names.emplace_back(emitter->GetEmitterName());
    }
    return names;
}

CEmitter::CEmitter() = default;

CEmitter::~CEmitter()
{
    if (m_emitter != 0)
        MP_Manager::GetInstance().DeleteEmitter(m_emitter);
}

MP_Emitter* CEmitter::FindEmitter() const
{
    return m_emitter != 0 ? MP_Manager::GetInstance().GetEmitter(m_emitter) : nullptr;
}

// An effect is never hit, whatever the point, unlike the quad test of the base class.
bool CEmitter::HitTest(const Vector2& point) { return false; }

THolder<CComponent> CEmitter::Clone() { return THolder<CComponent>(); }

void CEmitter::Draw(sf::RenderTarget& target)
{
    MP_Emitter* emitter = FindEmitter();
    if (!emitter)
        return;
    // The effect is never rotated or scaled by its own transform; its parents' transforms still apply.
    if (GetRotation() != 0.0f)
        SetRotation(0.0f);
    if (GetScale().x != 1.0f || GetScale().y != 1.0f)
        SetScale(1.0f, 1.0f);
    // Read after the resets above, so the matrix no longer contains this node's own rotation or
    // scale.
    const Matrix3& world = GetGlobalTransform();
    const MAGIC_POSITION position { world[6], world[7] }; // the origin through the world transform
    Magic_SetEmitterPosition(m_emitter, &position);
    const float opacity = GetTransformParent() ? GetGlobalOpacity() : GetOpacity();
    emitter->Render(target, world, opacity);
}

void CEmitter::SetLoopMode(bool loop)
{
    if (m_emitter == 0)
        return;
    m_loop = loop;
    Magic_SetLoopMode(m_emitter, loop ? 1 : 0);
}

void CEmitter::SetPositionMode(bool mode)
{
    if (m_emitter == 0)
        return;
    m_positionMode = mode;
    Magic_SetEmitterPositionMode(m_emitter, !mode);
}

void CEmitter::SetStopped(bool stopped)
{
    if (m_emitter == 0)
        return;
    m_stopped = stopped;
    // The flag above is kept even when the manager no longer finds the handle.
    if (MP_Emitter* emitter = FindEmitter())
        emitter->SetState(stopped ? MAGIC_STATE_STOP : MAGIC_STATE_UPDATE);
}

void CEmitter::SetRandomMode(bool random)
{
    if (m_emitter == 0)
        return;
    m_random = random;
    Magic_SetRandomMode(m_emitter, random);
}

// Goes from the sprite to its texture, sheet and pixels, and returns without touching the emitter
// if a link in that chain is missing or the pixel size is unsupported.
void CEmitter::ChangeImage(THolder<CSprite> sprite, int bytesPerPixel, signed char threshold)
{
    if (m_emitter == 0 || !sprite)
        return;
    if (bytesPerPixel != 1 && bytesPerPixel != 3)
        return;
    THolder<CTextureResource> texture = sprite->GetTexture();
    if (!texture)
        return;
    THolder<CSheet> sheet = texture->GetSheet();
    sf::Texture* sheetTexture = sheet ? sheet->GetTexture() : nullptr;
    if (!sheetTexture)
        return;
    // The whole sheet is copied, although only the sprite's rectangle of it is read.
    const sf::Image picture = sheetTexture->copyToImage();
    const Bounds& rect = texture->GetRect();
    const std::vector<unsigned char> bytes = EmissionImageBytes(picture, rect, bytesPerPixel, threshold);
    // Truncated the same way as in EmissionImageBytes, so the size passed on matches the number of
    // bytes.
    const int width = int(std::fabs(rect.right - rect.left));
    const int height = int(std::fabs(rect.bottom - rect.top));
    // The bytes are empty for a rectangle that is too large or has no area; the library then gets
    // a null pointer.
    Magic_ChangeImage(m_emitter, -1, width, height, bytes.empty() ? nullptr : bytes.data(), bytesPerPixel);
}

std::vector<unsigned char> EmissionImageBytes(
    const sf::Image& picture, const Bounds& rect, int bytesPerPixel, signed char threshold)
{
    // The negated comparisons that follow also reject NaN. Since sizes are truncated later, 2048.9
    // still passes as 2048 while 2049 does not.
    const float widthF = std::fabs(rect.right - rect.left), heightF = std::fabs(rect.bottom - rect.top);
    // The library takes no emission picture larger than this on either side.
    if (!(widthF < kMaxEmissionSide + 1.0f) || !(heightF < kMaxEmissionSide + 1.0f) || bytesPerPixel <= 0)
        return {};
    const std::size_t width = std::size_t(widthF), height = std::size_t(heightF);
    const std::size_t stride = std::size_t(bytesPerPixel);
    // Zero-filled, so a pixel that is skipped below simply stays empty.
    std::vector<unsigned char> bytes(width * height * stride, 0);
    const sf::Vector2u size = picture.getSize();
    std::size_t at = 0;
    // The loops run to the rectangle's edges; with edges that are not whole numbers they may visit more
    // pixels than the byte count holds, and those are dropped.
    for (float y = rect.top; y < rect.bottom; y += 1.0f) {
        // With left 0.5 and right 3.2 the width of 2.7 truncates to 2, yet x takes the three
        // values 0.5, 1.5 and 2.5; the size check below stops the surplus from running past the
        // end.
        for (float x = rect.left; x < rect.right; x += 1.0f) {
            if (at + stride > bytes.size())
                return bytes;
            unsigned char* out = &bytes[at];
            // Advanced before the tests, so a skipped pixel still takes up its place and later
            // ones do not shift.
            at += stride;
            // Must come before getPixel: it rules out negative coordinates, which cannot be cast
            // to unsigned, and those beyond the picture.
            const bool inside = x >= 0.0f && y >= 0.0f && x < float(size.x) && y < float(size.y);
            if (!inside)
                continue; // empty, like a pixel below the threshold
            const sf::Color pixel = picture.getPixel(unsigned(x), unsigned(y));
            // Alpha runs from 0 to 255 and the threshold from -128 to 127. A threshold of 100
            // drops alpha 99 and keeps 100; zero or a negative one drops nothing.
            if (int(pixel.a) < int(threshold))
                continue;
            // As nothing is dropped at 0, every pixel inside the picture becomes 64 here, fully
            // transparent ones included.
            if (threshold == 0) {
                std::fill(out, out + stride, 64);
            } else if (stride == 3) {
                out[0] = pixel.r;
                out[1] = pixel.g;
                out[2] = pixel.b;
            } else {
                out[0] = pixel.a;
            }
        }
    }
    return bytes;
}

} // namespace Core

CMagicParticle::~CMagicParticle() = default;

void CMagicParticle::Init()
{
    CContainer::Init();
    // The holder is empty only when there is no name. An unknown effect still gives a drawable, on
    // which the setters do nothing.
    if (Core::THolder<Core::CEmitter> emitter = Core::CreateContainerEmitter(*this)) {
        emitter->SetLoopMode(true);
        Core::AddEmitterChild(*this, emitter);
    }
}

CMagicParticleNoLoop::~CMagicParticleNoLoop() = default;

void CMagicParticleNoLoop::Init()
{
    CContainer::Init();
    if (Core::THolder<Core::CEmitter> emitter = Core::CreateContainerEmitter(*this)) {
        // Needed because Create has already switched looping on.
        emitter->SetLoopMode(false);
        Core::AddEmitterChild(*this, emitter);
    }
}

void CMagicParticleNoTail::Init()
{
    CContainer::Init();
    if (Core::THolder<Core::CEmitter> emitter = Core::CreateContainerEmitter(*this)) {
        // Create leaves the position mode as the effect has it, so it is set here, before the
        // child is added.
        emitter->SetPositionMode(false);
        emitter->SetLoopMode(true);
        Core::AddEmitterChild(*this, emitter);
    }
}
