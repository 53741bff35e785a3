// The real game program on the sample data folder, its minigames played from outside as a hand plays
// them: a returning player's save, Play, the park's scene selection, the arcade's coin, the puzzle
// selection, a minigame's shell and its first level, then the clicks and drags its solution needs, read
// off the screen as a player reads it (the sample data's level tables and the boards the game draws),
// until the reward screen; back on the selection, the next one. Screenshots of each game and its win
// are saved in <build>/screenshots/minigames-program/.

#include "tests/game_main/ProgramPlay.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/PuzzlePlay.h"
#include "tests/game_main/X11Windows.h"
#include "tests/minigames/BoxStackingPlayer.h"

#include "app/GameDatabase.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/DataStream.h"
#include "tests/support/TestPaths.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <utility>
#include <optional>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using GameTest::Child;
using GameTest::Screenshot;
using ProgramPlay::Around;
using ProgramPlay::At;
using ProgramPlay::ClickShows;
using ProgramPlay::DragShows;
using ProgramPlay::PartHoldsStill;
using ProgramPlay::Game;
using ProgramPlay::Player;
using ProgramPlay::PlayKeyBoard;
using ProgramPlay::RewardShown;
using ProgramPlay::SavePng;

constexpr auto kLongWait = std::chrono::seconds(120);

// A changed working folder for as long as it lives.
class InFolder {
public:
    explicit InFolder(const fs::path& folder)
        : m_old(fs::current_path())
    {
        fs::current_path(folder);
    }
    ~InFolder() { fs::current_path(m_old); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path m_old;
};

void Wait(int milliseconds) { Player::Settle(std::chrono::milliseconds(milliseconds)); }

class MinigamesProgram : public ProgramPlay::ProgramTest {
protected:
    MinigamesProgram()
        : ProgramTest("md3-minigames")
    {
    }
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (!HasFatalFailure())
            WriteReturningPlayer();
    }

    // "Ann", as the game writes a new player and as she stands after the park's opening: the intro seen,
    // the opening dialogues over, the arcade zone unlocked, these minigames open, puzzle tokens to spend
    // and no tutorials.
    void WriteReturningPlayer()
    {
        CProfileManager& manager = CProfileManager::Instance();
        const GameDatabase kept = g_gameDatabase;
        const ProfileCollection keptCollection = manager.GetCollection();
        {
            InFolder inGame(game);
            ASSERT_TRUE(Core::LoadFromFile((game / "gamedata.bin").wstring(),
                [&](Core::THolder<Core::IDataInputStream> stream) { return g_gameDatabase.Deserialize(stream); }));
            const fs::path saves = root / "xdg" / "Marrowdeep 3";
            fs::create_directories(saves);
            manager.GetCollection() = ProfileCollection {};
            manager.SetSaveFolder(saves.wstring() + L"/");
            manager.ApplyNewProfileDefaults(L"Ann");
            manager.GetCollection().currentPlayerName = L"Ann";
            PlayerProfile& ann = manager.GetCollection().profiles[L"Ann"];
            ann.introShown = true;
            ann.wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
            std::vector<int16_t>& unlocks = ann.shortLists[5];
            unlocks.resize(std::max<std::size_t>(unlocks.size(), 3), 0);
            unlocks[1] = unlocks[2] = 1;
            ann.obstacleBeingCleared = -1;
            ann.showTutorials = false;
            ann.puzzleTokens = 40;
            ann.minigames.clear();
            for (const int type : { 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19 })
                ann.minigames.push_back({ type, 0 });
            saved = manager.SaveSettings();
        }
        manager.SetSaveFolder(L"");
        manager.GetCollection() = keptCollection;
        g_gameDatabase = kept;
        ASSERT_TRUE(saved) << "the save could not be written";
    }

    // Starts the program on that save, goes from the main menu to the puzzle selection, and wins the
    // first level of each game there in turn.
    void PlayFromSelection(const std::vector<Game>& games);

    bool saved = false;
};


// Power: board cells 70 apart from (376, 139), the inventory's from (1079, 280). Level 1's start stands at
// (2,4) with a wire to (3,4) and the circuit at (4,4): the inventory's wire goes into the gap, then the
// start's switch. The wire is taken only where the press is seen over it: on a busy machine a frame may
// come once the pointer has already moved off it, and the wire stays in the inventory. So the drag counts
// once the gap, the hand off the board, shows the wire, and a gap still empty has the wire dragged again.
void PlayPower(Player& player, const RewardShown&)
{
    const auto board = [](int x, int y) { return At { 376.0f + 70.0f * float(x), 139.0f + 70.0f * float(y) }; };
    const At to = board(3, 4), start = board(2, 4);
    const ProgramPlay::Rect gap = Around(to, 70, 70);
    player.Point(60, 60);
    PartHoldsStill(player, gap, std::chrono::seconds(5));
    const Screenshot empty = player.Shot();
    for (int attempt = 0; attempt < 3; ++attempt) {
        DragShows(player, { 1079, 280 }, to, gap);
        player.Point(60, 60);
        if (ProgramPlay::MoveShows(player, empty, gap, std::chrono::seconds(5)))
            break;
        std::cout << "the wire is not in the gap; dragging it again\n";
    }
    player.Click(start.x, start.y);
}

// Sudoku: cells 58 apart from (820, 315), blocks 2 further apart. A click on an empty cell opens the
// digit panel over it: 1 to 9 in three rows 50 apart, 5 in the middle. Level 1 lacks the first row's
// 5, 7 and 9.
void PlaySudoku(Player& player, const RewardShown&)
{
    const auto choose = [&](int row, int column, int digit) {
        const float x = 820.0f + 58.0f * float(column) + 2.0f * float(column / 3) + 8.0f;
        const float y = 315.0f + 58.0f * float(row) + 2.0f * float(row / 3) + 8.0f;
        // The digit panel opens over the cell; the digit chosen closes it and shows in the cell.
        const ProgramPlay::Rect panel = Around({ x, y }, 170, 170);
        ClickShows(player, { x, y }, panel);
        ClickShows(player, { x + 50.0f * float((digit - 1) % 3 - 1), y + 50.0f * float((digit - 1) / 3 - 1) }, panel);
    };
    choose(0, 4, 5);
    choose(0, 6, 7);
    choose(0, 8, 9);
}

// Wire: level 1's four nodes start on its scene's start places and go where every target lies on the
// ring of wires between them. The game takes a press where the pointer is when its frame comes: on a
// machine slow enough for a frame to outlast the drag's first step, a node is taken up on its way or
// not at all and the level stays unsolved. The player then resets the level (its Reset button, yes to
// the question) and drags the nodes again.
void PlayWire(Player& player, const RewardShown& rewardShown)
{
    const At from[] = { { -392, -308 }, { 0, -375 }, { 304, -106 }, { -125, -111 } };
    const At to[] = { { -338, -267 }, { -104, -289 }, { 272, -273 }, { -48, 59 } };
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {
            std::cout << "Wire is not solved; Reset\n";
            ProgramPlay::ResetLevel(player);
        }
        for (int i = 0; i < 4; ++i) {
            const At node { 840.0f + to[i].x, 525.0f + to[i].y };
            DragShows(player, { 840.0f + from[i].x, 525.0f + from[i].y }, node, Around(node, 80, 80));
        }
        player.Point(60, 60);
        if (rewardShown(std::chrono::seconds(15)))
            return;
    }
}

// Four Elements: the base elements head their rows at x 210, water at the top (y 190) and fire at the
// bottom (y 715). Level 1 wants steam: fire, then water.
void PlayFourElements(Player& player, const RewardShown&)
{
    ClickShows(player, { 210, 715 }, Around({ 210, 715 }, 90, 90));
    player.Click(210, 190);
}

// Hex Connect: the cell of row r and column c stands at ((r + c / 2) 137 + 230, c 137 sqrt(3) / 2 + 115).
// Level 1's two movable pieces, (2,3) and (4,3), come dealt in either order: one swap, and another when
// the first took them out of place. On a busy machine the win window may come late, so each swap waits
// for it long enough not to swap a solved board back, and a swap the board did not take (the press fell
// on its way) is made again.
void PlayHexConnect(Player& player, const RewardShown& rewardShown)
{
    const auto cell = [](int row, int column) {
        return At { (float(row) + float(column) / 2.0f) * 137.0f + 230.0f,
            float(column) * 137.0f * 0.8660254f + 115.0f };
    };
    const At a = cell(2, 3), b = cell(4, 3);
    for (int swap = 0; swap < 4; ++swap) {
        player.Drag(a.x, a.y, b.x, b.y);
        if (rewardShown(std::chrono::seconds(15)))
            return;
    }
}

// Corner Block: level 1 deals a 3 x 3 board of one kind of jellyfish, 104 apart from (716, 361); one
// net from corner to corner catches them all. A net the board did not take (cast before the board took
// input, on a busy machine) is cast again once the board holds still.
void PlayCornerBlock(Player& player, const RewardShown& rewardShown)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        player.Point(60, 60);
        PartHoldsStill(player, Around({ 820, 465 }, 320, 320), std::chrono::seconds(10));
        player.Drag(716, 361, 716 + 2 * 104, 361 + 2 * 104);
        if (rewardShown(std::chrono::seconds(20)))
            return;
        std::cout << "the net caught nothing; casting it again\n";
    }
}

// A click that counts once the part of the screen around it changes; on a busy machine the board may not
// take it yet, and the hand, resting there, clicks again. A board that reads the button's state once a
// frame misses a short click whose press and release both fall between two of its frames: there the hand
// holds the button down a while (a drag that goes nowhere).
void ClickUntilItShows(Player& player, const At& at, float width, float height, bool held = false)
{
    const ProgramPlay::Rect part { at.x - width / 2, at.y - height / 2, width, height };
    player.Point(at.x, at.y);
    PartHoldsStill(player, part);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!player.Capture())
            return;
        const Screenshot before = player.Shot();
        if (held)
            player.Drag(at.x, at.y, at.x, at.y);
        else
            player.Click(at.x, at.y);
        if (GameTest::WaitFor(
                [&] { return player.Capture() && ProgramPlay::ShareChanged(before, player.Shot(), part) > 0.02; },
                std::chrono::seconds(held ? 10 : 5)))
            return;
        if (attempt < 2)
            std::cout << "the click at " << at.x << ", " << at.y << " did not show; clicking again\n";
    }
}

// Mystery Castle: the rooms' places of the castle (column, row) at (1045, 272) for (2,1), (770, 272) for
// (1,1), (771, 440) for (1,2) and (472, 607) for (0,3). Level 1 is solved by swapping the characters of
// rooms (2,1) and (1,1), then those of (1,2) and (0,3). A click shows in its room (the first room's
// character chosen, then both characters flying); the flights end before the next swap.
void PlayMysteryCastle(Player& player, const RewardShown&)
{
    const At swaps[][2] = { { { 1045, 272 }, { 770, 272 } }, { { 771, 440 }, { 472, 607 } } };
    for (const auto& swap : swaps) {
        ClickUntilItShows(player, swap[0], 140, 120);
        ClickUntilItShows(player, swap[1], 140, 120);
        player.WaitForStillness(10);
    }
}

// Magic Painting: cells 43 apart from (647, 381). Level 1 is a bar across row 4 of the 10 x 10 board;
// each click shows as its cell painted. The board reads the button once a frame and paints on the press.
void PlayMagicPainting(Player& player, const RewardShown&)
{
    for (int column = 0; column < 10; ++column)
        ClickUntilItShows(player, { 647.0f + 43.0f * float(column), 381.0f + 43.0f * 4.0f }, 40, 40, true);
}

const std::vector<Game> kGames = {
    { 9, "KeyBoard", PlayKeyBoard },
    { 16, "Power", PlayPower },
    { 0, "Sudoku", PlaySudoku },
    { 7, "Wire", PlayWire },
    { 15, "FourElements", PlayFourElements },
    { 18, "HexConnect", PlayHexConnect },
    { 6, "CornerBlock", PlayCornerBlock },
    { 11, "MysteryCastle", PlayMysteryCastle },
    { 3, "MagicPainting", PlayMagicPainting },
};

// A colour as the eye tells colours apart.
struct Colour {
    int r = 0, g = 0, b = 0;

    int DistanceTo(const Colour& other) const
    {
        return std::abs(r - other.r) + std::abs(g - other.g) + std::abs(b - other.b);
    }
};

// The colours of a picture, commonest first (to within a few steps): a placeholder picture's flat
// ground, then the shape drawn on it.
std::vector<Colour> ColoursOf(const std::vector<Colour>& pixels)
{
    std::map<int, std::pair<int, Colour>> counts;
    for (const Colour& c : pixels) {
        auto& [n, sum] = counts[(c.r / 16) << 16 | (c.g / 16) << 8 | (c.b / 16)];
        ++n;
        sum.r += c.r;
        sum.g += c.g;
        sum.b += c.b;
    }
    std::vector<std::pair<int, Colour>> found;
    for (const auto& [key, entry] : counts)
        found.push_back({ entry.first, { entry.second.r / entry.first, entry.second.g / entry.first, entry.second.b / entry.first } });
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Colour> colours;
    for (const auto& [n, colour] : found)
        colours.push_back(colour);
    return colours;
}

// The pixels the screen shows in a square of the design area around a point.
std::vector<Colour> SeenAt(const Screenshot& shot, At at, float half)
{
    std::vector<Colour> pixels;
    const float sx = float(shot.width) / ProgramPlay::kDesignWidth, sy = float(shot.height) / ProgramPlay::kDesignHeight;
    for (int y = int((at.y - half) * sy); y <= int((at.y + half) * sy); ++y)
        for (int x = int((at.x - half) * sx); x <= int((at.x + half) * sx); ++x)
            if (x >= 0 && y >= 0 && x < shot.width && y < shot.height) {
                const unsigned char* p = shot.At(x, y);
                pixels.push_back({ p[0], p[1], p[2] });
            }
    return pixels;
}

// Captures until a part of the screen (design units) stands still between two looks half a second
// apart, so that a board is read only once its pieces have stopped falling, flying and turning: the
// game may lag far behind the hand on a busy machine. The last capture is kept; false when the window
// is gone. After the time given, what shows is read as it is.
bool CaptureStill(Player& player, ProgramPlay::Rect part, std::chrono::seconds timeout = std::chrono::seconds(20))
{
    if (!player.Capture())
        return false;
    // Three looks in a row without a change: a game drawing a frame a second shows one frame twice.
    const auto end = Clock::now() + timeout;
    for (int still = 0; still < 3 && Clock::now() < end;) {
        const Screenshot before = player.Shot();
        Wait(500);
        if (!player.Capture())
            return false;
        still = ProgramPlay::ShareChanged(before, player.Shot(), part) < 0.002 ? still + 1 : 0;
    }
    return true;
}

// A kind of piece as its picture shows it: the picture's two main colours (its ground and its shape).
std::vector<Colour> LookOf(const fs::path& file)
{
    std::vector<Colour> pixels;
    if (const std::optional<ProgramPlay::Picture> picture = ProgramPlay::LoadPicture(file))
        for (int y = 0; y < picture->height; y += 2)
            for (int x = 0; x < picture->width; x += 2)
                if (const unsigned char* p = picture->At(x, y); p[3] > 200)
                    pixels.push_back({ p[0], p[1], p[2] });
    std::vector<Colour> colours = ColoursOf(pixels);
    colours.resize(std::min<std::size_t>(colours.size(), 2));
    return colours;
}

// Which kind the pixels show: each pixel close to one of a kind's colours votes for it; -1 when no kind
// has a quarter of the votes (the ground shows, or the edges of something else).
int KindSeen(const std::vector<Colour>& pixels, const std::vector<std::vector<Colour>>& kinds)
{
    std::vector<int> votes(kinds.size(), 0);
    for (const Colour& pixel : pixels) {
        int best = -1, distance = 48;
        for (std::size_t k = 0; k < kinds.size(); ++k)
            for (const Colour& colour : kinds[k])
                if (pixel.DistanceTo(colour) < distance) {
                    distance = pixel.DistanceTo(colour);
                    best = int(k);
                }
        if (best >= 0)
            ++votes[std::size_t(best)];
    }
    const auto most = std::max_element(votes.begin(), votes.end());
    return most == votes.end() || std::size_t(*most) * 4 < pixels.size() ? -1 : int(most - votes.begin());
}

// A shape as a picture draws it (a sign, a rank's writing): where its ink lies in a part of the picture,
// whose pixels are design units, and the middle of that ink.
struct InkShape {
    int width = 0, height = 0, count = 0;
    float middleX = 0.0f, middleY = 0.0f;
    std::vector<bool> ink;

    bool At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height && ink[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
};

// Whether a pixel (its red, green and blue) is ink of the shapes looked for.
using InkTest = std::function<bool(const unsigned char* pixel)>;

// The ink of a part of a picture (in its pixels; the whole picture where the part is larger), seen
// mirrored left to right when asked, as the board draws a piece turned over.
InkShape InkShapeOf(const fs::path& file, ProgramPlay::Rect part, const InkTest& isInk, bool mirrored)
{
    InkShape shape;
    const std::optional<ProgramPlay::Picture> picture = ProgramPlay::LoadPicture(file);
    if (!picture)
        return shape;
    const int left = int(part.x), top = int(part.y);
    shape.width = std::min(int(part.width), picture->width - left);
    shape.height = std::min(int(part.height), picture->height - top);
    shape.ink.assign(std::size_t(shape.width) * std::size_t(shape.height), false);
    for (int y = 0; y < shape.height; ++y)
        for (int x = 0; x < shape.width; ++x) {
            const unsigned char* p = picture->At(left + (mirrored ? shape.width - 1 - x : x), top + y);
            if (p[3] > 128 && isInk(p)) {
                shape.ink[std::size_t(y) * std::size_t(shape.width) + std::size_t(x)] = true;
                shape.middleX += float(x) + 0.5f;
                shape.middleY += float(y) + 0.5f;
                ++shape.count;
            }
        }
    if (shape.count > 0) {
        shape.middleX /= float(shape.count);
        shape.middleY /= float(shape.count);
    }
    return shape;
}

// How well the ink that a part of the screen (design units) shows lies on a shape, the two inks' middles
// laid on each other (to within a unit either way, in half units, whichever fits best: the board draws
// a unit over more than one pixel): the smaller of the shares of each ink that falls on the other. 0
// where the part shows no ink.
float InkOverlap(const Screenshot& shot, ProgramPlay::Rect part, const InkTest& isInk, const InkShape& shape)
{
    const float sx = float(shot.width) / ProgramPlay::kDesignWidth, sy = float(shot.height) / ProgramPlay::kDesignHeight;
    const int left = std::max(0, int(part.x * sx)), top = std::max(0, int(part.y * sy));
    const int right = std::min(shot.width, int((part.x + part.width) * sx)), bottom = std::min(shot.height, int((part.y + part.height) * sy));
    std::vector<std::pair<float, float>> seen; // the ink's pixels, in design units
    float middleX = 0.0f, middleY = 0.0f;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (isInk(shot.At(x, y))) {
                seen.push_back({ (float(x) + 0.5f) / sx, (float(y) + 0.5f) / sy });
                middleX += seen.back().first;
                middleY += seen.back().second;
            }
    if (seen.empty() || shape.count == 0)
        return 0.0f;
    middleX /= float(seen.size());
    middleY /= float(seen.size());
    float best = 0.0f;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            // The shape's pixel under a design point of the screen.
            const float offsetX = shape.middleX - middleX + 0.5f * float(dx), offsetY = shape.middleY - middleY + 0.5f * float(dy);
            int onShape = 0;
            for (const auto& [x, y] : seen)
                onShape += shape.At(int(std::floor(x + offsetX)), int(std::floor(y + offsetY))) ? 1 : 0;
            int onScreen = 0;
            for (int v = 0; v < shape.height; ++v)
                for (int u = 0; u < shape.width; ++u) {
                    if (!shape.At(u, v))
                        continue;
                    const int x = int((float(u) + 0.5f - offsetX) * sx), y = int((float(v) + 0.5f - offsetY) * sy);
                    onScreen += x >= left && y >= top && x < right && y < bottom && isInk(shot.At(x, y)) ? 1 : 0;
                }
            best = std::max(best, std::min(float(onShape) / float(seen.size()), float(onScreen) / float(shape.count)));
        }
    return best;
}

// Which kind's shape the ink in a part of the screen shows (a kind may be drawn in several ways, each a
// shape): the kind it lies on well and clearly better than on any other; -1 when there is none (nothing
// there, or a piece on its way, growing in or covered).
int ShapeSeen(const Screenshot& shot, ProgramPlay::Rect part, const InkTest& isInk, const std::vector<std::vector<InkShape>>& kinds)
{
    std::vector<float> fits(kinds.size(), 0.0f);
    for (std::size_t k = 0; k < kinds.size(); ++k)
        for (const InkShape& shape : kinds[k])
            fits[k] = std::max(fits[k], InkOverlap(shot, part, isInk, shape));
    const auto best = std::max_element(fits.begin(), fits.end());
    if (best == fits.end() || *best < 0.8f)
        return -1;
    for (std::size_t k = 0; k < fits.size(); ++k)
        if (int(k) != best - fits.begin() && fits[k] > *best - 0.08f)
            return -1;
    return int(best - fits.begin());
}

// Cards: the four piles' top cards stand 200 apart from (515, 245). Cashing in a pile of one card scores
// a point and deals the next card onto it, so ten cash-ins reach level 1's target of ten without
// reading a card; the first target reached shows the cards pop-up over the table (a click on it closes
// it), then Finish ends the game.
void PlayCards(Player& player, const RewardShown&)
{
    // The next card dealt may look like the one cashed in: each click is followed by the pile holding
    // still (the card laid).
    for (int cash = 0; cash < 12; ++cash) {
        const At pile { 515.0f + 200.0f * float(cash % 4), 245.0f };
        player.Click(pile.x, pile.y);
        PartHoldsStill(player, Around(pile, 180, 260), std::chrono::seconds(10));
    }
    // The pop-up's back (544 x 228, in the middle of the screen) seen near its left edge, between the
    // table's two rows of cards (a card's dark writing there would read as the back) and clear of its
    // texts: the hand waits for it, clicks it there and waits for it to go.
    const std::vector<std::vector<Colour>> back { LookOf(fs::path(MD3_GAME_DIR) / "Images/MainMenu/ConfirmWindowBack.png") };
    const At corner { 585, 470 };
    const auto popupShown = [&] { return player.Capture() && KindSeen(SeenAt(player.Shot(), corner, 10), back) == 0; };
    ASSERT_TRUE(GameTest::WaitFor(popupShown, std::chrono::seconds(30))) << "the cards pop-up does not show";
    player.Click(corner.x, corner.y);
    EXPECT_TRUE(GameTest::WaitFor([&] { return !popupShown(); }, std::chrono::seconds(30))) << "the pop-up stays";
    player.WaitForSteady(0.01, std::chrono::seconds(20));
    player.Click(1417, 289);
}

// Space Saver: cells 100 apart, the first one's middle at (362, 111). Level 1's square at (3,1) and its
// single cell at (4,4) each go three cells right, into the columns where everything must end.
// A piece reads the button once a frame and is taken only where the press is seen over it: on a busy
// machine a frame may come once the pointer has already moved off it, and the piece stays. So each drag
// counts once the piece has left its place (the hand off the board, the cells there shown again), and a
// piece still in its place is dragged again, as a player would.
void PlaySpaceSaver(Player& player, const RewardShown& rewardShown)
{
    const auto cell = [](int column, int row) { return At { 362.0f + 100.0f * float(column), 111.0f + 100.0f * float(row) }; };
    const auto move = [&](At grab, ProgramPlay::Rect place) {
        for (int attempt = 0; attempt < 3 && !rewardShown(std::chrono::seconds(0)); ++attempt) {
            player.Point(60, 60);
            if (DragShows(player, grab, { grab.x + 300.0f, grab.y }, place))
                return;
            std::cout << "the piece at " << grab.x << ", " << grab.y << " stayed in its place; dragging again\n";
        }
    };
    // The square over (3,1) to (4,2), taken in its lower right quarter; the single cell.
    move(cell(4, 2), Around({ cell(3, 1).x + 50.0f, cell(3, 1).y + 50.0f }, 160, 160));
    move(cell(4, 4), Around(cell(4, 4), 70, 70));
}

// Vizezuzev Edavir: island cards 196 apart across and 216 down from (440, 115). Pointing at a card
// offers its actions over it: a single button in the card's middle, or grab above repair once cards
// around the chip have cracked, so the grab is clicked a little above the middle. Level 1: the chest
// under the chip at (1,1), a step right, its chest, a step right, the last chest; after every second
// action the turn cards flood the island for a while.
void PlayVizezuzevEdavir(Player& player, const RewardShown& rewardShown)
{
    const auto card = [](int column, int row) { return At { 440.0f + 196.0f * float(column), 115.0f + 216.0f * float(row) }; };
    // The island, for the turn cards' flood after every second action.
    const ProgramPlay::Rect island { 300, 0, 1100, 1000 };
    // The game offers actions only while it takes them (not during an action or a flood): an action
    // is clicked once the hand on the card has brought its button, and counts once the button goes (the
    // action taken). The buttons stand in the card's middle, one alone or the upper of two 80 apart (the
    // grab over the repair), 214 wide; the game's cursor lies to the lower right of the hand, so the
    // left half of the button is what is watched. Offered actions keep glowing, so the hand leaves the
    // island between actions for it to hold still.
    const auto act = [&](At at, float above, bool flood) {
        const At click { at.x, at.y - above };
        const ProgramPlay::Rect button = Around({ at.x - 55.0f, at.y - (above > 0.0f ? 45.0f : 0.0f) }, 100, 60);
        bool taken = false;
        for (int attempt = 0; attempt < 3 && !taken && !rewardShown(std::chrono::seconds(0)); ++attempt) {
            player.Point(60, 60);
            PartHoldsStill(player, island, std::chrono::seconds(20));
            Screenshot before = player.Shot();
            player.Point(click.x, click.y);
            if (!ProgramPlay::MoveShows(player, before, button, std::chrono::seconds(30), false))
                continue;
            // The button under the hand takes its hover look first (an offered grab glows on: at most 5 s).
            PartHoldsStill(player, button, std::chrono::seconds(5));
            before = player.Shot();
            player.Click(click.x, click.y);
            taken = ProgramPlay::MoveShows(player, before, button, std::chrono::seconds(30), false);
        }
        player.Point(60, 60);
        PartHoldsStill(player, island, std::chrono::seconds(flood ? 60 : 10));
    };
    act(card(1, 1), 25.0f, false); // grab
    act(card(2, 1), 0.0f, true); // move; the flood
    act(card(2, 1), 25.0f, false); // grab
    act(card(3, 1), 0.0f, true); // move; the flood
    act(card(3, 1), 25.0f, false); // grab: the last chest
}

// Train Tracks: cells 96 apart from (402, 75), Start at (594, 106). Level 1's ring runs through the
// locomotive at (2,1); the straight at (3,2) lies across it and is turned once the train runs (a
// train step takes two seconds at first). The train then runs round collecting the stones that come;
// the crossing at (2,3), turned now and then, keeps them coming.
void PlayTrainTracks(Player& player, const RewardShown& rewardShown)
{
    const auto cell = [](int column, int row) { return At { 402.0f + 96.0f * float(column), 75.0f + 96.0f * float(row) }; };
    // The train sets off from (2,1), just below Start, a moment after the press; the straight across its
    // way is turned at once. The hand on Start changes the button's look whether the press is taken or
    // not: what counts is the locomotive leaving its place (its lower half, below the hand's cursor). A
    // press the game did not take (a busy machine) leaves Start standing: the player presses it again.
    const ProgramPlay::Rect locomotive = Around({ 594, 175 }, 80, 40);
    bool running = false;
    for (int attempt = 0; attempt < 3 && !running && player.Capture(); ++attempt) {
        const Screenshot before = player.Shot();
        player.Click(594, 106);
        running = ProgramPlay::MoveShows(player, before, locomotive, std::chrono::seconds(15), false);
    }
    const At across = cell(3, 2), crossing = cell(2, 3);
    player.Click(across.x, across.y);
    for (int round = 0; round < 15; ++round) {
        if (rewardShown(std::chrono::seconds(5)))
            return;
        player.Click(crossing.x, crossing.y);
    }
}

// Reads a board off the screen once it stands still: until three looks half a second apart read alike
// (the game may lag far behind the hand on a busy machine, and a board with lamps or glancing eyes never
// holds its pixels still; what counts is what the eye reads). Up to the time given, after which the
// last read is taken as it is; nothing when the window is gone or the level's end window shows.
template <class Read>
auto ReadStill(Player& player, const RewardShown& rewardShown, Read read,
    std::chrono::seconds timeout = std::chrono::seconds(20)) -> std::optional<decltype(read(player.Shot()))>
{
    std::optional<decltype(read(player.Shot()))> last;
    const auto end = Clock::now() + timeout;
    for (int same = 0; same < 2 && Clock::now() < end;) {
        if (last)
            Wait(500);
        // The end window is no board to read (its buttons stand over the board); it keeps its look.
        if (rewardShown(std::chrono::seconds(0)) || !player.Capture())
            return std::nullopt;
        auto now = read(player.Shot());
        same = last && now == *last ? same + 1 : 0;
        last = std::move(now);
    }
    return last;
}

// Two Match: a board of 5 x 7 chips 100 apart from (638, 166), the two wanted chips on the right (the
// board's frame hides their left halves) at (1206, 430) and (1206, 520). The three kinds of chip are
// told apart by their pictures' colours. Level 1 wants three pairs of touching chips that show the
// wanted two: clicked one after the other, the lowest pair first; the board falls and the wanted chips
// change after each. A board with no wanted pair left is lost (the game shows it).
namespace Matching {

struct Board {
    int wanted[2] = { -1, -1 };
    int chips[5][7] = {};

    bool operator==(const Board& other) const
    {
        return std::equal(&chips[0][0], &chips[0][0] + 35, &other.chips[0][0]) && wanted[0] == other.wanted[0]
            && wanted[1] == other.wanted[1];
    }
};

At Cell(int column, int line) { return { 638.0f + 100.0f * float(column), 166.0f + 100.0f * float(line) }; }

Board Read(const Screenshot& shot, const std::vector<std::vector<Colour>>& kinds)
{
    Board board;
    board.wanted[0] = KindSeen(SeenAt(shot, { 1206, 430 }, 12), kinds);
    board.wanted[1] = KindSeen(SeenAt(shot, { 1206, 520 }, 12), kinds);
    for (int c = 0; c < 5; ++c)
        for (int l = 0; l < 7; ++l)
            board.chips[c][l] = KindSeen(SeenAt(shot, Cell(c, l), 25), kinds);
    return board;
}

// The lowest pair of touching chips that shows the wanted two.
std::optional<std::pair<At, At>> WantedPair(const Board& board)
{
    const auto fits = [&](int a, int b) {
        return a >= 0 && b >= 0
            && ((a == board.wanted[0] && b == board.wanted[1]) || (a == board.wanted[1] && b == board.wanted[0]));
    };
    for (int l = 6; l >= 0; --l)
        for (int c = 0; c < 5; ++c) {
            if (c + 1 < 5 && fits(board.chips[c][l], board.chips[c + 1][l]))
                return std::pair(Cell(c, l), Cell(c + 1, l));
            if (l + 1 < 7 && fits(board.chips[c][l], board.chips[c][l + 1]))
                return std::pair(Cell(c, l), Cell(c, l + 1));
        }
    return std::nullopt;
}

// What a pair was read from, for the report of a game that is not won.
void Report(const Board& board, const Screenshot& read, const std::string& what)
{
    std::cout << "TwoMatch " << what << ": wanted " << board.wanted[0] << " and " << board.wanted[1]
              << "; the board as read, line by line:";
    for (int l = 0; l < 7; ++l) {
        std::cout << (l ? " /" : "");
        for (int c = 0; c < 5; ++c)
            std::cout << ' ' << board.chips[c][l];
    }
    std::cout << "\n" << ProgramPlay::SaveForReport(read, "mg-TwoMatch-" + what + ".png") << "\n";
}

} // namespace Matching

void PlayTwoMatch(Player& player, const RewardShown& rewardShown)
{
    const fs::path folder = fs::path(MD3_GAME_DIR) / "Images/Minigames/TwoMatch";
    const std::vector<std::vector<Colour>> kinds
        = { LookOf(folder / "chip_1.png"), LookOf(folder / "chip_2.png"), LookOf(folder / "chip_3.png") };
    // Three pairs win; a click the game missed costs a turn, and so does a read that found no pair.
    int unpaired = 0;
    for (int turn = 0; turn < 30; ++turn) {
        const std::optional<Matching::Board> board
            = ReadStill(player, rewardShown, [&](const Screenshot& shot) { return Matching::Read(shot, kinds); });
        if (!board)
            return;
        const std::optional<std::pair<At, At>> found = Matching::WantedPair(*board);
        if (!found) {
            // A board without a wanted pair is lost: the end window comes, and the level is tried again.
            // Else the eye misread it (a chip left chosen shows its selection over it): the chosen chip
            // is let go (a click off the board) and the board read again; the third such read in a row
            // resets the level.
            const Screenshot read = player.Shot();
            if (rewardShown(std::chrono::seconds(10)))
                return;
            Matching::Report(*board, read, "turn-" + std::to_string(turn) + "-no-pair");
            if (++unpaired < 3) {
                player.Click(60, 60);
            } else {
                std::cout << "TwoMatch: no wanted pair read three times; Reset\n";
                ProgramPlay::ResetLevel(player);
                unpaired = 0;
            }
            continue;
        }
        unpaired = 0;
        const Screenshot read = player.Shot();
        if (!ClickShows(player, found->first, Around(found->first, 90, 90))) // the chip chosen
            Matching::Report(*board, read, "turn-" + std::to_string(turn));
        if (!player.Capture())
            return;
        const Screenshot before = player.Shot();
        player.Click(found->second.x, found->second.y);
        // The pair the game took pulses and goes; one it missed leaves its first chip chosen, which the
        // hand lets go.
        if (ProgramPlay::MoveShows(player, before, Around(found->second, 90, 90), std::chrono::seconds(10), false))
            player.Point(60, 60);
        else
            player.Click(60, 60);
        if (rewardShown(std::chrono::seconds(1)))
            return;
    }
}

// Box Stacking: a well of 9 columns 80 apart from x 520, its rows 80 apart (row 15, the bottom one,
// at y 780; rows above 6 are out of sight). Five kinds of box and the chest are told apart by their
// pictures' colours. The player lifts a box with everything above it (a click on it) and lowers the
// load onto another column (a click above that column); five touching boxes of a kind burst. Level 1
// wants five burst boxes, then the chest lifted alone.
namespace Stacking {

constexpr int kColumns = 9, kRows = 16, kFirstSeen = 6, kChest = 5;
using BoxStackingPlayer::Kinds;

At Cell(int column, int row) { return { 520.0f + 80.0f * float(column), -420.0f + 80.0f * float(row) }; }

// The crane, and a load it holds, follows the hand along the top of the well: with the hand off the well
// on its left it hangs over the first column, on its right over the last.
constexpr At kHandLeft { 60, 60 }, kHandRight { 1620, 60 };

// The board as the screen shows it, each half read from the look in which the crane hangs over the other
// half; and whether the crane holds a load: boxes that came with the hand over a column's end where the
// look with the hand away shows none, on both sides.
struct Board {
    Kinds kinds;
    bool loadHeld = false;
};

// The looks the well shows: the six kinds, then the lit pictures of the five boxes (the box last under
// the hand stays lit while the boxes move: it is of its unlit picture's kind), then the crane's open and
// closed hand, which hangs down into the well's top rows and is no box.
const char* const kLooks[] = { "Boxes/StackingBox0.png", "Boxes/StackingBox1.png", "Boxes/StackingBox2.png",
    "Boxes/StackingBox3.png", "Boxes/StackingBox4.png", "Boxes/StackingChest.png", "Boxes/StackingBox0over.png",
    "Boxes/StackingBox1over.png", "Boxes/StackingBox2over.png", "Boxes/StackingBox3over.png",
    "Boxes/StackingBox4over.png", "Crane0.png", "Crane1.png" };
constexpr int kKindOfLook[] = { 0, 1, 2, 3, 4, kChest, 0, 1, 2, 3, 4, -1, -1 };

Kinds KindsSeen(const Screenshot& shot, const std::vector<std::vector<Colour>>& looks)
{
    Kinds kinds(kColumns, std::vector<int>(kRows, -1));
    for (int c = 0; c < kColumns; ++c)
        for (int r = kFirstSeen; r < kRows; ++r) {
            const int look = KindSeen(SeenAt(shot, Cell(c, r), 22), looks);
            kinds[c][r] = look < 0 ? -1 : kKindOfLook[look];
        }
    return kinds;
}

std::optional<Board> ReadBoard(
    Player& player, const std::vector<std::vector<Colour>>& looks, const RewardShown& rewardShown)
{
    // Each half read once it reads alike look after look (the boxes' eyes glance around in a well at rest).
    const auto read = [&](At hand) {
        player.Point(hand.x, hand.y);
        return ReadStill(player, rewardShown, [&](const Screenshot& shot) { return KindsSeen(shot, looks); });
    };
    const std::optional<Kinds> left = read(kHandLeft);
    const std::optional<Kinds> right = left ? read(kHandRight) : std::nullopt;
    if (!right)
        return std::nullopt;
    const auto cameWithTheHand = [](const std::vector<int>& near, const std::vector<int>& away) {
        for (int r = kFirstSeen; r < kRows; ++r)
            if (near[r] >= 0 && away[r] < 0)
                return true;
        return false;
    };
    Board board;
    for (int c = 0; c < kColumns; ++c)
        board.kinds.push_back(c < kColumns / 2 ? (*right)[c] : (*left)[c]);
    board.loadHeld
        = cameWithTheHand((*left)[0], (*right)[0]) && cameWithTheHand((*right)[kColumns - 1], (*left)[kColumns - 1]);
    if (board.loadHeld) {
        // What the load was read from, for the report of a game that is not won.
        std::cout << "BoxStacking: the end columns, rows " << kFirstSeen << " down, with the hand near and away:";
        for (const int c : { 0, kColumns - 1 }) {
            const Kinds& near = c == 0 ? *left : *right;
            const Kinds& away = c == 0 ? *right : *left;
            std::cout << " /";
            for (int r = kFirstSeen; r < kRows; ++r)
                std::cout << ' ' << near[c][r] << ':' << away[c][r];
        }
        std::cout << "\n";
    }
    return board;
}

// The hand over a column (it holds a load there) clicks; true once the column shows the load lowered
// (or gone back where it came from). The next read waits for the boxes to come to rest.
bool LowerShows(Player& player, int column)
{
    const At over = { Cell(column, 0).x, 400.0f };
    player.Point(over.x, over.y);
    const ProgramPlay::Rect part { over.x - 120, 40, 240, 790 };
    // The load follows the hand over the column (the eyes of the boxes around it may glance meanwhile).
    PartHoldsStill(player, part, std::chrono::seconds(5));
    const Screenshot before = player.Shot();
    player.Click(over.x, over.y);
    return ProgramPlay::MoveShows(player, before, part, std::chrono::seconds(30), false);
}

// A move that piles the stacks up towards the line: the whole of the tallest column lifted onto the
// tallest other one that still takes a load. No move (column -1) where none does.
BoxStackingPlayer::Move PilingMove(const Kinds& kinds)
{
    using BoxStackingPlayer::Height;
    BoxStackingPlayer::Move move;
    for (int c = 0; c < kColumns; ++c)
        if (Height(kinds, c) <= 7 && (move.to < 0 || Height(kinds, c) > Height(kinds, move.to)))
            move.to = c;
    for (int c = 0; c < kColumns && move.to >= 0; ++c)
        if (c != move.to && Height(kinds, c) > 0 && (move.column < 0 || Height(kinds, c) > Height(kinds, move.column)))
            move.column = c;
    move.row = kRows - 1;
    return move.column >= 0 ? move : BoxStackingPlayer::Move {};
}

} // namespace Stacking

// Plays a deal to a win or, with lose, piles its stacks up until the level is lost.
void PlayBoxStackingDeal(Player& player, const RewardShown& rewardShown, bool lose)
{
    using namespace Stacking;
    const fs::path folder = fs::path(MD3_GAME_DIR) / "Images/Minigames/BoxStacking";
    std::vector<std::vector<Colour>> looks;
    for (const char* file : kLooks)
        looks.push_back(LookOf(folder / file));
    for (int move = 0; move < 40; ++move) {
        std::optional<Board> read = ReadBoard(player, looks, rewardShown);
        if (!read)
            return;
        Kinds& kinds = read->kinds;
        BoxStackingPlayer::Fall(kinds); // what the eye took for a box in mid-air is one resting below
        if (read->loadHeld) {
            // A lift that showed late, or a lowering the game missed: the load goes onto the lowest column.
            int lowest = 0;
            for (int c = 1; c < kColumns; ++c)
                if (std::count(kinds[c].begin(), kinds[c].end(), -1)
                    > std::count(kinds[lowest].begin(), kinds[lowest].end(), -1))
                    lowest = c;
            std::cout << "BoxStacking: the crane holds a load; lowered onto column " << lowest << "\n";
            LowerShows(player, lowest);
            continue;
        }
        if (lose) {
            const BoxStackingPlayer::Move next = PilingMove(kinds);
            const At box = Cell(next.column, next.row);
            if (next.column < 0)
                ProgramPlay::ResetLevel(player); // a board no hand could pile up further: dealt anew
            else if (ClickShows(player, box, Around(box, 80, 80)))
                LowerShows(player, next.to);
            player.Point(60, 60);
            if (rewardShown(std::chrono::seconds(1)))
                return;
            continue;
        }
        int chestColumn = -1, chestRow = -1;
        for (int c = 0; c < kColumns; ++c)
            for (int r = kFirstSeen; r < kRows; ++r)
                if (kinds[c][r] == kChest && chestColumn < 0) {
                    chestColumn = c;
                    chestRow = r;
                }
        if (chestColumn >= 0 && (chestRow == kFirstSeen || kinds[chestColumn][chestRow - 1] < 0)) {
            // The chest lifted alone wins; a lift the game missed leaves it where it stands, read again.
            const At chest = Cell(chestColumn, chestRow);
            ClickShows(player, chest, Around(chest, 80, 80));
            player.Point(60, 60);
            if (rewardShown(std::chrono::seconds(10)))
                return;
            continue;
        }
        BoxStackingPlayer::Move next = chestColumn >= 0 ? BoxStackingPlayer::Choose(kinds, kChest, chestColumn, chestRow - 1)
                                           : BoxStackingPlayer::Choose(kinds, kChest);
        if (next.column < 0 && chestColumn >= 0)
            next = BoxStackingPlayer::Choose(kinds, kChest); // no room yet for what lies on the chest
        if (next.column < 0) {
            // A dead end: every move leaves a stack at the line. The least bad one is made; mostly the
            // level is lost once its row comes in, and tried again.
            next = BoxStackingPlayer::LeastBad(kinds, kChest);
            std::cout << "BoxStacking: a dead end; the least bad move\n";
        }
        if (next.column < 0) {
            // No column takes a load: the level cannot end by itself.
            std::cout << "BoxStacking: no column takes a load; Reset\n";
            ProgramPlay::ResetLevel(player);
            continue;
        }
        const At box = Cell(next.column, next.row);
        // The load lifted; where the lift does not show, the board is read again (a click over another
        // column would lift a box there).
        if (!ClickShows(player, box, Around(box, 80, 80)))
            continue;
        // The load follows the hand over the other column and is lowered there.
        LowerShows(player, next.to);
        player.Point(60, 60);
        if (rewardShown(std::chrono::seconds(1)))
            return;
    }
}

// Lock: chips of four kinds on 7 x 5 cells 107 apart, the first one's middle at (509, 177); below them
// at y 699 the lock's places, and level 1's one pin in the fourth column, drawn in its kind's pin
// colour. A swap of two neighbouring chips (two clicks) stands only when it makes a line of three; a
// line down through the pin opens it. The player opens the pin when a swap lets it, else makes lines in
// the pin's column so that new chips fall in there.
namespace Locking {

constexpr int kColumns = 7, kRows = 6, kPinColumn = 3;
using BoxStackingPlayer::Kinds;

At Cell(int column, int row)
{
    return { 509.0f + 107.0f * float(column), row == kRows - 1 ? 699.0f : 177.0f + 107.0f * float(row) };
}

int RunThrough(const Kinds& kinds, int c, int r)
{
    const int k = kinds[c][r];
    if (k < 0)
        return 0;
    const auto run = [&](int dc, int dr) {
        int n = 1;
        for (int s : { -1, 1 })
            for (int x = c + s * dc, y = r + s * dr; x >= 0 && x < kColumns && y >= 0 && y < kRows && kinds[x][y] == k;
                 x += s * dc, y += s * dr)
                ++n;
        return n;
    };
    return std::max(run(1, 0), run(0, 1));
}

} // namespace Locking

void PlayLock(Player& player, const RewardShown& rewardShown)
{
    using namespace Locking;
    const fs::path folder = fs::path(MD3_GAME_DIR) / "Images/Minigames/Lock";
    // The chips' looks, then the same kinds glowing while selected.
    std::vector<std::vector<Colour>> looks, pins, glows;
    for (const char* file : { "LockChip0", "LockChip1", "LockChip2", "LockChip3" }) {
        looks.push_back(LookOf(folder / "Match3Chips" / (std::string(file) + ".png")));
        pins.push_back(LookOf(folder / "Match3ChipsBotoom" / (std::string(file) + "Bottom.png")));
        glows.push_back(LookOf(folder / "Match3ChipsGlow" / (std::string(file) + "Glow.png")));
    }
    looks.insert(looks.end(), glows.begin(), glows.end());
    for (int move = 0; move < 25; ++move) {
        if (!CaptureStill(player, { 450, 120, 820, 640 }) || rewardShown(std::chrono::seconds(0)))
            return;
        Kinds kinds(kColumns, std::vector<int>(kRows, -1));
        std::optional<At> selected;
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows - 1; ++r) {
                kinds[c][r] = KindSeen(SeenAt(player.Shot(), Cell(c, r), 25), looks);
                if (kinds[c][r] >= 4)
                    selected = Cell(c, r);
            }
        if (selected) {
            // A click the game took while the board still moved left a chip selected: a click on it
            // lets it go.
            player.Click(selected->x, selected->y);
            player.Point(60, 60);
            continue;
        }
        kinds[kPinColumn][kRows - 1] = KindSeen(SeenAt(player.Shot(), Cell(kPinColumn, kRows - 1), 12), pins);
        std::pair<At, At> pick { {}, {} };
        int best = -1;
        for (int c = 0; c < kColumns; ++c)
            for (int r = 0; r < kRows - 1; ++r)
                for (const auto& [bc, br] : { std::pair(c + 1, r), std::pair(c, r + 1) }) {
                    if (bc >= kColumns || br >= kRows - 1 || kinds[c][r] < 0 || kinds[bc][br] < 0)
                        continue;
                    Kinds after = kinds;
                    std::swap(after[c][r], after[bc][br]);
                    if (std::max(RunThrough(after, c, r), RunThrough(after, bc, br)) < 3)
                        continue;
                    const int score = RunThrough(after, kPinColumn, kRows - 1) >= 3 ? 1000
                                                                                  : (c == kPinColumn || bc == kPinColumn ? 10 : 0) + r;
                    if (score > best) {
                        best = score;
                        pick = { Cell(c, r), Cell(bc, br) };
                    }
                }
        if (best < 0)
            return;
        ClickShows(player, pick.first, Around(pick.first, 100, 100)); // the chip glows
        player.Click(pick.second.x, pick.second.y);
        player.Point(60, 60);
        if (rewardShown(std::chrono::seconds(best >= 1000 ? 6 : 1)))
            return; // the pin opened
    }
}

// Rune Matching: a ring of eight places round (857, 433), 256 from it, the first one up and a little
// right, the others clockwise an eighth of a turn apart; four feeders on the left at x 349 (their runes
// lying flat, y 225, 329, 435 and 538); the deal-new-runes button at (346, 660). A rune has two halves,
// each a colour (its outer end, 104 from the rune's middle) and a sign over it (52 from the middle), the
// right half drawn mirrored; the signs are all drawn in one pale ink and told apart by their shapes;
// where two runes touch, the one's right half and the next one's left half must share the colour or the
// sign. The player reads the feeders' runes and builds a row round the ring from the first place, each
// rune carried to whichever end of the row it fits, the last one into the gap between the ends when it
// fits both; what went into the ring is remembered, not read again. When the row cannot be closed,
// the runes placed are swapped into an order that closes it.
namespace Runes {

constexpr int kPlaces = 8, kFeeders = 4;
// Level 1's objective: the colour blue (the third) on at least two halves of the ring.
constexpr int kBlue = 2, kBlueWanted = 2;
constexpr At kMiddle { 857, 433 };
constexpr ProgramPlay::Rect kFeedersArea { 230, 160, 240, 440 };
constexpr ProgramPlay::Rect kBoardArea { 230, 120, 920, 640 };

struct Rune {
    int leftColour = -1, rightColour = -1, leftSign = -1, rightSign = -1;
};

bool Touch(const Rune& left, const Rune& right)
{
    return left.rightColour == right.leftColour || left.rightSign == right.leftSign;
}

At Place(int i)
{
    const float t = float((i + kPlaces) % kPlaces) * 0.7853982f - 1.5707963f + 0.3926991f;
    return { kMiddle.x + 256.0f * std::cos(t), kMiddle.y + 256.0f * std::sin(t) };
}

ProgramPlay::Rect Around(At at, float half) { return { at.x - half, at.y - half, 2 * half, 2 * half }; }

At Feeder(int k)
{
    static const float kY[kFeeders] = { 225, 329, 435, 538 };
    return { 349.0f, kY[k] };
}

// An order of the runes (the first one first) in which every neighbour touches well round the ring;
// empty when there is none.
std::vector<int> GoodRing(const std::vector<Rune>& runes)
{
    std::vector<int> order(runes.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    do {
        bool good = true;
        for (std::size_t i = 0; i < order.size() && good; ++i)
            good = Touch(runes[std::size_t(order[i])], runes[std::size_t(order[(i + 1) % order.size()])]);
        if (good)
            return order;
    } while (std::next_permutation(order.begin() + 1, order.end()));
    return {};
}

// A sign's pale ink, lighter than every rune colour (on the screen also where the ink's edge blends
// into the colour a little, as the board scales the sign).
bool SignInk(const unsigned char* p) { return p[0] > 150 && p[1] > 150 && p[2] > 150; }

// The signs' shapes as their pictures draw them, each plain and mirrored.
std::vector<std::vector<InkShape>> SignShapes(const fs::path& folder)
{
    std::vector<std::vector<InkShape>> signs;
    for (int n = 0; n < 4; ++n) {
        const fs::path file = folder / "RuneSigns" / ("RuneSign" + std::to_string(n) + ".png");
        constexpr ProgramPlay::Rect kWhole { 0, 0, 1000, 1000 };
        signs.push_back({ InkShapeOf(file, kWhole, SignInk, false), InkShapeOf(file, kWhole, SignInk, true) });
    }
    return signs;
}

// The rune a feeder shows, or one with unread halves (-1) while it is still growing in.
Rune Read(const Screenshot& shot, int k, const std::vector<std::vector<Colour>>& colours,
    const std::vector<std::vector<InkShape>>& signs)
{
    const At at = Feeder(k);
    // The box of a half's sign, clear of the other half's and of the rune's rim.
    const auto sign = [&](float x) { return ShapeSeen(shot, Around({ x, at.y }, 46.0f), SignInk, signs); };
    return { KindSeen(SeenAt(shot, { at.x - 104.0f, at.y }, 5), colours),
        KindSeen(SeenAt(shot, { at.x + 104.0f, at.y }, 5), colours), sign(at.x - 52.0f), sign(at.x + 52.0f) };
}

bool Whole(const Rune& rune)
{
    return rune.leftColour >= 0 && rune.rightColour >= 0 && rune.leftSign >= 0 && rune.rightSign >= 0;
}

} // namespace Runes

void PlayRuneMatching(Player& player, const RewardShown& rewardShown)
{
    using namespace Runes;
    const fs::path folder = fs::path(MD3_GAME_DIR) / "Images/Minigames/RuneMatching";
    std::vector<std::vector<Colour>> colours;
    for (int n = 0; n < 4; ++n)
        colours.push_back(LookOf(folder / "RuneColors" / ("RuneColor" + std::to_string(n) + ".png")));
    const std::vector<std::vector<InkShape>> signs = SignShapes(folder);
    int openFeeders = kFeeders;
    // The hand rests in the ring's middle, clear of every place and feeder; a rune that stayed stuck to
    // it shows there.
    player.Point(kMiddle.x, kMiddle.y);
    // The feeders' runes, read again until every open one shows whole.
    const auto readFeeders = [&] {
        std::vector<Rune> feeders(static_cast<std::size_t>(openFeeders));
        for (int attempt = 0; attempt < 10; ++attempt) {
            if (!CaptureStill(player, kBoardArea))
                return std::vector<Rune>();
            bool whole = true;
            for (int k = 0; k < openFeeders; ++k) {
                feeders[std::size_t(k)] = Read(player.Shot(), k, colours, signs);
                whole = whole && Whole(feeders[std::size_t(k)]);
            }
            if (whole)
                return feeders;
            Wait(500);
        }
        return std::vector<Rune>();
    };
    // A rune carried from one place to another, looked after: one that stayed stuck to the hand is put
    // back and carried again, one that was not taken is taken again. True once the place shows it.
    const auto carry = [&](At from, At to) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (!CaptureStill(player, kBoardArea))
                return false;
            const Screenshot before = player.Shot();
            player.Drag(from.x, from.y, to.x, to.y);
            player.Point(kMiddle.x, kMiddle.y);
            Wait(500);
            if (!CaptureStill(player, kBoardArea))
                return false;
            if (rewardShown(std::chrono::seconds(0)))
                return true; // the ring closed: the reward window stands over it
            if (ProgramPlay::ShareChanged(before, player.Shot(), Around(kMiddle, 60)) > 0.2) {
                player.Click(kMiddle.x, kMiddle.y); // put back where it came from
                Wait(1000);
                continue;
            }
            if (ProgramPlay::ShareChanged(before, player.Shot(), Around(to, 30)) > 0.3)
                return true;
        }
        return false;
    };
    // The row: ring[i] holds the rune at place i; the row runs from place first to place last.
    std::vector<std::optional<Rune>> ring(kPlaces);
    int first = 0, last = -1, placed = 0, blue = 0;
    while (placed < kPlaces) {
        const std::vector<Rune> feeders = readFeeders();
        ASSERT_FALSE(feeders.empty()) << "the feeders' runes could not be read";
        // Where a rune may go: after the row's end, before its start, or into the last gap.
        const auto fitsAfter = [&](const Rune& r) { return placed == 0 || Touch(*ring[std::size_t((last + kPlaces) % kPlaces)], r); };
        const auto fitsBefore = [&](const Rune& r) { return placed > 0 && Touch(r, *ring[std::size_t((first + kPlaces) % kPlaces)]); };
        // The level's objective, as the board's panel reads it: blue on at least two halves of the ring.
        // While the ring has fewer, the feeders' runes with blue are looked at first, and none is taken
        // that leaves too few places for the blue still wanted.
        const auto blues = [](const Rune& r) { return int(r.leftColour == kBlue) + int(r.rightColour == kBlue); };
        const auto keepsObjective
            = [&](const Rune& r) { return blue + blues(r) + 2 * (kPlaces - placed - 1) >= kBlueWanted; };
        std::vector<int> order;
        for (int k = 0; k < openFeeders; ++k)
            if (keepsObjective(feeders[std::size_t(k)]))
                order.push_back(k);
        if (blue < kBlueWanted)
            std::stable_sort(order.begin(), order.end(),
                [&](int a, int b) { return blues(feeders[std::size_t(a)]) > blues(feeders[std::size_t(b)]); });
        int pick = -1, at = -1;
        if (placed == kPlaces - 1) {
            for (const int k : order)
                if (pick < 0 && fitsAfter(feeders[std::size_t(k)]) && fitsBefore(feeders[std::size_t(k)]))
                    pick = k, at = last + 1;
        } else {
            // Two places left: a rune for the one that leaves another feeder's rune for the gap.
            for (const int k : order)
                for (int side = 0; side < 2 && pick < 0; ++side) {
                    const Rune& r = feeders[std::size_t(k)];
                    if (!(side == 0 ? fitsAfter(r) : fitsBefore(r)))
                        continue;
                    bool closes = placed + 2 < kPlaces;
                    for (const int j : order)
                        closes = closes
                            || (j != k && blue + blues(r) + blues(feeders[std::size_t(j)]) >= kBlueWanted
                                && (side == 0 ? Touch(r, feeders[std::size_t(j)]) && fitsBefore(feeders[std::size_t(j)])
                                              : fitsAfter(feeders[std::size_t(j)]) && Touch(feeders[std::size_t(j)], r)));
                    if (closes)
                        pick = k, at = side == 0 ? last + 1 : first - 1;
                }
            for (const int k : order) {
                if (pick >= 0)
                    break;
                if (fitsAfter(feeders[std::size_t(k)]))
                    pick = k, at = last + 1;
                else if (fitsBefore(feeders[std::size_t(k)]))
                    pick = k, at = first - 1;
            }
        }
        if (pick < 0 && openFeeders > 1) {
            // None fits: new runes (one feeder fewer).
            player.Click(346, 660);
            --openFeeders;
            Wait(2000);
            player.Point(kMiddle.x, kMiddle.y);
            Wait(500);
            continue;
        }
        if (pick < 0)
            pick = 0, at = last + 1; // the row is closed by swapping below
        ASSERT_TRUE(carry(Feeder(pick), Place(at))) << "rune " << placed << " was not placed";
        ring[std::size_t((at + kPlaces) % kPlaces)] = feeders[std::size_t(pick)];
        blue += blues(feeders[std::size_t(pick)]);
        if (at == last + 1)
            last = at;
        else
            first = at;
        ++placed;
    }
    if (rewardShown(std::chrono::seconds(5)))
        return;
    // The runes swapped into an order that closes the ring: one carried onto the place it belongs to,
    // the one it displaced laid down where the first came from.
    std::vector<Rune> runes;
    for (const std::optional<Rune>& rune : ring)
        runes.push_back(*rune);
    const std::vector<int> order = GoodRing(runes);
    ASSERT_FALSE(order.empty()) << "these runes close no ring";
    std::vector<int> now(kPlaces);
    for (int i = 0; i < kPlaces; ++i)
        now[std::size_t(i)] = i;
    for (int p = 0; p < kPlaces; ++p) {
        if (now[std::size_t(p)] == order[std::size_t(p)])
            continue;
        const int q = int(std::find(now.begin(), now.end(), order[std::size_t(p)]) - now.begin());
        const At from = Place(q), to = Place(p);
        player.Drag(from.x, from.y, to.x, to.y);
        player.Point(from.x, from.y);
        CaptureStill(player, kBoardArea);
        player.Click(from.x, from.y);
        player.Point(kMiddle.x, kMiddle.y);
        CaptureStill(player, kBoardArea);
        std::swap(now[std::size_t(p)], now[std::size_t(q)]);
    }
}

// Virodaraz: seven columns 150 apart from x 315 (from 225 on a screen of the design's shape), their
// cards 140 x 210 hanging from y 125, the cards face down 10 apart, the face-up run 70 apart below them.
// A face shows its suit by its colour (and a pale pip) and its rank (2 to 10, J, Q, K, A) written in
// dark in the top-left corner of the strip that the card laid over it leaves; the player knows each
// rank's writing as the card pictures draw it, and tells it by its shape. The player drags a column's
// face-up run onto another column (five face-up cards at most there, or onto an empty place); five
// face-up cards in a column are taken off as a hand. Level 1 wants one hand of two pairs: the player
// gathers pairs in a column and keeps out of it what would spoil them.
namespace Poker {

constexpr int kColumns = 7;
const Colour kSuits[] = { { 205, 50, 45 }, { 40, 150, 60 }, { 45, 85, 215 }, { 235, 190, 30 } };

struct Card {
    int rank = -1, suit = -1;
};
using Run = std::vector<Card>;

float CardY(int closed, int open) { return 125.0f + 10.0f * float(closed) + 70.0f * float(open); }

// The writing of a rank: the dark ink, and on the screen what lies nearer that ink than the card's colour
// where the ink's edge blends into it (as the board scales the card). A card's darker edge reads as ink
// on some colours, so the corner keeps clear of it.
const Colour kInk { 20, 20, 20 };
InkTest RankInk(const Colour& ground)
{
    return [ground](const unsigned char* p) {
        const Colour c { p[0], p[1], p[2] };
        return c.DistanceTo(kInk) < c.DistanceTo(ground);
    };
}

// The top-left corner of a card's strip (the picture's pixels from its top left, design units from the
// card's top left): the rank's writing stands in it, clear of the card's edge and of the card laid 70
// lower.
constexpr ProgramPlay::Rect kCorner { 4, 4, 64, 58 };

// Each rank's writing in the corner, as the card pictures draw it (the same in every suit).
std::vector<std::vector<InkShape>> RankShapes()
{
    const fs::path folder = fs::path(MD3_GAME_DIR) / "Images/Minigames/Virodaraz/VirodarazCards";
    std::vector<std::vector<InkShape>> ranks;
    for (int rank = 0; rank <= 12; ++rank)
        ranks.push_back({ InkShapeOf(folder / ("PCard" + std::to_string(rank) + "_0.png"), kCorner, RankInk(kSuits[0]), false) });
    return ranks;
}

// The card whose middle stands there, read from its top strip; rank -1 when it shows no face.
Card Read(const Screenshot& shot, At middle, const std::vector<std::vector<InkShape>>& ranks)
{
    const float sx = float(shot.width) / ProgramPlay::kDesignWidth, sy = float(shot.height) / ProgramPlay::kDesignHeight;
    std::vector<Colour> ground;
    for (const float dy : { -71.0f, -62.0f }) {
        const int y = int((middle.y + dy) * sy);
        for (int x = int((middle.x - 66.0f) * sx); x <= int((middle.x + 66.0f) * sx); ++x) {
            if (x < 0 || y < 0 || x >= shot.width || y >= shot.height)
                return {};
            const unsigned char* p = shot.At(x, y);
            ground.push_back({ p[0], p[1], p[2] });
        }
    }
    std::vector<int> votes(4, 0);
    for (const Colour& c : ground)
        for (int suit = 0; suit < 4; ++suit)
            if (c.DistanceTo(kSuits[suit]) < 90)
                ++votes[std::size_t(suit)];
    const auto most = std::max_element(votes.begin(), votes.end());
    if (std::size_t(*most) * 2 < ground.size())
        return {};
    Card card;
    card.suit = int(most - votes.begin());
    card.rank = ShapeSeen(shot, { middle.x - 70.0f + kCorner.x, middle.y - 105.0f + kCorner.y, kCorner.width, kCorner.height },
        RankInk(kSuits[card.suit]), ranks);
    if (card.rank < 0)
        return {};
    return card;
}

// How a run stands towards two pairs and a fifth card: its pairs, or -1 when it can never get there.
int Pairs(const Run& run)
{
    std::map<int, int> counts;
    for (const Card& card : run)
        ++counts[card.rank];
    int pairs = 0, singles = 0;
    for (const auto& [rank, n] : counts) {
        if (n > 2)
            return -1;
        (n == 2 ? pairs : singles) += 1;
    }
    return pairs <= 2 && pairs + singles <= 3 ? pairs : -1;
}

// How many cards of a column lie face down and face up, as its side shows them: the face-up cards show
// their suit's colour down the card's right edge (clear of the writing and the pips), from the first
// one's top to the last one's bottom. Nothing but ground: an empty column; nullopt while something
// stands there that is no card (a card in flight, turning).
std::optional<std::pair<int, int>> Shape(const Screenshot& shot, float x)
{
    const float sx = float(shot.width) / ProgramPlay::kDesignWidth, sy = float(shot.height) / ProgramPlay::kDesignHeight;
    float top = -1.0f, bottom = -1.0f;
    for (float y = 20.0f; y < 660.0f; y += 1.0f) {
        const unsigned char* p = shot.At(int((x + 65.0f) * sx), int(y * sy));
        const Colour c { p[0], p[1], p[2] };
        if (std::any_of(std::begin(kSuits), std::end(kSuits), [&](const Colour& suit) { return c.DistanceTo(suit) < 90; })) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    if (top < 0)
        return std::pair(0, 0);
    // A face-up card's top lies 20 + 10 per card face down. Its suit's colour starts at once under a green
    // card's dark outline and two to four units lower under the other suits' (theirs reads too dark), so
    // the count is taken from two units below the edge, which leaves room both ways.
    const float closed = (top - 22.0f) / 10.0f, open = (bottom - top - 210.0f) / 70.0f + 1.0f;
    if (std::fabs(closed - std::round(closed)) > 0.4f || std::fabs(open - std::round(open)) > 0.2f || open < 0.5f)
        return std::nullopt;
    return std::pair(int(std::lround(closed)), int(std::lround(open)));
}

} // namespace Poker

void PlayVirodaraz(Player& player, const RewardShown& rewardShown)
{
    using namespace Poker;
    constexpr ProgramPlay::Rect kBoard { 150, 0, 1100, 900 };
    const std::vector<std::vector<InkShape>> ranks = RankShapes();
    // Where the columns stand: where the first one's face-up card shows whole.
    float first = 315.0f;
    ASSERT_TRUE(CaptureStill(player, kBoard));
    for (const float x : { 315.0f, 225.0f }) {
        const auto shape = Shape(player.Shot(), x);
        if (shape && shape->second > 0 && Read(player.Shot(), { x, CardY(shape->first, 0) }, ranks).rank >= 0) {
            first = x;
            break;
        }
    }
    const auto column = [&](int c) { return first + 150.0f * float(c); };
    for (int move = 0; move < 60; ++move) {
        if (rewardShown(std::chrono::seconds(0)))
            return;
        // Every column's shape and face-up cards read, again after a moment while a card still moves.
        std::vector<int> closed(kColumns, 0);
        std::vector<Run> runs;
        // A busy machine may take seconds to lay a dealt card, or to bring the reward of the move that won.
        for (int attempt = 0; attempt < 30 && runs.empty(); ++attempt) {
            if (attempt > 0) {
                if (rewardShown(std::chrono::seconds(0)))
                    return;
                Wait(500);
            }
            ASSERT_TRUE(CaptureStill(player, kBoard));
            runs.assign(kColumns, {});
            for (int c = 0; c < kColumns && !runs.empty(); ++c) {
                const auto shape = Shape(player.Shot(), column(c));
                if (!shape) {
                    runs.clear();
                    break;
                }
                closed[std::size_t(c)] = shape->first;
                for (int k = 0; k < shape->second && !runs.empty(); ++k) {
                    const Card card = Read(player.Shot(), { column(c), CardY(shape->first, k) }, ranks);
                    if (card.rank < 0)
                        runs.clear();
                    else
                        runs[std::size_t(c)].push_back(card);
                }
            }
        }
        ASSERT_FALSE(runs.empty()) << "the cards could not be read";
        int bestScore = -1000000, from = -1, to = -1;
        for (int s = 0; s < kColumns; ++s)
            for (int t = 0; t < kColumns; ++t) {
                const Run& source = runs[std::size_t(s)];
                const Run& target = runs[std::size_t(t)];
                if (s == t || source.empty() || source.size() + target.size() > 5)
                    continue;
                Run joined = target;
                joined.insert(joined.end(), source.begin(), source.end());
                const int pairs = Pairs(joined);
                int score = 0;
                if (joined.size() == 5)
                    score = pairs == 2 ? 100000 : -50;
                else
                    score = pairs >= 0 ? 100 * pairs + 10 * int(joined.size()) : -20 - int(joined.size());
                if (target.empty())
                    score -= 30; // only what shows a new card underneath is worth an empty place
                if (closed[std::size_t(s)] > 0)
                    score += 5;
                if (Pairs(source) > 0 && pairs < Pairs(source))
                    score -= 100;
                if (score > bestScore) {
                    bestScore = score;
                    from = s;
                    to = t;
                }
            }
        ASSERT_GE(from, 0) << "no move left";
        // The run taken by its first card's top strip, its first card laid on the other column's last
        // (or on the empty place's top).
        const int targetOpen = int(runs[std::size_t(to)].size());
        const At grab = { column(from), CardY(closed[std::size_t(from)], 0) - 70.0f };
        const At onto = { column(to), CardY(closed[std::size_t(to)], std::max(targetOpen - 1, 0)) - 70.0f };
        player.Drag(grab.x, grab.y, onto.x, onto.y);
        player.Point(60, 60);
        if (rewardShown(std::chrono::seconds(2)))
            return;
    }
}

const std::vector<Game> kMoreGames = {
    { 5, "Cards", PlayCards },
    { 10, "SpaceSaver", PlaySpaceSaver },
    { 19, "VizezuzevEdavir", PlayVizezuzevEdavir },
    { 2, "TrainTracks", PlayTrainTracks },
};

const std::vector<Game> kLockGames = {
    { 13, "Lock", PlayLock },
};

const std::vector<Game> kReadGames = {
    { 17, "RuneMatching", PlayRuneMatching },
    { 12, "Virodaraz", PlayVirodaraz },
};

void MinigamesProgram::PlayFromSelection(const std::vector<Game>& games)
{
    GameTest::XDisplay display(xServer.PrivateName());
    ASSERT_TRUE(display.IsOpen());
    Child program(game / "marrowdeep3", game, environment, root / "output.txt");
    ASSERT_GT(program.Pid(), 0);
    Player player(display, program, *this);
    const std::string folder = ProgramPlay::ScreenshotFolder("minigames-program");
    const auto save = [&](const std::string& name) { EXPECT_TRUE(SavePng(player.Shot(), fs::path(folder) / name)); };
    ProgramPlay::PuzzleScreens screens(player, game);
    ASSERT_TRUE(screens.Loaded());

    ASSERT_TRUE(player.WaitForLog("on to the main menu", kLongWait)) << player.Failure("mg-menu-failed.png");
    // Play, again until the park is there (the menu fades in first).
    bool onPark = false;
    for (int attempt = 0; attempt < 8 && !onPark && !program.ExitStatus(); ++attempt) {
        player.WaitForSteady(0.03, std::chrono::seconds(30));
        ASSERT_TRUE(player.Capture()) << player.Failure("mg-menu-failed.png");
        player.Click(462, 402);
        onPark = player.WaitForLog("ScrollMap:", std::chrono::seconds(10));
    }
    ASSERT_TRUE(onPark) << "no park after Play " << player.Failure("mg-park-failed.png");
    ProgramPlay::OpenPuzzleSelection(
        player, program, screens, "mg", [&] { return ProgramPlay::ArcadeFromSceneSelection(player, "mg"); });
    if (HasFatalFailure())
        return;

    std::vector<std::string> won;
    for (const Game& each : games) {
        const auto started = Clock::now();
        if (!ProgramPlay::PlayFirstLevel(player, program, screens, each, save))
            break;
        won.push_back(each.name);
        std::cout << each.name << " won in " << std::chrono::duration<double>(Clock::now() - started).count() << " s\n";
    }
    EXPECT_EQ(won.size(), games.size());
}

TEST_F(MinigamesProgram, EveryMinigameIsPlayedToAWinFromThePuzzleSelection)
{
    PlayFromSelection(kGames);
}

// The minigames whose first levels want longer play, and those whose random deals the player reads off
// the screen, each group in a run of its own beside the first.
class MinigamesProgramMore : public MinigamesProgram { };

TEST_F(MinigamesProgramMore, TheOtherMinigamesArePlayedToAWinFromThePuzzleSelection)
{
    PlayFromSelection(kMoreGames);
}

// The minigames dealt at random, their boards read off the screen once they stand still.
class MinigamesProgramDealt : public MinigamesProgram { };

TEST_F(MinigamesProgramDealt, MinigamesDealtAtRandomArePlayedToAWinByReadingTheScreen)
{
    // Box Stacking's first deal is lost on purpose, its stacks piled up to the line, so that every run
    // takes the lost window's Retry by hand as a deal the player cannot win would; the next deal is won.
    bool lostOnce = false;
    const Game boxStacking { 8, "BoxStacking", [&](Player& player, const RewardShown& rewardShown) {
                                PlayBoxStackingDeal(player, rewardShown, !std::exchange(lostOnce, true));
                            } };
    PlayFromSelection({ { 4, "TwoMatch", PlayTwoMatch }, boxStacking });
}

// Lock, dealt at random too, in a run of its own: its fifteen moves take long on a busy machine.
class MinigamesProgramLock : public MinigamesProgram { };

TEST_F(MinigamesProgramLock, LockIsPlayedToAWinByReadingTheScreen)
{
    PlayFromSelection(kLockGames);
}

// Rune Matching and Virodaraz, their random deals read off the screen, in a run of their own.
class MinigamesProgramRead : public MinigamesProgram { };

TEST_F(MinigamesProgramRead, RuneMatchingAndVirodarazArePlayedToAWinByReadingTheScreen)
{
    PlayFromSelection(kReadGames);
}

} // namespace
