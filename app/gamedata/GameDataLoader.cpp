/*
 * Runs the start-up loading as a chain of named steps over one data folder. LoadGameData wraps the
 * readers in RunStep, which turns an escaping exception into a log line and a false result; the
 * two binary files also pass through LoadBinary, which opens the stream and logs a missing or
 * unreadable file. The step results are gathered in one flag, and the tables themselves land in
 * the global game database and in shared instances.
 */
#include "app/gamedata/GameDataLoader.h"

#include "app/GameDatabase.h"
#include "app/gamedata/DecorList.h"
#include "app/gamedata/DefinitionFiles.h"
#include "app/gamedata/DevAttributes.h"
#include "app/gamedata/GameParameters.h"
#include "app/gamedata/ItemCatalogue.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/gamedata/StoryDataReaders.h"
#include "app/gamedata/ValueText.h"
#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "core3/Log.h"
#include "story/dialogue/DialogData.h"

#include <exception>

namespace Core {

bool LoadFromFile(const std::wstring& path, const std::function<bool(THolder<IDataInputStream>)>& read)
{
    THolder<IDataInputStream> stream = CDataInputStream::Create();
    if (!stream->Open(path))
        return false;
    return read(stream);
}

} // namespace Core

namespace {

void LogLine(const std::string& text) { Core::Log(std::string(GameData::kLogPrefix) + text); }

// Runs one loading step; an exception that escapes it is logged and counts as a failed step.
template <class Step> bool RunStep(const std::string& name, Step&& step)
{
    try {
        return step();
    } catch (const std::exception& error) {
        LogLine(name + " stopped: " + error.what());
    } catch (...) {
        LogLine(name + " stopped by an unknown error");
    }
    return false;
}

bool LoadBinary(
    const std::filesystem::path& path, const std::function<bool(Core::THolder<Core::IDataInputStream>)>& read)
{
    // Tested before opening so that the log can tell a missing file from one that fails while
    // being read. A folder of that name counts as missing too.
    if (!std::filesystem::is_regular_file(path)) {
        LogLine("\"" + path.string() + "\" is missing, skipped");
        return false;
    }
    if (!Core::LoadFromFile(path.wstring(), read)) {
        LogLine("\"" + path.string() + "\" could not be read");
        return false;
    }
    return true;
}

} // namespace

bool LoadGameData(const std::filesystem::path& folder, const std::function<void()>& loadSettings)
{
    bool complete = true;
    const auto file = [&folder](const char* name) { return (folder / name).string(); };

    // The &= on bool does not short-circuit, so a step still runs after an earlier one has failed.
    complete &= RunStep("gamedata.bin", [&] {
        return LoadBinary(folder / "gamedata.bin",
            [](Core::THolder<Core::IDataInputStream> stream) { return g_gameDatabase.Deserialize(stream); });
    });
    complete &= RunStep("AnimFramesData.bin", [&] {
        return LoadBinary(folder / "AnimFramesData.bin", [](Core::THolder<Core::IDataInputStream> stream) {
            Core::CAnimFramesData::Instance().Load(stream);
            // Success is judged by the stream's failure flag once the load is over.
            return !stream->Failed();
        });
    });
    // The result is dropped, so even an exception here does not make the whole load count as
    // incomplete.
    RunStep("developer switches", [&] {
        CDevAttributes::Instance().LoadFile((folder / g_devAttributesFile).string());
        return true;
    });
    complete &= RunStep("decorations", [&] { return ReadDecorList(file("data/decor.xml")); });
    complete &= RunStep("dialogues", [&] { return LoadDialogs(file("data/dialogs.xml")); });
    complete
        &= RunStep("game parameters", [&] { return ReadGameParameters(file("data/gameBalanceData.xml")); });
    complete &= RunStep("points", [&] { return LoadPointsData(file("data/pointsData.xml")); });
    // The step name carries the path because the catalogue throws instead of logging; the
    // "stopped" line then names the file.
    complete &= RunStep("hidden-object items \"" + file("Data/HOItemsData.xml") + "\"", [&] {
        CItemCatalogue::Instance().Load(file("Data/HOItemsData.xml"));
        return true;
    });
    if (loadSettings) {
        complete &= RunStep("player profiles", [&] {
            loadSettings();
            return true;
        });
    }
    // The reader returns false when quests are already present, which is no failure, so its result
    // is ignored and only an exception counts. The step must follow the steps that may fill the
    // quests.
    complete &= RunStep("quest definitions \"" + file("Data/quests.xml") + "\"", [&] {
        LoadQuestDefinitionsOnce(file("Data/quests.xml"), g_gameDatabase);
        return true;
    });
    return complete;
}
