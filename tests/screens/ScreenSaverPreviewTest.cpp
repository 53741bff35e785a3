// The bonus screen's screensaver preview: the generated frame with the park's walking character inside,
// drawn from his frame list, walking the preview graph of the game database; a walk that ends at
// "Point_0" goes on to "Point_13", one that ends there on to "Point_7", where the walking stops.

#include "bonus/ScreenSaverPreview.h"

#include "anims/story/BonusSetScreensaver.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/FrameAnimations.h"
#include "park/walker/WalkingCharacter.h"
#include "park/waypoints/WaypointsPlayer.h"
#include "tests/support/TestPaths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using Core::THolder;

AD::WaypointData Point(std::string name, int x, int y, std::vector<std::string> neighbours)
{
    AD::WaypointData p;
    p.name = std::move(name);
    p.timing.first = x;
    p.timing.second = y;
    p.names = std::move(neighbours);
    return p;
}

class ScreenSaverPreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The walker's graph and the train's stay empty; the preview walks the third.
        g_gameDatabase.waypointGraphs.assign(3, AD::WaypointGraph {});
        g_gameDatabase.waypointGraphs[2].waypoints = {
            Point("Point_7", 0, 0, { "Point_0" }),
            Point("Point_0", 100, 0, { "Point_13", "Point_7" }),
            Point("Point_13", 100, 50, { "Point_7", "Point_0" }),
        };
    }
    void TearDown() override
    {
        if (preview)
            preview->Remove(false);
        preview = {};
        g_gameDatabase.waypointGraphs.clear();
    }
    // Frames of the control's update until the player idles or the time runs out.
    void Walk(float seconds)
    {
        for (float t = 0; t < seconds; t += 0.05f)
            preview->Update(0.05f);
    }
    // The walker stands at the graph point (x, y) moved by the preview's offset (his picture 5 left and
    // 30 above the point he stands on), give or take the last frame's step.
    void ExpectWalkerAt(float x, float y) const
    {
        const Core::Vector2 at = preview->GetWalkingCharacter()->GetRoot()->GetPosition();
        EXPECT_NEAR(at.x, x + 8.0f - 5.0f, 1.0f);
        EXPECT_NEAR(at.y, y + 32.0f - 30.0f, 1.0f);
    }
    std::string StoppedAt() const { return preview->GetWaypointsPlayer()->GetCurrentPoint().name; }

    THolder<CScreenSaverPreviewBase> preview;
};

} // namespace

TEST_F(ScreenSaverPreviewTest, TheFrameCarriesTheWalkerAndItsButton)
{
    preview = CreateScreenSaverPreview();
    ASSERT_TRUE(preview);
    EXPECT_TRUE(preview->GetBonusSetScreensaver());
    const THolder<CWalkingCharacter> walker = preview->GetWalkingCharacter();
    ASSERT_TRUE(walker);
    EXPECT_EQ(walker->GetRoot()->GetParent().Get(), preview.Get());
    EXPECT_EQ(preview->GetChildren().size(), 4u) << "the frame's three children and the walker";
    // Showing the preview starts nothing.
    preview->StartPreview();
    Walk(1.0f);
    EXPECT_TRUE(preview->GetWaypointsPlayer()->IsIdle());
}

TEST_F(ScreenSaverPreviewTest, AWalkToPointZeroGoesOnToPointThirteenAndThenToPointSevenWhereItEnds)
{
    preview = CreateScreenSaverPreview();
    const THolder<CWaypointsPlayer> player = preview->GetWaypointsPlayer();
    EXPECT_FLOAT_EQ(player->GetOffsetX(), 8.0f);
    EXPECT_FLOAT_EQ(player->GetOffsetY(), 32.0f);
    EXPECT_FLOAT_EQ(player->GetSecondsPerPixel(), 0.06f);
    ASSERT_TRUE(player->StartMoving("Point_7", "Point_0", false));
    Walk(6.5f); // 100 pixels at 0.06 s each
    EXPECT_EQ(StoppedAt(), "Point_0");
    ASSERT_FALSE(player->IsIdle());
    EXPECT_EQ(player->GetPath().back().name, "Point_13") << "on its way on";
    Walk(3.5f); // 50 pixels
    EXPECT_EQ(StoppedAt(), "Point_13");
    EXPECT_EQ(player->GetPath().back().name, "Point_7");
    Walk(8.0f);
    EXPECT_TRUE(player->IsIdle()) << "the walk ends at Point_7";
    EXPECT_EQ(player->GetPath().back().name, "Point_7");
    ExpectWalkerAt(0, 0);
    Walk(2.0f);
    EXPECT_TRUE(player->IsIdle());
    ExpectWalkerAt(0, 0);
}

TEST_F(ScreenSaverPreviewTest, WithoutPointThirteenTheWalkEndsAtPointZero)
{
    g_gameDatabase.waypointGraphs[2].waypoints.pop_back();
    g_gameDatabase.waypointGraphs[2].waypoints[1].names.clear();
    preview = CreateScreenSaverPreview();
    ASSERT_TRUE(preview->GetWaypointsPlayer()->StartMoving("Point_7", "Point_0", false));
    Walk(8.0f);
    EXPECT_TRUE(preview->GetWaypointsPlayer()->IsIdle());
    ExpectWalkerAt(100, 0);
}

// In the sample data folder: the walker is drawn from his frame list, walking, and his picture steps on
// as the preview updates.
TEST_F(ScreenSaverPreviewTest, TheWalkerIsDrawnFromHisFrameList)
{
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(MD3_GAME_DIR);
    struct Back {
        std::filesystem::path to;
        ~Back() { std::filesystem::current_path(to); }
    } back { previous };
    preview = CreateScreenSaverPreview();
    THolder<CFramedAnimation> frames;
    for (const THolder<Core::CComponent>& child : preview->GetWalkingCharacter()->GetRoot()->GetChildren())
        if (const THolder<CFramedAnimation> animation = child.Cast<CFramedAnimation>())
            frames = animation;
    ASSERT_TRUE(frames) << "no flip-book in the walker";
    EXPECT_EQ(frames->GetDescription().filePath, "Images/FramedAnimations/Theodore/Theodore.xml");
    EXPECT_EQ(frames->GetSequenceName(), "Walking");
    EXPECT_TRUE(std::filesystem::exists(frames->GetDescription().sheetPath)) << frames->GetDescription().sheetPath;
    EXPECT_EQ(frames->GetDepth(), 6) << "the preview's depth for its walker";
    EXPECT_FALSE(preview->GetWalkingCharacter()->GetVideo()) << "no clip";
    const int first = frames->GetFrameIndex();
    Walk(0.2f);
    EXPECT_NE(frames->GetFrameIndex(), first) << "he walks on the spot";
}

TEST_F(ScreenSaverPreviewTest, ADatabaseWithoutThePreviewGraphGivesAPreviewThatDoesNotWalk)
{
    g_gameDatabase.waypointGraphs.resize(2);
    preview = CreateScreenSaverPreview();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->GetWaypointsPlayer()->GetGraph(), nullptr);
    EXPECT_TRUE(preview->GetWaypointsPlayer()->GetAvailablePoints().empty());
    Walk(0.5f);
    EXPECT_TRUE(preview->GetWaypointsPlayer()->IsIdle());
}
