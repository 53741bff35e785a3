#pragma once
// The park map screen: the map scene under a scrolling camera, the park interface on top, and the park
// board whose strategies make up everything the map does. The screen itself only builds the board, turns
// mouse input into board events, opens the park's pop-up windows and plays the park music.
//
// Coordinates: the screen stands at (840, 525) of the 1680 x 1050 design screen; its mouse events carry
// those screen coordinates. The scene root stands at (-840, -525) in the screen and the map scene at
// (-2520, -1575) in the root, so camera coordinates have their origin at the map centre.
//
// Two set-ups: the game program's (fifteen strategies, the interface, scene entrances, pop-ups) and the
// screensaver program's (seven strategies, no interface), after the running program.

#include "anims/park/ParkScreen.h"
#include "core3/MathTypes.h"
#include "park/board/ParkBoard.h"
#include "sfgfx/Mouse.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class CContentView;
class CArcadeZoneWindow;
class CParkDecorObject;
class CWalkingCharacterStrategy;
class CParkDecorPanel;
class CParkQuestPanelParent;
class CParkUpgradePanel;
class CParkCastleUpgradePanel;
class CNewAreaUnlockPopupWindow;
class CQuestScreen;
class CCastleCrestsPopupWindow;
class CParkUpgradeObjectControl;

namespace Anims {
class CISpyScenes;
}

class CParkScreen : public Anims::CParkScreen {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;
    using ClickDelegate = Core::CMethodDelegate3<CParkScreen, void, ControlHolder, const Core::Vector2&,
        sf::Mouse::Button>;

    enum class SetUp { Game, Screensaver };
    // The running program's set-up unless one is forced (tests force one; empty follows the program).
    static void SetSetUp(std::optional<SetUp> setUp);
    static SetUp GetSetUp();

    static constexpr const char* kGameMusic = "soundtracks/Poseidons Theme";
    static constexpr const char* kScreensaverMusic = "soundtracks/Emotional Moment";
    static constexpr float kMapWidth = 5040.0f;
    static constexpr float kMapHeight = 3150.0f;

    static Core::THolder<CParkScreen> New();
    CParkScreen();
    ~CParkScreen() override;

    void Init() override;
    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnMouseUp(const Core::Vector2& position, sf::Mouse::Button button) override;
    // The park screen cannot be disabled.
    void SetEnabled(bool enabled) override;
    void OnClosed() override;
    void OnChildScreenClosed(ControlHolder closed) override;

    Core::THolder<CParkBoard> GetBoard() const { return m_board; }
    // The quest board panel; empty in the screensaver set-up.
    Core::THolder<CParkQuestPanelParent> GetQuestPanel() const;
    // The scrolled camera over the map, and the scene-entrance container (game set-up only).
    Core::THolder<CContentView> GetCamera() const;
    Core::THolder<Anims::CISpyScenes> GetScenePanel() const;

    // True while a pop-up that the dialogue strategy waits for is open (the arcade zone window and the
    // bonus screen do not count).
    bool IsPopupOpen() const;
    // Darkens the map ("Fader" to 0.5 over 0.5 s) and disables the interface; ShowInterface undoes it.
    void HideInterface();
    void ShowInterface();

    // Pop-ups. Each blocks map input (flag 4) until it closes; its closing becomes event 47. A second call
    // while the window is open does nothing.
    void ShowArcadeZoneWindow();
    // The message after the outro, over the park; at most one at a time.
    void ShowAfterOutroPopup();
    Core::THolder<Core::UI::CScreenBase> GetAfterOutroPopup() const { return m_afterOutroPopup; }
    Core::THolder<Core::UI::CScreenBase> GetArcadeZoneWindow() const;
    // The upgrade panel of an attraction (events 40 with 20 and 110 first), placed by the control's panel
    // position, given the control and the clicked sign (empty when the attraction itself was clicked).
    void OpenUpgradePanel(Core::THolder<CParkUpgradeObjectControl> control, Core::THolder<CParkObject> sign);
    Core::THolder<CParkUpgradePanel> GetUpgradePanel() const;
    // The castle's upgrade panel (event 40 with 118 first), filled with the castle parts' controls by id.
    void OpenCastleUpgradePanel(
        const std::map<int, Core::THolder<CParkUpgradeObjectControl>>& controls, Core::THolder<CParkObject> sign);
    void CloseCastleUpgradePanel();
    Core::THolder<CParkCastleUpgradePanel> GetCastleUpgradePanel() const;
    // The pop-up listing the newly opened scenes and upgrades; mode: the cleared obstacle, 1000 after an
    // automatic clearing, -1 after the castle's progress (1 shows the arcade zone line instead).
    void ShowNewAreaPopup(int mode);
    // The quest pop-up for the quest of that key (upper case, UTF-8), left of the screen's centre.
    void ShowQuestScreen(const std::string& questId);
    Core::THolder<CQuestScreen> GetQuestScreen() const;
    // Enables the quest board again (the map tutorials hold it back for a moment after a click).
    void EnableQuestPanel();
    Core::THolder<CNewAreaUnlockPopupWindow> GetNewAreaPopup() const;
    // The crest chooser; returns the open one when it is open already.
    Core::THolder<CCastleCrestsPopupWindow> OpenCastleCrestsPopup();
    Core::THolder<CCastleCrestsPopupWindow> GetCastleCrestsPopup() const;
    // The decoration panel bound to the spot (event 48 first); the open one, empty when none is.
    void ShowDecorPanel(Core::THolder<CParkDecorObject> spot);
    Core::THolder<CParkDecorPanel> GetDecorationPanel() const;

    // Interface buttons (game set-up).
    void OnMenuButtonClick(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnDesignButtonClick(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnTrophyButtonClick(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnQuestPanelEvent();
    void OnQuestPanelClosed();

    // Cheat commands (game set-up, cheat mode only): sixteen rows handed to the cheat screen; a row runs
    // the command its caption names.
    void AddCheatCommands();
    void OnCheatCommand(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    static const std::vector<std::wstring>& GetCheatCommandNames();
    // Runs the named command; false for a name that is not one of them.
    bool RunCheatCommand(const std::wstring& name);
    // While set, the decoration strategy shows each decoration's name.
    static bool GetDecorationNamesShown();
    // Replaces this park screen by a new one, which reads the changed profile.
    void Reload();

    bool GetNetbookFlag() const { return m_netbook; }
    bool GetProfileFlag() const { return m_profileFlag; }
    bool GetKeepMusic() const { return m_keepMusic; }

private:
    void SetUpBoard();
    void AddGameStrategies();
    // Returns the walking character's strategy, which the screensaver's camera follows.
    Core::THolder<CWalkingCharacterStrategy> AddScreensaverStrategies();
    bool IsOverInterface(const Core::Vector2& position);
    void OpenPopup(Core::THolder<Core::UI::CScreenBase> window);
    // Gives a pop-up the interface's depth.
    void PlacePopup(const Core::THolder<Core::UI::CScreenBase>& window);
    void SendSimpleEvent(int id);
    // Ends what the trophy button's event 48 began, when its bonus screen closes or could not be shown:
    // event 47 (the park's tutorials go on), the map's input and the interface come back.
    void EndBonusScreen();

    // The tutorials strategy, also on the board (read by the mouse-move test).
    Core::THolder<CParkBoardStrategyBase> m_tutorialStrategy;
    Core::THolder<CParkQuestPanelParent> m_questPanel;
    Core::THolder<CParkBoard> m_board;
    Core::Vector2 m_lastMouse;
    bool m_lastMouseSet = false;
    Core::THolder<Core::UI::CScreenBase> m_arcadeZoneWindow;
    Core::THolder<Core::UI::CScreenBase> m_afterOutroPopup;
    bool m_afterOutroPending = false; // asked for while the screen was being built
    Core::THolder<CParkUpgradePanel> m_upgradePanel;
    Core::THolder<CParkCastleUpgradePanel> m_castleUpgradePanel;
    Core::THolder<CNewAreaUnlockPopupWindow> m_newAreaPopup;
    Core::THolder<CQuestScreen> m_questScreen;
    Core::THolder<CCastleCrestsPopupWindow> m_crestsPopup;
    Core::THolder<Core::UI::CScreenBase> m_bonusScreen;
    Core::THolder<CParkDecorPanel> m_decorationPanel;
    Core::THolder<CContentView> m_camera;
    Core::THolder<CContentView> m_interfaceView;
    Core::THolder<Anims::CISpyScenes> m_scenePanel;
    bool m_netbook = false;
    bool m_profileFlag = false;
    bool m_keepMusic = false;
    bool m_leaving = false;
};
