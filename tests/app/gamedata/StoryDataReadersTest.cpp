// The least reader of the quest file and the hidden-object item file.
#include "app/gamedata/StoryDataReaders.h"

#include "GameDataTestSupport.h"
#include "app/GameDatabase.h"
#include "app/gamedata/ItemCatalogue.h"
#include "platform/ticpp/ticpp.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using GameDataTest::DataFolder;

// Reads quest and item files from a temporary folder. Both readers throw on bad content, unlike
// loaders that return false; the quest reader's false means that its table was already filled.
class StoryData : public DataFolder { };

TEST_F(StoryData, QuestDefinitionsAreReadOnlyWhileEmpty)
{
    GameDatabase db;
    // "DIALOG" is a word for group 1000, and "3 items" is read as 3. The last quest has no
    // attributes and is still kept, blank but for its index.
    const std::string path = Write("quests.xml",
        "<Quests><q QuestID=\"Q1\" GroupId=\"DIALOG\" ItemsCount=\"3 items\" Reward=\"Gold:5\"/>"
        "<q QuestID=\"Q\xC3\xA9\" GroupId=\"2\" LevelId=\"-4\"/><q/></Quests>");
    ASSERT_TRUE(LoadQuestDefinitionsOnce(path, db));
    ASSERT_EQ(db.quests.size(), 3u);
    EXPECT_EQ(db.quests[0].QuestID, L"Q1");
    EXPECT_EQ(db.quests[0].GroupId, 1000);
    EXPECT_EQ(db.quests[0].ItemsCount, 3);
    EXPECT_EQ(db.quests[0].Reward, L"Gold:5");
    EXPECT_EQ(db.quests[1].index, 1);
    EXPECT_EQ(db.quests[1].QuestID, L"Q\u00e9");
    EXPECT_EQ(db.quests[1].LevelId, -4);
    AD::QuestData blank;
    blank.index = 2;
    EXPECT_EQ(db.quests[2], blank);

    // The changed file must not be read, since the table is no longer empty.
    Write("quests.xml", "<Quests><q QuestID=\"Other\"/></Quests>");
    EXPECT_FALSE(LoadQuestDefinitionsOnce(path, db));
    EXPECT_EQ(db.quests.size(), 3u);

    GameDatabase empty;
    // The byte FF does not occur in UTF-8.
    EXPECT_THROW(LoadQuestDefinitionsOnce(Write("bad.xml", "<Quests><q QuestID=\"\xFF\"/></Quests>"), empty),
        ticpp::Exception);
    EXPECT_TRUE(empty.quests.empty());
}

TEST_F(StoryData, ItemCatalogueReadsItemsAndThrowsOnErrors)
{
    CItemCatalogue catalogue;
    // The element's own name does not matter: "other" is read too, and its Cup replaces the first,
    // 5 and 2 becoming 7 and 1.
    catalogue.Load(Write("items.xml",
        "<Items><i name=\"Cup\" price=\"5\" size=\"2\"/><other name=\"Cup\" price=\"7\" size=\"1\"/>"
        "<i name=\"Key\" price=\"1\" size=\"1\"/></Items>"));
    ASSERT_NE(catalogue.Find("Cup"), nullptr);
    EXPECT_EQ(catalogue.Find("Cup")->price, 7);
    EXPECT_EQ(catalogue.Find("Cup")->size, 1);
    EXPECT_EQ(catalogue.Find("Hat"), nullptr);

    EXPECT_THROW(catalogue.Load(PathOf("none.xml")), ticpp::Exception);
    EXPECT_THROW(catalogue.Load(Write("bad.xml", "<Items><i name=\"Hat\" price=\"x\" size=\"1\"/></Items>")),
        ticpp::Exception);
    // Items from the earlier load outlive both failed ones.
    EXPECT_NE(catalogue.Find("Key"), nullptr);
}

} // namespace
