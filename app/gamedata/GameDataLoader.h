#pragma once
// Start-up loading of the game data: the binary game database and key-frame store, the developer
// switches and the XML definition files, then the player profiles and the quest definitions. Every
// table is filled before the first screen is shown.

#include "core3/DataStream.h"
#include "core3/RefCount.h"

#include <filesystem>
#include <functional>
#include <string>

namespace Core {
// Opens path as a file input stream; when it opens, hands the stream to read and returns what read
// returns, otherwise returns false without calling it. The stream is released at the end.
bool LoadFromFile(const std::wstring& path, const std::function<bool(THolder<IDataInputStream>)>& read);

// Reads a whole record (GameDatabase, ProfileCollection, ...) from path with its Deserialize, which
// keeps the record unchanged unless the file holds a complete, well-formed record.
template <class Record> bool LoadFromFile(Record& record, const std::wstring& path)
{
    return LoadFromFile(
        path, [&record](THolder<IDataInputStream> stream) { return record.Deserialize(stream); });
}
} // namespace Core

// Fills the program's game data from the files below the data folder, in this order:
//   1. "gamedata.bin" into g_gameDatabase (all or nothing: a short or damaged file leaves it empty);
//   2. "AnimFramesData.bin" into the key-frame store;
//   3. the developer switches (g_devAttributesFile);
//   4. "data/decor.xml", replacing the decorations;
//   5. "data/dialogs.xml", adding dialogue lines;
//   6. "data/gameBalanceData.xml", replacing the castle prices when it names them;
//   7. "data/pointsData.xml", adding and replacing points;
//   8. "Data/HOItemsData.xml" into the hidden-object item catalogue;
//   9. loadSettings, when given: the profile manager's load of the save file "Setting", which replaces
//      the profile collection (it comes after every definition table);
//  10. "Data/quests.xml" into the quest definitions, when they are still empty (nothing to do when
//      "gamedata.bin" or the settings load gave them).
// Every step runs whatever the earlier ones gave. A file that is missing, damaged or stops part-way
// is logged and its step ends there; nothing a step throws leaves this function. True when every file
// was read completely (the developer switches, which may be absent, do not count).
bool LoadGameData(const std::filesystem::path& folder, const std::function<void()>& loadSettings = {});
