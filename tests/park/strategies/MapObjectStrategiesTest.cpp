// The strategies that give map objects their behaviour: hover and click events, the hidden trophy
// button, the ambient animations, the arcade zone's button and the edge zones of the notifications.

#include "tests/park/strategies/ParkBoardFixture.h"

#include "anims/park/ArcadeZoneIconButton.h"
#include "anims/park/SecretTrophyButton.h"
#include "park/strategies/ArcadeZoneStrategy.h"
#include "park/strategies/ControlEventsMapStrategy.h"
#include "park/strategies/IconNotifierStrategy.h"
#include "park/strategies/ParkAnimationsStrategy.h"
#include "park/strategies/SecretTrophyButtonStrategy.h"
#include "story/dialogue/DialogueProgress.h"

#include <optional>
#include <vector>

namespace {

using namespace ParkTest;
using Lines_ = std::vector<std::string>;

class MapClicksTest : public ParkBoardFixture {
protected:
    void SetUp() override
    {
        ParkBoardFixture::SetUp();
        a = AddObject("A", 200, 200, 100, 100, 10);
        b = AddObject("B", 400, 200, 100, 100, 10);
        // C lies over the right half of B, one depth higher; D lies under B at the same depth, later.
        c = AddObject("C", 440, 200, 40, 40, 20);
        d = AddObject("D", 380, 200, 20, 20, 10);
        recorder = Record({ ParkEvents::ObjectLeave, ParkEvents::ObjectEnter, ParkEvents::ObjectClick,
            ParkEvents::TutorialObjectClick });
        Start(THolder<CParkBoardStrategyBase>(new CControlEventsMapStrategy()));
    }

    // The pointer moves as the player's (the input manager samples it) and the camera forwards it.
    void Move(float x, float y)
    {
        MoveTo(x, y);
        Input().BeginFrame();
        SendAt(ParkEvents::CameraMouseMove, x, y);
    }
    void Press() { SendAt(ParkEvents::CameraMouseDown, Input().m_mousePosition.x, Input().m_mousePosition.y); }
    void Release() { SendAt(ParkEvents::CameraMouseUp, Input().m_mousePosition.x, Input().m_mousePosition.y); }

    THolder<CParkObject> a, b, c, d;
    THolder<CRecorder> recorder;
};

TEST_F(MapClicksTest, HoverSendsEveryLeaveBeforeTheEnterAndNothingWhileOnTheSameObject)
{
    Move(200, 200);
    EXPECT_EQ(recorder->Take(), (Lines_ { "14 A" }));
    Move(210, 210);
    EXPECT_TRUE(recorder->Take().empty());
    Move(440, 200); // onto C, which lies over B
    EXPECT_EQ(recorder->Take(), (Lines_ { "13 A", "14 C" }));
    Move(380, 200); // B and D at the same depth: B comes first in the scene
    EXPECT_EQ(recorder->Take(), (Lines_ { "13 C", "14 B" }));
    EXPECT_EQ(recorder->payloads.back().position, Core::Vector2(380, 200));

    // Onto the interface: one leave without position, then nothing more.
    SendAt(ParkEvents::InterfaceMouseMove, 10, 10);
    SendAt(ParkEvents::InterfaceMouseMove, 12, 10);
    EXPECT_EQ(recorder->Take(), (Lines_ { "13 B" }));
    EXPECT_EQ(recorder->payloads.back().position, Core::Vector2(0, 0));
}

TEST_F(MapClicksTest, AClickIsAPressAndReleaseAtMostTwoPixelsApart)
{
    struct Case {
        float moveBy;
        Lines_ expected;
    };
    // The stand-in window's pixels are two world units wide.
    for (const Case& c : { Case { 0, { "15 C" } }, Case { 2, { "15 C" } }, Case { 4, {} } }) {
        MoveTo(440, 200);
        Input().BeginFrame();
        Press();
        MoveTo(440 + c.moveBy, 200);
        Input().BeginFrame();
        Release();
        Lines_ clicks;
        for (const std::string& line : recorder->Take())
            if (line.rfind("15", 0) == 0)
                clicks.push_back(line);
        EXPECT_EQ(clicks, c.expected) << c.moveBy;
    }
    // A release without a press, and a click on empty map, send nothing.
    Release();
    MoveTo(900, 900);
    Input().BeginFrame();
    Press();
    Release();
    EXPECT_TRUE(recorder->Take().empty());
}

TEST_F(MapClicksTest, TutorialClicksGoToTheTutorialsAndMarkedObjectsAreNotClicked)
{
    const THolder<CParkObject> tutorial = AddObject("Tutorial", 200, 200, 60, 60, 0);
    MoveTo(200, 200);
    Input().BeginFrame();
    Press();
    Release();
    EXPECT_EQ(recorder->Take(), (Lines_ { "51" }));

    b->SetAttributes({ "Tutorial" });
    MoveTo(380, 200);
    Input().BeginFrame();
    SendAt(ParkEvents::CameraMouseMove, 380, 200);
    Press();
    Release();
    EXPECT_EQ(recorder->Take(), (Lines_ { "14 B" })); // hovered, never clicked
}

class TrophyButtonTest : public ParkBoardFixture {
protected:
    void StartWith(bool found)
    {
        CProfileManager::Instance().SetProfileFlag(3, found);
        place = AddObject("place_TrophyButton", 0, 0, 0, 0);
        strategy = THolder<CSecretTrophyButtonStrategy>(new CSecretTrophyButtonStrategy());
        Start(strategy);
    }
    THolder<CParkObject> place;
    THolder<CSecretTrophyButtonStrategy> strategy;
};

TEST_F(TrophyButtonTest, TheFirstClickCountsTheTrophyOnceAndTakesTheButtonAway)
{
    StartWith(false);
    ASSERT_TRUE(strategy->GetButton());
    EXPECT_EQ(place->GetPosition(), Core::Vector2(2750, 2830));
    EXPECT_EQ(place->GetType(), 7);
    EXPECT_EQ(place->GetObjectChild()->GetScale(), Core::Vector2(0.55f, 0.55f));
    EXPECT_EQ(strategy->GetButton()->GetParent(), place->GetObjectChild());

    // While the overview shows nothing reacts.
    Send(ParkEvents::EnterOverview);
    SendObject(ParkEvents::ObjectClick, place);
    EXPECT_EQ(Profile().statisticCounters[43], 0);
    Send(ParkEvents::LeaveOverview);
    SendObject(ParkEvents::ObjectEnter, place);
    SendObject(ParkEvents::ObjectClick, place);
    EXPECT_EQ(Profile().statisticCounters[43], 1);
    EXPECT_TRUE(CProfileManager::Instance().HasProfileFlag(3));
    EXPECT_FALSE(strategy->GetButton());
    EXPECT_FALSE(place->GetParent());
    EXPECT_FALSE(InObjectList(place));
    SendObject(ParkEvents::ObjectClick, place);
    EXPECT_EQ(Profile().statisticCounters[43], 1);
}

TEST_F(TrophyButtonTest, AFoundButtonIsNeverPlacedAgain)
{
    StartWith(true);
    EXPECT_FALSE(strategy->GetButton());
    EXPECT_EQ(place->GetType(), 0);
    SendObject(ParkEvents::ObjectClick, place);
    EXPECT_EQ(Profile().statisticCounters[43], 0);
}

TEST_F(ParkBoardFixture, AmbientAnimationsFillTheirPlacesAndNetbookModeDropsTheBubbles)
{
    struct Case {
        const char* name;
        bool filled;
        bool leavesList;
    };
    const Case cases[] = {
        { "place_MapBubbles1_nsoftanim", true, true },
        { "place_Clock0_nsoftanim_extra", true, true },
        { "place_Clock0_nsoftanim", true, true }, // a second instance of the same animation
        { "place_NoSuchAnimation_nsoftanim", false, true },
        { "Place_Clock0_nsoftanim", false, false },
        { "place_Clock0_NSOFTANIM", false, false },
        { "place_Clock0", false, false },
    };
    std::vector<THolder<CParkObject>> places;
    for (const Case& c : cases)
        places.push_back(AddObject(c.name, 100, 100, 10, 10));
    const THolder<CParkAnimationsStrategy> strategy(new CParkAnimationsStrategy());
    Start(strategy);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(InObjectList(places[i]), !c.leavesList) << c.name;
        ASSERT_EQ(places[i]->GetChildren().size(), c.filled || !c.leavesList ? 1u : 0u) << c.name;
        if (c.filled) {
            EXPECT_NE(places[i]->GetChildren().front(), Core::THolder<Core::CComponent>(places[i]->GetObjectChild()))
                << c.name;
        }
    }
    EXPECT_NE(places[1]->GetChildren().front(), places[2]->GetChildren().front());
    ASSERT_EQ(strategy->GetAmbientAnimations().size(), 1u);

    // Netbook mode switched on: the bubbles go; a second switch finds nothing left.
    Send(ParkEvents::NetbookModeChanged);
    EXPECT_EQ(places[0]->GetChildren().size(), 1u); // not in netbook mode yet
    Profile().netbookMode = true;
    Send(ParkEvents::NetbookModeChanged);
    EXPECT_TRUE(places[0]->GetChildren().empty());
    EXPECT_TRUE(strategy->GetAmbientAnimations().empty());
    Send(ParkEvents::NetbookModeChanged);
}

TEST_F(ParkBoardFixture, InNetbookModeTheBubblesAreNeverShown)
{
    Profile().netbookMode = true;
    const THolder<CParkObject> bubbles = AddObject("place_MapBubbles1_nsoftanim", 100, 100, 10, 10);
    const THolder<CParkAnimationsStrategy> strategy(new CParkAnimationsStrategy());
    Start(strategy);
    EXPECT_TRUE(bubbles->GetChildren().empty());
    EXPECT_FALSE(InObjectList(bubbles));
}

class ArcadeZoneTest : public ParkBoardFixture {
protected:
    void StartArcade(bool unlocked)
    {
        if (unlocked)
            Profile().shortLists[5] = { 0, 0, 1 };
        AddObject("Gate", 900, 900, 50, 50);
        place = AddObject("place_ArcadeZonePopup_1", 1200, 800, 0, 0);
        recorder = Record({ ParkEvents::JumpTo, ParkEvents::CloseTutorial });
        strategy = THolder<CArcadeZoneStrategy>(new CArcadeZoneStrategy(THolder<CParkScreen>()));
        Start(strategy);
    }
    THolder<CParkObject> place;
    THolder<CRecorder> recorder;
    THolder<CArcadeZoneStrategy> strategy;
};

TEST_F(ArcadeZoneTest, AnUnlockedZoneHasItsButtonOnTheMapAndAClickClosesItsTutorials)
{
    StartArcade(true);
    const THolder<Anims::CArcadeZoneIconButton> button = strategy->GetIconButton();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->GetPosition(), place->GetPosition());
    EXPECT_EQ(button->GetDepth(), 7000);
    EXPECT_EQ(button->GetType(), 13);
    EXPECT_EQ(place->GetType(), 13);
    EXPECT_TRUE(InObjectList(THolder<CParkObject>(button)));

    SendObject(ParkEvents::ObjectClick, button);
    ASSERT_EQ(recorder->payloads.size(), 2u);
    EXPECT_EQ(recorder->payloads[0].intValue, 117);
    EXPECT_EQ(recorder->payloads[1].intValue, 119);

    // Blocked while the overview shows; a later obstacle clearing places no second button.
    Send(ParkEvents::EnterOverview);
    SendObject(ParkEvents::ObjectClick, button);
    EXPECT_EQ(recorder->payloads.size(), 2u);
    Send(ParkEvents::ObstacleCleared);
    EXPECT_EQ(strategy->GetIconButton(), button);
}

TEST_F(ArcadeZoneTest, TheIntroducingDialoguePlacesTheButtonAndScrollsToIt)
{
    StartArcade(false);
    EXPECT_FALSE(strategy->GetIconButton());
    SendText(ParkEvents::DialogueEnded, "StoryDialogue 6 ");
    SendText(ParkEvents::DialogueEnded, "StoryDialogue 61");
    EXPECT_FALSE(strategy->GetIconButton());
    SendText(ParkEvents::DialogueEnded, "StoryDialogue 6");
    ASSERT_TRUE(strategy->GetIconButton());
    EXPECT_TRUE(CProfileManager::Instance().HasProfileFlag(13));
    ASSERT_EQ(recorder->lines, (Lines_ { "11" }));
    EXPECT_EQ(recorder->payloads[0].position, Core::Vector2(1200, 800));
}

// Only element 2 of short list 5 opens the zone: a missing or short list is locked, and a played
// introduction opens nothing by itself on a later visit.
TEST_F(ArcadeZoneTest, OnlyTheGrantedUnlockEntryOpensTheZone)
{
    struct Case {
        std::optional<std::vector<int16_t>> list;
        bool open;
    };
    MarkDialogueShown("StoryDialogue 6");
    for (const Case& c : { Case { std::nullopt, false }, Case { std::vector<int16_t> {}, false },
             Case { std::vector<int16_t> { 1, 1 }, false }, Case { std::vector<int16_t> { 1, 1, 0, 1 }, false },
             Case { std::vector<int16_t> { 1, 0, 1 }, true } }) {
        Profile().shortLists.erase(5);
        if (c.list)
            Profile().shortLists[5] = *c.list;
        EXPECT_EQ(CArcadeZoneStrategy::IsUnlocked(), c.open) << (c.list ? c.list->size() : 99);
        EXPECT_EQ(Profile().shortLists.count(5), c.list ? 1u : 0u) << "the test reads, never adds the list";
    }
    Profile().shortLists.erase(5);
    StartArcade(false);
    EXPECT_FALSE(strategy->GetIconButton()) << "an introduction alone puts no button on a later visit";
}

TEST_F(ArcadeZoneTest, ObstacleClearingPlacesTheButtonOnceTheZoneIsUnlocked)
{
    StartArcade(false);
    Send(ParkEvents::ObstacleCleared);
    EXPECT_FALSE(strategy->GetIconButton());
    Profile().shortLists[5] = { 1, 1, 1 };
    Send(ParkEvents::ObstacleCleared);
    EXPECT_TRUE(strategy->GetIconButton());
}

TEST_F(ParkBoardFixture, NotificationZonesFollowTheView)
{
    const THolder<CIconNotifierStrategy> notifier(new CIconNotifierStrategy(THolder<CParkScreen>()));
    Start(notifier);
    // View at the map centre: the screen shows x 1680..3360, y 1050..2100 of the map.
    struct Case {
        float x, y;
        int zone;
    };
    for (const Case& c : { Case { 2520, 1000, -1 }, // 50 above the top edge: still on screen
             Case { 2520, 980, 0 }, // 70 above: the top zone
             Case { 100, 100, 0 }, // far left and far above: the top zone comes first
             Case { 1480, 1575, -1 }, // 200 left of the left edge
             Case { 1400, 1575, 1 }, // 280 left of it
             Case { 2520, 2100, 2 }, // on the bottom edge
             Case { 3640, 1575, 3 }, Case { 3639, 1575, -1 } }) {
        EXPECT_EQ(notifier->FindZone(c.x, c.y), c.zone) << c.x << "," << c.y;
    }
    board->SetViewPosition(Core::Vector2(-500, 0));
    EXPECT_EQ(notifier->FindZone(3140, 1575), 3);
    EXPECT_EQ(notifier->GetZoneRect(7).right, 0.0f);
}

} // namespace
