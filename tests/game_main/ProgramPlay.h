#pragma once
// Playing the real game program from outside, as a hand and an eye do it: the window's pixels compared
// with the sample data's pictures, screenshots saved beside the build's other output, and a player that
// clicks and drags at design positions and reads the game's log. Shared by the game program's play tests.

#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/X11Windows.h"
#include "tests/support/TestPaths.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ProgramPlay {

using GameTest::Screenshot;

// The design area every screen is laid out in; with no aspect ratio kept (a fresh save folder keeps
// none), in full screen it is stretched over the whole window.
constexpr float kDesignWidth = 1680.0f;
constexpr float kDesignHeight = 1050.0f;
// Flat areas of a picture come out of the scaling unchanged, give or take rounding.
constexpr int kTolerance = 8;

// A picture file of the sample data, as RGBA.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;

    const unsigned char* At(int x, int y) const
    {
        return &rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4];
    }
};

std::optional<Picture> LoadPicture(const std::filesystem::path& path);

struct Rect {
    float x, y, width, height;
};

// A picture that a screen draws opaque over the design rectangle drawnAt, and a part of it (in design
// units) that nothing else covers on that screen.
struct ShownPicture {
    std::filesystem::path file; // inside the game folder
    Rect drawnAt;
    Rect uncovered;
};

struct Match {
    int checked = 0; // sample points where the picture is flat around the point
    int matching = 0; // of those, the ones the screen shows in the picture's colour
    std::string firstMismatch;

    bool Good(float share) const { return checked > 0 && float(matching) >= share * float(checked); }
};

// Compares a grid of points of the uncovered part: the screenshot against the picture, the design area
// stretched over the window. Points near an edge of the picture's shapes, where scaling blends
// colours, are left out.
Match Compare(const Screenshot& shot, const Picture& picture, const ShownPicture& shown);

// How varied a screenshot is: its distinct colours and the share of its most common one.
struct Variety {
    std::size_t colours = 0;
    double commonest = 1.0;
};

Variety Measure(const Screenshot& shot);

// The share of pixels (every fourth in both directions) that differ clearly between two screenshots of
// one size.
double ShareDifferent(const Screenshot& a, const Screenshot& b);

// The share of pixels (every fourth in both directions, or every `step`th) that changed at all between two
// screenshots of one size: a fade in progress changes nearly all, a bubble drifting over the menu few.
// Within a part of the screen (design units) when given.
double ShareChanged(
    const Screenshot& a, const Screenshot& b, std::optional<Rect> part = std::nullopt, int step = 4);

// The sanitizers' reports (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer) in a program's
// output, each from its first line on; empty when there is none.
std::string SanitizerReports(const std::string& output);

// The build's screenshot folder (or a folder below it), created when missing.
std::string ScreenshotFolder(const std::string& below = std::string());

bool SavePng(const Screenshot& shot, const std::filesystem::path& path);

// A screenshot kept for a failure's report, saved under that name in the screenshot folder: what the
// report says about it.
std::string SaveForReport(const Screenshot& shot, const std::string& name);

// A player at the program's window: screenshots of it, clicks and drags at positions of the design
// area, and the game's log read as it grows.
class Player {
public:
    Player(GameTest::XDisplay& display, GameTest::Child& program, const GameTest::GameSandbox& sandbox);

    // A screenshot of the game's window (its only one), kept as Shot(); false when there is none.
    bool Capture();
    const Screenshot& Shot() const { return m_shot; }
    // The game folder of the program's sandbox.
    const std::filesystem::path& Game() const { return m_sandbox.game; }
    // A hand on the window of the last capture: the pointer glides from where it is, as a hand moves it
    // (GameTest::XDisplay), over whatever the screen shows on the way.
    // A click at a point of the design area.
    void Click(float x, float y);
    // The pointer moved to a point of the design area.
    void Point(float x, float y);
    // The pointer moved to one point of the design area, the left button pressed there, moved on to the
    // other, released.
    void Drag(float fromX, float fromY, float toX, float toY);
    // Whether the log holds the line (a part of a line) at least that many times.
    bool Logged(const std::string& line, std::size_t times = 1) const;
    std::size_t CountLogged(const std::string& line) const;
    // Waits for the line; false when the time is up or the program ended.
    bool WaitForLog(const std::string& line, std::chrono::seconds timeout, std::size_t times = 1);
    // Waits for a screenshot that differs from before by more than that share.
    bool WaitForChange(const Screenshot& before, double share, std::chrono::seconds timeout);
    // Waits until two screenshots a second apart differ by less than that share (fades and camera
    // moves done; small things may still wander).
    bool WaitForSteady(double share, std::chrono::seconds timeout);
    // Waits (up to that many seconds) until two screenshots a second apart hardly change at all (the
    // menu's lights blink on), in a part of the screen (design units) when given; the last one kept.
    bool WaitForStillness(int seconds = 60, std::optional<Rect> part = std::nullopt);
    // Lets the game play on for a while (fades, animations).
    static void Settle(std::chrono::milliseconds time);
    static void Settle(int seconds) { Settle(std::chrono::milliseconds(seconds * 1000)); }
    // For a failed check: the last screenshot saved under that name (and how old it is, when the window
    // could not be captured since), the program's state, its log and its output.
    std::string Failure(const std::string& shotName) const;
    // The game's log as it stands.
    std::string Log() const { return m_sandbox.Log(); }
    // The current player of the program's save folder ("Setting"), as the game last saved it; none when
    // the save cannot be read or has no current player.
    std::optional<PlayerProfile> SavedPlayer() const;

private:
    int WindowX(float x) const;
    int WindowY(float y) const;

    GameTest::XDisplay& m_display;
    GameTest::Child& m_program;
    const GameTest::GameSandbox& m_sandbox;
    GameTest::WindowId m_window = 0;
    Screenshot m_shot;
    Screenshot m_lastShot; // the last non-empty one
    std::chrono::steady_clock::time_point m_lastShotTime;
};

// The park in its overview (the scene selection, or the eye button's) shows the whole 5040 x 3150 map
// over the design screen, a third of its size; map points are given from the map's centre.
constexpr float OverviewX(float mapX) { return kDesignWidth / 2 + mapX / 3; }
constexpr float OverviewY(float mapY) { return kDesignHeight / 2 + mapY / 3; }

// Where a sample obstacle's pop-up button stands from the obstacle's middle: the pop-up stands at the
// obstacle's offset (tools/sampledata, writers/SampleParkUpgrades.cpp), its button 58 right of the
// pop-up's middle and 103 above.
struct Offset {
    float x, y;
};
constexpr Offset PopupButton(Offset popup) { return { popup.x + 58, popup.y - 103 }; }
inline constexpr Offset kFirstObstacleButton = PopupButton({ -128, -24 });
inline constexpr Offset kTrainObstacleButton = PopupButton({ -128, -24 });

// What the player does with a layer of a hidden-object scene.
enum class Role {
    Find, // an item to find: a click on it
    Carry, // a movable of the interactive item: a click on it, then one on the item
    Item, // the interactive item the movables are carried onto
    Collect, // a reward that an item found brings out (a coin): a click on it
    Twin, // the other variant of a placement slot, over a Find layer: looked at, never clicked itself
};

struct Layer {
    const char* name;
    Rect place; // design units, as the scene file gives the layer
    Role role;
};

// The scene of seventeen kinds (tools/sampledata, scenes.py): each kind and the place where both
// variants of its placement slot lie, in the scene's order.
struct KindPlace {
    const char* kind;
    Rect place;
};
inline constexpr KindPlace kSeventeenKinds[] = { { "lamp", { 300, 260, 120, 160 } }, { "book", { 820, 600, 110, 80 } },
    { "clock", { 1300, 180, 96, 96 } }, { "cup", { 60, 60, 90, 80 } }, { "vase", { 160, 340, 90, 80 } },
    { "hat", { 960, 250, 90, 80 } }, { "key", { 1150, 280, 90, 80 } }, { "shell", { 920, 100, 90, 80 } },
    { "bell", { 1020, 100, 90, 80 } }, { "apple", { 1500, 100, 90, 80 } }, { "fan", { 60, 480, 90, 80 } },
    { "pear", { 520, 440, 90, 80 } }, { "horn", { 1000, 400, 90, 80 } }, { "boot", { 1500, 420, 90, 80 } },
    { "mask", { 200, 700, 90, 80 } }, { "kite", { 1150, 700, 90, 80 } }, { "umbrella", { 1450, 700, 90, 80 } } };

// The items a scene's writer adds so that every visit deals each role of the shopper cards
// (tools/sampledata, scenes.deal_layers and plain_scene.py): each 80 x 70, both variants of its slot at
// one place ("i_puppet_a1_s" and "i_puppet_b1_s" for a silhouette, "_r" a riddle, no suffix a word), and
// the broken item's two pieces ("ib_mirror_1", slot 0, the suffix its number). All Find layers: the
// variant a visit does not show is passed over.
inline std::vector<Layer> DealLayers(const std::string& scene)
{
    struct Kind {
        const char* kind;
        int slot;
        const char* suffix;
        float x, y;
    };
    static const std::vector<Kind> kSeventeenKindsScene = { { "puppet", 1, "_s", 370, 100 },
        { "crown", 2, "_s", 590, 100 }, { "drum", 3, "_s", 810, 100 }, { "wand", 4, "_s", 30, 160 },
        { "ring", 5, "_s", 130, 160 }, { "candle", 6, "_r", 230, 160 }, { "mirror", 0, "1", 1170, 160 },
        { "mirror", 0, "2", 1410, 160 } };
    static const std::map<std::string, std::vector<Kind>> kScenes = {
        { "PuppetTheatre", kSeventeenKindsScene },
        { "FerrisWheel", kSeventeenKindsScene },
        { "ConcessionStand", { { "bottle", 1, "_s", 400, 100 }, { "pretzel", 2, "_s", 980, 100 } } },
        { "SuvenirShop",
            { { "teddy", 1, "_s", 30, 100 }, { "globe", 2, "_s", 290, 100 }, { "medal", 3, "_s", 390, 100 },
                { "brooch", 4, "_s", 490, 100 }, { "figurine", 5, "_s", 590, 100 }, { "hourglass", 6, "_r", 690, 100 },
                { "plate", 0, "1", 790, 100 }, { "plate", 0, "2", 890, 100 }, { "magnet", 7, "", 1170, 100 },
                { "postcard", 8, "", 1410, 100 }, { "snowglobe", 9, "", 1510, 100 }, { "keyring", 1, "", 30, 190 },
                { "badge", 2, "", 290, 190 }, { "pennant", 4, "", 390, 190 }, { "thimble", 5, "", 490, 190 },
                { "compass", 7, "", 590, 190 }, { "charm", 8, "", 690, 190 }, { "button", 9, "", 790, 190 },
                { "teapot", 3, "", 800, 680 } } },
        { "Carousel",
            { { "unicorn", 1, "_s", 30, 100 }, { "swan", 2, "_s", 130, 100 }, { "lion", 3, "_s", 230, 100 },
                { "tiger", 4, "_s", 330, 100 }, { "zebra", 5, "_s", 430, 100 }, { "bugle", 6, "_r", 530, 100 },
                { "bulb", 0, "1", 630, 100 }, { "bulb", 0, "2", 730, 100 }, { "horse", 7, "", 1010, 100 },
                { "flag", 8, "", 1110, 100 }, { "bow", 9, "", 1210, 100 }, { "saddle", 1, "", 1310, 100 },
                { "star", 2, "", 1410, 100 }, { "moon", 3, "", 1510, 100 }, { "cloud", 4, "", 30, 190 },
                { "sun", 5, "", 350, 190 }, { "heart", 7, "", 450, 190 }, { "rose", 8, "", 550, 190 },
                { "bridle", 9, "", 650, 190 } } },
        { "TicketBooth",
            { { "cashbox", 1, "_s", 30, 100 }, { "clipboard", 2, "_s", 310, 100 }, { "sign", 3, "_s", 410, 100 },
                { "map", 4, "_s", 510, 100 }, { "flashlight", 5, "_s", 720, 100 }, { "scissors", 6, "_r", 820, 100 },
                { "stool", 0, "1", 920, 100 }, { "stool", 0, "2", 1220, 100 }, { "coupon", 7, "", 1320, 100 },
                { "token", 8, "", 30, 190 }, { "lanyard", 1, "", 490, 190 }, { "pencil", 2, "", 590, 190 } } },
    };
    // Layer holds the name as a C string: the names live as long as the program.
    static std::deque<std::string> names;
    std::vector<Layer> layers;
    for (const Kind& kind : kScenes.at(scene)) {
        const Rect place { kind.x, kind.y, 80, 70 };
        if (kind.slot == 0) {
            names.push_back("ib_" + std::string(kind.kind) + "_" + kind.suffix);
            layers.push_back({ names.back().c_str(), place, Role::Find });
            continue;
        }
        for (const char variant : { 'a', 'b' }) {
            names.push_back("i_" + std::string(kind.kind) + "_" + variant + std::to_string(kind.slot) + kind.suffix);
            layers.push_back({ names.back().c_str(), place, Role::Find });
        }
    }
    return layers;
}

// The interactive item a scene's writer adds (tools/sampledata, scenes.interactive_layers) to the scenes
// that were not made for one: the item, then its two movables (50 x 40), each carried onto it.
inline std::vector<Layer> InteractiveLayers(const std::string& scene)
{
    struct Item {
        const char* item;
        Rect place;
        const char* movables[2];
        Rect movablePlaces[2];
    };
    static const Item kGramophone { "i_gramophone_1_ii", { 1280, 295, 150, 100 }, { "im_gramophone_1", "im_gramophone_2" },
        { { 620, 620, 50, 40 }, { 1300, 560, 50, 40 } } };
    static const std::map<std::string, Item> kScenes = {
        { "PuppetTheatre", kGramophone },
        { "FerrisWheel", kGramophone },
        { "ConcessionStand",
            { "i_scale_1_ii", { 1240, 100, 150, 100 }, { "im_scale_1", "im_scale_2" },
                { { 40, 520, 50, 40 }, { 760, 720, 50, 40 } } } },
        { "TicketBooth",
            { "i_turnstile_1_ii", { 900, 300, 150, 100 }, { "im_turnstile_1", "im_turnstile_2" },
                { { 420, 700, 50, 40 }, { 1300, 420, 50, 40 } } } },
    };
    const Item& item = kScenes.at(scene);
    return { { item.item, item.place, Role::Item }, { item.movables[0], item.movablePlaces[0], Role::Carry },
        { item.movables[1], item.movablePlaces[1], Role::Carry } };
}

// A sample scene as tools/sampledata writes it and where its entrance stands on the map (the scene
// panel's position of the entrance of the scene's class name).
struct SampleScene {
    const char* name;
    float entranceX, entranceY;
    std::vector<Layer> layers; // none: a clutter scene, whose items lie at random places
    // The pause after a click on an item to find: a scene of many small items is played at a brisker hand.
    std::chrono::milliseconds findPause { 1000 };
    // An item the hand finds last (the riddle's item), so that the scene is won by it, and the scene's own
    // puzzle token that it brings out with the win: none when the name is empty.
    const char* lastFind = nullptr;
    Layer lastFindsToken { nullptr, {}, Role::Collect };
    // A token that an earlier find brought out, left lying until the scene's end has saved the player and
    // it fades out to the park: none when the name is empty.
    Layer tokenAfterTheSave { nullptr, {}, Role::Collect };
};

// Scene layer pictures carry a 4-pixel border around the layer's rectangle; a point in the inscribed
// ellipse below the name written across the middle shows the picture's own colour.
constexpr float kBorder = 4.0f;
struct Colour {
    int r = 0, g = 0, b = 0;
};
Colour OwnColour(const Picture& picture, float width, float height);
int Distance(const Colour& c, const unsigned char* p);
// The middle (design units) of the points where the screen shows the colour, each with its neighbours a
// few pixels away of it too; none when fewer than a handful show.
std::optional<std::pair<float, float>> FindColour(const Screenshot& shot, const Colour& colour);
// The picture file of a scene's layer, inside the game folder.
std::string PictureFile(const std::string& scene, std::string layer);

// The steps a player takes through the game; each ends in a fatal test failure when the game does
// not follow (the caller checks HasFatalFailure). Screenshots kept for a failure's report are named
// after the prefix.

// Called at each point of a way where the screen shows a new step, with the step's name.
using StepSeen = std::function<void(const std::string&)>;

// A new player from the main menu's first showing: the name typed into the new-player dialog, OK,
// Play, the intro skipped, the first story dialogue skipped; the first obstacle, that the tutorial
// arrow points at, started; the second story dialogue (the walker at the obstacle starts it) skipped;
// the park's interface on show.
void NewPlayerToThePark(GameTest::XDisplay& display, GameTest::Child& program, Player& player,
    const std::string& name, const std::string& prefix, const StepSeen& seen = {});
// From the main menu, for a player whose save has reached the park: Play, again while the menu's buttons
// fade in and no park follows, until the park's scene selection is set up; true once it is.
bool PlayOnToThePark(Player& player);
// The park's story dialogue of that id (upper case, "STORYDIALOGUE 4"), once it has started (the game
// logs it), skipped with its skip button and the question's yes.
void SkipStoryDialogue(Player& player, const std::string& id, const std::string& prefix);
// Every story dialogue that has started and not closed (as the log tells), skipped.
void SkipOpenStoryDialogues(Player& player, const std::string& prefix);
// From the park's interface, Play and the scene's entrance in the scene selection; the scene shown.
void EnterScene(Player& player, const SampleScene& scene, const std::string& prefix);
// A tutorial's scroll over a hidden-object scene (its parchment's own colour on the screen) hides what
// lies under it, its arrow too, until it is closed: the player clicks it, as its "Click to close" asks,
// and the next one that comes after it, a few at the most. True when none shows any more.
bool CloseTutorialScrolls(Player& player, const std::filesystem::path& game);
// Every item clicked, every movable carried onto its item, again until the scene is won, a tutorial's
// scroll clicked away before each round. Where the save says the scene's interactive item is not done
// yet, its movables must show, and its token must reach the counter. With a last find, the token that
// item brings out is clicked while the win holds the scene (before the park comes back), and must fly; a
// token after the save is pressed as the scene leaves for the park. The tokens the hand was seen to take
// are added to tokens.
void PlayScene(Player& player, const std::filesystem::path& game, const SampleScene& scene, const std::string& prefix,
    int* tokens = nullptr);

// The interactive ids of a scene's placement data in the game database of the game folder: the scene
// offers the item of its interactive index while the index is one of these.
std::vector<std::string> InteractiveIds(const std::filesystem::path& game, const std::string& scene);

// The players of a save in which one player, made as the game makes a new player (its new-profile
// defaults on the sample data folder game), is the current one; a test changes the player and writes it.
ProfileCollection NewPlayerSave(const std::filesystem::path& game, const std::wstring& name);

// The game program on the sample data, in a sandbox of its own (prefix names its folder) with an X
// server of its own.
class ProgramTest : public ::testing::Test, protected GameTest::GameSandbox {
protected:
    explicit ProgramTest(std::string prefix)
        : m_prefix(std::move(prefix))
    {
    }
    void SetUp() override
    {
        ASSERT_FALSE(xServer.PrivateName().empty()) << "Xvfb could not be started";
        const std::string error = Create(
            m_prefix, xServer.PrivateName(), MD3_GAME_DIR, MD3_GAME_BINARY, MD3_GAME_LSAN_SUPPRESSIONS);
        ASSERT_TRUE(error.empty()) << error;
    }
    void TearDown() override
    {
        ExpectNothingMissing();
        Destroy();
    }

    // Fails the test when the program's log names ids missing from its text table (each showed as the
    // id itself) or pictures it could not load (each showed as nothing), naming them. Called before a
    // program is started again (each start writes its log afresh) and when the test ends.
    void ExpectNothingMissing() { GameTest::ExpectNothingMissing(Log()); }

    GameTest::PrivateDisplay xServer;

private:
    std::string m_prefix;
};

} // namespace ProgramPlay
