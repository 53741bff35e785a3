#pragma once
// The hidden-object item data is the game-progress object: screens that open a scene set its current
// scene (CHOItemsData::Instance().CurrentScene()).

#include "ispy/GameProgress.h"

using CHOItemsData = CGameProgress;
