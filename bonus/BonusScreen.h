#pragma once
// The bonus screen: a modal dialog with five tabs (wallpapers, screensaver, music, statistics, bonus
// goals) and one page per tab, opened over the park, the in-game menu or the main menu. The wallpapers
// page lists the unlocked wallpapers and puts the chosen one on the desktop, the screensaver page
// installs the screensaver, the music page plays and saves the soundtracks, the statistics page shows
// the player's figures and the bonus-goals page the trophies and achievement groups.
//
// The pages are built once when an opener runs (BonusScreenPages.cpp); the bonus-goals page rebuilds
// its achievement list each time its tab is chosen.

#include "anims/extras/bonus/BonusMusicRecord.h"
#include "anims/extras/bonus/BonusScreen.h"
#include "anims/extras/bonus/BonusWallpaperPlace.h"
#include "bonus/ScreenSaverPreview.h"
#include "core3/Layout1D.h"
#include "core3/TextureResource.h"
#include "story/TutorShow.h"

#include <string>
#include <utility>
#include <vector>

class CBonusScreen : public Anims::CBonusScreen {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;

    static constexpr float kSelectedTabY = -398.0f;
    static constexpr float kUnselectedTabY = -428.0f;
    static constexpr float kTabSeconds = 0.15f;
    static constexpr float kPageFadeSeconds = 0.075f;
    static constexpr int kTrophyWindow = 4;
    static constexpr int kAchievementWindow = 12;
    static constexpr int kWallpaperWindow = 5;
    static constexpr float kHoldFirstRepeat = 0.2f;
    static constexpr float kHoldRepeat = 0.05f;
    static constexpr float kWallpaperArrowPause = 0.75f;
    // The 13 soundtracks, in the music page's order; each names "soundtracks/" + title.
    static const std::vector<std::string>& SoundtrackTitles();

    struct WallpaperEntry {
        std::wstring name;
        Core::THolder<Core::CTextureResource> fullSize;
        Core::THolder<Core::CTextureResource> preview;
        Core::THolder<Anims::CBonusWallpaperPlace> thumbnail;
        bool unlocked = false;
    };

    // Opens a bonus screen over parent (drawn in its scene); one opener below chooses the first tab.
    static Core::THolder<CBonusScreen> Show(Core::THolder<Core::UI::CScreenBase> parent);

    CBonusScreen();
    ~CBonusScreen() override;

    void Setup();
    void OpenOnBonusGoals();
    void OpenOnBonusGoalsFromMenu();
    void OpenOnWallpapers();

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void OnClosed() override;
    // Only the tutorial check: a press on the tutorial scroll hides its tutorial.
    void OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button) override;

    // ---- Handlers ----
    void OnTabClicked(ControlHolder tab, const Core::Vector2& position, sf::Mouse::Button button);
    void OnClose(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnTrophyArrowDown(ControlHolder arrow, const Core::Vector2& position, sf::Mouse::Button button);
    void OnTrophyArrowUp(ControlHolder arrow, const Core::Vector2& position, sf::Mouse::Button button);
    void OnTrophyArrowLeave(ControlHolder arrow);
    void OnAchievementArrowDown(ControlHolder arrow, const Core::Vector2& position, sf::Mouse::Button button);
    void OnAchievementArrowUp(ControlHolder arrow, const Core::Vector2& position, sf::Mouse::Button button);
    void OnAchievementArrowLeave(ControlHolder arrow);
    void OnWallpaperArrowClicked(ControlHolder arrow, const Core::Vector2& position, sf::Mouse::Button button);
    void OnWallpaperClicked(ControlHolder thumbnail, const Core::Vector2& position, sf::Mouse::Button button);
    void OnWallpaperHovered(ControlHolder thumbnail);
    void OnTrackButtonClicked(ControlHolder button, const Core::Vector2& position, sf::Mouse::Button mouse);
    void OnDownloadSoundtracksClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnSetWallpaperClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnInstallScreensaverClicked(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnMouseWheel(int delta, int x, int y);
    void EnableControl(ControlHolder control);
    void OnTutorialOpenAll(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnChildScreenClosed(ControlHolder child);

    // ---- Pages ----
    void BuildWallpapersPage();
    void BuildMusicPage();
    void BuildStatisticsPage();
    void BuildTrophyList();
    void BuildAchievementList();
    static std::wstring FormatPlayTime(float seconds);

    // What the tests and the pages read.
    ControlHolder GetCurrentTab() const { return m_currentTab; }
    ControlHolder GetCurrentPage() const { return m_currentPage; }
    Core::THolder<CScreenSaverPreviewBase> GetScreenSaverPage() const { return m_screenSaverPage; }
    const std::vector<WallpaperEntry>& GetWallpaperEntries() const { return m_wallpapers; }
    const std::vector<std::pair<std::string, Core::THolder<Anims::CBonusMusicRecord>>>& GetTrackEntries() const
    {
        return m_tracks;
    }
    Core::CLayout1D<Core::LayoutAnimTrait>& GetTrophyLayout() { return m_trophyLayout; }
    Core::CLayout1D<Core::LayoutAnimTrait>& GetAchievementLayout() { return m_achievementLayout; }
    Core::CLayout1D<Core::LayoutAnimTrait>& GetWallpaperLayout() { return m_wallpaperLayout; }
    Core::THolder<CTutorShow> GetTutorShow() const { return m_tutorShow; }
    ControlHolder GetTutorialScreen() const { return m_tutorialScreen; }

private:
    void OpenOn(ControlHolder tab, ControlHolder page);
    void SelectTab(const ControlHolder& tab, bool selected, bool animated);
    void SwitchPage(ControlHolder page);
    ControlHolder PageOf(const ControlHolder& tab);
    void RefreshPlayTime();
    void ClearAchievementList();
    void UpdateTrophyArrows();
    void UpdateAchievementArrows();
    void UpdateWallpaperArrows();
    // One step of the list (backward or forward), kept within its ends; false when it stood at the end.
    static bool StepList(Core::CLayout1D<Core::LayoutAnimTrait>& layout, int window, bool forward);
    void HoldList(Core::CLayout1D<Core::LayoutAnimTrait>& layout, int window, ControlHolder& held,
        const ControlHolder& forwardArrow, float dt);
    void ShowConfirmation(Core::THolder<Core::CContainer> confirmation, const ControlHolder& button);

    bool m_tabBusy = false;
    ControlHolder m_currentTab;
    ControlHolder m_currentPage;
    std::vector<WallpaperEntry> m_wallpapers;
    Core::CLayout1D<Core::LayoutAnimTrait> m_wallpaperLayout;
    std::vector<std::pair<std::string, Core::THolder<Anims::CBonusMusicRecord>>> m_tracks;
    Core::THolder<CScreenSaverPreviewBase> m_screenSaverPage;
    Core::CLayout1D<Core::LayoutAnimTrait> m_trophyLayout;
    Core::CLayout1D<Core::LayoutAnimTrait> m_achievementLayout;
    ControlHolder m_heldTrophyArrow;
    ControlHolder m_heldAchievementArrow;
    float m_holdTime = 0.0f;
    bool m_setUp = false;
    void CreateTutorial();
    Core::THolder<CTutorShow> m_tutorShow;
    Core::THolder<Core::UI::CControlBase> m_tutorialPlace;
    ControlHolder m_tutorialScreen;
    // The page cross-fade of a tab switch and the step that ends the switch run here, apart from the
    // screen's own actions: the wallpaper arrows clear those, and a switch cut short would leave every
    // tab dead.
    Core::CActionWorker m_tabSteps;
};
