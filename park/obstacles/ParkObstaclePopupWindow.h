#pragma once
// The small window over an obstacle that the player may clear. It is a park map object itself (kind 11),
// so the board's hit tests and events reach it. It offers a button that starts the clearing, or tells why
// the obstacle cannot be started now (the gloves are missing, another obstacle is being cleared); over the
// obstacle being cleared its text animates with 0 to 3 dots.

#include "anims/park/ObstaclePopup.h"
#include "core3/Action.h"

namespace Anims {
class CButtonBase1;
}

class CParkObstaclePopupWindow : public Anims::CObstaclePopup {
public:
    static Core::THolder<CParkObstaclePopupWindow> Create();
    CParkObstaclePopupWindow();
    ~CParkObstaclePopupWindow() override;

    void SetObstacle(int obstacle);
    int GetObstacle() const { return m_obstacle; }
    bool IsButtonHovered() const { return m_hovered; }
    bool IsAllowed() const { return m_allowed; }
    bool IsClearing() const { return m_clearing; }

    // Hover tracking of the button for a pointer at position (world coordinates).
    void OnPointerMove(const Core::Vector2& position);
    void EndHover();
    // With the button hovered and allowed: the obstacle becomes the one being cleared and the pop-up hides.
    void StartClearing();
    void Update(const float& dt);

private:
    Core::CActionWorker m_worker;
    bool m_hovered = false;
    int m_obstacle = -1;
    bool m_allowed = false;
    bool m_clearing = false;
    int m_dots = 0;
    float m_dotTime = 0.0f;
};
