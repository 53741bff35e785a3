// The real game program on the sample data, played from the park as a hand plays it (ParkRoute.h): a new
// player goes through the menu and the intro to the park and enters sample scenes from their entrances in
// the park's scene selection, plays each to its end and is back on the park each time, with the story's
// dialogues and its first quest between the scenes; every sample scene with an entrance but the
// carousel's is played by one of the two programs. The scenes a new player finds closed are opened first,
// as the park's areas open them: the first obstacle and then the tour train's, each cleared with the
// park's clearing key (one typed "L" counts as a finished scene), each area's pop-up and dialogue on the
// way; with the last of them, the ticket booth, open, the main menu's Sprint opens the seek-and-sprint
// selection. Screenshots go to <build>/screenshots/park-program/.

#include "tests/game_main/ParkRoute.h"
#include "tests/game_main/ProgramPlay.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/X11Windows.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using GameTest::Child;
using ProgramPlay::Layer;
using ProgramPlay::Player;
using ProgramPlay::Role;
using ProgramPlay::SampleScene;

// The layers of the scene of seventeen kinds (tools/sampledata, scenes.py): each kind in both variants of
// its placement slot ("i_lamp_a1" and "i_lamp_b1", slots 1 to 9 in turn) at one place.
std::vector<Layer> TwinsOnOnePlace()
{
    const auto& kItems = ProgramPlay::kSeventeenKinds;
    // Layer holds the name as a C string: the names live as long as the program.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (std::size_t i = 0; i < std::size(kItems); ++i) {
            for (const char variant : { 'a', 'b' })
                all.push_back("i_" + std::string(kItems[i].kind) + "_" + variant + std::to_string(i % 9 + 1));
        }
        return all;
    }();
    std::vector<Layer> layers;
    for (std::size_t i = 0; i < std::size(kItems); ++i) {
        layers.push_back({ names[2 * i].c_str(), kItems[i].place, Role::Find });
        layers.push_back({ names[2 * i + 1].c_str(), kItems[i].place, Role::Twin });
    }
    for (const Layer& layer : ProgramPlay::DealLayers("PuppetTheatre"))
        layers.push_back(layer);
    for (const Layer& layer : ProgramPlay::InteractiveLayers("PuppetTheatre"))
        layers.push_back(layer);
    return layers;
}

// A scene's layers and then those of its interactive item.
std::vector<Layer> WithInteractiveItem(std::vector<Layer> layers, const std::string& scene)
{
    for (const Layer& layer : ProgramPlay::InteractiveLayers(scene))
        layers.push_back(layer);
    return layers;
}

// The scenes of many small items (tools/sampledata: plain_scene.py and scenes.py), played at a brisker
// hand: a visit shows one variant of each placement slot, so the first variant is clicked and its twin
// only looked at.
const std::vector<SampleScene> kMoreScenes {
    // The plain scene: the two variants of a slot overlap, so a click on the first meets whichever
    // shows, except where the two are silhouettes of outlines of their own (slots 3, 4 and 7): each is
    // clicked at its own middle; the riddle items, the broken teapot's and coffee pot's two pieces each (a visit keeps both)
    // and the interactive item.
    { "ConcessionStand", -1046, 76,
        WithInteractiveItem({
            { "i_lamp_a1", { 120, 120, 90, 120 }, Role::Find },
            { "i_lamp_b1", { 140, 130, 90, 120 }, Role::Twin },
            { "i_book_a2", { 330, 560, 100, 70 }, Role::Find },
            { "i_book_b2", { 350, 570, 100, 70 }, Role::Twin },
            { "i_kettle_a3_s", { 520, 160, 96, 96 }, Role::Find },
            { "i_cup_b3_s", { 530, 170, 80, 70 }, Role::Find },
            { "i_carafe_a4_s", { 740, 360, 70, 130 }, Role::Find },
            { "i_apron_b4_s", { 750, 370, 110, 70 }, Role::Find },
            { "i_key_a5", { 930, 620, 90, 50 }, Role::Find },
            { "i_shell_b5", { 940, 630, 80, 60 }, Role::Twin },
            { "i_bell_a6", { 1080, 140, 80, 90 }, Role::Find },
            { "i_apple_b6", { 1090, 150, 70, 70 }, Role::Twin },
            { "i_fan_a7_s", { 1250, 480, 120, 80 }, Role::Find },
            { "i_pear_b7_s", { 1260, 490, 70, 90 }, Role::Find },
            { "i_horn_a8", { 1420, 220, 110, 70 }, Role::Find },
            { "i_boot_b8", { 1430, 230, 80, 100 }, Role::Twin },
            { "i_mask_a9", { 1500, 640, 90, 90 }, Role::Find },
            { "i_kite_b9", { 1510, 650, 100, 90 }, Role::Twin },
            { "i_umbrella_a6_r", { 980, 300, 60, 130 }, Role::Find },
            { "i_umbrella_b6_r", { 980, 300, 60, 130 }, Role::Twin },
            { "ib_teapot_1", { 860, 250, 80, 60 }, Role::Find },
            { "ib_teapot_2", { 1380, 380, 70, 60 }, Role::Find },
            { "i_ladle_a4_r", { 1100, 290, 80, 70 }, Role::Find },
            { "i_ladle_b4_r", { 1100, 290, 80, 70 }, Role::Twin },
            { "ib_coffeepot_1", { 560, 580, 80, 60 }, Role::Find },
            { "ib_coffeepot_2", { 1100, 560, 80, 60 }, Role::Find },
            // the further silhouettes and words, both variants of a slot at one place
            { "i_bottle_a1_s", { 400, 100, 80, 70 }, Role::Find },
            { "i_bottle_b1_s", { 400, 100, 80, 70 }, Role::Twin },
            { "i_pretzel_a2_s", { 980, 100, 80, 70 }, Role::Find },
            { "i_pretzel_b2_s", { 980, 100, 80, 70 }, Role::Twin },
            { "i_straw_a1", { 300, 100, 80, 70 }, Role::Find },
            { "i_straw_b1", { 300, 100, 80, 70 }, Role::Twin },
            { "i_spoon_a2", { 700, 100, 80, 70 }, Role::Find },
            { "i_spoon_b2", { 700, 100, 80, 70 }, Role::Twin },
            { "i_jar_a5", { 880, 100, 80, 70 }, Role::Find },
            { "i_jar_b5", { 880, 100, 80, 70 }, Role::Twin },
            { "i_mug_a8", { 60, 380, 80, 70 }, Role::Find },
            { "i_mug_b8", { 60, 380, 80, 70 }, Role::Twin },
            { "i_tray_a9", { 480, 320, 80, 70 }, Role::Find },
            { "i_tray_b9", { 480, 320, 80, 70 }, Role::Twin },
            { "i_cone_a1", { 1250, 300, 80, 70 }, Role::Find },
            { "i_cone_b1", { 1250, 300, 80, 70 }, Role::Twin },
            { "i_napkin_a2", { 1560, 480, 80, 70 }, Role::Find },
            { "i_napkin_b2", { 1560, 480, 80, 70 }, Role::Twin },
            { "i_popcorn_a5", { 200, 640, 80, 70 }, Role::Find },
            { "i_popcorn_b5", { 200, 640, 80, 70 }, Role::Twin },
        },
            "ConcessionStand"),
        std::chrono::milliseconds(500) },
    // The scene of seventeen kinds: both variants of a slot lie on one place.
    { "PuppetTheatre", -336, 216, TwinsOnOnePlace(), std::chrono::milliseconds(500) },
};

// The tour train's obstacle on the map, from the map's centre (tools/sampledata, scenes.py: "Obstacle_011",
// 136 x 104 at 2652, 1828).
constexpr float kTrainObstacleX = 2652 + 68 - 2520, kTrainObstacleY = 1828 + 52 - 1575;
// The main menu's Sprint, and the seek-and-sprint selection in the middle of the design screen: its back
// and a strip of it below the last row of levels.
constexpr float kSprintX = 460, kSprintY = 609;
constexpr ProgramPlay::Rect kSelectionBack { 568, 254, 544, 542 };
constexpr ProgramPlay::Rect kSelectionStrip { 640, 776, 200, 14 };
const std::string kParkStarts = "ScrollMap:\tscene selection set up";

class ParkProgram : public ProgramPlay::ParkRoute {
protected:
    ParkProgram()
        : ParkRoute("md3-park", "park-program", "park-program")
    {
    }

    // The park's Menu, and the main menu shown once its buttons are still.
    void ToTheMainMenu(Player& player, const std::string& failure)
    {
        ASSERT_TRUE(player.Capture());
        const ProgramPlay::Screenshot park = player.Shot();
        player.Click(347, 996); // the park's Menu
        ASSERT_TRUE(player.WaitForChange(park, 0.3, kRouteLong))
            << "no main menu " << player.Failure(shots + failure);
        player.WaitForSteady(0.03, std::chrono::seconds(6));
    }

    // The obstacle being cleared finished with the clearing key, once per scene it needs; the park left
    // for the main menu and entered again, where the clearing ends; 2 s later the new area's pop-up,
    // clicked away once it may close, and the area's dialogue that follows it skipped.
    void FinishTheObstacle(
        Player& player, GameTest::XDisplay& display, int steps, const std::string& dialogue)
    {
        tokens.reset(); // the clearing key and the new areas are not counted
        for (int step = 0; step < steps; ++step)
            display.Type("L");
        Player::Settle(1);
        const std::size_t parks = player.CountLogged(kParkStarts);
        ToTheMainMenu(player, "-menu.png");
        if (HasFatalFailure())
            return;
        for (int attempt = 0; attempt < 3 && !player.Logged(kParkStarts, parks + 1); ++attempt) {
            player.Click(462, 402); // the menu's Play
            player.WaitForLog(kParkStarts, std::chrono::seconds(40), parks + 1);
        }
        ASSERT_TRUE(player.Logged(kParkStarts, parks + 1))
            << "no park " << player.Failure(shots + "-park.png");
        // The map holds its input for the 2 s before the pop-up.
        Player::Settle(4);
        CloseTheNewAreaPopup(player, dialogue);
    }

    // The tour train's obstacle started by the hand: the overview's click there centres it, the pointer
    // rests on it and clicks its pop-up's button (the pop-up up and left of it).
    void StartTheTrainsObstacle(Player& player)
    {
        ASSERT_TRUE(player.Capture());
        const ProgramPlay::Screenshot park = player.Shot();
        player.Click(840, 37); // the eye button
        ASSERT_TRUE(player.WaitForChange(park, 0.3, kRouteLong))
            << "no overview " << player.Failure(shots + "-eye.png");
        Player::Settle(3);
        player.Click(ProgramPlay::OverviewX(kTrainObstacleX), ProgramPlay::OverviewY(kTrainObstacleY));
        Player::Settle(5);
        player.WaitForSteady(0.05, std::chrono::seconds(20));
        const float x = ProgramPlay::kDesignWidth / 2, y = ProgramPlay::kDesignHeight / 2;
        const float buttonX = x + ProgramPlay::kTrainObstacleButton.x, buttonY = y + ProgramPlay::kTrainObstacleButton.y;
        for (int attempt = 0; attempt < 2; ++attempt) {
            player.Point(x, y);
            Player::Settle(1);
            player.Point(buttonX, buttonY);
            Player::Settle(1);
            player.Click(buttonX, buttonY);
            Player::Settle(1);
        }
        Save(player, "train-obstacle-started.png");
    }

    // From the park to the main menu, whose Sprint opens the seek-and-sprint selection once every scene
    // is open (before then it only shows its tool tip). The menu's buttons fade in: clicked again while no
    // selection shows.
    void OpenTheSprintSelection(Player& player)
    {
        const std::optional<ProgramPlay::Picture> back
            = ProgramPlay::LoadPicture(game / "Images/SeekAndSprint/SeekAndSprintBack.png");
        ASSERT_TRUE(back);
        ToTheMainMenu(player, "-sprint-menu.png");
        if (HasFatalFailure())
            return;
        const auto shown = [&] {
            return player.Capture()
                && ProgramPlay::Compare(player.Shot(), *back, { "", kSelectionBack, kSelectionStrip }).Good(0.8f);
        };
        bool opened = false;
        for (int attempt = 0; attempt < 6 && !opened; ++attempt) {
            player.Click(kSprintX, kSprintY);
            opened = GameTest::WaitFor(shown, std::chrono::seconds(20));
        }
        ASSERT_TRUE(opened) << "Sprint opened no selection " << player.Failure(shots + "-sprint.png");
        Save(player, "sprint-selection.png");
    }
};

// The scenes of many small items, at a brisker hand, once the park's areas have opened them (the Ferris
// wheel's is the new player's first visit of the screenshot tests).
TEST_F(ParkProgram, TheOtherSampleScenesAreEnteredFromTheParkAndWon)
{
    GameTest::XDisplay display(xServer.PrivateName());
    ASSERT_TRUE(display.IsOpen());
    Child program(game / "marrowdeep3", game, environment, root / "output.txt");
    ASSERT_GT(program.Pid(), 0);
    Player player(display, program, *this);
    // On the way to the park the first obstacle was started. Its area opens the concession stand and the
    // puppet theatre; the tour train's opens the carousel and the ticket booth, and brings the train. (The
    // carousel's scene is not played here: with both obstacles cleared before the second scene is won,
    // the story's step at two scenes finds no obstacle being cleared, and Play does not open the scene
    // selection until the map tutorial's next obstacle is started.)
    PlayFromThePark(player, program, display, "Bea", {});
    if (HasFatalFailure())
        return;
    FinishTheObstacle(player, display, 4, "STORYDIALOGUE 12");
    if (HasFatalFailure())
        return;
    StartTheTrainsObstacle(player);
    if (HasFatalFailure())
        return;
    FinishTheObstacle(player, display, 2, "STORYDIALOGUE 15");
    if (HasFatalFailure())
        return;
    PlayScenes(player, kMoreScenes);
    if (HasFatalFailure())
        return;
    OpenTheSprintSelection(player);
}

// The souvenir shop's scene, then the clutter scene with the first quest place's lamp quest between them:
// the lamp's pair completes it, and its gold reaches the money counter. (The playthrough plays them too,
// among its other steps; a failure here points at these two scenes and the quest alone.)
class ParkProgramQuest : public ParkProgram { };

TEST_F(ParkProgramQuest, TheShopAndTheClutterSceneAreWonWithTheFirstQuestBetweenThem)
{
    GameTest::XDisplay display(xServer.PrivateName());
    ASSERT_TRUE(display.IsOpen());
    Child program(game / "marrowdeep3", game, environment, root / "output.txt");
    ASSERT_GT(program.Pid(), 0);
    Player player(display, program, *this);
    PlayFromThePark(player, program, display, "Ann", { ProgramPlay::SuvenirShopScene(), ProgramPlay::ClutterScene() });
}

} // namespace
