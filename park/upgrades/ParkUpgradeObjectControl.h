#pragma once
// One attraction upgrade on the park map: every look of the upgrade (its upgrade objects, one or more per
// level), the level on show, buying a level (price, profile, sound, statistics, sparkle), previews for the
// upgrade panels, the name that follows the pointer over a bought attraction, and the map points the
// camera scrolls to and the sign stands at. An ordinary upgrade shows one level at a time; a castle part
// shows every applied level (plus a previewed one).

#include "app/ParkRecords.h"
#include "core3/Action.h"
#include "core3/Event.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"
#include "park/ParkObject.h"
#include "park/upgrades/ParkUpgradeObject.h"

#include <array>
#include <list>
#include <string>
#include <vector>

namespace Anims {
class CUpgradeNameAnim;
}

class CParkUpgradeObjectControl : public Core::CRefCount, public Core::CActionWorker {
public:
    using Holder = Core::THolder<CParkUpgradeObjectControl>;

    static Holder Create();
    CParkUpgradeObjectControl();
    ~CParkUpgradeObjectControl() override;

    // Raised with the negative price after a level was applied.
    Core::CEvent1<int>& GetCoinsEvent() { return m_coinsEvent; }
    // Raised with the control whenever a level is put on show.
    Core::CEvent1<Holder>& GetLevelChangedEvent() { return m_levelChanged; }
    // Raised with the control when a level of a castle part was applied.
    Core::CEvent1<Holder>& GetCastleAppliedEvent() { return m_castleApplied; }
    // Raised with the definition's unlock name once all three levels of a castle part are applied.
    Core::CEvent1<std::string>& GetUpgradeUnlockedEvent() { return m_upgradeUnlocked; }

    // Adds the object and shows it when its level is the one the profile holds (for a castle part: when
    // its level is applied); hides it otherwise. The definition is copied from the object.
    void AddUpgradeObject(Core::THolder<CParkUpgradeObject> object);
    // An extra map object hidden while its level (0 to 3) is on show or applied.
    void AttachLevelObject(int level, Core::THolder<CParkObject> object);
    void SetSign(Core::THolder<CParkObject> sign) { m_sign = std::move(sign); }
    Core::THolder<CParkObject> GetSign() const { return m_sign; }

    int GetLevel() const { return m_level; }
    // Previews a level (nothing when it is already on show).
    void ShowLevel(int level);
    // Ends a preview: back to the bought level (level 0 when none).
    void RestoreLevel();
    // Buys the level: records it, shows it, spends its price, counts the statistics, plays the sparkle and
    // the sound, and takes an ordinary upgrade's sign off the map. The caller checks the price first.
    void ApplyLevel(int level);
    bool IsLevelApplied(int level) const;

    std::string GetUpgradeName() const;
    AD::ParkUpgradeData GetData() const { return m_data; }
    int GetUpgradeState() const;
    // The first object of the level whose picture has content; empty when none.
    Core::THolder<CParkUpgradeObject> FindUpgradeObject(int level) const;
    std::list<Core::THolder<CParkUpgradeObject>> GetUpgradeObjectsOfLevel(int level) const;
    const std::vector<Core::THolder<CParkUpgradeObject>>& GetUpgradeObjects() const { return m_objects; }

    // A bought upgrade shows a level above 0 and has been made available by an unlock entry.
    bool IsBought() const;
    bool IsAvailable() const { return !m_unavailable; }
    // States -2 and -3 are locked.
    bool IsLocked() const;
    // Available once one of the unlock entries naming this upgrade has been granted.
    void UpdateAvailability();
    // Every ordinary upgrade has a sign; of the castle only part 30, once unlock entry 3 is granted and
    // while fewer than 15 castle parts are applied.
    bool WantsSign() const;
    void RebuildVisuals();

    // Map-scene points: the anchor (the position of the object with the fewest "_" in its name, shown
    // ones only for an ordinary upgrade; remembered per id for the run), the focus point and the sign
    // point (anchor plus the definition's offsets), and the panel position.
    Core::Vector2 GetAnchor();
    Core::Vector2 GetFocusPoint();
    Core::Vector2 GetSignPoint();
    Core::Vector2 GetPosition() const;

    // The name marker: made on hover over a bought ordinary attraction, moved to the pointer (map
    // coordinates) and shown at its first move, removed 0.1 s after leaving or at once on a click.
    void BeginHover();
    void MoveHoverMarker(float x, float y);
    void EndHoverLater();
    void EndHover();
    Core::THolder<Anims::CUpgradeNameAnim> GetHoverMarker() const;

    // Its own actions, then the sign's frame update.
    void Update(const float& dt);

private:
    void SetLevel(int level);
    void RemoveMarker();
    void HideLevelObject(int level);
    Holder Self() { return Holder(this); }

    Core::CEvent1<int> m_coinsEvent;
    Core::CEvent1<Holder> m_levelChanged;
    Core::CEvent1<Holder> m_castleApplied;
    Core::CEvent1<std::string> m_upgradeUnlocked;
    std::vector<int> m_unlockEntries;
    Core::THolder<Anims::CUpgradeNameAnim> m_marker;
    std::vector<Core::THolder<CParkUpgradeObject>> m_objects;
    AD::ParkUpgradeData m_data;
    std::array<Core::THolder<CParkObject>, 4> m_levelObjects;
    Core::THolder<CParkObject> m_sign;
    int m_level = 0;
    bool m_unavailable = true;
};
