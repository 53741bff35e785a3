/*
 * Gives a map spot its link to the saved decoration and its glows. The state is looked up in the
 * current profile by the spot's name whenever it is needed, and FindSprite digs out the
 * decoration's sprite, without which no glow is made. Hover and selection share the pulsing flag
 * and the selection glow: on a selected spot the pointer recolours the existing glow instead of
 * adding a second one. The decoration strategy reads the pulsing flag to decide which spots to
 * blink.
 */
#include "park/decor/ParkDecorObject.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "sfgfx/Texture.h"

#include <cctype>
#include <cmath>

namespace {

constexpr int kUnlockList = 5;
// "Images/ParkDecor/Glow/Glow_{0}.png" with the capitalised decoration class name.
const char* const kGlowPrefix = "Images/ParkDecor/Glow/Glow_";
const char* const kGlowSuffix = ".png";

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

} // namespace

const sf::Color CParkDecorObject::kSelectionColour(109, 217, 243, 255);
const sf::Color CParkDecorObject::kHoverColour(255, 255, 0, 255);
const sf::Color CParkDecorObject::kNormalColour(255, 255, 255, 255);

namespace ParkDecor {

Core::THolder<Core::CContainer> ToContainer(const Core::THolder<Core::CComponent>& component)
{
    return component.Cast<Core::CContainer>();
}

Core::THolder<Core::CSprite> ToSprite(const Core::THolder<Core::CComponent>& component)
{
    return component.Cast<Core::CSprite>();
}

std::string CapitalizeFirst(const std::string& text)
{
    std::string result = text;
    if (!result.empty())
        result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

} // namespace ParkDecor

CParkDecorObject::CParkDecorObject(std::string spotName)
    : m_spotName(std::move(spotName))
{
    // Looking up the state already creates a missing record, so the right profile has to be
    // current when a spot is constructed.
    if (GetSpotState().hasDecoration)
        m_pulsing = false;
}

CParkDecorObject::~CParkDecorObject() = default;

// The const covers the spot alone: the reference can be written through, and the call may insert a
// record into the profile. Since the lookup is repeated each time, the spot follows a change of
// the current profile.
DecorationEntry& CParkDecorObject::GetSpotState() const { return Profile().decorations.owned[m_spotName]; }

bool CParkDecorObject::IsLocked() const
{
    const std::vector<int16_t>& unlocks = Profile().shortLists[kUnlockList];
    if (m_spotIndex < 0 || static_cast<std::size_t>(m_spotIndex) >= unlocks.size())
        return true;
    // A value above 0 means unlocked. With the entries 1, 0, 1 the spots 0 and 2 are open, spot 1
    // is locked, and so is spot 3, which has no entry.
    return unlocks[static_cast<std::size_t>(m_spotIndex)] <= 0;
}

Core::THolder<Core::CSprite> CParkDecorObject::FindSprite() const
{
    Core::THolder<Core::CSprite> found;
    const Core::THolder<Core::CContainer> picture = GetObjectChild();
    if (!picture)
        return found;
    for (const Core::THolder<Core::CComponent>& child : picture->GetChildren()) {
        const Core::THolder<Core::CContainer> container = ParkDecor::ToContainer(child);
        if (!container)
            continue;
        for (const Core::THolder<Core::CComponent>& inner : container->GetChildren()) {
            if (const Core::THolder<Core::CSprite> sprite = ParkDecor::ToSprite(inner)) {
                found = sprite;
                // Leaves just the inner loop, so a later container with a sprite still replaces
                // the one found here.
                break;
            }
        }
    }
    return found;
}

Core::THolder<Core::CSprite> CParkDecorObject::CreateGlowSprite() const
{
    const Core::THolder<Core::CSprite> decoration = FindSprite();
    if (!decoration)
        return {};
    Core::Vector2 position = decoration->GetPosition();
    const DecorationEntry& state = GetSpotState();
    const std::string file = kGlowPrefix + ParkDecor::CapitalizeFirst(state.decoration) + kGlowSuffix;
    const Core::THolder<Core::CTextureResource> texture
        = Core::CTextureResource::CreateFromIntRect(file, 0, 0, 0, 0, 2);
    // The glow is sized by its own picture, not by the decoration. Both sizes stay 0 when the
    // sheet or its texture is not there.
    float width = 0.0f;
    float height = 0.0f;
    if (const Core::THolder<Core::CSheet> sheet = texture->GetSheet()) {
        if (const sf::Texture* picture = sheet->GetTexture()) {
            width = static_cast<float>(picture->getSize().x);
            height = static_cast<float>(picture->getSize().y);
        }
    }
    const Core::THolder<Core::CSprite> glow = Core::CSprite::Create(texture, kNormalColour, 0);
    // The decoration is mirrored by its container's scale, but the glow hangs on the spot, outside
    // that scale. A sprite at x = 30 appears at -30, so the glow must go there too.
    if (state.flipped)
        position.x = -position.x;
    glow->SetTransform(position.x, position.y, width, height, 0.0f, 1.0f);
    return glow;
}

void CParkDecorObject::ShowHoverGlow()
{
    // Also guarantees that CreateGlowSprite below returns a sprite, as it fails only when
    // FindSprite does.
    if (!FindSprite())
        return;
    if (m_selectionGlow) {
        // Pulsing goes off so that the strategy's Update does not overwrite the full opacity set
        // on the next line.
        m_pulsing = false;
        SetOpacity(1.0f);
        m_selectionGlow->SetColor(kHoverColour);
        return;
    }
    // Two enter events without a leave between them would otherwise put two glows on the spot.
    if (m_hoverGlow)
        m_hoverGlow->Remove(false);
    m_hoverGlow = CreateGlowSprite();
    m_hoverGlow->SetColor(kHoverColour);
    // CreateGlowSprite mirrors the glow's position; its picture is mirrored here by reversing the
    // x scale.
    if (GetSpotState().flipped) {
        const Core::Vector2 scale = m_hoverGlow->GetScale();
        m_hoverGlow->SetScale(-scale.x, scale.y);
    }
    AddChild(m_hoverGlow);
}

void CParkDecorObject::HideHoverGlow()
{
    const Core::THolder<Core::CSprite> sprite = FindSprite();
    if (!sprite)
        return;
    sprite->SetColor(m_selectionGlow ? kSelectionColour : kNormalColour);
    // Resumes the blink that ShowHoverGlow stopped. A decorated spot that is not selected keeps
    // its pulsing flag as it is.
    if (!GetSpotState().hasDecoration || m_selectionGlow) {
        m_pulsing = true;
        if (m_selectionGlow)
            m_selectionGlow->SetColor(kSelectionColour);
    }
    if (m_hoverGlow) {
        // The local holder keeps the glow alive until Remove has run, while the member is already
        // empty and HasHoverGlow reports false.
        const Core::THolder<Core::CSprite> glow = m_hoverGlow;
        m_hoverGlow = {};
        glow->Remove(false);
    }
}

void CParkDecorObject::SetSelected(bool selected)
{
    const Core::THolder<Core::CSprite> sprite = FindSprite();
    if (sprite)
        sprite->SetColor(selected ? kSelectionColour : kNormalColour);
    // Deselecting does not depend on a sprite, so the glow goes even when the picture is no longer
    // there.
    if (!selected) {
        if (m_selectionGlow) {
            const Core::THolder<Core::CSprite> glow = m_selectionGlow;
            m_selectionGlow = {};
            glow->Remove(false);
        }
        return;
    }
    // Calling this again on a selected spot changes nothing but the tint, so the strategy can
    // repeat it freely.
    if (m_selectionGlow || !sprite)
        return;
    m_selectionGlow = CreateGlowSprite();
    m_selectionGlow->SetColor(kSelectionColour);
    AddChild(m_selectionGlow);
}

void CParkDecorObject::Remove(bool unload)
{
    // The glows were added as children of the spot, so just the extra holders are dropped here.
    m_hoverGlow = {};
    m_selectionGlow = {};
    CParkObject::Remove(unload);
}
