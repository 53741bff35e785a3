// The collect-item strategy on a board: what a press on the scene turns into, the take effect of a
// find, and the shared scene query.

#include "ispy/strategies/CollectItemStrategy.h"

#include "core3/Emitter.h"
#include "tests/ispy/strategies/StrategyTestHelpers.h"

#include <gtest/gtest.h>

namespace {

using namespace StrategyTest;
using namespace ISpy;

// Checks how a press on the scene is turned into an event and what follows from a find, with the
// collect-item strategy alone on the board. The event depends on the topmost object's data tags,
// its kind and whether it is inactive. Because objects left alone after the start count as
// inactive, tests activate the ones to be found after StartCollecting. Clicks, or events sent
// straight to the board, then drive the strategy, and the recorder and the scene's object list
// show the result. The last test covers the name helpers without a board.
class CollectItemTest : public BoardFixture {
protected:
    void StartCollecting() { Start({ THolder<CBoardStrategyBase>(new CCollectItemStrategy()) }); }
};

TEST_F(CollectItemTest, APressBecomesTheEventOfWhatLiesOnTop)
{
    const auto item = Add("i_cup_a1", { "ClickableObject", "GameObject" }, 100, 100);
    // The press at 105 is 5 units from the position of both objects, so only depth can decide
    // between them.
    const auto under = Add("i_lamp_a2", { "ClickableObject", "GameObject" }, 110, 100, 40, 40, 5);
    const auto locked = Add("i_vase_a3", { "ClickableObject", "GameObject" }, 300, 100);
    const auto interactive = Add("i_key_a4", { "ClickableObject", "GameObject", "Interactive" }, 400, 100);
    const auto quest = Add("i_pen_a5", { "ClickableObject", "GameObject" }, 500, 100);
    const auto tutorial = Add("tut_sign", { "ClickableObject", "Tutorial" }, 600, 100);
    const auto effect = Add("fx_bird", { "ClickableObject", "EffectItem" }, 700, 100);
    const auto plain = Add("lamp_post", { "ClickableObject" }, 800, 100);
    StartCollecting();
    // The vase is left out and stays inactive, which is what makes it a locked object. The sign,
    // the bird and the post also stay inactive, yet each gives a different result.
    for (const auto& o : { item, under, interactive, quest })
        o->SetInactive(false);
    // The pen has the same tags as an ordinary item, so the kind alone turns its find into a quest
    // find.
    quest->SetKind(OK_Quest);

    struct Case {
        float x;
        int event;
        THolder<CISpyGameObject> object;
    };
    // Each case has its own x, so an item found in one case does not change the next. A tutorial
    // object is reported without the object itself, while a miss on an inactive plain object still
    // names it.
    const Case cases[] = {
        { 105, BE_ItemFound, item }, // the greater depth wins where both lie
        { 300, BE_LockedObjectClicked, locked },
        { 400, BE_InteractiveClicked, interactive },
        { 500, CCollectItemStrategy::BE_QuestItemFound, quest },
        { 600, BE_TutorialObjectClicked, THolder<CISpyGameObject>() },
        { 800, BE_MissClick, plain }, // inactive, not an effect item
        { 1000, BE_MissClick, THolder<CISpyGameObject>() }, // nothing there
    };
    for (const Case& c : cases) {
        recorder->events.clear();
        Click(c.x, 100);
        // The outcome: the first event other than the press, the release and the tutorials closed.
        const CRecorder::Entry* outcome = nullptr;
        // The pointer refers into the recorder's list, so it is good only until the list is
        // cleared or grows with the next click.
        for (const auto& e : recorder->events)
            if (!outcome && e.id != BE_SceneClick && e.id != BE_MouseUp && e.id != BE_CloseTutorial)
                outcome = &e;
        ASSERT_NE(outcome, nullptr) << c.x;
        EXPECT_EQ(outcome->id, c.event) << c.x;
        EXPECT_EQ(outcome->object, c.object) << c.x;
    }
    recorder->events.clear();
    Click(700, 100);
    // Comparing the whole list proves that the click caused nothing beyond the press and the
    // release.
    EXPECT_EQ(recorder->Ids(), (std::vector<int> { BE_SceneClick, BE_MouseUp })) << "an effect item is no miss";
    (void)effect;
    EXPECT_EQ(recorder->Count(BE_ItemFound), 0) << "a quest item is not found as an item";
}

TEST_F(CollectItemTest, AFoundItemFadesAndLeavesWithItsShadow)
{
    const auto item = Add("i_cup_a1", { "ClickableObject", "GameObject" }, 100, 100);
    // The shadow belongs to the item through the shared rest of the name, cup_a1, after the
    // prefixes i_ and sh_.
    const auto shadow = Add("sh_cup_a1", { "ShadowObject" }, 100, 120);
    StartCollecting();
    item->SetInactive(false);

    Click(100, 100);
    EXPECT_TRUE(item->IsInactive());
    EXPECT_EQ(recorder->Count(BE_CloseTutorial), 2);
    bool particles = false;
    for (const auto& child : item->GetChildren())
        particles = particles || child.Cast<Core::CEmitter>().IsValid();
    EXPECT_TRUE(particles) << "the take effect";
    // Leaving the object list and leaving the screen are separate steps: the item is out of the
    // list within 0.1 s but keeps its parent until the fade ends, by 1.2 s.
    Run(0.1f);
    EXPECT_FALSE(InScene(item)) << "no longer findable at once";
    EXPECT_FALSE(InScene(shadow));
    EXPECT_TRUE(item->GetParent().IsValid()) << "still drawn while it fades";
    Run(1.1f);
    EXPECT_EQ(recorder->Count(BE_ObjectRemoved), 1);
    EXPECT_FALSE(item->GetParent().IsValid());
    EXPECT_FLOAT_EQ(shadow->GetOpacity(), 0.0f);
    EXPECT_TRUE(shadow->GetParent().IsValid()) << "the shadow stays at opacity 0";

    // The first find would otherwise be counted again. If the inactive item were still in the
    // list, this second click would report it as locked.
    recorder->events.clear();
    Click(100, 100);
    EXPECT_EQ(recorder->Count(BE_LockedObjectClicked) + recorder->Count(BE_ItemFound), 0)
        << "a found item is out of the object list";
}

TEST_F(CollectItemTest, CoinsTokensAndGemsAreHandedOnAndLeaveTheList)
{
    const auto coin = Add("gold_cup_2", { "ClickableObject", "GoldObject" }, 100, 100);
    const auto token = Add("puzzle_cup", { "ClickableObject", "PuzzleObject" }, 200, 100);
    const auto gem = Add("gem_3_a", { "ClickableObject", "GemObject" }, 300, 100);
    StartCollecting();
    // Rewards must be active to be taken, just like items.
    for (const auto& o : { coin, token, gem })
        o->SetInactive(false);

    Click(100, 100);
    Click(200, 100);
    Click(300, 100);
    EXPECT_EQ(recorder->Count(BE_GoldFound), 1);
    EXPECT_EQ(recorder->Count(BE_PuzzleFound), 1);
    EXPECT_EQ(recorder->Count(BE_GemFound), 1);
    // No time passes before these checks: a reward leaves the list while its click is handled.
    // Without the coins and gems strategies on this board, the found event is all that follows.
    for (const auto& o : { coin, token, gem }) {
        EXPECT_TRUE(o->IsInactive());
        EXPECT_FALSE(InScene(o));
    }
}

// While the game holds the input (the win's caption), a press is a help click: it takes a coin or a token
// where one shows, also through an item found that still fades out over it, but not from under an item
// that can still be found.
TEST_F(CollectItemTest, AHelpClickTakesATokenThroughAFoundItemFadingOverIt)
{
    // The covering items are 60 by 60 at depth 20 and the rewards 40 by 40 at depth 5, so each
    // reward is fully covered. The two covers differ only in being active or not.
    const auto token = Add("puzzle_cup", { "ClickableObject", "PuzzleObject" }, 100, 100, 40, 40, 5);
    const auto fading = Add("i_cup_1", { "ClickableObject", "GameObject", "Interactive" }, 100, 100, 60, 60, 20);
    const auto coin = Add("gold_cup_2", { "ClickableObject", "GoldObject" }, 300, 100, 40, 40, 5);
    const auto cover = Add("i_vase_1", { "ClickableObject", "GameObject", "Interactive" }, 300, 100, 60, 60, 20);
    StartCollecting();
    for (const auto& o : { token, coin, cover })
        o->SetInactive(false);
    fading->SetInactive(true); // a clutter pair's first item, drawn until its fade ends
    // Sends the help click straight to the board, in coordinates relative to (840, 525): x = 300
    // becomes (-540, -425).
    const auto helpClick = [&](float x) {
        CBoardValueData press(Vector2(x - 840.0f, 100 - 525.0f));
        press.value = 3.0f;
        board->SendEvent(BE_HelpClick, press);
    };
    // The active vase blocks the coin, and the coin must also stay in the list so that it can
    // still be taken later.
    helpClick(300);
    EXPECT_EQ(recorder->Count(BE_GoldFound), 0) << "the coin lies under an item that can still be found";
    EXPECT_TRUE(InScene(coin));
    helpClick(100);
    ASSERT_NE(recorder->Last(BE_PuzzleFound), nullptr) << "the token under the found item was not taken";
    EXPECT_EQ(recorder->Last(BE_PuzzleFound)->object, token);
    EXPECT_FALSE(InScene(token));
    EXPECT_TRUE(InScene(fading)) << "the found item leaves when its fade ends, not with the token";
}

TEST_F(CollectItemTest, AnInteractiveItemFoundOnlyReportsItsRemoval)
{
    const auto item = Add("i_revolver_ii", { "ClickableObject", "GameObject" }, 100, 100);
    StartCollecting();
    // The kind decides here, not the Interactive tag, which this item lacks.
    item->SetKind(OK_Interactive);
    CBoardValueData found(item);
    board->SendEvent(BE_ItemFound, found);
    // An ordinary found item is faded and detached after 1.2 s, so an unchanged opacity and parent
    // at 1.5 s show that no fade was started. The removal is reported all the same.
    Run(1.5f);
    EXPECT_EQ(recorder->Count(BE_ObjectRemoved), 1);
    EXPECT_TRUE(InScene(item));
    EXPECT_TRUE(item->GetParent().IsValid());
    EXPECT_FLOAT_EQ(item->GetOpacity(), 1.0f);
}

TEST_F(CollectItemTest, CollectAnyItemTakesAFindableOne)
{
    const auto item = Add("i_cup_a1", { "ClickableObject", "GameObject" }, 100, 100);
    StartCollecting();
    // With the only item inactive the request finds no candidate and sends nothing. Once that item
    // is active it is the only possible choice, so the result is definite.
    board->SendEvent(BE_CollectAnyItem);
    EXPECT_EQ(recorder->Count(BE_ItemFound), 0) << "nothing active yet";
    item->SetInactive(false);
    board->SendEvent(BE_CollectAnyItem);
    ASSERT_NE(recorder->Last(BE_ItemFound), nullptr);
    EXPECT_EQ(recorder->Last(BE_ItemFound)->object, item);
}

TEST(CollectItemHelpers, EqualsIgnoreCaseAndItemIds)
{
    EXPECT_TRUE(EqualsIgnoreCase(L"Cup", L"cUP"));
    // A common beginning is not enough; the lengths must match too.
    EXPECT_FALSE(EqualsIgnoreCase(L"cup", L"cups"));
    // The id is the part between the first and second underscore. Without a second underscore it
    // runs to the end of the name, and without any underscore the whole name is the id.
    EXPECT_EQ(ItemIdOf("i_cup_a1"), L"cup");
    EXPECT_EQ(ItemIdOf("cup"), L"cup");
    EXPECT_EQ(ItemIdOf("i_cup"), L"cup");
}

} // namespace
