#include "tools/sampledata/writers/SampleParkUpgrades.h"

#include "app/GameDatabase.h"
#include "platform/theora/TheoraWriter.h"

#include <cmath>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace SampleData {

namespace {

    AD::ParkUpgradeData Upgrade(const std::wstring& name, int id, bool castle, float price, const std::string& unlocks)
    {
        AD::ParkUpgradeData data;
        data.name = name;
        data.id = id;
        data.flag = castle;
        data.value = price;
        data.objectName = unlocks;
        data.pair1 = { false, 0, 0 }; // the camera centres the attraction
        data.pair2 = { false, 0, 160 }; // the panel opens below the screen's middle
        data.pair3 = { false, 0, -170 }; // the sign stands above the attraction
        return data;
    }

    AD::SceneUnlockData Unlock(const std::string& name, const std::string& scenes, std::vector<int32_t> upgrades)
    {
        AD::SceneUnlockData entry;
        entry.name = name;
        entry.scenes = scenes;
        entry.upgrades = std::move(upgrades);
        return entry;
    }

    // An obstacle that needs no gloves: the unlock entries it opens, the scenes that clear it, and where its
    // pop-up and tutorial arrow stand from it.
    AD::ObstacleData Obstacle(
        const std::string& name, std::vector<int32_t> unlockEntries, int32_t target, int32_t x, int32_t y)
    {
        AD::ObstacleData obstacle;
        obstacle.unlockEntries = std::move(unlockEntries);
        obstacle.target = target;
        obstacle.name = name;
        obstacle.needsGloves = false;
        obstacle.markerPosition = { false, x, y };
        return obstacle;
    }

    // A turning wheel of coloured spokes above its grey mask (a disc).
    std::vector<unsigned char> WheelFrame(int size, float angle)
    {
        std::vector<unsigned char> frame(static_cast<std::size_t>(size * 2 * size * 3), 0);
        const float centre = size / 2.0f;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float dx = float(x) - centre, dy = float(y) - centre;
                const bool inside = dx * dx + dy * dy < centre * centre;
                const int spoke = int(std::floor((std::atan2(dy, dx) + angle) / 0.7854f)) & 1;
                unsigned char* colour = &frame[static_cast<std::size_t>((y * size + x) * 3)];
                colour[0] = spoke ? 230 : 60;
                colour[1] = spoke ? 80 : 170;
                colour[2] = spoke ? 90 : 230;
                unsigned char* mask = &frame[static_cast<std::size_t>(((y + size) * size + x) * 3)];
                mask[0] = mask[1] = mask[2] = inside ? 255 : 0;
            }
        return frame;
    }

    // The areas of the park, opened in play; unlock entries numbered from 1, as the obstacles name them. A
    // new player has the scenes of entry 1 open (data/SceneData.xml opens them; the entry counts as granted
    // from the start). The first obstacle ("Obstacle_01", four scenes) grants entries 2 and 4: the concession
    // stand and the puppet theatre, the castle's first part and its sign. Entry 5, the carousel's garden, is
    // granted by the next obstacle (obstacle 2), by the quest place that opens a new area, or else by the
    // tour train's obstacle ("Obstacle_011", obstacle 10, two scenes, started from entry 2's side), which
    // also grants entry 6: the ticket booth (the last scene) and the tour train, whose area's dialogue
    // ("StoryDialogue 15") brings the train. Each scene is opened by one entry only (no quest's reward opens
    // one): a granted entry lists all of its scenes in the new-area pop-up, also those open before. Entry
    // 3 is the arcade zone's, beside the Ferris wheel (open from the start, so the entry opens no scene; an
    // entry without a scene would list the text of an empty name): the glove quest, which the story
    // completes as "StoryDialogue 6" introduces the zone after the third scene, pays it, so the zone stays
    // open; the first obstacle's clearing, after the fourth scene, empties the lists before its pop-up.
    void AddSampleParkAreas(GameDatabase& db)
    {
        db.parkUpgrades.push_back(Upgrade(L"TourTrain", 21, false, 150.0f, ""));
        db.parkMap.unlocks = {
            Unlock("Start", "FerrisWheel,ClutterScene1,SuvenirShop", { 0 }),
            Unlock("StandArea", "ConcessionStand", { 30 }),
            Unlock("ArcadeArea", "FerrisWheel", {}),
            Unlock("CastleSign", "PuppetTheatre", {}),
            Unlock("GardenArea", "Carousel", {}),
            Unlock("TrainArea", "TicketBooth", { 21 }),
        };
        // Four scenes clear the first obstacle: a new player starts on it before the first scene, and the
        // story's steps of the second and third scenes find it still being cleared (Play waits for one at
        // the second). Its pop-up and its tutorial arrow stand up and left of it, as every sample
        // obstacle's pop-up does (tools/sampledata/sampledata/scenes.py shapes the obstacles for it): the
        // arrow, leaning over, points down at the obstacle's left side, its tip just clear of the
        // obstacle's picture (drawn over it); the pop-up's pictures end just above the obstacle, and its
        // clear back (to 23 below its middle and 202 to its right) covers the obstacle's top half, so
        // that a hand goes from any point of the obstacle straight up to the button over nothing else.
        const AD::ObstacleData first = Obstacle("O1", { 1, 2, 4 }, 4, -128, -24);
        // Obstacle 2 ("Obstacle_03", two scenes), where the map tutorial points once the first is cleared
        // with no other obstacle in progress (at two scenes won the story waits for one to be): it can be
        // started from entry 2's side, opened by the first, and grants entry 5, the carousel's garden. Its
        // pop-up stands up and left of it in the same way.
        const AD::ObstacleData next = Obstacle("O3", { 2, 5 }, 2, -128, -24);
        // Obstacles 1 and 3 to 9 are not on the sample map: no entry opens them and no step is left to clear
        // (a progress equal to the target counts as cleared), so the tutorial's steps around obstacle 1
        // wait for none of them.
        db.parkMap.obstacles.assign(11, AD::ObstacleData());
        for (int i = 1; i < 10; ++i)
            db.parkMap.obstacles[static_cast<std::size_t>(i)].name = "O" + std::to_string(i + 1);
        db.parkMap.obstacles[0] = first;
        db.parkMap.obstacles[2] = next;
        // The tour train's obstacle. The park opens on the map's middle once the map tutorial has nothing
        // left to point at; that view shows this obstacle left of the middle, low on the screen, and its
        // pop-up, up and left of it in the same way, whole above the interface's panels. It grants the
        // carousel's garden too, for a player who leaves obstacle 2 for later: the scenes are all open
        // once the ticket booth is.
        db.parkMap.obstacles[10] = Obstacle("O11", { 2, 5, 6 }, 2, -128, -24);
    }

} // namespace

void AddSampleParkUpgrades(GameDatabase& db)
{
    db.parkUpgrades.push_back(Upgrade(L"Carousel", 0, false, 100.0f, ""));
    const wchar_t* const castle[] = { L"CastleUpgradePack1", L"CastleUpgradePack2", L"CastleUpgradePack3",
        L"CastleUpgradePack4", L"CastleUpgradePack5" };
    for (int i = 0; i < 5; ++i)
        db.parkUpgrades.push_back(Upgrade(castle[i], 30 + i, true, 0.0f, i < 4 ? std::string("CastleUpgradePack") + char('2' + i) : ""));
    AddSampleParkAreas(db);
    db.parkMap.puzzlePlaces = { { 1 }, { 2 }, { 3 }, { 4 }, { 1 } }; // the story quests' unlock entries
    db.castlePrices = { 100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600, 650, 700, 750, 800 };
}

bool WriteSampleParkUpgradeVideo(const std::filesystem::path& output)
{
    constexpr int kSize = 64;
    TheoraWriter::Settings settings;
    settings.width = kSize;
    settings.height = 2 * kSize;
    settings.framesPerSecond = 10;
    std::vector<std::vector<unsigned char>> frames;
    for (int i = 0; i < 10; ++i)
        frames.push_back(WheelFrame(kSize, float(i) * 0.0785f));
    const std::vector<unsigned char> video = TheoraWriter::Encode(settings, frames);
    if (video.empty())
        return false;
    const std::filesystem::path path = output / kCarouselVideoPath;
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(video.data()), static_cast<std::streamsize>(video.size()));
    return bool(file);
}

} // namespace SampleData
