// The binary files of the sample data folder read back by the game's own readers: the game database,
// the key-frame store and the bitmap fonts.

#include "SampleFolder.h"
#include "SourceScan.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/DefinitionFiles.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/BitmapFont.h"
#include "core3/BitmapFontFile.h"
#include "core3/Container.h"
#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "core3/PictureFile.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "story/quests/QuestsData.h"
#include "tools/sampledata/writers/FontRasteriser.h"
#include "tools/sampledata/writers/SampleGameData.h"
#include "tools/sampledata/writers/SampleKeyFrames.h"
#include "tools/sampledata/writers/SampleParkWalkers.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <cstdlib>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace SampleDataTest;

TEST(SampleBinaryFilesTest, GameDatabaseReadsBackAsWritten)
{
    GameDatabase db;
    ASSERT_TRUE(Core::LoadFromFile(db, (Folder() / "gamedata.bin").wstring()));
    EXPECT_TRUE(db == SampleData::MakeSampleGameDatabase());
    ASSERT_TRUE(db.rippleMeshes.contains("RippleButton"));
    const AD::RippleMeshData& ripple = db.rippleMeshes.at("RippleButton");
    ASSERT_FALSE(ripple.frames.empty());
    EXPECT_EQ(ripple.frames[0].grid.size(), std::size_t(ripple.frames[0].columns));
    EXPECT_EQ(ripple.frames[0].grid[0].size(), std::size_t(ripple.frames[0].rows));
}

// A seek-and-sprint round plays every scene of the player's scene table three times; each level's time
// limit, one for each of the six levels the selection dialog can offer, leaves a player at least a minute
// a scene, and each level is faster than the one before.
TEST(SampleBinaryFilesTest, EverySprintLevelHasATimeLimitAPlayerCanMeet)
{
    GameDatabase db;
    ASSERT_TRUE(Core::LoadFromFile(db, (Folder() / "gamedata.bin").wstring()));
    PlayerProfile profile;
    ASSERT_TRUE(LoadHOLocations((Folder() / "data/SceneData.xml").string(), profile));
    ASSERT_TRUE(profile.sceneTable.contains(L"TicketBooth"));
    const int roundScenes = 3 * int(profile.sceneTable.size());
    ASSERT_EQ(db.sprintTimeLimits.size(), 6u);
    for (std::size_t level = 0; level < db.sprintTimeLimits.size(); ++level) {
        EXPECT_GE(db.sprintTimeLimits[level], 60 * roundScenes) << "level " << level;
        if (level > 0) {
            EXPECT_LT(db.sprintTimeLimits[level], db.sprintTimeLimits[level - 1]) << "level " << level;
        }
    }
}

// Every sample scene with the rainbow fish (all but the clutter scenes) has places of its own: the fish
// crosses the scene from one side to the other, clear of the item panel at the bottom, in place of the
// full-screen dash of scenes without one.
TEST(SampleBinaryFilesTest, EverySceneWithTheRainbowFishHasItsPlaces)
{
    GameDatabase db;
    ASSERT_TRUE(Core::LoadFromFile(db, (Folder() / "gamedata.bin").wstring()));
    int scenes = 0;
    for (const std::filesystem::directory_entry& folder :
        std::filesystem::directory_iterator(Folder() / "Scenes")) {
        const std::string scene = folder.path().filename().string();
        if (!folder.is_directory() || scene == "Map" || scene.rfind("Clutter", 0) == 0)
            continue;
        ++scenes;
        int places = 0;
        for (const auto& [name, place] : db.rainbowFish) {
            if (name.rfind(scene + "_Rainbow", 0) != 0)
                continue;
            ++places;
            const int spread = place.pair2.second;
            EXPECT_TRUE(std::min(place.pair3.first, place.pair1.first) < 0
                && std::max(place.pair3.first, place.pair1.first) > 1680)
                << name << " does not cross the scene";
            for (const int y : { place.pair3.second, place.pair1.second })
                EXPECT_TRUE(y - spread >= 60 && y + spread <= 850)
                    << name << " swims off the scene or under the panel";
            EXPECT_GT(place.value1, 0.0f) << name;
        }
        EXPECT_GT(places, 0) << scene << " has no rainbow fish place";
    }
    EXPECT_GE(scenes, 5);
}

TEST(SampleBinaryFilesTest, KeyFrameStoreHoldsTheThreeSampleRecords)
{
    Core::CAnimFramesData store;
    Core::THolder<Core::CDataInputStream> stream = Core::CDataInputStream::Create();
    ASSERT_TRUE(stream->Open((Folder() / "AnimFramesData.bin").wstring()));
    LogCapture log;
    store.Load(stream);
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(stream->BytesLeft(), 0u);

    const Core::CKeyFrameAnimation* animation = store.FindAnimation(SampleData::kSampleKeyFrameAnimation);
    ASSERT_NE(animation, nullptr);
    ASSERT_TRUE(animation->tracks.contains(L"Label"));
    EXPECT_EQ(animation->tracks.at(L"Label").keys.size(), 3u);
    const Core::CFrameAnimationData* frames = store.FindFrameAnimation(SampleData::kSampleFrameAnimation);
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->frames.size(), 4u);
    const Core::CMeshAnimationData* mesh = store.FindMeshAnimation(SampleData::kSampleMeshAnimation);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->frames.size(), 3u);
    EXPECT_EQ(mesh->triangles.size(), 2u);
}

TEST(SampleBinaryFilesTest, ButtonStateClipsVisiblyChangeTheButtons)
{
    Core::CAnimFramesData store;
    Core::THolder<Core::CDataInputStream> stream = Core::CDataInputStream::Create();
    ASSERT_TRUE(stream->Open((Folder() / "AnimFramesData.bin").wstring()));
    store.Load(stream);
    ASSERT_FALSE(SampleData::SampleButtonAnimations().empty());
    // Key times are fractions of the one-second animation: 0.2 ends the enter clip, 0.4 the press clip,
    // 0.8 the leave clip, 1.0 the disabled clip.
    const auto at = [](const Core::CKeyFrameTrack& track, float time) -> const Core::CKeyFrameRecord* {
        for (const Core::CKeyFrameRecord& key : track.keys)
            if (key.time == time)
                return &key;
        return nullptr;
    };
    for (const SampleData::ButtonAnimation& button : SampleData::SampleButtonAnimations()) {
        SCOPED_TRACE(std::string(button.animation, button.animation + std::wcslen(button.animation)));
        const Core::CKeyFrameAnimation* animation = store.FindAnimation(button.animation);
        ASSERT_NE(animation, nullptr);
        ASSERT_TRUE(animation->tracks.contains(button.glow));
        ASSERT_TRUE(animation->tracks.contains(button.fill));
        const Core::CKeyFrameTrack& glow = animation->tracks.at(button.glow);
        const Core::CKeyFrameTrack& fill = animation->tracks.at(button.fill);
        const Core::CKeyFrameRecord* rest = at(glow, 0.0f);
        const Core::CKeyFrameRecord* hovered = at(glow, 0.2f);
        const Core::CKeyFrameRecord* pressed = at(glow, 0.4f);
        const Core::CKeyFrameRecord* left = at(glow, 0.8f);
        const Core::CKeyFrameRecord* disabled = at(fill, 1.0f);
        ASSERT_TRUE(rest && hovered && pressed && left && disabled);
        EXPECT_EQ(rest->opacity, 0.0f);
        EXPECT_EQ(hovered->opacity, 1.0f);
        EXPECT_LT(pressed->scaleX, hovered->scaleX);
        EXPECT_EQ(left->opacity, 0.0f);
        EXPECT_LT(disabled->opacity, at(fill, 0.0f)->opacity);
        // The frame over the glow lets it show through while hovered.
        ASSERT_TRUE(animation->tracks.contains(button.top));
        const Core::CKeyFrameTrack& top = animation->tracks.at(button.top);
        ASSERT_TRUE(at(top, 0.0f) && at(top, 0.2f));
        EXPECT_LT(at(top, 0.2f)->opacity, at(top, 0.0f)->opacity);
        EXPECT_EQ(at(top, 0.0f)->scaleX, button.topW);
        // The rest pose is the one the button's Build gives: the track moves nothing at rest.
        EXPECT_EQ(rest->x, button.glowX);
        EXPECT_EQ(rest->scaleX, button.glowW);
        EXPECT_EQ(at(fill, 0.0f)->scaleY, button.fillH);
    }
}

TEST(SampleFontNameTest, PixelHeightComesFromTheFirstNumberOfTheName)
{
    const struct {
        const char* path;
        int height;
    } cases[] = { { "Fonts/Tahoma_23.bin", 23 }, { "Fonts/Calibri_18_Italic_real.bin", 18 },
        { "Fonts/PlayFont.bin", 32 }, { "Fonts/Big_9999.bin", 32 }, { "Fonts/Tiny_1.bin", 6 } };
    for (const auto& c : cases)
        EXPECT_EQ(SampleData::RequestFromName(c.path, 32).pixelHeight, c.height) << c.path;
}

class SampleFontTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const Core::THolder<Core::CContainer>& text : made)
            text->Remove(false);
        Core::ClearFontCache();
    }

    std::vector<Core::THolder<Core::CContainer>> made;
    InDataFolder inFolder;
};

TEST_F(SampleFontTest, EveryFontTheProgramsNameLoadsAndLaysOutText)
{
    const char* const fonts[] = { "Fonts/Tahoma_16.bin", "Fonts/Tahoma_23.bin", "Fonts/Tahoma_25.bin",
        "Fonts/Calibri_18_Italic.bin", "Fonts/Calibri_18_Italic_real.bin", "Fonts/Calibri_25.bin",
        "Fonts/PlayFont.bin", "Fonts/Dora.bin" };
    std::set<std::string> names(std::begin(fonts), std::end(fonts));
    names.insert(g_cheatScreenFont);
    // Every font the scene tables and the sources name.
    const std::set<std::string> named
        = FindInSources(std::regex(R"(Fonts/[A-Za-z0-9_]+\.bin)"), { "Fonts/" });
    names.insert(named.begin(), named.end());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        LogCapture log;
        Core::THolder<Core::CBitmapFont> font = Core::CBitmapFont::Create(name);
        EXPECT_EQ(log.Text(), "");
        for (int c : SampleData::SampleCharacters())
            EXPECT_TRUE(font->HasGlyph(wchar_t(c))) << "no glyph " << c;
        const SampleData::FontRequest request = SampleData::RequestFromName(name, 32);
        const int height = request.pixelHeight;
        const Core::Vector2 size = font->MeasureText(L"Play the game");
        EXPECT_GT(size.x, 4.0f * height);
        EXPECT_EQ(size.y, float(height + 2 * request.lineRoom));
        // The font's own line spacing takes the room back: lines follow one line apart.
        EXPECT_EQ(font->MeasureText(L"Play\nthe game").y - size.y, float(height));
        // Narrow letters are narrower than wide ones: the glyphs are the face's, not boxes of one size.
        EXPECT_LT(font->GetTextWidth(L"iiii"), font->GetTextWidth(L"WWWW"));

        Core::THolder<Core::CContainer> text
            = font->CreateTextContainer(L"Welcome back\nto the park", sf::Color::White, 0.0f, false);
        made.push_back(text);
        ASSERT_EQ(text->GetChildren().size(), 2u);
        EXPECT_TRUE(std::filesystem::is_regular_file(Core::CBitmapFont::PageImageName(name, 0)));
    }
}

// The captions' font, which screens draw with lines closer than one line, keeps transparent room above
// and below the line in every glyph rectangle, the same on both sides so that a line's ink stays where
// it was around its centre: letters reach into the line's top and bottom rows, never into the room.
TEST_F(SampleFontTest, TheCaptionFontKeepsEmptyRoomAboveAndBelowItsLine)
{
    const SampleData::FontRequest request = SampleData::RequestFromName("Fonts/Tahoma_23.bin", 32);
    ASSERT_GT(request.lineRoom, 0);
    EXPECT_EQ(SampleData::RequestFromName("Fonts/Tahoma_25.bin", 32).lineRoom, 0);
    Core::THolder<Core::CDataInputStream> stream = Core::CDataInputStream::Create();
    ASSERT_TRUE(stream->Open(L"Fonts/Tahoma_23.bin"));
    Core::BitmapFontRecord record;
    ASSERT_TRUE(Core::ReadBitmapFont(*stream, record));
    EXPECT_EQ(record.lineSpacing, -2 * request.lineRoom);
    sf::Image page;
    ASSERT_TRUE(Core::ReadPicture(Core::CBitmapFont::PageImageName("Fonts/Tahoma_23.bin", 0), page));
    const int room = request.lineRoom, height = request.pixelHeight;
    int inkTop = height, inkBottom = -1;
    for (const Core::BitmapGlyphRecord& glyph : record.glyphs) {
        ASSERT_EQ(glyph.bottom - glyph.top, height + 2 * room);
        if (glyph.page != 0)
            continue;
        for (int y = glyph.top; y < glyph.bottom; ++y)
            for (int x = glyph.left; x < glyph.right; ++x) {
                if (page.getPixel(unsigned(x), unsigned(y)).a == 0)
                    continue;
                const int row = y - glyph.top - room;
                ASSERT_TRUE(row >= 0 && row < height) << "glyph " << glyph.character << " inks row " << row;
                inkTop = std::min(inkTop, row);
                inkBottom = std::max(inkBottom, row);
            }
    }
    EXPECT_EQ(inkTop, 0);
    EXPECT_EQ(inkBottom, height - 1);
}

TEST_F(SampleFontTest, FontFileReadsBackWithTheFaceKerning)
{
    Core::THolder<Core::CDataInputStream> stream = Core::CDataInputStream::Create();
    ASSERT_TRUE(stream->Open(L"Fonts/Tahoma_25.bin"));
    Core::BitmapFontRecord record;
    ASSERT_TRUE(Core::ReadBitmapFont(*stream, record));
    EXPECT_EQ(stream->BytesLeft(), 0u);
    EXPECT_EQ(record.glyphs.size(), SampleData::SampleCharacters().size());
    // DejaVu Sans kerns "AV" closer together.
    bool kernsAV = false;
    for (const Core::KerningPairRecord& pair : record.kerningPairs)
        kernsAV |= pair.first == 'A' && pair.second == 'V' && pair.amount < 0;
    EXPECT_TRUE(kernsAV);
}

// The park's travellers: three waypoint graphs whose neighbours all exist, every entry of the points
// table (talk points and the walking, debris and tutorial keys) with lines, and every clip of the walking
// character as an Ogg stream for each camera.
TEST(SampleBinaryFilesTest, ParkTravellersHaveTheirGraphsLinesAndClips)
{
    GameDatabase db;
    ASSERT_TRUE(Core::LoadFromFile(db, (Folder() / "gamedata.bin").wstring()));
    ASSERT_EQ(db.waypointGraphs.size(), 3u);
    for (const AD::WaypointGraphData& graph : db.waypointGraphs) {
        std::set<std::string> names;
        for (const AD::WaypointData& point : graph.waypoints)
            names.insert(point.name);
        for (const AD::WaypointData& point : graph.waypoints)
            for (const std::string& neighbour : point.names)
                EXPECT_TRUE(names.contains(neighbour)) << graph.name << ": " << point.name << " -> " << neighbour;
    }
    for (const char* name : { "StartTheoTutorialPoint", "Point_148", "Point_162", "Point_247" }) {
        bool found = false;
        for (const AD::WaypointData& point : db.waypointGraphs[0].waypoints)
            found = found || point.name == name;
        EXPECT_TRUE(found) << name;
    }

    ASSERT_TRUE(LoadPointsData((Folder() / "data/pointsData.xml").string(), db));
    for (const char* key : { "LIBRARY", "FOUNTAIN", "WALKING", "CLEARING DEBRIS", "TUTORIAL_1" })
        ASSERT_TRUE(db.points.contains(key)) << key;
    // He stands at a talk point until its line has been said, and walks on after a walking line: every
    // entry has something to say.
    for (const auto& [key, entry] : db.points) {
        EXPECT_FALSE(entry.actions.empty()) << key;
        for (const AD::PointAction& action : entry.actions)
            EXPECT_FALSE(action.Lines.empty()) << key << " " << action.id;
    }
    std::set<std::string> clips(SampleData::WalkerClipNames().begin(), SampleData::WalkerClipNames().end());
    for (const auto& [key, entry] : db.points)
        for (const AD::PointAction& action : entry.actions)
            for (const AD::PointActionLine& line : action.Lines)
                EXPECT_TRUE(line.animationName.empty() || clips.contains(line.animationName)) << key;
    for (int camera = 1; camera <= 8; ++camera) {
        for (const std::string& clip : clips) {
            std::ifstream file(Folder() / SampleData::WalkerClipFile(camera, clip), std::ios::binary);
            char magic[4] = {};
            file.read(magic, 4);
            EXPECT_EQ(std::string(magic, 4), "OggS") << camera << " " << clip;
        }
    }
}

// The park's areas open every scene a new player finds closed, in play: each obstacle on the map is one of
// the game database (its number read after the name's first ten characters), can be started from an
// entry granted before it, and grants entries that name scenes of the scene list; the tour train's
// obstacle (10) grants the train's area (entry 6, whose dialogue brings the train) and, last, the ticket
// booth; obstacle 2, where the map tutorial points once the first is cleared, is on the map too; the other
// obstacles lie off the map with nothing left to clear.
TEST(SampleBinaryFilesTest, TheParksAreasOpenEveryClosedSceneTheTicketBoothLast)
{
    GameDatabase db;
    ASSERT_TRUE(Core::LoadFromFile(db, (Folder() / "gamedata.bin").wstring()));
    PlayerProfile profile;
    ASSERT_TRUE(LoadHOLocations((Folder() / "data/SceneData.xml").string(), profile));
    const std::vector<AD::ObstacleData>& obstacles = db.parkMap.obstacles;
    ASSERT_EQ(obstacles.size(), 11u);
    std::ifstream map(Folder() / "Scenes/Map/Map.xml");
    const std::string xml((std::istreambuf_iterator<char>(map)), std::istreambuf_iterator<char>());
    std::set<int> onMap;
    for (std::size_t at = xml.find("name=\"Obstacle"); at != std::string::npos;
         at = xml.find("name=\"Obstacle", at + 1)) {
        const std::string name = xml.substr(at + 6, xml.find('"', at + 6) - at - 6);
        if (name.ends_with("_glow"))
            continue;
        onMap.insert(std::atoi(name.substr(10).c_str()) - 1);
    }
    EXPECT_EQ(onMap, (std::set<int> { 0, 2, 10 }));
    // Granted in play order: entry 1 from the start, then the obstacles' entries, each obstacle started
    // from an entry granted before it.
    std::set<int> granted { 1 };
    std::set<std::string> opened;
    for (const auto& [name, scene] : profile.sceneTable)
        if (scene.IsOpened)
            opened.insert(std::string(name.begin(), name.end()));
    std::string last;
    for (const int obstacle : { 0, 2, 10 }) {
        const AD::ObstacleData& data = obstacles[static_cast<std::size_t>(obstacle)];
        EXPECT_GT(data.target, 0) << obstacle;
        EXPECT_TRUE(std::any_of(data.unlockEntries.begin(), data.unlockEntries.end(),
            [&](int32_t entry) { return granted.contains(entry); }))
            << "obstacle " << obstacle << " cannot be started";
        for (const int32_t entry : data.unlockEntries) {
            granted.insert(entry);
            ASSERT_LE(std::size_t(entry), db.parkMap.unlocks.size());
            std::string scenes = db.parkMap.unlocks[std::size_t(entry) - 1].scenes;
            for (std::size_t start = 0; start <= scenes.size();) {
                const std::size_t end = std::min(scenes.find(',', start), scenes.size());
                const std::string scene = scenes.substr(start, end - start);
                EXPECT_TRUE(profile.sceneTable.contains(std::wstring(scene.begin(), scene.end())))
                    << "entry " << entry << " names a scene the scene list lacks: " << scene;
                if (opened.insert(scene).second)
                    last = scene;
                start = end + 1;
            }
        }
    }
    EXPECT_TRUE(std::find(obstacles[10].unlockEntries.begin(), obstacles[10].unlockEntries.end(), 6)
        != obstacles[10].unlockEntries.end())
        << "the tour train's area";
    EXPECT_EQ(last, "TicketBooth");
    for (const auto& [name, scene] : profile.sceneTable)
        EXPECT_TRUE(opened.contains(std::string(name.begin(), name.end()))) << "never opens";
    for (int obstacle = 1; obstacle < 10; ++obstacle) {
        if (obstacle == 2)
            continue;
        EXPECT_TRUE(obstacles[std::size_t(obstacle)].unlockEntries.empty()) << obstacle;
        EXPECT_EQ(obstacles[std::size_t(obstacle)].target, 0) << obstacle;
    }
}

// A granted unlock entry lists every scene it names in the new-area pop-up, also one that was open
// before: so each scene is opened once. Every scene a new player finds closed is named by exactly one
// unlock entry or quest's scene reward ("newpath", the new path on the map, is no scene), and none of them
// names a scene open from the start, but for the arcade zone's entry 3: the zone lies beside the Ferris
// wheel, open from the start (an entry without a scene would list the text of an empty name). Each
// upgrade, listed the same way, is named by one entry.
TEST(SampleBinaryFilesTest, EachSceneAndUpgradeIsOpenedOnce)
{
    g_gameDatabase = GameDatabase();
    Core::LoadTextTable(Folder().string() + "/"); // the dialogues are split into pages from the texts
    ASSERT_TRUE(LoadGameData(Folder()));
    PlayerProfile profile;
    ASSERT_TRUE(LoadHOLocations((Folder() / "data/SceneData.xml").string(), profile));
    const auto pieces = [](const std::string& list) {
        std::vector<std::string> names;
        for (std::size_t start = 0; start <= list.size();) {
            const std::size_t end = std::min(list.find(',', start), list.size());
            names.push_back(list.substr(start, end - start));
            start = end + 1;
        }
        return names;
    };
    const std::vector<AD::SceneUnlockData>& unlocks = g_gameDatabase.parkMap.unlocks;
    ASSERT_GE(unlocks.size(), 6u);
    std::map<std::string, std::vector<std::string>> openers; // scene: what opens it
    std::map<int32_t, int> upgrades;
    for (std::size_t entry = 0; entry < unlocks.size(); ++entry) {
        for (const int32_t id : unlocks[entry].upgrades)
            ++upgrades[id];
        if (entry == 0 || entry == 2)
            continue; // the start's entry (granted to a new player) and the arcade zone's
        for (const std::string& scene : pieces(unlocks[entry].scenes))
            openers[scene].push_back("unlock entry " + std::to_string(entry + 1));
    }
    for (const AD::QuestData& quest : g_gameDatabase.quests)
        for (const AD::QuestReward& reward : CQuestsData::GetRewards(quest))
            if (reward.type == AD::QuestRewardType::Scene)
                for (const std::wstring& scene : SplitWString(reward.name, L",", -1))
                    if (scene != L"newpath")
                        openers[Core::WideToUtf8(scene)].push_back(
                            "quest " + Core::WideToUtf8(quest.QuestID));
    for (const std::string& scene : pieces(unlocks[2].scenes))
        EXPECT_TRUE(profile.sceneTable[std::wstring(scene.begin(), scene.end())].IsOpened)
            << "the arcade zone's entry opens " << scene;
    for (const auto& [name, scene] : profile.sceneTable) {
        const std::string narrow(name.begin(), name.end());
        std::string by;
        for (const std::string& opener : openers[narrow])
            by += " " + opener + ";";
        EXPECT_EQ(openers[narrow].size(), scene.IsOpened ? 0u : 1u)
            << narrow << (scene.IsOpened ? " (open from the start)" : "") << " is opened by" << by;
    }
    for (const auto& [scene, by] : openers)
        EXPECT_TRUE(profile.sceneTable.contains(std::wstring(scene.begin(), scene.end()))) << scene;
    for (const auto& [id, count] : upgrades)
        EXPECT_EQ(count, 1) << "upgrade " << id;
    g_gameDatabase = GameDatabase();
}
