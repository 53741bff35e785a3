// Interactive items on a board: set-up, picking a movable up, carrying it (the board then serves only
// the named strategies), dropping it beside the item (it flies back) or onto it (a step), the steps'
// reactions and keys, completion with the puzzle token, and the scenes the strategy declines.

#include "ispy/strategies/InteractiveItemStrategy.h"

#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/menus/CustomCursorHand.h"
#include "app/GameDatabase.h"
#include "app/gamedata/GameDataLoader.h"
#include "ispy/InteractiveAnimContainer.h"
#include "ispy/board/LevelProgresStrategy.h"
#include "ispy/board/PlacementGroupStrategy.h"
#include "ispy/strategies/CoinsStrategy.h"
#include "ispy/strategies/CollectItemStrategy.h"
#include "ispy/strategies/HintStrategy.h"
#include "ispy/strategies/RainbowFishStrategy.h"
#include "ispy/strategies/StrategyEvents.h"
#include "ispy/strategies/TrophyStrategy.h"
#include "platform/ticpp/ticpp.h"
#include "tests/ispy/strategies/StrategyTestSupport.h"
#include "tests/support/TestPaths.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_set>

using namespace StrategyTestSupport;
using namespace ISpy;

namespace {

class InteractiveTest : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        ui = Anims::CISpyScreenUI::New();
        strategy = THolder<CInteractiveItemStrategy>(new CInteractiveItemStrategy(ui));
        AD::InteractiveItemData safe;
        safe.name = "safe";
        g_gameDatabase.interactiveItems["safe"] = safe;
    }

    void TearDown() override
    {
        BoardFixture::TearDown();
        ui->Remove(false);
    }

    // The safe and its parts: two movables with shadows, two targets, the puzzle token.
    void BuildSafe()
    {
        item = AddObject("ii_safe_1", 1000, 500, { "Interactive", "InteractiveItem", "ClickableObject" }, 160, 160);
        first = AddObject("im_safe_1", 300, 300, { "Interactive", "InteractiveMovable", "ClickableObject" }, 40, 40, 5);
        second = AddObject("im_safe_2", 400, 300, { "Interactive", "InteractiveMovable", "ClickableObject" }, 40, 40, 5);
        shadow = AddObject("sh_safe_1", 300, 340, { "ShadowObject" });
        for (const char* name : { "it_safe_1", "it_safe_2" }) {
            const THolder<CISpyGameObject> target = AddObject(name, 1000, 500, { "Interactive", "InteractiveTarget" });
            target->SetVisible(false);
            targets.push_back(target);
        }
        puzzle = AddObject("puzzle_safe", 1200, 700, { "PuzzleObject" });
    }

    // What the collect-item strategy reports for a press on a movable, with the same press as a scene click.
    void PickUp(const THolder<CISpyGameObject>& movable)
    {
        MouseAt(movable->GetPosition());
        SendObject(BE_InteractiveClicked, movable);
        Send(BE_SceneClick, CBoardValueData(movable->GetPosition()));
    }

    // The mouse moves there (a frame, so the carried picture follows), then presses.
    void PressAt(Core::Vector2 point)
    {
        MouseAt(point);
        Send(BE_MouseMove, CBoardValueData(point));
        Run(0.05f);

        Send(BE_SceneClick, CBoardValueData(point));
    }

    // The parts of the interactive item of that word in a sample scene, each with the name and the tags
    // its scene file gives it ("Scenes/<scene>/<scene>_1.xml" of the sample data folder).
    static std::vector<std::pair<std::string, std::unordered_set<std::string>>> SampleParts(
        const std::string& sceneName, const std::string& word)
    {
        std::vector<std::pair<std::string, std::unordered_set<std::string>>> parts;
        ticpp::Document document((std::filesystem::path(MD3_SAMPLE_DATA) / "Scenes" / sceneName / (sceneName + "_1.xml")).string());
        document.LoadFile();
        ticpp::Element* items = document.FirstChildElement("Scene")->FirstChildElement("AdditionalData")->FirstChildElement("Items");
        for (ticpp::Element* each = items->FirstChildElement("Item", false); each; each = each->NextSiblingElement("Item", false)) {
            const std::string name = each->GetAttribute("Name");
            if (name.find("_" + word + "_") == std::string::npos)
                continue;
            std::unordered_set<std::string> tags;
            for (ticpp::Element* tag = each->FirstChildElement("Attribute", false); tag; tag = tag->NextSiblingElement("Attribute", false))
                tags.insert(tag->GetAttribute("Name"));
            parts.emplace_back(name, tags);
        }
        return parts;
    }

    bool InObjectList(const THolder<CISpyGameObject>& object)
    {
        const auto& objects = scene->GetObjects();
        return std::find(objects.begin(), objects.end(), object) != objects.end();
    }

    THolder<Anims::CISpyScreenUI> ui;
    THolder<CInteractiveItemStrategy> strategy;
    THolder<CISpyGameObject> item, first, second, shadow, puzzle;
    std::vector<THolder<CISpyGameObject>> targets;
};

} // namespace

TEST_F(InteractiveTest, MovablesWaitATenthOfASecondThenCanBePickedUp)
{
    BuildSafe();
    Start({ strategy });
    EXPECT_EQ(strategy->GetState(), IS_Waiting);
    EXPECT_EQ(first->GetKind(), 3);
    EXPECT_TRUE(first->IsInactive());
    Run(0.15f);
    EXPECT_EQ(strategy->GetState(), IS_Idle);
    EXPECT_FALSE(first->IsInactive());
    EXPECT_FALSE(second->IsInactive());
}

TEST_F(InteractiveTest, ACarriedMovableDroppedBesideTheItemFliesBackAndIsPutBack)
{
    BuildSafe();
    Start({ strategy });
    Run(0.15f);
    PickUp(first);
    // The press that picked it up is not its drop: carrying begins a frame later.
    EXPECT_NE(strategy->GetState(), IS_Returning);
    EXPECT_EQ(recorder->Count(BE_CarryStarted), 1);
    EXPECT_EQ(board->GetDispatchFilter(), BF_CarryOnly);
    EXPECT_EQ(first->GetOpacity(), 0.0f);
    EXPECT_TRUE(first->IsInactive());
    EXPECT_EQ(shadow->GetOpacity(), 0.0f);
    ASSERT_TRUE(strategy->GetDragVisual());
    Run(0.1f);
    EXPECT_EQ(strategy->GetState(), IS_Carrying);
    MouseAt(Core::Vector2(600, 300));
    Send(BE_MouseMove, CBoardValueData(Core::Vector2(600, 300)));
    EXPECT_TRUE(THolder<Anims::CCustomCursorHand>(Input().GetCursor()).IsValid());

    // Dropped far to the right of its place: the picture flies back at 2500 px/s.
    PressAt(Core::Vector2(1300, 300));
    EXPECT_EQ(strategy->GetState(), IS_Returning);
    const Core::Vector2 home = ToEffectsSpace(*board, first->GetPosition());
    const float flight = std::max(std::hypot(1300.0f - home.x, 300.0f - home.y) / 2500.0f, 0.2f);
    Run(flight - 0.1f);
    EXPECT_EQ(strategy->GetState(), IS_Returning);
    Run(0.15f);
    EXPECT_EQ(strategy->GetState(), IS_Idle);
    EXPECT_EQ(first->GetOpacity(), 1.0f);
    EXPECT_FALSE(first->IsInactive());
    EXPECT_EQ(shadow->GetOpacity(), 1.0f);
    EXPECT_FALSE(strategy->GetDragVisual());
    EXPECT_EQ(board->GetDispatchFilter(), BF_All);
    EXPECT_EQ(recorder->Count(BE_CarryEnded), 1);
    EXPECT_TRUE(InObjectList(first));
    EXPECT_EQ(recorder->Count(BE_InteractiveUsed), 0);
}

TEST_F(InteractiveTest, EachPlacedMovableIsAStepAndTheLastCompletesTheItemWithItsToken)
{
    BuildSafe();
    Start({ strategy });
    Run(0.15f);

    PickUp(first);
    Run(0.1f);
    PressAt(item->GetPosition());
    EXPECT_EQ(strategy->GetPlacedCount(), 1);
    EXPECT_TRUE(targets[0]->IsVisible());
    EXPECT_FALSE(targets[1]->IsVisible());
    ASSERT_EQ(recorder->Count(BE_InteractiveUsed), 1);
    EXPECT_EQ(recorder->Of(BE_InteractiveUsed)[0].object, item.Get());
    EXPECT_EQ(recorder->Count(BE_ItemFound), 0);
    EXPECT_FALSE(InObjectList(first));
    EXPECT_FALSE(first->GetParent());
    EXPECT_EQ(board->GetDispatchFilter(), BF_All);
    EXPECT_EQ(recorder->Count(BE_CarryEnded), 1);
    EXPECT_EQ(strategy->GetState(), IS_Idle);

    PickUp(second);
    Run(0.1f);
    PressAt(item->GetPosition());
    EXPECT_EQ(strategy->GetState(), IS_Done);
    EXPECT_TRUE(targets[1]->IsVisible());
    EXPECT_EQ(recorder->Count(BE_InteractiveUsed), 1); // the last step reports the find instead
    ASSERT_EQ(recorder->Count(BE_ItemFound), 1);
    EXPECT_EQ(recorder->Of(BE_ItemFound)[0].object, item.Get());

    Run(0.15f); // the token pops out 0.08 s after the last reaction
    ASSERT_EQ(recorder->Count(BE_PuzzleTaken), 1);
    EXPECT_EQ(recorder->Of(BE_PuzzleTaken)[0].object, puzzle.Get());
    Run(1.1f);
    ASSERT_EQ(recorder->Count(BE_PuzzleFound), 1);
    EXPECT_FALSE(InObjectList(puzzle));
    EXPECT_TRUE(puzzle->GetParent()); // it stays in the scene for the coins to fly

    // Done: the strategy ignores everything now.
    SendObject(BE_InteractiveClicked, first);
    EXPECT_EQ(recorder->Count(BE_CarryStarted), 2);
}

TEST_F(InteractiveTest, ReleasingOverTheMovablesOwnPlaceKeepsCarryingAndAReleaseElsewhereDrops)
{
    BuildSafe();
    Start({ strategy });
    Run(0.15f);
    PickUp(first);
    Run(0.1f);
    // Released where the movable lies (it still hit-tests there): no drop.
    Send(BE_MouseUp, CBoardValueData(first->GetPosition()));
    EXPECT_EQ(strategy->GetState(), IS_Carrying);
    MouseAt(item->GetPosition());
    Run(0.05f);
    Send(BE_MouseUp, CBoardValueData(item->GetPosition()));
    EXPECT_EQ(strategy->GetPlacedCount(), 1);
}

TEST_F(InteractiveTest, APressOnThePanelOrTheLevelsEndSendsTheMovableBack)
{
    BuildSafe();
    Start({ strategy });
    Run(0.15f);
    PickUp(first);
    Run(0.1f);
    Send(BE_HudClick, CBoardValueData(Core::Vector2(840, 1000)));
    EXPECT_EQ(strategy->GetState(), IS_Returning);
    Run(1.0f);
    EXPECT_EQ(strategy->GetState(), IS_Idle);

    PickUp(first);
    Run(0.1f);
    Send(BE_LevelComplete);
    EXPECT_EQ(strategy->GetState(), IS_Returning);
    Run(1.0f);
    PickUp(second); // ignored after the level's end
    EXPECT_EQ(recorder->Count(BE_CarryStarted), 2);
}

TEST_F(InteractiveTest, WhileCarryingOnlyTheNamedStrategiesAreServed)
{
    BuildSafe();
    const THolder<CHintStrategy> hint(new CHintStrategy(ui));
    board->SetClutterScene(false);
    Start({ hint, strategy });
    Run(0.15f);
    PickUp(first);
    Run(0.1f);
    Send(BE_HintPressed);
    EXPECT_EQ(hint->GetState(), CHintStrategy::State::Idle);
    // Carrying started and ended still reach everyone.
    PressAt(Core::Vector2(1300, 300));
    Run(1.0f);
    Send(BE_HintPressed);
    EXPECT_EQ(hint->GetState(), CHintStrategy::State::Choosing);
}

TEST_F(InteractiveTest, ScenesWithoutAllThreeKindsOrWithoutADefinitionAreReported)
{
    // No targets: declined.
    AddObject("ii_safe_1", 1000, 500, { "Interactive", "InteractiveItem" });
    const THolder<CISpyGameObject> movable = AddObject("im_safe_1", 300, 300, { "Interactive", "InteractiveMovable" });
    Start({ strategy });
    EXPECT_TRUE(Logged("Error, no interactive items\n"));
    Run(0.2f);
    EXPECT_EQ(strategy->GetState(), IS_Waiting);
    EXPECT_TRUE(movable->IsInactive());
    SendObject(BE_InteractiveClicked, movable);
    EXPECT_EQ(recorder->Count(BE_CarryStarted), 0);

    // An item word without a definition: logged, the item then reveals targets.
    TearDown();
    SetUp();
    g_gameDatabase.interactiveItems.clear();
    BuildSafe();
    Start({ strategy });
    EXPECT_TRUE(Logged("Error, can`t init target anim data safe\n"));
    Run(0.15f);
    PickUp(first);
    Run(0.1f);
    PressAt(item->GetPosition());
    EXPECT_TRUE(targets[0]->IsVisible());
}

TEST_F(InteractiveTest, StepKeysComeFromTheCountOrTheMovablesName)
{
    struct Case {
        bool keyFromName;
        const char* movable;
        const char* visibleTarget; // empty: none answers
        const char* logLine;
    };
    const std::vector<Case> cases = {
        { false, "im_safe_9", "it_safe_1", nullptr }, // counted: the first step is "1"
        { true, "im_safe_2", "it_safe_2", nullptr },
        { true, "im_safe", "", "Error, wrong movable layer name im_safe\n" },
        { true, "im_safe_7", "", "ERROR, target anim not found, target num = 7\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.movable);
        TearDown();
        SetUp();
        g_gameDatabase.interactiveItems["safe"].flag4 = c.keyFromName;
        item = AddObject("ii_safe_1", 1000, 500, { "Interactive", "InteractiveItem" }, 160, 160);
        const THolder<CISpyGameObject> movable
            = AddObject(c.movable, 300, 300, { "Interactive", "InteractiveMovable" }, 40, 40, 5);
        AddObject("im_safe_x", 400, 300, { "Interactive", "InteractiveMovable" });
        for (const char* name : { "it_safe_1", "it_safe_2" })
            AddObject(name, 1000, 500, { "Interactive", "InteractiveTarget" })->SetVisible(false);
        Start({ strategy });
        Run(0.15f);
        PickUp(movable);
        Run(0.1f);
        PressAt(item->GetPosition());
        for (const THolder<CISpyGameObject>& object : scene->GetObjects()) {
            if (object->GetObjectName().rfind("it_", 0) == 0) {
                EXPECT_EQ(object->IsVisible(), object->GetObjectName() == c.visibleTarget) << object->GetObjectName();
            }
        }
        if (c.logLine) {
            EXPECT_TRUE(Logged(c.logLine)) << log.str();
        }
    }
}

TEST_F(InteractiveTest, RectanglesOverlapOnlyWithAnArea)
{
    struct Case {
        Core::Bounds a, b;
        bool overlap;
    };
    const std::vector<Case> cases = {
        { { 0, 10, 0, 10 }, { 5, 15, 5, 15 }, true },
        { { 0, 10, 0, 10 }, { 10, 20, 0, 10 }, false }, // touching edges
        { { 0, 10, 0, 10 }, { 2, 2, 2, 8 }, false }, // no width
        { { 0, 10, 0, 10 }, { 20, 30, 20, 30 }, false },
        { { 0, 10, 0, 10 }, { 2, 8, 2, 8 }, true },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CInteractiveItemStrategy::RectsIntersect(c.a, c.b), c.overlap) << c.b.left << "," << c.b.top;
}

TEST_F(InteractiveTest, AnAnimatedItemAttachesItsAnimationToTheFirstTargetAtTheStart)
{
    g_gameDatabase.interactiveItems["revolver"].name = "revolver";
    g_gameDatabase.interactiveItems["revolver"].value = 2;
    g_gameDatabase.interactiveItems["revolver"].flag3 = true;
    AddObject("ii_revolver_1", 1000, 500, { "Interactive", "InteractiveItem" });
    AddObject("im_revolver_1", 300, 300, { "Interactive", "InteractiveMovable" });
    const THolder<CISpyGameObject> target = AddObject("it_revolver_1", 1000, 500, { "Interactive", "InteractiveTarget" });
    Start({ strategy });
    const THolder<Core::CContainer> animation = strategy->GetTargetAnim();
    ASSERT_TRUE(animation);
    EXPECT_TRUE(THolder<CInteractiveAnimContainer>(animation).IsValid());
    EXPECT_EQ(animation->GetParent(), target.Get());
    EXPECT_EQ(animation->GetPosition(), Core::Vector2(840, 525));
    EXPECT_EQ(target->GetPosition(), Core::Vector2(0, 0));
}

// The souvenir shop's revolver with the names and tags its sample scene gives its parts and the sample
// game database's placement data and definition, among the strategies that the game screen puts before
// and after the interactive one: every bullet is pressed in the scene (the collect-item strategy reports
// the press), carried and pressed onto the revolver. The placement groups keep the parts (the scene's
// interactive id), each step but the last reports the item used, the last one the revolver found, and
// its token pops out: taken (the next visit's interactive item), then flown to the counter.
TEST_F(InteractiveTest, TheSampleRevolverIsUsedByPressesOnTheScene)
{
    GameDatabase sample;
    ASSERT_TRUE(Core::LoadFromFile(sample, (std::filesystem::path(MD3_SAMPLE_DATA) / "gamedata.bin").wstring()));
    g_gameDatabase = sample;
    g_gameDatabase.placementGroups["Hall"] = sample.placementGroups["SuvenirShop"];
    std::vector<THolder<CISpyGameObject>> bullets;
    float x = 300.0f;
    for (const auto& [name, tags] : SampleParts("SuvenirShop", "revolver")) {
        THolder<CISpyGameObject> part;
        if (tags.count("InteractiveMovable")) {
            part = AddObject(name, x, 300, {}, 40, 40, 30);
            bullets.push_back(part);
            x += 100.0f;
        } else if (tags.count("PuzzleObject")) {
            part = puzzle = AddObject(name, 1200, 700, {});
        } else {
            part = AddObject(name, 1000, 500, {}, 160, 160, 15);
            if (tags.count("InteractiveItem"))
                item = part;
        }
        part->SetAttributes(tags);
        // A picture without pixels: hit wherever it lies, as the collect-item strategy tests its pictures.
        THolder<Core::CSprite>(part->GetVisual()->GetChildren().front())->SetTexture(Core::CTextureResource::CreateEmpty());
    }
    ASSERT_TRUE(item);
    ASSERT_TRUE(puzzle);
    ASSERT_EQ(bullets.size(), 3u);
    Profile().statisticCounters.assign(60, 0);
    const THolder<CRainbowFishStrategy> fish(new CRainbowFishStrategy(L"Hall", ui));
    Start({ THolder<CBoardStrategyBase>(new CLevelProgresStrategy()), THolder<CBoardStrategyBase>(new CPlacementGroupStrategy()),
        THolder<CBoardStrategyBase>(new CCollectItemStrategy()), fish, THolder<CBoardStrategyBase>(new CCoinsStrategy(ui)),
        strategy, THolder<CBoardStrategyBase>(new CTrophyStrategy()) });
    for (const THolder<CISpyGameObject>& part : bullets)
        ASSERT_TRUE(InObjectList(part)) << part->GetObjectName() << " was not kept for the scene's interactive id";
    ASSERT_TRUE(InObjectList(item));
    EXPECT_EQ(item->GetKind(), OK_Interactive);
    Run(0.15f);
    ASSERT_EQ(strategy->GetState(), IS_Idle);
    EXPECT_EQ(fish->PickTarget(), bullets.front()) << "with nothing else to find, the fish heads for a movable";
    const int index = board->GetSceneStats().InteractiveIndex();

    for (const THolder<CISpyGameObject>& bullet : bullets) {
        SCOPED_TRACE(bullet->GetObjectName());
        PressAt(bullet->GetPosition());
        ASSERT_EQ(recorder->Of(BE_InteractiveClicked).size(), std::size_t(&bullet - &bullets.front() + 1))
            << "the press on the bullet was not reported as a press on an interactive object";
        Run(0.1f);
        ASSERT_EQ(strategy->GetState(), IS_Carrying);
        PressAt(item->GetPosition());
        EXPECT_FALSE(InObjectList(bullet));
    }
    EXPECT_EQ(strategy->GetState(), IS_Done);
    ASSERT_EQ(recorder->Count(BE_InteractiveUsed), 2);
    EXPECT_EQ(recorder->Of(BE_InteractiveUsed).back().object, item.Get());
    ASSERT_EQ(recorder->Count(BE_ItemFound), 1);
    EXPECT_EQ(recorder->Of(BE_ItemFound).back().object, item.Get());
    Run(5.0f); // the last clip, the token's pop-up, its flight
    ASSERT_GE(recorder->Count(BE_PuzzleTaken), 1);
    EXPECT_EQ(recorder->Of(BE_PuzzleTaken).front().object, puzzle.Get()) << "the revolver's own token";
    EXPECT_EQ(board->GetSceneStats().InteractiveIndex(), index + 1);
    EXPECT_EQ(recorder->Count(BE_PuzzleFound), 1);
    EXPECT_EQ(recorder->Count(BE_PuzzleTokensEarned), 1);
    // The trophies count the item used once its token is taken (the steps' reports reach only the
    // strategies served while a movable is carried).
    for (const int statistic : { 12, 13, 14 })
        EXPECT_EQ(Profile().statisticCounters[std::size_t(statistic)], 1) << "statistic " << statistic;
}
