#include "screens/ParkHandOver.h"

#include "core3/Log.h"
#include "core3/UI/ScreenBase.h"
#include "screens/MainMenuHandOver.h"

void GoToPark(Core::THolder<Core::UI::CScreenBase> from)
{
    Core::Log("ParkHandOver:\tthe park screen is not available yet; the main menu takes its place");
    GoToMainMenu(std::move(from));
}
