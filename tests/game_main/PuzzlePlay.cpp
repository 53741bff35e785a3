#include "tests/game_main/PuzzlePlay.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace ProgramPlay {

namespace {
    constexpr auto kPuzzleWait = std::chrono::seconds(120);
    // The window a level ends with, its edges clear of its rows, and the lost window's Retry and Exit
    // buttons, where the reward window has only its back.
    constexpr Rect kEndWindow { 534, 397, 612, 256 };
    constexpr std::initializer_list<Rect> kEndWindowEdges { { 550, 400, 580, 14 }, { 537, 420, 18, 100 }, { 1125, 420, 18, 100 } };
    constexpr Rect kRetry { 690, 622, 70, 26 }, kExit { 920, 632, 50, 16 };
    constexpr At kRetryButton { 725, 635 };

    // The share of points of a part (every fourth pixel) that differ clearly between two screenshots:
    // a piece moved or a window opened, not a board's shimmer or glints.
    double ShareMovedIn(const Screenshot& a, const Screenshot& b, Rect part)
    {
        if (a.width != b.width || a.height != b.height)
            return 1.0;
        const int left = std::max(0, int(part.x * float(a.width) / kDesignWidth));
        const int top = std::max(0, int(part.y * float(a.height) / kDesignHeight));
        const int right = std::min(a.width, int((part.x + part.width) * float(a.width) / kDesignWidth));
        const int bottom = std::min(a.height, int((part.y + part.height) * float(a.height) / kDesignHeight));
        std::size_t moved = 0, total = 0;
        for (int y = top; y < bottom; y += 4) {
            for (int x = left; x < right; x += 4) {
                const unsigned char *p = a.At(x, y), *q = b.At(x, y);
                ++total;
                moved += std::abs(int(p[0]) - int(q[0])) > 24 || std::abs(int(p[1]) - int(q[1])) > 24
                    || std::abs(int(p[2]) - int(q[2])) > 24;
            }
        }
        return total ? double(moved) / double(total) : 0.0;
    }

    // Whether nearly all of the screen is black (every eighth pixel): the moment between a screen's fade
    // out and the next one's fade in, which may hold still for a while on a busy machine.
    bool Blacked(const Screenshot& shot)
    {
        std::size_t dark = 0, total = 0;
        for (int y = 0; y < shot.height; y += 8) {
            for (int x = 0; x < shot.width; x += 8) {
                const unsigned char* p = shot.At(x, y);
                ++total;
                dark += int(p[0]) + int(p[1]) + int(p[2]) < 30;
            }
        }
        return total == 0 || double(dark) >= 0.9 * double(total);
    }

    // The board fades in from black: it is there once the screen shows more than black and holds still.
    void BoardShown(Player& player)
    {
        GameTest::WaitFor([&] { return player.Capture() && !Blacked(player.Shot()); }, std::chrono::seconds(60));
        player.WaitForSteady(0.01, std::chrono::seconds(60));
    }
} // namespace

bool PartHoldsStill(Player& player, Rect part, std::chrono::seconds timeout)
{
    if (!player.Capture())
        return false;
    const auto start = std::chrono::steady_clock::now();
    int still = 0;
    while (still < 2 && std::chrono::steady_clock::now() < start + timeout) {
        const Screenshot before = player.Shot();
        Player::Settle(std::chrono::milliseconds(330));
        if (!player.Capture())
            return false;
        still = ShareMovedIn(before, player.Shot(), part) < 0.01 ? still + 1 : 0;
    }
    if (still < 2)
        std::cout << "the part at " << part.x << ", " << part.y << " (" << part.width << " x " << part.height
                  << ") still moves after " << timeout.count() << " s\n";
    return true;
}

bool MoveShows(Player& player, const Screenshot& before, Rect part, std::chrono::seconds timeout, bool settle)
{
    const bool shown = GameTest::WaitFor(
        [&] { return player.Capture() && ShareMovedIn(before, player.Shot(), part) > 0.02; }, timeout);
    if (shown && settle)
        PartHoldsStill(player, part);
    else if (!shown)
        std::cout << "the part at " << part.x << ", " << part.y << " (" << part.width << " x " << part.height
                  << ") did not show the move in " << timeout.count() << " s\n";
    return shown;
}

bool ClickShows(Player& player, At at, Rect part)
{
    player.Point(at.x, at.y);
    if (!PartHoldsStill(player, part, std::chrono::seconds(5)))
        return false;
    const Screenshot before = player.Shot();
    player.Click(at.x, at.y);
    return MoveShows(player, before, part);
}

bool DragShows(Player& player, At from, At to, Rect part)
{
    if (!PartHoldsStill(player, part, std::chrono::seconds(5)))
        return false;
    const Screenshot before = player.Shot();
    player.Drag(from.x, from.y, to.x, to.y);
    return MoveShows(player, before, part);
}

void ResetLevel(Player& player)
{
    player.Click(350, 910); // Reset
    player.WaitForSteady(0.02, std::chrono::seconds(10));
    player.Click(725, 635); // yes
    player.WaitForSteady(0.01, std::chrono::seconds(20));
}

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
// joined signs left free. The board takes no press while a pair flies away: on a busy machine the pair
// may look still before it has gone, and a press on a golden key is lost. The hand then lets any chosen
// key go (a press on the pair's empty cell) and joins the golden keys again; a pair that does not join
// takes no move.
void PlayKeyBoard(Player& player, const RewardShown& rewardShown)
{
    // A chosen cell shows only faintly: each click is followed by the cell holding still.
    const auto cell = [&](int column, int row) {
        const At at { 320.0f + 74.0f * float(column), 199.0f + 74.0f * float(row) };
        player.Click(at.x, at.y);
        PartHoldsStill(player, Around(at, 70, 70), std::chrono::seconds(10));
    };
    cell(1, 0);
    cell(1, 1);
    // The pair flies away.
    PartHoldsStill(player, { 246, 125, 370, 296 }, std::chrono::seconds(30));
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) {
            std::cout << "the golden keys did not join; joining them again\n";
            cell(1, 0);
        }
        cell(0, 0);
        cell(3, 0);
        if (rewardShown(std::chrono::seconds(20)))
            return;
    }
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
            return m_player.Capture() && Shows(*m_reward, kEndWindow, kEndWindowEdges);
        },
        timeout);
}

bool PuzzleScreens::LossShown() const
{
    return m_reward && Shows(*m_reward, kEndWindow, kEndWindowEdges) && !Shows(*m_reward, kEndWindow, { kRetry })
        && !Shows(*m_reward, kEndWindow, { kExit });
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
    const std::function<bool()>& openArcade, int tries)
{
    // The coin dropped into the arcade's window leads on to the puzzle selection.
    bool selection = false;
    for (int attempt = 0; attempt < tries && !selection && !program.ExitStatus(); ++attempt) {
        if (!openArcade())
            continue;
        ASSERT_TRUE(player.WaitForSteady(0.08, kPuzzleWait)) << player.Failure(prefix + "-arcade-failed.png");
        player.Click(843, 531);
        // The selection loads behind a fade through black, slowly on a loaded machine: the screen is
        // waited for as long as any puzzle screen.
        selection = GameTest::WaitFor([&] { return screens.OnSelection(); }, kPuzzleWait);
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
    // The ring of levels opens around the shell (the pointer on it is enough).
    if (player.Capture()) {
        const Screenshot before = player.Shot();
        player.Click(shell.x, shell.y);
        MoveShows(player, before, Around(shell, 300, 300));
    }
    player.Click(level.x, level.y);
    const bool opened = GameTest::WaitFor([&] { return !screens.OnSelection(); }, std::chrono::seconds(30));
    EXPECT_TRUE(opened) << name << " did not open " << player.Failure("mg-open-failed.png");
    if (!opened)
        return false;
    BoardShown(player);
    if (player.Capture())
        saved(name + ".png");
    const RewardShown rewardShown = [&](std::chrono::seconds timeout) { return screens.RewardShown(timeout); };
    // A level lost (a random deal the play could not win in its moves) is tried again by its Retry, as a
    // player would; three tries.
    bool win = false;
    for (int attempt = 0; attempt < 3 && !win && !program.ExitStatus(); ++attempt) {
        game.play(player, rewardShown);
        // The hand leaves the board once the last move is taken (the screen holds still or the end
        // window comes): the cursor would cover an edge of the window.
        if (!screens.RewardShown(std::chrono::seconds(0)))
            player.WaitForSteady(0.01, std::chrono::seconds(10));
        player.Point(60, 60);
        if (!screens.RewardShown(std::chrono::seconds(30)))
            break;
        // The window's buttons slide in.
        player.WaitForSteady(0.02, std::chrono::seconds(20));
        win = !screens.LossShown();
        if (win)
            break;
        std::cout << name << " was lost; Retry\n";
        saved(name + "-lost.png");
        player.Click(kRetryButton.x, kRetryButton.y);
        GameTest::WaitFor([&] { return !screens.RewardShown(std::chrono::seconds(0)); }, std::chrono::seconds(30));
        BoardShown(player);
    }
    EXPECT_TRUE(win) << name << " was not won " << player.Failure("mg-" + name + "-failed.png");
    if (!win)
        return false;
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
