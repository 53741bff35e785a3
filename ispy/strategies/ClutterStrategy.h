#pragma once
// A clutter scene (its name begins with "Clutter") as a pairs game: the strategy keeps one item of each
// type, adds an exact copy of each and scatters items and copies over the play area at random positions
// and angles. The player drags items aside, clicks one to select it (it glows) and then its copy: both
// leave and the pair counter of the interface panel goes down; the required number of pairs wins the
// level. In every other scene it only hides the clutter hint label.

#include "ispy/board/ISpyBoard.h"

#include <string>
#include <vector>

namespace Anims {
class CISpyScreenUI;
}

namespace Core {
class CSprite;
}

namespace ISpy {

class CClutterStrategy : public CBoardStrategyBase {
public:
    // The hint strategy's cursor changed; value >= 0: it shows a hint cursor.
    static constexpr int BE_HintCursorChanged = 54;

    enum State { Idle = 0, Carrying = 2, Finished = 4 };

    explicit CClutterStrategy(Core::THolder<Anims::CISpyScreenUI> ui);
    ~CClutterStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    // While an item is carried it follows the mouse.
    void Update(float dt) override;
    std::string GetName() override { return "CClutterStrategy"; }
    // A clutter scene: the set-up, true. Elsewhere the clutter hint label is hidden, false.
    bool Init() override;

    void SetUpScene();
    void PlaceRewards();
    void UpdatePairsCounter();
    void TakeObject(Core::THolder<CISpyGameObject> object);
    void DropObject();
    void PutDown();
    bool CheckPair(Core::THolder<CISpyGameObject> object);
    void SelectObject(Core::THolder<CISpyGameObject> object);
    void DeselectObject();
    void RemovePair(Core::THolder<CISpyGameObject> object);
    void ShowHandCursor();
    void RestoreCursor();
    void ResetHighlight(Core::THolder<Core::CSprite> sprite);

    int GetState() const { return m_state; }
    int GetPairsToFind() const { return m_pairsToFind; }
    int GetPairsFound() const { return m_pairsFound; }
    Core::THolder<CISpyGameObject> GetSelected() const { return m_selected; }
    Core::THolder<CISpyGameObject> GetCarried() const { return m_carried; }
    const std::vector<Core::THolder<CISpyGameObject>>& GetCopies() const { return m_copies; }

private:
    void Drop(const Core::THolder<CISpyGameObject>& object);
    void PlaceAtRandom(const Core::THolder<CISpyGameObject>& object);

    Core::THolder<Anims::CISpyScreenUI> m_ui;
    std::vector<Core::THolder<CISpyGameObject>> m_copies;
    Core::THolder<CISpyGameObject> m_carried;
    Core::THolder<CISpyGameObject> m_selected;
    int m_state = Idle;
    Core::Vector2 m_carryOffset;
    Core::Vector2 m_takePosition;
    int m_depthCounter = 10;
    int m_pairsToFind = 0;
    int m_pairsFound = 0;
    bool m_savedCustomCursor = false;
    bool m_handCursor = false;
    bool m_hintCursor = false;
};

} // namespace ISpy
