#pragma once
// The park's arcade and its puzzle selection played from outside: the way from the park to the selection,
// where each minigame's shell and first level stand, and a minigame's first level opened, won and left
// for the selection again. Shared by the minigame program tests and the playthrough.

#include "tests/game_main/ProgramPlay.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace ProgramPlay {

// A point of the design area.
struct At {
    float x, y;
};

// Where a minigame type's shell stands on the puzzle selection (laid out around the design area's
// centre), and its first level's pearl on the ring the shell opens.
At ShellOf(int type);
At FirstLevelOf(int type);

// A part of the design area around a point.
inline Rect Around(At at, float width, float height) { return { at.x - width / 2, at.y - height / 2, width, height }; }

// Captures until a part of the screen (design units) holds still between looks a third of a second apart,
// twice in a row, up to the time given (after it, what shows is taken as it is); the last capture kept.
// False when the window is gone.
bool PartHoldsStill(Player& player, Rect part, std::chrono::seconds timeout = std::chrono::seconds(20));

// A move counts once the board shows it: the part of the screen around it changes from how it looked
// before (up to the time given; a busy machine may take seconds), then holds still (the move's
// animation done). False when nothing changed in that time.
// Without settle it returns as soon as the change shows (a board whose clock runs on).
bool MoveShows(Player& player, const Screenshot& before, Rect part,
    std::chrono::seconds timeout = std::chrono::seconds(30), bool settle = true);

// The hand rests on the point until the part holds still (a hover look shown), clicks there, and the
// click counts once the part shows it (MoveShows). The click is not repeated: a second click on a board
// undoes or changes what the first one did.
bool ClickShows(Player& player, At at, Rect part);
// A drag that counts once the part shows it.
bool DragShows(Player& player, At from, At to, Rect part);

// The minigame screen's Reset, and yes to its question: the level starts again, dealt anew. For a
// player at a dead end the level does not end by itself.
void ResetLevel(Player& player);

// Whether the screen shows the window a level ends with (won or lost), waiting for it up to the time
// given: a game's play stops there.
using RewardShown = std::function<bool(std::chrono::seconds)>;

// How a minigame's first level is won by hand: its type, its name (for the screenshots) and the clicks
// and drags, on the board as the game shows it.
struct Game {
    int type;
    const char* name;
    std::function<void(Player&, const RewardShown&)> play;
};

// Key Board's first level: two plain signs joined, then the two golden keys.
void PlayKeyBoard(Player& player, const RewardShown&);

// What the screen shows, told from the sample data's pictures: the puzzle selection's background where
// no shell covers it, or the reward window of a won level.
class PuzzleScreens {
public:
    PuzzleScreens(Player& player, const std::filesystem::path& game);
    bool Loaded() const { return m_selection && m_reward; }
    // On the last capture, after a new one.
    bool OnSelection();
    // The window a level ends with: the reward of a win, or the lost level's Retry and Exit (the same
    // back), waiting for it up to the time given.
    bool RewardShown(std::chrono::seconds timeout);
    // On the last capture: the level's end window is the lost one (its Retry button stands where the
    // reward window shows its plain back).
    bool LossShown() const;

private:
    bool Shows(const Picture& picture, Rect drawnAt, std::initializer_list<Rect> parts) const;

    Player& m_player;
    std::optional<Picture> m_selection;
    std::optional<Picture> m_reward;
};

// From the park's interface: Play, and the arcade's button on the scene selection; false when the
// selection did not open.
bool ArcadeFromSceneSelection(Player& player, const std::string& prefix);

// The arcade's window opened (by openArcade, which is false when it could not), the coin dropped into
// it; the puzzle selection shown, else a fatal failure. Three tries, or as many as given.
void OpenPuzzleSelection(Player& player, GameTest::Child& program, PuzzleScreens& screens, const std::string& prefix,
    const std::function<bool()>& openArcade, int tries = 3);

// From the puzzle selection: the game's shell and first level, its play, the reward window and its
// continue, back on the selection. Screenshots of the game and its win go through saved (under the
// game's name). False, with a failed expectation, when the game did not open, was not won or the
// selection did not come back.
bool PlayFirstLevel(Player& player, GameTest::Child& program, PuzzleScreens& screens, const Game& game,
    const std::function<void(const std::string&)>& saved);

} // namespace ProgramPlay
