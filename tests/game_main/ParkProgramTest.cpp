// The real game program on the sample data, played from the park as a hand plays it: a new player goes
// through the menu and the intro to the park, enters each sample scene from its entrance in the park's
// scene selection, plays it to its end by clicking its items where the sample data puts them (or, in a
// clutter scene, where the screen shows them) and is back on the park each time; then asks for an
// upgrade on the park that the coins do not cover. Screenshots go to <build>/screenshots/park-program/.

#include "tests/game_main/ProgramPlay.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/X11Windows.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using GameTest::Child;
using GameTest::Screenshot;
using ProgramPlay::kDesignHeight;
using ProgramPlay::kDesignWidth;
using ProgramPlay::Picture;
using ProgramPlay::Player;
using ProgramPlay::Rect;

// Generous: an instrumented build on a slow shared machine.
constexpr auto kLong = std::chrono::seconds(120);
constexpr auto kShort = std::chrono::seconds(30);
const std::string kShots = "park-program";

// The park in its overview (the scene selection, or the eye button's) shows the whole 5040 x 3150 map
// over the design screen, a third of its size; map points are given from the map's centre.
float OverviewX(float mapX) { return kDesignWidth / 2 + mapX / 3; }
float OverviewY(float mapY) { return kDesignHeight / 2 + mapY / 3; }

// What the player does with a layer of a scene.
enum class Role {
    Find, // an item to find: a click on it
    Carry, // a movable of the interactive item: a click on it, then one on the item
    Item, // the interactive item the movables are carried onto
};

struct Layer {
    const char* name;
    Rect place; // design units, as the scene file gives the layer
    Role role;
};

// A sample scene as tools/sampledata writes it and where its entrance stands on the map (the scene
// panel's position of the entrance of the scene's class name).
struct SampleScene {
    const char* name;
    float entranceX, entranceY;
    std::vector<Layer> layers; // none: a clutter scene, whose items lie at random places
};

const std::vector<SampleScene> kScenes {
    { "SuvenirShop", 2164, 576,
        {
            { "i_lamp_a1", { 160, 140, 90, 120 }, Role::Find },
            { "i_lamp_b1", { 180, 150, 90, 120 }, Role::Find },
            { "i_book_a2", { 420, 600, 100, 70 }, Role::Find },
            { "i_book_b2", { 440, 610, 100, 70 }, Role::Find },
            { "i_clock_a3", { 1300, 180, 96, 96 }, Role::Find },
            { "i_clock_b3", { 1320, 190, 96, 96 }, Role::Find },
            { "ii_revolver_1", { 700, 300, 220, 140 }, Role::Item },
            { "im_revolver_1", { 260, 420, 30, 50 }, Role::Carry },
            { "im_revolver_2", { 1100, 620, 30, 50 }, Role::Carry },
            { "im_revolver_3", { 1480, 460, 30, 50 }, Role::Carry },
        } },
    { "Carousel", 566, 726,
        {
            { "i_hat_a1", { 200, 200, 110, 70 }, Role::Find },
            { "i_hat_b1", { 220, 210, 110, 70 }, Role::Find },
            { "i_key_a2", { 1250, 640, 90, 50 }, Role::Find },
            { "i_key_b2", { 1270, 650, 90, 50 }, Role::Find },
            { "ii_old camera_1", { 760, 320, 160, 130 }, Role::Item },
            { "im_old camera_1", { 300, 560, 60, 40 }, Role::Carry },
            { "im_old camera_2", { 1400, 300, 60, 40 }, Role::Carry },
        } },
    { "ClutterScene1", 2218, 149, {} },
};

// The clutter items of "data/clutterItems.xml" (one picture per type under "Scenes/Clutter/").
const char* const kClutterTypes[] = { "cup", "lamp", "book", "clock", "vase", "hat", "key", "shell", "bell",
    "apple", "fan", "pear", "horn", "boot", "mask", "kite", "glove", "drum" };

// Scene layer pictures carry a 4-pixel border around the layer's rectangle; a point in the inscribed
// ellipse below the name written across the middle shows the picture's own colour.
constexpr float kBorder = 4.0f;
struct Colour {
    int r = 0, g = 0, b = 0;
};
Colour OwnColour(const Picture& picture, float width, float height)
{
    const unsigned char* p = picture.At(int(kBorder + width / 2), int(kBorder + height * 0.8f));
    return { p[0], p[1], p[2] };
}
int Distance(const Colour& c, const unsigned char* p)
{
    return std::abs(c.r - int(p[0])) + std::abs(c.g - int(p[1])) + std::abs(c.b - int(p[2]));
}

// The share of pixels (every fourth in both directions) that changed at all between two screenshots of
// one size: a fade in progress changes nearly all, a bubble drifting over the menu few.
// Within a part of the screen (design units) when given.
double ShareChanged(const Screenshot& a, const Screenshot& b, std::optional<Rect> part = std::nullopt)
{
    if (a.width != b.width || a.height != b.height)
        return 1.0;
    const Rect r = part.value_or(Rect { 0, 0, kDesignWidth, kDesignHeight });
    const int left = int(r.x * float(a.width) / kDesignWidth), top = int(r.y * float(a.height) / kDesignHeight);
    const int right = std::min(a.width, int((r.x + r.width) * float(a.width) / kDesignWidth));
    const int bottom = std::min(a.height, int((r.y + r.height) * float(a.height) / kDesignHeight));
    std::size_t changed = 0, total = 0;
    for (int y = std::max(0, top); y < bottom; y += 4) {
        for (int x = std::max(0, left); x < right; x += 4) {
            const unsigned char *p = a.At(x, y), *q = b.At(x, y);
            ++total;
            if (std::abs(int(p[0]) - int(q[0])) + std::abs(int(p[1]) - int(q[1])) + std::abs(int(p[2]) - int(q[2])) > 3)
                ++changed;
        }
    }
    return total ? double(changed) / double(total) : 0.0;
}

std::string PictureFile(const std::string& scene, std::string layer)
{
    std::replace(layer.begin(), layer.end(), ' ', '_');
    return "Scenes/" + scene + "/" + layer + ".png";
}

class ParkProgram : public ProgramPlay::ProgramTest {
protected:
    ParkProgram()
        : ProgramTest("md3-park")
    {
    }

    void Save(Player& player, const std::string& name)
    {
        if (player.Capture()) {
            EXPECT_TRUE(ProgramPlay::SavePng(player.Shot(), fs::path(ProgramPlay::ScreenshotFolder(kShots)) / name));
        }
    }

    // Waits (a minute at most, or that many seconds) until two screenshots a second apart hardly differ (the menu's lights blink
    // on): the last one kept.
    static bool WaitForStillness(Player& player, int seconds = 60)
    {
        if (!player.Capture())
            return false;
        Screenshot before = player.Shot();
        for (int wait = 0; wait < seconds; ++wait) {
            Player::Settle(1);
            if (!player.Capture())
                return false;
            const bool still = ShareChanged(before, player.Shot()) < 0.05;
            before = player.Shot();
            if (still && wait >= 1)
                return true;
        }
        return false;
    }

    // A new player: the name typed into the new-player dialog, Play, the intro skipped, the first story
    // dialogue skipped; the park's interface on show.
    void ToThePark(GameTest::XDisplay& display, Child& program, Player& player)
    {
        ASSERT_TRUE(player.WaitForLog("on to the main menu", kLong)) << player.Failure("park-program-menu.png");
        // The menu fades in and the new-player dialog drops down, slower on a busy machine: each step
        // once the screen holds still. A name typed, OK, Play; the intro skipped as soon as it shows the
        // skip button. Again while no park follows (over the menu, the clicks on the dialog's places
        // meet nothing that reacts).
        bool onPark = false;
        for (int attempt = 0; attempt < 4 && !onPark && !program.ExitStatus(); ++attempt) {
            ASSERT_TRUE(WaitForStillness(player)) << player.Failure("park-program-menu.png");
            player.Click(840, 476); // the name field
            display.Type("Ann");
            player.Click(840, 628); // OK
            ASSERT_TRUE(WaitForStillness(player)) << player.Failure("park-program-menu.png");
            const Screenshot menu = player.Shot();
            player.Click(462, 402); // Play
            if (!player.WaitForChange(menu, 0.5, std::chrono::seconds(20)))
                continue;
            for (int skip = 0; skip < 10 && !onPark && !program.ExitStatus(); ++skip) {
                Player::Settle(3);
                player.Click(1553, 45); // the intro's skip button, top right over its letterbox
                onPark = player.WaitForLog("ScrollMap:", std::chrono::seconds(5));
            }
        }
        ASSERT_TRUE(onPark) << "no park after the intro " << player.Failure("park-program-park.png");
        ASSERT_TRUE(player.WaitForLog("Next text line", kLong)) << player.Failure("park-program-dialogue.png");
        Player::Settle(2);
        ASSERT_TRUE(player.Capture());
        const Screenshot dialogue = player.Shot();
        player.Click(840, 825); // the dialogue's skip button
        Player::Settle(2);
        player.Click(725, 635); // yes
        ASSERT_TRUE(player.WaitForChange(dialogue, 0.1, kShort))
            << "the dialogue did not close " << player.Failure("park-program-skip.png");
        Player::Settle(2);
    }

    // From the park's interface, Play and the scene's entrance in the scene selection; the scene shown.
    void EnterScene(Player& player, const SampleScene& scene)
    {
        const std::string started = std::string("Ispy start:\t'") + scene.name + "'";
        const std::size_t visits = player.CountLogged(started);
        const std::size_t boards = player.CountLogged("SetBoardState(1)");
        ASSERT_TRUE(player.Capture());
        const Screenshot park = player.Shot();
        player.Click(1382, 972); // the park's Play: the scene selection over the whole map
        ASSERT_TRUE(player.WaitForChange(park, 0.3, kLong)) << player.Failure("park-program-selection.png");
        Player::Settle(4);
        player.Click(OverviewX(scene.entranceX), OverviewY(scene.entranceY));
        ASSERT_TRUE(player.WaitForLog(started, kLong, visits + 1))
            << scene.name << "'s entrance " << player.Failure("park-program-entrance.png");
        ASSERT_TRUE(player.WaitForLog("SetBoardState(1)", kLong, boards + 1))
            << scene.name << " " << player.Failure("park-program-scene.png");
        // Faded in: the screen holds still but for the scene's sparkles.
        Player::Settle(2);
        WaitForStillness(player, 20);
    }

    // After the win: back on the park, its interface shown again.
    void BackOnThePark(Player& player, const std::string& scene)
    {
        ASSERT_TRUE(player.WaitForLog("To parkScreen from ISPY", kLong, ++parkReturns))
            << scene << " " << player.Failure("park-program-back.png");
        Player::Settle(8);
        Save(player, "park-after-" + scene + ".png");
    }

    // Mirrored or not: the side on which the screen shows the items' own colours.
    bool Mirrored(Player& player, const SampleScene& scene)
    {
        long plain = 0, mirrored = 0;
        const Screenshot& shot = player.Shot();
        const auto seen = [&](float x, float y) {
            const int wx = std::clamp(int(x * float(shot.width) / kDesignWidth), 0, shot.width - 1);
            const int wy = std::clamp(int(y * float(shot.height) / kDesignHeight), 0, shot.height - 1);
            return shot.At(wx, wy);
        };
        for (const Layer& layer : scene.layers) {
            if (layer.role != Role::Find)
                continue;
            const std::optional<Picture> picture = ProgramPlay::LoadPicture(game / PictureFile(scene.name, layer.name));
            EXPECT_TRUE(picture) << layer.name;
            if (!picture)
                continue;
            const Colour own = OwnColour(*picture, layer.place.width, layer.place.height);
            const float x = layer.place.x + layer.place.width / 2, y = layer.place.y + layer.place.height * 0.8f;
            plain += Distance(own, seen(x, y));
            mirrored += Distance(own, seen(kDesignWidth - x, y));
        }
        return mirrored < plain;
    }

    // Every item clicked, every movable carried onto its item, again until the scene is won.
    void PlayScene(Player& player, const SampleScene& scene)
    {
        ASSERT_TRUE(player.Capture());
        const bool mirrored = Mirrored(player, scene);
        std::cout << scene.name << ": the visit is " << (mirrored ? "mirrored" : "not mirrored") << "\n";
        const auto centreX = [&](const Rect& r) {
            const float x = r.x + r.width / 2;
            return mirrored ? kDesignWidth - x : x;
        };
        const auto centreY = [](const Rect& r) { return r.y + r.height / 2; };
        Rect item {};
        for (const Layer& layer : scene.layers) {
            if (layer.role == Role::Item)
                item = layer.place;
        }
        const std::size_t wins = player.CountLogged("Ispy:\t BS_Win");
        const auto won = [&] { return player.Logged("Ispy:\t BS_Win", wins + 1); };
        for (int pass = 0; pass < 4 && !won(); ++pass) {
            for (const Layer& layer : scene.layers) {
                if (won())
                    break;
                if (layer.role == Role::Find) {
                    player.Click(centreX(layer.place), centreY(layer.place));
                    Player::Settle(1);
                } else if (layer.role == Role::Carry) {
                    player.Click(centreX(layer.place), centreY(layer.place));
                    Player::Settle(1);
                    player.Click(centreX(item), centreY(item));
                    Player::Settle(2);
                }
            }
        }
        ASSERT_TRUE(player.WaitForLog("Ispy:\t BS_Win", kShort, wins + 1))
            << scene.name << " not won " << player.Failure("park-program-win.png");
        Save(player, std::string(scene.name) + "-won.png");
    }

    // A clutter scene: the items lie at random places and angles, each with its copy; the player looks
    // for two separate places of one item's colour on the screen and clicks both (the first selects, the
    // second takes the pair), until the scene is won.
    void PlayClutter(Player& player)
    {
        struct Kind {
            std::string type;
            Colour colour;
        };
        std::vector<Kind> kinds;
        for (const char* type : kClutterTypes) {
            const std::string file = std::string("Scenes/Clutter/i_") + type + "_1.png";
            const std::optional<Picture> picture = ProgramPlay::LoadPicture(game / file);
            ASSERT_TRUE(picture) << file;
            kinds.push_back({ type,
                OwnColour(*picture, float(picture->width) - 2 * kBorder, float(picture->height) - 2 * kBorder) });
        }
        const std::size_t wins = player.CountLogged("Ispy:\t BS_Win");
        const auto won = [&] { return player.Logged("Ispy:\t BS_Win", wins + 1); };
        for (int round = 0; round < 12 && !won(); ++round) {
            ASSERT_TRUE(player.Capture());
            const Screenshot shot = player.Shot();
            const int step = 3, bottom = int(855.0f * float(shot.height) / kDesignHeight) - 4;
            // A point of the colour whose neighbours (a few pixels away) are of it too: inside the item.
            const auto inside = [&](const Colour& colour, int x, int y) {
                for (const auto& [dx, dy] : { std::pair { 0, 0 }, { -4, 0 }, { 4, 0 }, { 0, -4 }, { 0, 4 } }) {
                    const int px = x + dx, py = y + dy;
                    if (px < 0 || py < 0 || px >= shot.width || py >= bottom
                        || Distance(colour, shot.At(px, py)) > 12)
                        return false;
                }
                return true;
            };
            bool clicked = false;
            for (const Kind& kind : kinds) {
                std::vector<std::pair<int, int>> points;
                for (int y = 4; y < bottom; y += step) {
                    for (int x = 4; x < shot.width - 4; x += step) {
                        if (inside(kind.colour, x, y))
                            points.emplace_back(x, y);
                    }
                }
                if (points.empty())
                    continue;
                // The first point, and the one farthest from it: one on each copy when they lie apart.
                const auto first = points.front();
                auto second = first;
                long far = 0;
                for (const auto& p : points) {
                    const long d = long(p.first - first.first) * (p.first - first.first)
                        + long(p.second - first.second) * (p.second - first.second);
                    if (d > far) {
                        far = d;
                        second = p;
                    }
                }
                if (far < 60L * 60L)
                    continue;
                const auto designX = [&](int x) { return float(x) * kDesignWidth / float(shot.width); };
                const auto designY = [&](int y) { return float(y) * kDesignHeight / float(shot.height); };
                player.Click(designX(first.first), designY(first.second));
                Player::Settle(std::chrono::milliseconds(600));
                player.Click(designX(second.first), designY(second.second));
                Player::Settle(std::chrono::milliseconds(1500));
                clicked = true;
                if (won())
                    break;
            }
            if (!clicked)
                Player::Settle(2);
        }
        ASSERT_TRUE(player.WaitForLog("Ispy:\t BS_Win", kShort, wins + 1))
            << "the clutter scene not won " << player.Failure("park-program-clutter.png");
        Save(player, "ClutterScene1-won.png");
    }

    // The carousel's next look asked for: the eye button's overview, a click on the carousel there (the
    // camera centres it), a click on it (its upgrade panel, the next level at 50), the panel's second
    // level. The coins the scenes paid a new player (20) are not enough: the purchase is refused with
    // the "not enough gold" pop-up over the panel and the money counter stays as it was. Screenshots
    // before and after.
    void AskForTheCarouselsNextLook(Player& player)
    {
        ASSERT_TRUE(player.Capture());
        const Screenshot park = player.Shot();
        player.Click(840, 37); // the eye button
        ASSERT_TRUE(player.WaitForChange(park, 0.3, kLong)) << "no overview " << player.Failure("park-program-eye.png");
        Player::Settle(3);
        Save(player, "park-overview.png");
        player.Click(OverviewX(kCarouselX), OverviewY(kCarouselY));
        Player::Settle(5);
        Save(player, "park-before-upgrade.png");
        player.Click(kDesignWidth / 2, kDesignHeight / 2); // the carousel, now in the middle
        Player::Settle(2);
        WaitForStillness(player, 10); // the panel opened
        const Screenshot panel = player.Shot();
        Save(player, "park-upgrade-panel.png");
        // A level the player cannot pay: the panel's second, then its third (a look beyond the one on show
        // either way). On a busy machine the panel may still be settling and miss the first click or the
        // hover (the hint shows on the pointer entering the button), so while no pop-up came the hand
        // leaves the button and comes back to click again.
        bool refusedShown = false;
        for (int attempt = 0; attempt < 4 && !refusedShown; ++attempt) {
            const float buttonX = kDesignWidth / 2 + (attempt < 2 ? 0.0f : 160.0f), buttonY = kDesignHeight / 2 + 160 + 30;
            // The hint stands above and right of its button.
            const Rect popUp { buttonX, buttonY - 175, 180, 80 };
            if (attempt > 0) {
                player.Point(buttonX - 60, buttonY - 120);
                Player::Settle(1);
                player.Point(buttonX, buttonY);
                Player::Settle(1);
            }
            player.Click(buttonX, buttonY);
            refusedShown = GameTest::WaitFor(
                [&] { return player.Capture() && ShareChanged(panel, player.Shot(), popUp) > 0.3; },
                std::chrono::seconds(10));
        }
        EXPECT_TRUE(refusedShown) << "no pop-up over the panel " << player.Failure("park-program-refused.png");
        const Screenshot refused = player.Shot();
        Save(player, "park-upgrade-refused.png");
        EXPECT_EQ(ShareChanged(panel, refused, kMoneyCounter), 0.0) << "the money counter changed";
    }

    // The carousel's looks on the map, from the map's centre (tools/sampledata: 220 x 200 at 3350, 2000).
    static constexpr float kCarouselX = 3350 + 110 - 2520, kCarouselY = 2000 + 100 - 1575;
    // The park's money counter (its coins and their number).
    static constexpr Rect kMoneyCounter { 250, 820, 100, 45 };

    std::size_t parkReturns = 0;
};

// Every sample scene with an entrance on the park (besides the Ferris wheel's, which the new player's
// first visit plays), entered from the park's scene selection and played to its end, back on the park
// after each.
TEST_F(ParkProgram, EverySampleSceneIsEnteredFromTheParkAndWonThenAnUpgradeIsAskedFor)
{
    GameTest::XDisplay display(xServer.PrivateName());
    ASSERT_TRUE(display.IsOpen());
    Child program(game / "marrowdeep3", game, environment, root / "output.txt");
    ASSERT_GT(program.Pid(), 0);
    Player player(display, program, *this);
    const auto started = Clock::now();
    ToThePark(display, program, player);
    if (HasFatalFailure())
        return;
    Save(player, "park-start.png");
    for (const SampleScene& scene : kScenes) {
        EnterScene(player, scene);
        if (HasFatalFailure())
            return;
        Save(player, std::string(scene.name) + "-start.png");
        if (scene.layers.empty())
            PlayClutter(player);
        else
            PlayScene(player, scene);
        if (HasFatalFailure())
            return;
        BackOnThePark(player, scene.name);
        if (HasFatalFailure())
            return;
        std::cout << scene.name << " won and back on the park at "
                  << std::chrono::duration<double>(Clock::now() - started).count() << " s\n";
    }
    AskForTheCarouselsNextLook(player);
}

} // namespace
