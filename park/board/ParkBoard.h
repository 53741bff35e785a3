#pragma once
// The park board: one per park screen. It owns the strategies of the park map, delivers board events to
// their subscribers, keeps the map scene and the state several strategies share (view position, tutorial
// step, depth table, the per-visit quest flag) and the block flags that pause parts of the map while a
// modal sequence runs. Main thread only.

#include "core3/Action.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"
#include "core3/UI/ControlBase.h"
#include "park/board/ParkBoardEvents.h"
#include "park/board/ParkBoardStrategyBase.h"
#include "park/board/ParkBoardValueData.h"
#include "park/board/ParkMapScene.h"

#include <list>
#include <string>
#include <unordered_map>

class CParkBoard : public Core::CRefCount, public Core::CActionWorker {
public:
    using StrategyHolder = Core::THolder<CParkBoardStrategyBase>;

    CParkBoard();
    ~CParkBoard() override;

    // Appends the strategy; only strategies added before StartStrategies take part.
    void AddStrategy(StrategyHolder strategy);
    // Attaches (Init) and subscribes every strategy in order, drops those whose Init failed (after their
    // OnRejected), then calls OnAllStarted on the others. Called once.
    void StartStrategies();
    // Hands the event to the id's subscribers in subscription order, then to the subscribers of every
    // event. Handlers may send further events; those are delivered completely first.
    void SendEvent(int id, CParkBoardValueData* data);
    // Events 2, 7 or 9 (over the interface) and 5 with the position, unless map input is blocked.
    void SendMouseDown(const Core::Vector2& position);
    void SendMouseMove(const Core::Vector2& position, bool overInterface);
    void SendMouseUp(const Core::Vector2& position);
    // The board's actions (unless flag 1), then the strategies (only the walker and the train under flag 2).
    void Update(const float& dt);

    // The flags are a list: two holders of one flag keep it set until both have removed it.
    void AddBlockFlag(int flag);
    void RemoveBlockFlag(int flag);
    // True when every bit of flags is set.
    bool HasBlockFlags(int flags) const;
    int GetBlockFlags() const { return m_blockFlags; }

    // Starts the hidden-object scene: stores it as the scene to open and queues a fade from the park
    // screen (the parent of the scene root) to a new scene loading screen.
    void EnterScene(const std::wstring& sceneName);

    // Keeps the scene and puts it into a new scene root of its own.
    void SetScene(Core::THolder<CParkMapScene> scene);
    Core::THolder<Core::UI::CControlBase> GetSceneRoot() const { return m_sceneRoot; }
    Core::THolder<CParkMapScene> GetScene() const { return m_scene; }

    // OnRejected on every strategy, the strategies released, the board's actions cleared.
    void RemoveStrategies();
    // RemoveStrategies, then the scene root and the scene leave their parents.
    void Shutdown();

    // The first strategy whose name is name; empty when none.
    StrategyHolder FindStrategy(const std::string& name) const;
    const std::list<StrategyHolder>& GetStrategies() const { return m_strategies; }

    // Shared state: the camera's view centre (camera coordinates), written by the map camera.
    const Core::Vector2& GetViewPosition() const { return m_viewPosition; }
    void SetViewPosition(const Core::Vector2& position) { m_viewPosition = position; }
    // The tutorial step now showing, -1 for none.
    int GetTutorialStep() const { return m_tutorialStep; }
    void SetTutorialStep(int step) { m_tutorialStep = step; }
    // Depths of named map objects; looking up a missing name enters it with depth 0.
    int& Depth(const std::string& objectName) { return m_depths[objectName]; }
    std::unordered_map<std::string, int>& GetDepthTable() { return m_depths; }
    // The per-visit quest roll of the game set-up.
    bool GetProfileFlag() const { return m_profileFlag; }
    void SetProfileFlag(bool flag) { m_profileFlag = flag; }

private:
    std::list<StrategyHolder> m_strategies;
    std::unordered_map<int, std::list<StrategyHolder>> m_subscriptions;
    std::unordered_map<std::string, int> m_depths;
    Core::THolder<Core::UI::CControlBase> m_sceneRoot;
    Core::THolder<CParkMapScene> m_scene;
    int m_blockFlags = 0;
    std::list<int> m_flagList;
    Core::Vector2 m_viewPosition;
    int m_tutorialStep = -1;
    bool m_profileFlag = false;
};
