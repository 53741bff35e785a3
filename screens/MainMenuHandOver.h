#pragma once
// The hand-over of the screens that go back to the main menu (loading screen, cross-promotion screen):
// a fade transition from the screen to a new main menu, the screen removed afterwards.

#include "core3/RefCount.h"

namespace Core::UI {
class CScreenBase;
}

void GoToMainMenu(Core::THolder<Core::UI::CScreenBase> from);
