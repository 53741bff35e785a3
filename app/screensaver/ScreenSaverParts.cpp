/*
 * Answers the application's requests without keeping any state: each call is passed on to the
 * image catalogue, the loading screen or the game-progress object.
 */
#include "app/screensaver/ScreenSaverParts.h"

#include "anims/images/ImageCatalogue.h"
#include "core3/Registry/ContainerR.h"
#include "ispy/GameProgress.h"
#include "screens/LoadingScreen.h"

void CScreenSaverParts::RegisterImageCatalogue() { InitImageCatalogue(); }

Core::THolder<Core::IContainerR> CScreenSaverParts::GetFirstScreenFactory(bool)
{
    // The flag makes no difference here.
    return Core::MakeFactory<CLoadingScreen>();
}

bool CScreenSaverParts::IsStartScreen(Core::UI::CScreenBase& screen)
{
    return dynamic_cast<CLoadingScreen*>(&screen) != nullptr;
}

void CScreenSaverParts::UpdateMarket(float dt) { CGameProgress::Instance().UpdateMarket(dt); }

void CScreenSaverParts::ResetMarket() { CGameProgress::Instance().CreateMarket(); }
