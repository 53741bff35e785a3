#include "tools/sampledata/writers/SampleGameData.h"

#include "app/GameDatabase.h"
#include "core3/DataStream.h"

#include <cmath>
#include <utility>

namespace SampleData {

namespace {

    // A ripple over a columns x rows grid spanning width x height texture pixels: each frame shifts the
    // inner points by a sine wave, the border stays put.
    AD::RippleMeshData MakeRipple(const std::string& name, float width, float height)
    {
        constexpr int kColumns = 5;
        constexpr int kRows = 3;
        constexpr int kFrames = 4;
        AD::RippleMeshData mesh;
        mesh.name = name;
        for (int frame = 0; frame < kFrames; ++frame) {
            AD::RippleMeshFrameData data;
            data.name = name + "_" + std::to_string(frame);
            data.columns = kColumns;
            data.rows = kRows;
            data.time = float(frame) / float(kFrames - 1);
            for (int column = 0; column < kColumns; ++column) {
                std::vector<Core::Vector2> points;
                for (int row = 0; row < kRows; ++row) {
                    float x = width * float(column) / float(kColumns - 1);
                    float y = height * float(row) / float(kRows - 1);
                    const bool inner = column > 0 && column < kColumns - 1 && row > 0 && row < kRows - 1;
                    if (inner)
                        y += 2.0f * std::sin(6.2831853f * (data.time + float(column) / float(kColumns)));
                    points.emplace_back(x, y);
                }
                data.grid.push_back(std::move(points));
            }
            mesh.frames.push_back(std::move(data));
        }
        return mesh;
    }

    template <class Map, class Record> void Add(Map& map, const std::string& key, Record record)
    {
        map.emplace(key, std::move(record));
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

    Add(db.rippleMeshes, "RippleButton", MakeRipple("RippleButton", 320.0f, 70.0f));

    AD::FoodData food;
    food.name = "Apple";
    food.exp = 5;
    food.food = 10;
    food.effect = 0;
    Add(db.foodList, food.name, food);

    db.sprintTimeLimits = { 180, 150, 120 };
    db.castlePrices = { 500, 1000, 2000 };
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
