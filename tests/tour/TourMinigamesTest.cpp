// The tour's minigames: a returning player's way from the park's scene selection through the arcade's
// coin to the puzzle selection, on the sample data; then each minigame's first level, played to its win
// by the hand (a route read off the board as the player sees it, or off the minigame's core where the
// deal is random) and the reward window, or for a level that is also lost on purpose, the lost level's
// window and its Retry first; and the selection again. Every screen on the stack is held to the screen
// rules at each stop, and each board (and the selection's open ring of levels) to the board rules
// (tests/support/BoardRules.h, the parts of each board in tests/support/MinigameBoards.h).

#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/minigames/cards/CardPuzzleMainAnim.h"
#include "anims/minigames/rune_matching/RuneBack.h"
#include "anims/minigames/rune_matching/RunesButton.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "anims/minigames/two_match/TwoMatchButton.h"
#include "anims/park/MoneyCounterPanel.h"
#include "anims/registry/BoxStacking.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "minigames/box_stacking/BoxStackingCore.h"
#include "minigames/cards/CardsCore.h"
#include "minigames/corner_block/CornerBlockCore.h"
#include "minigames/framework/LooseScreen.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/MinigamesNumbersControl.h"
#include "minigames/framework/PuzzlesScreen.h"
#include "minigames/lock/LockCore.h"
#include "minigames/rune_matching/RuneMatchingCore.h"
#include "minigames/rune_matching/RuneMatchingPieces.h"
#include "minigames/train_tracks/TrainTracksCore.h"
#include "minigames/two_match/TwoMatchCore.h"
#include "minigames/two_match/TwoMatchSlot.h"
#include "minigames/virodaraz/VirodarazCore.h"
#include "minigames/vizezuzev_edavir/ForbiddenIslandCore.h"
#include "screens/ConfirmScreen.h"
#include "story/rewards/RewardScreen.h"
#include "tests/minigames/BoxStackingPlayer.h"
#include "tests/minigames/LockPlayer.h"
#include "tests/minigames/TwoMatchPlayer.h"
#include "tests/minigames/VirodarazPlayer.h"
#include "tests/support/BoardRules.h"
#include "tests/support/MinigameBoards.h"
#include "tests/tour/TourFixture.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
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

    // The hand's way through a minigame's first level to its win; none where the level ends by its back
    // button's question instead.
    using Route = void (*)();
    // A component named in the scene that the rules pass over at a minigame's stops, with the reason:
    // its texts, where the game keeps them under a cover of its own on purpose (covered), or where it
    // stands beside its panel's picture by the scene's layout.
    // With whilePlayed, only while the level is played (not at the window its end brings).
    struct PassedOver {
        std::wstring name;
        std::string reason;
        bool covered = true;
        bool whilePlayed = false;
    };
    struct Minigame {
        int type;
        const char* name;
        Route win;
        std::vector<PassedOver> passedOver = {};
        // A route that loses the level first: its lost window is looked at, and Retry starts it again.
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

    static void Fail(const std::string& where, const std::string& line) { ADD_FAILURE() << where << ": " << line; }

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
            if (OwnTexts(window) == 0)
                ADD_FAILURE() << where << ": the window shows no text of its own\n" << Controls();
            back = panels.front().back->GetBounds();
            for (const ScreenRules::Panel& panel : panels)
                if (ScreenRules::detail::Area(panel.back->GetBounds()) > ScreenRules::detail::Area(back))
                    back = panel.back->GetBounds();
        }
        // A let-off that finds nothing shown to let off is out of date.
        for (const PassedOver& p : passedOver)
            if (!Shown(p.name))
                ADD_FAILURE() << where << ": \"" << Core::WideToUtf8(p.name) << "\", let off (" << p.reason
                              << "), does not show here";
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
            // The names on a pile's lower cards (the drawn flood cards), under its later ones on purpose.
            if (Game() && Game()->GetCore() && roots.back() == THolder<Core::CContainer>(Game()))
                for (const Core::CContainer* label : BoardRules::UnderTheirPile(Game()->GetCore()->GetContainer()))
                    covered.insert(label);
            judged += VisibleTexts::ShownLabels(roots.back(), {}, covered).size();
            for (const std::string& line : ScreenRules::UnreadableTexts(
                     roots.back(), [] { return Shot(); }, {}, {}, covered))
                Fail(what, line);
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

    // A board held to the board rules: its pieces show on top and on the screen, its places draw, its
    // fixtures stand on what it draws for them, its kinds differ by eye, it stays off the screen's
    // panels and reads no identifier.
    static void JudgeBoard(const std::string& where, const THolder<Core::CContainer>& board,
        const BoardRules::Board& parts, const std::vector<THolder<Core::CComponent>>& panels = {})
    {
        ASSERT_TRUE(board) << where << ": no board";
        const THolder<Core::CComponent> cursor = Core::CInputManager::Instance().GetCursor();
        const bool cursorShown = cursor && cursor->IsVisible();
        if (cursor)
            cursor->SetVisible(false);
        const auto draw = [] { return Shot(); };
        const THolder<CMiniGameCoreBase> core = Game() ? Game()->GetCore() : THolder<CMiniGameCoreBase>();
        const std::vector<Core::Bounds> still
            = parts.heldStill && core ? parts.heldStill(core) : std::vector<Core::Bounds>();
        for (const std::string& line : BoardRules::HiddenPieces(board, draw, parts.pieces, still))
            Fail(where, line);
        for (const std::string& line : BoardRules::BlankPlaces(board, draw, parts.places))
            Fail(where, line);
        for (const std::string& line : BoardRules::AlikeKinds(board, draw, parts.kinds))
            Fail(where, line);
        for (const std::string& line : BoardRules::AlikeFaces(board, draw, parts.faces))
            Fail(where, line);
        if (parts.apart)
            for (const std::string& line : BoardRules::OverlappingPieces(board, parts.pieces))
                Fail(where, line);
        if (parts.placeBoxes && Game() && Game()->GetCore())
            for (const std::string& line :
                BoardRules::UnmarkedPlaces(board, parts.placeBoxes(Game()->GetCore()), parts.pieces, draw))
                Fail(where, line);
        for (const std::string& line : BoardRules::BareFixtures(board, draw, parts.fixtures))
            Fail(where, line);
        for (const std::string& line : BoardRules::OverThePanels(board, panels))
            Fail(where, line);
        for (const std::string& line : BoardRules::IdentifierTexts(board))
            Fail(where, line);
        if (cursor)
            cursor->SetVisible(cursorShown);
        // A board that fails is photographed, and its parts written out (their classes, pictures, boxes
        // and draw order), to name them in its table.
        if (HasFailureNow()) {
            const std::string stem = "board-" + std::to_string(++s_stops);
            DeviceShot::SavePng(Shot(), ShotFolder(), stem + ".png");
            std::ofstream(std::filesystem::path(ShotFolder()) / (stem + ".txt")) << BoardRules::Describe(board);
        }
    }

    // The minigame's board (its core's container), judged with the screen's quest list and money panel
    // beside it.
    static void JudgeLevel(int type, const std::string& where)
    {
        const THolder<CMiniGameScreen> screen = Game();
        ASSERT_TRUE(screen && screen->GetCore());
        const auto parts = MinigameBoards::ByType().find(type);
        ASSERT_NE(parts, MinigameBoards::ByType().end()) << where << ": no board table";
        JudgeBoard(where, screen->GetCore()->GetContainer(), parts->second, { Named(L"QuestList"), Named(L"LeftPanel") });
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

    // The labels under a tree that show a text (as the text rules read them).
    static std::vector<THolder<Core::CLabel>> ShownLabelsOf(const THolder<Core::CContainer>& root)
    {
        std::vector<THolder<Core::CLabel>> labels;
        for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(root))
            labels.push_back(shown.label);
        return labels;
    }

    // The dark ground a hint's line is written on: its text, and as far again as the line is high on
    // every side.
    static Core::Bounds GroundOf(Core::CLabel& label)
    {
        const Core::Bounds text = label.GetTextContainer()->GetBounds();
        const float high = text.bottom - text.top;
        return Core::Bounds(text.left - high, text.right + high, text.top - high, text.bottom + high);
    }

    static bool Crosses(const Core::Bounds& a, const Core::Bounds& b)
    {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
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
        std::vector<PassedOver> atTheEnd;
        std::copy_if(game.passedOver.begin(), game.passedOver.end(), std::back_inserter(atTheEnd),
            [](const PassedOver& p) { return !p.whilePlayed; });
        if (game.lose) {
            // Lost first, and tried again from the lost level's window.
            game.lose();
            GlideTo(60.0f, 60.0f);
            ASSERT_TRUE(Until([&] { return bool(screen->GetLostScreen()); }, 30.0f)) << name << " not lost\n"
                                                                                     << Controls();
            Frames(1.5f);
            LookOver(name + ", the lost level's window", THolder<Core::CContainer>(screen->GetLostScreen()),
                atTheEnd);
            ClickOn(THolder<Core::CComponent>(screen->GetLostScreen()->GetYesButton())); // retry
            ASSERT_TRUE(Until([&] { return !screen->GetLostScreen() && screen->IsEnabled(); }, 30.0f)) << Controls();
            Frames(2.0f);
        }
        if (!game.win) {
            ClickOn(THolder<Core::CComponent>(screen->GetSkipButton()));
            ASSERT_TRUE(Until([&] { return bool(screen->GetExitConfirm()); })) << Controls();
            Frames(1.0f);
            LookOver(name + ", the back button's question",
                THolder<Core::CContainer>(screen->GetExitConfirm()), atTheEnd);
            ClickOn(THolder<Core::CComponent>(screen->GetExitConfirm()->GetYesButton()));
        } else {
            ASSERT_NO_FATAL_FAILURE(game.win());
            // What the play brought onto the board (a hand collected, the turn cards of a flood) leaves the
            // screen's panels their room.
            for (const std::string& line : BoardRules::OverThePanels(
                     screen->GetCore()->GetContainer(), { Named(L"QuestList"), Named(L"LeftPanel") }))
                Fail(name + ", the board as the play left it", line);
            GlideTo(60.0f, 60.0f);
            ASSERT_TRUE(Until([&] { return bool(screen->GetRewardScreen()); }, 30.0f)) << name << " not won\n"
                                                                                       << Controls();
            Frames(1.5f);
            LookOver(
                name + ", the reward", THolder<Core::CContainer>(screen->GetRewardScreen()), atTheEnd);
            ClickAt(725.0f, 635.0f); // continue
        }
        ASSERT_TRUE(UntilTop("CPuzzlesScreen", 30.0f)) << Controls();
        LookOver("the puzzle selection after " + name);
        // The ring again: a level won shows as won, the next one has opened.
        const int won = game.win ? 1 : 0;
        ASSERT_NO_FATAL_FAILURE(
            LookAtRing(game.type, name + "'s ring of levels after its end", won, won + 1));
    }

    // The pointer on the minigame's shell opens its ring of levels, which is looked at: the first levels
    // won, the levels up to open playable, the rest locked.
    static void LookAtRing(int type, const std::string& name, int won, int open)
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
        const std::string where = "the puzzle selection, " + name;
        LookOver(where);
        JudgeBoard(where, THolder<Core::CContainer>(selection), MinigameBoards::Selection());
        JudgeLevelStates(where, ring, won, open);
    }

    // Whether a part of a level's pearl shows: the screen drawn without it differs over at least a
    // twentieth of its box (a text's, its laid-out lines).
    static bool PearlShows(const DeviceShot::Frame& with, const DeviceShot::Frame& without,
        const THolder<Core::CComponent>& part)
    {
        if (!part)
            return false;
        const THolder<Core::CLabel> label = part.Cast<Core::CLabel>();
        const Core::Bounds b = label ? label->GetTextContainer()->GetBounds() : part->GetBounds();
        const DeviceShot::Area area = BoardRules::detail::OnWindow(b);
        const int changed = DeviceShot::ChangedPixels(with, without, area);
        return changed >= 3 && changed * 20 >= area.Size();
    }

    // What a player tells the levels of a ring apart by, read off the screen: a won level's pearl shows
    // its tick, no cross and no lock, an open level's its number and no lock, a locked level's its lock.
    // The levels before won are won, those before open open, the others locked.
    static void JudgeLevelStates(
        const std::string& where, const THolder<CMinigamesNumbersControl>& ring, int won, int open)
    {
        const THolder<Core::CComponent> cursor = Core::CInputManager::Instance().GetCursor();
        const bool cursorShown = cursor && cursor->IsVisible();
        if (cursor)
            cursor->SetVisible(false);
        struct Pearl {
            THolder<Core::CComponent> lock, mark, cross;
        };
        std::vector<Pearl> pearls;
        for (const THolder<Core::UI::CButton>& button : ring->GetLevelButtons()) {
            const auto named = [&](const wchar_t* name) {
                return Find(THolder<Core::CContainer>(button),
                    [&](Core::CComponent& c) { return c.GetName() == name; });
            };
            const THolder<Core::CComponent> yes = named(L"Yes");
            pearls.push_back(
                { button->FindChild(L"Lock"), yes ? yes : button->FindChild(L"Text"), named(L"No") });
        }
        // Every lock put aside at once, then every tick and number, then every cross: the pearls lie apart
        // on the ring.
        const auto without = [&](auto part) {
            BoardRules::detail::States states;
            for (const Pearl& pearl : pearls)
                if (const THolder<Core::CComponent> c = pearl.*part) {
                    BoardRules::detail::Remember(c, states);
                    c->SetVisible(false);
                }
            const DeviceShot::Frame frame = Shot();
            BoardRules::detail::GiveBack(states);
            return frame;
        };
        const DeviceShot::Frame with = Shot();
        const DeviceShot::Frame noLocks = without(&Pearl::lock);
        const DeviceShot::Frame noMarks = without(&Pearl::mark);
        const DeviceShot::Frame noCrosses = without(&Pearl::cross);
        for (std::size_t i = 0; i < pearls.size(); ++i) {
            const int level = int(i) + 1;
            const bool lock = PearlShows(with, noLocks, pearls[i].lock);
            const bool mark = PearlShows(with, noMarks, pearls[i].mark);
            const std::string of = where + ": level " + std::to_string(level);
            if (int(i) < won) {
                if (!mark)
                    Fail(of, "is won and shows no tick");
                if (PearlShows(with, noCrosses, pearls[i].cross))
                    Fail(of, "is won and shows a cross");
                if (lock)
                    Fail(of, "is won and shows a lock");
            } else if (int(i) < open) {
                if (!mark)
                    Fail(of, "is open and shows no number");
                if (lock)
                    Fail(of, "is open and shows a lock");
            } else if (!lock) {
                Fail(of, "is locked and shows no lock");
            }
        }
        if (cursor)
            cursor->SetVisible(cursorShown);
        if (HasFailureNow()) {
            const std::string stem = "ring-" + std::to_string(++s_stops);
            DeviceShot::SavePng(with, ShotFolder(), stem + ".png");
            std::ofstream(std::filesystem::path(ShotFolder()) / (stem + ".txt"))
                << BoardRules::Describe(THolder<Core::CContainer>(ring));
        }
    }

    static void OpenFirstLevel(int type, const std::string& name, const std::vector<PassedOver>& passedOver)
    {
        ASSERT_NO_FATAL_FAILURE(LookAtRing(type, name + "'s ring of levels", 0, 1));
        const THolder<CMinigamesNumbersControl> ring = TopScreen<CPuzzlesScreen>()->GetRing(type);
        ClickOn(THolder<Core::CComponent>(ring->GetLevelButtons().front()));
        ASSERT_TRUE(Until([] { return Game() && Game()->IsEnabled(); }, 30.0f)) << Controls();
        // The token the level took rises in red from the money counter over the board, through the room
        // every background leaves it: read at full opacity, low and high on its way. (The first level after
        // the selection opened costs nothing here: the arcade window's coin took its token.) Power's hint of
        // the right button stands in its way on a ground of its own, the darkest, which its thin italic
        // line needs; the red crosses it for a second, and must still show.
        // Every level but the suite's first takes a token, which must be seen rising.
        const bool costs = s_levelsOpened++ > 0;
        const bool rose = Until(TokenRising, 3.0f);
        EXPECT_EQ(rose, costs) << name << (costs ? ": the token the level took did not rise from the money counter"
                                                 : ": the suite's first level took a token");
        if (rose) {
            const auto cost = [] { return OfClass("CMoneyLabel").Cast<Core::CLabel>(); };
            const auto shown = [&] { return cost() && cost()->GetGlobalOpacity() > 0.99f; };
            ASSERT_TRUE(Until(shown, 5.0f)) << name << ": the token cost never showed at full opacity";
            const THolder<CMiniGameScreen> screen = Game();
            ASSERT_TRUE(screen && screen->GetMoneyCounter());
            const THolder<Core::CContainer> counter(screen->GetMoneyCounter());
            // Power's rotate hint ("Rotate", the darkest ground there) lets off the cost's own contrast
            // while the two cross; nothing else, and nowhere else.
            const THolder<Core::CLabel> hint
                = name == "Power" ? Named(L"Rotate").Cast<Core::CLabel>() : THolder<Core::CLabel>();
            EXPECT_EQ(bool(hint), name == "Power") << name << ": Power's rotate hint is not on the screen";
            std::set<std::string> told;
            int looks = 0;
            for (; looks < 20 && shown(); ++looks, Frames(0.2f)) {
                const THolder<Core::CLabel> label = cost();
                const std::vector<THolder<Core::CLabel>> read = ShownLabelsOf(counter);
                if (std::find(read.begin(), read.end(), label) == read.end() && told.insert("unread").second)
                    ADD_FAILURE() << name << ": the rising token cost is not among the money counter's texts";
                const std::string costLine = "label \"" + Core::WideToUtf8(label->GetName()) + "\"";
                const std::string costText = "text \"" + Core::WideToUtf8(label->GetText()) + "\"";
                const bool crossing = hint && Crosses(label->GetTextContainer()->GetBounds(), GroundOf(*hint));
                // Open finding: Four Elements' board is light where the red cost rises over it out of the
                // counter, and red on it reads by its hue only; let off by name (the cost must still show)
                // until the sample board leaves the cost's way dark.
                const bool redOnLightBoard = std::string(name) == "Four Elements";
                for (const std::string& line :
                    ScreenRules::UnreadableTexts(counter, [] { return Shot(); }))
                    if (!((crossing || redOnLightBoard) && line.rfind(costLine, 0) == 0
                            && line.find(costText) != std::string::npos
                            && line.find("does not stand out") != std::string::npos)
                        && told.insert(line).second)
                        ADD_FAILURE() << name << ", the token cost rising: " << line;
            }
            EXPECT_GT(looks, 0) << name << ": the token cost was never read";
        }
        // The level itself is looked at once the cost has gone, as the cost rises out of the counter's
        // board on purpose.
        ASSERT_TRUE(Until([] { return !TokenRising(); }, 10.0f));
        Frames(0.5f);
        LookOver(name + ", its first level", {}, passedOver);
        JudgeLevel(type, name + ", its first level");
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

    // A click at a design point, the button held in the hand between its press and its release (a
    // board may ask the window whether it is down), then that many seconds of play.
    static void Tap(float x, float y, float after = 0.5f)
    {
        GlideTo(x, y);
        Frame();
        s_hand.held = true;
        Frame({ Button(sf::Event::MouseButtonPressed) });
        s_hand.held = false;
        Frame({ Button(sf::Event::MouseButtonReleased) });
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

    // Steam wanted: fire (its row at the bottom), then water (at the top). The element made comes half a
    // second after the mix and stands at the result's place for two seconds, its name under it, before it
    // flies to its row and the level is won (the win's window then covers it): it is read there once the
    // mix's one-second flash is over, while its card, growing from nothing, is still too small to lie
    // under its name.
    static void FourElements()
    {
        Tap(210.0f, 715.0f, 1.0f);
        Tap(210.0f, 190.0f, 1.6f);
        LookOver("Four Elements, the element made");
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

    // A 3 x 3 board of one kind, 104 apart from (716, 361): a net along the top row, which catches
    // nothing, then one net from corner to corner. The meter beside the board shows the net each used
    // (its bar's middle seen through its glass, where a full meter's bar stands 410 units high): none
    // for the row, nine units for the board.
    static void CornerBlock()
    {
        const THolder<CCornerBlockCore> core = Game()->GetCore().Cast<CCornerBlockCore>();
        ASSERT_TRUE(core && core->GetMeter());
        const Core::Vector2 meter = core->GetMeter()->GetPosition();
        const DeviceShot::Area glass = DeviceShot::Area::Centred(
            meter.x + core->GetMeter()->GetNet()->GetPosition().x, meter.y - 220.0f, 12.0f, 434.0f);
        GlideTo(716.0f, 361.0f);
        const DeviceShot::Frame full = Shot();
        DragFromTo(716.0f, 361.0f, 716.0f + 208.0f, 361.0f);
        Frames(1.0f);
        EXPECT_EQ(DeviceShot::ChangedRows(full, Shot(), glass), 0) << "Corner Block: a row's net used net";
        DragFromTo(716.0f, 361.0f, 716.0f + 208.0f, 361.0f + 208.0f);
        Frames(0.6f);
        const float nine = 410.0f * 9.0f / float(core->GetMeter()->GetMaximum()) * DeviceShot::kPixelsPerUnit;
        EXPECT_NEAR(float(DeviceShot::ChangedRows(full, Shot(), glass)), nine, 3.0f)
            << "Corner Block: the meter's bar did not sink by the nine caught";
    }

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

    // A lost level tried again (its window's Retry); whether it was lost.
    static bool RetriedIfLost()
    {
        const THolder<CLooseScreen> lost = Game()->GetLostScreen();
        if (!lost)
            return false;
        Frames(1.5f);
        ClickOn(THolder<Core::CComponent>(lost->GetYesButton()));
        Until([] { return !Game()->GetLostScreen(); }, 10.0f);
        Frames(2.0f);
        return true;
    }

    static Core::Vector2 Global(const THolder<Core::CComponent>& c) { return c->LocalToGlobal(Core::Vector2(0, 0)); }

    // Two touching chips that show the two wanted ones, the lowest pair first, clicked one after the
    // other; the board falls and the wanted chips change. A board with no wanted pair left is lost, and
    // tried again.
    static void TwoMatch()
    {
        for (int turn = 0; turn < 40 && !Game()->IsWinStarted(); ++turn) {
            if (RetriedIfLost())
                continue;
            const THolder<CTwoMatchCore> board = Game()->GetCore().Cast<CTwoMatchCore>();
            ASSERT_TRUE(board);
            const TwoMatchPlayer::Pair pair = TwoMatchPlayer::FindPair(board);
            if (!pair.first || board->IsInputBlocked()) {
                Frames(1.0f); // the board still falls, or the level is being lost
                continue;
            }
            const Core::Vector2 a = Global(pair.first->GetItem()), b = Global(pair.second->GetItem());
            Tap(a.x, a.y);
            Tap(b.x, b.y, 1.5f);
        }
    }

    // Swaps of two neighbouring chips that make lines: the one that opens the pin where there is one,
    // else lines in the pin's column so that new chips fall in there. A lock that runs out of moves is
    // tried again.
    static void Lock()
    {
        for (int turn = 0; turn < 60 && !Game()->IsWinStarted(); ++turn) {
            if (RetriedIfLost())
                continue;
            const THolder<CLockCore> lock = Game()->GetCore().Cast<CLockCore>();
            ASSERT_TRUE(lock);
            if (lock->IsInputBlocked() || !lock->FindMatches().empty()) {
                Frames(0.5f);
                continue;
            }
            const std::vector<LockPlayer::Swap> swaps = LockPlayer::Swaps(LockPlayer::Look(lock));
            const LockPlayer::Swap* pick = LockPlayer::Choose(swaps);
            ASSERT_TRUE(pick) << "no swap makes a line";
            const Core::Vector2 a = lock->CellCentre(pick->a.first, pick->a.second);
            const Core::Vector2 b = lock->CellCentre(pick->b.first, pick->b.second);
            Tap(a.x, a.y);
            Tap(b.x, b.y, 2.0f);
        }
    }

    // Piles of one card cashed in, a point each, until the target; the first target reached shows the
    // cards pop-up over the table (a click closes it), then Finish ends the game.
    static void Cards()
    {
        const THolder<CCardsCore> core = Game()->GetCore().Cast<CCardsCore>();
        ASSERT_TRUE(core);
        for (int cash = 0; cash < 24 && core->GetScore() < core->GetTargetScore(); ++cash) {
            const std::vector<THolder<CCardsCard>>& pile = core->GetPile(cash % CCardsCore::kPiles);
            if (pile.empty())
                continue;
            const Core::Vector2 at = pile.back()->GetView()->GetPosition();
            Tap(at.x + 840.0f, at.y + 525.0f, 1.0f);
        }
        ASSERT_GE(core->GetScore(), core->GetTargetScore());
        if (Until([] { return Top() == "CCardsPopupScreen"; }, 5.0f)) {
            Frames(1.5f);
            ClickAt(840.0f, 525.0f);
            ASSERT_TRUE(Until([] { return Top() != "CCardsPopupScreen"; }, 10.0f));
            Frames(1.0f);
        }
        const THolder<Core::CComponent> finish(core->GetMainScene()->GetFinish());
        ASSERT_TRUE(Until([&] { return finish->GetGlobalOpacity() > 0.9f; }, 10.0f));
        ClickOn(finish);
    }

    // Cells 100 apart from (362, 111): the square over (3,1) to (4,2), taken by its lower right cell,
    // and the single cell at (4,4) each go three cells right.
    static void SpaceSaver()
    {
        DragFromTo(762.0f, 311.0f, 1062.0f, 311.0f);
        Frames(1.0f);
        DragFromTo(762.0f, 511.0f, 1062.0f, 511.0f);
    }

    // Start; the straight that lies across the ring is turned once the train runs, and the crossing
    // below it is turned now and then (it keeps its tracks) so that stones keep coming, until both
    // quotas are in.
    static void TrainTracks()
    {
        const THolder<CTrainTracksCore> core = Game()->GetCore().Cast<CTrainTracksCore>();
        ASSERT_TRUE(core && core->GetStartButton());
        const auto at = [&](CTrainTracksCore::Cell cell) {
            const Core::Vector2 p = core->CellPosition(cell);
            return Core::Vector2(p.x + 840.0f, p.y + 525.0f);
        };
        ClickOn(THolder<Core::CComponent>(core->GetStartButton()));
        ASSERT_TRUE(Until([&] { return core->IsRunning(); }, 5.0f));
        const Core::Vector2 across = at({ 3, 2 }), crossing = at({ 2, 3 });
        Tap(across.x, across.y);
        for (int turn = 0; turn < 40 && !Game()->IsWinStarted() && !Game()->GetLostScreen(); ++turn) {
            Frames(3.0f);
            if (core->GetState() == 0)
                Tap(crossing.x, crossing.y);
        }
    }

    // Box Stacking's well at rest: no move, fall or burst under way; false once the level has ended.
    static bool WellAtRest(const THolder<CBoxStackingCore>& core, float seconds = 15.0f)
    {
        return Until([&] {
            return Game()->GetLostScreen() || Game()->IsWinStarted()
                || (core->GetTurn() == CBoxStackingCore::Idle && core->GetActions().empty());
        }, seconds)
            && !Game()->GetLostScreen() && !Game()->IsWinStarted();
    }

    // A box lifted with everything above it (a click on it), the load lowered onto another column (a
    // click above that column): five touching boxes of a kind burst; the chest, once it comes with the
    // rows after the target, lifted alone. A well piled up to the line is lost, and tried again.
    static void BoxStacking()
    {
        const auto seen = [](int column, int row) {
            const Core::Vector2 at = CBoxStackingCore::CellPosition(column, row);
            return Core::Vector2(at.x + 840.0f, at.y + 525.0f);
        };
        for (int move = 0; move < 80 && !Game()->IsWinStarted(); ++move) {
            if (RetriedIfLost())
                continue;
            const THolder<CBoxStackingCore> core = Game()->GetCore().Cast<CBoxStackingCore>();
            ASSERT_TRUE(core);
            if (!WellAtRest(core))
                continue;
            const BoxStackingPlayer::Kinds kinds = core->GetKinds();
            int chestColumn = -1, chestRow = -1;
            for (int c = 0; c < CBoxStackingCore::kColumns; ++c)
                for (int r = 0; r < CBoxStackingCore::kRows; ++r)
                    if (kinds[c][r] == CBoxStacking::kChest) {
                        chestColumn = c;
                        chestRow = r;
                    }
            if (chestColumn >= 0 && (chestRow == 0 || kinds[chestColumn][chestRow - 1] < 0)) {
                const Core::Vector2 chest = seen(chestColumn, chestRow);
                Tap(chest.x, chest.y, 1.0f);
                continue;
            }
            BoxStackingPlayer::Move next = chestColumn >= 0
                ? BoxStackingPlayer::Choose(kinds, CBoxStacking::kChest, chestColumn, chestRow - 1)
                : BoxStackingPlayer::Choose(kinds, CBoxStacking::kChest);
            if (next.column < 0)
                next = BoxStackingPlayer::Choose(kinds, CBoxStacking::kChest);
            if (next.column < 0)
                next = BoxStackingPlayer::LeastBad(kinds, CBoxStacking::kChest);
            ASSERT_GE(next.column, 0) << "no column takes a load";
            const Core::Vector2 box = seen(next.column, next.row), over(seen(next.to, 0).x, 400.0f);
            Tap(box.x, box.y, 0.3f);
            GlideTo(over.x, over.y);
            Frames(0.3f);
            Tap(over.x, over.y, 0.5f);
        }
    }

    // Vizezuzev Edavir: the hand on a card brings its actions over it; the one offered is clicked, and
    // the next waits until the player may act again (after every second action the turn cards flood
    // the island for a while). Level 1: the chest under the chip, a step right, its chest, a step right,
    // the last chest.
    static void VizezuzevEdavir()
    {
        const THolder<CForbiddenIslandCore> island = Game()->GetCore().Cast<CForbiddenIslandCore>();
        ASSERT_TRUE(island);
        const auto act = [&](int column, int row, const THolder<Anims::CForbiddenIslandBtn>& button) {
            ASSERT_TRUE(Until([&] { return !island->IsInputBlocked() || island->GetState() != 0; }, 30.0f));
            const Core::Vector2 at = Global(THolder<Core::CComponent>(island->GetCard(column, row)));
            GlideTo(at.x, at.y);
            ASSERT_TRUE(Until([&] { return button->GetOpacity() > 0.99f; }, 5.0f))
                << "no action offered on " << column << "," << row;
            ClickOn(THolder<Core::CComponent>(button));
            Frames(0.5f);
        };
        act(1, 1, island->GetGrabButton());
        act(2, 1, island->GetMoveButton());
        act(2, 1, island->GetGrabButton());
        act(3, 1, island->GetMoveButton());
        act(3, 1, island->GetGrabButton());
    }

    // The level started again: Reset, and yes to its question.
    static void ResetLevel()
    {
        ClickOn(THolder<Core::CComponent>(Game()->GetResetButton()));
        ASSERT_TRUE(Until([] { return bool(Game()->GetResetConfirm()); })) << Controls();
        Frames(1.0f);
        ClickOn(THolder<Core::CComponent>(Game()->GetResetConfirm()->GetYesButton()));
        ASSERT_TRUE(Until([] { return !Game()->GetResetConfirm() && Game()->IsEnabled(); }, 10.0f));
        Frames(1.5f);
    }

    // The ring filled place by place with a feeder's rune that touches its neighbours well (a click
    // takes it up, the next lays it down); with none that fits, new runes are dealt, and with no deal
    // left the level is started again. A full ring with no good order is lost, and tried again. Level 1's
    // objective wants blue on two halves: while the ring has fewer, runes with blue are taken first, and
    // a good ring that still misses it (it stays as it is) is started again.
    static void RuneMatching()
    {
        int judged = 0;
        for (int step = 0; step < 80 && !Game()->IsWinStarted(); ++step) {
            if (RetriedIfLost())
                continue;
            const THolder<CRuneMatchingCore> core = Game()->GetCore().Cast<CRuneMatchingCore>();
            ASSERT_TRUE(core);
            if (core->GetState() != 0 || core->IsInputBlocked()) {
                Frames(0.5f);
                continue;
            }
            const auto ring = [&](int i) { return core->GetRingSlots()[std::size_t(i)]->GetRune(); };
            int place = 0;
            while (place < CRuneMatchingCore::kRingPlaces && ring(place))
                ++place;
            if (place == CRuneMatchingCore::kRingPlaces) {
                if (++judged > 4) {
                    ASSERT_NO_FATAL_FAILURE(ResetLevel());
                    judged = 0;
                }
                Frames(1.0f); // the ring is judged
                continue;
            }
            const auto blues = [](const THolder<CRuneMatchingPipe>& rune) {
                return int(rune->mLeftColour == 2) + int(rune->mRightColour == 2);
            };
            int blue = 0;
            for (int i = 0; i < place; ++i)
                blue += blues(ring(i));
            int pick = -1;
            for (int wanted = blue < 2 ? 2 : 0; wanted >= 0 && pick < 0; --wanted)
                for (std::size_t k = 0; k < core->GetFeederSlots().size() && pick < 0; ++k) {
                    const THolder<CRuneMatchingPipe> rune = core->GetFeederSlots()[k]->GetRune();
                    if (rune && blues(rune) >= wanted && (place == 0 || CRuneMatchingCore::RunesMatch(ring(place - 1), rune))
                        && (place < CRuneMatchingCore::kRingPlaces - 1 || CRuneMatchingCore::RunesMatch(rune, ring(0))))
                        pick = int(k);
                }
            if (pick < 0) {
                if (core->GetBoard()->GetRunesButton()->IsEnabled())
                    ClickOn(THolder<Core::CComponent>(core->GetBoard()->GetRunesButton()->GetPlace()));
                else
                    ASSERT_NO_FATAL_FAILURE(ResetLevel());
                Frames(1.0f);
                continue;
            }
            const Core::Vector2 from = core->GetContainer()->LocalToGlobal(core->GetFeederSlots()[std::size_t(pick)]->GetPosition());
            const Core::Vector2 to = core->GetContainer()->LocalToGlobal(core->RingPlacePosition(place));
            Tap(from.x, from.y, 0.3f);
            Tap(to.x, to.y, 0.8f);
        }
    }

    // A player after two pairs moves a column's face-up run onto another column (a click on its first
    // card, a click where it lands); five face-up cards in a column are taken off as a hand. A deal that
    // goes nowhere is dealt anew; one run dry is lost, and tried again.
    static void Virodaraz()
    {
        for (int turn = 0; turn < 120 && !Game()->IsWinStarted(); ++turn) {
            if (RetriedIfLost())
                continue;
            const THolder<CVirodarazCore> core = Game()->GetCore().Cast<CVirodarazCore>();
            ASSERT_TRUE(core);
            if (core->GetState() != 0 || core->IsInputBlocked()) {
                Frames(0.5f);
                continue;
            }
            const std::optional<std::pair<int, int>> move = VirodarazPlayer::BestMove(core);
            if (!move) {
                ASSERT_NO_FATAL_FAILURE(ResetLevel());
                continue;
            }
            const Core::Vector2 from = VirodarazPlayer::Taken(core, move->first);
            const Core::Vector2 to = VirodarazPlayer::Above(VirodarazPlayer::Landing(core, move->second));
            Tap(from.x, from.y, 0.3f);
            Tap(to.x, to.y, 1.5f);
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
    // The levels the suite has opened (the first costs no token).
    inline static int s_levelsOpened = 0;
};

// The shells in three processes, a row of the selection or so each.
class TourMinigamesUpperShells : public TourMinigames { };
class TourMinigamesMiddleShells : public TourMinigames { };
class TourMinigamesLowerShells : public TourMinigames { };

TEST_F(TourMinigamesUpperShells, ThePuzzleSelectionAndEachMinigamesFirstLevelAndItsEnd)
{
    Tour({ { 4, "Two Match", TwoMatch }, { 11, "Mystery Castle", MysteryCastle }, { 9, "Key Board", KeyBoard },
        { 15, "Four Elements", FourElements }, { 8, "Box Stacking", BoxStacking }, { 13, "Lock", Lock } });
}

TEST_F(TourMinigamesMiddleShells, ThePuzzleSelectionAndEachMinigamesFirstLevelAndItsEnd)
{
    Tour({ { 0, "Sudoku", Sudoku }, { 12, "Virodaraz", Virodaraz }, { 18, "Hex Connect", HexConnect },
        { 6, "Corner Block", CornerBlock }, { 16, "Power", Power }, { 3, "Magic Painting", MagicPainting } });
}

TEST_F(TourMinigamesLowerShells, ThePuzzleSelectionAndEachMinigamesFirstLevelAndItsEnd)
{
    Tour({ { 10, "Space Saver", SpaceSaver }, { 5, "Cards", Cards },
        { 7, "Wire", Wire,
            { { L"Card",
                "the prize card waits in the machine's slot, under its cup, until a win hands it out", true,
                true } } },
        { 17, "Rune Matching", RuneMatching }, { 19, "Vizezuzev Edavir", VizezuzevEdavir },
        { 2, "Train Tracks", TrainTracks,
            { { L"QuotaText", "the quota panel's heading stands above its back, as the panel is laid out",
                false } },
            TrainTracksLost } });
}

} // namespace
