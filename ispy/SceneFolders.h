#pragma once
// Creating the hidden-object scenes' generated classes by name through their resource folders: the
// interactive items and props of "SceneAnimations", a scene's text overlay of "SceneTexts" and the
// minigames' puzzle icons of "PuzzleIcons". Each call creates a new object (nothing is cached); the
// folder registers its classes on its first look-up. Failed look-ups of items and icons are reported on
// the standard output stream. Main thread only.

#include "core3/Container.h"

#include <ostream>
#include <string>

namespace ISpy {

// A new object of the key (an interactive container such as "revolver", or a prop by its own name), or
// an empty holder after the line "Error: Scene image couldn't find anim:" and the key.
Core::THolder<Core::CContainer> CreateSceneAnimation(const std::string& key, std::ostream& out);
Core::THolder<Core::CContainer> CreateSceneAnimation(const std::string& key);

// The text overlay of the scene ("{0}_text" with the scene's name, exactly), placed at the centre of the
// 1680 x 1050 design screen, for the caller to add to the scene container; an empty holder, and no
// message, for a scene without one.
Core::THolder<Core::CContainer> CreateSceneText(const std::string& sceneName);

// The puzzle icon of minigame number ("IspyPuzzleIcon{0}"), or an empty holder after the line "Error:
// Puzzle icon couldn't find anim in PuzzleIcons:" and the key.
Core::THolder<Core::CContainer> CreatePuzzleIcon(int number, std::ostream& out);
Core::THolder<Core::CContainer> CreatePuzzleIcon(int number);

} // namespace ISpy
