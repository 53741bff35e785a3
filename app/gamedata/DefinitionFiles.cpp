/*
 * Loads minigames and scenes into a player profile, and points and food into the game database,
 * and returns a list of particle file names. The loaders share one pattern: LoadRoot opens the
 * document, the attribute helpers read each child, and a ticpp exception is logged and ends the
 * read. Entries are stored as they are read, so a failure halfway keeps those before it. The
 * loaders differ in how they treat an entry that already exists: append, skip or replace.
 */
#include "app/gamedata/DefinitionFiles.h"

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/MinigameTypes.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/gamedata/ValueText.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"
#include "core3/Xml/SafePath.h"
#include "platform/ticpp/ticpp.h"

#include <utility>

namespace {

void LogReadError(const std::string& path, const ticpp::Exception& error)
{
    Core::Log(std::string(GameData::kLogPrefix) + "\"" + path + "\" not read to its end: " + error.what());
}

// A missing attribute throws, which ends the loader that asked for it; an attribute that is
// present but empty gives an empty string.
std::string TextAttribute(const ticpp::Element& element, const char* name)
{
    std::string text;
    element.GetAttribute(name, &text);
    return text;
}

// Missing or non-numeric text throws, so the initial 0 is not a fallback value.
int IntAttribute(const ticpp::Element& element, const char* name)
{
    int value = 0;
    element.GetAttribute(name, &value);
    return value;
}

// Only the exact text "true" counts; "True" or "1" reads as false, and a missing attribute throws.
bool FlagAttribute(const ticpp::Element& element, const char* name)
{
    return TextAttribute(element, name) == "true";
}

// The minigame type of an "MGT_" name through typeOf; a name that is not an "MGT_" name at all is
// logged (it still reads as 25).
int MiniGameType(const std::string& name, int (*typeOf)(const std::string&), const std::string& path)
{
    if (!IsKnownMiniGameTypeName(name))
        Core::Log(std::string(GameData::kLogPrefix) + "\"" + path + "\": unknown minigame type \"" + name
            + "\" read as MGT_None");
    // The check above only logs; the mapping passed in decides the value, because minigames and
    // scenes use different ones.
    return typeOf(name);
}

// Loads path and returns its first top-level element named rootName; throws when there is none.
ticpp::Element* LoadRoot(ticpp::Document& document, const char* rootName)
{
    // The returned element belongs to the document, so the caller must keep the document alive
    // while iterating.
    document.LoadFile();
    return document.FirstChildElement(rootName);
}

std::vector<AD::PointAction> ReadPointActions(const ticpp::Element& point)
{
    std::vector<AD::PointAction> actions;
    // Without this check, a point with no children would throw at the lookup of "Actions" and stop
    // the whole file. A point that has children but no "Actions" still does.
    if (point.NoChildren())
        return actions;
    ticpp::Element* list = point.FirstChildElement("Actions");
    ticpp::Iterator<ticpp::Element> actionElement;
    for (actionElement = actionElement.begin(list); actionElement != actionElement.end(); actionElement++) {
        AD::PointAction action;
        action.id = IntAttribute(*actionElement, "id");
        action.priority = IntAttribute(*actionElement, "priority");
        ticpp::Iterator<ticpp::Element> lineElement;
        // Each child of an action is one line, whatever its element name, kept in file order.
        for (lineElement = lineElement.begin(actionElement.Get()); lineElement != lineElement.end();
             lineElement++) {
            AD::PointActionLine line;
            line.LocalizedTextId = GameData::DecodeUtf8Attribute(
                TextAttribute(*lineElement, "LocalizedTextId"), "LocalizedTextId");
            line.animationName = TextAttribute(*lineElement, "animationName");
            action.Lines.push_back(std::move(line));
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

} // namespace

// Entries are appended without a check for duplicates, so loading the same file twice into one
// profile doubles the list.
bool LoadMiniGames(const std::string& path, PlayerProfile& profile)
{
    try {
        ticpp::Document document(path);
        ticpp::Iterator<ticpp::Element> child;
        for (child = child.begin(LoadRoot(document, "Minigames")); child != child.end(); child++) {
            const std::string gameType = TextAttribute(*child, "GameType");
            AD::MiniGameData game;
            game.PuzzlesToUnlock = IntAttribute(*child, "PuzzlesToUnlock");
            game.GameType = MiniGameType(gameType, &MiniGameTypeFromName, path);
            profile.minigames.push_back(game);
        }
    } catch (const ticpp::Exception& error) {
        LogReadError(path, error);
        return false;
    }
    return true;
}

// Adds only scenes the profile does not have yet. A scene already in the table keeps its values,
// such as IsOpened, and of two elements with the same name the first wins.
bool LoadHOLocations(const std::string& path, PlayerProfile& profile)
{
    try {
        ticpp::Document document(path);
        ticpp::Iterator<ticpp::Element> child;
        for (child = child.begin(LoadRoot(document, "HOLocationsData")); child != child.end(); child++) {
            AD::HOLocationData scene;
            scene.SceneName = GameData::DecodeUtf8Attribute(TextAttribute(*child, "SceneName"), "SceneName");
            scene.Type = TextAttribute(*child, "Type");
            scene.IsOpened = FlagAttribute(*child, "IsOpened");
            scene.IsActive = FlagAttribute(*child, "IsActive");
            const std::string puzzle = TextAttribute(*child, "CorespondingPuzzle");
            // The results of these two reads are dropped, but a missing attribute still throws and
            // ends the load.
            TextAttribute(*child, "PartsNeed");
            TextAttribute(*child, "SequenceNumber");
            scene.MirrorChance = IntAttribute(*child, "MirrorChance");
            // Comes after the attribute reads, so a known scene with a missing attribute still
            // fails the load, and before the type lookup, so its puzzle name is not logged as
            // unknown.
            if (profile.sceneTable.contains(scene.SceneName))
                continue;
            scene.CorespondingPuzzle = MiniGameType(puzzle, &SceneMiniGameTypeFromName, path);
            // Copied first, because the scene holding the name is moved in the same call.
            std::wstring key = scene.SceneName;
            profile.sceneTable.emplace(std::move(key), std::move(scene));
        }
    } catch (const ticpp::Exception& error) {
        LogReadError(path, error);
        return false;
    }
    return true;
}

bool LoadPointsData(const std::string& path, GameDatabase& db)
{
    try {
        ticpp::Document document(path);
        ticpp::Iterator<ticpp::Element> child;
        for (child = child.begin(LoadRoot(document, "Points")); child != child.end(); child++) {
            // Points are keyed by upper-cased name, so "Gate" and "GATE" are one entry and the
            // later one's actions replace the earlier one's.
            const std::string name = ToUpperString(TextAttribute(*child, "name"));
            // Read before the table is touched: if this throws, no empty entry is created and an
            // existing one keeps its actions.
            std::vector<AD::PointAction> actions = ReadPointActions(*child);
            AD::PointData& entry = db.points[name];
            entry.actions = std::move(actions);
            entry.name = name;
        }
    } catch (const ticpp::Exception& error) {
        LogReadError(path, error);
        return false;
    }
    return true;
}

bool LoadPointsData(const std::string& path) { return LoadPointsData(path, g_gameDatabase); }

// Gives no sign of failure except the log: after an error the names read so far are returned,
// possibly none.
std::vector<std::string> LoadParticleList(const std::string& path)
{
    std::vector<std::string> names;
    try {
        ticpp::Document document(path);
        ticpp::Iterator<ticpp::Element> child;
        for (child = child.begin(LoadRoot(document, "Particles")); child != child.end(); child++) {
            std::string name = TextAttribute(*child, "filename");
            // A rejected name costs only its own entry; the loop goes on with the next one.
            if (!Core::Xml::IsSafeDataPath(name)) {
                Core::Log(std::string(GameData::kLogPrefix) + "\"" + path + "\": effect file \"" + name
                    + "\" is not a path inside the data folder, left out");
                continue;
            }
            names.push_back(std::move(name));
        }
    } catch (const ticpp::Exception& error) {
        LogReadError(path, error);
    }
    return names;
}

// Merges by name: a food in the file replaces the one of that name, and foods the file does not
// mention stay, unlike the decoration list, which is replaced as a whole.
bool LoadFoodList(const std::string& path, GameDatabase& db)
{
    try {
        ticpp::Document document(path);
        ticpp::Iterator<ticpp::Element> child;
        for (child = child.begin(LoadRoot(document, "FoodList")); child != child.end(); child++) {
            AD::FoodData food;
            food.name = TextAttribute(*child, "name");
            food.exp = IntAttribute(*child, "exp");
            food.food = IntAttribute(*child, "food");
            food.effect = IntAttribute(*child, "effect");
            std::string key = food.name;
            db.foodList.insert_or_assign(std::move(key), std::move(food));
        }
    } catch (const ticpp::Exception& error) {
        LogReadError(path, error);
        return false;
    }
    return true;
}

bool LoadFoodList(const std::string& path) { return LoadFoodList(path, g_gameDatabase); }
