#pragma once
// The park board strategy "Obstacles": the rubble and plants that block parts of the park map. At start it
// finds the obstacle objects ("Obstacle<n>", glows "Obstacle<n>_glow") and takes cleared ones off the map.
// When the pointer rests on an obstacle the player may clear, its glow lights and a pop-up offers to clear
// it; the pop-up's button makes it the obstacle being cleared. Finished hidden-object scenes (or typing
// "L") advance it; once enough progress is made, the next clearing check (event 63) plays the clearing
// effects, marks it cleared and, 2 s later, announces the new area. It also drives the first steps of the
// map tutorial around obstacles 0, 1 and 2.

#include "core3/Action.h"
#include "core3/Delegate.h"
#include "core3/UI/ControlBase.h"
#include "park/ParkObject.h"
#include "park/board/ParkBoardStrategyBase.h"

#include <vector>

class CParkScreen;
class CParkObstaclePopupWindow;
class CParkBoardValueData;
namespace Anims {
class CObstacleTutorialArrow;
}

class CObstaclesStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    explicit CObstaclesStrategy(Core::THolder<CParkScreen> screen);
    ~CObstaclesStrategy() override;

    void OnAllStarted() override;
    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    void OnRejected() override;
    void Update(const float& dt) override;
    std::string GetName() override { return "Obstacles"; }
    bool Init() override;

    // The obstacle number in an object's name (after its first ten characters, counted from 1) less one;
    // -1 when no number follows.
    static int ParseObstacleIndex(const std::string& name);
    Core::THolder<CParkObject> FindObstacleObject(int obstacle) const;
    void SetGlowVisible(const Core::THolder<CParkObject>& obstacle, bool visible);
    void ShowTutorialArrow();
    void PlayClearEffects(const Core::THolder<CParkObject>& obstacle);
    void SendProgressEvent(bool flag);
    void SendFinishedEvent();

    void OnObstacleCleared(int obstacle);
    void OnTypedCharacter(wchar_t character);
    void OnPlayButtonClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);

    Core::THolder<CParkObstaclePopupWindow> GetPopup() const;
    const std::vector<Core::THolder<CParkObject>>& GetObstacles() const { return m_obstacles; }
    const std::vector<Core::THolder<CParkObject>>& GetGlows() const { return m_glows; }
    Core::THolder<Anims::CObstacleTutorialArrow> GetTutorialArrow() const;

private:
    void OnHover(const Core::THolder<CParkObject>& object);
    void OnClick(const Core::THolder<CParkObject>& object, const Core::Vector2& position);
    void OnClearingCheck();
    void OnAutomaticClearing(const CParkBoardValueData& data);
    void HidePopup();
    void ScrollTo(int obstacle, int event);
    void Send(int id, CParkBoardValueData data);
    void Send(int id);

    Core::THolder<CParkObstaclePopupWindow> m_popup;
    Core::THolder<CParkObject> m_hovered;
    std::vector<Core::THolder<CParkObject>> m_obstacles;
    std::vector<Core::THolder<CParkObject>> m_glows;
    Core::THolder<Anims::CObstacleTutorialArrow> m_arrow;
    Core::THolder<CParkScreen> m_screen;
    bool m_suppressed = false;
    bool m_firstDialoguePending = false;
    Core::THolder<Core::IDelegate1<void, wchar_t>> m_charHandler;
    Core::THolder<Core::UI::CControlBase> m_playButton;
};
