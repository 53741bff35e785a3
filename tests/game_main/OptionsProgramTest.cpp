// The real game program's options dialog, used by a hand through the X server: a new player's volume
// sliders show their knobs at the player's volumes, a knob dragged along its line moves with the pointer,
// and the volume it was left at is in "Setting" once the game has ended. Every tool tip of the dialog is
// shown on the way, and the menu's help journal is leafed through on the way out.

#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/SettingsFile.h"
#include "tests/game_main/ProgramPlay.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/X11Windows.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using GameTest::Child;
using ProgramPlay::Picture;
using ProgramPlay::Player;
using ProgramPlay::Rect;

constexpr auto kLong = std::chrono::seconds(120);
constexpr auto kShort = std::chrono::seconds(30);

// The options dialog stands in the middle of the design screen; its music slider's line runs 214 units
// from x -107 to 107 around the slider, which stands at (130, -200) from the dialog's middle.
constexpr float kMusicLineLeft = 840.0f + 130.0f - 107.0f;
constexpr float kMusicLineY = 525.0f - 200.0f;
constexpr float kLineLength = 214.0f;
// The knob: "Images/ui/Controller.png" (46 x 50) at 0.8 of its size.
constexpr float kKnobWidth = 46.0f * 0.8f;
constexpr float kKnobHeight = 50.0f * 0.8f;

float KnobX(float volume) { return kMusicLineLeft + kLineLength * volume / 100.0f; }

class OptionsProgram : public ProgramPlay::ProgramTest {
protected:
    OptionsProgram()
        : ProgramTest("md3-options")
    {
    }
};

TEST_F(OptionsProgram, AMusicKnobDraggedAlongItsLineSetsTheVolumeThatIsSaved)
{
    GameTest::XDisplay display(xServer.PrivateName());
    ASSERT_TRUE(display.IsOpen());
    const std::optional<Picture> knob = ProgramPlay::LoadPicture(game / "Images/ui/Controller.png");
    const std::optional<Picture> board = ProgramPlay::LoadPicture(game / "Images/ui/NameBoard.png");
    ASSERT_TRUE(knob && board);
    Child program(game / "marrowdeep3", game, environment, root / "output.txt");
    ASSERT_GT(program.Pid(), 0);
    Player player(display, program, *this);

    // The knob of the music slider, shown at the place of that volume: its left part, which the custom
    // cursor's picture leaves uncovered while the pointer rests on the knob's middle (the picture hangs
    // down and to the right of the pointer).
    const auto knobAt = [&](float volume) {
        const Rect drawn { KnobX(volume) - kKnobWidth / 2, kMusicLineY - kKnobHeight / 2, kKnobWidth, kKnobHeight };
        const Rect left { drawn.x + 3, drawn.y + 4, 12, drawn.height - 8 };
        return player.Capture() && ProgramPlay::Compare(player.Shot(), *knob, { "", drawn, left }).Good(0.8f);
    };
    // The new-player dialog is down once its name board stands in the middle of the screen.
    const auto boardDown = [&] {
        return player.Capture()
            && ProgramPlay::Compare(player.Shot(), *board, { "", { 654, 452, 356, 48 }, { 658, 455, 30, 42 } })
                   .Good(0.9f);
    };

    // A new player: the name typed into the dialog, OK; the dialog lifts off.
    ASSERT_TRUE(player.WaitForLog("on to the main menu", kLong)) << player.Failure("options-menu.png");
    ASSERT_TRUE(GameTest::WaitFor(boardDown, kLong)) << player.Failure("options-name.png");
    player.WaitForStillness(20);
    player.Click(840, 476); // the name field
    display.Type("Ann");
    player.Click(840, 628); // OK
    ASSERT_TRUE(GameTest::WaitFor([&] { return !boardDown(); }, kShort)) << player.Failure("options-name.png");

    // Options, from the menu; the dialog opens with the new player's music volume, 40. The menu's buttons
    // fade in: clicked again while no dialog shows.
    bool shown = false;
    for (int attempt = 0; attempt < 6 && !shown; ++attempt) {
        player.Click(462, 455);
        shown = GameTest::WaitFor([&] { return knobAt(40); }, std::chrono::seconds(20));
    }
    ASSERT_TRUE(shown) << "no music knob at 40 " << player.Failure("options-dialog.png");
    EXPECT_TRUE(ProgramPlay::SavePng(player.Shot(), fs::path(ProgramPlay::ScreenshotFolder()) / "options.png"));

    // The dialog takes input once it has popped up and stands still.
    player.WaitForStillness(30, Rect { 570, 300, 540, 480 });

    // Every control with a tool tip, hovered: its tip shows above and to the right of the pointer, clear
    // of the cursor's picture, which hangs below. Each tip's text is looked up once (a text looked up
    // again would be logged as missing, which fails the test when it ends).
    struct Hovered {
        const char* control;
        float x, y;
    };
    const Hovered hovered[] = { { "full screen", 620, 585 }, { "keep aspect ratio", 931, 640 },
        { "custom cursor", 662, 519 }, { "tutorials", 620, 640 }, { "netbook mode", 830, 695 },
        { "automatic hints", 620, 695 }, { "advance dialogues", 830, 585 } };
    for (const Hovered& h : hovered) {
        const Rect tip { h.x + 20, h.y - 140, 250, 120 };
        player.Point(840, 290); // the caption, which has no tip
        ASSERT_TRUE(player.WaitForStillness(20, tip))
            << h.control << " " << player.Failure("options-tips.png");
        const ProgramPlay::Screenshot before = player.Shot();
        player.Point(h.x, h.y);
        ASSERT_TRUE(GameTest::WaitFor(
            [&] { return player.Capture() && ProgramPlay::ShareChanged(before, player.Shot(), tip) > 0.3; },
            kShort))
            << "no tool tip for " << h.control << " " << player.Failure("options-tips.png");
    }

    // The knob dragged to 90: it follows the pointer and stays there. The drag ends in the game's first
    // update that finds the button up, which takes the pointer's place then: a frame showing the knob at
    // 90 may come before it, on a busy machine. So the hand rests on the knob while the dialog holds
    // still, then leaves it straight up (the pointer's height does not move the knob) before it goes on.
    player.Drag(KnobX(40), kMusicLineY, KnobX(90), kMusicLineY);
    ASSERT_TRUE(GameTest::WaitFor([&] { return knobAt(90); }, kShort))
        << "the knob did not follow " << player.Failure("options-dragged.png");
    player.WaitForStillness(20, Rect { 570, 300, 540, 480 });
    player.Point(KnobX(90), 276);

    // The dialog closed with its close button, the game ended from its window's close box with the
    // exit question's Yes.
    player.Click(1098, 276);
    ASSERT_TRUE(GameTest::WaitFor([&] { return !knobAt(90); }, kShort)) << player.Failure("options-closed.png");

    // The help journal from the menu, leafed through to its last page and closed: every page's texts are
    // looked up (a missing one fails the test when it ends).
    const auto clickChanges = [&](float x, float y) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            player.WaitForSteady(0.03, kShort);
            if (!player.Capture())
                return false;
            const ProgramPlay::Screenshot before = player.Shot();
            player.Click(x, y);
            if (player.WaitForChange(before, 0.02, std::chrono::seconds(15)))
                return true;
        }
        return false;
    };
    ASSERT_TRUE(clickChanges(462, 552)) << "no help journal " << player.Failure("options-help.png");
    for (int page = 2; page <= 4; ++page)
        ASSERT_TRUE(clickChanges(1400, 925))
            << "no help page " << page << " " << player.Failure("options-help.png");
    EXPECT_TRUE(
        ProgramPlay::SavePng(player.Shot(), fs::path(ProgramPlay::ScreenshotFolder()) / "help-page-4.png"));
    ASSERT_TRUE(clickChanges(1441, 154))
        << "the help journal did not close " << player.Failure("options-help.png");
    for (int attempt = 0; attempt < 6 && !program.ExitStatus(); ++attempt) {
        for (const GameTest::WindowId window : display.GameWindows(program.Pid()))
            display.SendClose(window);
        ProgramPlay::Player::Settle(3);
        player.Click(725, 635); // Yes
        program.WaitForExit(std::chrono::seconds(20));
    }
    ASSERT_TRUE(program.ExitStatus()) << "the game did not end " << player.Failure("options-exit.png");

    ProfileCollection saved;
    ASSERT_EQ(ReadSettingsFile((root / "xdg" / "Marrowdeep 3" / "Setting").wstring(), saved).result,
        SettingsReadResult::Read);
    ASSERT_EQ(saved.profiles.count(L"Ann"), 1u);
    const PlayerProfile& ann = saved.profiles.at(L"Ann");
    // A window pixel is less than one percent of the line.
    EXPECT_NEAR(ann.musicVolume, 90.0f, 2.0f);
    EXPECT_FLOAT_EQ(ann.soundVolume, 70.0f);
    EXPECT_FLOAT_EQ(ann.ambientVolume, 50.0f);
    EXPECT_FLOAT_EQ(ann.voiceVolume, 65.0f);
}

} // namespace
