#pragma once
// One look of an upgradeable attraction on the park map: a map object whose name tells its upgrade and
// level ("[place_]<upgrade>_<level>[_<anything>_video_<clip>]" or "[place_]<upgrade>_<level>_softanim"),
// with the moving picture that name asks for: a looping clip "Images/Videos/<clip>.ogg" (its still
// "Images/Videos/<clip>_static.png" in netbook mode), or the generated map animation "<upgrade><level>".
// Level 0 is the attraction's first look, 1 to 3 its upgrade levels. Dropping the last holder takes the
// object off the map.

#include "app/ParkRecords.h"
#include "core3/RefCount.h"
#include "park/ParkObject.h"

#include <string>

namespace Core {
class CSprite;
class CVideo;
}

class CParkUpgradeObject : public Core::CRefCount {
public:
    // Wraps the object and builds its visuals at once.
    static Core::THolder<CParkUpgradeObject> Create(Core::THolder<CParkObject> object);
    explicit CParkUpgradeObject(Core::THolder<CParkObject> object);
    ~CParkUpgradeObject() override;

    Core::THolder<CParkObject> GetParkObject() const { return m_object; }
    std::string GetUpgradeName() const { return m_upgradeName; }
    int GetLevel() const { return m_level; }
    Core::THolder<Core::CVideo> GetVideo() const;
    Core::THolder<Core::CSprite> GetStill() const;

    // Hiding lets the clip run out; showing loops it again. Then the object is detached or put back.
    void SetDetached(bool detached);
    void ClearVisuals();
    // Reads the name again and rebuilds the clip, still or animation into target (the object itself).
    void BuildVisuals(Core::THolder<Core::CContainer> target);
    // Starts the sparkle of an applied level on every big sprite (wider and higher than 128) of the
    // object's picture, numbering the effects through counter; only plain "<upgrade>_<level>" objects.
    void PlayUpgradeEffects(int& counter);

    AD::ParkUpgradeData GetData() const;
    int GetUpgradeState() const;

private:
    void BuildVideo(const Core::THolder<Core::CContainer>& target, const std::string& clip);
    void BuildSoftAnimation(const Core::THolder<Core::CContainer>& target);

    Core::THolder<CParkObject> m_object;
    std::string m_upgradeName;
    int m_level = 0;
    std::string m_videoName;
    Core::THolder<Core::CVideo> m_video;
    Core::THolder<Core::CSprite> m_still;
};
