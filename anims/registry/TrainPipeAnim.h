#pragma once
// The piece base now lives with the other minigame piece bases.
#include "minigames/pieces/TrainPipeAnim.h"
