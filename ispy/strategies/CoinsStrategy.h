#pragma once
// Gold coins ("GoldObject") and puzzle tokens ("PuzzleObject") of a hidden-object scene. In an ordinary
// scene each stays hidden until the item it is linked to by name has been found; in a clutter scene they
// lie visible from the start. A clicked coin or token flies along the curve "DiamondMove" to its counter
// in the interface panel; on arrival the scene earns 5 gold or 1 token, and the object fades and leaves.

#include "ispy/board/ISpyBoard.h"

namespace Anims {
class CISpyScreenUI;
}

namespace ISpy {

class CCoinsStrategy : public CBoardStrategyBase {
public:
    explicit CCoinsStrategy(Core::THolder<Anims::CISpyScreenUI> ui);
    ~CCoinsStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    std::string GetName() override { return kCoinsStrategyName; }
    // Hidden and inactive in an ordinary scene, visible and active in a clutter scene.
    bool Init() override;

    void TryShowGoldTutorial(Core::THolder<CISpyGameObject> coin);
    void TryShowPuzzleTutorial(Core::THolder<CISpyGameObject> token);
    void CollectPuzzle(Core::THolder<CISpyGameObject> token);
    void FlyToCounter(Core::THolder<CISpyGameObject> object);
    void OnArrived(Core::THolder<CISpyGameObject> object);
    void RemoveCollected(Core::THolder<CISpyGameObject> object);

private:
    void RevealRewards(const Core::THolder<CISpyGameObject>& item);

    Core::THolder<Anims::CISpyScreenUI> m_ui;
};

// Shared by the coins and gems flights: the flight of a collected object from the scene to a counter
// of the interface panel (target relative to the panel at the design centre), 2 s along the curve
// "DiamondMove", its scale going from the window scale to 1, mirrored where the scene is. Started on the
// board's own queue; returns the flight so that follow-ups can be chained.
Core::THolder<Core::CActionBase> StartCounterFlight(CISpyBoard& board, Core::THolder<CISpyGameObject> object, Core::Vector2 target);

// The points of a named curve of the game database; an unknown name gets an empty curve, stored under it.
const std::vector<Core::Vector2>& GetCurvePoints(const std::string& name);

} // namespace ISpy
