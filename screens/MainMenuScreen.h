#pragma once
// The main menu: the underwater title scene with its animated logo, seven ripple menu buttons, the
// change-player button and the cross-promotion button. It plays the menu music, runs the first show
// when no player exists yet, handles the buttons, keeps its decorations moving and shifts the buttons
// with the display's aspect ratio.

#include "anims/menus/MainMenuScreen.h"
#include "core3/DeformGrid.h"
#include "core3/MathTypes.h"
#include "sfgfx/Mouse.h"

#include <array>
#include <string>
#include <vector>

class CDeformGrid;
class CWaveAnim;
class CRippleButton;
class CNewPlayerScreen;

class CMainMenuScreen : public Anims::CMainMenuScreen {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;
    using ClickDelegate = Core::CMethodDelegate3<CMainMenuScreen, void, ControlHolder, const Core::Vector2&,
        sf::Mouse::Button>;

    static constexpr const char* kMenuMusic = "soundtracks/Emotional Moment - main menu";
    static constexpr float kLayoutShift = 80.0f;

    // Builds the scene, then sets up the font and the menu music.
    static Core::THolder<CMainMenuScreen> New();
    CMainMenuScreen();
    ~CMainMenuScreen() override;

    void OnAttached() override;
    void Update(const float& dt) override;
    void OnChildScreenClosed(ControlHolder closed) override;
    void OnShown() override;

    void OnPlayClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnOptionsClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnBonusClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnHelpClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnSprintClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnCreditsClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnExitClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnChangePlayerClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnMoreGamesClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    template <class T> Core::THolder<Core::UI::CScreenBase> OpenDialog();

    void BindPlayerButtons();
    void UpdateChangePlayerButton();
    void SetupPromotionButton();
    void UpdateButtonLayout();
    void PlayFirstShow();
    void ShowMenuButtons();
    void OpenNewPlayerScreen();
    void EnableMenuButtons();
    void StartSeekAndSprint(bool resume);
    void GoToPark();
    void GoToIntro();
    void FadeOutFader();

    // The debug buttons handed to the cheat screen (MainMenuDebugButtons.cpp). None of the handlers
    // looks at the input-blocked flag.
    void AddDebugButtons();
    void OnReloadDecorationsClicked(
        ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnDebugSceneClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnUnlockAllMinigamesClicked(
        ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnUnlockAllScenesClicked(
        ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnGiveGemsClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnAutoplaySprintClicked(
        ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnTestQuestsClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);

    // The seven menu buttons, Play first, Exit last.
    std::vector<Core::THolder<CRippleButton>> GetRippleButtons();
    bool IsInputBlocked() const { return m_inputBlocked; }
    bool GetAppliedMismatchLayout() const { return m_appliedMismatch; }
    const std::array<Core::THolder<CDeformGrid>, 4>& GetDeformGrids() const { return m_grids; }
    const std::array<Core::THolder<CWaveAnim>, 4>& GetWaves() const { return m_waves; }

    // The promotion data file; tests point it elsewhere.
    static void SetPromotionFile(std::string path);

private:
    // One figure grid: the part's picture shaped by the game database's deform animation of that name
    // (a still picture when there is none), looping once per period.
    void AttachDeformGrid(int index, Core::THolder<Core::CSprite> part,
        Core::THolder<Core::CTextureResource> image, const std::string& animation, float period,
        const Core::Vector2& figureScale, const Core::Vector2& placement);
    void AttachDecorations();
    // The two content views: the scene's, and the default view for the buttons above it.
    void AttachContentViews();
    void AttachBubbles();

    Core::THolder<Core::UI::CScreenBase> m_optionsScreen;
    Core::THolder<Core::UI::CScreenBase> m_bonusScreen;
    Core::THolder<Core::UI::CScreenBase> m_changePlayerScreen;
    Core::THolder<Core::UI::CScreenBase> m_sprintScreen;
    Core::THolder<Core::UI::CScreenBase> m_tutorialScreen;
    Core::THolder<CNewPlayerScreen> m_newPlayerScreen;
    // Ripple overlay, then plant waves 1 to 3.
    std::array<Core::THolder<CWaveAnim>, 4> m_waves;
    // Hair, tail, scarf 1, scarf 2.
    std::array<Core::THolder<CDeformGrid>, 4> m_grids;
    std::array<std::vector<Core::CDeformFrame>, 4> m_gridFrames;
    bool m_inputBlocked = false;
    bool m_appliedMismatch = true;
};
