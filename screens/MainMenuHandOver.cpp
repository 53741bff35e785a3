/*
 * Gives the queue a factory instead of a ready menu and moves the caller's handle in, keeping no
 * reference to the old screen.
 */
#include "screens/MainMenuHandOver.h"

#include "core3/Action.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/ScreenBase.h"
#include "screens/MainMenuScreen.h"

void GoToMainMenu(Core::THolder<Core::UI::CScreenBase> from)
{
    GetTransitionWorker().QueueTransitionToNew(
        std::move(from), Core::MakeFactory<CMainMenuScreen>(), CFadeEffect::Create(), true);
}
