#pragma once
// Gems ("GemObject") of a hidden-object scene, of kinds 1 to 5 written in their names. A visit keeps
// three gems at random; a clicked gem flies to the gold counter of the interface panel, earns the scene
// 5 gold on arrival and, a moment later, one gem of its kind for the scene and the player. A visit left
// before the level is complete gives the gems back. Seek-and-sprint scenes have no gems.

#include "ispy/board/ISpyBoard.h"

namespace Anims {
class CISpyScreenUI;
}

namespace ISpy {

class CGemsStrategy : public CBoardStrategyBase {
public:
    // A gem was counted.
    static constexpr int BE_GemsChanged = 47;

    explicit CGemsStrategy(Core::THolder<Anims::CISpyScreenUI> ui);
    ~CGemsStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    // Gives back what the visit counted unless the level was completed.
    void Shutdown() override;
    std::string GetName() override { return "GemsStrategy"; }
    // Keeps three gems (all of them when there are fewer); false without gems or in seek-and-sprint mode,
    // where every gem leaves the scene.
    bool Init() override;

    // The number from the leading digits of the second "_" part of the name when it is 1 to 5, else 0.
    static int GetGemKind(const std::string& name);
    Core::Vector2 GetCounterPosition();
    void OnArrived(Core::THolder<CISpyGameObject> gem);
    void CountGem(Core::THolder<CISpyGameObject> gem);
    void RemoveCollected(Core::THolder<CISpyGameObject> gem);

private:
    void FlyGem(Core::THolder<CISpyGameObject> gem);

    Core::THolder<Anims::CISpyScreenUI> m_ui;
    bool m_completed = false;
};

} // namespace ISpy
