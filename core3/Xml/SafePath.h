#pragma once
// Checks on names and paths taken from data files before they reach the file system: every such path is
// relative to the data folder and must stay inside it.

#include <string>

namespace Core::Xml {

// True for a non-empty relative path without a ".." piece, a drive letter, a NUL or another control
// character. Both slash kinds count as separators.
bool IsSafeDataPath(const std::string& path);

// True for a scene name that can stand for one folder of "Scenes/": a safe path without separators
// that is not ".".
bool IsSafeSceneName(const std::string& name);

} // namespace Core::Xml
