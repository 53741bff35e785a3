// The tour's story: what a new player meets on the story's path through the park, on the sample data: the
// park's dialogues line by line (every speaker of the story), a story scene won (its cards, its kudos and
// chains, its end), the first quest place's dialogue with its quest card; a story scene with that quest
// taken (its quest list and quest items, the cards flying in under the quest panel, the in-game menu and
// its pages); the dialogues of the park's later areas; the bonus screen's notices. Every screen on the
// stack is held to the screen rules at each stop.

#include "anims/park/ISpyScenes.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/story/BonusSetWallpaper.h"
#include "anims/extras/bonus/WallpapersFrame.h"
#include "anims/hidden_object/HoMenuLongButton.h"
#include "anims/menus/IngameOptionsScreen.h"
#include "anims/story/BonusCloseButton.h"
#include "anims/story/BonusGoalsButton.h"
#include "bonus/BonusScreen.h"
#include "park/camera/ScrollMapStrategy.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileRewards.h"
#include "core3/Label.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyGameObject.h"
#include "ispy/screens/GameScreen.h"
#include "park/screen/ParkScreen.h"
#include "screens/IngameMenuScreen.h"
#include "story/dialogue/DialogContainer.h"
#include "story/dialogue/DialogueProgress.h"
#include "story/quests/QuestListInfo.h"
#include "story/quests/QuestScreen.h"
#include "story/quests/QuestsData.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/tour/TourFixture.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

using Core::THolder;

class StoryTour : public Tour::TourFixture {
protected:
    static THolder<CParkScreen> Park() { return TopScreen<CParkScreen>(); }

    // The story dialogue the park shows now, if any.
    static THolder<CDialogContainer> Dialogue()
    {
        const THolder<CParkScreen> park = Park();
        if (!park)
            return {};
        const THolder<Core::CComponent> found = Find(THolder<Core::CContainer>(park),
            [](Core::CComponent& c) { return dynamic_cast<CDialogContainer*>(&c) != nullptr; });
        return found.Cast<CDialogContainer>();
    }

    // Whether the dialogue is the one of that id (ids compared in capitals, without blanks).
    static bool IsDialogue(const THolder<CDialogContainer>& d, const std::string& id)
    {
        const auto plain = [](std::string s) {
            std::erase(s, ' ');
            for (char& c : s)
                c = char(std::toupper(static_cast<unsigned char>(c)));
            return s;
        };
        return d && plain(d->GetDialogId()) == plain(id);
    }

    // A quest card on the screens whose Accept button shows and takes a click.
    static THolder<CQuestListInfo> OfferedQuest()
    {
        for (const THolder<Core::UI::CScreenBase>& screen : Screens()) {
            const THolder<Core::CComponent> found = Find(THolder<Core::CContainer>(screen), [](Core::CComponent& c) {
                auto* card = dynamic_cast<CQuestListInfo*>(&c);
                return card && card->GetAcceptButton() && card->GetAcceptButton()->IsEnabled()
                    && VisibleTexts::detail::ShowsWithParents(*card->GetAcceptButton())
                    && card->GetAcceptButton()->GetGlobalOpacity() > 0.99f;
            });
            if (found)
                return found.Cast<CQuestListInfo>();
        }
        return {};
    }

    // The texts a dialogue shows at full opacity now, one after another.
    static std::string ShownTextsOf(const THolder<Core::CContainer>& root)
    {
        std::string line;
        if (!root)
            return line;
        for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(root))
            if (VisibleTexts::detail::ShowsWithParents(*shown.label) && shown.label->GetGlobalOpacity() > 0.95f
                && !shown.label->GetText().empty())
                line += (line.empty() ? "" : " | ") + Core::WideToUtf8(shown.label->GetText());
        return line;
    }

    // A story dialogue of that id (as the park names it, in capitals) played through by clicks, each of
    // its lines looked at once it stands; a quest card it offers is looked at and accepted. The texts seen
    // are gathered in seen.
    static void PlayDialogue(const std::string& id, std::set<std::string>& seen)
    {
        ASSERT_TRUE(Until([&] {
            const THolder<CDialogContainer> d = Dialogue();
            return IsDialogue(d, id);
        }, 90.0f)) << id << " did not start\n" << Controls();
        std::string last;
        for (int step = 0; step < 40; ++step) {
            const THolder<CDialogContainer> d = Dialogue();
            if (!IsDialogue(d, id))
                break;
            // A quest card the dialogue offers: looked at, then taken by its Accept.
            if (const THolder<CQuestListInfo> card = OfferedQuest()) {
                Frames(1.5f);
                Look(id + ", the quest card");
                ClickOn(THolder<Core::CComponent>(card->GetAcceptButton()));
                Frames(0.5f);
                Look(id + ", the quest accepted");
                ASSERT_TRUE(Until([] { return !OfferedQuest(); }, 20.0f)) << Controls();
                Frames(1.0f);
                continue;
            }
            // The line stands: the panel idle and its texts unchanged for half a second.
            std::string line;
            Until([&] {
                line = ShownTextsOf(THolder<Core::CContainer>(d));
                return !d->IsBusy() && !line.empty();
            }, 10.0f);
            Frames(0.5f);
            line = ShownTextsOf(THolder<Core::CContainer>(d));
            if (line != last && !line.empty()) {
                Look(id + ", the line \"" + line + "\"");
                seen.insert(line);
                last = line;
            }
            // A click on the dialogue, away from its skip button, steps it on.
            ClickAt(1150.0f, 420.0f);
            Until([&] {
                const THolder<CDialogContainer> now = Dialogue();
                return !IsDialogue(now, id) || OfferedQuest()
                    || ShownTextsOf(THolder<Core::CContainer>(now)) != last;
            }, 10.0f);
        }
        ASSERT_TRUE(Until([&] {
            const THolder<CDialogContainer> d = Dialogue();
            return !IsDialogue(d, id);
        }, 30.0f)) << id << " stays\n" << Controls();
        Frames(2.0f);
    }

    template <class T> static THolder<T> ParkStrategy()
    {
        for (const auto& strategy : Park()->GetBoard()->GetStrategies())
            if (const THolder<T> found = strategy.template Cast<T>())
                return found;
        return {};
    }

    // Where the middle of a thing on the map shows on the design screen, through the park's camera.
    static Core::Vector2 OnTheScreen(const THolder<Core::CComponent>& onMap)
    {
        // The thing's largest picture: what it holds besides (a glow, a marker) may reach farther.
        Core::Bounds b = onMap->GetBounds();
        std::vector<THolder<Core::CSprite>> sprites;
        if (const THolder<Core::CContainer> container = onMap.Cast<Core::CContainer>())
            ScreenRules::detail::ShownSprites(container, sprites);
        float largest = 0.0f;
        for (const THolder<Core::CSprite>& sprite : sprites)
            if (const float area = ScreenRules::detail::Area(sprite->GetBounds()); area > largest) {
                largest = area;
                b = sprite->GetBounds();
            }
        const THolder<CScrollMapStrategy> camera = ParkStrategy<CScrollMapStrategy>();
        return VisibleTexts::ThroughCamera(Park()->GetBoard()->GetViewPosition(), camera ? camera->GetZoom() : 1.0f)(
            Core::Vector2((b.left + b.right) / 2.0f, (b.top + b.bottom) / 2.0f));
    }

    // The park's Play button: the scene selection, or (once the first scene is won) the first quest place.
    static void PressPlay()
    {
        const THolder<CParkScreen> park = Park();
        ASSERT_TRUE(park && park->GetParkScreenUI()) << Controls();
        const THolder<Core::UI::CControlBase> play(park->GetParkScreenUI()->GetPlayButton());
        ASSERT_TRUE(Until([&] { return play->IsEnabled() && play->GetGlobalOpacity() > 0.99f; }, 60.0f)) << Controls();
        ClickOn(THolder<Core::CComponent>(play));
    }

    // The scene selection opened by Play, and the scene's card clicked: the scene comes in.
    static void EnterScene(const std::string& scene)
    {
        ASSERT_NO_FATAL_FAILURE(PressPlay());
        const THolder<Anims::CISpyScenes> panel = Park()->GetScenePanel();
        ASSERT_TRUE(panel);
        ASSERT_TRUE(Until([&] { return panel->IsEnabled() && panel->GetGlobalOpacity() > 0.99f; }, 20.0f))
            << "the Play button opened no scene selection";
        Frames(2.0f);
        const auto level = panel->GetLevels().find(scene);
        std::string cards;
        for (const auto& [name, card] : panel->GetLevels())
            cards += " " + name;
        ASSERT_TRUE(level != panel->GetLevels().end()) << scene << " has no card among" << cards;
        // The selection shows the whole map a third of its size over the design screen; the cards stand at
        // their map points, from the map's centre.
        const Core::Vector2 card = MiddleOf(level->second);
        ClickAt(840.0f + card.x / 3.0f, 525.0f + card.y / 3.0f);
        ASSERT_TRUE(Until([] { return Top().find("CGameScreen") != std::string::npos; }, 90.0f)) << Controls();
    }

    static THolder<ISpy::CGameScreen> Game() { return TopScreen<ISpy::CGameScreen>(); }

    // A kudos text read on its own ground, as the screen draws it: its white stands out from the ground,
    // and it is drawn white too (no veil or picture over it greys it).
    static void ExpectKudosReads(const THolder<Core::CLabel>& label, const std::string& where)
    {
        const THolder<Core::CContainer> kudos = label->GetParent();
        ASSERT_TRUE(kudos) << where;
        VisibleTexts::ExpectReadable(kudos, [] { return Shot(); }, where);
        const std::vector<std::string> faint
            = VisibleTexts::FaintlyDrawnTexts(kudos, [] { return Shot(); }, VisibleTexts::kReadableContrast);
        for (const std::string& line : faint)
            ADD_FAILURE() << where << ": " << line << "\n" << Controls();
        if (!faint.empty())
            DeviceShot::SavePng(Shot(), ShotFolder(), "kudos-" + std::to_string(++s_faintKudos) + ".png");
    }
    inline static int s_faintKudos = 0;

    // A shown text on the screens that holds that piece, at full opacity.

    static THolder<Core::CLabel> ShownText(const std::wstring& piece)
    {
        for (const THolder<Core::UI::CScreenBase>& screen : Screens())
            for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(THolder<Core::CContainer>(screen)))
                if (shown.label->GetText().find(piece) != std::wstring::npos
                    && VisibleTexts::detail::ShowsWithParents(*shown.label) && shown.label->GetGlobalOpacity() > 0.95f)
                    return shown.label;
        return {};
    }

    // The scene played by the hand: every item the list asks for clicked, one right after another (so
    // that the finds chain), until the scene is won; each kudos text that rises on the way looked at once,
    // at full opacity.
    static void WinTheScene(const std::string& where)
    {
        const THolder<ISpy::CGameScreen> game = Game();
        ASSERT_TRUE(game && game->GetBoard()) << Controls();
        std::set<std::wstring> looked;
        // Each kudos is read on its own ground, with the screen's other texts as they stand mid-play (a
        // found item's name floating off, a card turning) judged at the stops before and after the play.
        const auto lookAtKudos = [&] {
            for (const wchar_t* kudos : { L"Chain", L"Speedy", L"Nerves", L"Eagle", L"Zen", L"Mistake", L"Hints" }) {
                const THolder<Core::CLabel> label = ShownText(kudos);
                if (label && looked.insert(label->GetText()).second)
                    ExpectKudosReads(label, where + ", the kudos \"" + Core::WideToUtf8(label->GetText()) + "\"");
            }
        };
        for (int round = 0; round < 60 && game->GetBoard() && !ShownText(L"complete"); ++round) {
            // Tutorials over the scene are clicked away.
            if (Shown(L"ClickToClose")) {
                ClickOn(Named(L"ClickToClose"));
                Frames(1.5f);
                continue;
            }
            bool clicked = false;
            for (const THolder<CISpyGameObject>& item : game->GetBoard()->GetFindableObjects()) {
                if (!VisibleTexts::detail::ShowsWithParents(*item) || item->GetGlobalOpacity() < 0.9f)
                    continue;
                ClickOn(THolder<Core::CComponent>(item->GetObjectChild()));
                clicked = true;
                for (int i = 0; i < 8; ++i) {
                    Frame();
                    lookAtKudos();
                }
                break;
            }
            if (!clicked)
                Frames(1.0f);
            lookAtKudos();
        }
        ASSERT_TRUE(Until([&] { lookAtKudos(); return bool(ShownText(L"complete")); }, 30.0f))
            << where << " not won\n" << Controls();
        Look(where + ", won");
    }

    // A player made as the game makes a new one, then brought to a point of the story: past the intro,
    // the story's dialogues of those ids shown, the scenes won so far counted.
    static void MakePlayer(const std::wstring& name, const std::vector<std::string>& shown, int scenesWon)
    {
        CProfileManager& profiles = CProfileManager::Instance();
        ASSERT_TRUE(profiles.CreateProfile(name, false));
        ASSERT_TRUE(profiles.SelectProfile(name, true));
        PlayerProfile& player = profiles.GetCurrentProfile();
        player.introShown = true;
        for (const std::string& id : shown)
            MarkDialogueShown(id);
        player.statistics.values[20] = scenesWon; // the scenes completed
    }

    // From the splash to the park, the player there from the start.
    static void ToTheParkAsMadePlayer()
    {
        ASSERT_TRUE(Until([] { return Top() == "CSplashScreen"; }, 30.0f)) << Controls();
        for (int i = 0; i < 6 && Top() == "CSplashScreen"; ++i) {
            ClickAt(840.0f, 525.0f);
            Frames(1.5f);
        }
        ASSERT_TRUE(UntilTop("CMainMenuScreen", 60.0f)) << Controls();
        ClickOn(Named(L"ButtonPlay"));
        ASSERT_TRUE(UntilTop("CParkScreen", 60.0f)) << Controls();
    }

    // A player whose save keeps a story dialogue for the park (as a new area's pop-up leaves it): the park
    // plays it as it comes in, and it is read line by line.
    static void PendingDialogue(const std::wstring& name, const std::string& id)
    {
        ASSERT_NO_FATAL_FAILURE(MakePlayer(name, { "StoryDialogue 1", "StoryDialogue 2" }, 1));
        CProfileManager::Instance().GetCurrentProfile().text30 = id;
        MarkDialogueShown("StoryDialogue 3");
        ASSERT_NO_FATAL_FAILURE(ToTheParkAsMadePlayer());
        std::set<std::string> seen;
        ASSERT_NO_FATAL_FAILURE(PlayDialogue(id, seen));
        Look("the park, " + id + " over");
    }
};

class TourStoryFirstDialogue : public StoryTour { };
class TourStorySecondDialogue : public StoryTour { };
class TourStoryQuestScene : public StoryTour { };
class TourStoryNewArea : public StoryTour { };
class TourStoryGarden : public StoryTour { };
class TourStoryClosedCorner : public StoryTour { };
class TourBonusNotices : public StoryTour { };

// A new player's first dialogue in the park, read line by line.
TEST_F(TourStoryFirstDialogue, ReadLineByLine)
{
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu("Eve"));
    ClickOn(Named(L"ButtonPlay"));
    ASSERT_TRUE(UntilTop("CIntroScreen")) << Controls();
    Frames(2.0f);
    ClickOn(Named(L"SkipIntroBtn"));
    ASSERT_TRUE(UntilTop("CParkScreen", 40.0f)) << Controls();
    std::set<std::string> seen;
    ASSERT_NO_FATAL_FAILURE(PlayDialogue("StoryDialogue 1", seen));
    Look("the park, the first dialogue over");
}

// The second, which the first obstacle started brings.
TEST_F(TourStorySecondDialogue, ReadLineByLine)
{
    ASSERT_NO_FATAL_FAILURE(MakePlayer(L"Fay", { "StoryDialogue 1" }, 0));
    CProfileManager::Instance().GetCurrentProfile().obstacleBeingCleared = 0;
    ASSERT_NO_FATAL_FAILURE(ToTheParkAsMadePlayer());
    std::set<std::string> seen;
    ASSERT_NO_FATAL_FAILURE(PlayDialogue("StoryDialogue 2", seen));
    Frames(2.0f);
    Look("the park, its interface in");
}

// The dialogues of the park's later areas: Nana, Paps and Jasper at the first new area; Debra in the old
// garden; Darby in the closed corner.
TEST_F(TourStoryNewArea, ReadLineByLine) { PendingDialogue(L"Gus", "StoryDialogue 12"); }
TEST_F(TourStoryGarden, ReadLineByLine) { PendingDialogue(L"Hal", "StoryDialogue 13"); }
TEST_F(TourStoryClosedCorner, ReadLineByLine) { PendingDialogue(L"Ida", "StoryDialogue 14"); }

// A player with the first scene won: Play takes the map to the first quest place, whose dialogue offers
// the lamp quest on a card, taken; then a scene with the quest on: its quest list and the lamp among its
// items, the cards flying in under the quest panel, the in-game menu with its bonus goals and its exit
// question, the scene won with its kudos and its end.
TEST_F(TourStoryQuestScene, TheLampQuestTakenAndPlayed)
{
    ASSERT_NO_FATAL_FAILURE(MakePlayer(L"Jo", { "StoryDialogue 1", "StoryDialogue 2" }, 1));
    ASSERT_NO_FATAL_FAILURE(ToTheParkAsMadePlayer());
    Frames(4.0f);
    Look("the park, one scene won");
    ASSERT_NO_FATAL_FAILURE(PressPlay());
    Frames(3.0f);
    std::set<std::string> seen;
    for (int i = 0; i < 3 && !Dialogue(); ++i) {
        ClickAt(840.0f, 525.0f); // the first quest place, in the middle now
        Until([] { return bool(Dialogue()); }, 10.0f);
    }
    ASSERT_NO_FATAL_FAILURE(PlayDialogue("StoryDialogue 3", seen));
    ASSERT_TRUE(CProfileManager::Instance().GetQuestsData().HasActiveQuestForItem(L"lamp")) << "the lamp quest was not taken";
    Look("the park, the lamp quest taken");

    ASSERT_NO_FATAL_FAILURE(EnterScene("SouvenirShop"));
    // The cards fly in under the quest panel as the scene comes in: the quest board's frame hides a card
    // on its way out from beneath it, so a card's caption need only read once the card is in.
    const std::vector<ScreenRules::Exempt> flying { { L"CaptionLabel",
        "a card's caption on its way in from beneath the quest board's frame, which hides it there", true } };
    for (int i = 0; i < 4; ++i) {
        Frames(0.5f);
        Look("the quest scene, coming in (" + std::to_string(i) + ")", flying);
    }
    Frames(2.0f);
    Look("the quest scene, come in");

    // The in-game menu, its bonus goals and its exit question.
    const THolder<ISpy::CGameScreen> game = Game();
    ASSERT_TRUE(game && game->GetUI());
    ClickOn(THolder<Core::CComponent>(game->GetUI()->GetMenuButton()));
    ASSERT_TRUE(Until([] { return Top() == "CIngameMenuScreen"; }, 20.0f)) << Controls();
    Frames(2.0f);
    Look("the in-game menu");
    const THolder<CIngameMenuScreen> menu = TopScreen<CIngameMenuScreen>();
    ClickOn(THolder<Core::CComponent>(menu->GetBonusGoalsButton()));
    Frames(2.0f);
    Look("the in-game menu, its bonus goals");
    if (Top() != "CIngameMenuScreen") {
        GlideTo(60.0f, 1000.0f);
        Click();
        Frames(2.0f);
    }
    if (const THolder<CIngameMenuScreen> again = TopScreen<CIngameMenuScreen>(); again && Top() == "CIngameMenuScreen") {
        ClickOn(THolder<Core::CComponent>(again->GetExitButton()));
        Frames(2.0f);
        Look("the in-game menu, its exit question");
        ClickOn(Named(L"NoButton"));
        Frames(2.0f);
    }
    if (Top() == "CIngameMenuScreen") {
        ClickOn(THolder<Core::CComponent>(TopScreen<CIngameMenuScreen>()->GetOkButton()));
    }
    ASSERT_TRUE(Until([] { return Top().find("CGameScreen") != std::string::npos; }, 20.0f)) << Controls();
    Frames(2.0f);
    Look("the quest scene, the menu closed");
    ASSERT_NO_FATAL_FAILURE(WinTheScene("the quest scene"));
}

// The bonus screen's notices: a wallpaper saved to the pictures where the desktop could not be changed,
// and a screensaver that no screensaver host takes.
TEST_F(TourBonusNotices, WallpaperAndScreensaver)
{
    testsupport::ScopedEnvironment env;
    const std::filesystem::path desktop = s_root / "desktop";
    for (const char* folder : { "home", "config", "bin" })
        std::filesystem::create_directories(desktop / folder);
    testsupport::PointDesktopAt(env, desktop / "home", desktop / "config", desktop / "bin");
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu("Kit"));
    ClickOn(Named(L"ButtonBonus"));
    ASSERT_TRUE(UntilTop("CBonusScreen")) << Controls();
    ClickOn(Named(L"BonusTopWallpapers"));
    Frames(2.0f);
    const THolder<CBonusScreen> bonus = TopScreen<CBonusScreen>();
    ASSERT_TRUE(bonus);
    ClickOn(THolder<Core::CComponent>(bonus->GetWallpapersFrame()->GetBonusSetWallpaper()));
    ASSERT_TRUE(Until([] { return bool(ShownText(L"desktop not changed")); }, 5.0f)) << Controls();
    Look("the wallpapers, the desktop not changed");
    Frames(5.0f);
    ClickOn(Named(L"BonusTopScreensaver"));
    Frames(2.0f);
    Look("the screensaver page");
    ClickOn(Named(L"BonusSetScreensaver"));
    ASSERT_TRUE(Until([] { return bool(ShownText(L"by hand")); }, 5.0f)) << Controls();
    Look("the screensaver page, no screensaver host");
}

} // namespace
