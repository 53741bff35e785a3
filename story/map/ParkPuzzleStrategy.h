#pragma once
// The park's quest puzzles: a park-board strategy that ties the five story quests to their places on the
// map ("place_Quest..." objects, the number after the name's first 13 characters) and to three props of
// each ("Q<n>_blocker", "Q<n>_broken", "Q<n>_fixed"). While a quest is open a click on its place opens
// the quest screen; once the quest system reports it completed, the next start of the map plays the
// repair (a sign with an opening padlock, the unlock pop-up, the blocker and broken prop fading out and
// the repaired prop fading in), records it in the profile (short list 7) and grants its unlocks. It also
// points the new player at the first quest place with a tutorial arrow. Only the game program's park
// map has it.

#include "core3/Action.h"
#include "core3/MathTypes.h"
#include "park/ParkObject.h"
#include "park/board/ParkBoardStrategyBase.h"
#include "sfgfx/Mouse.h"

#include <list>
#include <string>

class CParkScreen;
namespace Anims {
class CObstacleTutorialArrow;
}
namespace Core::UI {
class CControlBase;
}

class CParkPuzzleStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    using PlaceHolder = Core::THolder<CParkObject>;

    // The map objects' kind of a quest place.
    static constexpr int kQuestPlaceKind = 12;

    explicit CParkPuzzleStrategy(Core::THolder<CParkScreen> parkScreen);
    ~CParkPuzzleStrategy() override;

    void OnAllStarted() override;
    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    void OnRejected() override;
    void Update(const float& dt) override;
    bool Init() override;

    // The quest number of the place's name less one (no digits read as 0, so -1).
    static int GetQuestIndex(const PlaceHolder& place);
    // The quest key of the place's index; empty outside the five quests.
    static std::string GetQuestKey(const PlaceHolder& place);
    PlaceHolder FindOpenPlace(int index) const;
    PlaceHolder GetBlocker(const PlaceHolder& place) const;
    PlaceHolder GetBroken(const PlaceHolder& place) const;
    PlaceHolder GetFixed(const PlaceHolder& place) const;
    static bool IsQuestPlace(const PlaceHolder& object);

    const std::list<PlaceHolder>& GetOpenPlaces() const { return m_openPlaces; }
    const std::list<PlaceHolder>& GetPendingPlaces() const { return m_pendingPlaces; }
    Core::THolder<Anims::CObstacleTutorialArrow> GetTutorialArrow() const;

private:
    void GrantUnlock(int entry);
    void RepairNextPlace();
    void OnPadlockStep(PlaceHolder place);
    void OnUnlockStep(PlaceHolder place);
    void RemovePlace(PlaceHolder place);
    void OnAllRepaired();
    void OnPlayButtonClick(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2& position,
        sf::Mouse::Button button);

    PlaceHolder Prop(const PlaceHolder& place, const wchar_t* pattern) const;
    void Send(int id, CParkBoardValueData data);
    void OnRelease(const Core::Vector2& position);
    void ShowTrophyArrow();
    void DropTutorialArrow();

    Core::THolder<Anims::CObstacleTutorialArrow> m_tutorialArrow;
    Core::THolder<CParkScreen> m_parkScreen;
    std::list<PlaceHolder> m_openPlaces;
    std::list<PlaceHolder> m_pendingPlaces;
    PlaceHolder m_pressedPlace;
    bool m_inputBlocked = false;
    Core::THolder<Core::UI::CControlBase> m_playButton;
};
