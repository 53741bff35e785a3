#include "game_main/GameParts.h"

#include "anims/images/ImageCatalogue.h"
#include "core3/Device.h"
#include "core3/Registry/ContainerR.h"
#include "game_main/WindowState.h"
#include "screens/LoadingScreen.h"
#include "screens/SplashScreen.h"
#include "sfgfx/RenderWindow.h"

namespace {
sf::WindowHandle GameWindowHandle()
{
    sf::RenderWindow* window = Core::CDevice::Instance().GetWindow();
    return window ? window->getSystemHandle() : sf::WindowHandle();
}
} // namespace

void CGameParts::RegisterImageCatalogue() { InitImageCatalogue(); }

Core::THolder<Core::IContainerR> CGameParts::GetFirstScreenFactory(bool screensaver)
{
    if (screensaver)
        return Core::MakeFactory<CLoadingScreen>();
    return Core::MakeFactory<CSplashScreen>();
}

bool CGameParts::IsStartScreen(Core::UI::CScreenBase& screen)
{
    if (dynamic_cast<CSplashScreen*>(&screen))
        return true;
    // A loading screen that has finished stays on in place of the main menu, which it cannot open yet,
    // and takes the main menu's part: the close box works over it.
    const CLoadingScreen* loading = dynamic_cast<CLoadingScreen*>(&screen);
    return loading && !loading->IsFinished();
}

void CGameParts::MinimiseWindow() { MinimiseNativeWindow(GameWindowHandle()); }

bool CGameParts::IsWindowMinimised() { return IsNativeWindowMinimised(GameWindowHandle()); }
