/*
 * Passes the profile manager's settings on to the engine and keeps parsed animations in the
 * profile. The services object holds no state but a reference to the game parts; the device and
 * the input manager are looked up on each call. The cache translates between the engine's and the
 * stored form at its border, and it asks for the current profile each time, so a change of profile
 * changes the cache with it.
 */
#include "app/ProfileWiring.h"

#include "app/ApplicationParts.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Component.h"
#include "core3/Device.h"
#include "core3/UI/InputManager.h"

FramedAnimationInfo ToEngineAnimation(const FrameAnimationSet& stored)
{
    FramedAnimationInfo info;
    info.filePath = stored.fileName;
    for (const auto& [name, entry] : stored.sequences) {
        // Indexing creates the entry under the map key; the name inside it is copied separately,
        // so a key and a name that differ both survive the round trip.
        FrameSequenceInfo& sequence = info.sequences[name];
        sequence.name = entry.name;
        sequence.mirrorX = entry.mirrorX;
        sequence.mirrorY = entry.mirrorY;
        sequence.frames = entry.frames;
        sequence.frameDuration = entry.frameDuration;
    }
    for (const auto& [name, rect] : stored.frames) {
        FrameRectInfo& frame = info.frames[name];
        frame.name = rect.name;
        frame.bottom = rect.bottom;
        frame.right = rect.right;
        frame.left = rect.left;
        frame.top = rect.top;
    }
    info.sheetPath = stored.sheetPath;
    return info;
}

FrameAnimationSet ToStoredAnimation(const FramedAnimationInfo& info)
{
    FrameAnimationSet stored;
    stored.fileName = info.filePath;
    for (const auto& [name, sequence] : info.sequences) {
        FrameAnimationEntry& entry = stored.sequences[name];
        entry.name = sequence.name;
        entry.mirrorX = sequence.mirrorX;
        entry.mirrorY = sequence.mirrorY;
        entry.frames = sequence.frames;
        entry.frameDuration = sequence.frameDuration;
    }
    for (const auto& [name, frame] : info.frames) {
        FrameAnimationRect& rect = stored.frames[name];
        rect.name = frame.name;
        rect.bottom = frame.bottom;
        rect.right = frame.right;
        rect.left = frame.left;
        rect.top = frame.top;
    }
    stored.sheetPath = info.sheetPath;
    return stored;
}

// The parts are kept by reference and must outlive this object.
CApplicationProfileServices::CApplicationProfileServices(IApplicationParts& parts)
    : m_parts(parts)
{
}

void CApplicationProfileServices::SetFullScreen(bool on)
{
    Core::CDevice& device = Core::CDevice::Instance();
    // Without a window the request is dropped here, not remembered for a later one.
    if (!device.GetWindow())
        return;
    if (on)
        device.RecreateWindow();
    else
        device.SwitchToWindowed();
}

void CApplicationProfileServices::SetKeepAspect(bool on) { Core::CDevice::Instance().SetLetterbox(on); }

void CApplicationProfileServices::SetCursorByName(const std::string& className)
{
    Core::THolder<Core::CComponent> cursor;
    if (!className.empty())
        cursor = m_parts.CreateCursor(className);
    // The cursor carries its class name; the input manager hides the system pointer while it is set.
    if (cursor)
        cursor->SetName(std::wstring(className.begin(), className.end()));
    // Called with an empty holder too: returning early for an empty name would leave the previous
    // cursor in place.
    Core::CInputManager::Instance().SetCursor(cursor);
}

void CApplicationProfileServices::ResetMarket() { m_parts.ResetMarket(); }

bool CProfileAnimationCache::Find(const std::string& path, FramedAnimationInfo& out)
{
    const auto& cache = CProfileManager::Instance().GetCurrentProfile().frameAnimationCache;
    const auto it = cache.find(path);
    if (it == cache.end())
        return false;
    // Replaces the caller's whole value, so nothing from an earlier lookup stays in it; on a miss
    // it is left untouched.
    out = ToEngineAnimation(it->second);
    return true;
}

void CProfileAnimationCache::Store(const std::string& path, const FramedAnimationInfo& info)
{
    FrameAnimationSet stored = ToStoredAnimation(info);
    // The file keys each entry by its own file name.
    stored.fileName = path;
    // A second Store for the same path replaces the first entry, where a plain insert would keep
    // the old one.
    CProfileManager::Instance().GetCurrentProfile().frameAnimationCache.insert_or_assign(
        path, std::move(stored));
}

std::string LookUpDeviceVariant(const std::string& name)
{
    return CProfileManager::Instance().GetDeviceVariant(name);
}
