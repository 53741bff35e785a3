// The real game program with a save it cannot read: the player is told once, in the game's message
// dialog, where the old save was kept, and plays on; what is played then is saved.

#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/SettingsFile.h"
#include "tests/game_main/ProgramPlay.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/X11Windows.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using GameTest::Child;
using ProgramPlay::Picture;
using ProgramPlay::Player;

constexpr auto kToStart = std::chrono::seconds(120);
constexpr auto kToShow = std::chrono::seconds(30);

class SaveProgram : public ProgramPlay::ProgramTest {
protected:
    SaveProgram()
        : ProgramTest("md3-save")
    {
    }
};

TEST_F(SaveProgram, ASaveThatCannotBeReadIsToldOnceAndPlayGoesOn)
{
    GameTest::XDisplay display(xServer.PrivateName());
    ASSERT_TRUE(display.IsOpen());
    const std::optional<Picture> message
        = ProgramPlay::LoadPicture(game / "Images/MainMenu/ConfirmWindowBack.png");
    const std::optional<Picture> board = ProgramPlay::LoadPicture(game / "Images/ui/NameBoard.png");
    ASSERT_TRUE(message && board);

    // A player's save cut short inside its first profile: nothing of it can be read.
    const fs::path folder = root / "xdg" / "Marrowdeep 3";
    const fs::path settings = folder / "Setting";
    ProfileCollection before;
    before.currentPlayerName = L"Ann";
    before.profiles[L"Ann"].name = L"Ann";
    fs::create_directories(folder);
    ASSERT_TRUE(WriteSettingsFile(settings.wstring(), before));
    fs::resize_file(settings, 40);

    Child program(game / "marrowdeep3", game, environment, root / "output.txt");
    ASSERT_GT(program.Pid(), 0);
    Player player(display, program, *this);

    // The message's panel in the middle of the screen: its dark rim left of the text.
    const auto messageShown = [&] {
        return player.Capture()
            && ProgramPlay::Compare(
                player.Shot(), *message, { "", { 568, 411, 544, 228 }, { 572, 445, 26, 150 } })
                   .Good(0.9f);
    };
    const auto boardShown = [&] {
        return player.Capture()
            && ProgramPlay::Compare(
                player.Shot(), *board, { "", { 654, 452, 356, 48 }, { 658, 455, 30, 42 } })
                   .Good(0.9f);
    };

    const std::string told = "told the player: The save could not be read";
    ASSERT_TRUE(player.WaitForLog(told, kToStart)) << player.Failure("save-message.png");
    EXPECT_TRUE(
        player.Logged(told + "; the game starts afresh. It is kept as " + (folder / "Setting.damaged.bak").string() + "."));
    ASSERT_TRUE(GameTest::WaitFor(messageShown, kToShow)) << player.Failure("save-message.png");
    EXPECT_TRUE(ProgramPlay::SavePng(
        player.Shot(), fs::path(ProgramPlay::ScreenshotFolder()) / "save-unreadable.png"));
    EXPECT_TRUE(fs::exists(folder / "Setting.damaged.bak"));

    // OK takes the message away; the new-player dialog under it takes a name as ever.
    player.WaitForStillness(20, ProgramPlay::Rect { 568, 411, 544, 228 });
    player.Click(840, 630);
    ASSERT_TRUE(GameTest::WaitFor([&] { return !messageShown(); }, kToShow)) << player.Failure("save-ok.png");
    ASSERT_TRUE(GameTest::WaitFor(boardShown, kToShow)) << player.Failure("save-name.png");
    player.WaitForStillness(20);
    player.Click(840, 476); // the name field
    display.Type("Bea");
    player.Click(840, 628); // OK
    ASSERT_TRUE(GameTest::WaitFor([&] { return !boardShown(); }, kToShow)) << player.Failure("save-name.png");
    EXPECT_EQ(player.CountLogged("told the player"), 1u);

    ProfileCollection saved;
    ASSERT_TRUE(GameTest::WaitFor(
        [&] {
            return ReadSettingsFile(settings.wstring(), saved).result == SettingsReadResult::Read
                && saved.profiles.count(L"Bea") == 1;
        },
        kToShow))
        << "the new player was not saved";
}

// A save damaged after its first player: the message names the player read from it, and the kept copy's
// path (in a folder "Marrowdeep 3") stays whole on its line. The current player was in the lost tail: the
// player kept plays on at once, Play going straight to the park, and no new player is asked for.
TEST_F(SaveProgram, ASavePartlyReadNamesThePlayersKept)
{
    GameTest::XDisplay display(xServer.PrivateName());
    ASSERT_TRUE(display.IsOpen());
    const std::optional<Picture> message
        = ProgramPlay::LoadPicture(game / "Images/MainMenu/ConfirmWindowBack.png");
    ASSERT_TRUE(message);

    const fs::path folder = root / "xdg" / "Marrowdeep 3";
    const fs::path settings = folder / "Setting";
    fs::create_directories(folder);
    // The file of Ann alone ends a few bytes into Bea's record in the file of both: cut there. Bea, the
    // current player, is lost with the tail.
    ProfileCollection before = ProgramPlay::NewPlayerSave(game, L"Ann");
    ASSERT_TRUE(before.profiles.contains(L"Ann"));
    before.profiles.at(L"Ann").introShown = true;
    before.currentPlayerName = L"Bea";
    ASSERT_TRUE(WriteSettingsFile(settings.wstring(), before));
    const auto annAlone = fs::file_size(settings);
    before.profiles[L"Bea"] = before.profiles.at(L"Ann");
    before.profiles.at(L"Bea").name = L"Bea";
    ASSERT_TRUE(WriteSettingsFile(settings.wstring(), before));
    ASSERT_GT(fs::file_size(settings), annAlone + 20);
    fs::resize_file(settings, annAlone + 8);

    Child program(game / "marrowdeep3", game, environment, root / "output.txt");
    ASSERT_GT(program.Pid(), 0);
    Player player(display, program, *this);
    const auto messageShown = [&] {
        return player.Capture()
            && ProgramPlay::Compare(
                player.Shot(), *message, { "", { 568, 411, 544, 228 }, { 572, 445, 26, 150 } })
                   .Good(0.9f);
    };

    const std::string told = "told the player: The save was damaged; these players could be read from it: Ann.";
    ASSERT_TRUE(player.WaitForLog(told, kToStart)) << player.Failure("save-partly-read.png");
    EXPECT_TRUE(player.Logged(told + " Whatever came after them starts afresh. The damaged save is kept as "
        + (folder / "Setting.damaged.bak").string() + "."));
    ASSERT_TRUE(GameTest::WaitFor(messageShown, kToShow)) << player.Failure("save-partly-read.png");
    player.WaitForStillness(20, ProgramPlay::Rect { 568, 411, 544, 228 });
    EXPECT_TRUE(ProgramPlay::SavePng(
        player.Shot(), fs::path(ProgramPlay::ScreenshotFolder()) / "save-partly-read.png"));
    EXPECT_TRUE(fs::exists(folder / "Setting.damaged.bak"));
    EXPECT_EQ(player.CountLogged("told the player"), 1u);

    player.Click(840, 630);
    ASSERT_TRUE(GameTest::WaitFor([&] { return !messageShown(); }, kToShow)) << player.Failure("save-ok.png");

    // Ann plays: Play goes to the park she had reached.
    ASSERT_TRUE(ProgramPlay::PlayOnToThePark(player)) << "no park " << player.Failure("save-kept-player.png");
    Player::Settle(3);
    player.WaitForSteady(0.03, std::chrono::seconds(20));
    if (player.Capture()) {
        EXPECT_TRUE(ProgramPlay::SavePng(
            player.Shot(), fs::path(ProgramPlay::ScreenshotFolder()) / "save-kept-player-park.png"));
    }

    // The save written since holds Ann, current, and nobody else.
    ProfileCollection saved;
    ASSERT_EQ(ReadSettingsFile(settings.wstring(), saved).result, SettingsReadResult::Read);
    EXPECT_EQ(saved.currentPlayerName, L"Ann");
    ASSERT_EQ(saved.profiles.size(), 1u);
    EXPECT_TRUE(saved.profiles.contains(L"Ann"));
}

// Something in the save's place that is no file to read, a folder or a pipe: the game starts all the same
// (the pipe is never waited on, not even by the early read before the window), tells the player once
// that it cannot save there and why, and leaves it as it stands.
TEST_F(SaveProgram, WhatIsNoFileInTheSavesPlaceIsToldAndLeftAsItStands)
{
    GameTest::XDisplay display(xServer.PrivateName());
    ASSERT_TRUE(display.IsOpen());
    const fs::path folder = root / "xdg" / "Marrowdeep 3";
    const fs::path settings = folder / "Setting";
    fs::create_directories(folder);
    const struct {
        const char* what;
        fs::file_type type;
    } cases[] = { { "folder", fs::file_type::directory }, { "pipe", fs::file_type::fifo } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(settings);
        if (c.type == fs::file_type::directory)
            fs::create_directory(settings);
        else
            ASSERT_EQ(::mkfifo(settings.c_str(), 0600), 0);

        Child program(game / "marrowdeep3", game, environment, root / (std::string("output-") + c.what + ".txt"));
        ASSERT_GT(program.Pid(), 0);
        Player player(display, program, *this);
        const std::string told = "told the player: The game cannot be saved in " + settings.string()
            + " (the file is a " + c.what + "). What you play now is lost at the end.";
        ASSERT_TRUE(player.WaitForLog(told, kToStart)) << player.Failure(std::string("save-") + c.what + ".png");
        EXPECT_TRUE(player.Logged("Settings:\tthe settings file " + settings.string() + " cannot be read (the file is a "
            + c.what + "); nothing was read, and it is left as it is"));
        EXPECT_EQ(player.CountLogged("told the player"), 1u);
        EXPECT_EQ(fs::symlink_status(settings).type(), c.type);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1)
            << "nothing is left beside it";
    }
}

} // namespace
