#include "tools/sampledata/writers/SampleStrategyData.h"

#include "app/GameDatabase.h"
#include "platform/theora/TheoraWriter.h"

#include <fstream>
#include <string>
#include <vector>

namespace SampleData {

namespace {

    // name, step, reward (0: the target), base, time limit, rule
    struct GoalRow {
        const wchar_t* name;
        int step, reward, base, timeLimit, type;
    };

    const GoalRow kGoals[] = {
        { L"Chain", 1, 0, 2, 0, 1 },
        { L"Speedy", 1, 0, 1, 0, 2 },
        { L"AbcUp", 1, 0, 3, 0, 3 },
        { L"AbcDown", 1, 0, 3, 0, 4 },
        { L"Rush", 1, 0, 3, 20, 5 },
        { L"AllGems", 0, 10, 1, 0, 6 },
        { L"Flawless", 1, 0, 4, 0, 7 },
        { L"CardsForward", 1, 0, 3, 0, 8 },
        { L"CardsBackward", 1, 0, 3, 0, 9 },
        { L"NoHint", 1, 0, 4, 0, 10 },
        { L"FarPair", 0, 15, 1, 0, 11 },
        { L"NearPair", 0, 15, 1, 0, 12 },
        { L"AbcUpTimed", 1, 0, 3, 30, 13 },
        { L"AbcDownTimed", 1, 0, 3, 30, 14 },
        { L"Fish", 0, 20, 1, 0, 15 },
        { L"Sparkle", 0, 0, 1, 10, 16 },
        { L"Downward", 1, 0, 3, 0, 17 },
        { L"Upward", 1, 0, 3, 0, 18 },
        { L"Rightward", 1, 0, 3, 0, 19 },
        { L"Leftward", 1, 0, 3, 0, 20 },
    };

    // A path in the frame of the line from its start (0, 0) to its end (1, 0): points across the line
    // bend the flight to one side.
    AD::MotionPathData Path(const std::string& name, std::vector<Core::Vector2> points)
    {
        AD::MotionPathData path;
        path.name = name;
        path.points = std::move(points);
        return path;
    }

    AD::InteractiveItemData Item(const std::string& name, int kind, const std::string& sound, bool hideWhenDone)
    {
        AD::InteractiveItemData item;
        item.flag1 = false; // hide the item at each step
        item.flag2 = hideWhenDone; // hide the item when done
        item.name = name;
        item.flag3 = kind == 2; // attach the animation at the start
        item.target = sound; // step sound
        item.flag4 = false; // step keys are counted
        item.value = kind;
        return item;
    }

    // One frame: the picture (a square that grows with t from the middle) left, its mask right.
    std::vector<unsigned char> MaskedFrame(int half, int height, float t)
    {
        std::vector<unsigned char> frame(static_cast<std::size_t>(2 * half * height * 3), 0);
        const float radius = (0.2f + 0.8f * t) * float(std::min(half, height)) / 2.0f;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < half; ++x) {
                const bool inside = std::abs(float(x) - half / 2.0f) < radius && std::abs(float(y) - height / 2.0f) < radius;
                unsigned char* colour = &frame[static_cast<std::size_t>((y * 2 * half + x) * 3)];
                colour[0] = 220;
                colour[1] = static_cast<unsigned char>(120 + 100 * t);
                colour[2] = 40;
                unsigned char* mask = &frame[static_cast<std::size_t>((y * 2 * half + half + x) * 3)];
                mask[0] = mask[1] = mask[2] = inside ? 255 : 0;
            }
        }
        return frame;
    }

} // namespace

void AddSampleStrategyData(GameDatabase& db)
{
    for (const GoalRow& row : kGoals) {
        AD::BonusGoalData goal;
        goal.text = row.name;
        goal.value1 = row.step;
        goal.value2 = row.reward;
        goal.value3 = row.base;
        goal.value4 = row.timeLimit;
        goal.value5 = row.type;
        db.bonusGoals.goals.push_back(goal);
    }
    db.motionPaths["HintMove"] = Path("HintMove", { { 0.0f, 0.0f }, { 0.3f, -0.25f }, { 0.7f, -0.2f }, { 1.0f, 0.0f } });
    db.motionPaths["HintMove2"] = Path("HintMove2", { { 0.0f, 0.0f }, { 0.5f, 0.3f }, { 1.0f, 0.0f } });
    db.interactiveItems["revolver"] = Item("revolver", 2, "interactive_step", false);
    db.interactiveItems["old_camera"] = Item("old_camera", 1, "interactive_step", true);
    // The items of the other hidden-object scenes (sampledata: scenes.interactive_layers) show a part of
    // their picture for each movable placed.
    for (const char* name : { "gramophone", "scale", "turnstile" })
        db.interactiveItems[name] = Item(name, 0, "interactive_step", false);
}

bool WriteSampleInteractiveVideo(const std::filesystem::path& output)
{
    constexpr int kHalf = 64;
    constexpr int kHeight = 64;
    TheoraWriter::Settings settings;
    settings.width = 2 * kHalf;
    settings.height = kHeight;
    settings.framesPerSecond = 10;
    std::vector<std::vector<unsigned char>> frames;
    for (int i = 0; i < 10; ++i)
        frames.push_back(MaskedFrame(kHalf, kHeight, float(i) / 9.0f));
    const std::vector<unsigned char> video = TheoraWriter::Encode(settings, frames);
    if (video.empty())
        return false;
    const std::filesystem::path path = output / kInteractiveVideoPath;
    std::error_code code;
    std::filesystem::create_directories(path.parent_path(), code);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(video.data()), static_cast<std::streamsize>(video.size()));
    return bool(file);
}

} // namespace SampleData
