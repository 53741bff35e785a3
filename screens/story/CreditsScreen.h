#pragma once
// The credits: the credits text rolls up for 21 seconds over a slide show of the game's wallpapers; a
// click anywhere ends it early. Then a fade over to the park (right after the outro) or to a new main
// menu.

#include "anims/menus/CreditsScreen.h"

#include <list>
#include <string>
#include <vector>

namespace Core {
class CContainer;
class CEvent0;
} // namespace Core

class CCreditsScreen : public Anims::CCreditsScreen {
public:
    static Core::THolder<CCreditsScreen> New();

    CCreditsScreen();
    ~CCreditsScreen() override;

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnChildScreenClosed(Core::THolder<Core::UI::CControlBase> closedScreen) override;
    void Remove(bool force) override;

    // For tests: the wallpaper order of this screen, and whether the end was asked for / handed over.
    const std::vector<std::string>& GetWallpaperPaths() const { return m_paths; }
    std::size_t GetWallpaperCount() const { return m_wallpapers.size(); }
    bool IsFinishRequested() const { return m_finishRequested; }
    bool HasHandedOver() const { return m_handedOver; }

protected:
    // Hands the picture to the device's second background loader; its completion event, or null when
    // no loader runs. Tests replace it.
    virtual Core::CEvent0* QueueWallpaper(std::list<std::string>& names);

private:
    void LoadNextWallpaper();
    void OnWallpaperLoaded();
    void StopWaitingForLoader();
    void ShowNextWallpaper();
    void OnRollFinished();
    void CountCreditsWatched();
    void RequestFinish();

    std::vector<std::string> m_paths;
    std::size_t m_nextPath = 0;
    std::list<std::string> m_loadedSheets;
    std::vector<Core::THolder<Core::CContainer>> m_wallpapers;
    bool m_finishRequested = false;
    bool m_handedOver = false;
    bool m_aspectMismatch = true;
    // The loader event we wait on for the next picture, if any.
    Core::CEvent0* m_loaderEvent = nullptr;
};
