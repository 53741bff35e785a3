#include "tests/game_main/PuzzlePlay.h"

#include <iostream>

namespace ProgramPlay {

namespace {
    constexpr auto kPuzzleWait = std::chrono::seconds(120);

    void Pause(int milliseconds) { Player::Settle(std::chrono::milliseconds(milliseconds)); }
} // namespace

At ShellOf(int type)
{
    struct Shell {
        int type;
        float x, y;
    };
    static const Shell kShells[] = { { 13, -570, -120 }, { 0, -280, -120 }, { 7, -425, 390 }, { 6, 575, -120 },
        { 12, 5, -120 }, { 2, 430, 390 }, { 3, -140, 135 }, { 4, -575, -375 }, { 11, -280, -375 },
        { 19, 140, 390 }, { 17, -140, 390 }, { 8, 575, -375 }, { 5, 425, 135 }, { 15, 290, -374 },
        { 18, 290, -120 }, { 16, -425, 135 }, { 10, 140, 135 }, { 9, 5, -375 } };
    for (const Shell& shell : kShells) {
        if (shell.type == type)
            return { 840.0f + shell.x, 525.0f + shell.y };
    }
    return { 840.0f, 525.0f };
}

// The ring spreads the levels on a circle of 112 around a point 20 below the shell, the first one to the
// left, 42 above the ring's middle.
At FirstLevelOf(int type)
{
    const At shell = ShellOf(type);
    return { shell.x - 116.0f, shell.y - 22.0f };
}

// Key Board: cells 74 apart, the first one's middle at (320, 199). Level 1 joins its two plain signs
// (1,0) and (1,1) side by side, then the golden keys (0,0) and (3,0) along the top row, which the
// joined signs left free.
void PlayKeyBoard(Player& player, const RewardShown&)
{
    const auto cell = [&](int column, int row) {
        player.Click(320.0f + 74.0f * float(column), 199.0f + 74.0f * float(row));
        Pause(400);
    };
    cell(1, 0);
    cell(1, 1);
    Pause(3000); // the pair flies away
    cell(0, 0);
    cell(3, 0);
}

PuzzleScreens::PuzzleScreens(Player& player, const std::filesystem::path& game)
    : m_player(player)
    , m_selection(LoadPicture(game / "Images/Minigames/PuzzlesScreen/PuzzlesScreenBack.png"))
    , m_reward(LoadPicture(game / "Images/ui/PuzzleMessagesBack.png"))
{
}

bool PuzzleScreens::Shows(const Picture& picture, Rect drawnAt, std::initializer_list<Rect> parts) const
{
    for (const Rect& part : parts) {
        if (!Compare(m_player.Shot(), picture, { "", drawnAt, part }).Good(0.9f))
            return false;
    }
    return true;
}

// The selection's background in the lower left and along the right edge; the reward window's edges,
// clear of its rows.
bool PuzzleScreens::OnSelection()
{
    return m_selection && m_player.Capture()
        && Shows(*m_selection, { 0, 0, 1680, 1050 }, { { 10, 880, 250, 150 }, { 1565, 20, 100, 500 } });
}

bool PuzzleScreens::RewardShown(std::chrono::seconds timeout)
{
    return m_reward && GameTest::WaitFor(
        [&] {
            return m_player.Capture()
                && Shows(*m_reward, { 534, 397, 612, 256 },
                    { { 550, 400, 580, 14 }, { 537, 420, 18, 100 }, { 1125, 420, 18, 100 } });
        },
        timeout);
}

bool ArcadeFromSceneSelection(Player& player, const std::string& prefix)
{
    // The park's Play opens the scene selection over the whole map once the park has settled; the
    // arcade's button there opens its window a moment later.
    EXPECT_TRUE(player.WaitForSteady(0.08, kPuzzleWait)) << player.Failure(prefix + "-park-failed.png");
    const Screenshot park = player.Shot();
    player.Click(1382, 972);
    if (!player.WaitForChange(park, 0.3, std::chrono::seconds(10)))
        return false;
    EXPECT_TRUE(player.WaitForSteady(0.08, kPuzzleWait)) << player.Failure(prefix + "-scenes-failed.png");
    player.Click(758, 737);
    Player::Settle(2);
    return true;
}

void OpenPuzzleSelection(Player& player, GameTest::Child& program, PuzzleScreens& screens, const std::string& prefix,
    const std::function<bool()>& openArcade)
{
    // The coin dropped into the arcade's window leads on to the puzzle selection.
    bool selection = false;
    for (int attempt = 0; attempt < 3 && !selection && !program.ExitStatus(); ++attempt) {
        if (!openArcade())
            continue;
        ASSERT_TRUE(player.WaitForSteady(0.08, kPuzzleWait)) << player.Failure(prefix + "-arcade-failed.png");
        player.Click(843, 531);
        selection = GameTest::WaitFor([&] { return screens.OnSelection(); }, std::chrono::seconds(30));
    }
    ASSERT_TRUE(selection) << "no puzzle selection " << player.Failure(prefix + "-selection-failed.png");
    Player::Settle(2);
}

bool PlayFirstLevel(Player& player, GameTest::Child& program, PuzzleScreens& screens, const Game& game,
    const std::function<void(const std::string&)>& saved)
{
    const std::string name = game.name;
    // The pointer on the shell opens its ring of levels; the first level's pearl starts the game.
    const At shell = ShellOf(game.type), level = FirstLevelOf(game.type);
    player.Click(shell.x, shell.y);
    Pause(600);
    player.Click(level.x, level.y);
    const bool opened = GameTest::WaitFor([&] { return !screens.OnSelection(); }, std::chrono::seconds(30));
    EXPECT_TRUE(opened) << name << " did not open " << player.Failure("mg-open-failed.png");
    if (!opened)
        return false;
    Player::Settle(4); // the board fades in
    if (player.Capture())
        saved(name + ".png");
    const RewardShown rewardShown = [&](std::chrono::seconds timeout) { return screens.RewardShown(timeout); };
    game.play(player, rewardShown);
    // The hand leaves the board once the last move is taken: the cursor would cover an edge of the
    // reward window.
    Pause(1000);
    player.Point(60, 60);
    const bool win = screens.RewardShown(std::chrono::seconds(30));
    EXPECT_TRUE(win) << name << " was not won " << player.Failure("mg-" + name + "-failed.png");
    if (!win)
        return false;
    // The window's buttons slide in: a click before they stand still may meet another button.
    player.WaitForSteady(0.02, std::chrono::seconds(20));
    saved(name + "-won.png");
    bool back = false;
    for (int attempt = 0; attempt < 3 && !back && !program.ExitStatus(); ++attempt) {
        player.Click(725, 635); // continue
        back = GameTest::WaitFor([&] { return screens.OnSelection(); }, std::chrono::seconds(40));
        if (!back && !screens.RewardShown(std::chrono::seconds(1)))
            break;
    }
    EXPECT_TRUE(back) << "not back on the selection after " << name << " " << player.Failure("mg-back-failed.png");
    if (back)
        Player::Settle(2);
    return back;
}

} // namespace ProgramPlay
