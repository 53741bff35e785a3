#pragma once
// The cut log of a park-map layer: the list of image pieces that the layer's picture was cut into.

#include "core3/Xml/SceneData.h"

#include <list>
#include <string>

namespace Core::Xml {

// The name of a layer's cut log: filename up to its first "." (all of it without one) followed by
// "_cut_log.xml".
std::string CutLogName(const std::string& filename);

// Appends one piece per child element of the cut log's root, in order: "x", "y", "w", "h" (numbers read
// as atof reads them; a missing one is 0) and "name" (relative to the pieces' folder; an element without
// a name is no piece). False, with the reason in error and pieces unchanged, when the file cannot be read
// or parsed, has no root, or a piece names an image outside the data folder.
bool ReadCutLog(const std::string& path, std::list<CLayerPiece>& pieces, std::string& error);

} // namespace Core::Xml
