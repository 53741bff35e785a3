// The park's walker in the real game program: a player who has played a while, whose stop counts make
// Library the least visited talk point (it stays so once he is there: a count rises by one where he
// stops to talk), comes back to the park. He walks to Library and on from it, trip after trip, and the
// program keeps running. Screenshots go to <build>/screenshots/park-walker-program/.

#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/ProfileRecords.h"
#include "app/profiles/SettingsFile.h"
#include "tests/game_main/ProgramPlay.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/X11Windows.h"
#include "tests/support/WalkerTrips.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <set>
#include <string>

// A namespace of its own: the program tests are compiled together, and their constants share names.
namespace ParkWalkerProgramTest {

namespace fs = std::filesystem;
using GameTest::Child;
using ProgramPlay::Player;

constexpr auto kLong = std::chrono::seconds(120);
const std::wstring kPlayer = L"Walk";
const std::string kShots = "park-walker-program/";

class ParkWalkerProgram : public ProgramPlay::ProgramTest {
protected:
    ParkWalkerProgram()
        : ProgramTest("md3-walker")
    {
    }

    fs::path SettingsPath() const { return root / "xdg" / "Marrowdeep 3" / "Setting"; }

    // One player, made as the game makes a new player, past the story's opening (the intro and the
    // first three story dialogues seen, a scene won, no obstacle being cleared), whose walker has
    // stopped to talk five times at each talk point of the sample's walker graph but Library.
    void WriteStartSave()
    {
        ProfileCollection collection = ProgramPlay::NewPlayerSave(game, kPlayer);
        ASSERT_TRUE(collection.profiles.contains(kPlayer));
        PlayerProfile& player = collection.profiles.at(kPlayer);
        player.introShown = true;
        player.showTutorials = false;
        player.wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2", L"STORYDIALOGUE3" };
        player.obstacleBeingCleared = -1;
        player.statistics.values[20] = 1; // scenes won
        for (const char* point : { "Fountain", "Gate", "Point_162" })
            player.namedNumbers[point] = NamedNumber { point, 5 };
        player.namedNumbers["Library"] = NamedNumber { "Library", 0 };
        fs::create_directories(SettingsPath().parent_path());
        ASSERT_TRUE(WriteSettingsFile(SettingsPath().wstring(), collection));
    }

    void Save(Player& player, const std::string& name)
    {
        if (player.Capture())
            ProgramPlay::SavePng(
                player.Shot(), fs::path(ProgramPlay::ScreenshotFolder("park-walker-program")) / name);
    }
};

TEST_F(ParkWalkerProgram, AtTheLeastVisitedPointTheWalkerWalksOnAndTheGameRuns)
{
    WriteStartSave();
    if (HasFatalFailure())
        return;
    GameTest::XDisplay display(xServer.PrivateName());
    ASSERT_TRUE(display.IsOpen());
    Child program(game / "marrowdeep3", game, environment, root / "output.txt");
    ASSERT_GT(program.Pid(), 0);
    Player player(display, program, *this);
    ASSERT_TRUE(player.WaitForLog("on to the main menu", kLong)) << player.Failure(kShots + "menu.png");

    ASSERT_TRUE(ProgramPlay::PlayOnToThePark(player)) << "no park " << player.Failure(kShots + "park.png");

    // He walks to Library first, then on from it to another point, back to Library (still the least
    // visited) and on again: three trips from Library on, each from a point he reached (a walk of a few
    // minutes, his talks included).
    const bool walkedOn = GameTest::WaitFor(
        [&] { return testsupport::WalkerTripsFrom(Log(), "Library").size() >= 3 || program.ExitStatus(); },
        std::chrono::seconds(600), std::chrono::milliseconds(500));
    const std::string log = Log();
    ASSERT_FALSE(program.ExitStatus()) << "the game ended with status " << *program.ExitStatus() << "; "
                                       << testsupport::WalkerTrips(log).size() << " trips logged";
    ASSERT_TRUE(walkedOn) << player.Failure(kShots + "walker.png");
    Save(player, "walker.png");

    const auto trips = testsupport::WalkerTrips(log);
    for (std::size_t i = 0; i < trips.size() && i < 40; ++i)
        std::cout << "trip from " << trips[i].first << " to " << trips[i].second << std::endl;
    ASSERT_FALSE(trips.empty());
    EXPECT_EQ(trips.front().second, "Library") << "the least visited point first";
    const auto onFromLibrary = testsupport::WalkerTripsFrom(log, "Library");
    std::set<std::string> reached;
    for (const auto& trip : onFromLibrary)
        reached.insert(trip.first);
    EXPECT_GE(reached.size(), 2u) << "he reached Library and points beyond it";
    std::size_t toItself = 0, repeated = 0;
    for (std::size_t i = 0; i < trips.size(); ++i) {
        toItself += trips[i].first == trips[i].second;
        repeated += i > 0 && trips[i] == trips[i - 1];
    }
    EXPECT_EQ(toItself, 0u) << "trips to the point he stands on, of " << trips.size();
    EXPECT_EQ(repeated, 0u) << "trips logged twice in a row, of " << trips.size();
    EXPECT_FALSE(program.ExitStatus()) << "the game is still running";
}

} // namespace ParkWalkerProgramTest
