/*
 * Translates minigame names to ids through one ordered name table and forwards entry lookups to
 * the database's level tables. The scene variant and the known-name test are both built on
 * MiniGameTypeFromName.
 */
#include "app/gamedata/MinigameTypes.h"

#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"

#include <array>
#include <string_view>

namespace {

// The position in this array is the id, so "MGT_Lock" at index 13 reads as 13. Inserting or
// reordering names changes the ids after that place.
constexpr std::array<std::string_view, 26> kNames = { "MGT_Sudoku", "MGT_Trivia", "MGT_TrainTracks",
    "MGT_MagicPainting", "MGT_TwoMatch", "MGT_Card", "MGT_CornerBlock", "MGT_Wire", "MGT_BoxStacking",
    "MGT_KeyBoard", "MGT_SpaceSaver", "MGT_MysteryCastle", "MGT_Virodaraz", "MGT_Lock", "MGT_Tangram",
    "MGT_FourElements", "MGT_Power", "MGT_RuneMatching", "MGT_HexConnect", "MGT_ForbiddenIsland",
    "MGT_IceCreamRoutes", "MGT_PaintZones", "MGT_Block", "MGT_ZodiacClock", "MGT_Bloons", "MGT_None" };

static_assert(kNames.size() == kMiniGameTypeNone + 1);

} // namespace

int MiniGameTypeFromName(const std::string& name)
{
    for (std::size_t id = 0; id < kNames.size(); ++id) {
        if (kNames[id] == name)
            return static_cast<int>(id);
    }
    return kMiniGameTypeNone;
}

int SceneMiniGameTypeFromName(const std::string& name)
{
    const int id = MiniGameTypeFromName(name);
    return id == 0 ? kMiniGameTypeNone : id;
}

bool IsKnownMiniGameTypeName(const std::string& name)
{
    // Id 25 alone is ambiguous: unknown names and "MGT_None" both give it, so the second
    // comparison tells them apart.
    return MiniGameTypeFromName(name) != kMiniGameTypeNone || name == kNames[kMiniGameTypeNone];
}

AD::MiniGameEntry FindMinigameEntry(int id, const GameDatabase& db)
{
    return db.minigameLevels.FindMiniGameEntry(id);
}

AD::MiniGameEntry FindMinigameEntry(int id) { return FindMinigameEntry(id, g_gameDatabase); }
