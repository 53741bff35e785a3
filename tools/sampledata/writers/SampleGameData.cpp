#include "tools/sampledata/writers/SampleGameData.h"
#include "tools/sampledata/writers/SampleMinigameLevels.h"
#include "tools/sampledata/writers/SampleParkWalkers.h"

#include "app/GameDatabase.h"
#include "core3/DataStream.h"
#include "tools/sampledata/writers/SampleStrategyData.h"
#include "tools/sampledata/writers/SampleParkUpgrades.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace SampleData {

namespace {

    constexpr float kTwoPi = 6.2831853f;

    // A deform animation over a columns x rows grid spanning width x height texture pixels, of frames
    // evenly spaced from time 0 to 1 (the last equal to the first, so the loop has no seam). offset gives
    // the displacement of the grid point (column, row) at the time.
    template <class Offset>
    AD::RippleMeshData MakeDeform(
        const std::string& name, float width, float height, int columns, int rows, int frames, Offset offset)
    {
        AD::RippleMeshData mesh;
        mesh.name = name;
        for (int frame = 0; frame < frames; ++frame) {
            AD::RippleMeshFrameData data;
            data.name = name + "_" + std::to_string(frame);
            data.columns = columns;
            data.rows = rows;
            data.time = float(frame) / float(frames - 1);
            for (int column = 0; column < columns; ++column) {
                std::vector<Core::Vector2> points;
                for (int row = 0; row < rows; ++row) {
                    const float u = float(column) / float(columns - 1);
                    const float v = float(row) / float(rows - 1);
                    const Core::Vector2 d = offset(u, v, frame == frames - 1 ? 0.0f : data.time);
                    points.emplace_back(width * u + d.x, height * v + d.y);
                }
                data.grid.push_back(std::move(points));
            }
            mesh.frames.push_back(std::move(data));
        }
        return mesh;
    }

    // The ripple buttons' caption pad (320 x 70): a wave runs along it, the left and right edges stay.
    AD::RippleMeshData MakeRipple()
    {
        return MakeDeform("RippleButton", 320.0f, 70.0f, 9, 3, 9, [](float u, float v, float t) {
            if (u == 0.0f || u == 1.0f)
                return Core::Vector2(0.0f, 0.0f);
            const float amplitude = v == 0.5f ? 8.0f : 4.0f;
            return Core::Vector2(0.0f, amplitude * std::sin(kTwoPi * (t + u)));
        });
    }

    // A part of the figure that hangs from its top edge (hair, tail): rows further down swing further
    // sideways, with a lag that makes the swing travel down.
    AD::RippleMeshData MakeHanging(const std::string& name, float width, float height, float swing)
    {
        return MakeDeform(name, width, height, 4, 5, 9, [swing](float, float v, float t) {
            return Core::Vector2(swing * v * v * std::sin(kTwoPi * (t - 0.25f * v)), 0.0f);
        });
    }

    // A scarf fixed at its left end: points further right wave further up and down.
    AD::RippleMeshData MakeFluttering(const std::string& name, float width, float height, float flutter)
    {
        return MakeDeform(name, width, height, 5, 3, 9, [flutter](float u, float, float t) {
            return Core::Vector2(0.0f, flutter * u * std::sin(kTwoPi * (t - 0.5f * u)));
        });
    }

    template <class Map, class Record> void Add(Map& map, const std::string& key, Record record)
    {
        map.emplace(key, std::move(record));
    }

// The five achievement groups of the bonus screen (goals: threshold, event) and trophy steps (target,
// statistic, reward, counted) on statistics that play and the bonus screen raise.
void AddBonusGoals(GameDatabase& db)
{
    const auto group = [&db](const std::string& name, std::vector<AD::AchievementRequirement> goals, int reward) {
        Add(db.achievements, name, AD::AchievementData { std::move(goals), name, reward });
    };
    // The goals page's list shows the five headers and the first six goal lines whole when it opens, and
    // the line after them not at all: the Tasker's group, the last, holds the most goals.
    group("Puzzler", { { 3, 0 } }, 300);
    group("Achiever", { { 5, 8 } }, 500);
    group("Adventurer", { { 5, 13 }, { 20, 15 } }, 400);
    group("Cartographer", { { 1, 17 }, { 1, 20 } }, 300);
    group("Tasker", { { 1, 12 }, { 1, 30 }, { 3, 18 }, { 1, 27 }, { 1, 25 }, { 1, 26 } }, 200);
    const AD::TrophyStepData steps[] = { { 3, 8, 100, true, false }, { 10, 20, 50, true, false },
        { 1, 22, 25, false, false }, { 1, 28, 50, true, false }, { 1, 47, 50, false, false },
        { 1, 48, 50, false, false }, { 500, 49, 100, true, false }, { 5000, 49, 500, true, false } };
    for (const AD::TrophyStepData& step : steps)
        db.trophySteps.push_back(step);
}

} // namespace

GameDatabase MakeSampleGameDatabase()
{
    GameDatabase db;

    AD::AchievementData achievement;
    achievement.name = "FirstSteps";
    achievement.reward = 100;
    achievement.requirements.push_back(AD::AchievementRequirement { 1, 0 });
    Add(db.achievements, achievement.name, achievement);
    AddBonusGoals(db);

    // The main menu's figure (picture sizes of the image catalogue) and its buttons.
    Add(db.rippleMeshes, "MainMenuHair", MakeHanging("MainMenuHair", 210.0f, 200.0f, 14.0f));
    Add(db.rippleMeshes, "MainMenuTail", MakeHanging("MainMenuTail", 200.0f, 230.0f, 40.0f));
    Add(db.rippleMeshes, "MainMenuScarf1", MakeFluttering("MainMenuScarf1", 180.0f, 60.0f, 10.0f));
    Add(db.rippleMeshes, "MainMenuScarf2", MakeFluttering("MainMenuScarf2", 320.0f, 100.0f, 14.0f));
    Add(db.rippleMeshes, "RippleButton", MakeRipple());

    AD::FoodData food;
    food.name = "Apple";
    food.exp = 5;
    food.food = 10;
    food.effect = 0;
    Add(db.foodList, food.name, food);

    // The placement data of the hidden-object scenes: the interactive item a visit offers (first list, by
    // the scene's interactive index: the item's word, which every part of the item holds in its name; the
    // index moves on when the item's token is taken, so a scene offers its one item until it is done) and
    // the broken item of each visit of the visit cycle (second list: the pieces whose name holds the id
    // stay). The plain scene "ConcessionStand" keeps its broken teapot and coffee pot on each of the five
    // visits, so that a visit while a quest asks for the teapot still has a broken item for its pieces card.
    // The items and broken items are sampledata's (scenes.interactive_layers, scenes.deal_layers).
    for (const auto& [scene, interactive, broken] : {
             std::tuple<const char*, const char*, const char*> { "ConcessionStand", "scale", "pot" },
             { "PuppetTheatre", "gramophone", "mirror" }, { "FerrisWheel", "gramophone", "mirror" },
             { "SuvenirShop", "revolver", "plate" }, { "Carousel", "old camera", "bulb" },
             { "TicketBooth", "turnstile", "stool" } }) {
        AD::PlacementGroupData group;
        group.name = scene;
        group.first = { interactive };
        group.second.assign(5, broken);
        Add(db.placementGroups, group.name, group);
    }

    // The curves of flights in hidden-object scenes: collected coins and gems arc up on their way to the
    // counters; the rainbow fish swims in a gentle wave. Points along the line (x) and across it (y).
    Add(db.motionPaths, "DiamondMove", AD::MotionPathData { { { 0.0f, 0.0f }, { 0.3f, -0.25f }, { 0.7f, -0.2f }, { 1.0f, 0.0f } }, "DiamondMove" });
    Add(db.motionPaths, "RainbowFishMove", AD::MotionPathData { { { 0.0f, 0.0f }, { 0.25f, 0.05f }, { 0.5f, -0.05f }, { 0.75f, 0.05f }, { 1.0f, 0.0f } }, "RainbowFishMove" });

    // The rainbow fish's places: one or two across each sample scene that has the fish (the clutter scenes
    // have none), clear of the item panel at the bottom, and the place of scenes without one. A place: its
    // name, the fish's scale, the end point, how far the line may shift up or down, the start point; the
    // fish swims at depth 300.
    const auto fishPlace = [&](const std::string& name, float scale, int32_t endX, int32_t endY,
                               int32_t spread, int32_t startX, int32_t startY) {
        Add(db.rainbowFish, name,
            AD::RainbowFishData { "Images/FramedAnimations/RainbowFish/RainbowFish.xml", scale,
                { false, endX, endY }, 0, name, 300, { false, 0, spread }, 0.0f, 0.0f,
                { false, startX, startY } });
    };
    fishPlace("ConcessionStand_Rainbow1", 0.8f, 1760, 380, 120, -80, 420);
    fishPlace("FerrisWheel_Rainbow1", 0.8f, 1760, 260, 80, -80, 320);
    fishPlace("FerrisWheel_Rainbow2", 0.6f, 1760, 640, 60, -80, 600);
    fishPlace("SuvenirShop_Rainbow1", 0.7f, 1760, 520, 100, -80, 460);
    fishPlace("PuppetTheatre_Rainbow1", 0.8f, 1760, 300, 100, -80, 240);
    fishPlace("Carousel_Rainbow1", 0.7f, 1760, 560, 100, -80, 660);
    fishPlace("TicketBooth_Rainbow1", 0.7f, 1760, 340, 100, -80, 400);
    Add(db.rainbowFish, "FullScreen_Rainbow1", AD::RainbowFishData { "Images/FramedAnimations/RainbowFish/RainbowFish.xml", 1.0f, { false, 1800, 500 }, 0, "FullScreen_Rainbow1", 300, { false, 0, 200 }, 0.0f, 0.0f, { false, -120, 500 } });

    // A decoration that waits for a trophy: "flower13" opens with the trophy of the third scene opened on
    // the park map (statistic 8, raised one by one), which is the Cartographer's park trophy. Park trophies
    // come only from counts raised one by one: the trophy of five decorations placed (statistic 40, which
    // grows by amounts) is a trophy of its own.
    Add(db.trophies, "flower13", AD::TrophyData { "flower13", 8 });
    db.trophySteps.push_back(AD::TrophyStepData { 5, 40, 150, true, false });

    // The seek-and-sprint levels' time limits in seconds, one per level of the selection dialog and as long as
    // the dialog shows them (3:00:00 down to 0:45:00): a round plays every scene three times.
    db.sprintTimeLimits = { 3 * 3600, 2 * 3600 + 1800, 2 * 3600, 3600 + 1800, 3600, 2700 };
    db.castlePrices = { 500, 1000, 2000 };
    db.minigameLevels = MakeSampleMinigameLevels();
    AddSampleWaypointGraphs(db);
    AddSampleStrategyData(db);
    AddSampleParkUpgrades(db);
    return db;
}

bool WriteSampleGameData(const std::filesystem::path& folder)
{
    const GameDatabase db = MakeSampleGameDatabase();
    Core::THolder<Core::CDataOutputStream> stream = Core::CDataOutputStream::Create();
    if (!stream->Open((folder / "gamedata.bin").wstring()))
        return false;
    db.Serialize(stream);
    stream->Close();
    return true;
}

} // namespace SampleData
