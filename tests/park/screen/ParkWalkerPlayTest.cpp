// The walking character on the sample park whole (its waypoint graph, its points table and texts, his
// clips), frame by frame through the screen stack as the game runs him: on his own he says the sample's
// walking lines as he walks on, stops at the talk points to say their lines and walks on after them.

#include "anims/images/ImageCatalogue.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkScreenUI.h"
#include "app/gamedata/DefinitionFiles.h"
#include "app/ProfileRecords.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "park/board/ParkBoard.h"
#include "park/screen/ParkQuestPanelParent.h"
#include "park/walker/WalkingCharacter.h"
#include "park/walker/WalkingCharacterStrategy.h"
#include "story/map/TheoDialogViewer.h"
#include "tests/park/screen/SampleParkFixture.h"
#include "tests/support/WalkerTrips.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace {

using Core::THolder;

class ParkWalkerPlayTest : public ParkTest::SampleParkFixture {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        SampleFolderFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterSamplePark("md3-walker"));
        ASSERT_TRUE(LoadPointsData("data/pointsData.xml")); // his lines
        // A player past the first obstacle, one scene won: the walker walks freely.
        Profile().statistics.values[20] = 1;
        Profile().obstacleBeingCleared = -1;
        Profile().shortLists[6].assign(12, 0);
        Profile().shortLists[6][0] = 1000;
        Profile().showTutorials = false;
    }

    void TearDown() override { LeaveSamplePark(); }

    CWalkingCharacterStrategy* Walker() { return Strategy<CWalkingCharacterStrategy>(); }

    // The texts of a key's lines in the sample's points table.
    static std::set<std::wstring> LinesOf(const std::string& key)
    {
        std::set<std::wstring> texts;
        for (const AD::PointAction& action : g_gameDatabase.points.at(key).actions)
            for (const AD::PointActionLine& line : action.Lines)
                texts.insert(Core::GetText(line.LocalizedTextId));
        return texts;
    }
};

TEST_F(ParkWalkerPlayTest, HeSaysTheWalkingLinesOnTheWayAndTheTalkPointsLinesWhereHeStops)
{
    ASSERT_TRUE(g_gameDatabase.points.contains("WALKING")) << "the sample's walking lines";
    const std::set<std::wstring> walking = LinesOf("WALKING");
    std::srand(7); // his choices are drawn: the same walk on every run
    Open();
    CWalkingCharacterStrategy* walker = Walker();
    ASSERT_TRUE(walker);
    const THolder<CWalkingCharacter> character = walker->GetCharacter();

    // He walks about the park on his own for up to half an hour of game time.
    bool saidWalking = false, walkedOnAfterIt = false, stoodAndTalked = false, walkedOnAfterTalk = false;
    std::string talkPoint;
    int lastState = character->GetState();
    for (int frame = 0; frame < 18000 && !(walkedOnAfterIt && walkedOnAfterTalk); ++frame) {
        Tick({}, 0.1f);
        const int state = character->GetState();
        const std::wstring said
            = character->GetViewer()->IsShowing() ? character->GetViewer()->GetTextLabel()->GetText() : L"";
        if (state == 1 && walking.contains(said)) {
            saidWalking = true;
            EXPECT_TRUE(character->CanMove()) << "he says it while walking on";
        }
        if (saidWalking && lastState == 1 && state == 0)
            walkedOnAfterIt = true;
        if (state == 5 && !said.empty() && talkPoint.empty()) {
            talkPoint = character->GetPointName();
            ASSERT_TRUE(g_gameDatabase.points.contains(ToUpperString(talkPoint))) << talkPoint;
            EXPECT_TRUE(LinesOf(ToUpperString(talkPoint)).contains(said)) << talkPoint;
            EXPECT_FALSE(character->CanMove()) << "he stands while he talks";
            stoodAndTalked = true;
        }
        if (stoodAndTalked && lastState == 5 && state == 0) {
            walkedOnAfterTalk = true;
            EXPECT_TRUE(character->CanMove());
        }
        lastState = state;
    }
    EXPECT_TRUE(saidWalking) << "no walking line";
    EXPECT_TRUE(walkedOnAfterIt) << "the walking line never ended";
    EXPECT_TRUE(stoodAndTalked) << "he never stopped to talk";
    EXPECT_TRUE(walkedOnAfterTalk) << "he stayed at " << talkPoint;
}

// A profile that has played a while: his stop counts make Library the least visited talk point, and it
// stays the least visited once he is there (the counts rise only where he stops to talk, by one). He
// walks there first; from there he walks on to the other points and back, never on a trip from the
// point he stands on to itself (such a trip used to follow itself without end and crash the game).
TEST_F(ParkWalkerPlayTest, AtTheLeastVisitedPointHeWalksOnToTheOthers)
{
    for (const char* point : { "Fountain", "Gate", "Point_162" })
        Profile().namedNumbers[point] = NamedNumber { point, 5 };
    Profile().namedNumbers["Library"] = NamedNumber { "Library", 0 };
    std::ostringstream log;
    Core::SetLogStream(&log);
    std::srand(11);
    Open();
    ASSERT_TRUE(Walker());

    // Trips started after the first from Library: each begins where one ended, so he got there.
    const auto tripsOnFromLibrary
        = [&log] { return static_cast<int>(testsupport::WalkerTripsFrom(log.str(), "Library").size()); };
    for (int frame = 0; frame < 18000 && tripsOnFromLibrary() < 4; ++frame)
        Tick({}, 0.1f);
    Core::SetLogStream(nullptr);

    const auto all = testsupport::WalkerTrips(log.str());
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(all.front().second, "Library") << "the least visited point first";
    EXPECT_GE(tripsOnFromLibrary(), 4) << "he did not walk on from Library and further";
    std::set<std::string> reached;
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_NE(all[i].first, all[i].second) << "trip " << i << " to the point he stands on";
        if (i > 0)
            reached.insert(all[i].first);
    }
    EXPECT_GE(reached.size(), 2u) << "he reached Library and points beyond it";
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_NE(all[i], all[i - 1]) << "trip " << i << " repeated";
}

// A new player back on the park after the first scene won, the first obstacle still being cleared: Play
// takes the map to the first quest place (the story's next step waits there) instead of the scene
// selection. The walker works at the obstacle nearby; his line while he works shows whole on the screen,
// clear of the interface's quest bar and its Play button.
TEST_F(ParkWalkerPlayTest, HisLineWhileHeClearsTheFirstObstacleShowsWholeBesideTheFirstQuestPlace)
{
    Profile().wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
    Profile().obstacleBeingCleared = 0;
    Profile().shortLists[6].assign(12, 0);
    Profile().shortLists[6][0] = 1; // one scene of four
    Profile().shortLists[5] = { 1, 0, 0, 0 };
    std::srand(3);
    Open();
    CWalkingCharacterStrategy* walker = Walker();
    ASSERT_TRUE(walker);
    const THolder<CWalkingCharacter> character = walker->GetCharacter();
    const THolder<CTheoDialogViewer> bubble = character->GetViewer();
    const THolder<Anims::CParkScreenUI> ui = park->GetParkScreenUI();
    const THolder<Core::UI::CControlBase> play(ui->GetPlayButton());
    Wait(1.0f);
    ASSERT_TRUE(ui->IsVisible() && play->IsEnabled()) << "the interface is shown";
    ClickAt(play->LocalToGlobal(Core::Vector2(0, 0)));
    const auto place = Object("place_Quest_01");
    ASSERT_TRUE(place);
    const auto atPlace = [&] {
        const Core::Vector2 at = OnScreen(place);
        return std::abs(at.x - 840.0f) < 2.0f && std::abs(at.y - 525.0f) < 2.0f;
    };
    for (int frame = 0; frame < 200 && !atPlace(); ++frame)
        Tick({}, 0.05f);
    ASSERT_TRUE(atPlace()) << "Play did not take the map to the first quest place";

    const std::wstring line = Core::GetText(L"Points.Debris_1");
    for (int frame = 0; frame < 2400 && bubble->GetTextLabel()->GetText() != line; ++frame)
        Tick({}, 0.05f);
    ASSERT_EQ(bubble->GetTextLabel()->GetText(), line) << "he never spoke while clearing";
    EXPECT_EQ(character->GetState(), 8);
    Wait(0.6f); // the bubble has grown
    EXPECT_GT(bubble->GetGlobalOpacity(), 0.9f);
    const Core::Vector2 view = park->GetBoard()->GetViewPosition();
    const Core::Bounds world = bubble->GetBounds();
    const Core::Bounds shown(world.left - view.x + 840, world.right - view.x + 840, world.top - view.y + 525,
        world.bottom - view.y + 525);
    EXPECT_GE(shown.left, 0.0f);
    EXPECT_LE(shown.right, 1680.0f);
    EXPECT_GE(shown.top, 0.0f);
    EXPECT_LE(shown.bottom, 1050.0f);
    const Core::Bounds quests = park->GetQuestPanel()->GetBounds();
    EXPECT_LT(shown.bottom, quests.top) << "the quest bar covers his line";
    const Core::Bounds button = play->GetBounds();
    EXPECT_TRUE(shown.right < button.left || shown.bottom < button.top) << "the Play button covers his line";
}

} // namespace
