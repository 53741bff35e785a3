#pragma once
// The park map's camera strategy: turns the park screen's mouse events into camera movement (drag with
// glide, scroll-to tweens, jumps, following a walking map object) and into map-space mouse events for the
// other strategies, keeps the board's view position current, shows the map rays, and runs the two
// zoomed-out modes: the overview ("EyeButton") and the scene selection ("PlayButton") with its scene
// entrances, their hover looks and the reveal of newly opened scenes.

#include "core3/Action.h"
#include "core3/Component.h"
#include "core3/Container.h"
#include "core3/MathTypes.h"
#include "park/board/ParkBoardStrategyBase.h"
#include "sfgfx/Mouse.h"

#include <list>
#include <string>
#include <vector>

namespace Core {
class CComponent;
class CContainer;
class CEmitter;
namespace UI {
    class CControlBase;
}
}

class CContentView;
class CParkScreen;
class CParkScenePopupBase;

// (2t)^3 / 2 below one half, 1 - (2 - 2t)^3 / 2 above.
float EaseInOutCubic(float t);
float EaseInCubic(float t);
float EaseOutCubic(float t);

class CScrollMapStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;
    using EntranceHolder = Core::THolder<CParkScenePopupBase>;

    static constexpr float kOverviewZoom = 3.0f;

    CScrollMapStrategy(Core::THolder<CContentView> camera, Core::THolder<CParkScreen> screen,
        ControlHolder scenePanel);
    ~CScrollMapStrategy() override;

    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    void OnRejected() override;
    void Update(const float& dt) override;
    bool Init() override;

    // Click handlers of the interface's "EyeButton" and "PlayButton".
    void EnterOverview(ControlHolder clicked);
    void OnPlayButtonClick(ControlHolder clicked);
    void OnEyeButtonClick(ControlHolder clicked, const Core::Vector2& position, sf::Mouse::Button button);
    void OnPlayButtonClicked(ControlHolder clicked, const Core::Vector2& position, sf::Mouse::Button button);
    // The check box "show locked scenes".
    void OnShowLockedScenesChanged(ControlHolder box);

    // Sends id with the map-space pointer position.
    void SendMapMouseEvent(int id);
    // Drops the followed component and untoggles the interface's follow button.
    void StopFollowing();

    // Scene entrances.
    void SetUpOpenedScene(const std::wstring& name, EntranceHolder entrance);
    void OnOpenedSceneEnter(ControlHolder entrance);
    void OnOpenedSceneLeave(ControlHolder entrance);
    void OnSceneEntranceEnter(ControlHolder entrance);
    void OnSceneEntranceLeave(ControlHolder entrance);

    // The reveal of newly opened scenes at the end of the scene selection's zoom-out.
    void RevealNewScenes();
    void PlayNewSceneEffects(EntranceHolder entrance);
    void AddOpenedGlow(EntranceHolder entrance);
    void EnableScenePanel();

    // The pointer in camera coordinates, through the camera's present view.
    Core::Vector2 GetMapPointerPosition() const;

    // State, for the park screen and tests.
    const Core::Vector2& GetViewCentre() const { return m_viewCentre; }
    float GetZoom() const { return m_zoom; }
    bool IsOverview() const { return m_overview; }
    bool IsSceneSelection() const { return m_sceneSelection; }
    bool IsTweening() const { return m_tweening; }
    bool IsGliding() const { return m_gliding; }
    bool IsButtonDown() const { return m_buttonDown; }
    const Core::Vector2& GetGlideVelocity() const { return m_glideVelocity; }
    float GetTweenDuration() const { return m_tweenDuration; }
    const Core::Vector2& GetTweenTarget() const { return m_tweenTarget; }
    Core::THolder<Core::CComponent> GetFollowed() const { return m_followed; }
    const std::vector<EntranceHolder>& GetPendingReveals() const { return m_pendingReveals; }
    bool GetDesignMode() const { return m_designMode; }
    float GetFollowTimer() const { return m_followTimer; }
    Core::THolder<Core::CContainer> GetMapRayLayer() const { return m_mapRayLayer; }
    Core::THolder<Core::CContainer> GetOverlayRayLayer() const { return m_overlayRayLayer; }
    const std::list<Core::THolder<Core::CEmitter>>& GetRayEmitters() const { return m_rayEmitters; }

private:
    void InitEntrances();
    // The open scenes whose scene file exists; the others, and open scenes without an entrance, are
    // logged.
    std::vector<std::wstring> PlayableOpenScenes() const;
    void PrepareSceneSelection();
    // Returns true when the scene panel consumed the event.
    bool HandleScenePanelInput(int id);
    void ExitOverviewCheck();
    void PlaceMapRayLayer(const Core::Vector2& centre);
    void SendSimple(int id);
    void ScrollTo(CParkBoardValueData* data);
    void StartFade(Core::THolder<Core::CComponent> target, float to, float duration);

    std::list<Core::THolder<Core::CEmitter>> m_rayEmitters;
    Core::THolder<Core::CContainer> m_mapRayLayer;
    Core::THolder<Core::CContainer> m_overlayRayLayer;
    std::vector<EntranceHolder> m_pendingReveals;
    Core::THolder<Core::CComponent> m_followed;
    Core::THolder<CContentView> m_camera;
    Core::Vector2 m_viewCentre;
    Core::Vector2 m_tweenStart;
    Core::Vector2 m_tweenTarget;
    Core::Vector2 m_lastPointer { 100.0f, 100.0f };
    Core::Vector2 m_mapSize { 5040.0f, 3150.0f };
    Core::Vector2 m_glideVelocity;
    bool m_gliding = false;
    float m_zoom = 1.0f;
    bool m_buttonDown = false;
    bool m_tweening = false;
    float m_tweenDuration = 1.0f;
    float m_tweenElapsed = 1.0f;
    float m_zoomStart = 3.0f;
    float m_zoomTarget = 1.0f;
    Core::THolder<CParkScreen> m_screen;
    bool m_overview = false;
    ControlHolder m_scenePanel;
    bool m_sceneSelection = false;
    bool m_clickLatch = false;
    Core::Vector2 m_rayLayerScale { 1.1f, 1.1f };
    bool m_designMode = false;
    float m_followTimer = 0.0f;
    // The open scenes offered in the scene selection, taken when the entrances are dressed.
    std::vector<std::wstring> m_playable;
};
