#pragma once
// The minigame core of a type for a level, in the container the minigame screen gives it.

#include "core3/Container.h"
#include "minigames/core/MiniGameCoreBase.h"

// Empty (logged) for a type without a core and for a level whose record cannot make a board.
Core::THolder<CMiniGameCoreBase> CreateMiniGameCore(int type, int level, Core::THolder<Core::CContainer> container);
