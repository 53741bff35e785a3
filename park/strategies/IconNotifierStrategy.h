#pragma once
// Edge notifications: an object of the map that carries a notification ("harvestIcon", "hungryIcon",
// "NotifyHairIconAnim", ...) and lies off screen shows a copy of its picture in the interface's icon zone
// of that edge ("IconZone0" top, 1 left, 2 bottom, 3 right), slid along the edge towards it with its
// pointer turned to it. Hovering brightens the icon; a click scrolls the map to the object (event 10).
// Events 36 and 37 add and remove notifications.

#include "core3/Action.h"
#include "core3/Bounds.h"
#include "core3/Container.h"
#include "core3/UI/ControlBase.h"
#include "core3/MathTypes.h"
#include "park/ParkObject.h"
#include "park/board/ParkBoardStrategyBase.h"

#include <utility>
#include <vector>

class CParkScreen;

class CIconNotifierStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    using Entry = std::pair<Core::THolder<CParkObject>, Core::THolder<Core::CContainer>>;

    explicit CIconNotifierStrategy(Core::THolder<CParkScreen> screen);
    ~CIconNotifierStrategy() override;

    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    void OnRejected() override;
    void Update(const float& dt) override;
    std::string GetName() override { return "IconNotifier"; }
    bool Init() override;

    // The view's centre in map-scene coordinates.
    Core::Vector2 GetViewCentre() const;
    // Inclusive bounds (left, right, top, bottom) of a zone for the current view; all zero for others.
    Core::Bounds GetZoneRect(int zone) const;
    // The first zone (0 to 3) that holds the map-scene point; -1 when it lies on or near the screen.
    int FindZone(float x, float y) const;
    Core::THolder<Core::UI::CControlBase> GetZoneControl(int zone) const;
    void RefreshIcons();
    Core::THolder<CParkObject> FindObjectOfIcon(const Core::THolder<Core::CContainer>& icon) const;

    const std::vector<Entry>& GetIcons() const { return m_icons; }
    Core::THolder<Core::CContainer> GetHoveredIcon() const { return m_hovered; }

private:
    void AddNotification(Core::THolder<CParkObject> object, const std::string& name);
    void FadeBack();
    void Hover(const Core::Vector2& position);
    void Click(const Core::Vector2& position);

    Core::THolder<CParkScreen> m_screen;
    // In the order the notifications came.
    std::vector<Entry> m_icons;
    Core::Bounds m_map;
    Core::THolder<Core::CContainer> m_hovered;
};
