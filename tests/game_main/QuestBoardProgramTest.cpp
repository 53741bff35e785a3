// The park's quest board in the real game program, used by a hand through the X server: a player past the
// story's opening, to whom the baker's quest "TeaForTwo" is offered, opens the board from the park and
// points at the quest: its card shows what it pays, the new path among its gold and tokens. The teardown
// fails on any text the program looked up and did not find. Screenshots go to
// <build>/screenshots/quest-board-program/.

#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/SettingsFile.h"
#include "tests/game_main/ProgramPlay.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/X11Windows.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

// A namespace of its own: the program tests are compiled together, and their constants share names.
namespace QuestBoardProgramTest {

namespace fs = std::filesystem;
using GameTest::Child;
using ProgramPlay::Player;

constexpr auto kLong = std::chrono::seconds(120);
const std::wstring kPlayer = L"Tea";
// The quest file's second quest (tools/sampledata, quests.py), and the state of an offered quest.
constexpr int kTeaForTwo = 1;
constexpr int kOffered = 1;
// The park's quest board button at the bottom of the screen, and the board's first entry once it has
// slid up.
constexpr float kBoardX = 838, kBoardY = 1032;
constexpr float kEntryX = 624, kEntryY = 700;
constexpr ProgramPlay::Rect kRewardLine { 830, 977, 300, 30 };
const std::string kShots = "quest-board-program/";

class QuestBoardProgram : public ProgramPlay::ProgramTest {
protected:
    QuestBoardProgram()
        : ProgramTest("md3-questboard")
    {
    }

    fs::path SettingsPath() const { return root / "xdg" / "Marrowdeep 3" / "Setting"; }

    // One player, made as the game makes a new player, who has seen the intro and the park's first two
    // story dialogues and started clearing the first obstacle, and to whom the baker's quest is offered.
    // (Play brings a player who has not seen the intro to it first: on two busy cores it ran past the
    // wait for the park.)
    void WriteStartSave()
    {
        ProfileCollection collection = ProgramPlay::NewPlayerSave(game, kPlayer);
        ASSERT_TRUE(collection.profiles.contains(kPlayer));
        PlayerProfile& player = collection.profiles.at(kPlayer);
        player.introShown = true;
        player.wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
        player.obstacleBeingCleared = 0;
        QuestEntry tea;
        tea.questNumber = kTeaForTwo;
        tea.state = kOffered;
        tea.target = 1;
        player.questEntries.push_back(tea);
        fs::create_directories(SettingsPath().parent_path());
        ASSERT_TRUE(WriteSettingsFile(SettingsPath().wstring(), collection));
    }

    void Save(Player& player, const std::string& name)
    {
        if (player.Capture())
            ProgramPlay::SavePng(
                player.Shot(), fs::path(ProgramPlay::ScreenshotFolder("quest-board-program")) / name);
    }
};

TEST_F(QuestBoardProgram, TheBakersOfferedQuestShowsItsRewardOnTheBoard)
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
    Player::Settle(3);
    player.WaitForSteady(0.03, std::chrono::seconds(20));
    Save(player, "park.png");

    // The board's button; the board slides up, and its entry is pointed at and clicked: the card shows.
    ASSERT_TRUE(player.Capture());
    const ProgramPlay::Screenshot park = player.Shot();
    player.Click(kBoardX, kBoardY);
    ASSERT_TRUE(player.WaitForChange(park, 0.1, std::chrono::seconds(20)))
        << "no quest board " << player.Failure(kShots + "board.png");
    Player::Settle(2);
    player.WaitForSteady(0.03, std::chrono::seconds(10));
    ASSERT_TRUE(player.Capture());
    const ProgramPlay::Screenshot board = player.Shot();
    Save(player, "board.png");
    player.Point(kEntryX, kEntryY);
    Player::Settle(1);
    player.Click(kEntryX, kEntryY);
    ASSERT_TRUE(player.WaitForChange(board, 0.05, std::chrono::seconds(20)))
        << "no quest card " << player.Failure(kShots + "card.png");
    Player::Settle(2);
    Save(player, "card.png");
    // The card's reward line (gold, tokens and the path) is written on the board, left of its Accept.
    ASSERT_TRUE(player.Capture());
    EXPECT_GT(ProgramPlay::ShareChanged(board, player.Shot(), kRewardLine), 0.05)
        << "no reward line on the card " << player.Failure(kShots + "card.png");
}

} // namespace QuestBoardProgramTest
