// Four Elements played on the sample data through the input manager: the elements are clicked where
// they stand; level 1 is won and its records read back after a restart; failed mixes, elements made
// twice, the hover highlight, reset and back; bad data refused.

#include "minigames/four_elements/FourElementsCore.h"

#include "anims/minigames/four_elements/FourElementsGameBoard.h"
#include "anims/minigames/four_elements/labelNew.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "core3/Label.h"
#include "minigames/framework/MiniGameRecords.h"
#include "story/dialogue/DialogData.h"
#include "story/dialogue/DialogueProgress.h"
#include "tests/minigames/MinigamePlay.h"
#include "tests/support/TestPaths.h"

namespace {

using Core::THolder;
using Core::Vector2;
using MinigamePlay::Profile;

constexpr int kFourElements = 15;
enum Type { kFire = 0, kLava = 1, kSteam = 4, kWater = 9, kEarth = 17, kAir = 26 };

class FourElementsTest : public MinigamePlay::Fixture {
protected:
    FourElementsTest()
        : Fixture({ kFourElements })
    {
    }

    THolder<CFourElementsCore> Open(int level)
    {
        if (level > 0)
            MiniGameRecords::OpenLevels(Profile(), kFourElements) = level + 1;
        game = PickLevel(OpenSelection(), kFourElements, level);
        EXPECT_TRUE(game) << log.str();
        WaitUntilPlayable(game);
        return CoreOf<CFourElementsCore>(game);
    }
    // A click on the board element of that type, where the player sees it.
    void ClickElement(const THolder<CFourElementsCore>& core, int type)
    {
        const CFourElementsCore::Element element = core->FindBoardElement(type);
        ASSERT_TRUE(element) << type;
        ClickAt(OnScreen(element->GetPosition()));
    }
    void Mix(const THolder<CFourElementsCore>& core, int a, int b)
    {
        ClickElement(core, a);
        ClickElement(core, b);
    }
};

TEST_F(FourElementsTest, LevelOneIsWonByMixingSteamAndRecordedAcrossARestart)
{
    const THolder<CFourElementsCore> core = Open(0);
    ASSERT_TRUE(core);
    // The four base elements head their rows; the goal names level 1's key; the "new" tag is away.
    ASSERT_EQ(core->GetBoardElements().size(), 4u);
    for (const CFourElementsCore::Element& element : core->GetBoardElements()) {
        EXPECT_EQ(element->GetPosition(), core->GetStartPlace(element->GetGroup())->GetPosition()) << element->GetType();
        EXPECT_EQ(element->GetKind(), CFourElementsElementControl::kBase);
        EXPECT_TRUE(element->GetCaptionLabel()->IsVisible());
        EXPECT_FALSE(element->GetNameLabel()->IsVisible());
    }
    EXPECT_EQ(core->GetBoard()->GetGoal()->GetText(), Core::GetText(L"Minigames.fegoal_0"));
    EXPECT_EQ(core->GetNewLabel()->GetPosition(), Vector2(-3000.0f, -3000.0f));

    // Fire, then water: both glow, their copies stand in the two selection places.
    ClickElement(core, kFire);
    ASSERT_EQ(core->GetSelection().size(), 1u);
    EXPECT_TRUE(core->FindBoardElement(kFire)->IsSelected());
    ClickElement(core, kWater);
    ASSERT_EQ(core->GetCopies().size(), 2u);
    EXPECT_EQ(core->GetCopies()[0]->GetParent().Get(), core->GetSelectionPlace(1).Get());
    EXPECT_EQ(core->GetCopies()[1]->GetParent().Get(), core->GetSelectionPlace(2).Get());
    EXPECT_NEAR(core->FindBoardElement(kFire)->GetGlow()->GetOpacity(), 1.0f, 1e-4f) << "the glow fades in over 0.25 s";
    EXPECT_LT(core->FindBoardElement(kWater)->GetGlow()->GetOpacity(), 1.0f);

    // About a second later the mix is cleared; the steam joins the water's row 3.2 s after the click,
    // and the level is won.
    Run(1.1f);
    EXPECT_TRUE(core->GetSelection().empty());
    EXPECT_TRUE(core->GetCopies().empty());
    EXPECT_FALSE(core->FindBoardElement(kSteam));
    EXPECT_EQ(core->GetState(), 0);
    Run(2.3f);
    const CFourElementsCore::Element steam = core->FindBoardElement(kSteam);
    ASSERT_TRUE(steam);
    EXPECT_EQ(steam->GetKind(), CFourElementsElementControl::kFinal) << "level 1's goal shows as a final element";
    EXPECT_NEAR(steam->GetCard()->GetScale().x, 0.35f, 1e-3f);
    EXPECT_NEAR(steam->GetContour()->GetOpacity(), 1.0f, 1e-3f);
    EXPECT_FALSE(steam->GetCaptionLabel()->IsVisible());
    const Vector2 row = core->GetStartPlace(1)->GetPosition();
    EXPECT_EQ(steam->GetPosition().y, row.y);
    EXPECT_GE(steam->GetPosition().x, row.x + 80.0f + 40.0f) << "the first made element starts 80 to the right";
    EXPECT_EQ(core->GetNewLabel()->GetPosition(), Vector2(steam->GetPosition().x + 40.0f, steam->GetPosition().y - 40.0f));
    EXPECT_EQ(core->GetState(), 1);

    // The discovery: steam and the four base elements, counted without the base ones.
    EXPECT_TRUE(FourElementsRecords::DiscoveredElements(Profile()).at(kSteam));
    EXPECT_EQ(FourElementsRecords::ElementsDiscovered(Profile()), 1);
    EXPECT_EQ(Profile().statistics.values[39], 1) << "elements collected, on the bonus screen's statistics page";

    Run(1.0f);
    ASSERT_TRUE(game->GetRewardScreen());
    TakeReward(game->GetRewardScreen());
    EXPECT_TRUE(Profile().puzzleLevelStates[L"FourElements_0"].firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(Profile(), kFourElements), 2);

    const PlayerProfile& reloaded = Restart();
    EXPECT_TRUE(reloaded.puzzleLevelStates.at(L"FourElements_0").firstFlag);
    EXPECT_EQ(MiniGameRecords::OpenLevelsOf(reloaded, kFourElements), 2);
    EXPECT_TRUE(FourElementsRecords::DiscoveredElements(reloaded).at(kSteam));
    EXPECT_EQ(FourElementsRecords::ElementsDiscovered(reloaded), 1);
    EXPECT_EQ(reloaded.statistics.values[39], 1);
}

TEST_F(FourElementsTest, SelectionsToggleAndAFailedMixBlinksAndIsRemembered)
{
    const THolder<CFourElementsCore> core = Open(0);
    ASSERT_TRUE(core);

    // A second click on the selected element lets it go again.
    ClickElement(core, kEarth);
    ClickElement(core, kEarth);
    EXPECT_TRUE(core->GetSelection().empty());
    EXPECT_TRUE(core->GetCopies().empty());
    EXPECT_FALSE(core->FindBoardElement(kEarth)->IsSelected());

    // Earth and air make nothing: both blink for 0.8 s and are let go after 0.5 s.
    Mix(core, kEarth, kAir);
    ASSERT_EQ(core->GetSelection().size(), 2u);
    const CFourElementsCore::Element air = core->FindBoardElement(kAir);
    // With two selected the board takes no clicks.
    ClickElement(core, kFire);
    EXPECT_FALSE(core->FindBoardElement(kFire)->IsSelected());
    Run(0.6f);
    EXPECT_TRUE(core->GetSelection().empty());
    EXPECT_TRUE(core->GetCopies().empty());
    Run(0.5f);
    EXPECT_FLOAT_EQ(air->GetOpacity(), 1.0f);
    EXPECT_EQ(core->GetBoardElements().size(), 4u);

    // The pair is remembered: selecting earth dims air, letting earth go brings it back.
    ClickElement(core, kEarth);
    EXPECT_FLOAT_EQ(air->GetOpacity(), 0.5f);
    EXPECT_FLOAT_EQ(core->FindBoardElement(kWater)->GetOpacity(), 1.0f);
    ClickElement(core, kEarth);
    EXPECT_FLOAT_EQ(air->GetOpacity(), 1.0f);
    EXPECT_EQ(FourElementsRecords::ElementsDiscovered(Profile()), 0) << "nothing made, nothing recorded";
}

TEST_F(FourElementsTest, AnElementMadeTwiceFadesAwayAndHoveringAProductPulsesItsIngredients)
{
    const THolder<CFourElementsCore> core = Open(1);
    ASSERT_TRUE(core);
    Mix(core, kFire, kEarth);
    Run(3.5f);
    const CFourElementsCore::Element lava = core->FindBoardElement(kLava);
    ASSERT_TRUE(lava);
    EXPECT_EQ(lava->GetKind(), CFourElementsElementControl::kIntermediate);
    EXPECT_EQ(core->GetBoardElements().size(), 5u);

    // Made again: it shows at the result place and is gone 2.7 s later; the board keeps one lava.
    Mix(core, kEarth, kFire);
    Run(1.0f);
    EXPECT_EQ(core->GetContainer()->GetChildren().size(), 2u + 5u + 1u) << "the second lava stands beside the board";
    Run(2.5f);
    EXPECT_EQ(core->GetBoardElements().size(), 5u);
    EXPECT_EQ(core->GetContainer()->GetChildren().size(), 2u + 5u) << "board, tag and the five elements";
    EXPECT_EQ(core->GetState(), 0);

    // Pointing at the lava pulses the fire and the earth it was made from, nothing else.
    MoveTo(OnScreen(lava->GetPosition()).x, OnScreen(lava->GetPosition()).y);
    Run(0.1f);
    EXPECT_EQ(core->GetHovered(), lava);
    EXPECT_TRUE(core->FindBoardElement(kFire)->IsHighlighted());
    EXPECT_TRUE(core->FindBoardElement(kEarth)->IsHighlighted());
    EXPECT_FALSE(core->FindBoardElement(kWater)->IsHighlighted());
    Run(0.1f);
    EXPECT_GT(core->FindBoardElement(kFire)->GetScale().x, 1.0f);
    MoveTo(5, 5);
    Run(0.5f);
    EXPECT_FALSE(core->FindBoardElement(kFire)->IsHighlighted());
    EXPECT_FLOAT_EQ(core->FindBoardElement(kFire)->GetScale().x, 1.0f) << "the pulse under way ends at rest";
}

TEST_F(FourElementsTest, ResetDuringAMixStartsTheLevelAfreshAndBackLeaves)
{
    Profile().confirmReset = false;
    const THolder<CFourElementsCore> core = Open(1);
    ASSERT_TRUE(core);
    Mix(core, kFire, kEarth);
    ClickOn(game->GetResetButton());
    Run(4.0f);
    EXPECT_EQ(core->GetBoardElements().size(), 4u) << "the mix under way made nothing on the new board";
    EXPECT_FALSE(core->FindBoardElement(kLava));
    EXPECT_TRUE(core->GetSelection().empty());
    EXPECT_EQ(core->GetContainer()->GetChildren().size(), 2u + 4u);

    // The board still plays after the reset.
    Mix(core, kFire, kEarth);
    Run(3.5f);
    EXPECT_TRUE(core->FindBoardElement(kLava));

    ClickOn(game->GetSkipButton());
    Run(0.5f);
    ASSERT_TRUE(game->GetExitConfirm());
    Answer(game->GetExitConfirm()->GetYesButton());
    EXPECT_TRUE(RunUntil<CPuzzlesScreen>(3.0f));
    EXPECT_FALSE(Profile().puzzleLevelStates[L"FourElements_1"].firstFlag);
}

TEST_F(FourElementsTest, DataThatCannotPlayTheLevelIsRefused)
{
    const AD::FourElementsData good = g_gameDatabase.minigameLevels.fourElements;
    struct Case {
        const char* what;
        AD::FourElementsData table;
    };
    std::vector<Case> cases;
    const auto add = [&](const char* what, auto change) {
        AD::FourElementsData data = good;
        change(data);
        cases.push_back({ what, data });
    };
    add("no levels", [](AD::FourElementsData& d) { d.levels.clear(); });
    add("no goals", [](AD::FourElementsData& d) { d.values.clear(); });
    add("no elements", [](AD::FourElementsData& d) { d.elements.clear(); });
    add("a row past the fourth", [](AD::FourElementsData& d) { d.elements[3].id = 4; });
    add("a type past 38", [](AD::FourElementsData& d) { d.elements[3].value = 39; });
    add("a card that does not exist", [](AD::FourElementsData& d) { d.elements[3].name = L"FET_Nothing"; });
    add("an element nothing makes", [](AD::FourElementsData& d) { d.groups.erase(d.groups.begin()); });
    add("a goal no element has", [](AD::FourElementsData& d) { d.values[0] = 77; });
    ExpectRefused(kFourElements, g_gameDatabase.minigameLevels.fourElements, cases, "FourElements:");

    g_gameDatabase.minigameLevels.fourElements = good;
    const THolder<CMiniGameScreen> screen = CMiniGameScreen::Create();
    EXPECT_FALSE(screen->StartGame(kFourElements, static_cast<int>(good.levels.size()))) << "a level past the table";
    EXPECT_FALSE(screen->StartGame(kFourElements, -1));
}

} // namespace

namespace {

// A first win of a level whose dialogue the story holds: the dialogue plays before the reward, the
// player clicks it through, the reward follows; a second win of the level has no dialogue.
TEST_F(FourElementsTest, AFirstWinPlaysTheLevelsDialogueThenTheReward)
{
    // The sample data has no dialogue for the level: the store gets the opening dialogue under its id.
    DialogStore sample;
    ASSERT_TRUE(LoadDialogs((std::filesystem::path(MD3_GAME_DIR) / "data/dialogs.xml").string(), sample));
    ASSERT_TRUE(sample.contains("STORYDIALOGUE 1"));
    AD::Dialog dialogue = sample.at("STORYDIALOGUE 1");
    dialogue.id = "ELEMENTS-1-2";
    DialogsStore()["ELEMENTS-1-2"] = dialogue;
    struct Forget {
        ~Forget() { DialogsStore().erase("ELEMENTS-1-2"); }
    } forget;

    const THolder<CFourElementsCore> core = Open(0);
    ASSERT_TRUE(core);
    EXPECT_TRUE(game->IsDialogueAfterWin());
    Mix(core, kFire, kWater);
    for (float t = 0; t < 6.0f && !game->GetWinDialogue(); t += 0.02f)
        Step();
    ASSERT_TRUE(game->GetWinDialogue()) << "the dialogue follows the win";
    EXPECT_FALSE(game->GetRewardScreen()) << "the reward waits for the dialogue";
    EXPECT_TRUE(WasDialogueShown("ELEMENTS-1-2"));
    for (int click = 0; click < 20 && game->GetWinDialogue(); ++click) {
        Run(1.0f);
        ClickAt(Vector2(840.0f, 700.0f));
    }
    EXPECT_FALSE(game->GetWinDialogue()) << "clicked through";
    const THolder<CRewardScreen> reward = WaitForReward(game, 3.0f);
    ASSERT_TRUE(reward);
    TakeReward(reward);
    EXPECT_TRUE(Profile().puzzleLevelStates[L"FourElements_0"].firstFlag);

    // Solved before: the next win goes straight to the reward.
    const THolder<CFourElementsCore> again = Open(0);
    ASSERT_TRUE(again);
    EXPECT_FALSE(game->IsDialogueAfterWin());
}

} // namespace
