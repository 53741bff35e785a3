// Minigame type names and the lookup of minigame entries.
#include "app/gamedata/MinigameTypes.h"

#include "app/GameDatabase.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Pins the numbers that minigame names stand for and the search for an entry by number, on tables
// built in memory. In these cases the two name functions differ for "MGT_Sudoku" alone, which is 0
// as a minigame and 25 for a scene.
TEST(MinigameTypes, NamesAndIds)
{
    struct Case {
        const char* name;
        int id;
        int sceneId;
    };
    const Case cases[] = {
        { "MGT_Sudoku", 0, 25 },
        { "MGT_Trivia", 1, 1 },
        { "MGT_Card", 5, 5 },
        { "MGT_Wire", 7, 7 },
        { "MGT_MysteryCastle", 11, 11 },
        { "MGT_ForbiddenIsland", 19, 19 },
        { "MGT_Bloons", 24, 24 },
        { "MGT_None", 25, 25 },
        { "mgt_wire", 25, 25 },
        { "MGT_Wire ", 25, 25 },
        { "", 25, 25 },
        { "MGT_Cards", 25, 25 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MiniGameTypeFromName(c.name), c.id);
        EXPECT_EQ(SceneMiniGameTypeFromName(c.name), c.sceneId);
    }
    // "MGT_None" and an unknown name both give 25, so this function is needed to tell them apart.
    EXPECT_TRUE(IsKnownMiniGameTypeName("MGT_None"));
    EXPECT_TRUE(IsKnownMiniGameTypeName("MGT_Sudoku"));
    EXPECT_FALSE(IsKnownMiniGameTypeName("MGT_Chess"));
}

TEST(MinigameTypes, FindMinigameEntryTakesTheFirstOfAnId)
{
    GameDatabase db;
    auto& entries = db.minigameLevels.miniGameEntries;
    entries.resize(3);
    // Two entries share id 5; the earlier one must be found. An id without an entry, such as 3,
    // gives a blank entry.
    entries[0] = { L"Wire", 7, {} };
    entries[1] = { L"Cards", 5, {} };
    entries[2] = { L"Cards2", 5, {} };
    EXPECT_EQ(FindMinigameEntry(5, db).name, L"Cards");
    const AD::MiniGameEntry none = FindMinigameEntry(3, db);
    EXPECT_EQ(none, AD::MiniGameEntry {});
}

} // namespace
