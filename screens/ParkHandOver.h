#pragma once
// The hand-over of the screens that lead on to the park map (the loading screen of the screensaver, the
// main menu's Play, the intro, the end of a hidden-object scene, the credits after the outro): a fade
// transition from the screen to a new park screen, the screen removed afterwards.

#include "core3/RefCount.h"

namespace Core::UI {
class CScreenBase;
}

void GoToPark(Core::THolder<Core::UI::CScreenBase> from);
