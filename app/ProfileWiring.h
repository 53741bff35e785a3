#pragma once
// What the application wires between the profile manager and the engine: the profile manager's window,
// cursor and market services over the device, the input manager and the later game parts; the
// flip-book animation cache kept in the current player's profile; and the particle effects' netbook
// name lookup.

#include "app/profiles/ProfileServices.h"
#include "core3/FrameAnimationFiles.h"

#include <string>

class IApplicationParts;
struct FrameAnimationSet;

// The two forms of one parsed frame-list file, converted field by field: the engine's and the stored one.
FramedAnimationInfo ToEngineAnimation(const FrameAnimationSet& stored);
FrameAnimationSet ToStoredAnimation(const FramedAnimationInfo& info);

// The profile manager's services: full screen and keep-aspect through the device (nothing without a
// window), the cursor through the input manager (an empty name, or one no cursor class has, gives the
// system pointer back), the market through the game parts.
class CApplicationProfileServices : public IProfileServices {
public:
    explicit CApplicationProfileServices(IApplicationParts& parts);

    void SetFullScreen(bool on) override;
    void SetKeepAspect(bool on) override;
    void SetCursorByName(const std::string& className) override;
    void ResetMarket() override;

private:
    IApplicationParts& m_parts;
};

// The flip-book animation cache in the current player's profile (saved with it).
class CProfileAnimationCache : public IFramedAnimationCache {
public:
    bool Find(const std::string& path, FramedAnimationInfo& out) override;
    void Store(const std::string& path, const FramedAnimationInfo& info) override;
};

// The netbook variant of a particle effect's name (the profile manager's device variant).
std::string LookUpDeviceVariant(const std::string& name);
