// The text table and the XML definition files of the sample data folder, read by the game's own readers.

#include "SampleFolder.h"
#include "SourceScan.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/DefinitionFiles.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/ItemCatalogue.h"
#include "app/gamedata/MinigameTypes.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "story/dialogue/DialogData.h"
#include "story/quests/QuestsData.h"
#include "tests/support/TestPaths.h"
#include <SFML/Audio/InputSoundFile.hpp>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace SampleDataTest;

TEST(SampleTextsTest, TableHoldsTheKeysOfStartUpAndMenus)
{
    LogCapture log;
    Core::LoadTextTable(Folder().string() + "/");
    EXPECT_EQ(log.Text(), "");

    // A missing text shows as its id; every key here must have its own text.
    const wchar_t* const keys[] = { L"Version.ID", L"UI.splashtext1", L"UI.splashtext2", L"UI.Loading",
        L"LOADING.FIRST", L"LOADING.TEXT_0", L"LOADING.TEXT_10", L"UI.btnPlay", L"Ui.btnBonus",
        L"UI.ExitGameConfirm", L"UI.NotebookMessage", L"UI.DialogClickToContinue", L"UI.lblOptions",
        L"UI.lblDontShowExit", L"UI.Credits2", L"Minigames.cardpopup", L"minigames.loosetext_0",
        L"Dialogs.Welcome_1", L"Quests.FindLamp_Title" };
    for (const wchar_t* key : keys) {
        const std::wstring text = Core::GetText(key);
        EXPECT_NE(text, key) << "no text for " << Core::WideToUtf8(key);
        EXPECT_FALSE(text.empty());
    }
    EXPECT_EQ(Core::GetText(L"UI.btnPlay"), L"Play");
    EXPECT_EQ(Core::GetTextEntry(L"UI.btnPlay").size, 1.0f);
    // A line break written in the file reaches the text.
    EXPECT_NE(Core::GetText(L"UI.Credits2").find(L'\n'), std::wstring::npos);
}

// The main menu's change-player button greets the player in its large line, the name after the
// greeting; the smaller lines under it hold no greeting of their own.
TEST(SampleTextsTest, TheChangePlayerButtonGreetsWithTheNameAfterTheGreeting)
{
    Core::LoadTextTable(Folder().string() + "/");
    const std::wstring line = Core::GetTextByKey(L"ChangePlayerButtonText", L"UI");
    const std::size_t name = line.find(L"{0}");
    ASSERT_NE(name, std::wstring::npos) << Core::WideToUtf8(line);
    EXPECT_NE(line.substr(0, name).find(L"Welcome"), std::wstring::npos) << Core::WideToUtf8(line);
    for (const wchar_t* key : { L"ChangePlayerButtonText2", L"ChangePlayerButtonText3" })
        EXPECT_EQ(Core::GetTextByKey(key, L"UI").find(L"Welcome"), std::wstring::npos) << Core::WideToUtf8(key);
}

// Texts that tell the player what the screen does as it is shown: the splash, shown alike on every
// start (its texts are fixed keys), greets a first start as well as a later one; the music page's hint
// points at the rows' play buttons by their caption, since a title does nothing when clicked.
TEST(SampleTextsTest, TheSplashAndTheMusicPageSayWhatTheyDoOnEveryShowing)
{
    Core::LoadTextTable(Folder().string() + "/");
    const std::wstring splash = Core::GetText(L"UI.splashtext1");
    for (const wchar_t* returning : { L"back", L"again" })
        EXPECT_EQ(splash.find(returning), std::wstring::npos) << Core::WideToUtf8(splash);

    const std::wstring hint = Core::GetText(L"UI.ClickPlayMusic");
    const std::wstring play = Core::GetText(L"UI.playSound");
    ASSERT_NE(play, L"UI.playSound");
    EXPECT_NE(hint.find(play), std::wstring::npos) << Core::WideToUtf8(hint);
    EXPECT_EQ(hint.find(L"lick a title"), std::wstring::npos) << Core::WideToUtf8(hint);
}

TEST(SampleTextsTest, EveryKeyTheTablesAndScreensNameHasItsText)
{
    Core::LoadTextTable(Folder().string() + "/");
    // Keys of labels in the scene tables, and key literals of the screens and the application.
    std::set<std::string> keys
        = FindInSources(std::regex(R"#(\bkey="?([A-Za-z]+\.[A-Za-z_0-9]+)\b)#"), { "key=" });
    const std::set<std::string> literals
        = FindInSources(std::regex(R"#("((?:UI|Ui|LOADING|Version|Minigames|minigames)\.[A-Za-z_0-9]+)")#"),
            { "\"UI.", "\"Ui.", "\"LOADING.", "\"Version.", "\"Minigames.", "\"minigames." });
    keys.insert(literals.begin(), literals.end());
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        if (key.ends_with("_"))
            continue; // the prefix of numbered keys ("LOADING.TEXT_" + n), checked above
        const std::wstring id = Utf8ToWString(key);
        EXPECT_NE(Core::GetText(id), id) << "no text for " << key;
    }
}

namespace {

// Every number a constant of this name is set to ("kName = 12;") in the sources of the folders.
std::vector<int> ConstantValues(const std::string& name, const std::vector<std::string>& folders)
{
    std::vector<int> values;
    for (const std::string& found :
        FindInFolders(std::regex("\\b" + name + " = ([0-9]+);"), { name }, folders))
        values.push_back(std::stoi(found));
    return values;
}

std::vector<int> Range(int count)
{
    std::vector<int> values;
    for (int n = 0; n < count; ++n)
        values.push_back(n);
    return values;
}

// The intro's subtitled steps: 1 up to its end step (the steps count on from 0 before the first text).
std::vector<int> IntroSteps()
{
    std::vector<int> steps = Range(ConstantValues("kEndStep", { "screens/story" }).at(0));
    steps.erase(steps.begin());
    return steps;
}

// The sample data's game database, read as at start-up.
const AD::MinigameLevelTables& SampleLevels()
{
    g_gameDatabase = GameDatabase();
    EXPECT_TRUE(LoadGameData(Folder()));
    return g_gameDatabase.minigameLevels;
}

// The wide literals on the lines of the folder's sources that hold the hint: the keys a line chooses
// between, the names of an array written on one line.
std::vector<std::string> LiteralsOnLines(const std::string& hint, const std::string& folder)
{
    const std::set<std::string> found
        = FindInFolders(std::regex(R"#(L"([A-Za-z_0-9]+)")#"), { hint }, { folder });
    EXPECT_FALSE(found.empty()) << "no line holds " << hint;
    return { found.begin(), found.end() };
}

std::vector<std::string> Numbers(const std::vector<int>& values)
{
    std::vector<std::string> texts;
    for (int value : values)
        texts.push_back(std::to_string(value));
    return texts;
}

// The type ids of the minigames the game has, and of those among them that a player can lose (their
// core raises the lost event).
std::vector<int> MinigameTypes(bool losableOnly)
{
    std::vector<int> types;
    const std::filesystem::path root = std::filesystem::path(MD3_SOURCE_DIR) / "minigames";
    for (const auto& folder : std::filesystem::directory_iterator(root)) {
        if (!folder.is_directory())
            continue;
        const std::string name = "minigames/" + folder.path().filename().string();
        const std::vector<int> type = ConstantValues("kType", { name });
        if (type.size() != 1)
            continue;
        if (losableOnly
            && FindInFolders(std::regex(R"#(RaiseLost\(\)|m_lostEvent\.)#"), { "Lost" }, { name }).empty())
            continue;
        types.push_back(type.front());
    }
    return types;
}

// The keys the code forms from a pattern and the values it passes: a key literal with "{0}" in it
// ("Minigames.wintext_{0}"), a key literal the code appends a value to ("Minigames.runesbonus" + n),
// a key without its group formed for the key-and-group look-up (GetTextByKey(Format(L"loosetext_{0}",
// type), L"Minigames")), or a key chosen into a variable for that look-up (GetTextByKey(key, L"UI")).
// Each pattern the code has must be known here: with the values it is expanded over, or as one whose
// values come from the definition files and the levels, whose texts the real-program suites meet.
std::set<std::string> FormedKeys(const std::set<std::string>& groups)
{
    std::set<std::string> patterns;
    const auto known = [&](const std::string& pattern) {
        return groups.contains(ToUpperString(pattern.substr(0, pattern.find('.'))));
    };
    for (const std::string& found : FindInFolders(
             std::regex(R"#("([A-Za-z]+\.[A-Za-z_0-9]*\{0\}[A-Za-z_0-9]*)")#"), { "{0}" }, GameCodeFolders()))
        if (known(found))
            patterns.insert(found);
    for (const std::string& found : FindInFolders(
             std::regex(R"#("([A-Za-z]+\.[A-Za-z_0-9]*)"\s*\+)#"), { "\" +", "\"+" }, GameCodeFolders()))
        if (known(found))
            patterns.insert(found + "{0}");
    // GetTextByKey(<formed or chosen key>, L"Group").
    const std::regex byKey(R"#(GetTextByKey\(\s*(?!L")(.*?)\s*,\s*L"([A-Za-z]+)"\))#");
    const std::regex keyPattern(R"#(L"([A-Za-z_0-9]*\{0\}[A-Za-z_0-9]*)")#");
    for (const std::string& call :
        FindInFolders(std::regex(R"#((GetTextByKey\(\s*(?!L").*?\s*,\s*L"[A-Za-z]+"\)))#"),
            { "GetTextByKey" }, GameCodeFolders())) {
        std::smatch parts, formed;
        if (!std::regex_match(call, parts, byKey))
            continue;
        const std::string argument = parts[1].str();
        if (std::regex_search(argument, formed, keyPattern))
            patterns.insert(parts[2].str() + "." + formed[1].str());
        else
            patterns.insert(parts[2].str() + ".<" + argument + ">");
    }

    const std::vector<std::string> fromData;
    const AD::MinigameLevelTables& levels = SampleLevels();
    const std::map<std::string, std::vector<std::string>> values {
        { "Minigames.wintext_{0}", Numbers(MinigameTypes(false)) },
        { "Minigames.minigame_{0}_help", Numbers(MinigameTypes(false)) },
        { "Minigames.loosetext_{0}", Numbers(MinigameTypes(true)) },
        { "Minigames.PuzzleName{0}", Numbers(MinigameTypes(false)) },
        { "Intro.Shot{0}", Numbers(IntroSteps()) },
        { "UI.SeekAndSprint{0}", Numbers(Range(6)) }, // the selection's six difficulties
        { "Achievements.{0}", LiteralsOnLines("kTitles[] =", "park/crests") }, // the castle crests' titles
        { "TUTORIAL.Tutorial_{0}", {} }, // every tutorial number, above
        { "LOADING.TEXT_{0}", Numbers(Range(ConstantValues("kTips", { "screens" }).at(0))) },
        // Mystery Castle's pieces name their items 0 to 7; the rules name those of the level's record.
        { "Minigames.mcitem_{0}", Numbers(Range(8)) },
        { "Bonus.Music{0}", Numbers(Range(13)) }, // the bonus screen's thirteen soundtracks
        { "Minigames.VirodarazRule{0}",
            Numbers(Range(ConstantValues("kKinds", { "minigames/virodaraz" }).at(0))) },
        { "Minigames.VirodarazDescr{0}",
            Numbers(Range(ConstantValues("kKinds", { "minigames/virodaraz" }).at(0))) },
        // A level's texts, for each level of the sample's level tables.
        { "Minigames.SudokuTopText{0}", Numbers(Range(int(levels.sudoku.size()))) },
        { "Minigames.SudokuMainText{0}", Numbers(Range(int(levels.sudoku.size()))) },
        { "Minigames.fegoal_{0}", Numbers(Range(int(levels.fourElements.levels.size()))) },
        // The scene menu's exit question (the line may break after the "="), Key Board's messages.
        { "UI.<key>", LiteralsOnLines("IsSeekAndSprintMode() ? L\"", "screens") },
        { "Minigames.<key>", LiteralsOnLines("ShowMessage(slot, ", "minigames/key_board") },
        // Values from the definition files, the levels and the scene tables.
        { "Achievements.StatEvents_{0}", fromData }, { "Achievements.StatEvents_{0}_popup", fromData },
        { "Trophy.Trophy_{0}", fromData }, { "Minigames.FourElements{0}", fromData },
        { "Minigames.runesbonus{0}", fromData }, { "Minigames.runeslimit{0}", fromData },
        { "Minigames.color{0}", fromData }, { "Minigames.sign{0}", fromData },
        { "Minigames.powerpopup_{0}", fromData }, { "Minigames.unlockedplaces{0}", fromData },
        { "Minigames.<Utf8ToWString(m_levelRecord.text2)>", fromData },
        { "Minigames.<Utf8ToWString(key)>", fromData }, { "BonusGoals.{0}_title", fromData },
        { "BonusGoals.{0}_descr", fromData }, { "HOITEMS.{0}", fromData }, { "Scenes.{0}", fromData },
        { "SCENES.{0}", fromData }, { "SCENES.<scene>", fromData }, { "UPGRADES.<name>", fromData },
        { "Upgrades.<data.name>", fromData }, { "Upgrades.<m_data.name>", fromData },
        { "Characters.<Utf8ToWString(speaker)>", fromData }, { "Riddles.<GetRiddleKey(lower)>", fromData },
        { "Decor.{0}", fromData },
        { "QUESTS.{0}", {} }, // a quest's id compared with a title shown, not looked up
    };
    std::set<std::string> keys;
    for (const std::string& pattern : patterns) {
        const auto found = values.find(pattern);
        EXPECT_NE(found, values.end())
            << "the code forms keys as " << pattern << ": give the values it forms them from";
        if (found == values.end())
            continue;
        const std::size_t open = pattern.find_first_of("{<");
        const std::size_t close = pattern.find_first_of("}>", open);
        for (const std::string& value : found->second)
            keys.insert(pattern.substr(0, open) + value + pattern.substr(close + 1));
    }
    return keys;
}

} // namespace

// What the whole game can put on the screen: every key that its code names (a text key literal of a group
// the table has, or a key and group handed to the table's key-and-group look-up), every tutorial the
// tutorial show can number (the story dialogues' texts are checked with the dialogues below). A key
// without its text shows as the key itself.
TEST(SampleTextsTest, EveryKeyTheGameCanShowHasItsText)
{
    Core::LoadTextTable(Folder().string() + "/");
    std::set<std::string> groups;
    {
        std::ifstream file(Folder() / "data/texts/English.xml", std::ios::binary);
        const std::string document((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::regex id(R"#(\bID="([A-Za-z]+)\.)#");
        for (auto it = std::sregex_iterator(document.begin(), document.end(), id); it != std::sregex_iterator(); ++it)
            groups.insert(ToUpperString((*it)[1].str()));
    }
    ASSERT_TRUE(groups.contains("TUTORIAL"));

    std::set<std::string> keys;
    // "Group.Key" literals, but not the first part of a numbered key ("Minigames.runesbonus" + n).
    for (const std::string& found : FindInFolders(
             std::regex(R"#("([A-Za-z]+\.[A-Za-z_0-9]+)"(?!\s*\+))#"), { "\"" }, GameCodeFolders()))
        if (groups.contains(ToUpperString(found.substr(0, found.find('.')))))
            keys.insert(found);
    // GetTextByKey(L"Key", L"Group").
    const std::regex byKey(R"#(GetTextByKey\(\s*L"([^"]+)"\s*,\s*L"([^"]+)"\))#");
    for (const std::string& call : FindInFolders(std::regex(R"#((GetTextByKey\(\s*L"[^"]+"\s*,\s*L"[^"]+"\)))#"),
             { "GetTextByKey" }, GameCodeFolders())) {
        std::smatch parts;
        ASSERT_TRUE(std::regex_match(call, parts, byKey)) << call;
        keys.insert(parts[2].str() + "." + parts[1].str());
    }
    EXPECT_TRUE(keys.contains("UI.DeleteProfileConfirm")) << "the scan finds the player dialogs' keys";
    // The tutorial show's numbers.
    const std::set<std::string> count
        = FindInFolders(std::regex(R"#(kCount = ([0-9]+); // tutorial numbers)#"), { "kCount" }, { "story" });
    ASSERT_EQ(count.size(), 1u);
    for (int id = 0; id < std::stoi(*count.begin()); ++id)
        keys.insert("TUTORIAL.Tutorial_" + std::to_string(id));

    for (const std::string& key : FormedKeys(groups))
        keys.insert(key);
    for (const char* formed :
        { "Minigames.wintext_0", "UI.ExitSceneConfirmSS", "Minigames.SudokuTopText0", "Minigames.fegoal_0" })
        EXPECT_TRUE(keys.contains(formed)) << "the scan expands the keys the code forms: " << formed;

    for (const std::string& key : keys) {
        const std::wstring id = Utf8ToWString(key);
        EXPECT_NE(Core::GetText(id), id) << "no text for " << key;
    }
}

// The bonus screen's trophy rows and the trophy pop-ups show "Trophy.Trophy_<statistic>": each trophy of
// the game database says what its statistic counts, so that a count such as a new player's 2/3 opened
// scenes reads as a task.
TEST(SampleTextsTest, EveryTrophyOfTheGameDatabaseNamesItsTask)
{
    Core::LoadTextTable(Folder().string() + "/");
    GameDatabase db;
    ASSERT_TRUE(Core::LoadFromFile(db, (Folder() / "gamedata.bin").wstring()));
    ASSERT_FALSE(db.trophySteps.empty());
    for (const AD::TrophyStepData& step : db.trophySteps) {
        const std::wstring key = L"Trophy.Trophy_" + std::to_wstring(step.stat);
        const std::wstring text = Core::GetText(key);
        EXPECT_NE(text, key);
        EXPECT_EQ(text.find(L"finish the task it names"), std::wstring::npos)
            << "trophy " << step.stat << " names no task: " << Core::WideToUtf8(text);
    }
}

// Every trophy and achievement of the game database can be won in play: some code of the game raises
// each trophy step's statistic and each achievement goal's event; and every trophy pays its coins.
TEST(SampleGoalsTest, EveryTrophyAndAchievementCountsWhatTheGameRaises)
{
    GameDatabase db;
    ASSERT_TRUE(Core::LoadFromFile(db, (Folder() / "gamedata.bin").wstring()));
    const std::set<int> statistics
        = FindCallArguments({ "IncrementStat", "AddStatValue", "Stat", "IncrementOptionsStatistic" });
    const std::set<int> events = FindCallArguments({ "OnStatEvent", "AddStatEventValue", "Event" });
    ASSERT_FALSE(db.trophySteps.empty());
    for (const AD::TrophyStepData& step : db.trophySteps) {
        EXPECT_TRUE(statistics.count(step.stat))
            << "nothing raises the statistic " << step.stat << " of a trophy";
        // Without coins the Goals page's row shows its reward line beside the sample's empty picture.
        EXPECT_GT(step.reward, 0) << "the trophy of statistic " << step.stat << " pays nothing";
    }
    // A park trophy object's trophy counts as a park trophy only when it is won by an increment.
    const std::set<int> increments = FindCallArguments({ "IncrementStat", "Stat", "IncrementOptionsStatistic" });
    for (const auto& [name, object] : db.trophies)
        EXPECT_TRUE(increments.count(object.value))
            << "nothing raises the statistic " << object.value << " that opens " << name << " one by one";
    ASSERT_FALSE(db.achievements.empty());
    for (const auto& [name, group] : db.achievements)
        for (const AD::AchievementRequirement& goal : group.requirements)
            EXPECT_TRUE(events.count(goal.counter))
                << "nothing raises the event " << goal.counter << " of " << name;
}

// The table finds a text by its id without regard to case and takes the first entry of an id: a second
// entry of the same id would never be shown.
TEST(SampleTextsTest, EveryIdHasOneEntry)
{
    std::ifstream file(Folder() / "data/texts/English.xml", std::ios::binary);
    ASSERT_TRUE(file);
    const std::string document((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::regex id(R"#(\bID="([^"]*)")#");
    std::set<std::string> seen;
    int count = 0;
    for (auto it = std::sregex_iterator(document.begin(), document.end(), id); it != std::sregex_iterator();
         ++it) {
        std::string upper = (*it)[1].str();
        for (char& c : upper)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_TRUE(seen.insert(upper).second) << "a second entry of " << (*it)[1].str();
        ++count;
    }
    EXPECT_GT(count, 100);
}

TEST(SampleDefinitionsTest, StartUpReadsEveryFileCompletelyWithoutLogLines)
{
    g_gameDatabase = GameDatabase();
    // As at start-up, the texts come first: the dialogues are split into pages from them.
    Core::LoadTextTable(Folder().string() + "/");
    LogCapture log;
    EXPECT_TRUE(LoadGameData(Folder()));
    EXPECT_EQ(log.Text(), "");

    EXPECT_EQ(g_gameDatabase.decorations.size(), 7u);
    ASSERT_TRUE(g_gameDatabase.decorations.contains("BenchSpot"));
    EXPECT_EQ(g_gameDatabase.decorations.at("BenchSpot").available, (std::vector<int> { 1, 5 }));
    EXPECT_EQ(g_gameDatabase.decorations.at("BenchSpot").value, "bench3");
    ASSERT_TRUE(g_gameDatabase.dialogs.contains("WELCOME"));
    EXPECT_EQ(g_gameDatabase.dialogs.at("WELCOME").lines.size(), 2u);
    EXPECT_EQ(g_gameDatabase.castlePrices, (std::vector<int32_t> { 500, 1000, 2000 }));
    ASSERT_TRUE(g_gameDatabase.points.contains("GATE"));
    EXPECT_EQ(g_gameDatabase.points.at("GATE").actions.size(), 1u);
    ASSERT_FALSE(g_gameDatabase.quests.empty());
    EXPECT_EQ(g_gameDatabase.quests[0].QuestID, L"FindLamp");
    std::set<int> rewardKinds;
    std::set<std::wstring> keys;
    for (const AD::QuestData& quest : g_gameDatabase.quests) {
        keys.insert(quest.QuestID);
        EXPECT_NE(CItemCatalogue::Instance().Find(Core::WideToUtf8(quest.ItemID)), nullptr) << quest.index;
        for (const AD::QuestReward& reward : CQuestsData::GetRewards(quest))
            rewardKinds.insert(int(reward.type));
    }
    EXPECT_EQ(rewardKinds, (std::set<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 })) << "every reward kind";
    for (const wchar_t* key : { L"windowshopping", L"savedbythebell", L"fallingflat", L"bumpintheroad",
             L"gloveatfirstsight" })
        EXPECT_TRUE(keys.contains(key)) << "the quest places of the park map";
    EXPECT_NE(CItemCatalogue::Instance().Find("lamp"), nullptr);
    g_gameDatabase = GameDatabase();
}

TEST(SampleDefinitionsTest, NewProfileFilesFillTheSceneTableAndMinigameList)
{
    const std::string folder = Folder().string() + "/";
    PlayerProfile profile;
    LogCapture log;
    EXPECT_TRUE(LoadHOLocations(folder + "data/SceneData.xml", profile));
    EXPECT_TRUE(LoadMiniGames(folder + "data/minigames.xml", profile));
    EXPECT_EQ(log.Text(), "");
    // A new player starts with the first few scenes open; the park's areas open the others in play, the
    // ticket booth last.
    for (const wchar_t* open : { L"FerrisWheel", L"ClutterScene1", L"SuvenirShop" }) {
        ASSERT_TRUE(profile.sceneTable.contains(open));
        EXPECT_TRUE(profile.sceneTable.at(open).IsOpened && profile.sceneTable.at(open).IsActive) << open;
    }
    for (const wchar_t* closed : { L"PuppetTheatre", L"ConcessionStand", L"Carousel", L"TicketBooth" }) {
        ASSERT_TRUE(profile.sceneTable.contains(closed));
        EXPECT_FALSE(profile.sceneTable.at(closed).IsOpened || profile.sceneTable.at(closed).IsActive)
            << closed;
    }
    // One entry per "Minigame" element of the file.
    std::ifstream file(folder + "data/minigames.xml");
    const std::string xml((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::size_t elements = 0;
    for (std::size_t at = xml.find("<Minigame "); at != std::string::npos; at = xml.find("<Minigame ", at + 1))
        ++elements;
    ASSERT_GE(elements, 4u);
    ASSERT_EQ(profile.minigames.size(), elements);
    for (const AD::MiniGameData& game : profile.minigames)
        EXPECT_NE(game.GameType, kMiniGameTypeNone); // every type name is known
}

TEST(SampleDefinitionsTest, StoryDialoguesHaveEverySpeakerAndLineActionWithTheirTextsAndVoices)
{
    Core::LoadTextTable(Folder().string() + "/");
    DialogStore store;
    ASSERT_TRUE(LoadDialogs(Folder().string() + "/data/dialogs.xml", store));
    ASSERT_TRUE(store.contains("STORYDIALOGUE 1"));
    std::set<std::string> speakers;
    std::set<int32_t> actions;
    int voiced = 0;
    for (const auto& [key, dialog] : store) {
        for (const AD::DialogLine& line : dialog.lines) {
            speakers.insert(line.speaker);
            actions.insert(line.action.type);
            for (const std::wstring& page : line.pages)
                EXPECT_EQ(page.find(L"Dialogs."), std::wstring::npos) << "a text is missing in " << key;
            const std::filesystem::path voice
                = Folder() / "audio/Voiceovers" / (Core::WideToUtf8(line.voices[0]) + ".ogg");
            if (!std::filesystem::exists(voice))
                continue;
            ++voiced;
            // The dialogue steps on when a voice-over ends, and shows a line without one for 4 s: a
            // spoken line stays at least as long, and long enough to read at fifteen letters a second.
            sf::InputSoundFile sound;
            ASSERT_TRUE(sound.openFromFile(voice.string())) << voice;
            const double seconds = sound.getDuration().asSeconds();
            const std::size_t letters = line.pages.empty() ? 0 : line.pages.front().size();
            EXPECT_GE(seconds, 4.0) << voice;
            EXPECT_GE(seconds, double(letters) / 15.0) << voice;
        }
    }
    EXPECT_EQ(speakers,
        (std::set<std::string> { "ABRAHAM", "DARBY", "DEBRA", "JASPER", "LEONA", "NANA", "PAPS", "THEODORE" }));
    EXPECT_EQ(actions, (std::set<int32_t> { 0, 1, 2, 3, 4, 5, 6 }));
    EXPECT_GE(voiced, 4);
    // The first dialogue's first two lines are spoken.
    const AD::Dialog& first = store.at("STORYDIALOGUE 1");
    for (int line : { 0, 1 })
        EXPECT_TRUE(std::filesystem::exists(
            Folder() / "audio/Voiceovers" / (Core::WideToUtf8(first.lines[line].voices[0]) + ".ogg")));
    // Every dialogue the park's story plays at one of its steps is there, its first line spoken.
    for (const char* id : { "STORYDIALOGUE 1", "STORYDIALOGUE 2", "STORYDIALOGUE 3", "STORYDIALOGUE 4",
             "STORYDIALOGUE 5", "STORYDIALOGUE 6", "STORYDIALOGUE 6B", "STORYDIALOGUE 7", "STORYDIALOGUE 8",
             "STORYDIALOGUE 9", "STORYDIALOGUE 10", "STORYDIALOGUE 11", "STORYDIALOGUE 12", "STORYDIALOGUE 13",
             "STORYDIALOGUE 14", "STORYDIALOGUE 15", "STORYDIALOGUE 16" }) {
        const auto found = store.find(id);
        ASSERT_NE(found, store.end()) << id;
        ASSERT_FALSE(found->second.lines.empty()) << id;
        EXPECT_TRUE(std::filesystem::exists(Folder() / "audio/Voiceovers"
            / (Core::WideToUtf8(found->second.lines.front().voices[0]) + ".ogg")))
            << id;
    }
}
