// Seek and sprint in the real game program, played by a hand through the X server: from a save in which
// the player has opened every scene, the main menu's Sprint opens the level selection; a round in
// progress is resumed and played through its scenes with the progress screen between them, and its
// result dialog shows the time as the best; a slower round keeps the best time; a round whose time runs
// out is lost. Each part is one start of the program on the save the last one left, with the round to
// play put in progress (a fresh round plays every scene three times).

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileRewards.h"
#include "app/profiles/SettingsFile.h"
#include "core3/TextTable.h"
#include "tests/app/profiles/ProfileTestSupport.h"
#include "tests/game_main/ParkRoute.h"
#include "tests/game_main/ProgramPlay.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/X11Windows.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A namespace of its own: the program tests are compiled together, and their constants share names.
namespace SprintProgramTest {

namespace fs = std::filesystem;
using GameTest::Child;
using ProgramPlay::Picture;
using ProgramPlay::Player;
using ProgramPlay::Rect;
using ProgramPlay::Role;
using ProgramPlay::SampleScene;
using ProgramPlay::Screenshot;

constexpr auto kLong = std::chrono::seconds(120);
constexpr auto kShort = std::chrono::seconds(30);
const std::wstring kPlayer = L"Sam";

// The main menu's Sprint (its button list's fifth, below Help).
constexpr float kSprintX = 460, kSprintY = 609;
// The level selection stands in the middle of the design screen: its back (544 x 542), the buttons of
// its five levels spread over the height of six rows, and a strip of the back below the last row.
constexpr Rect kSelectionBack { 568, 254, 544, 542 };
constexpr Rect kSelectionStrip { 640, 776, 200, 14 };
constexpr float kLevelX = 800;
constexpr float LevelY(int level) { return 355.0f + 93.75f * float(level); }
// The question over it ("Resume the sprint in progress?"): its Yes.
constexpr float kYesX = 725, kYesY = 635;
// The result dialog (544 x 228, in the middle): the lines of the round's time, the best time and the
// new-best mark, and its Continue; the lost dialog's button stands a little higher.
constexpr Rect kDialogBack { 568, 411, 544, 228 };
constexpr Rect kDialogMargin { 574, 430, 20, 160 };
constexpr Rect kYourTime { 610, 480, 460, 34 };
constexpr Rect kBestTime { 610, 520, 460, 34 };
constexpr Rect kNewBest { 620, 562, 440, 34 };
constexpr float kContinueX = 840, kContinueY = 635;
constexpr float kLostOkX = 840, kLostOkY = 625;

// The Ticket Booth's scene (tools/sampledata, ticket_booth.py): eight kinds, both variants of each slot
// at one place.
SampleScene TicketBoothScene()
{
    struct Kind {
        const char* name;
        Rect place;
    };
    static const Kind kinds[] = { { "ticket", { 180, 120, 110, 60 } }, { "stamp", { 620, 90, 80, 80 } },
        { "whistle", { 1100, 140, 100, 60 } }, { "balloon", { 1460, 100, 90, 130 } },
        { "megaphone", { 120, 560, 130, 90 } }, { "lantern", { 560, 480, 80, 120 } },
        { "poster", { 980, 560, 120, 150 } }, { "ribbon", { 1420, 600, 120, 60 } } };
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (std::size_t i = 0; i < std::size(kinds); ++i)
            for (const char variant : { 'a', 'b' })
                all.push_back("i_" + std::string(kinds[i].name) + "_" + variant + std::to_string(i + 1));
        return all;
    }();
    SampleScene scene { "TicketBooth", 0, 0, {} };
    for (std::size_t i = 0; i < names.size(); ++i)
        scene.layers.push_back({ names[i].c_str(), kinds[i / 2].place, Role::Find });
    // The silhouettes, the riddle, the broken stool's pieces and the further words.
    for (const ProgramPlay::Layer& layer : ProgramPlay::DealLayers(scene.name))
        scene.layers.push_back(layer);
    for (const ProgramPlay::Layer& layer : ProgramPlay::InteractiveLayers(scene.name))
        scene.layers.push_back(layer);
    return scene;
}

// The share of points (every eighth in both directions) that are black: the progress screen between
// the scenes of a round is a black screen with two lines of text.
double BlackShare(const Screenshot& shot)
{
    std::size_t black = 0, all = 0;
    for (int y = 0; y < shot.height; y += 8)
        for (int x = 0; x < shot.width; x += 8, ++all) {
            const unsigned char* p = shot.At(x, y);
            black += p[0] < 16 && p[1] < 16 && p[2] < 16;
        }
    return all ? double(black) / double(all) : 0.0;
}

class SprintProgram : public ProgramPlay::ProgramTest {
protected:
    SprintProgram()
        : ProgramTest("md3-sprint")
    {
    }

    fs::path SettingsPath() const { return root / "xdg" / "Marrowdeep 3" / "Setting"; }

    // The save a run starts from: one player, made as the game makes a new player (its new-profile
    // defaults on the sample data), who has opened every scene, the Ticket Booth too (in play the park's
    // areas open them, the Ticket Booth last: the park suite plays that and opens the selection after it).
    void WriteStartSave()
    {
        ProfileCollection collection = ProgramPlay::NewPlayerSave(game, kPlayer);
        ASSERT_TRUE(collection.profiles.contains(kPlayer));
        PlayerProfile& player = collection.profiles.at(kPlayer);
        ASSERT_TRUE(player.sceneTable.contains(L"TicketBooth"));
        for (const auto& [name, scene] : std::map(player.sceneTable))
            UnlockScene(player, name); // as a reward of play opens a scene
        fs::create_directories(SettingsPath().parent_path());
        ASSERT_TRUE(WriteSettingsFile(SettingsPath().wstring(), collection));
        std::cout << "the start save written at " << Seconds() << " s" << std::endl;
    }

    ProfileCollection ReadSave()
    {
        ProfileCollection saved;
        EXPECT_EQ(ReadSettingsFile(SettingsPath().wstring(), saved).result, SettingsReadResult::Read);
        return saved;
    }

    // The save with a round of that level in progress, as a player leaves it who has played all its
    // scenes but those and used that many seconds of its time.
    void PutRoundInProgress(int level, const std::vector<std::wstring>& scenesLeft, int secondsUsed)
    {
        ProfileCollection saved = ReadSave();
        ASSERT_TRUE(saved.profiles.contains(kPlayer));
        SprintRounds& sprint = saved.profiles.at(kPlayer).sprintRounds;
        const std::vector<int32_t>& limits = g_gameDatabase.sprintTimeLimits;
        ASSERT_LT(std::size_t(level), limits.size());
        ASSERT_LT(std::size_t(level), sprint.rounds.size());
        ASSERT_GT(limits[std::size_t(level)], secondsUsed);
        sprint.activeRound = level;
        sprint.rounds[std::size_t(level)].scenes = scenesLeft;
        sprint.rounds[std::size_t(level)].value3 = limits[std::size_t(level)] - secondsUsed;
        ASSERT_TRUE(WriteSettingsFile(SettingsPath().wstring(), saved));
    }

    int StoredTime(const ProfileCollection& saved, int level)
    {
        return saved.profiles.at(kPlayer).sprintRounds.rounds.at(std::size_t(level)).storedTime;
    }

    // The program started on the save, at its main menu.
    void Start()
    {
        ExpectNothingMissing();
        fs::remove(game / "game.log"); // the last start's log, which a new start writes afresh
        program.emplace(game / "marrowdeep3", game, environment, root / "output.txt");
        ASSERT_GT(program->Pid(), 0);
        player.emplace(*display, *program, static_cast<const GameTest::GameSandbox&>(*this));
        ASSERT_TRUE(player->WaitForLog("on to the main menu", kLong)) << player->Failure("sprint-menu.png");
        std::cout << "at the main menu at " << Seconds() << " s" << std::endl;
    }

    double Seconds() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
    }

    bool SelectionShown()
    {
        return player->Capture()
            && ProgramPlay::Compare(player->Shot(), *selectionBack, { "", kSelectionBack, kSelectionStrip })
                   .Good(0.8f);
    }

    // One of the game's small dialogs (the question, the result, the lost round) in the middle.
    bool DialogShown()
    {
        return player->Capture()
            && ProgramPlay::Compare(player->Shot(), *dialogBack, { "", kDialogBack, kDialogMargin })
                   .Good(0.8f);
    }

    // Sprint, from the main menu: the selection pops up. The menu's buttons fade in: clicked again while
    // no selection shows.
    void OpenTheSelection()
    {
        bool shown = false;
        for (int attempt = 0; attempt < 6 && !shown; ++attempt) {
            player->Click(kSprintX, kSprintY);
            shown = GameTest::WaitFor([&] { return SelectionShown(); }, std::chrono::seconds(20));
        }
        ASSERT_TRUE(shown) << "Sprint opened no selection " << player->Failure("sprint-selection.png");
        std::cout << "the selection shown at " << Seconds() << " s" << std::endl;
        player->WaitForStillness(10, kSelectionBack);
    }

    // The level's button, the question's Yes (resume): the progress screen shows.
    void ResumeLevel(int level)
    {
        bool asked = false;
        for (int attempt = 0; attempt < 4 && !asked; ++attempt) {
            player->Click(kLevelX, LevelY(level));
            asked = GameTest::WaitFor([&] { return DialogShown(); }, std::chrono::seconds(15));
        }
        ASSERT_TRUE(asked) << "no question for level " << level << " "
                           << player->Failure("sprint-question.png");
        player->WaitForStillness(10, kDialogBack);
        bool progress = false;
        for (int attempt = 0; attempt < 4 && !progress; ++attempt) {
            player->Click(kYesX, kYesY);
            progress = WaitForProgressScreen(std::chrono::seconds(20));
        }
        ASSERT_TRUE(progress) << "no progress screen " << player->Failure("sprint-progress.png");
        std::cout << "the progress screen shown at " << Seconds() << " s" << std::endl;
    }

    bool WaitForProgressScreen(std::chrono::seconds timeout)
    {
        return GameTest::WaitFor([&] { return player->Capture() && BlackShare(player->Shot()) > 0.9; },
            timeout, std::chrono::milliseconds(200));
    }

    // The next scene of the round loaded and faded in.
    void SceneShown(const SampleScene& scene, std::size_t visitsBefore, std::size_t boardsBefore)
    {
        const std::string started = std::string("Ispy start:\t'") + scene.name + "'";
        ASSERT_TRUE(player->WaitForLog(started, kLong, visitsBefore + 1))
            << player->Failure("sprint-scene.png");
        ASSERT_TRUE(player->WaitForLog("SetBoardState(1)", kLong, boardsBefore + 1))
            << scene.name << " " << player->Failure("sprint-scene.png");
        Player::Settle(2);
        player->WaitForSteady(0.02, kShort); // the round's clock counts on in a corner
        std::cout << scene.name << " shown at " << Seconds() << " s" << std::endl;
    }

    // The scenes of the round in progress, in the order it plays them, each played to its win; the
    // progress screen shows between them.
    void PlayRound(const std::vector<SampleScene>& scenes)
    {
        for (std::size_t i = 0; i < scenes.size(); ++i) {
            if (i > 0) {
                ASSERT_TRUE(WaitForProgressScreen(kLong)) << "no progress screen after " << scenes[i - 1].name
                                                          << " " << player->Failure("sprint-progress.png");
            }
            const std::string started = std::string("Ispy start:\t'") + scenes[i].name + "'";
            SceneShown(scenes[i], player->CountLogged(started), player->CountLogged("SetBoardState(1)"));
            if (HasFatalFailure())
                return;
            ProgramPlay::PlayScene(*player, game, scenes[i], "sprint");
            if (HasFatalFailure())
                return;
            std::cout << scenes[i].name << " won at " << Seconds() << " s" << std::endl;
        }
    }

    // The result or lost dialog over the last scene, once it stands still; its picture.
    Screenshot Dialog(const std::string& shotName)
    {
        EXPECT_TRUE(GameTest::WaitFor([&] { return DialogShown(); }, kLong))
            << "no dialog " << player->Failure(shotName);
        // The hand leaves the last item it clicked, so that the game's cursor lies on none of the dialog's
        // lines that are compared.
        player->Point(1660, 150);
        player->WaitForStillness(30, kDialogBack);
        std::cout << shotName << " shown at " << Seconds() << " s" << std::endl;
        EXPECT_TRUE(player->Capture());
        EXPECT_TRUE(
            ProgramPlay::SavePng(player->Shot(), fs::path(ProgramPlay::ScreenshotFolder()) / shotName));
        return player->Shot();
    }

    // The dialog's button, then the selection that the main menu opens with the last result.
    void BackToTheSelection(float x, float y)
    {
        bool shown = false;
        for (int attempt = 0; attempt < 4 && !shown; ++attempt) {
            player->Click(x, y);
            shown = GameTest::WaitFor([&] { return SelectionShown(); }, std::chrono::seconds(40));
        }
        ASSERT_TRUE(shown) << "no selection after the round " << player->Failure("sprint-after.png");
        std::cout << "back to the selection at " << Seconds() << " s" << std::endl;
    }

    // The game ended through its window's close box and the exit question's Yes; it saves as it ends.
    void Exit()
    {
        for (int attempt = 0; attempt < 6 && !program->ExitStatus(); ++attempt) {
            for (const GameTest::WindowId window : display->GameWindows(program->Pid()))
                display->SendClose(window);
            Player::Settle(3);
            player->Click(kYesX, kYesY);
            program->WaitForExit(std::chrono::seconds(20));
        }
        ASSERT_TRUE(program->ExitStatus()) << "the game did not end " << player->Failure("sprint-exit.png");
        EXPECT_EQ(*program->ExitStatus(), 0);
        std::cout << "the game ended at " << Seconds() << " s" << std::endl;
        player.reset();
        program.reset();
    }

    // The save with a round of that level in progress (PutRoundInProgress), the program started on it,
    // Sprint and the level's button, the round resumed: its progress screen shows.
    void ResumeFromTheMenu(int level, const std::vector<std::wstring>& scenesLeft, int secondsUsed)
    {
        PutRoundInProgress(level, scenesLeft, secondsUsed);
        if (!HasFatalFailure())
            Start();
        if (!HasFatalFailure())
            OpenTheSelection();
        if (!HasFatalFailure())
            ResumeLevel(level);
    }

    // The dialog's button, back to the selection, and the game ended.
    void LeaveTheDialog(float x, float y)
    {
        BackToTheSelection(x, y);
        if (!HasFatalFailure())
            Exit();
    }

    void SetUp() override
    {
        ProgramTest::SetUp();
        display.emplace(xServer.PrivateName());
        ASSERT_TRUE(display->IsOpen());
        selectionBack = ProgramPlay::LoadPicture(game / "Images/SeekAndSprint/SeekAndSprintBack.png");
        dialogBack = ProgramPlay::LoadPicture(game / "Images/MainMenu/ConfirmWindowBack.png");
        ASSERT_TRUE(selectionBack && dialogBack);
    }

    const std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    std::optional<GameTest::XDisplay> display;
    std::optional<Child> program;
    std::optional<Player> player;
    std::optional<Picture> selectionBack;
    std::optional<Picture> dialogBack;
};

TEST_F(SprintProgram, RoundsAreResumedFromTheMainMenuWonWithTheirBestTimeAndLostOnTime)
{
    WriteStartSave();
    if (HasFatalFailure())
        return;

    // The first level, two scenes before its end with half a minute used: Sprint, the level, resumed;
    // the Ticket Booth and the souvenir shop won with the progress screen between them. The result
    // dialog shows the round's time, and the same time as the best (the first time of all).
    constexpr int kFirstUsed = 30;
    ResumeFromTheMenu(0, { L"SuvenirShop", L"TicketBooth" }, kFirstUsed);
    if (HasFatalFailure())
        return;
    // The round's last scene ends in the result dialog, not in a fade to the park: the plate's token is
    // left lying.
    SampleScene shop = ProgramPlay::SuvenirShopScene();
    shop.tokenAfterTheSave = {};
    PlayRound({ TicketBoothScene(), shop });
    if (HasFatalFailure())
        return;
    const Screenshot firstResult = Dialog("sprint-best.png");
    LeaveTheDialog(kContinueX, kContinueY);
    if (HasFatalFailure())
        return;
    const int best = StoredTime(ReadSave(), 0);
    EXPECT_GT(best, kFirstUsed) << "the round's time counts the time used before and in its scenes";
    EXPECT_LT(best, kFirstUsed + 600);
    std::cout << "first round won in " << best << " s of play, at " << Seconds() << " s" << std::endl;

    // The next level, opened by that best time, one scene before its end with a minute more used than
    // the whole first round: its result shows its own time, keeps the first round's best and no new-best
    // mark.
    const int slowerUsed = best + 60;
    ResumeFromTheMenu(1, { L"TicketBooth" }, slowerUsed);
    if (HasFatalFailure())
        return;
    PlayRound({ TicketBoothScene() });
    if (HasFatalFailure())
        return;
    const Screenshot slowerResult = Dialog("sprint-slower.png");
    // The two times may differ in a single digit (0:04:28 and 0:07:28 changed 0.009 of the line), and
    // the closest two digits differ by less: every pixel of the line is compared, and a share no redraw
    // of the same text gives is enough.
    EXPECT_GT(ProgramPlay::ShareChanged(firstResult, slowerResult, kYourTime, 1), 0.002)
        << "the round's own time";
    EXPECT_LT(ProgramPlay::ShareChanged(firstResult, slowerResult, kBestTime), 0.005)
        << "the first round's best";
    EXPECT_GT(ProgramPlay::ShareChanged(firstResult, slowerResult, kNewBest), 0.01) << "no new-best mark";
    LeaveTheDialog(kContinueX, kContinueY);
    if (HasFatalFailure())
        return;
    {
        const ProfileCollection saved = ReadSave();
        EXPECT_EQ(StoredTime(saved, 0), best);
        EXPECT_GT(StoredTime(saved, 1), slowerUsed);
    }
    std::cout << "slower round won at " << Seconds() << " s" << std::endl;

    // The third level with five seconds left: the scene shows, the clock runs out, the round is lost;
    // the lost dialog's button leads back to the menu. The level keeps no time.
    ResumeFromTheMenu(2, { L"TicketBooth" }, g_gameDatabase.sprintTimeLimits.at(2) - 5);
    if (HasFatalFailure())
        return;
    SceneShown(TicketBoothScene(), 0, 0);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(player->WaitForLog("Ispy:\t BS_Lost", kShort)) << player->Failure("sprint-lost.png");
    Dialog("sprint-lost.png");
    EXPECT_FALSE(player->Logged("Ispy:\t BS_Win")) << "a round that ran out of time is not won";
    LeaveTheDialog(kLostOkX, kLostOkY);
    if (HasFatalFailure())
        return;
    const ProfileCollection saved = ReadSave();
    EXPECT_EQ(StoredTime(saved, 2), 0);
    EXPECT_EQ(saved.profiles.at(kPlayer).sprintRounds.rounds.at(2).value3, 0);
    std::cout << "round lost at " << Seconds() << " s" << std::endl;
}

} // namespace SprintProgramTest
