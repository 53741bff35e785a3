#pragma once
// The puzzle selection: one shell button per minigame type, locked or open by the player's puzzles
// solved. Hovering an open minigame flies out its ring of level buttons; hovering a locked one shows a
// pop-up with its name, icon and the puzzles still to solve. An open level starts on the minigame
// screen; the back button returns to the park map or the main menu, whichever opened the selection.

#include "anims/extras/puzzle_menu/PuzzlesScreen.h"
#include "anims/extras/puzzle_menu/LockedMinigamePopup.h"
#include "sfgfx/Mouse.h"

#include <vector>

class CMinigamesNumbersControl;

class CPuzzlesScreen : public Anims::CPuzzlesScreen {
public:
    static constexpr int kTypeCount = 25;
    // Set by the main menu before it opens the selection, cleared by the park and by the back button.
    static bool s_openedFromMainMenu;

    static Core::THolder<CPuzzlesScreen> Create();

    CPuzzlesScreen();
    ~CPuzzlesScreen() override;

    void OnAttached() override;
    void OnUpdate(const float& dt) override;

    void OnBackClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);
    void OnMinigameButtonEnter(Core::THolder<Core::UI::CControlBase> button);
    void OnMinigameButtonLeave(Core::THolder<Core::UI::CControlBase> button);
    void OnLevelChosen(Core::THolder<Core::UI::CControlBase> ring);
    // Hands over to the minigame screen; a level the minigame screen refuses leaves the selection open.
    void StartMinigame(int type, int level);

    // The type id in the button's component name ("Minigame13Btn" gives 13).
    static int GetMinigameIndex(const Core::THolder<Core::UI::CControlBase>& button);
    static Core::THolder<Core::CContainer> CreatePuzzleIcon(int type);

    Core::THolder<CMinigamesNumbersControl> GetRing(int type) const;
    Core::THolder<Anims::CLockedMinigamePopup> GetLockedPopup() const { return m_lockedPopup; }
    int GetPopupType() const { return m_popupType; }

private:
    void RemoveLockedPopup();

    int m_popupType = -1;
    std::vector<Core::THolder<CMinigamesNumbersControl>> m_rings;
    Core::THolder<Anims::CLockedMinigamePopup> m_lockedPopup;
    bool m_starting = false;
};
