// The walking character on the sample park whole (its waypoint graph, its points table and texts, his
// clips), frame by frame through the screen stack as the game runs him: on his own he says the sample's
// walking lines as he walks on, stops at the talk points to say their lines and walks on after them.

#include "anims/images/ImageCatalogue.h"
#include "app/gamedata/DefinitionFiles.h"
#include "core3/Label.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "park/board/ParkBoard.h"
#include "park/walker/WalkingCharacter.h"
#include "park/walker/WalkingCharacterStrategy.h"
#include "story/map/TheoDialogViewer.h"
#include "tests/park/screen/SampleParkFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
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

    CWalkingCharacterStrategy* Walker()
    {
        for (const auto& strategy : park->GetBoard()->GetStrategies())
            if (auto* walker = dynamic_cast<CWalkingCharacterStrategy*>(strategy.Get()))
                return walker;
        return nullptr;
    }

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

} // namespace
