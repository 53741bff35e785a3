#pragma once
// The deform animations of the game database (the main menu's swaying decorations "MainMenuHair",
// "MainMenuTail", "MainMenuScarf1", "MainMenuScarf2" and the ripple buttons' "RippleButton"), looked up
// by name and handed out in the form the deform grid and the ripple buttons play.

#include "core3/DeformGrid.h"

#include <string>
#include <vector>

struct GameDatabase;

// The frames of the named animation in stored order (which the players expect ascending in time), each
// with its time, its column and row counts and its grid of points in texture pixels. Empty when the
// database has no animation of that name.
std::vector<Core::CDeformFrame> FindDeformAnimation(const GameDatabase& database, const std::string& name);
