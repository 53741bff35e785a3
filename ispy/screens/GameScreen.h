#pragma once
// The screen on which one hidden-object scene is played. It reads the scene, creates the board with
// the scene's strategies, turns the mouse and the two interface buttons (hint, menu) into board events,
// starts the level once the scene loading screen is done, and ends the visit with a win (to the park),
// a loss or an exit (the in-game menu's confirmation). The same screen serves a normal visit, a round
// of a seek-and-sprint level and a clutter scene; the mode is read where needed.

#include "anims/hidden_object/ISpyScreen.h"
#include "core3/Label.h"
#include "core3/RandomMusicPlayer.h"
#include "ispy/board/ISpyBoard.h"
#include "story/map/ContentView.h"

#include <string>

class CIngameMenuScreen;

namespace ISpy {

class CGameScreen : public Anims::CISpyScreen {
public:
    // Takes the requested scene name and the current profile's netbook mode.
    CGameScreen();
    ~CGameScreen() override;

    // --- set-up, in this order, by the scene loading screen ---
    // The scene view (the camera over the scene), the view that gives the interface the screen's own
    // view back, and the board for the scene; the visit is counted in the scene's location record first.
    void CreateViewsAndBoard();
    // Reads the scene file (a clutter scene "data/clutterItems.xml"), builds its objects, adds the
    // strategies to the board and hands it the scene.
    void LoadScene();
    // In seek-and-sprint mode, shows the "UI.SprintTimer" text with the board's time left, which then
    // counts down with the board's clock.
    void ShowSprintTimer();
    // Puts the board's root control on the screen, sets BS_Play, listens to the board and 0.2 s later
    // starts the level (BE_LevelStarted, the debug buttons, the tool tips of the two counters).
    void StartLevel();

    Core::THolder<CISpyBoard> GetBoard() const { return m_board; }
    Core::THolder<CContentView> GetSceneView() const { return m_sceneView; }
    Core::THolder<CContentView> GetInterfaceView() const { return m_interfaceView; }
    const std::wstring& GetSceneName() const { return m_sceneName; }
    Core::THolder<CIngameMenuScreen> GetIngameMenu() const;
    bool IsLevelEnded() const { return m_levelEnded; }
    bool IsSprintTimerShown() const { return bool(m_sprintTimer); }
    Core::THolder<Core::CLabel> GetSprintTimer() const;

    // The Fader at half opacity at once / faded to transparent in 0.5 s.
    void DarkenScene();
    void ClearFader();

    // --- the screen ---
    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void Update(const float& dt) override;
    // Presses become board events at the board's mouse position (BE_HelpClick while input is held).
    void OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnMouseUp(const Core::Vector2& position, sf::Mouse::Button button) override;
    // Enabled exactly when no in-game menu is open.
    void SetEnabled(bool enabled) override;
    // Shuts the board down and unloads the scene's pictures.
    void OnClosed() override;
    void OnChildScreenClosed(Core::THolder<Core::UI::CControlBase> closedScreen) override;

    // --- the end of a scene ---
    void OnBoardStateChanged(int state);
    void OnBoardPauseChanged(CISpyBoard* board);
    // Once the board is won and its own actions have ended: input held, then after 3 s the win is
    // paid and saved (or the sprint round ends).
    void CheckLevelEnd();
    void WinLevel();
    void GoToPark();
    void GoToMainMenu();
    void EndSprintRound();
    void ShowSprintProgress();
    void ShowSprintLost();
    void RestartScene();
    void PlayWinEffects();
    void RestoreMusicVolume();

    // --- buttons ---
    void OnMenuButtonClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);
    void OnHintButtonClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);
    void OpenIngameMenu();
    void OnLevelStarted();
    // In cheat mode, the scene's debug buttons on the cheat screen, with one per active quest.
    void ShowDebugButtons();

private:
    // The board's strategies in their fixed order.
    void AddStrategies(bool clutter);
    void OnDebugButton(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);
    // A "FinishQuest|<item id>" debug button: BE_FinishQuest with the item id (UTF-8) as the payload's name.
    void FinishQuest(const std::string& caption);
    void LeaveTo(Core::THolder<Core::IContainerR> factory);
    // The clock's text for the board's time left, when its whole seconds changed.
    void UpdateSprintTimer();

    bool m_levelEnded = false;
    bool m_netbookModeSeen = false;
    bool m_leaving = false;
    bool m_attached = false;
    std::wstring m_sceneName;
    Core::Vector2 m_lastMouse;
    Core::Vector2 m_currentMouse;
    Core::THolder<CISpyBoard> m_board;
    Core::THolder<CContentView> m_sceneView;
    Core::THolder<CContentView> m_interfaceView;
    Core::THolder<Core::CLabel> m_sprintTimer;
    int m_sprintTimerSeconds = -1;
    CRandomMusicPlayer m_musicPlayer;
    Core::THolder<CIngameMenuScreen> m_ingameMenu;
};

} // namespace ISpy
