#pragma once
// Minimal stand-in of the hidden-object screen, to be completed with the hidden-object game. It builds
// its board for the current scene (CHOItemsData), reads the scene through the scene cache and shows the
// scene's pictures; there is no game yet, so a click anywhere leads back to a new main menu, which keeps
// the player able to go on.

#include "core3/UI/ScreenBase.h"

#include <string>

namespace ISpy {

class CISpyBoard;

class CGameScreen : public Core::UI::CScreenBase {
public:
    CGameScreen();
    ~CGameScreen() override;

    // Puts the screen's origin at the centre of the 1680 x 1050 design area.
    void OnAttached() override;
    // Also takes down the board's view when the board never started (the view is not a child yet).
    void Remove(bool force) override;
    // Stand-in: the first click leaves for a new main menu.
    void OnClick(const Core::Vector2& position, sf::Mouse::Button button) override;

    // Takes the current scene name and creates the content view (1680 x 1050, its top-left corner at the
    // design area's top-left corner) and the board for the scene.
    void CreateBoard();
    // Reads "Scenes/{0}/{0}_1.xml" for the board's scene into the scene cache (logging "Ispy start: "
    // and the name) and puts one picture object per layer into the board's view. Does nothing before
    // CreateBoard.
    void LoadSceneObjects();
    // Adds the board's view to the screen and starts the board.
    void StartBoard();
    // In seek-and-sprint mode marks the sprint timer as shown (the stand-in draws no timer).
    void ShowSprintTimer();

    Core::THolder<CISpyBoard> GetBoard() const;
    Core::THolder<Core::CContainer> GetView() const { return m_view; }
    const std::wstring& GetSceneName() const { return m_sceneName; }
    bool IsSprintTimerShown() const { return m_sprintTimerShown; }

private:
    std::wstring m_sceneName;
    Core::THolder<CISpyBoard> m_board;
    Core::THolder<Core::CContainer> m_view;
    bool m_sprintTimerShown = false;
    bool m_leaving = false;
};

} // namespace ISpy
