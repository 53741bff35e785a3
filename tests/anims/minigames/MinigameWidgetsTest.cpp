// The generated minigame widgets (Wire, Two Match, Train Tracks, markers and glows, Sudoku, Space Saver,
// Rune Matching, Power, Virodaraz) build what their tables give; representative classes of each group
// stand for the rest.

#include "SceneChecks.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "anims/minigames/corner_block/RedJGlow.h"
#include "anims/minigames/corner_block/YellowJGlow.h"
#include "anims/minigames/four_elements/SquareContour.h"
#include "anims/minigames/four_elements/SquareGlow.h"
#include "anims/minigames/four_elements/WaterGlow.h"
#include "anims/minigames/key_board/selframeRed.h"
#include "anims/minigames/power/PowerItem0.h"
#include "anims/minigames/power/PowerItem8.h"
#include "anims/minigames/power/PowerItem9.h"
#include "anims/minigames/power/PowerLight.h"
#include "anims/minigames/power/PowerLightAnim.h"
#include "anims/minigames/power/PowerSlot.h"
#include "anims/minigames/power/PropellerItemTop.h"
#include "anims/minigames/puzzle_menu/PuzzlePopupAnimReward.h"
#include "anims/minigames/puzzle_menu/YsNoAnim.h"
#include "anims/minigames/rune_matching/RuneColor2.h"
#include "anims/minigames/rune_matching/RunePopup.h"
#include "anims/minigames/rune_matching/RuneSign3.h"
#include "anims/minigames/rune_matching/SymbolLimit.h"
#include "anims/minigames/rune_matching/WrongRuneAnim.h"
#include "anims/minigames/space_saver/SpaceSquare.h"
#include "anims/minigames/space_saver/saver1.h"
#include "anims/minigames/space_saver/saver31.h"
#include "anims/minigames/space_saver/saver32.h"
#include "anims/minigames/space_saver/saver33.h"
#include "anims/minigames/sudoku/RedNumber0.h"
#include "anims/minigames/sudoku/RightNumber8.h"
#include "anims/minigames/sudoku/RightPanel.h"
#include "anims/minigames/sudoku/SudokuEmptycell.h"
#include "anims/minigames/sudoku/SudokuImage15.h"
#include "anims/minigames/sudoku/SudokuPuzzleFrame.h"
#include "anims/minigames/train_tracks/Train.h"
#include "anims/minigames/train_tracks/TrainPipe0.h"
#include "anims/minigames/train_tracks/TrainPipe3.h"
#include "anims/minigames/train_tracks/TrainRock1.h"
#include "anims/minigames/train_tracks/TrainStone3.h"
#include "anims/minigames/train_tracks/TrainTracksPanel.h"
#include "anims/minigames/trivia/TriviaMarkerCorrect.h"
#include "anims/minigames/two_match/TwoMatchButton.h"
#include "anims/minigames/two_match/TwoMatchItem0.h"
#include "anims/minigames/two_match/TwoMatchItem3.h"
#include "anims/minigames/two_match/TwoMatchMessage.h"
#include "anims/minigames/two_match/TwoMatchPopup.h"
#include "anims/minigames/virodaraz/PokitairShape.h"
#include "anims/minigames/virodaraz/VirodarazBackCard.h"
#include "anims/minigames/virodaraz/VirodarazCard0_0.h"
#include "anims/minigames/virodaraz/VirodarazCard11_3.h"
#include "anims/minigames/virodaraz/VirodarazCard5_1.h"
#include "anims/minigames/virodaraz/VirodarazPopupText.h"
#include "anims/minigames/virodaraz/VirodarazShadowCard.h"
#include "anims/minigames/wire/WireCPoint.h"
#include "anims/minigames/wire/WireLight.h"
#include "anims/minigames/wire/WirePoint.h"
#include "anims/minigames/wire/WirePrizeCard.h"
#include "core3/DangleMove.h"
#include "core3/UI/ControlBase.h"
#include "minigames/pieces/PowerParticle.h"

#include <cmath>

using namespace MinigameChecks;
using namespace Anims::Images;

namespace {

// Builds widgets one at a time and compares their children, by index, with the expected position,
// size, turn, opacity, depth, picture or text. A widget binds its animation while it is being
// built, so the tests work in two phases: with an empty store it must have no animator, and after
// LoadStore a newly made one must have the expected length, speed, repeat count and running state.
// LoadStore therefore has to come before New, and a widget made earlier cannot be reused for the
// second phase. Animations that start by themselves are stopped before their widget is let go.
class MinigameWidgets : public ::testing::Test {
protected:
    // The catalogue is filled once, before any widget is built, because the expected pictures are
    // looked up in it by handle.
    static void SetUpTestSuite() { InitImageCatalogue(); }
    // Empties the store after each test, even one that ended early on a failed assertion. The
    // checks for a missing animator depend on starting without animations.
    void TearDown() override { LoadStore({}); }
};

// Shared by both captions checked on the prize card.
const sf::Color kWireBrown(48, 18, 3, 255);

} // namespace

TEST_F(MinigameWidgets, WirePointsHandTheirFacesToTheirBase)
{
    const Built<Anims::CWirePoint> point(Anims::CWirePoint::New());
    // Fixes the order of the children first, because the checks that follow address them by index.
    ASSERT_EQ(ChildNames(*point), (std::vector<std::wstring> { L"Inactive", L"Active" }));
    ExpectSprite(*point, 0, { L"Inactive", -4, 0, 42, 42 }, Img_Minigames_Wire_WirePoint_png());
    ExpectSprite(*point, 1, { L"Active", -1, -1, 48, 48 }, Img_Minigames_Wire_WirePointHighlitgh_png());
    // The getters are called through the base type, which shows that the base answers with the
    // children that the derived class built.
    CWirePointAnim& base = *point;
    EXPECT_EQ(base.GetActivePart(), point->FindChild(L"Active"));
    EXPECT_EQ(base.GetInactivePart(), point->FindChild(L"Inactive"));
    // The store is empty here, so a point must be complete and usable without an animator.
    EXPECT_FALSE(point->GetAnimator());

    const Built<Anims::CWireCPoint> connection(Anims::CWireCPoint::New());
    // Inactive is the first child yet has depth 1, while the larger Active picture stays at 0.
    // Child order and depth are separate things, and both are checked.
    ExpectSprite(
        *connection, 0, { L"Inactive", -5, 0, 42, 40, 0, 1, 1 }, Img_Minigames_Wire_WirePointInactive_png());
    ExpectSprite(*connection, 1, { L"Active", 0, 0, 86, 86 }, Img_Minigames_Wire_WirePointActive_png());
}

TEST_F(MinigameWidgets, ThePrizeCardAnswersTheSixCardGetters)
{
    const Built<Anims::CWirePrizeCard> card(Anims::CWirePrizeCard::New());
    // There are seven children but six getters: the first child, tempComponent0, has none.
    EXPECT_EQ(ChildNames(*card),
        (std::vector<std::wstring> {
            L"tempComponent0", L"Text2", L"Gem", L"Item", L"ItemText", L"Text1", L"Gold" }));
    ExpectLabel(
        *card, 1, { L"Text2", 16, 27 }, { L"100", "Fonts/Calibri_25.bin", kWireBrown, 0, 2, 49, 39, true });
    ExpectLabel(*card, 5, { L"Text1", -2, -56, 1, 1, 0, 1, 1 },
        { L"Minigames.wirebonus", "Fonts/Calibri_25.bin", kWireBrown, 2, 0, 148, 63, true });
    ExpectSprite(*card, 6, { L"Gold", -25, 27, 20, 30, 0, 1, 1 }, Img_ui_BigCoin_png());
    // As with the wire points, the getters are reached through the base card type.
    CWireCard& base = *card;
    const std::vector<std::pair<const wchar_t*, THolder<Core::CComponent>>> getters
        = { { L"Gem", base.GetGem() }, { L"Gold", base.GetGold() }, { L"Item", base.GetItem() },
              { L"ItemText", base.GetItemText() }, { L"Text1", base.GetText1() },
              { L"Text2", base.GetText2() } };
    for (const auto& [name, child] : getters) {
        // The null check comes first, since an empty getter result could otherwise equal an
        // unsuccessful lookup by name and pass.
        ASSERT_TRUE(child) << name;
        EXPECT_EQ(child, card->FindChild(name)) << name;
    }
}

TEST_F(MinigameWidgets, WireLightsLoopFromARandomHundredthOfFiveSeconds)
{
    {
        // Without its animation the light stands still.
        const Built<Anims::CWireLight> light(Anims::CWireLight::New());
        EXPECT_FALSE(light->GetAnimator());
        ExpectSprite(*light, 0, { L"tempComponent0", 0, 0, 1070, 1050 }, Img_Minigames_Wire_WireLight_png());
    }
    // From here on a new light finds its animation; the one in the block above was built without
    // it and is already gone.
    LoadStore({ L"WireLight" });
    // The starting moment is random, so five lights are made to sample it. The checks below hold
    // for whichever value is drawn.
    for (int i = 0; i < 5; ++i) {
        const Built<Anims::CWireLight> light(Anims::CWireLight::New());
        // The expected values are a length of 5 seconds, normal speed, endless repeats (-1) and
        // already running after the build.
        ExpectAnimator(*light, { 5, 1, -1, true });
        // Turns the start time back into hundredths of the length: 1.35 s / 5 * 100 = 27. Both
        // ends of the range are allowed, and the result must be a whole number within float
        // rounding.
        const float hundredths = light->GetAnimator()->GetTime() / 5.0f * 100.0f;
        EXPECT_GE(hundredths, 0.0f);
        EXPECT_LE(hundredths, 100.0f);
        EXPECT_NEAR(hundredths, std::round(hundredths), 1e-3f);
        // The animation repeats without end, so it is stopped before the light is released.
        light->GetAnimator()->Stop();
    }
}

TEST_F(MinigameWidgets, TwoMatchItemsShowTheChipWithOrWithoutThePiece)
{
    const Built<Anims::CTwoMatchItem0> onPiece(Anims::CTwoMatchItem0::New());
    // The count matters as much as the pictures: item 0 has a backing piece under its chip, while
    // item 3 has the chip alone.
    ASSERT_EQ(onPiece->GetChildren().size(), 2u);
    ExpectSprite(
        *onPiece, 0, { L"tempComponent0", 0, 0, 90, 90 }, Img_Minigames_TwoMatch_TwoMatchPiece_png());
    // Depth 2 lifts the chip above the backing piece, which is at 0.
    ExpectSprite(
        *onPiece, 1, { L"tempComponent1", 0, 0, 78, 72, 0, 1, 2 }, Img_Minigames_TwoMatch_chip_1_png());
    const Built<Anims::CTwoMatchItem3> bare(Anims::CTwoMatchItem3::New());
    ASSERT_EQ(bare->GetChildren().size(), 1u);
    // Item 3 uses the same chip picture and size as item 0, so the backing piece is the difference
    // between them.
    ExpectSprite(*bare, 0, { L"tempComponent0", 0, 0, 78, 72 }, Img_Minigames_TwoMatch_chip_1_png());
}

TEST_F(MinigameWidgets, TheFinishButtonBuildsItsHiddenHighlightsAndPlaysItsStates)
{
    {
        const Built<Anims::CTwoMatchButton> button(Anims::CTwoMatchButton::New());
        EXPECT_FALSE(button->GetAnimator());
        // Playing a state clip must be harmless when the button has no animator.
        button->PlayStateClip1(); // nothing to play
        // The opacity of 0 hides this highlight at rest. The Over sprite below starts hidden in
        // the same way.
        ExpectSprite(*button, 0, { L"MouseOverSprite", 0, 0, 138, 42, 0, 0, 2 }, Img_ui_OkFill_png(),
            sf::Color(255, 128, 128, 255), 1);
        ExpectLabel(*button, 1, { L"Label", 0, 0, 1, 1, 0, 1, 4 },
            { L"UI.Finish", "Fonts/Tahoma_23.bin", sf::Color(251, 217, 5, 255), 2, 2, 120, 34 });
        ExpectSprite(*button, 2, { L"tempComponent2", 5, 6, 166, 72, 0, 1, 5 }, Img_ui_OkTop_png());
        ExpectSprite(*button, 4, { L"Over", 2, -2, 138, 38, 0, 0, 1 }, Img_ui_MarketAutoFillButtonFill_png(),
            sf::Color::White, 1);
        // The getter returns a more specific type, so its result is wrapped as a component holder
        // before it is compared with the child found by name.
        EXPECT_EQ(THolder<Core::CComponent>(button->GetOver()), button->FindChild(L"Over"));
        EXPECT_EQ(THolder<Core::CComponent>(button->GetLabel()), button->FindChild(L"Label"));
    }
    LoadStore({ L"TwoMatchButton", L"TwoMatchPopup", L"TwoMatchMessage" });
    // A second button is needed because the first was built while the store was still empty.
    const Built<Anims::CTwoMatchButton> button(Anims::CTwoMatchButton::New());
    // The last value says that the animator is not running: the button waits for a state clip to
    // be asked for.
    ExpectAnimator(*button, { 1, 1, 0, false });
    // The clips are started through the control base type, so the button's own versions must be
    // the ones that answer.
    Core::UI::CControlBase& control = *button;
    // The five clips divide the one-second animation into fifths without gap or overlap. In time
    // order they are 1, 3, 4, 2 and 5, so the clip number does not tell where a clip lies.
    ExpectClip(
        *button, [&] { control.PlayStateClip1(); }, 0.0f, 0.2f);
    // Clip 2 occupies the fourth fifth, after clips 3 and 4.
    ExpectClip(
        *button, [&] { control.PlayStateClip2(); }, 0.6f, 0.8f);
    ExpectClip(
        *button, [&] { control.PlayStateClip3(); }, 0.2f, 0.4f);
    ExpectClip(
        *button, [&] { control.PlayStateClip4(); }, 0.4f, 0.6f);
    // Clip 5 takes the last fifth and ends with the animation itself.
    ExpectClip(
        *button, [&] { control.PlayStateClip5(); }, 0.8f, 1.0f);

    // The screensaver's pop-up and message start invisible, their animations slowed.
    const Built<Anims::CTwoMatchPopup> popup(Anims::CTwoMatchPopup::New());
    // The text starts at half scale and zero opacity, so nothing shows until the animation is
    // played.
    ExpectLabel(*popup, 0, { L"Text", 0, 100, 0.5f, 0.5f, 0, 0, 1 },
        { L"Minigames.loosetext_0", "Fonts/Tahoma_25.bin", sf::Color(253, 187, 29, 255), 2, 2, 800, 106 });
    // At speed 0.5 the one-second animation takes 2 seconds.
    ExpectAnimator(*popup, { 1, 0.5f, 0, false });
    const Built<Anims::CTwoMatchMessage> message(Anims::CTwoMatchMessage::New());
    ExpectLabel(*message, 1, { L"tempComponent1", 0, -1, 1, 1, 0, 0 },
        { L"Minigames.twomatchmessage", "Fonts/Tahoma_16.bin", sf::Color::White, 2, 2, 476, 188 });
    // At speed 0.2 the same length stretches to 5 seconds.
    ExpectAnimator(*message, { 1, 0.2f, 0, false });
}

TEST_F(MinigameWidgets, TrainPiecesHandOutOnlyTheGlowsTheyHave)
{
    const Built<Anims::CTrainPipe3> cross(Anims::CTrainPipe3::New());
    // Glow2 stands before Glow1 in the child list, so a first part taken by position would be the
    // wrong one. The two checks below tie the parts to their names.
    EXPECT_EQ(ChildNames(*cross), (std::vector<std::wstring> { L"tempComponent0", L"Glow2", L"Glow1" }));
    CTrainPipeAnim& crossBase = *cross;
    EXPECT_EQ(crossBase.GetFirstPart(), cross->FindChild(L"Glow1"));
    EXPECT_EQ(crossBase.GetSecondPart(), cross->FindChild(L"Glow2"));
    // A quarter turn lays the 48 x 96 glow on its side, so it covers an area 96 wide and 48 high.
    ExpectSprite(*cross, 2, { L"Glow1", 0, 0, 48, 96, 1.570796f, 1, 1 },
        Img_Minigames_TrainTracks_TrainTracksPipes_TrainPipe_glow1_png());

    const Built<Anims::CTrainPipe0> straight(Anims::CTrainPipe0::New());
    CTrainPipeAnim& straightBase = *straight;
    EXPECT_EQ(straightBase.GetFirstPart(), straight->FindChild(L"Glow1"));
    // A straight pipe has one glow, and the second getter answers with an empty holder. Code that
    // uses the parts must allow for this.
    EXPECT_FALSE(straightBase.GetSecondPart());

    const Built<Anims::CTrainRock1> rock(Anims::CTrainRock1::New());
    CTrainPipeAnim& rockBase = *rock;
    // A rock has no glow, so both getters are empty, though it shares the pipes' base type.
    EXPECT_FALSE(rockBase.GetFirstPart());
    EXPECT_FALSE(rockBase.GetSecondPart());
    ExpectSprite(*rock, 0, { L"tempComponent0", 0, 0, 96, 96 },
        Img_Minigames_TrainTracks_TrainTracksPipes_TrainRock1_png());

    const Built<Anims::CTrain> train(Anims::CTrain::New());
    ExpectSprite(
        *train, 0, { L"tempComponent0", 0, 0, 60, 118, 0, 1, 5 }, Img_Minigames_TrainTracks_Train_png());
}

TEST_F(MinigameWidgets, TrainStonesShineForEverFromTheirBuild)
{
    const Built<Anims::CTrainStone3> stone(Anims::CTrainStone3::New());
    // With the store empty the stone still has its shadow, body and highlight but does not shine.
    EXPECT_FALSE(stone->GetAnimator());
    ExpectSprite(*stone, 0, { L"tempComponent0", 1, 0, 90, 90 },
        Img_Minigames_TrainTracks_TrainTracksPipes_TrainStoneShadow3_png(), sf::Color(72, 225, 242, 255));
    ExpectSprite(*stone, 1, { L"tempComponent1", 0, 0, 90, 90, 0, 1, 1 },
        Img_Minigames_TrainTracks_TrainTracksPipes_TrainStone3_png());
    // The three pictures take depths 0, 1 and 2, which puts the highlight on top of the stone and
    // the stone on top of its shadow.
    ExpectSprite(*stone, 2, { L"tempComponent2", 10, -19, 40, 40, 0, 1, 2 },
        Img_Minigames_TrainTracks_TrainTracksPipes_Stone3Blite_png());
    LoadStore({ L"TrainStone3" });
    const Built<Anims::CTrainStone3> shining(Anims::CTrainStone3::New());
    // A speed of 0.6 makes one round last about 1.67 seconds. The repeat count of -1 and the
    // running state mean that it shines from the build on, without being started.
    ExpectAnimator(*shining, { 1, 0.6f, -1, true });
    shining->GetAnimator()->Stop();
}

TEST_F(MinigameWidgets, TheTrainPanelKeepsItsCountersAndHidesItsQuotaPieces)
{
    const Built<Anims::CTrainTracksPanel> panel(Anims::CTrainTracksPanel::New());
    // The total guards the indices: a piece added or removed would shift the ones checked below.
    ASSERT_EQ(panel->GetChildren().size(), 11u);
    ExpectLabel(*panel, 4, { L"Gems", -580, -414, 1, 1, 0, 1, 4 },
        { L"8", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 38, 54 });
    // The translated caption is built with opacity 0, as is the quota picture at index 9, while
    // the spelled-out caption at index 10 is visible.
    ExpectLabel(*panel, 6, { L"tempComponent6", -669, -479, 1, 1, 0, 0, 4 },
        { L"Minigames.quota", "Fonts/Tahoma_23.bin", sf::Color(232, 193, 13, 255), 2, 2, 142, 40 });
    ExpectSprite(*panel, 7, { L"tempComponent7", -750, -416, 50, 52, 0, 1, 3 }, Img_ui_Gems_Gem_5_png());
    ExpectSprite(*panel, 9, { L"tempComponent9", -665, -473, 190, 80, 0, 0, 5 },
        Img_Minigames_TrainTracks_TrainQuotaTop_png());
    // The screensaver's own panel spells its caption out.
    ExpectLabel(*panel, 10, { L"QuotaText", -670, -485, 1, 1, 0, 1, 2 },
        { L"QUOTA", "Fonts/Tahoma_25.bin", sf::Color::White, 2, 0, 194, 50 });
    // Both getters must lead to the panel's own children, so that a text set through them appears
    // on the panel.
    EXPECT_EQ(THolder<Core::CComponent>(panel->GetGold()), panel->FindChild(L"Gold"));
    EXPECT_EQ(THolder<Core::CComponent>(panel->GetQuotaText()), panel->FindChild(L"QuotaText"));
}

TEST_F(MinigameWidgets, MarksAndGlowsBuildTheirPictures)
{
    const Built<Anims::CYsNoAnim> mark(Anims::CYsNoAnim::New());
    // No comes before Yes in the child list. The getter check below goes by name and does not
    // depend on that order.
    ExpectSprite(*mark, 0, { L"No", 1, 5, 26, 41 }, Img_Minigames_TriviaNo_png());
    ExpectSprite(*mark, 1, { L"Yes", 2, 3, 34, 32 }, Img_Minigames_TriviaYes_png());
    EXPECT_EQ(THolder<Core::CComponent>(mark->GetYes()), mark->FindChild(L"Yes"));

    const Built<Anims::CYellowJGlow> yellow(Anims::CYellowJGlow::New());
    ExpectSprite(
        *yellow, 0, { L"tempComponent0", -4, -4, 104, 104 }, Img_Minigames_CornerBlock_YellowJellyGlow_png());
    const Built<Anims::CWaterGlow> water(Anims::CWaterGlow::New());
    ExpectSprite(
        *water, 0, { L"tempComponent0", 0, 0, 172, 172 }, Img_Minigames_FourElements_glow_water_png());

    const Built<Anims::CSymbolLimit> limit(Anims::CSymbolLimit::New());
    // The halo is tinted red and starts with opacity 0, so the limiter looks plain until the glow
    // is shown.
    ExpectSprite(*limit, 1, { L"Glow", 2, -104, 161, 216, 0, 0, 1 },
        Img_Minigames_RuneMatching_LimiterHalo_png(), sf::Color(255, 50, 50, 255));
    EXPECT_EQ(limit->GetGlow(), limit->FindChild(L"Glow"));

    const Built<Anims::CWrongRuneAnim> cross(Anims::CWrongRuneAnim::New());
    // A bar of 100 x 6 turned by an eighth of a circle makes one stroke of the cross. It starts
    // unseen, with the red given by the tint.
    ExpectSprite(*cross, 1, { L"tempComponent1", 0, 0, 100, 6, -0.7853982f, 0 }, Img_black_hole_png(),
        sf::Color(255, 0, 0, 255));

    LoadStore({ L"TriviaMarkerCorrect", L"WrongRuneAnim" });
    // New widgets are made after the load. Both have their animator but are not running, so they
    // wait to be played.
    const Built<Anims::CTriviaMarkerCorrect> tick(Anims::CTriviaMarkerCorrect::New());
    ExpectAnimator(*tick, { 1, 1, 0, false });
    const Built<Anims::CWrongRuneAnim> animated(Anims::CWrongRuneAnim::New());
    ExpectAnimator(*animated, { 1, 1, 0, false });
}

TEST_F(MinigameWidgets, SudokuPicturesShareOneSizeAndTheEmptyCellIsUnseen)
{
    const Built<Anims::CSudokuImage15> picture(Anims::CSudokuImage15::New());
    ExpectSprite(
        *picture, 0, { L"tempComponent0", 0, 0, 438, 494 }, Img_Minigames_Sudoku_SudokuImages_Sudoku15_png());
    const Built<Anims::CSudokuPuzzleFrame> frame(Anims::CSudokuPuzzleFrame::New());
    ExpectSprite(
        *frame, 0, { L"tempComponent0", 0, 0, 56, 56 }, Img_Minigames_Sudoku_Sudoku_puzzle_frame_png());
    const Built<Anims::CSudokuEmptycell> cell(Anims::CSudokuEmptycell::New());
    // The cell keeps a real size of 58 x 58 but has zero opacity, so it takes up its place without
    // being seen.
    ExpectSprite(*cell, 0, { L"tempComponent0", 0, 0, 58, 58, 0, 0 }, Img_black_hole_png(),
        sf::Color(255, 128, 255, 255));
}

TEST_F(MinigameWidgets, SpaceSaverPiecesSitOnTheirCellsTurnedOrMirrored)
{
    using namespace Anims;
    // Positions are centres, on cells of 100 with the first cell centred on 0, 0. A piece 3 cells
    // wide and 4 high has columns at 0 to 200 and rows at 0 to 300, which puts its centre at 100,
    // 150.
    const Built<Csaver1> tall(Csaver1::New());
    ExpectSprite(
        *tall, 0, { L"tempComponent0", 100, 150, 300, 400 }, Img_Minigames_SpaceSaver_SpaceSavers_ss1_png());
    const Built<Csaver31> half(Csaver31::New());
    // A half turn leaves the 2 x 2 outline as it was, so the centre stays at 50, 50 and only the
    // picture is upside down.
    ExpectSprite(*half, 0, { L"tempComponent0", 50, 50, 200, 200, 3.141593f },
        Img_Minigames_SpaceSaver_SpaceSavers_ss6_png());
    const Built<Csaver32> quarter(Csaver32::New());
    // The size is given before the turn: 100 x 400 turned by a quarter lies 4 cells wide and 1
    // high, and its centre is therefore at 150, 0.
    ExpectSprite(*quarter, 0, { L"tempComponent0", 150, 0, 100, 400, 1.570796f },
        Img_Minigames_SpaceSaver_SpaceSavers_ss17_png());
    const Built<Csaver33> mirrored(Csaver33::New());
    // The negative width mirrors the picture. The piece still covers 4 x 2 cells around 150, 50.
    ExpectSprite(*mirrored, 0, { L"tempComponent0", 150, 50, -400, 200 },
        Img_Minigames_SpaceSaver_SpaceSavers_ss26_png());
    const Built<CSpaceSquare> square(CSpaceSquare::New());
    // One square is 100 x 100, the cell size on which the offsets above are based.
    ExpectSprite(*square, 0, { L"tempComponent0", 0, 0, 100, 100 },
        Img_Minigames_SpaceSaver_SpaceSquare_png(), sf::Color(0, 255, 0, 255));
}

TEST_F(MinigameWidgets, RunePiecesAndThePopUpCaptionAboveItsWindow)
{
    const Built<Anims::CRuneColor2> colour(Anims::CRuneColor2::New());
    ExpectSprite(*colour, 0, { L"tempComponent0", 0, 0, 118, 94 },
        Img_Minigames_RuneMatching_RuneColors_RuneColor2_png());
    const Built<Anims::CRuneSign3> sign(Anims::CRuneSign3::New());
    ExpectSprite(
        *sign, 0, { L"tempComponent0", 0, 0, 80, 66 }, Img_Minigames_RuneMatching_RuneSigns_RuneSign3_png());
    const Built<Anims::CRunePopup> popup(Anims::CRunePopup::New());
    // The caption is the first child but has depth 1, which keeps it in front of the window at
    // depth 0.
    ExpectLabel(*popup, 0, { L"Text", 0, -1, 0.9f, 0.9f, 0, 1, 1 },
        { L"Minigames.dealnewpopup", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 285, 138, true });
    ExpectSprite(*popup, 1, { L"tempComponent1", 0, 0, 290, 160 }, Img_ui_PopUpWindow_png());
    EXPECT_EQ(THolder<Core::CComponent>(popup->GetText()), popup->FindChild(L"Text"));
}

TEST_F(MinigameWidgets, SudokuDigitsRunAgainstTheirClassNumbers)
{
    const Built<Anims::CRightNumber8> one(Anims::CRightNumber8::New());
    // The picture's digit is 9 minus the class number: class 8 shows 1 and class 0 shows 9. Anyone
    // picking a class by digit has to turn the number round.
    ExpectSprite(*one, 0, { L"tempComponent0", 0, 0, 16, 26 },
        Img_Minigames_Sudoku_SudokuRightNumbers_SudokuNumber1_1_png());
    const Built<Anims::CRedNumber0> nine(Anims::CRedNumber0::New());
    // The other end of the same rule, checked on the red set, which has pictures of its own and a
    // larger size.
    ExpectSprite(*nine, 0, { L"tempComponent0", 0, 0, 24, 30 },
        Img_Minigames_Sudoku_SudokuRedNumbers_SudokuNumber2_9_png());
    const Built<Anims::CRightPanel> panel(Anims::CRightPanel::New());
    ExpectSprite(*panel, 1, { L"tempComponent1", 0, 0, 242, 230 },
        Img_Minigames_MiniGameScreen_MinigameUiRightPanelTop_png());
}

TEST_F(MinigameWidgets, FramesGlowsAndThePropellerTopAreOnePictureEach)
{
    const Built<Anims::CselframeRed> frame(Anims::CselframeRed::New());
    ExpectSprite(*frame, 0, { L"tempComponent0", 0, 0, 74, 74 }, Img_Minigames_KeyBoard_selframeRed_png());
    const Built<Anims::CSquareGlow> glow(Anims::CSquareGlow::New());
    ExpectSprite(
        *glow, 0, { L"tempComponent0", 0, 0, 92, 96 }, Img_Minigames_FourElements_square_contour_glow_png());
    const Built<Anims::CSquareContour> contour(Anims::CSquareContour::New());
    ExpectSprite(
        *contour, 0, { L"tempComponent0", 0, 0, 86, 82 }, Img_Minigames_FourElements_square_frame_png());
    const Built<Anims::CRedJGlow> red(Anims::CRedJGlow::New());
    ExpectSprite(
        *red, 0, { L"tempComponent0", -4, -5, 108, 92 }, Img_Minigames_CornerBlock_RedJellyGlow_png());
    const Built<Anims::CPropellerItemTop> top(Anims::CPropellerItemTop::New());
    // The offset is fractional and must be kept as it is; rounding it to whole units would shift
    // the top against the rest of the propeller.
    ExpectSprite(*top, 0, { L"tempComponent0", -0.6875f, -5.3125f, 58, 54 },
        Img_Minigames_Power_PropellerItemTop_png());
    EXPECT_EQ(top->GetChildren().size(), 1u);
}

TEST_F(MinigameWidgets, TheTokenRewardStartsHiddenAndPlaysTwoSecondsOnce)
{
    {
        const Built<Anims::CPuzzlePopupAnimReward> reward(Anims::CPuzzlePopupAnimReward::New());
        EXPECT_FALSE(reward->GetAnimator());
        // The icon and the text next to it both start at zero opacity, so an unanimated reward
        // shows nothing.
        ExpectSprite(
            *reward, 0, { L"tempComponent0", 0, 2, 22, 27, 0, 0 }, Img_ISpyScreen_PuzzleTokenIcon_png());
        ExpectLabel(*reward, 1, { L"Text", 31, 2, 1, 1, 0, 0 },
            { L"1", "Fonts/Tahoma_23.bin", sf::Color::White, 0, 2, 37, 37 });
        EXPECT_EQ(THolder<Core::CComponent>(reward->GetText()), reward->FindChild(L"Text"));
    }
    LoadStore({ L"PuzzlePopupAnimReward" });
    const Built<Anims::CPuzzlePopupAnimReward> reward(Anims::CPuzzlePopupAnimReward::New());
    // The animation lasts 2 seconds, does not repeat and is already running, so making the widget
    // is enough to play it.
    ExpectAnimator(*reward, { 2, 1, 0, true });
    reward->GetAnimator()->Stop();
}

TEST_F(MinigameWidgets, PowerItemsBuildTheirPartsAndHitAreas)
{
    const Built<Anims::CPowerItem0> fan(Anims::CPowerItem0::New());
    ASSERT_EQ(fan->GetChildren().size(), 5u);
    // The negative width mirrors the fan's base, as it does for the mirrored space saver piece.
    ExpectSprite(
        *fan, 0, { L"tempComponent0", 0, 0, -52, 42, 0, 1, 1 }, Img_Minigames_Power_FanItemBottom_png());
    // This child is larger than the fan's base and has zero opacity: it widens the area that can
    // be hit without showing.
    ExpectSprite(*fan, 3, { L"tempComponent3", 0, 0, 68, 68, 0, 0, 0 }, Img_black_hole_png());
    ExpectSprite(*fan, 4, { L"tempComponent4", -21, -1, 20, 20, 0, 0 }, Img_Minigames_Power_windanim_png(),
        sf::Color(0, 255, 255, 255));

    const Built<Anims::CPowerItem8> start(Anims::CPowerItem8::New());
    ExpectLabel(*start, 3, { L"tempComponent3", -0.5f, 21.5f, 0.85f, 0.85f, 0, 1, 1 },
        { L"Minigames.power", "Fonts/DayRoman_16.bin", sf::Color(0, 0, 255, 255), 2, 2, 69, 30 });

    const Built<Anims::CPowerItem9> circuit(Anims::CPowerItem9::New());
    // The sticks begin at index 2, after two unnamed parts, so stick sN is found at index N + 1.
    // That is why s7 is checked at index 8 below.
    EXPECT_EQ(ChildNames(*circuit),
        (std::vector<std::wstring> {
            L"tempComponent0", L"tempComponent1", L"s1", L"s2", L"s3", L"s4", L"s5", L"s6", L"s7" }));
    // The sticks start with zero opacity, so the circuit shows none of them until they are made
    // visible.
    ExpectSprite(*circuit, 2, { L"s1", -15, -8, 6, 16, 0, 0, 2 }, Img_Minigames_Power_CircuitStick_png());
    ExpectSprite(*circuit, 8, { L"s7", 15, -7, 6, 16, 0, 0, 2 }, Img_Minigames_Power_CircuitStick_png());
    EXPECT_EQ(THolder<Core::CComponent>(circuit->GetS4()), circuit->FindChild(L"s4"));

    LoadStore({ L"PowerItem0", L"PowerItem8", L"PowerLightAnim" });
    const Built<Anims::CPowerItem0> looping(Anims::CPowerItem0::New());
    // The fan's animation repeats without end and the start piece's plays once, but neither runs
    // after the build. They need no Stop here.
    ExpectAnimator(*looping, { 1, 1, -1, false });
    const Built<Anims::CPowerItem8> once(Anims::CPowerItem8::New());
    ExpectAnimator(*once, { 1, 1, 0, false });
    const Built<Anims::CPowerLightAnim> flash(Anims::CPowerLightAnim::New());
    // The flash, in contrast, starts by itself and plays a single time, so it is stopped before
    // release.
    ExpectAnimator(*flash, { 1, 1, 0, true });
    flash->GetAnimator()->Stop();
}

TEST_F(MinigameWidgets, PowerSlotsAndParticlesAreSinglePictures)
{
    const Built<Anims::CPowerSlot> slot(Anims::CPowerSlot::New());
    // The slot is invisible but keeps its 64 x 64 size, so it still marks an area on the board.
    ExpectSprite(*slot, 0, { L"tempComponent0", 0, 0, 64, 64, 0, 0 }, Img_black_hole_png(),
        sf::Color(224, 224, 224, 255));
    const Built<Anims::CPowerLight> light(Anims::CPowerLight::New());
    // This binding compiles only while the light derives from the particle type, which code that
    // handles lights as particles relies on.
    CPowerParticle& particle = *light;
    EXPECT_EQ(&particle, light.operator->());
    ExpectSprite(*light, 0, { L"tempComponent0", 0, 0, 32, 32, 0, 0 }, Img_black_hole_png(),
        sf::Color(255, 192, 192, 255));
    const Built<Anims::CPowerLightAnim> flash(Anims::CPowerLightAnim::New());
    EXPECT_FALSE(flash->GetAnimator());
    ExpectSprite(
        *flash, 0, { L"tempComponent0", 0, 0, 72, 72, 0, 0 }, Img_Minigames_Power_powerBackLight_png());
}

TEST_F(MinigameWidgets, VirodarazCardsKeepTheirOwnSizes)
{
    const Built<Anims::CVirodarazCard0_0> shorter(Anims::CVirodarazCard0_0::New());
    // The same kind of binding ties the cards to the dragable type.
    CDragable& dragable = *shorter;
    EXPECT_EQ(&dragable, shorter.operator->());
    // The three faces differ by a couple of units: 140 x 208, 142 x 210 and 140 x 210. Giving the
    // cards one common size would stretch some of the pictures.
    ExpectSprite(*shorter, 0, { L"tempComponent0", 0, 0, 140, 208 },
        Img_Minigames_Virodaraz_VirodarazCards_PCard0_0_png());
    const Built<Anims::CVirodarazCard11_3> wider(Anims::CVirodarazCard11_3::New());
    ExpectSprite(*wider, 0, { L"tempComponent0", 0, 0, 142, 210 },
        Img_Minigames_Virodaraz_VirodarazCards_PCard11_3_png());
    const Built<Anims::CVirodarazCard5_1> plain(Anims::CVirodarazCard5_1::New());
    ExpectSprite(*plain, 0, { L"tempComponent0", 0, 0, 140, 210 },
        Img_Minigames_Virodaraz_VirodarazCards_PCard5_1_png());
    const Built<Anims::CVirodarazBackCard> back(Anims::CVirodarazBackCard::New());
    ExpectSprite(
        *back, 0, { L"tempComponent0", 0, 0, 140, 210 }, Img_Minigames_Virodaraz_VirodarazCards_PSkirt_png());
    const Built<Anims::CVirodarazShadowCard> shadow(Anims::CVirodarazShadowCard::New());
    // The shadow has the size of the back but is partly see-through, at opacity 0.7, and sits one
    // unit off centre.
    ExpectSprite(*shadow, 0, { L"tempComponent0", 0, -1, 140, 210, 0, 0.7f },
        Img_Minigames_Virodaraz_VirodarazShadowCard_png());
}

TEST_F(MinigameWidgets, VirodarazTextsWrapInThePanelAndPopUpInGreen)
{
    const Built<Anims::CPokitairShape> panel(Anims::CPokitairShape::New());
    // The caption has depth 1 and the window 0, so the text stays in front although the window is
    // the later child.
    ExpectLabel(*panel, 0, { L"Label", -2, 0, 1, 1, 0, 1, 1 },
        { L"Text", "Fonts/Tahoma_16.bin", sf::Color::White, 2, 2, 212, 108, true });
    ExpectSprite(*panel, 1, { L"tempComponent1", 0, 0, 234, 128 }, Img_ui_PopUpWindow_png());
    EXPECT_EQ(THolder<Core::CComponent>(panel->GetLabel()), panel->FindChild(L"Label"));
    {
        const Built<Anims::CVirodarazPopupText> hidden(Anims::CVirodarazPopupText::New());
        EXPECT_FALSE(hidden->GetAnimator());
        // Starts at 0.3 of its scale and fully transparent; without the animation the text is
        // never seen.
        ExpectLabel(*hidden, 0, { L"Text", 0, 0, 0.3f, 0.3f, 0, 0 },
            { L"Text Label", "Fonts/Tahoma_25.bin", sf::Color(0, 192, 0, 255), 2, 2, 350, 54 });
    }
    LoadStore({ L"VirodarazPopupText" });
    const Built<Anims::CVirodarazPopupText> popup(Anims::CVirodarazPopupText::New());
    // At half speed the one-second animation takes 2 seconds. It plays once and is running as soon
    // as the widget is built.
    ExpectAnimator(*popup, { 1, 0.5f, 0, true });
    popup->GetAnimator()->Stop();
}
