// The hint button's strategy on a board: choosing mode and the card choice, undo by a scene click, the
// recharge that grows with every hint, the hint tutorial's guard, the hint cursor, the clutter flight
// to an item's twin, and the idle sparkle.

#include "ispy/strategies/HintStrategy.h"

#include "anims/hidden_object/HintFiller.h"
#include "anims/hidden_object/HoHintButton.h"
#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/hidden_object/UI_HO_List_Glow.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/CustomCursorHint2.h"
#include "anims/park/UpgradeArrow.h"
#include "core3/Emitter.h"
#include "ispy/strategies/DoNothingHintStrategy.h"
#include "ispy/strategies/StrategyEvents.h"
#include "tests/ispy/strategies/StrategyTestSupport.h"

using namespace StrategyTestSupport;
using namespace ISpy;

namespace {

class HintTest : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        ui = Anims::CISpyScreenUI::New();
        hint = THolder<CHintStrategy>(new CHintStrategy(ui));
    }

    void TearDown() override
    {
        BoardFixture::TearDown();
        ui->Remove(false);
    }

    // The shopper cards' answer to a card choice: an item of the card and the card's place.
    void PickCard(const THolder<CISpyGameObject>& item, Core::Vector2 cardPlace = Core::Vector2(-92.0f, 438.0f))
    {
        CBoardValueData data(item);
        THolder<CBoardValueData> place(new CBoardValueData(cardPlace));
        data.parts.push_back(place);
        Send(BE_CardPicked, data);
    }

    bool ButtonEnabled() { return ui->GetHintButton()->IsEnabled(); }

    THolder<Anims::CISpyScreenUI> ui;
    THolder<CHintStrategy> hint;
};

} // namespace

TEST_F(HintTest, AChosenCardSpendsTheHintFliesToItsItemAndRechargesLongerEachTime)
{
    const THolder<CISpyGameObject> lamp = AddItem("ho_lamp", 300, 200);
    Start({ hint });
    EXPECT_FALSE(ui->GetUI_HO_List_Glow()->IsVisible());

    Send(BE_HintPressed);
    EXPECT_EQ(hint->GetState(), CHintStrategy::State::Choosing);
    EXPECT_TRUE(board->IsPaused(BP_Hint));
    EXPECT_EQ(recorder->Count(BE_HintChoice), 1);
    EXPECT_TRUE(ui->GetUI_HO_List_Glow()->IsVisible());
    Send(BE_HintPressed); // a second press while choosing does nothing
    EXPECT_EQ(recorder->Count(BE_HintChoice), 1);

    Run(2.6f); // the arrow comes 2 s into choosing mode
    EXPECT_GT(ui->GetHintArrow()->GetOpacity(), 0.5f);

    PickCard(lamp);
    EXPECT_EQ(hint->GetState(), CHintStrategy::State::Idle);
    EXPECT_FALSE(board->IsPaused(BP_Hint));
    EXPECT_EQ(hint->GetCharge(), 0.0f);
    EXPECT_FALSE(ButtonEnabled());
    EXPECT_TRUE(ui->GetHintPopupPlace()->IsEnabled()); // its refill tool tip shows on hover
    EXPECT_FALSE(ui->GetUI_HO_List_Glow()->IsVisible());
    EXPECT_EQ(recorder->Count(BE_HintChoiceEnd), 1);
    EXPECT_EQ(HintCounter(Profile()), 1);
    EXPECT_TRUE(Logged("hint item\n"));

    Run(0.05f); // the hint-used event is queued behind the flight's start
    ASSERT_EQ(recorder->Count(BE_HintUsed), 1);
    EXPECT_EQ(recorder->Of(BE_HintUsed)[0].object, lamp.Get());

    // Final wait 1.5 s, then the 30 s refill.
    Run(31.3f);
    EXPECT_EQ(recorder->Count(StrategyEvent::HintRecharged), 0);
    Run(0.4f);
    EXPECT_EQ(recorder->Count(StrategyEvent::HintRecharged), 1);
    EXPECT_EQ(hint->GetCharge(), 100.0f);
    EXPECT_TRUE(ButtonEnabled());
    EXPECT_FALSE(ui->GetHintPopupPlace()->IsEnabled());

    // The second hint refills in 60 s, the third in 90 s.
    for (const float refill : { 60.0f, 90.0f }) {
        Send(BE_HintPressed);
        PickCard(lamp);
        EXPECT_EQ(hint->GetRechargeTime(), refill);
        const float start = now;
        const int before = recorder->Count(StrategyEvent::HintRecharged);
        while (recorder->Count(StrategyEvent::HintRecharged) == before && now - start < 200.0f)
            Run(0.1f, 0.1f);
        EXPECT_NEAR(now - start, 1.5f + refill, 0.25f) << refill;
    }
}

TEST_F(HintTest, ASceneClickUndoesChoosingAndANewHintWaitsAFifthOfASecond)
{
    const THolder<CISpyGameObject> lamp = AddItem("ho_lamp", 300, 200);
    Start({ hint });
    for (const int click : std::initializer_list<int> { BE_MissClick, BE_ItemFound, BE_GemFound, BE_LockedObjectClicked, BE_InteractiveClicked,
             StrategyEvent::SpecialItemClicked }) {
        Send(BE_HintPressed);
        ASSERT_EQ(hint->GetState(), CHintStrategy::State::Choosing) << click;
        SendObject(click, lamp);
        EXPECT_EQ(hint->GetState(), CHintStrategy::State::Idle) << click;
        EXPECT_FALSE(board->IsPaused(BP_Hint)) << click;
        EXPECT_EQ(hint->GetCharge(), 100.0f) << click; // not spent
        Send(BE_HintPressed);
        EXPECT_EQ(hint->GetState(), CHintStrategy::State::Idle) << click;
        Run(0.3f);
    }
    // A press on the panel outside the cards undoes only while no tutorial is shown.
    Send(BE_HintPressed);
    board->SetHelpStep(6.0f);
    Send(BE_CardMissed);
    EXPECT_EQ(hint->GetState(), CHintStrategy::State::Choosing);
    board->SetHelpStep(-1.0f);
    Send(BE_CardMissed);
    EXPECT_EQ(hint->GetState(), CHintStrategy::State::Idle);
}

TEST_F(HintTest, WhileTheHintTutorialShowsClicksDoNotUndoAndAQuickCardChoiceIsIgnored)
{
    const THolder<CISpyGameObject> lamp = AddItem("ho_lamp", 300, 200);
    Start({ hint });
    Send(BE_HintPressed);
    Send(BE_HelpStep, CBoardValueData(26.0f));
    SendObject(BE_MissClick, lamp);
    EXPECT_EQ(hint->GetState(), CHintStrategy::State::Choosing);
    Run(0.5f);
    PickCard(lamp);
    EXPECT_EQ(hint->GetState(), CHintStrategy::State::Choosing);
    EXPECT_EQ(hint->GetCharge(), 100.0f);
    Run(0.3f);
    PickCard(lamp);
    EXPECT_EQ(hint->GetState(), CHintStrategy::State::Idle);
    EXPECT_EQ(hint->GetCharge(), 0.0f);
    // Once the tutorial is hidden, clicks undo again (after the recharge, for a new hint).
    Send(StrategyEvent::TutorialHidden, CBoardValueData(26.0f));
    Run(32.0f);
    Send(BE_HintPressed);
    SendObject(BE_MissClick, lamp);
    EXPECT_EQ(hint->GetState(), CHintStrategy::State::Idle);
}

TEST_F(HintTest, TheHintCursorReplacesTheCustomCursorWhileChoosing)
{
    struct Case {
        bool custom;
        int cursorOnEvents;
    };
    for (const Case c : { Case { true, 1 }, Case { false, 0 } }) {
        SCOPED_TRACE(c.custom);
        TearDown();
        SetUp();
        const THolder<CISpyGameObject> item = AddItem("ho_lamp", 300, 200);
        Profile().customCursor = c.custom;
        Profile().cursorClassName = "CustomCursor2";
        Start({ hint });
        Send(BE_HintPressed);
        const std::vector<Seen> on = recorder->Of(StrategyEvent::HintCursor);
        EXPECT_EQ(static_cast<int>(on.size()), c.cursorOnEvents);
        const THolder<Anims::CCustomCursorHint2> cursor = Core::CInputManager::Instance().GetCursor();
        EXPECT_EQ(cursor.IsValid(), c.custom);
        EXPECT_FALSE(Profile().customCursor); // switched off while the hint cursor shows (or never on)
        PickCard(item);
        const std::vector<Seen> all = recorder->Of(StrategyEvent::HintCursor);
        ASSERT_FALSE(all.empty());
        EXPECT_EQ(all.back().value, -1.0f);
        EXPECT_EQ(Profile().customCursor, c.custom);
    }
}

TEST_F(HintTest, InAClutterSceneThePressFliesToARandomItemAndOnToItsTwin)
{
    struct Case {
        bool twin;
        const char* line;
        float finalWait;
    };
    for (const Case c : { Case { true, "hint clutter item\n", 3.0f }, Case { false, nullptr, 1.5f } }) {
        SCOPED_TRACE(c.twin);
        TearDown();
        SetUp();
        const THolder<CISpyGameObject> cup = AddItem("cup", 300, 200);
        if (c.twin)
            AddObject("cup", 900, 600, { "GameObject" });
        Start({ hint }, true);
        Send(BE_HintPressed);
        EXPECT_EQ(hint->GetState(), CHintStrategy::State::Idle); // no choosing mode
        EXPECT_EQ(hint->GetCharge(), 0.0f);
        EXPECT_EQ(HintCounter(Profile()), 1);
        EXPECT_EQ(c.line != nullptr, Logged("hint clutter item"));
        Run(0.05f);
        ASSERT_EQ(recorder->Count(BE_HintUsed), 1);
        EXPECT_EQ(recorder->Of(BE_HintUsed)[0].object, cup.Get());
        const float start = now;
        while (recorder->Count(StrategyEvent::HintRecharged) == 0 && now - start < 60.0f)
            Run(0.1f, 0.1f);
        EXPECT_NEAR(now - start, c.finalWait + 30.0f, 0.25f);
    }
}

TEST_F(HintTest, WhileAMovableIsCarriedThePressStartsNoHint)
{
    AddItem("ho_lamp", 300, 200);
    Start({ hint });
    board->SetDispatchFilter(BF_CarryOnly);
    Send(BE_HintPressed);
    EXPECT_EQ(hint->GetState(), CHintStrategy::State::Idle);
    board->SetDispatchFilter(BF_All);
    Send(BE_HintPressed);
    EXPECT_EQ(hint->GetState(), CHintStrategy::State::Choosing);
}

TEST_F(HintTest, TheIdleSparkleMarksTheFirstRemainingItemAfterFifteenQuietSeconds)
{
    const THolder<CDoNothingHintStrategy> idle(new CDoNothingHintStrategy());
    const THolder<CISpyGameObject> movable = AddItem("im_key_1", 100, 100);
    movable->SetKind(3); // movables of interactive items never sparkle
    const THolder<CISpyGameObject> locked = AddItem("ho_vase", 150, 100);
    locked->SetInactive(true);
    const THolder<CISpyGameObject> lamp = AddItem("ho_lamp", 300, 200);
    AddItem("ho_book", 500, 200);
    Profile().autoHint = true;
    Start({ idle });

    Run(14.9f);
    Send(BE_SceneClick); // a press postpones the sparkle by another 15 s
    Run(14.9f);
    EXPECT_EQ(recorder->Count(BE_HintShown), 0);
    Run(0.2f);
    ASSERT_EQ(recorder->Count(BE_HintShown), 1);
    EXPECT_EQ(recorder->Of(BE_HintShown)[0].object, lamp.Get());
    bool sparkled = false;
    for (const THolder<Core::CComponent>& child : lamp->GetChildren())
        sparkled = sparkled || THolder<Core::CEmitter>(child).IsValid();
    EXPECT_TRUE(sparkled);
    Run(15.0f); // the same item again, every 15 s, until it is found
    ASSERT_EQ(recorder->Count(BE_HintShown), 2);
    EXPECT_EQ(recorder->Of(BE_HintShown)[1].object, lamp.Get());

    // A hidden first candidate shows nothing, even with later ones visible; so does auto-hint off.
    lamp->SetVisible(false);
    Run(15.0f);
    EXPECT_EQ(recorder->Count(BE_HintShown), 2);
    lamp->SetVisible(true);
    Profile().autoHint = false;
    Run(15.0f);
    EXPECT_EQ(recorder->Count(BE_HintShown), 2);
    EXPECT_LT(idle->GetIdleTime(), 15.0f); // the timer still restarts
}

TEST_F(HintTest, TheIdleSparkleSleepsInAClutterScene)
{
    const THolder<CDoNothingHintStrategy> idle(new CDoNothingHintStrategy());
    AddItem("cup", 300, 200);
    Profile().autoHint = true;
    Start({ idle }, true);
    Run(31.0f);
    EXPECT_EQ(recorder->Count(BE_HintShown), 0);
}
