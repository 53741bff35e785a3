// The binary files of the sample data folder read back by the game's own readers: the game database,
// the key-frame store and the bitmap fonts.

#include "SampleFolder.h"
#include "SourceScan.h"
#include "app/GameDatabase.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/BitmapFont.h"
#include "core3/BitmapFontFile.h"
#include "core3/Container.h"
#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "tools/sampledata/writers/FontRasteriser.h"
#include "tools/sampledata/writers/SampleGameData.h"
#include "tools/sampledata/writers/SampleKeyFrames.h"
#include "tools/sampledata/writers/SampleParkWalkers.h"
#include "app/gamedata/DefinitionFiles.h"

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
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
        const int height = SampleData::RequestFromName(name, 32).pixelHeight;
        const Core::Vector2 size = font->MeasureText(L"Play the game");
        EXPECT_GT(size.x, 4.0f * height);
        EXPECT_EQ(size.y, float(height));
        // Narrow letters are narrower than wide ones: the glyphs are the face's, not boxes of one size.
        EXPECT_LT(font->GetTextWidth(L"iiii"), font->GetTextWidth(L"WWWW"));

        Core::THolder<Core::CContainer> text
            = font->CreateTextContainer(L"Welcome back\nto the park", sf::Color::White, 0.0f, false);
        made.push_back(text);
        ASSERT_EQ(text->GetChildren().size(), 2u);
        EXPECT_TRUE(std::filesystem::is_regular_file(Core::CBitmapFont::PageImageName(name, 0)));
    }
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

// The park's travellers: three waypoint graphs whose neighbours all exist, talk points with lines, and
// every clip of the walking character as an Ogg stream for each camera.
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
    for (const char* key : { "LIBRARY", "FOUNTAIN", "WALKING", "CLEARING DEBRIS", "TUTORIAL_1" }) {
        ASSERT_TRUE(db.points.contains(key)) << key;
        EXPECT_FALSE(db.points.at(key).actions.empty()) << key;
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
