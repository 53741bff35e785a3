// The tour's minigames: a returning player's way from the park's scene selection through the arcade's
// coin to the puzzle selection, on the sample data; then each minigame's first level and the window its
// end brings (the reward of a win where the level has a short route, the lost level's window where it
// is lost as simply, else the leave question that its back button asks), and the selection again. Every
// screen on the stack is held to the screen rules at each stop.

#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "anims/park/MoneyCounterPanel.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/MinigamesNumbersControl.h"
#include "minigames/framework/PuzzlesScreen.h"
#include "minigames/train_tracks/TrainTracksCore.h"
#include "screens/ConfirmScreen.h"
#include "story/rewards/RewardScreen.h"
#include "tests/tour/TourFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using Core::THolder;

class TourMinigames : public Tour::TourFixture {
protected:
    // The hand as the input manager sees it: the fixture's pointer, and the left button held down
    // between a drag's press and its release (a board may ask the window whether it is down).
    class Hand : public DeviceShot::OwnPointerWindow {
    public:
        sf::Vector2i GetPointerPixel() override { return s_pointer.GetPointerPixel(); }
        void SetPointerPixel(sf::Vector2i pixel) override { s_pointer.SetPointerPixel(pixel); }
        bool IsMouseButtonDown(sf::Mouse::Button button) override
        {
            return held && button == sf::Mouse::Left;
        }
        bool held; // false until a drag presses (the hand lives as long as the process)
    };

    void SetUp() override
    {
        Tour::TourFixture::SetUp();
        if (!IsSkipped())
            Core::CInputManager::Instance().SetWindow(&s_hand);
    }

    void TearDown() override { Core::CInputManager::Instance().SetWindow(&s_pointer); }

    // The hand's way through a minigame's first level to its win; none where the level has no short
    // route, and its back button ends it.
    using Route = void (*)();
    // A component named in the scene that the rules pass over at a minigame's stops, with the reason:
    // its texts, where the game keeps them under a cover of its own on purpose (covered), or where it
    // stands beside its panel's picture by the scene's layout.
    struct PassedOver {
        std::wstring name;
        std::string reason;
        bool covered = true;
    };
    struct Minigame {
        int type;
        const char* name;
        Route win;
        std::vector<PassedOver> passedOver = {};
        // A route that loses the level instead, where the level has no short win.
        Route lose = nullptr;
    };

    // A control on the screens whose picture is the named animation.
    static THolder<Core::CComponent> Animation(const std::wstring& name)
    {
        for (const THolder<Core::UI::CScreenBase>& screen : Screens())
            if (THolder<Core::CComponent> found
                = Find(THolder<Core::CContainer>(screen), [&](Core::CComponent& c) {
                      auto* control = dynamic_cast<Core::UI::CControlBase*>(&c);
                      return control && control->GetAnimationName() == name
                          && VisibleTexts::detail::ShowsWithParents(c);
                  }))
                return found;
        return {};
    }

    // A shown control on the screens of that class (its type's name holds the text).
    static THolder<Core::CComponent> OfClass(const std::string& name)
    {
        for (const THolder<Core::UI::CScreenBase>& screen : Screens())
            if (THolder<Core::CComponent> found
                = Find(THolder<Core::CContainer>(screen), [&](Core::CComponent& c) {
                      return std::string(typeid(c).name()).find(name) != std::string::npos
                          && VisibleTexts::detail::ShowsWithParents(c);
                  }))
                return found;
        return {};
    }

    // The hand presses at one design point, glides to the other with the button held and lets go there.
    static void DragFromTo(float fromX, float fromY, float toX, float toY)
    {
        GlideTo(fromX, fromY);
        Frame();
        s_hand.held = true;
        Frame({ Button(sf::Event::MouseButtonPressed) });
        Frames(0.2f);
        GlideTo(toX, toY);
        Frame();
        s_hand.held = false;
        Frame({ Button(sf::Event::MouseButtonReleased) });
    }

    static THolder<CMiniGameScreen> Game() { return TopScreen<CMiniGameScreen>(); }

    // "Dee", made in the new-player dialog, as she stands after the park's opening: the intro seen, the
    // opening dialogues over, the arcade zone open, every minigame that the sample data reaches open,
    // tokens to spend and no tutorials. Then Play, the park.
    static void ToTheParkAsAReturningPlayer()
    {
        ASSERT_NO_FATAL_FAILURE(ToTheMainMenu("Dee"));
        PlayerProfile& dee = CProfileManager::Instance().GetCurrentProfile();
        dee.introShown = true;
        dee.wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
        std::vector<int16_t>& unlocks = dee.shortLists[5];
        unlocks.resize(std::max<std::size_t>(unlocks.size(), 3), 0);
        unlocks[1] = unlocks[2] = 1;
        dee.obstacleBeingCleared = -1;
        dee.showTutorials = false;
        dee.puzzleTokens = 40;
        dee.minigames.clear();
        for (const int type : { 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 18, 19 })
            dee.minigames.push_back({ type, 0 });
        ClickOn(Named(L"ButtonPlay"));
        ASSERT_TRUE(UntilTop("CParkScreen", 60.0f)) << Controls();
        Frames(4.0f);
    }

    // The park's Play opens the scene selection over the map; the arcade's entrance there (a place of
    // the map, seen through the park's camera) opens its window, and the coin dropped into it leads on
    // to the puzzle selection. The park's own screens are the park tour's: the way there is not looked at.
    static void ToThePuzzleSelection()
    {
        ASSERT_NO_FATAL_FAILURE(ToTheParkAsAReturningPlayer());
        ClickOn(OfClass("ParkPlayButton"));
        Frames(2.0f);
        const THolder<Core::CComponent> arcade = Animation(L"ArcadeButton");
        const THolder<CParkScreen> park = TopScreen<CParkScreen>();
        ASSERT_TRUE(arcade && park) << Controls();
        const std::vector<ScreenRules::Camera> cameras = CamerasOf(*park);
        ASSERT_EQ(cameras.size(), 1u);
        const Core::Vector2 at = cameras.front().toScreen(MiddleOf(arcade));
        ClickAt(at.x, at.y);
        ASSERT_TRUE(Until([] { return bool(Named(L"DropCoinButton")); })) << Controls();
        Frames(1.5f);
        ClickOn(Named(L"DropCoinButton"));
        ASSERT_TRUE(UntilTop("CPuzzlesScreen", 30.0f)) << Controls();
        Frames(1.0f);
    }

    // Every screen on the stack held to the screen rules (as Look), but for the texts of the screens
    // below a window that lie under its picture (the window covers them on purpose), for what the game
    // parks or lays out wholly beyond the screen, and for what is passed over by name.
    static void LookOver(const std::string& where, const THolder<Core::CContainer>& window = {},
        const std::vector<PassedOver>& passedOver = {})
    {
        Core::Bounds back(0.0f, 0.0f, 0.0f, 0.0f);
        if (window) {
            const std::vector<ScreenRules::Panel> panels = ScreenRules::ShownPanels(window);
            ASSERT_FALSE(panels.empty()) << where << ": the window shows no picture";
            back = panels.front().back->GetBounds();
            for (const ScreenRules::Panel& panel : panels)
                if (ScreenRules::detail::Area(panel.back->GetBounds()) > ScreenRules::detail::Area(back))
                    back = panel.back->GetBounds();
        }
        const THolder<Core::CComponent> cursor = Core::CInputManager::Instance().GetCursor();
        const bool cursorShown = cursor && cursor->IsVisible();
        if (cursor)
            cursor->SetVisible(false);
        std::vector<THolder<Core::CContainer>> roots;
        std::size_t judged = 0;
        for (const THolder<Core::UI::CScreenBase>& screen : Screens()) {
            roots.push_back(THolder<Core::CContainer>(screen));
            const std::string what = where + ", " + ScreenName(*screen);
            std::set<const Core::CContainer*> covered;
            if (roots.back() != window)
                for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(roots.back())) {
                    bool inWindow = false, onPurpose = false;
                    for (THolder<Core::CContainer> p = shown.label->GetParent(); p && !inWindow;
                         p = p->GetParent()) {
                        inWindow = window && p == window;
                        for (const PassedOver& c : passedOver)
                            onPurpose = onPurpose || (c.covered && p->GetName() == c.name);
                    }
                    const Core::Bounds b = shown.label->GetTextContainer()->GetBounds();
                    const bool under = window && !inWindow && b.left < back.right && b.right > back.left
                        && b.top < back.bottom && b.bottom > back.top;
                    if (under || onPurpose)
                        covered.insert(shown.label.Get());
                }
            judged += VisibleTexts::ShownLabels(roots.back(), {}, covered).size();
            for (const std::string& line : ScreenRules::UnreadableTexts(
                     roots.back(), [] { return Shot(); }, {}, {}, covered))
                ADD_FAILURE() << what << ": " << line;
            for (const std::string& line : ScreenRules::OffTheirPanels(roots.back())) {
                const bool apart = std::any_of(
                    passedOver.begin(), passedOver.end(), [&](const PassedOver& p) {
                        const std::string name = "\"" + Core::WideToUtf8(p.name) + "\"";
                        return !p.covered
                            && (line.rfind("label " + name, 0) == 0 || line.rfind("control " + name, 0) == 0);
                    });
                if (!apart && !BeyondTheScreen(line))
                    ADD_FAILURE() << what << ": " << line;
            }
        }
        ExpectATextJudged(where, judged);
        for (const std::string& line : s_closed.Look(roots))
            ADD_FAILURE() << where << ": " << line;
        if (cursor)
            cursor->SetVisible(cursorShown);
        ++s_stops;
        if (HasFailureNow())
            DeviceShot::SavePng(Shot(), ShotFolder(), "tour-" + std::to_string(s_stops) + ".png");
    }

    // Whether the text or control that a line of OffTheirPanels names lies wholly beyond the design
    // screen, out of sight where the game parks it (as it parks a used button or marker) or lays it out.
    static bool BeyondTheScreen(const std::string& line)
    {
        const std::size_t off = line.find(" lies off the picture");
        const std::size_t at = off == std::string::npos ? off : line.rfind(" at ", off);
        float left = 0, top = 0, right = 0, bottom = 0;
        if (at == std::string::npos
            || std::sscanf(line.c_str() + at, " at %f,%f to %f,%f", &left, &top, &right, &bottom) != 4)
            return false;
        return right <= 0.0f || bottom <= 0.0f || left >= 1680.0f || top >= 1050.0f;
    }

    // Whether a gain or a spending rises from the money counter.
    static bool TokenRising() { return bool(OfClass("CMoneyLabel")); }

    // The pointer on the minigame's shell opens its ring of levels; the first level's pearl starts it.
    // Looks at the ring and at the level once it takes the hand.
    // The minigame's first level from the selection, looked at; then its end: the route's win and the
    // reward window, whose continue leads back; or the route's loss and the lost level's window, whose
    // exit leads back; else the back button's question, whose yes leads back.
    // Looks at the end window and at the selection again.
    static void TourOf(const Minigame& game)
    {
        const std::string name = game.name;
        ASSERT_NO_FATAL_FAILURE(OpenFirstLevel(game.type, name, game.passedOver));
        const THolder<CMiniGameScreen> screen = Game();
        if (game.lose) {
            game.lose();
            GlideTo(60.0f, 60.0f);
            ASSERT_TRUE(Until([&] { return bool(screen->GetLostScreen()); }, 30.0f)) << name << " not lost\n"
                                                                                     << Controls();
            Frames(1.5f);
            LookOver(name + ", the lost level's window", THolder<Core::CContainer>(screen->GetLostScreen()),
                game.passedOver);
            ClickOn(THolder<Core::CComponent>(screen->GetLostScreen()->GetNoButton())); // exit
        } else if (!game.win) {
            ClickOn(THolder<Core::CComponent>(screen->GetSkipButton()));
            ASSERT_TRUE(Until([&] { return bool(screen->GetExitConfirm()); })) << Controls();
            Frames(1.0f);
            LookOver(name + ", the back button's question",
                THolder<Core::CContainer>(screen->GetExitConfirm()), game.passedOver);
            ClickOn(THolder<Core::CComponent>(screen->GetExitConfirm()->GetYesButton()));
        } else {
            game.win();
            GlideTo(60.0f, 60.0f);
            ASSERT_TRUE(Until([&] { return bool(screen->GetRewardScreen()); }, 30.0f)) << name << " not won\n"
                                                                                       << Controls();
            Frames(1.5f);
            LookOver(
                name + ", the reward", THolder<Core::CContainer>(screen->GetRewardScreen()), game.passedOver);
            ClickAt(725.0f, 635.0f); // continue
        }
        ASSERT_TRUE(UntilTop("CPuzzlesScreen", 30.0f)) << Controls();
        LookOver("the puzzle selection after " + name);
    }

    static void OpenFirstLevel(int type, const std::string& name, const std::vector<PassedOver>& passedOver)
    {
        const THolder<CPuzzlesScreen> selection = TopScreen<CPuzzlesScreen>();
        ASSERT_TRUE(selection) << Controls();
        const auto shell = selection->GetButtons().find("Minigame" + std::to_string(type) + "Btn");
        ASSERT_NE(shell, selection->GetButtons().end());
        const Core::Vector2 at = MiddleOf(THolder<Core::CComponent>(shell->second));
        GlideTo(at.x, at.y);
        Frames(1.0f);
        const THolder<CMinigamesNumbersControl> ring = selection->GetRing(type);
        ASSERT_TRUE(ring && !ring->GetLevelButtons().empty()) << Controls();
        LookOver("the puzzle selection, " + name + "'s ring of levels");
        ClickOn(THolder<Core::CComponent>(ring->GetLevelButtons().front()));
        ASSERT_TRUE(Until([] { return Game() && Game()->IsEnabled(); }, 30.0f)) << Controls();
        // The token the level took rises in red from the money counter over the board, through the room
        // every background leaves it: read at full opacity, low and high on its way. (The first level after
        // the selection opened costs nothing here: the arcade window's coin took its token.) Power's hint of
        // the right button stands in its way on a ground of its own, the darkest, which its thin italic
        // line needs; the red crosses it for a second, and must still show.
        if (Until(TokenRising, 3.0f)) {
            const auto shown = [] {
                const THolder<Core::CComponent> cost = OfClass("CMoneyLabel");
                return cost && cost->GetGlobalOpacity() > 0.99f;
            };
            ASSERT_TRUE(Until(shown, 5.0f)) << name << ": the token cost never showed at full opacity";
            const THolder<CMiniGameScreen> screen = Game();
            ASSERT_TRUE(screen && screen->GetMoneyCounter());
            std::set<std::string> told;
            for (int look = 0; look < 20 && shown(); ++look, Frames(0.2f))
                for (const std::string& line : ScreenRules::UnreadableTexts(
                         THolder<Core::CContainer>(screen->GetMoneyCounter()), [] { return Shot(); }))
                    if ((name != "Power" || line.find("does not stand out") == std::string::npos)
                        && told.insert(line).second)
                        ADD_FAILURE() << name << ", the token cost rising: " << line;
        }
        // The level itself is looked at once the cost has gone, as the cost rises out of the counter's
        // board on purpose.
        ASSERT_TRUE(Until([] { return !TokenRising(); }, 10.0f));
        Frames(0.5f);
        LookOver(name + ", its first level", {}, passedOver);
    }

    static void Tour(const std::vector<Minigame>& games)
    {
        ASSERT_NO_FATAL_FAILURE(ToThePuzzleSelection());
        LookOver("the puzzle selection");
        for (const Minigame& game : games) {
            SCOPED_TRACE(game.name);
            ASSERT_NO_FATAL_FAILURE(TourOf(game));
        }
    }

    // ---- The routes of the first levels (design points as the boards lay them out) ----

    static void Tap(float x, float y, float after = 0.5f)
    {
        ClickAt(x, y);
        Frames(after);
    }

    // Cells 74 apart from (320, 199): the two plain signs joined side by side, then, once the pair has
    // flown, the two golden keys along the top row.
    static void KeyBoard()
    {
        const auto cell
            = [](int column, int row) { Tap(320.0f + 74.0f * float(column), 199.0f + 74.0f * float(row)); };
        cell(1, 0);
        cell(1, 1);
        Frames(2.5f);
        cell(0, 0);
        cell(3, 0);
    }

    // Cells 70 apart from (376, 139): the inventory's wire into the gap at (3,4), then the start's switch.
    static void Power()
    {
        DragFromTo(1079.0f, 280.0f, 376.0f + 70.0f * 3.0f, 139.0f + 70.0f * 4.0f);
        Frames(1.0f);
        Tap(376.0f + 70.0f * 2.0f, 139.0f + 70.0f * 4.0f);
    }

    // Cells 58 apart from (820, 315), blocks 2 further apart; a click on an empty cell opens the digit
    // panel over it (1 to 9 in rows 50 apart, 5 in the middle). The first row lacks its 5, 7 and 9.
    static void Sudoku()
    {
        const auto choose = [](int column, int digit) {
            const float x = 820.0f + 58.0f * float(column) + 2.0f * float(column / 3) + 8.0f,
                        y = 315.0f + 8.0f;
            Tap(x, y);
            Tap(x + 50.0f * float((digit - 1) % 3 - 1), y + 50.0f * float((digit - 1) / 3 - 1));
        };
        choose(4, 5);
        choose(6, 7);
        choose(8, 9);
    }

    // Steam wanted: fire (its row at the bottom), then water (at the top).
    static void FourElements()
    {
        Tap(210.0f, 715.0f, 1.0f);
        Tap(210.0f, 190.0f);
    }

    // The two movable pieces (2,3) and (4,3) swapped, and swapped again when the first swap took them
    // out of place.
    static void HexConnect()
    {
        const auto cell = [](int row, int column) {
            return Core::Vector2((float(row) + float(column) / 2.0f) * 137.0f + 230.0f,
                float(column) * 137.0f * 0.8660254f + 115.0f);
        };
        const Core::Vector2 a = cell(2, 3), b = cell(4, 3);
        for (int swap = 0; swap < 2 && !Game()->IsWinStarted(); ++swap) {
            DragFromTo(a.x, a.y, b.x, b.y);
            Frames(2.0f);
        }
    }

    // A 3 x 3 board of one kind, 104 apart from (716, 361): one net from corner to corner.
    static void CornerBlock() { DragFromTo(716.0f, 361.0f, 716.0f + 208.0f, 361.0f + 208.0f); }

    // The characters of rooms (2,1) and (1,1) swapped, then those of (1,2) and (0,3).
    static void MysteryCastle()
    {
        Tap(1045.0f, 272.0f);
        Tap(770.0f, 272.0f, 2.5f);
        Tap(771.0f, 440.0f);
        Tap(472.0f, 607.0f, 2.5f);
    }

    // A bar across row 4 of the 10 x 10 board, cells 43 apart from (647, 381).
    static void MagicPainting()
    {
        for (int column = 0; column < 10; ++column)
            Tap(647.0f + 43.0f * float(column), 381.0f + 43.0f * 4.0f, 0.2f);
    }

    // The four nodes from their start places to where every target lies on the ring of wires.
    static void Wire()
    {
        const float from[][2] = { { -392, -308 }, { 0, -375 }, { 304, -106 }, { -125, -111 } };
        const float to[][2] = { { -338, -267 }, { -104, -289 }, { 272, -273 }, { -48, 59 } };
        for (int i = 0; i < 4; ++i) {
            DragFromTo(840.0f + from[i][0], 525.0f + from[i][1], 840.0f + to[i][0], 525.0f + to[i][1]);
            Frames(0.5f);
        }
    }

    // Lost: the train sent off at once, onto a board without its tracks, crashes.
    static void TrainTracksLost()
    {
        const THolder<CTrainTracksCore> core = Game()->GetCore().Cast<CTrainTracksCore>();
        ASSERT_TRUE(core && core->GetStartButton());
        ClickOn(THolder<Core::CComponent>(core->GetStartButton()));
    }

    inline static Hand s_hand {};
};

// The shells in three processes, a row of the selection or so each.
class TourMinigamesUpperShells : public TourMinigames { };
class TourMinigamesMiddleShells : public TourMinigames { };
class TourMinigamesLowerShells : public TourMinigames { };

TEST_F(TourMinigamesUpperShells, ThePuzzleSelectionAndEachMinigamesFirstLevelAndItsEnd)
{
    Tour({ { 4, "Two Match", nullptr }, { 11, "Mystery Castle", MysteryCastle }, { 9, "Key Board", KeyBoard },
        { 15, "Four Elements", FourElements }, { 8, "Box Stacking", nullptr }, { 13, "Lock", nullptr } });
}

TEST_F(TourMinigamesMiddleShells, ThePuzzleSelectionAndEachMinigamesFirstLevelAndItsEnd)
{
    Tour({ { 0, "Sudoku", Sudoku }, { 12, "Virodaraz", nullptr }, { 18, "Hex Connect", HexConnect },
        { 6, "Corner Block", CornerBlock }, { 16, "Power", Power }, { 3, "Magic Painting", MagicPainting } });
}

TEST_F(TourMinigamesLowerShells, ThePuzzleSelectionAndEachMinigamesFirstLevelAndItsEnd)
{
    Tour({ { 10, "Space Saver", nullptr }, { 5, "Cards", nullptr },
        { 7, "Wire", Wire,
            { { L"Card",
                "the prize card waits in the machine's slot, under its cup, until a win hands it out" } } },
        { 17, "Rune Matching", nullptr }, { 19, "Vizezuzev Edavir", nullptr },
        { 2, "Train Tracks", nullptr,
            { { L"QuotaText", "the quota panel's heading stands above its back, as the panel is laid out",
                false } },
            TrainTracksLost } });
}

} // namespace
