#pragma once
// The face picture of an island kind: Anims::CIslandCard0 to Anims::CIslandCard11; empty for any other
// kind.

#include "core3/Container.h"

Core::THolder<Core::CContainer> NewIslandPicture(int kind);
