#pragma once
// The transition worker: the one global action worker that carries every screen change, so that changes
// requested anywhere run one after the other in the order they were asked for, apart from the screens'
// own workers. The screen-change operations are members of Core::CActionWorker (Action.h) and are called
// on this worker; the application steps it once per frame after the screen stack and clears it at
// shutdown.

namespace Core {
class CActionWorker;
}

Core::CActionWorker& GetTransitionWorker();
