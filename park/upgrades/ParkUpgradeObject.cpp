/*
 * Turns a map object's name into an upgrade name and a level, and hangs the matching clip, still
 * or generated animation on that object. Building happens in the constructor and can be repeated,
 * since each build first drops the earlier clip or still. The parsed name is the only link to the
 * upgrade's definition and, through its id, to the player's state. Showing and hiding act on the
 * clip first and then on the map object, which must not be null by then.
 */
#include "park/upgrades/ParkUpgradeObject.h"

#include "anims/park/folders/MapAnimations.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Emitter.h"
#include "core3/Sprite.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"
#include "core3/Video.h"
#include "park/upgrades/ParkUpgradeData.h"
#include "platform/theora/TheoraVideoClip.h"

#include <cmath>
#include <cstdlib>
#include <exception>

namespace {

const std::string kVideoFolder = "Images/Videos/";
constexpr int kBigSprite = 128;
constexpr int kEffectDepth = 7000;

// The leading decimal number of text (optional sign), 0 when there is none.
int ReadLevel(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

// Text that makes the conversion throw becomes an empty string, so a malformed object name is
// looked up as an empty name instead of ending in an exception.
std::wstring Wide(const std::string& text)
{
    try {
        return Utf8ToWString(text);
    } catch (const std::exception&) {
        return std::wstring();
    }
}

} // namespace

Core::THolder<CParkUpgradeObject> CParkUpgradeObject::Create(Core::THolder<CParkObject> object)
{
    return Core::THolder<CParkUpgradeObject>(new CParkUpgradeObject(std::move(object)));
}

CParkUpgradeObject::CParkUpgradeObject(Core::THolder<CParkObject> object)
    : m_object(std::move(object))
{
    BuildVisuals(m_object);
}

CParkUpgradeObject::~CParkUpgradeObject()
{
    // The clip or still is removed while the object it was added to is still held.
    ClearVisuals();
    if (m_object)
        m_object->Remove(false);
    m_object = {};
}

Core::THolder<Core::CVideo> CParkUpgradeObject::GetVideo() const { return m_video; }

Core::THolder<Core::CSprite> CParkUpgradeObject::GetStill() const { return m_still; }

void CParkUpgradeObject::ClearVisuals()
{
    if (m_still) {
        m_still->Remove(false);
        m_still = {};
    }
    if (m_video) {
        m_video->Remove(true);
        m_video = {};
    }
}

void CParkUpgradeObject::BuildVisuals(Core::THolder<Core::CContainer> target)
{
    // Old visuals go even when target is null. The null return also protects the use of m_object
    // below when the constructor was given an empty holder, because it passes that same holder as
    // target.
    ClearVisuals();
    if (!target)
        return;
    const std::vector<std::string> parts = SplitString(m_object->GetObjectName(), "_", -1);
    if (parts.empty())
        return;
    // A leading "place" shifts the upgrade and level by one part: "place_wheel_2" and "wheel_2"
    // both give upgrade "wheel" and level 2.
    const std::size_t offset = parts[0] == "place" ? 1 : 0;
    if (parts.size() > 4 && parts[3] == "video")
        BuildVideo(target, parts[4]);
    // A name too short to carry an upgrade and a level belongs to no upgrade.
    if (parts.size() < offset + 2) {
        m_upgradeName.clear();
        m_level = 0;
        return;
    }
    m_upgradeName = parts[offset];
    m_level = ReadLevel(parts[offset + 1]);
    // This has to follow the two assignments above, because the animation is looked up by them:
    // "wheel" and 2 ask for "wheel2".
    if (parts.size() == 4 && parts[3] == "softanim")
        BuildSoftAnimation(target);
}

void CParkUpgradeObject::BuildVideo(const Core::THolder<Core::CContainer>& target, const std::string& clip)
{
    // The size is read before the clip or still is added, so the new child cannot influence it.
    // Absolute differences keep it positive if the edges come in reverse order.
    const Core::Bounds bounds = target->GetBounds();
    const float width = std::fabs(bounds.right - bounds.left);
    const float height = std::fabs(bounds.bottom - bounds.top);
    m_videoName = clip;
    if (!CProfileManager::Instance().GetCurrentProfile().netbookMode) {
        m_video = Core::CVideo::Create(kVideoFolder + clip + ".ogg");
        if (!m_video)
            return;
        if (const Core::THolder<Core::CVideoPlayer> player = m_video->GetPlayer()) {
            player->SetFrameLayout(Core::CVideoPlayer::LayoutMaskBelow);
            if (TheoraVideoClip* video = player->GetClip())
                video->setAutoRestart(true);
        }
        m_video->SetScale(width, height);
        target->AddChild(m_video);
        return;
    }
    const Core::THolder<Core::CTextureResource> texture
        = Core::CTextureResource::CreateFromIntRect(kVideoFolder + clip + "_static.png", 0, 0, 0, 0, 1);
    if (!texture)
        return;
    // The texture starts with an all-zero rectangle, and the real one can only be set once the
    // loaded sheet tells its size.
    if (const Core::THolder<Core::CSheet> sheet = texture->GetSheet())
        texture->SetRect(0.0f, static_cast<float>(sheet->GetWidth()), 0.0f, static_cast<float>(sheet->GetHeight()));
    m_still = Core::CSprite::Create(texture, sf::Color(255, 255, 255, 255), 0);
    m_still->SetTransform(0.0f, 0.0f, width, height, 0.0f, 1.0f);
    target->AddChild(m_still);
}

void CParkUpgradeObject::BuildSoftAnimation(const Core::THolder<Core::CContainer>& target)
{
    // The static picture is cleared before the lookup, so a name without a registered animation
    // leaves the target with no children.
    target->RemoveAllChildren();
    const std::string name = m_upgradeName + std::to_string(m_level);
    const Core::THolder<Core::IContainerR> factory = Anims::MapAnimations::Get(name);
    if (!factory)
        return;
    const Core::THolder<Core::CContainer> animation = factory->Create();
    if (!animation)
        return;
    animation->SetScale(1.0f, 1.0f);
    target->AddChild(animation);
}

void CParkUpgradeObject::SetDetached(bool detached)
{
    // Hiding only switches the restart off, so the clip may have reached its end by the time the
    // object is shown again. That is why showing calls Play as well as restoring the restart.
    if (m_video) {
        if (const Core::THolder<Core::CVideoPlayer> player = m_video->GetPlayer()) {
            if (TheoraVideoClip* clip = player->GetClip())
                clip->setAutoRestart(!detached);
            if (!detached)
                player->Play();
        }
    }
    m_object->SetDetached(detached);
}

void CParkUpgradeObject::PlayUpgradeEffects(int& counter)
{
    // Exactly two parts means no "place" prefix and no video or animation suffix: "wheel_2"
    // passes, "place_wheel_2" does not.
    if (SplitString(m_object->GetObjectName(), "_", -1).size() != 2)
        return;
    const Core::THolder<Core::CContainer> picture = m_object->GetObjectChild();
    if (!picture)
        return;
    // A copy: the emitters join the same list.
    const std::list<Core::THolder<Core::CComponent>> children = picture->GetChildren();
    for (const Core::THolder<Core::CComponent>& child : children) {
        const Core::THolder<Core::CSprite> sprite = child.Cast<Core::CSprite>();
        const Core::THolder<Core::CTextureResource> texture = sprite ? sprite->GetTexture() : nullptr;
        if (!texture || texture->GetWidth() <= kBigSprite || texture->GetHeight() <= kBigSprite)
            continue;
        // The number is used up even if no effect is found for it. The caller passes the same
        // counter for several objects, so the numbering runs on: two big sprites in the first
        // object take 1 and 2, and the next object starts at 3.
        ++counter;
        const std::string name = CProfileManager::Instance().GetDeviceVariant(
            "Map_upgradeEffect_" + std::to_string(counter));
        if (name.empty())
            continue;
        const Core::THolder<Core::CEmitter> emitter = Core::CEmitter::Create(name);
        if (!emitter)
            continue;
        emitter->SetLoopMode(false);
        emitter->SetVisible(true);
        // The emitter's depth and the object's depth add up to 7000: an object at 1200 gets an
        // emitter at 5800.
        emitter->SetDepth(kEffectDepth - m_object->GetDepth());
        emitter->ChangeImage(sprite, 3, 100);
        emitter->SetPosition(sprite->GetPosition());
        picture->AddChild(emitter);
    }
}

// The definition is searched anew on each call and returned as a copy. An unmatched name gives the
// empty definition with id 0.
AD::ParkUpgradeData CParkUpgradeObject::GetData() const { return ParkUpgrades::FindByName(Wide(m_upgradeName)); }

int CParkUpgradeObject::GetUpgradeState() const { return ParkUpgrades::GetState(GetData().id); }
