#pragma once
// The hand-over of the screens that lead on to the park map (intro, credits after the outro): a fade
// transition from the screen to a new park screen, the screen removed afterwards.
//
// Minimal stand-in, to be completed with the park screen: until it exists a new main menu takes its
// place, so that the game stays usable; the hand-over logs one line saying so.

#include "core3/RefCount.h"

namespace Core::UI {
class CScreenBase;
}

void GoToPark(Core::THolder<Core::UI::CScreenBase> from);
