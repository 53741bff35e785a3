/*
 * Queues a fade from the given screen to a newly made park screen, taking over the passed holder.
 */
#include "screens/ParkHandOver.h"

#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/ScreenBase.h"
#include "park/screen/ParkScreen.h"

void GoToPark(Core::THolder<Core::UI::CScreenBase> from)
{
    GetTransitionWorker().QueueTransitionToNew(
        std::move(from), Core::MakeFactory<CParkScreen>(), CFadeEffect::Create(), true);
}
