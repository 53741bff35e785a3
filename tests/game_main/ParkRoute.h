#pragma once
// A new player's way through the park of the real game program, as a hand plays it: through the menu and
// the intro to the park, each sample scene entered from its entrance in the park's scene selection,
// played to its end by clicking its items where the sample data puts them (or, in a clutter scene, where
// the screen shows them) and left for the park, with the story between the scenes: the first quest
// place's dialogue offers the lamp quest, which the player takes; the lamp found in the clutter scene
// completes it (its pop-up, its gold on the money counter); the dialogues of two and three scenes won are
// skipped. Then the carousel's next look can be bought with the coins the scenes paid. After each scene the
// save holds the player's puzzle tokens with those the hand took in it. Shared by the park program tests
// and the playthrough.

#include "tests/game_main/ProgramPlay.h"
#include "tests/game_main/ProgramUnderTest.h"
#include "tests/game_main/X11Windows.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ProgramPlay {

// Scenes of the sample data (tools/sampledata, scenes.py) and their entrances on the map: the souvenir shop
// and the carousel, each with an interactive item whose movables lie about the scene, and the clutter
// scene, whose items lie at random places.
inline SampleScene SuvenirShopScene()
{
    SampleScene scene { "SuvenirShop", 2164, 576,
        {
            { "i_lamp_a1", { 160, 140, 90, 120 }, Role::Find },
            { "i_lamp_b1", { 180, 150, 90, 120 }, Role::Find },
            { "i_book_a2", { 420, 600, 100, 70 }, Role::Find },
            { "i_book_b2", { 440, 610, 100, 70 }, Role::Find },
            { "i_clock_a3", { 1300, 180, 96, 96 }, Role::Find },
            { "i_clock_b3", { 1320, 190, 96, 96 }, Role::Find },
            { "i_revolver_1_ii", { 350, 400, 260, 200 }, Role::Item },
            { "im_revolver_1", { 260, 420, 30, 50 }, Role::Carry },
            { "im_revolver_2", { 1100, 620, 30, 50 }, Role::Carry },
            { "im_revolver_3", { 1480, 460, 30, 50 }, Role::Carry },
        } };
    for (const Layer& layer : DealLayers(scene.name))
        scene.layers.push_back(layer);
    // The riddle's hourglass is found last: its token first comes out with the win. The broken plate's
    // token, out since the plate's first piece, is left for the scene's fade to the park.
    scene.lastFind = "i_hourglass_a6_r";
    scene.lastFindsToken = { "puzzle_hourglass", { 1270, 100, 56, 56 }, Role::Collect };
    scene.tokenAfterTheSave = { "puzzle_plate", { 1050, 190, 56, 56 }, Role::Collect };
    return scene;
}

inline SampleScene CarouselScene()
{
    SampleScene scene { "Carousel", 566, 726,
        {
            { "i_hat_a1", { 200, 200, 110, 70 }, Role::Find },
            { "i_hat_b1", { 220, 210, 110, 70 }, Role::Find },
            { "i_key_a2", { 1250, 640, 90, 50 }, Role::Find },
            { "i_key_b2", { 1270, 650, 90, 50 }, Role::Find },
            { "i_old camera_1_ii", { 760, 320, 160, 130 }, Role::Item },
            { "im_old camera_1", { 300, 560, 60, 40 }, Role::Carry },
            { "im_old camera_2", { 1400, 300, 60, 40 }, Role::Carry },
        } };
    for (const Layer& layer : DealLayers(scene.name))
        scene.layers.push_back(layer);
    return scene;
}

inline SampleScene ClutterScene() { return { "ClutterScene1", 2218, 149, {} }; }

// The clutter items of "data/clutterItems.xml" (one picture per type under "Scenes/Clutter/"), and the
// one the lamp quest of the first quest place asks for.
inline constexpr const char* kClutterTypes[] = { "cup", "lamp", "book", "clock", "vase", "hat", "key", "shell", "bell",
    "apple", "fan", "pear", "horn", "boot", "mask", "kite", "glove", "drum" };
inline constexpr const char* kQuestKind = "lamp";

class ParkRoute : public ProgramTest {
protected:
    // prefix names the sandbox's folder, shotsPrefix the screenshots kept for a failure's report, folder
    // the folder (under the build's screenshot folder) of the screenshots taken on the way.
    ParkRoute(std::string prefix, std::string shotsPrefix, std::string folder)
        : ProgramTest(std::move(prefix))
        , shots(std::move(shotsPrefix))
        , m_folder(std::move(folder))
    {
    }

    // The program started, a new player (of that name) brought to the park, and each scene entered from
    // its entrance, won and left for the park; the player stays at the park's interface. The steps of the
    // way to the park are told to seen.
    void PlayFromThePark(Player& player, GameTest::Child& program, GameTest::XDisplay& display,
        const std::string& name, const std::vector<SampleScene>& scenes, const StepSeen& seen = {})
    {
        m_started = std::chrono::steady_clock::now();
        NewPlayerToThePark(display, program, player, name, shots, seen);
        if (HasFatalFailure())
            return;
        const std::wstring wide(name.begin(), name.end());
        tokens = NewPlayerSave(game, wide).profiles[wide].puzzleTokens;
        Save(player, shots + "-start.png");
        std::cout << "On the park at " << SecondsSinceStart() << " s\n";
        PlayScenes(player, scenes);
    }

    // From the park's interface, each scene entered from its entrance, won and left for the park (the
    // story's steps between them as PlayFromThePark tells).
    void PlayScenes(Player& player, const std::vector<SampleScene>& scenes)
    {
        for (const SampleScene& scene : scenes) {
            // After the first scene won the map shows the first quest place in its middle, and Play waits
            // for the dialogue a click there starts.
            if (parkReturns == 1) {
                OpenTheFirstQuestPlace(player);
                if (HasFatalFailure())
                    return;
            }
            std::optional<Screenshot> moneyBefore;
            if (scene.layers.empty()) {
                ASSERT_TRUE(player.Capture());
                moneyBefore = player.Shot();
            }
            EnterScene(player, scene, shots);
            if (HasFatalFailure())
                return;
            Save(player, std::string(scene.name) + "-start.png");
            int taken = 0;
            if (scene.layers.empty())
                PlayClutter(player, &taken);
            else {
                PlayScene(player, game, scene, shots, &taken);
                if (!HasFatalFailure())
                    Save(player, std::string(scene.name) + "-won.png");
            }
            if (HasFatalFailure())
                return;
            BackOnThePark(player, scene.name);
            if (HasFatalFailure())
                return;
            // The win saved the player: the tokens the player had and those the hand took in the scene.
            if (tokens) {
                *tokens += taken;
                const std::optional<PlayerProfile> saved = player.SavedPlayer();
                ASSERT_TRUE(saved) << "no current player in the save after " << scene.name;
                EXPECT_EQ(saved->puzzleTokens, *tokens)
                    << "the save after " << scene.name << " holds another count of puzzle tokens than the player's "
                    << "before the scene and the " << taken << " the hand was seen to take there";
                *tokens = saved->puzzleTokens;
            }
            if (moneyBefore) {
                ASSERT_TRUE(player.Capture());
                EXPECT_GT(ShareChanged(*moneyBefore, player.Shot(), kMoneyCounter), 0.02)
                    << "the money counter did not count up the quest's gold";
            }
            std::cout << scene.name << " won and back on the park at " << SecondsSinceStart() << " s\n";
        }
        EXPECT_FALSE(player.Logged("has no entrance on the map")) << "a sample scene the park cannot reach";
    }

    double SecondsSinceStart() const
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_started).count();
    }

    // A screenshot of the way, saved under that name.
    virtual void Save(Player& player, const std::string& name)
    {
        if (player.Capture()) {
            EXPECT_TRUE(SavePng(player.Shot(), std::filesystem::path(ScreenshotFolder(m_folder)) / name));
        }
    }

    // After the win: back on the park, its interface shown again, and the story's dialogues of the
    // scenes won so far skipped: the fourth after two, the sixth and the next (with the glove quest's
    // banner) after three.
    void BackOnThePark(Player& player, const std::string& scene)
    {
        ASSERT_TRUE(player.WaitForLog("To parkScreen from ISPY", kRouteLong, ++parkReturns))
            << scene << " " << player.Failure(shots + "-back.png");
        Player::Settle(8);
        Save(player, "park-after-" + scene + ".png");
        const std::vector<std::string> dialogues = parkReturns == 2 ? std::vector<std::string> { "STORYDIALOGUE 4" }
            : parkReturns == 3 ? std::vector<std::string> { "STORYDIALOGUE 6", "STORYDIALOGUE 6B" }
                               : std::vector<std::string> {};
        for (const std::string& dialogue : dialogues) {
            SkipStoryDialogue(player, dialogue, shots);
            if (HasFatalFailure())
                return;
        }
        if (!dialogues.empty()) {
            Player::Settle(2);
            player.WaitForStillness(10);
            Save(player, "park-after-" + scene + "-dialogues.png");
        }
        // The glove quest's last dialogue brings a tutorial over the park.
        if (parkReturns == 3)
            CloseTheParkTutorial(player, "park-tutorial.png");
    }

    // The pop-up of a new area over the park, clicked away once it takes a click (a second after it
    // shows), and the area's dialogue that follows it skipped. A click before then meets nothing: the
    // player clicks again while no dialogue starts.
    void CloseTheNewAreaPopup(Player& player, const std::string& dialogue)
    {
        const std::string starts = "Story:\tdialogue starts: " + dialogue;
        for (int click = 0; click < 20 && !player.Logged(starts); ++click) {
            Player::Settle(1);
            player.Click(kDesignWidth / 2, 525); // the pop-up, in the middle
            player.WaitForLog(starts, std::chrono::seconds(3));
        }
        Save(player, "area-" + dialogue + ".png");
        SkipStoryDialogue(player, dialogue, shots);
        Player::Settle(2);
    }

    // A story dialogue that asks for a tutorial over the park brings its scroll, which a click on it
    // takes away, or, where a click met the scroll's "?", the tutorial page, whose close button, top
    // right, takes it away. Either may come (and take clicks) only a while after the dialogue on a busy
    // machine: the player waits for it, clicks it away, and clicks again while it stays.
    void CloseTheParkTutorial(Player& player, const std::string& shot)
    {
        // The page's close button: its frame is a ring round a clear middle, its round fill shows there.
        const std::optional<Picture> button = LoadPicture(game / "Images/Tutorial/CloseButtonFill.png");
        const std::optional<Picture> scroll = LoadPicture(game / "Images/Tutorial/TutorialBack.png");
        ASSERT_TRUE(button && scroll);
        const unsigned char* own = button->At(button->width / 2, button->height * 3 / 4);
        const Colour colour { own[0], own[1], own[2] };
        const Colour scrollColour
            = OwnColour(*scroll, float(scroll->width) - 2 * kBorder, float(scroll->height) - 2 * kBorder);
        // Both on the last capture.
        const auto pageShown = [&] {
            int points = 0, shown = 0;
            for (float dy = -24; dy <= 24; dy += 6) {
                for (float dx = -24; dx <= 24; dx += 6) {
                    const Screenshot& shot = player.Shot();
                    ++points;
                    shown += Distance(colour,
                                 shot.At(int((kTutorialClose.first + dx) * float(shot.width) / kDesignWidth),
                                     int((kTutorialClose.second + dy) * float(shot.height) / kDesignHeight)))
                        < 24;
                }
            }
            return shown * 3 >= points;
        };
        const auto scrollAt
            = [&] { return pageShown() ? std::nullopt : FindColour(player.Shot(), scrollColour); };
        const auto tutorialShown = [&] { return player.Capture() && (pageShown() || scrollAt()); };
        EXPECT_TRUE(GameTest::WaitFor(tutorialShown, kRouteShort))
            << "no tutorial " << player.Failure(shots + "-tutorial.png");
        Save(player, shot);
        bool closed = false;
        for (int attempt = 0; attempt < 4 && !closed; ++attempt) {
            if (!player.Capture())
                break;
            if (pageShown())
                player.Click(kTutorialClose.first, kTutorialClose.second);
            else if (const auto at = scrollAt())
                player.Click(at->first, at->second);
            closed = GameTest::WaitFor([&] { return !tutorialShown(); }, std::chrono::seconds(15));
        }
        EXPECT_TRUE(closed) << "the tutorial stays " << player.Failure(shots + "-tutorial.png");
        player.WaitForStillness(10);
    }

    // Play, which takes the map to the first quest place instead of the scene selection; a click on the
    // place, now in the middle of the screen, starts the story's third dialogue. The player clicks it
    // through: one of its lines offers the lamp quest on a card, whose Accept takes it.
    void OpenTheFirstQuestPlace(Player& player)
    {
        player.WaitForStillness(10);
        const std::string started = "Story:\tdialogue starts: STORYDIALOGUE 3";
        for (int attempt = 0; attempt < 3 && !player.Logged(started); ++attempt) {
            player.Click(1382, 972); // Play
            Player::Settle(3);
            player.WaitForStillness(10);
            Save(player, shots + "-quest-place.png");
            player.Click(kDesignWidth / 2, kDesignHeight / 2);
            player.WaitForLog(started, std::chrono::seconds(10));
        }
        ASSERT_TRUE(player.Logged(started)) << "no third dialogue " << player.Failure(shots + "-quest-place-failed.png");
        const std::string closed = "Story:\tdialogue closed: STORYDIALOGUE 3";
        bool cardShot = false;
        for (int click = 0; click < 24 && !player.Logged(closed); ++click) {
            Player::Settle(2);
            if (!cardShot && !player.Logged("Quests:\tquest accepted:") && click >= 3) {
                ASSERT_TRUE(player.Capture());
                Save(player, shots + "-third-dialogue-" + std::to_string(click) + ".png");
            }
            if (player.Logged("Quests:\tquest accepted:"))
                cardShot = true;
            player.Click(kAccept.first, kAccept.second); // a line on, or the card's Accept
        }
        ASSERT_TRUE(player.Logged(closed)) << "the third dialogue stays " << player.Failure(shots + "-quest.png");
        EXPECT_TRUE(player.Logged("Quests:\tquest accepted: FINDLAMP")) << "the lamp quest was not taken";
        Player::Settle(2);
        player.WaitForStillness(10);
    }
    // The close button of the tutorial page that the scroll's "?" opens over the park.
    static constexpr std::pair<float, float> kTutorialClose { 1440, 153 };
    // The Accept button of the quest card that the third dialogue shows over its giver, right of the centre.
    static constexpr std::pair<float, float> kAccept { 1392, 552 };

    // A clutter scene: the items lie at random places and angles, each with its copy; the player looks
    // for two separate places of one item's colour on the screen and clicks both (the first selects, the
    // second takes the pair), until the scene is won. A tutorial window over the scene (the one about the
    // quest comes as the scene starts) may hide items: the player clicks it away first. The lamp, the
    // quest's item, is taken first; while one of its copies lies hidden under others the player takes one
    // other pair at a time and looks again, and keeps the pair that would win the scene until the lamp is
    // found, moving items aside (the lamp's own copy first: its copy may lie under it) onto free places.
    // The scene's puzzle token lies among the items: where it shows when one pair is left, the player lays
    // that pair's first copy over it and the other beside it, takes the pair and at once presses the token,
    // the copy still fading out over it; the token must fly before the scene ends, and is added to tokens.
    void PlayClutter(Player& player, int* tokens = nullptr)
    {
        const std::optional<Picture> tutorialPicture = LoadPicture(game / "Images/Tutorial/TutorialBack.png");
        ASSERT_TRUE(tutorialPicture);
        const Colour tutorial = OwnColour(*tutorialPicture, float(tutorialPicture->width) - 2 * kBorder,
            float(tutorialPicture->height) - 2 * kBorder);
        struct Kind {
            std::string type;
            Colour colour;
            float span; // the longest line across one copy, in design units, whatever its angle
        };
        std::vector<Kind> kinds;
        for (const char* type : kClutterTypes) {
            const std::string file = std::string("Scenes/Clutter/i_") + type + "_1.png";
            const std::optional<Picture> picture = LoadPicture(game / file);
            ASSERT_TRUE(picture) << file;
            const float width = float(picture->width) - 2 * kBorder, height = float(picture->height) - 2 * kBorder;
            kinds.push_back({ type, OwnColour(*picture, width, height), std::hypot(width, height) });
        }
        std::stable_partition(
            kinds.begin(), kinds.end(), [](const Kind& kind) { return kind.type == kQuestKind; });
        // The scene keeps one of its tokens, each of a colour of its own.
        std::vector<Colour> tokenColours;
        for (const char* file : { "Scenes/Clutter/puzzle_clutter_1.png", "Scenes/Clutter/puzzle_clutter_2.png" }) {
            const std::optional<Picture> picture = LoadPicture(game / file);
            ASSERT_TRUE(picture) << file;
            tokenColours.push_back(OwnColour(*picture, 56, 56));
        }
        // The flights and the scene's ends logged before the token was pressed.
        std::optional<std::size_t> tokenFlights;
        std::size_t endsBeforeToken = 0;
        const std::string questPairRemoved = std::string("RemovePair i_") + kQuestKind + "_1";
        const std::size_t questPairs = player.CountLogged(questPairRemoved);
        const auto lampTaken = [&] { return player.Logged(questPairRemoved, questPairs + 1); };
        const std::size_t pairsBefore = player.CountLogged("RemovePair ");
        const std::size_t dropsBefore = player.CountLogged("DropObject ");
        int questLooks = 0; // fresh looks taken for the lamp's pair, three at the most
        // Where items were moved aside (window pixels): those are not moved again.
        std::vector<std::pair<int, int>> movedTo;
        bool uncovering = true; // until no item is left to move aside, or no free place for it
        std::map<std::string, int> misses; // pairs clicked and not taken, by kind, since the last move aside
        const std::size_t wins = player.CountLogged("Ispy:\t BS_Win");
        const auto won = [&] { return player.Logged("Ispy:\t BS_Win", wins + 1); };
        // The lamp pays the quest taken on the park: its pop-up lays out its reward line (logged).
        const std::size_t rewards = player.CountLogged("new posX = ");
        bool questShown = false;
        const auto questPopup = [&] {
            if (questShown || player.CountLogged("new posX = ") == rewards)
                return;
            questShown = true;
            Player::Settle(1);
            Save(player, "ClutterScene1-quest-completed.png");
        };
        for (int round = 0; round < 60 && !won(); ++round) {
            ASSERT_TRUE(player.Capture());
            Screenshot shot = player.Shot();
            const int step = 3, bottom = int(855.0f * float(shot.height) / kDesignHeight) - 4;
            // A point of the colour whose neighbours (a few pixels away) are of it too: inside the item.
            const auto inside = [&](const Colour& colour, int x, int y) {
                for (const auto& [dx, dy] :
                    { std::pair { 0, 0 }, { -4, 0 }, { 4, 0 }, { 0, -4 }, { 0, 4 } }) {
                    const int px = x + dx, py = y + dy;
                    if (px < 0 || py < 0 || px >= shot.width || py >= bottom
                        || Distance(colour, shot.At(px, py)) > 12)
                        return false;
                }
                return true;
            };
            const auto pointsOf = [&](const Colour& colour) {
                std::vector<std::pair<int, int>> points;
                for (int y = 4; y < bottom; y += step) {
                    for (int x = 4; x < shot.width - 4; x += step) {
                        if (inside(colour, x, y))
                            points.emplace_back(x, y);
                    }
                }
                return points;
            };
            const auto apart = [](const std::pair<int, int>& a, const std::pair<int, int>& b) {
                return long(a.first - b.first) * (a.first - b.first)
                    + long(a.second - b.second) * (a.second - b.second);
            };
            const auto designX = [&](int x) { return float(x) * kDesignWidth / float(shot.width); };
            const auto designY = [&](int y) { return float(y) * kDesignHeight / float(shot.height); };
            const auto windowX = [&](float x) { return int(x * float(shot.width) / kDesignWidth); };
            const auto windowY = [&](float y) { return int(y * float(shot.height) / kDesignHeight); };
            // A tutorial window: a click on it closes it.
            if (const std::vector<std::pair<int, int>> window = pointsOf(tutorial); window.size() >= 50) {
                player.Click(
                    designX(window[window.size() / 2].first), designY(window[window.size() / 2].second));
                Player::Settle(2);
                ASSERT_TRUE(player.Capture());
                shot = player.Shot();
            }
            const bool lampWasTaken = lampTaken();
            // A visit before the third scene won asks for ten pairs (the counter under the scene says so):
            // the tenth waits for the lamp.
            const bool lastPairLeft = player.CountLogged("RemovePair ") - pairsBefore + 1 >= 10;
            bool clicked = false;
            for (const Kind& kind : kinds) {
                const std::vector<std::pair<int, int>> points = pointsOf(kind.colour);
                if (points.empty())
                    continue;
                // The first point, and one on the other copy: the farthest from it outside the patch of
                // the colour the first lies in, or, where the copies overlap in one patch, the farthest
                // when it lies farther off than one copy reaches. Two points on one copy select it and
                // put it back.
                const auto first = points.front();
                std::map<std::pair<int, int>, std::size_t> index;
                for (std::size_t i = 0; i < points.size(); ++i)
                    index.emplace(points[i], i);
                std::vector<bool> joined(points.size(), false);
                joined[0] = true;
                for (std::vector<std::size_t> open { 0 }; !open.empty();) {
                    const auto [x, y] = points[open.back()];
                    open.pop_back();
                    for (const int dy : { -step, 0, step }) {
                        for (const int dx : { -step, 0, step }) {
                            const auto next = index.find({ x + dx, y + dy });
                            if (next != index.end() && !joined[next->second]) {
                                joined[next->second] = true;
                                open.push_back(next->second);
                            }
                        }
                    }
                }
                const long reach = long(kind.span * float(shot.width) / kDesignWidth) + 8;
                std::optional<std::pair<int, int>> other, farthest;
                for (std::size_t i = 0; i < points.size(); ++i) {
                    std::optional<std::pair<int, int>>& best = joined[i] ? farthest : other;
                    if (!best || apart(points[i], first) > apart(*best, first))
                        best = points[i];
                }
                if (!other && farthest && apart(*farthest, first) > reach * reach)
                    other = farthest;
                // Two patches of one copy (another item lying across it) are taken for two copies once
                // or twice; then the kind counts as showing in one place.
                if (!other || apart(*other, first) < 60L * 60L || misses[kind.type] >= 2) {
                    if (kind.type == kQuestKind && !lampWasTaken)
                        std::cout << "clutter round " << round << ": the lamp shows in one place only\n";
                    continue;
                }
                if (kind.type != kQuestKind && !lampWasTaken && lastPairLeft && uncovering)
                    break;
                // Each click lifts the item and puts it down again: it counts once the game logs the drop.
                // One the game did not take is not followed by the second: the player looks again.
                const auto clickTaken = [&](const std::pair<int, int>& at) {
                    const std::size_t drops = player.CountLogged("DropObject ");
                    player.Click(designX(at.first), designY(at.second));
                    return player.WaitForLog("DropObject ", kRouteShort, drops + 1);
                };
                clicked = true;
                const std::string removed = "RemovePair i_" + kind.type + "_";
                const std::size_t removals = player.CountLogged(removed);
                std::pair<int, int> selectAt = first, pairAt = *other;
                // A round may take several pairs: whether this one wins is counted now, and the token looked
                // for on the screen as it is now (the pairs taken before have faded out).
                std::optional<std::pair<int, int>> tokenAt;
                if (!tokenFlights && player.CountLogged("RemovePair ") - pairsBefore + 1 >= 10) {
                    ASSERT_TRUE(player.Capture());
                    shot = player.Shot();
                    tokenAt = tokenPoint(pointsOf, tokenColours);
                    if (!tokenAt)
                        std::cout << "clutter round " << round << ": the token does not show\n";
                }
                if (tokenAt) {
                    // Beside the token, out of reach of a copy over the token and of the first copy where it
                    // lies, inside the play area.
                    const int away = windowX(kind.span + 40);
                    const long reachOf = long(windowX(kind.span + 10));
                    std::optional<std::pair<int, int>> beside;
                    for (const auto& [dx, dy] : { std::pair { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 } }) {
                        const std::pair<int, int> at { tokenAt->first + dx * away, tokenAt->second + dy * away };
                        if (!beside && at.first > windowX(100) && at.first < windowX(1580) && at.second > windowY(80)
                            && at.second < windowY(780) && apart(at, first) > reachOf * reachOf)
                            beside = at;
                    }
                    const auto dragTaken = [&](const std::pair<int, int>& from, const std::pair<int, int>& to) {
                        const std::size_t drops = player.CountLogged("DropObject ");
                        player.Drag(designX(from.first), designY(from.second), designX(to.first), designY(to.second));
                        return player.WaitForLog("DropObject ", kRouteShort, drops + 1);
                    };
                    if (beside && apart(first, *tokenAt) > 30L * 30L) {
                        std::cout << "clutter round " << round << ": the last pair laid over the token and beside it\n";
                        if (!dragTaken(*other, *beside) || !dragTaken(first, *tokenAt))
                            break;
                        selectAt = *tokenAt;
                        pairAt = *beside;
                    } else {
                        std::cout << "clutter round " << round << ": no place beside the token for the last pair\n";
                    }
                }
                if (!clickTaken(selectAt) || !clickTaken(pairAt))
                    break;
                if (tokenAt && selectAt == *tokenAt && player.Logged(removed, removals + 1)) {
                    tokenFlights = player.CountLogged("Fly CollectCoin");
                    endsBeforeToken = player.CountLogged("Ispy:\t\t WinLevel()");
                    player.Click(designX(tokenAt->first), designY(tokenAt->second));
                }
                if (!player.WaitForLog(removed, std::chrono::seconds(2), removals + 1))
                    ++misses[kind.type];
                Player::Settle(std::chrono::milliseconds(1500)); // the pair fades out
                questPopup();
                if (won())
                    break;
                if (kind.type == kQuestKind && !lampTaken() && ++questLooks < 3)
                    break;
                if (!lampWasTaken)
                    break; // one pair at a time: what it lay on may be the lamp's other copy
            }
            if (!clicked && !lampWasTaken && lastPairLeft && uncovering) {
                // One item moved aside: the first (the lamp first) not moved yet, taken at the visible
                // point nearest the middle of its visible part, put on a free place (none of the items'
                // colours around it, clear of the panels under the scene).
                std::optional<std::pair<int, int>> from;
                for (const Kind& kind : kinds) {
                    std::vector<std::pair<int, int>> points = pointsOf(kind.colour);
                    std::erase_if(points, [&](const std::pair<int, int>& p) {
                        return std::any_of(movedTo.begin(), movedTo.end(),
                            [&](const std::pair<int, int>& m) { return apart(p, m) < 90L * 90L; });
                    });
                    if (points.empty())
                        continue;
                    const auto start = points.front();
                    std::erase_if(
                        points, [&](const std::pair<int, int>& p) { return apart(p, start) > 70L * 70L; });
                    long sumX = 0, sumY = 0;
                    for (const auto& p : points) {
                        sumX += p.first;
                        sumY += p.second;
                    }
                    const std::pair<int, int> middle { int(sumX / long(points.size())),
                        int(sumY / long(points.size())) };
                    from = *std::min_element(points.begin(), points.end(),
                        [&](const auto& a, const auto& b) { return apart(a, middle) < apart(b, middle); });
                    break;
                }
                const int radius = windowX(80);
                const auto free = [&](int cx, int cy) {
                    for (int y = cy - radius; y <= cy + radius; y += 8) {
                        for (int x = cx - radius; x <= cx + radius; x += 8) {
                            if (apart({ x, y }, { cx, cy }) > long(radius) * radius)
                                continue;
                            if (x < 0 || y < 0 || x >= shot.width || y >= bottom)
                                return false;
                            for (const Kind& kind : kinds) {
                                if (Distance(kind.colour, shot.At(x, y)) <= 24)
                                    return false;
                            }
                        }
                    }
                    return true;
                };
                std::optional<std::pair<int, int>> to;
                for (float y = 100; y <= 700 && from && !to; y += 40) {
                    for (float x = 120; x <= 1560 && !to; x += 40) {
                        if (free(windowX(x), windowY(y)))
                            to = std::pair { windowX(x), windowY(y) };
                    }
                }
                if (!from || !to) {
                    std::cout << "clutter round " << round << ": "
                              << (from ? "no free place" : "no item left")
                              << " to move aside, the lamp not found\n";
                    uncovering = false;
                    continue;
                }
                std::cout << "clutter round " << round << ": an item moved aside for the lamp\n";
                const std::size_t drops = player.CountLogged("DropObject ");
                player.Drag(
                    designX(from->first), designY(from->second), designX(to->first), designY(to->second));
                player.WaitForLog("DropObject ", kRouteShort, drops + 1);
                movedTo.push_back(*to);
                misses.clear();
                Player::Settle(std::chrono::milliseconds(500));
                continue;
            }
            if (!clicked)
                Player::Settle(2);
        }
        ASSERT_TRUE(player.WaitForLog("Ispy:\t BS_Win", kRouteShort, wins + 1))
            << "the clutter scene not won " << player.Failure("park-program-clutter.png");
        if (tokenFlights) {
            const bool flown = player.WaitForLog("Fly CollectCoin", std::chrono::seconds(10), *tokenFlights + 1);
            player.WaitForLog("Ispy:\t\t WinLevel()", kRouteShort, endsBeforeToken + 1);
            const std::string log = player.Log();
            const std::size_t win = log.rfind("Ispy:\t BS_Win");
            const bool beforeTheEnd
                = flown && log.find("Fly CollectCoin", win) < log.find("Ispy:\t\t WinLevel()", win);
            EXPECT_TRUE(beforeTheEnd) << "the clutter scene's token, pressed as the last pair's copy faded out over it, "
                                      << "did not fly before the scene ended " << player.Failure("park-program-clutter-token.png");
            if (beforeTheEnd && tokens)
                ++*tokens;
        }
        questPopup();
        EXPECT_TRUE(questShown) << "the lamp completed no quest, "
                                << player.CountLogged("DropObject ") - dropsBefore << " items moved aside "
                                << player.Failure("park-program-quest-missed.png");
        Save(player, "ClutterScene1-won.png");
    }

    // A point of the screen where a token of one of those colours shows, nearest the middle of where it
    // shows (window pixels), out of the points of a colour that pointsOf finds; none when none shows.
    template <class PointsOf>
    static std::optional<std::pair<int, int>> tokenPoint(const PointsOf& pointsOf, const std::vector<Colour>& colours)
    {
        for (const Colour& colour : colours) {
            const std::vector<std::pair<int, int>> points = pointsOf(colour);
            if (points.size() < 12)
                continue;
            long sumX = 0, sumY = 0;
            for (const auto& [x, y] : points) {
                sumX += x;
                sumY += y;
            }
            const long midX = sumX / long(points.size()), midY = sumY / long(points.size());
            return *std::min_element(points.begin(), points.end(), [&](const auto& a, const auto& b) {
                return (a.first - midX) * (a.first - midX) + (a.second - midY) * (a.second - midY)
                    < (b.first - midX) * (b.first - midX) + (b.second - midY) * (b.second - midY);
            });
        }
        return std::nullopt;
    }

    // A new look for the carousel: the eye button's overview, a click on the carousel there (the camera
    // centres it), a click on it (its upgrade panel, every other look at 50), then a look other than the
    // one it has. A new player's attractions start on a look of their own chosen at random, and the panel
    // marks that one and takes no click on it: as a player would, the hand tries the middle look first,
    // then the left and the right ones, until the panel closes. The scenes and the lamp quest paid a new
    // player enough: the money counter counts down and the carousel shows its new look. Screenshots
    // before and after.
    void BuyTheCarouselsNextLook(Player& player)
    {
        ASSERT_TRUE(player.Capture());
        const Screenshot park = player.Shot();
        player.Click(840, 37); // the eye button
        ASSERT_TRUE(player.WaitForChange(park, 0.3, kRouteLong)) << "no overview " << player.Failure("park-program-eye.png");
        Player::Settle(3);
        Save(player, "park-overview.png");
        player.Click(OverviewX(kCarouselX), OverviewY(kCarouselY));
        Player::Settle(5);
        const Screenshot before = player.Shot();
        Save(player, "park-before-upgrade.png");
        player.Click(kDesignWidth / 2, kDesignHeight / 2); // the carousel, now in the middle
        Player::Settle(2);
        player.WaitForStillness(10); // the panel opened
        const Screenshot panel = player.Shot();
        Save(player, "park-upgrade-panel.png");
        EXPECT_GT(ShareChanged(before, panel, kPanel), 0.5) << "no upgrade panel";
        // The hand rests on a look (it shows on the carousel) before it clicks. On a busy machine the panel
        // may still be settling and miss the click: the hand leaves the look, comes back and clicks again,
        // the second time higher on the button, clear of the look's icon in its middle.
        const float buttonY = kDesignHeight / 2 + kLookButtonsBelow;
        bool closed = false;
        for (const float lookX : { 0.0f, -kLookButtonsApart, kLookButtonsApart }) {
            const float buttonX = kDesignWidth / 2 + lookX;
            for (int attempt = 0; attempt < 2 && !closed; ++attempt) {
                const float y = buttonY - (attempt == 0 ? 0.0f : 35.0f);
                player.Point(buttonX - 60, buttonY - 120);
                Player::Settle(1);
                player.Point(buttonX, y);
                Player::Settle(1);
                player.Click(buttonX, y);
                closed = GameTest::WaitFor(
                    [&] { return player.Capture() && ShareChanged(panel, player.Shot(), kPanel) > 0.6; },
                    std::chrono::seconds(10));
            }
            if (closed)
                break;
        }
        ASSERT_TRUE(closed) << "the panel stayed open " << player.Failure("park-program-upgrade.png");
        Player::Settle(2);
        player.WaitForStillness(10); // the counter counted down
        const Screenshot bought = player.Shot();
        Save(player, "park-upgrade-bought.png");
        EXPECT_GT(ShareChanged(panel, bought, kMoneyCounter), 0.0) << "the money counter stayed";
        EXPECT_GT(ShareChanged(before, bought, kCarousel), 0.3) << "the carousel kept its look";
    }

    // The carousel's looks on the map, from the map's centre (tools/sampledata: 220 x 200 at 3350, 2000).
    static constexpr float kCarouselX = 3350 + 110 - 2520, kCarouselY = 2000 + 100 - 1575;
    // The park's money counter (its coins and their number).
    static constexpr Rect kMoneyCounter { 250, 820, 100, 45 };
    // The upgrade panel's look buttons (tools/sampledata: the panel 160 below the attraction, its buttons 30
    // below the panel's centre and 160 apart).
    static constexpr float kLookButtonsBelow = 160 + 30, kLookButtonsApart = 160;
    // Where the upgrade panel opens below the centred carousel, and the carousel above it.
    static constexpr Rect kPanel { 560, 640, 560, 150 };
    static constexpr Rect kCarousel { 760, 440, 160, 100 };

    // Generous: an instrumented build on a slow shared machine.
    static constexpr auto kRouteLong = std::chrono::seconds(120);
    static constexpr auto kRouteShort = std::chrono::seconds(30);

    std::size_t parkReturns = 0;
    // The player's puzzle tokens as the route counts them: a new player's, then each one the hand was seen
    // to take; none once the route did what it does not count.
    std::optional<int> tokens;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    const std::string shots; // the names of the screenshots kept for a failure's report begin with it
    const std::string m_folder;
};

} // namespace ProgramPlay
