#pragma once
// The game parameters file "data/gameBalanceData.xml": named balance values.
//
//     <parameters>
//       <param name="CastlePrices" value="100,250,500"/>
//     </parameters>
//
// Every child element of the root is one parameter, whatever its name, with the required attributes
// "name" and "value". Only "CastlePrices" (exactly so) is known: its value, a ","-separated list of
// integers (an empty piece gives 0), replaces the castle price list; other parameters are ignored.

#include <string>

struct GameDatabase;

// Reads the file and applies the parameters it knows to db. A file that cannot be loaded, lacks the
// root "parameters" or holds a parameter without "name" or "value" ends the reading there: parameters
// applied before stay applied, the error is logged and the result is false.
bool ReadGameParameters(const std::string& path, GameDatabase& db);
// The same on the program's game database.
bool ReadGameParameters(const std::string& path);
