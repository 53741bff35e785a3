#pragma once
// The arcade zone: once unlocked (the profile's short list 5, element 2), an icon button stands on the
// map at the first object whose name begins with "place_ArcadeZonePopup". Hovering plays its clips; a
// click opens the arcade window through the park screen and closes the two tutorials that point at the
// zone. The end of "StoryDialogue 6" places the button and scrolls the map to it; the overview's
// "ArcadeButton" opens the window a second later. While the overview shows, the button does not react.

#include "core3/Action.h"
#include "park/ParkObject.h"
#include "park/board/ParkBoardStrategyBase.h"

class CParkScreen;
namespace Anims {
class CArcadeZoneIconButton;
}

class CArcadeZoneStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    explicit CArcadeZoneStrategy(Core::THolder<CParkScreen> screen);
    ~CArcadeZoneStrategy() override;

    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    void Update(const float& dt) override;
    std::string GetName() override { return "ArcadeZone"; }
    bool Init() override;

    void PlaceIconButton();
    static bool IsArcadeObject(Core::THolder<CParkObject> object);
    void OpenWindow();
    static bool IsUnlocked();

    Core::THolder<Anims::CArcadeZoneIconButton> GetIconButton() const;

private:
    Core::THolder<CParkScreen> m_screen;
    Core::THolder<Anims::CArcadeZoneIconButton> m_iconButton;
    bool m_blocked = false;
};
