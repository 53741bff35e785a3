// Start-up loading of the game data from a data folder: order, replacement of tables, and files that
// are missing, damaged or hostile.
#include "app/gamedata/GameDataLoader.h"

#include "GameDataTestSupport.h"
#include "app/GameDatabase.h"
#include "app/gamedata/ItemCatalogue.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Runs LoadGameData on a temporary folder and looks at the global database and the item catalogue
// it fills. The binary file is made by the database's own Serialize, so the tests need no stored
// sample and follow the format when it changes. The steps observed are the binary database, the
// XML definitions laid over it, the settings callback, and last the quest file. A step that fails
// makes the result false but does not keep the later ones from running. Because the results live
// in globals, the fixture empties them around each test.
Bytes Serialized(const GameDatabase& db)
{
    Core::THolder<Core::CMemoryOutputStream> out = Core::CMemoryOutputStream::Create();
    db.Serialize(out);
    return out->Bytes();
}

// Each value is chosen to show what the XML does to it: "OnlyBinary" must vanish, Fountain's layer
// 9 and the prices must be replaced, the point "OLD" must stay beside the new one, and the player
// name gives way to the settings.
GameDatabase BinaryDatabase()
{
    GameDatabase db;
    db.achievements["Ach"] = { {}, "Ach", 5 };
    db.decorations["OnlyBinary"].name = "OnlyBinary";
    db.decorations["Fountain"].name = "Fountain";
    db.decorations["Fountain"].layer = 9;
    db.castlePrices = { 1, 2, 3 };
    db.points["OLD"].name = "OLD";
    db.profiles.currentPlayerName = L"FromBinary";
    return db;
}

class GameDataLoader : public GameDataTest::DataFolder {
protected:
    void SetUp() override
    {
        // The base part comes first here and last in TearDown, so the folder and the log capture
        // exist for as long as the globals are in use.
        DataFolder::SetUp();
        g_gameDatabase = GameDatabase {};
        // The catalogue is shared by the whole process; a "Cup" left by an earlier test would let
        // a check pass without the file being read.
        CItemCatalogue::Instance().Clear();
    }
    void TearDown() override
    {
        g_gameDatabase = GameDatabase {};
        CItemCatalogue::Instance().Clear();
        DataFolder::TearDown();
    }

    void WriteDefinitionFiles()
    {
        // A store without entries, written by its own Save, is a valid frames file, so a complete
        // load needs no real animation data.
        Core::CAnimFramesData emptyStore;
        Core::THolder<Core::CMemoryOutputStream> out = Core::CMemoryOutputStream::Create();
        emptyStore.Save(out);
        Write("AnimFramesData.bin", out->Bytes());
        Write("data/decor.xml",
            "<Decorlist><d name=\"Fountain\" type=\"1\" value=\"\" layer=\"2\" area=\"0\" underLayer=\"\" "
            "position=\"100;200\" available=\"\"/></Decorlist>");
        Write("data/dialogs.xml",
            "<DIALOGSDataList><l id=\"Intro\" speaker=\"nana\" LocalizedTextId=\"S.a\" "
            "commands=\"\"/></DIALOGSDataList>");
        Write("data/gameBalanceData.xml",
            "<parameters><p name=\"CastlePrices\" value=\"10,20\"/></parameters>");
        Write("data/pointsData.xml", "<Points><p name=\"new\"/></Points>");
        // "Data" and "data" are two different folders on a case-sensitive file system, so the
        // spelling of these paths matters.
        Write("Data/HOItemsData.xml", "<Items><i name=\"Cup\" price=\"5\" size=\"2\"/></Items>");
        Write("Data/quests.xml", "<Quests><q QuestID=\"Q1\"/><q QuestID=\"Q2\"/></Quests>");
    }
};

TEST_F(GameDataLoader, ReadsEveryFileInOrderAndTheXmlReplacesBinaryTables)
{
    Write("gamedata.bin", Serialized(BinaryDatabase()));
    WriteDefinitionFiles();

    bool settingsSawDefinitions = false;
    const bool complete = LoadGameData(m_dir, [&] {
        // Runs in the middle of the load. One decoration means decor.xml has already replaced the
        // two binary ones, and the empty quest list means the quest file comes after the callback.
        settingsSawDefinitions = g_gameDatabase.decorations.size() == 1
            && g_gameDatabase.points.contains("NEW") && CItemCatalogue::Instance().Find("Cup") != nullptr
            && g_gameDatabase.quests.empty();
        g_gameDatabase.profiles.currentPlayerName = L"FromSettings";
    });
    EXPECT_TRUE(complete) << LogText();
    EXPECT_TRUE(settingsSawDefinitions);

    const GameDatabase& db = g_gameDatabase;
    // No XML file here holds achievements, so the value from the binary database must come
    // through.
    EXPECT_EQ(db.achievements.at("Ach").reward, 5);
    ASSERT_EQ(db.decorations.size(), 1u);
    EXPECT_EQ(db.decorations.at("Fountain").layer, 2);
    EXPECT_EQ(db.decorations.at("Fountain").position.y, 200.0f);
    EXPECT_EQ(db.castlePrices, (std::vector<int32_t> { 10, 20 }));
    // Points are merged by name, whereas the decoration table is replaced as a whole. The name
    // "new" is stored as "NEW".
    EXPECT_TRUE(db.points.contains("OLD"));
    EXPECT_TRUE(db.points.contains("NEW"));
    EXPECT_EQ(db.dialogs.at("INTRO").lines.size(), 1u);
    EXPECT_EQ(db.profiles.currentPlayerName, L"FromSettings");
    ASSERT_EQ(db.quests.size(), 2u);
    EXPECT_EQ(db.quests[1].QuestID, L"Q2");
}

TEST_F(GameDataLoader, WithoutTheDatabaseTheTablesHoldWhatTheXmlGives)
{
    WriteDefinitionFiles();
    // The missing binary file alone makes the result false. The settings callback may be left out.
    EXPECT_FALSE(LoadGameData(m_dir));
    EXPECT_EQ(g_gameDatabase.decorations.size(), 1u);
    EXPECT_EQ(g_gameDatabase.castlePrices, (std::vector<int32_t> { 10, 20 }));
    EXPECT_TRUE(g_gameDatabase.achievements.empty());
    EXPECT_NE(LogText().find("gamedata.bin"), std::string::npos);
}

TEST_F(GameDataLoader, ADamagedDatabaseIsAFailedLoadAndTheRestStillLoads)
{
    const Bytes good = Serialized(BinaryDatabase());
    Bytes badCount = good;
    // Read with the lowest byte first, the count becomes 0x7F0000FF, over two thousand million. It
    // is still positive as a signed number, so a test for negative counts would not catch it.
    badCount[0] = 0xFF; // the achievement count far beyond the bytes left
    badCount[3] = 0x7F;
    struct Case {
        const char* label;
        Bytes bytes;
    };
    // With the last byte missing nearly everything can be read before the error shows, yet nothing
    // of it may reach the global database.
    const Case cases[] = {
        { "empty file", {} },
        { "cut in half", Bytes(good.begin(), good.begin() + good.size() / 2) },
        { "last byte missing", Bytes(good.begin(), good.end() - 1) },
        { "huge count", badCount },
    };
    WriteDefinitionFiles();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The previous case's tables and log would otherwise satisfy the checks below.
        g_gameDatabase = GameDatabase {};
        m_log.str("");
        Write("gamedata.bin", c.bytes);
        EXPECT_FALSE(LoadGameData(m_dir));
        EXPECT_TRUE(g_gameDatabase.achievements.empty());
        EXPECT_EQ(g_gameDatabase.profiles, ProfileCollection {});
        EXPECT_EQ(g_gameDatabase.decorations.size(), 1u); // the XML files were still read
        EXPECT_EQ(g_gameDatabase.quests.size(), 2u);
        EXPECT_NE(LogText().find("gamedata.bin\" could not be read"), std::string::npos);
    }

    // A byte after the last table is not an error: the file still counts as read.
    Bytes trailing = good;
    trailing.push_back(0xAB);
    g_gameDatabase = GameDatabase {};
    Write("gamedata.bin", trailing);
    EXPECT_TRUE(LoadGameData(m_dir));
    EXPECT_EQ(g_gameDatabase.achievements.at("Ach").reward, 5);
}

TEST_F(GameDataLoader, ErrorsOfOtherSubsystemsFilesAreLoggedAndStartUpGoesOn)
{
    Write("gamedata.bin", Serialized(BinaryDatabase()));
    WriteDefinitionFiles();
    Write("Data/HOItemsData.xml", "<Items><i name=\"Cup\" price=\"lots\" size=\"2\"/></Items>");
    // The document breaks off inside a tag, so not even the first quest is taken.
    Write("Data/quests.xml", "<Quests><q QuestID=\"Q1\"");

    bool settingsRan = false;
    EXPECT_FALSE(LoadGameData(m_dir, [&] { settingsRan = true; }));
    EXPECT_TRUE(settingsRan);
    EXPECT_TRUE(g_gameDatabase.quests.empty());
    EXPECT_NE(LogText().find("HOItemsData.xml"), std::string::npos);
    EXPECT_NE(LogText().find("quests.xml"), std::string::npos);

    std::filesystem::remove(m_dir / "Data/HOItemsData.xml");
    Write("Data/quests.xml", "<Quests><q QuestID=\"Q1\"/></Quests>");
    // The quest list is still empty after the first load, so this one reads the repaired file. The
    // callback's exception must be caught, logged with its text and counted as a failure.
    EXPECT_FALSE(LoadGameData(m_dir, [] { throw std::runtime_error("settings exploded"); }));
    EXPECT_NE(LogText().find("settings exploded"), std::string::npos);
    EXPECT_EQ(g_gameDatabase.quests.size(), 1u); // the step after the failing one still ran
}

TEST_F(GameDataLoader, QuestsFromTheDatabaseAreNotReadAgain)
{
    GameDatabase binary = BinaryDatabase();
    binary.quests.resize(1);
    binary.quests[0].QuestID = L"FromBinary";
    Write("gamedata.bin", Serialized(binary));
    WriteDefinitionFiles();
    // quests.xml would give two quests. It is passed over because the table is already filled, and
    // that does not count as a failure.
    EXPECT_TRUE(LoadGameData(m_dir));
    ASSERT_EQ(g_gameDatabase.quests.size(), 1u);
    EXPECT_EQ(g_gameDatabase.quests[0].QuestID, L"FromBinary");
}

} // namespace
