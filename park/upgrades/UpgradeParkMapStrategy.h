#pragma once
// The park board strategy "UpgradeParkMap": it turns the attractions drawn on the map into upgradeable
// things. At start it wraps every map object whose name begins with an upgrade's name (or "place_" and
// the name) in an upgrade object and groups them under one control per upgrade; in the game program it
// puts up the upgrade signs. Then it routes the map's pointer events to the controls and signs, has the
// map scroll to an attraction before the park screen opens its upgrade panel (the castle's own panel for
// a castle part), fades the signs, announces level changes (event 20) and drives the castle's story
// steps: story dialogues at 5, 10 and 12 castle parts, the Mystery Castle scene at 15 and a new area with
// the last level of castle part 31.

#include "core3/Action.h"
#include "park/board/ParkBoardStrategyBase.h"
#include "park/board/ParkBoardValueData.h"
#include "park/upgrades/ParkUpgradeObjectControl.h"

#include <list>
#include <map>
#include <string>
#include <unordered_map>

class CParkScreen;
class CParkUpgradeSignButton;

class CUpgradeParkMapStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    using ControlHolder = CParkUpgradeObjectControl::Holder;
    using CastleControls = std::map<int, ControlHolder>;

    explicit CUpgradeParkMapStrategy(Core::THolder<CParkScreen> screen);
    ~CUpgradeParkMapStrategy() override;

    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    void OnRejected() override;
    void Update(const float& dt) override;
    std::string GetName() override { return "UpgradeParkMap"; }
    bool Init() override;

    ControlHolder FindControlForObject(const Core::THolder<CParkObject>& object) const;
    ControlHolder FindControlForSign(const Core::THolder<CParkObject>& sign) const;
    ControlHolder GetControl(const std::string& upgradeName) const;
    const std::unordered_map<std::string, ControlHolder>& GetControls() const { return m_controls; }
    const CastleControls& GetCastleControls() const { return m_castleControls; }
    bool AreSignsSuppressed() const { return m_suppressed; }

    // Handlers of the controls' and signs' events, and the delayed castle steps.
    void OnLevelChanged(ControlHolder control);
    void OnUpgradeUnlocked(std::string upgradeName);
    void OnSignClicked(Core::THolder<CParkUpgradeSignButton> sign);
    void OnSignFadeFinished(Core::THolder<CParkObject> sign, bool shown);
    void OnCastleUpgradeApplied(ControlHolder control);
    void ShowNewAreaAfterCastle();
    void PlayCastleDialogue(std::string dialogueId);

private:
    struct PendingFocus {
        bool active = false;
        ControlHolder control;
        Core::THolder<CParkObject> object;
        void Set(ControlHolder c, Core::THolder<CParkObject> o)
        {
            control = std::move(c);
            object = std::move(o);
            active = true;
        }
        void Reset()
        {
            active = false;
            control = {};
            object = {};
        }
    };

    void CreateUpgradeSign(const ControlHolder& control);
    void FocusUpgrade(const ControlHolder& control);
    void OpenPendingPanel(const ControlHolder& control, const Core::THolder<CParkObject>& object);
    void OnClick(const Core::THolder<CParkObject>& object);
    void OnHover(const Core::THolder<CParkObject>& object, bool entered);
    void FadeSigns(float to);
    void ToggleSigns(bool show);
    void Send(int id, CParkBoardValueData data = {});

    bool m_suppressed = false;
    Core::CActionWorker m_toggleWorker;
    Core::THolder<CParkScreen> m_screen;
    std::list<Core::THolder<CParkObject>> m_hiddenSigns;
    CastleControls m_castleControls;
    std::unordered_map<std::string, ControlHolder> m_controls;
    // The order the controls were made in, which the per-frame update and the refreshes follow.
    std::list<ControlHolder> m_controlOrder;
    std::unordered_map<std::string, Core::THolder<CParkUpgradeObject>> m_upgradeObjects;
    PendingFocus m_pending;
};
