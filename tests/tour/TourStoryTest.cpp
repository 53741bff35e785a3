// The tour's story: what a new player meets on the story's path through the park, on the sample data: the
// park's dialogues line by line, every dialogue of the story from a save brought to its point (each line's
// speech bubble clear of its speakers' pictures), a story scene won (its cards, its kudos and
// chains, its end), the first quest place's dialogue with its quest card; a story scene with that quest
// taken (its quest list and quest items, the cards flying in under the quest panel, the in-game menu and
// its pages), and the clutter scene with it; the dialogues of the park's later areas; the bonus screen's
// notices. Every screen on the stack is held to the screen rules at each stop.

#include "anims/park/ISpyScenes.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkScreenUI.h"
#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/story/BonusSetWallpaper.h"
#include "anims/extras/bonus/WallpapersFrame.h"
#include "anims/hidden_object/HoMenuLongButton.h"
#include "anims/extras/tutorial/tutorialScrollAnim.h"
#include "anims/menus/IngameOptionsScreen.h"
#include "anims/story/BonusCloseButton.h"
#include "anims/story/BonusGoalsButton.h"
#include "bonus/BonusScreen.h"
#include "park/camera/ScrollMapStrategy.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileRewards.h"
#include "app/profiles/StatisticsCells.h"
#include "core3/Label.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyGameObject.h"
#include "ispy/screens/GameScreen.h"
#include "core3/Sprite.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "park/screen/ParkScreen.h"
#include "screens/ConfirmScreen.h"
#include "screens/IngameMenuScreen.h"
#include "screens/OutroPhotoshotBase.h"
#include "screens/story/OutroScreen.h"
#include "story/dialogue/Character.h"
#include "story/dialogue/DialogBubble.h"
#include "story/dialogue/DialogContainer.h"
#include "story/dialogue/DialogueProgress.h"
#include "story/map/DialogsStrategy.h"
#include "story/quests/QuestListInfo.h"
#include "story/quests/QuestScreen.h"
#include "story/quests/QuestsData.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/tour/TourFixture.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Core::THolder;

class StoryTour : public Tour::TourFixture {
protected:
    static THolder<CParkScreen> Park() { return TopScreen<CParkScreen>(); }

    // The story dialogue the park shows now, if any: the panel of the park's story while it is on the
    // park (the panel of one just over may linger a moment beside the next).
    static THolder<CDialogContainer> Dialogue()
    {
        const THolder<CParkScreen> park = Park();
        if (!park || !park->GetBoard())
            return {};
        const THolder<CDialogsStrategy> story = ParkStrategy<CDialogsStrategy>();
        const THolder<CDialogContainer> panel = story ? story->GetDialogPanel() : THolder<CDialogContainer>();
        return panel && panel->GetParent() ? panel : THolder<CDialogContainer>();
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

    // The speech bubble of the line that stands: no picture of the dialogue's speakers (a bust, a face, a
    // hand) is drawn over its paper. The speakers' pictures drawn after the bubble's are put aside, and
    // the bubble's place must look the same without them.
    static void ExpectBubbleUncovered(const THolder<CDialogContainer>& d, const std::string& where)
    {
        THolder<CDialogBubble> bubble;
        for (const THolder<CDialogBubble>& one : { d->GetBigBubble(), d->GetSmallBubble() })
            if (one && VisibleTexts::detail::ShowsWithParents(*one) && one->GetGlobalOpacity() > 0.99f)
                bubble = one;
        if (!bubble)
            return;
        std::vector<THolder<Core::CSprite>> paper;
        ScreenRules::detail::ShownSprites(THolder<Core::CContainer>(bubble), paper);
        ASSERT_FALSE(paper.empty()) << where << ": the bubble draws no picture";
        const THolder<Core::CSprite> back = *std::max_element(paper.begin(), paper.end(),
            [](const THolder<Core::CSprite>& a, const THolder<Core::CSprite>& b) {
                return ScreenRules::detail::Area(a->GetBounds()) < ScreenRules::detail::Area(b->GetBounds());
            });
        const int backAt = ScreenRules::detail::DrawnAt(*back);
        const Core::Bounds b = back->GetBounds();
        const DeviceShot::Area area = DeviceShot::Area::Design(
            std::max(b.left, 0.0f), std::max(b.top, 0.0f), std::min(b.right, 1680.0f), std::min(b.bottom, 1050.0f));
        const DeviceShot::Frame with = Shot();
        for (const THolder<Core::CComponent>& child : d->GetChildren()) {
            const THolder<CCharacter> figure = child.Cast<CCharacter>();
            if (!figure)
                continue;
            std::vector<THolder<Core::CSprite>> pictures;
            ScreenRules::detail::ShownSprites(THolder<Core::CContainer>(figure), pictures);
            for (const THolder<Core::CSprite>& picture : pictures) {
                if (VisibleTexts::detail::Within(*picture, *bubble) || ScreenRules::detail::DrawnAt(*picture) < backAt)
                    continue;
                picture->SetVisible(false);
                const DeviceShot::Frame without = Shot();
                picture->SetVisible(true);
                const int changed = DeviceShot::ChangedPixels(with, without, area);
                const THolder<Core::CTextureResource> texture = picture->GetTexture();
                const THolder<Core::CSheet> sheet = texture ? texture->GetSheet() : nullptr;
                EXPECT_LT(changed * 100, area.Size())
                    << where << ": " << figure->GetSpeakerId() << "'s picture \"" << (sheet ? sheet->GetName() : "")
                    << "\" is drawn over the speech bubble: " << changed << " of its " << area.Size()
                    << " pixels change without it";
            }
        }
        Shot();
    }

    // An open finding that a dialogue's stops let off by name until it is mended: what covers the
    // dialogue, put aside while each of its lines is judged (the line must read beneath it), and why. A
    // let-off that finds no such cover at a line is out of date.
    struct OpenCover {
        std::function<THolder<Core::CComponent>()> find;
        std::string what, reason;
    };

    // The map tutorial's scroll, where it shows.
    static THolder<Core::CComponent> TutorialScroll()
    {
        const THolder<CParkScreen> park = Park();
        if (!park)
            return {};
        return Find(THolder<Core::CContainer>(park), [](Core::CComponent& c) {
            return dynamic_cast<Anims::CtutorialScrollAnim*>(&c) && VisibleTexts::detail::ShowsWithParents(c)
                && c.GetGlobalOpacity() > 0.1f;
        });
    }

    // A story dialogue of that id (as the park names it, in capitals) played through by clicks, each of
    // its lines looked at once it stands; a quest card it offers is looked at and accepted. The texts seen
    // are gathered in seen; an open finding named is let off at each line.
    static void PlayDialogue(const std::string& id, std::set<std::string>& seen, const std::optional<OpenCover>& open = {})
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
            // The line stands: the panel idle and its texts unchanged for half a second. A dialogue that has
            // ended meanwhile is over: a click now would land on the next one.
            std::string line;
            Until([&] {
                line = ShownTextsOf(THolder<Core::CContainer>(d));
                return Dialogue() != d || (!d->IsBusy() && !line.empty());
            }, 10.0f);
            Frames(0.5f);
            if (Dialogue() != d)
                break;
            line = ShownTextsOf(THolder<Core::CContainer>(d));
            if (line != last && !line.empty()) {
                const std::string where = id + ", the line \"" + line + "\"";
                THolder<Core::CComponent> cover;
                if (open) {
                    cover = open->find();
                    if (!cover)
                        ADD_FAILURE() << where << ": the let-off of " << open->what << " finds none: it is out of date";
                    else {
                        std::printf("open finding, let off (%s): %s: %s covers the dialogue\n", open->reason.c_str(),
                            where.c_str(), open->what.c_str());
                        cover->SetVisible(false);
                    }
                }
                Look(where);
                ExpectBubbleUncovered(d, where);
                if (cover)
                    cover->SetVisible(true);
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
        // A scene of the selection's list of levels, or a card of its own on the selection (the clutter
        // scene's).
        const auto level = panel->GetLevels().find(scene);
        const THolder<Core::CComponent> entrance = level != panel->GetLevels().end()
            ? THolder<Core::CComponent>(level->second)
            : Find(THolder<Core::CContainer>(panel), [&](Core::CComponent& c) { return c.GetName() == Utf8ToWString(scene); });
        std::string cards;
        for (const auto& [name, card] : panel->GetLevels())
            cards += " " + name;
        ASSERT_TRUE(entrance) << scene << " has no card among" << cards;
        // The selection shows the whole map a third of its size over the design screen; the cards stand at
        // their map points, from the map's centre.
        const Core::Vector2 card = MiddleOf(entrance);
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
            // The interactive item's parts are carried, not found, and no card asks for them.
            for (const THolder<CISpyGameObject>& item : game->GetBoard()->GetFindableObjects()) {
                if (!VisibleTexts::detail::ShowsWithParents(*item) || item->GetGlobalOpacity() < 0.9f
                    || item->HasAttribute("Interactive"))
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
        // The dialogues move on by the hand's clicks only, so that each line stays until its stop has
        // judged it: a line that moves on by itself when its voice-over ends leaves at a time the sound
        // sets, in real time, not the tour's frames.
        player.advanceDialogue = false;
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
        ASSERT_NO_FATAL_FAILURE(ToTheParkFromTheMainMenu());
    }

    static void ToTheParkFromTheMainMenu()
    {
        ClickOn(Named(L"ButtonPlay"));
        ASSERT_TRUE(UntilTop("CParkScreen", 60.0f)) << Controls();
    }

    // From the park back to the main menu by the park's Menu button.
    static void ToTheMainMenuFromThePark()
    {
        const THolder<CParkScreen> park = Park();
        ASSERT_TRUE(park && park->GetParkScreenUI()) << Controls();
        const THolder<Core::UI::CControlBase> menu(park->GetParkScreenUI()->GetParkMenuBtn());
        ASSERT_TRUE(Until([&] { return menu->IsEnabled() && menu->GetGlobalOpacity() > 0.99f; }, 60.0f)) << Controls();
        ClickOn(THolder<Core::CComponent>(menu));
        ASSERT_TRUE(UntilTop("CMainMenuScreen", 60.0f)) << Controls();
    }

    // The next visit to the park, with the save brought on to a later point of the story while the player
    // is away (in the main menu): the scenes won counted so far, and a dialogue the save keeps for the park
    // (none: the park plays the dialogue due at that count).
    static void NextVisit(int scenesWon, const std::string& kept = {})
    {
        ASSERT_NO_FATAL_FAILURE(ToTheMainMenuFromThePark());
        PlayerProfile& player = CProfileManager::Instance().GetCurrentProfile();
        player.statistics.values[StatCell::ScenesCompleted] = scenesWon;
        player.text30 = kept;
        ASSERT_NO_FATAL_FAILURE(ToTheParkFromTheMainMenu());
    }

    // From the park with the first scene won: Play takes the map to the first quest place, whose dialogue
    // offers the lamp quest on a card, taken.
    static void TakeTheLampQuest()
    {
        ASSERT_NO_FATAL_FAILURE(PressPlay());
        Frames(3.0f);
        std::set<std::string> seen;
        for (int i = 0; i < 3 && !Dialogue(); ++i) {
            ClickAt(840.0f, 525.0f); // the first quest place, in the middle now
            Until([] { return bool(Dialogue()); }, 10.0f);
        }
        ASSERT_NO_FATAL_FAILURE(PlayDialogue("StoryDialogue 3", seen));
        ASSERT_TRUE(CProfileManager::Instance().GetQuestsData().HasActiveQuestForItem(L"lamp"))
            << "the lamp quest was not taken";
    }

    // A scene coming in, looked at on its way and once in. The cards fly in under the quest panel: the
    // quest board's frame hides a card on its way out from beneath it, so a card's caption need only read
    // once the card is in.
    static void LookAsTheSceneComesIn(const std::string& where)
    {
        const std::vector<ScreenRules::Exempt> flying { { L"CaptionLabel",
            "a card's caption on its way in from beneath the quest board's frame, which hides it there", true } };
        for (int i = 0; i < 4; ++i) {
            Frames(0.5f);
            Look(where + ", coming in (" + std::to_string(i) + ")", flying);
        }
        Frames(2.0f);
        Look(where + ", come in");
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
class TourStoryScenesWon : public StoryTour { };
class TourStoryLaterDialogues : public StoryTour { };
class TourStoryClutterScene : public StoryTour { };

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

// The dialogues of the places searched, each at its count of scenes won: two (Leona and Theodore on the
// rubble further on; Theodore's gloves as the player presses Play), three (Leona and Theodore on the gloves,
// then Abraham as the glove quest's banner rises) and ten (Nana).
TEST_F(TourStoryScenesWon, TwoThreeAndTenScenes)
{
    ASSERT_NO_FATAL_FAILURE(MakePlayer(L"Lu", { "StoryDialogue 1", "StoryDialogue 2", "StoryDialogue 3" }, 2));
    ASSERT_NO_FATAL_FAILURE(ToTheParkAsMadePlayer());
    std::set<std::string> seen;
    ASSERT_NO_FATAL_FAILURE(PlayDialogue("StoryDialogue 4", seen));
    // Play pressed while the map tutorial that StoryDialogue 4 left stands: the tutorial overlay lies over
    // the dialogues, and its scroll over Theodore's bubble.
    ASSERT_NO_FATAL_FAILURE(PressPlay());
    ASSERT_NO_FATAL_FAILURE(PlayDialogue("StoryDialogue 5", seen,
        OpenCover { TutorialScroll, "the map tutorial's scroll",
            "the tutorial of dragging the map, shown after StoryDialogue 4 and drawn over the dialogues, stands "
            "over Theodore's bubble where its place is built in" }));
    Look("the park, StoryDialogue 5 over");

    ASSERT_NO_FATAL_FAILURE(NextVisit(3));
    ASSERT_NO_FATAL_FAILURE(PlayDialogue("StoryDialogue 6", seen));
    ASSERT_NO_FATAL_FAILURE(PlayDialogue("StoryDialogue 6b", seen));
    Look("the park, StoryDialogue 6b over");

    ASSERT_NO_FATAL_FAILURE(NextVisit(10));
    ASSERT_NO_FATAL_FAILURE(PlayDialogue("StoryDialogue 7", seen));
    Look("the park, StoryDialogue 7 over");
}

// The dialogues a save keeps for the park: the castle's (Paps on its towers, Jasper on its walls, Leona on
// its crown), the train's (Jasper) and the lake's (Nana), then the last (Leona and Theodore), after which
// the outro comes in.
TEST_F(TourStoryLaterDialogues, CastleTrainLakeAndTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(MakePlayer(L"Mo",
        { "StoryDialogue 1", "StoryDialogue 2", "StoryDialogue 3", "StoryDialogue 4", "StoryDialogue 5",
            "StoryDialogue 6", "StoryDialogue 6b", "StoryDialogue 7" },
        10));
    CProfileManager::Instance().GetCurrentProfile().text30 = "StoryDialogue 8";
    ASSERT_NO_FATAL_FAILURE(ToTheParkAsMadePlayer());
    std::set<std::string> seen;
    ASSERT_NO_FATAL_FAILURE(PlayDialogue("StoryDialogue 8", seen));
    Look("the park, StoryDialogue 8 over");
    for (const char* id : { "StoryDialogue 9", "StoryDialogue 10", "StoryDialogue 15", "StoryDialogue 16" }) {
        ASSERT_NO_FATAL_FAILURE(NextVisit(10, id));
        ASSERT_NO_FATAL_FAILURE(PlayDialogue(id, seen));
        Look(std::string("the park, ") + id + " over");
    }
    ASSERT_NO_FATAL_FAILURE(NextVisit(10, "StoryDialogue 11"));
    ASSERT_NO_FATAL_FAILURE(PlayDialogue("StoryDialogue 11", seen));
    ASSERT_TRUE(Until([] { return Top() == "COutroScreen"; }, 30.0f)) << "no outro after the last dialogue\n" << Controls();
    // The outro come in: the park gone from beneath it, its first photo at full opacity with the player's
    // name in its caption.
    ASSERT_TRUE(Until([] {
        const THolder<COutroScreen> outro = TopScreen<COutroScreen>();
        const THolder<COutroPhotoshotBase> photo = outro ? outro->GetCurrentPhoto() : THolder<COutroPhotoshotBase>();
        return !Park() && photo && photo->GetGlobalOpacity() > 0.99f && ShownText(L"well done, Mo!");
    }, 30.0f)) << "the outro's first photo did not come in\n" << Controls();
    Frames(1.0f);
    // Each page sets its caption beside its photo, on the veiled backdrop: the caption must read there, and
    // must stand clear of the photo (not half on it).
    const THolder<COutroPhotoshotBase> photo = TopScreen<COutroScreen>()->GetCurrentPhoto();
    const THolder<Core::CLabel> caption = photo->GetCaption();
    ASSERT_TRUE(caption);
    Core::Bounds picture = caption->GetTextContainer()->GetBounds();
    for (const THolder<Core::CComponent>& child : photo->GetChildren())
        if (child.Cast<Core::CSprite>())
            picture = child->GetBounds();
    EXPECT_GE(caption->GetTextContainer()->GetBounds().left, picture.right) << "the caption is not beside its photo";
    Look("the outro, its first photo",
        { { L"Text", "the caption stands beside its photo, as the outro lays its pages out", false, {}, true } });
}

// The clutter scene, entered from the scene selection with the lamp quest taken (its lamp lies there): the
// scene coming in and come in, with its quest list.
TEST_F(TourStoryClutterScene, ComeInWithTheLampQuest)
{
    ASSERT_NO_FATAL_FAILURE(MakePlayer(L"Ned", { "StoryDialogue 1", "StoryDialogue 2" }, 1));
    ASSERT_NO_FATAL_FAILURE(ToTheParkAsMadePlayer());
    ASSERT_NO_FATAL_FAILURE(TakeTheLampQuest());
    ASSERT_NO_FATAL_FAILURE(EnterScene("ClutterScene1"));
    LookAsTheSceneComesIn("the clutter scene");
    // The first tutorial of a first visit tells what to find: a clutter scene shows no cards, only the
    // count of pairs to find, so its words must not send the player looking for cards.
    THolder<Core::CLabel> tutorial;
    ASSERT_TRUE(Until([&] {
        for (const THolder<Core::UI::CScreenBase>& screen : Screens())
            if (const THolder<Core::CComponent> scroll = Find(THolder<Core::CContainer>(screen), [](Core::CComponent& c) {
                    return dynamic_cast<Anims::CtutorialScrollAnim*>(&c) && VisibleTexts::detail::ShowsWithParents(c)
                        && c.GetGlobalOpacity() > 0.99f;
                }))
                tutorial = scroll.Cast<Anims::CtutorialScrollAnim>()->GetText();
        return tutorial && !tutorial->GetText().empty();
    }, 20.0f)) << "no tutorial in the clutter scene\n" << Controls();
    Look("the clutter scene, its first tutorial");
    std::string words = Core::WideToUtf8(tutorial->GetText());
    for (char& c : words)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(words.find("card"), std::string::npos)
        << "the clutter scene's tutorial \"" << Core::WideToUtf8(tutorial->GetText()) << "\" speaks of cards it does not show";
}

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
    ASSERT_NO_FATAL_FAILURE(TakeTheLampQuest());
    Look("the park, the lamp quest taken");

    ASSERT_NO_FATAL_FAILURE(EnterScene("SouvenirShop"));
    LookAsTheSceneComesIn("the quest scene");

    // The in-game menu, its bonus goals and its exit question.
    const THolder<ISpy::CGameScreen> game = Game();
    ASSERT_TRUE(game && game->GetUI());
    ClickOn(THolder<Core::CComponent>(game->GetUI()->GetMenuButton()));
    ASSERT_TRUE(Until([] { return Top() == "CIngameMenuScreen"; }, 20.0f)) << Controls();
    Frames(2.0f);
    Look("the in-game menu");
    const THolder<CIngameMenuScreen> menu = TopScreen<CIngameMenuScreen>();
    ASSERT_TRUE(menu) << Controls();
    ClickOn(THolder<Core::CComponent>(menu->GetBonusGoalsButton()));
    ASSERT_TRUE(UntilTop("CBonusScreen")) << "the menu's bonus goals did not open\n" << Controls();
    const THolder<CBonusScreen> goals = TopScreen<CBonusScreen>();
    LookAtTurned("the in-game menu, its bonus goals", THolder<Core::CContainer>(goals->GetCurrentPage()),
        "the bonus goals");
    // A click beside them gives the menu back, whose Exit asks whether to leave the scene; No keeps the
    // player in it.
    GlideTo(60.0f, 1000.0f);
    Click();
    ASSERT_TRUE(UntilTop("CIngameMenuScreen")) << "the bonus goals did not give the menu back\n"
                                               << Controls();
    ClickOn(THolder<Core::CComponent>(TopScreen<CIngameMenuScreen>()->GetExitButton()));
    ASSERT_TRUE(UntilTop("CConfirmScreen")) << "the menu's Exit asked nothing\n" << Controls();
    const THolder<CConfirmScreen> question = TopScreen<CConfirmScreen>();
    ExpectValueShown("the in-game menu, its exit question", question->GetText(), "the question",
        Core::GetTextByKey(L"ExitSceneConfirm", L"UI"));
    LookAtTurned(
        "the in-game menu, its exit question", THolder<Core::CContainer>(question), "the exit question");
    ClickOn(Named(L"NoButton"));
    ASSERT_TRUE(Until([] { return Top() != "CConfirmScreen"; }, 10.0f)) << "No did not answer the question\n"
                                                                        << Controls();
    Frames(2.0f);
    if (Top() == "CIngameMenuScreen")
        ClickOn(THolder<Core::CComponent>(TopScreen<CIngameMenuScreen>()->GetOkButton()));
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
