#pragma once
// The decoration list "data/decor.xml": the park's decorations, replacing the table that
// "gamedata.bin" gave.
//
//     <Decorlist>
//       <decor name="Fountain" type="2" value="..." layer="1" area="3" underLayer="..."
//              position="120;64" available="3;5;8"/>
//     </Decorlist>
//
// Every child element of the root is one decoration, whatever its name; all eight attributes are
// required. "type", "layer" and "area" are decimal integers; "position" is two integers separated by
// ";" (map coordinates, multiplied by the park-map scale; any other number of pieces, or an empty
// text, gives 0, 0); "available" is a ";"-separated list of integers (empty: no entries). A later
// decoration of a name replaces an earlier one.

#include <string>

struct GameDatabase;

// Reads the file into db.decorations. The table is replaced only when the whole file was read: a file
// that cannot be loaded, lacks the root "Decorlist", or holds an element with a missing attribute or
// an integer that does not convert leaves the table as it was, logs the error and returns false.
bool ReadDecorList(const std::string& path, GameDatabase& db);
// The same on the program's game database.
bool ReadDecorList(const std::string& path);
