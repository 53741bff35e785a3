/*
 * Answers the application's requests with the game program's own screens, cursors and window
 * operations. Screens are made from factories, and the resulting holder goes straight back to the
 * caller; the class declares no fields, so it keeps none of them. The trophy, market and catalogue
 * calls pass on to singletons or free functions. Window calls fetch the native handle again each
 * time.
 */
#include "game_main/GameParts.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/folders/Cursors.h"
#include "app/debug/CheatScreen.h"
#include "bonus/StatTrophyManager.h"
#include "core3/Device.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/UI/ScreenBase.h"
#include "game_main/WindowState.h"
#include "ispy/GameProgress.h"
#include "screens/ConfirmScreen.h"
#include "screens/LoadingScreen.h"
#include "screens/MessageScreen.h"
#include "screens/NetbookModeScreen.h"
#include "screens/PauseScreen.h"
#include "screens/SplashScreen.h"
#include "sfgfx/RenderWindow.h"

namespace {
sf::WindowHandle GameWindowHandle()
{
    sf::RenderWindow* window = Core::CDevice::Instance().GetWindow();
    // Without a window this is a zero handle, which the window state functions answer with false
    // or by doing nothing.
    return window ? window->getSystemHandle() : sf::WindowHandle();
}
} // namespace

void CGameParts::RegisterImageCatalogue() { InitImageCatalogue(); }

Core::THolder<Core::IContainerR> CGameParts::GetFirstScreenFactory(bool screensaver)
{
    // Only a factory is returned here; the screen itself comes into being when the caller uses it.
    if (screensaver)
        return Core::MakeFactory<CLoadingScreen>();
    return Core::MakeFactory<CSplashScreen>();
}

bool CGameParts::IsStartScreen(Core::UI::CScreenBase& screen)
{
    // The casts test the object's real class, so a class derived from either screen counts as a
    // start screen too.
    return dynamic_cast<CSplashScreen*>(&screen) || dynamic_cast<CLoadingScreen*>(&screen);
}

IApplicationParts::ScreenHolder CGameParts::OpenExitConfirmation(
    ScreenHolder parent, const std::wstring& textKey)
{
    // The cast to the concrete class is needed to reach its text label; an empty result is
    // returned as it is, so the caller has to check the holder.
    const Core::THolder<CConfirmExitScreen> confirm
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CConfirmExitScreen>(), parent)
              .Cast<CConfirmExitScreen>();
    if (confirm)
        confirm->GetText()->SetText(Core::GetText(textKey));
    return confirm;
}

IApplicationParts::ScreenHolder CGameParts::OpenNetbookQuestion(ScreenHolder parent)
{
    return Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CNetbookModeScreen>(), parent);
}

IApplicationParts::ScreenHolder CGameParts::OpenMessage(ScreenHolder parent, const std::wstring& text)
{
    const Core::THolder<CMessageScreen> message
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CMessageScreen>(), parent)
              .Cast<CMessageScreen>();
    if (message) {
        message->GetText()->SetWordWrap(true);
        message->GetText()->SetText(text);
    }
    return message;
}

IApplicationParts::ScreenHolder CGameParts::OpenPauseScreen()
{
    // The one screen here that is created without a parent, hence Create and not CreateOver.
    return Core::UI::CScreenBase::Create(Core::MakeFactory<CPauseScreen>());
}

IApplicationParts::ScreenHolder CGameParts::OpenCheatScreen(ScreenHolder parent)
{
    return Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CCheatScreen>(), parent);
}

bool CGameParts::IsCheatScreenShown(Core::UI::CScreenBase& cheatScreen)
{
    // A screen of another class gives false here, so the caller need not know which kind it holds.
    auto* cheat = dynamic_cast<CCheatScreen*>(&cheatScreen);
    return cheat && cheat->IsShown();
}

Core::THolder<Core::CComponent> CGameParts::CreateCursor(const std::string& className)
{
    // The folder registers its classes on first use, once per run.
    const Core::THolder<Core::IContainerR> factory = Anims::Cursors::Get(className);
    // The class name comes from the caller, so an unknown one has to end in an empty holder before
    // the factory is used.
    if (!factory)
        return Core::THolder<Core::CComponent>();
    return Core::THolder<Core::CComponent>(factory->Create());
}

void CGameParts::UpdateTrophyManager(float dt) { CStatTrophyManager::Instance().Update(dt); }

void CGameParts::UpdateMarket(float dt) { CGameProgress::Instance().UpdateMarket(dt); }

// Replaces the market with a new one, so whatever state the old object held is not carried over.
void CGameParts::ResetMarket() { CGameProgress::Instance().CreateMarket(); }

void CGameParts::MinimiseWindow() { MinimiseNativeWindow(GameWindowHandle()); }

bool CGameParts::IsWindowMinimised() { return IsNativeWindowMinimised(GameWindowHandle()); }
