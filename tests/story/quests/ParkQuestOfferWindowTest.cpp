// The quest offers of the park on the sample data folder, in the device's window over the real map (needs
// an X display), as a player past the park's first two story dialogues meets them: a click on a quest
// place brings the story dialogue that hangs the library's quest card on its giver, and once that is
// played a click on the place opens the place's own quest card over the map. Each card shows whole, its
// board the only ground of its texts (no picture of the park, of the map or of a speaker, lies between the
// board and a text or over one), every text readable there, and its Accept, clicked, takes the quest. The
// frames are kept as PNG files in the build's screenshot folder.

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/profiles/ProfileManager.h"
#include "core3/TransitionQueue.h"
#include "core3/Xml/SceneCache.h"
#include "park/board/ParkBoard.h"
#include "park/board/ParkBoardEvents.h"
#include "park/board/ParkBoardValueData.h"
#include "park/board/ParkMapScene.h"
#include "park/camera/ScrollMapStrategy.h"
#include "park/screen/ParkScreen.h"
#include "story/dialogue/DialogContainer.h"
#include "story/dialogue/DialogData.h"
#include "story/map/DialogsStrategy.h"
#include "story/quests/QuestListInfo.h"
#include "story/quests/QuestScreen.h"
#include "story/quests/QuestsData.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/support/SampleQuests.h"
#include "tests/support/TestPaths.h"
#include "tests/support/VisibleTexts.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Core::THolder;
using namespace DeviceShot;

// The statistic of hidden-object scenes won, and the profile's list of granted unlocks.
constexpr std::size_t kScenesWon = 20;
constexpr int kGrantedUnlocks = 5;

class ParkQuestOfferWindow : public Fixture {
protected:
    static void SetUpTestSuite()
    {
        OpenOnSampleData("Park quest offer");
        Core::LoadFromFile(g_gameDatabase, (kGameFolder / "gamedata.bin").wstring());
        Core::Xml::CSceneCache::Instance().LoadScene("Map", "Scenes/Map/Map.xml", Core::Xml::SceneKindCutMap);
    }
    static void TearDownTestSuite()
    {
        g_gameDatabase = GameDatabase();
        CloseSampleData();
    }

    void SetUp() override
    {
        Fixture::SetUp();
        if (HasFatalFailure())
            return;
        savedStore = DialogsStore();
        ASSERT_TRUE(LoadDialogs("data/dialogs.xml"));
        quests.emplace();
        ASSERT_TRUE(quests->Loaded());
        // Past the park's opening, the sample's one obstacle cleared: the camera stays at the map's centre.
        Profile().name = L"Ann";
        Profile().obstacleBeingCleared = -1;
        Profile().wordLists[2] = { L"STORYDIALOGUE1", L"STORYDIALOGUE2" };
        Profile().shortLists[6] = { 1000 };
        Profile().advanceDialogue = false;
        // One scene won, and the first quest place's unlocks granted: its sign stands on the map.
        Profile().statistics.values[kScenesWon] = 1;
        ASSERT_FALSE(g_gameDatabase.parkMap.puzzlePlaces.empty());
        for (const int32_t unlock : g_gameDatabase.parkMap.puzzlePlaces.front()) {
            std::vector<int16_t>& granted = Profile().shortLists[kGrantedUnlocks];
            if (unlock > 0 && granted.size() < std::size_t(unlock))
                granted.resize(std::size_t(unlock), 0);
            if (unlock > 0)
                granted[std::size_t(unlock - 1)] = 1;
        }
        CParkScreen::SetSetUp(CParkScreen::SetUp::Game);
        PointAtDesign(2.0f, 2.0f);
        // The park's walker draws random numbers as time goes on: from a seed of the test's own, and the
        // tests after this one find the random generator as it was.
        previousGenerator = initstate(1, generator, sizeof generator);
    }
    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        Fixture::TearDown();
        CParkScreen::SetSetUp(std::nullopt);
        quests.reset();
        DialogsStore() = savedStore;
        if (previousGenerator)
            setstate(previousGenerator);
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    // One pass of the game loop with the transitions the park queues, and the frame drawn.
    static Frame Tick(float dt = 0.05f)
    {
        const Frame f = Step(dt);
        GetTransitionWorker().UpdateActions(dt);
        return f;
    }
    // Frames until the condition holds, for at most the time given.
    template <class Condition> static bool RunUntil(Condition done, float seconds)
    {
        for (float t = 0; t < seconds && !done(); t += 0.05f)
            Tick();
        return done();
    }
    // The pointer to a design point, held there a moment, then a press and a release.
    static void ClickDesign(const Core::Vector2& at)
    {
        PointAtDesign(at.x, at.y);
        for (int i = 0; i < 3; ++i)
            Tick();
        SendLeftButton(sf::Event::MouseButtonPressed);
        SendLeftButton(sf::Event::MouseButtonReleased);
        Tick();
    }

    // The park with its light rays hidden (only what the test does changes the picture).
    static THolder<CParkScreen> OpenStillPark()
    {
        const THolder<CParkScreen> park
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CParkScreen>()).Cast<CParkScreen>();
        if (park)
            for (const auto& strategy : park->GetBoard()->GetStrategies())
                if (auto* camera = dynamic_cast<CScrollMapStrategy*>(strategy.Get())) {
                    camera->GetMapRayLayer()->SetVisible(false);
                    camera->GetOverlayRayLayer()->SetVisible(false);
                }
        return park;
    }
    static THolder<CDialogContainer> DialoguePanel(const THolder<CParkScreen>& park)
    {
        for (const auto& strategy : park->GetBoard()->GetStrategies())
            if (auto* story = dynamic_cast<CDialogsStrategy*>(strategy.Get()))
                return story->GetDialogPanel();
        return {};
    }
    // Where a point of the map's camera shows on the design screen (the camera at zoom 1).
    static Core::Vector2 OnScreen(const THolder<CParkScreen>& park, const THolder<Core::CComponent>& c)
    {
        const Core::Vector2 world = c->LocalToGlobal(Core::Vector2(0, 0));
        const Core::Vector2 view = park->GetBoard()->GetViewPosition();
        return Core::Vector2(world.x - view.x + 840.0f, world.y - view.y + 525.0f);
    }

    // Hides every part of the tree under root that is neither the card nor holds it; returns them.
    static std::vector<THolder<Core::CComponent>> HideAllBut(
        const THolder<Core::CContainer>& root, const THolder<Core::CComponent>& card)
    {
        std::vector<THolder<Core::CComponent>> hidden;
        for (const THolder<Core::CComponent>& child : root->GetChildren()) {
            if (child == card || !child->IsVisible())
                continue;
            bool holdsCard = false;
            for (THolder<Core::CContainer> up = card->GetParent(); up && !holdsCard; up = up->GetParent())
                holdsCard = THolder<Core::CComponent>(up) == child;
            if (!holdsCard) {
                child->SetVisible(false);
                hidden.push_back(child);
            } else if (const THolder<Core::CContainer> inner = child.Cast<Core::CContainer>()) {
                for (const THolder<Core::CComponent>& part : HideAllBut(inner, card))
                    hidden.push_back(part);
            }
        }
        return hidden;
    }

    // The card shows whole: its board lies inside the screen and is the only ground of its texts (the
    // texts' pixels stay the same with all else of the park hidden), which all read on it; its Accept,
    // clicked where it shows, takes the quest.
    static void ExpectWholeAndAccepted(const THolder<CParkScreen>& park, const THolder<CQuestScreen>& screen,
        const std::wstring& questKey, const std::string& what)
    {
        SCOPED_TRACE(what);
        const THolder<Core::CComponent> board = screen->FindChild(L"tempComponent1");
        ASSERT_TRUE(board);
        const Core::Bounds edge = board->GetBounds();
        EXPECT_TRUE(edge.left >= 0 && edge.top >= 0 && edge.right <= 1680 && edge.bottom <= 1050)
            << "the card's board runs off the screen: (" << edge.left << ", " << edge.top << ") to ("
            << edge.right << ", " << edge.bottom << ")";
        const auto draw = [] { return Step(0.0f); };
        VisibleTexts::ExpectReadable(THolder<Core::CContainer>(screen), draw, what);
        const Frame all = draw();
        const std::vector<THolder<Core::CComponent>> hidden
            = HideAllBut(THolder<Core::CContainer>(park), THolder<Core::CComponent>(screen));
        const Frame cardAlone = draw();
        for (const THolder<Core::CComponent>& part : hidden)
            part->SetVisible(true);
        for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(THolder<Core::CContainer>(screen)))
            EXPECT_EQ(ChangedPixels(all, cardAlone, shown.area), 0)
                << "the text \"" << Core::WideToUtf8(shown.label->GetText())
                << "\" has more than the card's board "
                << "under it, or a picture over it";

        const THolder<Core::UI::CControlBase> accept(screen->GetInfoPanel()->GetAcceptButton());
        ASSERT_TRUE(accept && accept->IsVisible());
        ClickDesign(accept->LocalToGlobal(Core::Vector2(0, 0)));
        const auto taken = [&] {
            for (const AD::QuestData& active : CQuestsData::Instance().RefreshActiveQuests())
                if (active.QuestID == questKey)
                    return true;
            return false;
        };
        EXPECT_TRUE(RunUntil(taken, 1.0f)) << "the click on Accept did not take the quest";
    }

    DialogStore savedStore;
    std::optional<testsupport::SampleQuests> quests;
    inline static char generator[128];
    char* previousGenerator = nullptr;
};

TEST_F(ParkQuestOfferWindow, TheStoryOfferAndThePlacesOfferShowWholeOverTheMapAndAreAccepted)
{
    const THolder<CParkScreen> park = OpenStillPark();
    ASSERT_TRUE(park);
    Run(1.0f);
    const THolder<Core::CComponent> place = park->GetBoard()->GetScene()->FindObject("place_Quest_01");
    ASSERT_TRUE(place) << "the sample map has its first quest place";

    // The camera on the place, as the park's Play takes it there for a player with one scene won.
    CParkBoardValueData jump(place->GetPosition());
    park->GetBoard()->SendEvent(ParkEvents::JumpTo, &jump);
    Run(0.3f);

    // The first click on the place plays the story dialogue that offers the library's quest.
    ClickDesign(OnScreen(park, place));
    THolder<CDialogContainer> panel;
    ASSERT_TRUE(RunUntil([&] { return bool(panel = DialoguePanel(park)); }, 5.0f))
        << "no story dialogue came";
    for (int line = 0; line < 6 && !panel->GetModalScreen(); ++line) {
        RunUntil([&] { return panel->GetModalScreen() || !panel->IsBusy(); }, 5.0f);
        if (!panel->GetModalScreen())
            ClickDesign(Core::Vector2(840.0f, 120.0f));
    }
    ASSERT_TRUE(RunUntil([&] { return bool(panel->GetModalScreen()); }, 5.0f))
        << "the dialogue offered no quest";
    const THolder<CQuestScreen> offer = panel->GetModalScreen().Cast<CQuestScreen>();
    ASSERT_TRUE(offer);
    RunUntil([&] { return offer->GetGlobalOpacity() >= 1.0f; }, 3.0f);
    SavePng(Run(0.5f), MD3_SCREENSHOT_DIR, "park-quest-offer-dialogue.png");
    ExpectWholeAndAccepted(park, offer, L"FindLamp", "the story dialogue's quest card");
    // The dialogue's last line, and its end.
    const auto ended = [&] { return !DialoguePanel(park) || !DialoguePanel(park)->GetParent(); };
    for (int line = 0; line < 4 && !ended(); ++line) {
        RunUntil([&] { return ended() || !panel->IsBusy(); }, 5.0f);
        if (!ended())
            ClickDesign(Core::Vector2(840.0f, 120.0f));
    }
    ASSERT_TRUE(RunUntil(ended, 5.0f)) << "the dialogue did not end";

    // Now the place opens its own quest's card over the map.
    Run(1.0f);
    ClickDesign(OnScreen(park, place));
    ASSERT_TRUE(RunUntil([&] { return bool(park->GetQuestScreen()); }, 3.0f)) << "the place opened no card";
    const THolder<CQuestScreen> card = park->GetQuestScreen();
    Run(0.5f);
    SavePng(Run(0.5f), MD3_SCREENSHOT_DIR, "park-quest-offer-place.png");
    ExpectWholeAndAccepted(park, card, L"windowshopping", "the quest place's card");
    park->Remove(false);
}

} // namespace
