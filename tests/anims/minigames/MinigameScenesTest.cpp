// The generated minigame scenes (the puzzle menu's buttons, the minigame screen's buttons, the boards,
// pieces and effects of the minigames) build what their tables give; representative classes stand for
// the rest.

#include "SceneChecks.h"
#include "anims/extras/puzzle_menu/folders/PuzzleMenuVec.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "anims/minigames/box_stacking/Box1.h"
#include "anims/minigames/box_stacking/Box3.h"
#include "anims/minigames/box_stacking/BoxStackingBarProgress.h"
#include "anims/minigames/box_stacking/CraneHand.h"
#include "anims/minigames/box_stacking/MINIGAME_StackingBox_Explode.h"
#include "anims/minigames/cards/CardBonusAnim.h"
#include "anims/minigames/cards/Card_4_13.h"
#include "anims/minigames/cards/Card_4_9.h"
#include "anims/minigames/cards/multXxBack.h"
#include "anims/minigames/corner_block/Jellyfish1.h"
#include "anims/minigames/corner_block/Jellyfish2.h"
#include "anims/minigames/corner_block/Mach3TextAnim.h"
#include "anims/minigames/corner_block/NetMeterAnim.h"
#include "anims/minigames/four_elements/CircleContour.h"
#include "anims/minigames/four_elements/CombineLightEffect.h"
#include "anims/minigames/four_elements/FET_Battery.h"
#include "anims/minigames/four_elements/FE_AlreadyMade.h"
#include "anims/minigames/four_elements/FourElementsElementAnim.h"
#include "anims/minigames/four_elements/labelNew.h"
#include "anims/minigames/hex_connect/HexPipe.h"
#include "anims/minigames/hex_connect/HexStick6.h"
#include "anims/minigames/hex_connect/HexStickLong3.h"
#include "anims/minigames/key_board/KBS10.h"
#include "anims/minigames/key_board/KBS4.h"
#include "anims/minigames/key_board/KeyBoardMessage.h"
#include "anims/minigames/key_board/PathPoint.h"
#include "anims/minigames/lock/LockChip1Bottom.h"
#include "anims/minigames/lock/LockChip1Glow.h"
#include "anims/minigames/lock/LockCont.h"
#include "anims/minigames/magic_painting/MPEmptyPlace.h"
#include "anims/minigames/magic_painting/MagicPaintingGrayNumber10.h"
#include "anims/minigames/mystery_castle/MysteryFlag.h"
#include "anims/minigames/mystery_castle/MysteryItem12.h"
#include "anims/minigames/mystery_castle/MysteryRule11.h"
#include "anims/minigames/mystery_castle/MysteryRule8.h"
#include "anims/minigames/power/GreenWireGlow.h"
#include "anims/minigames/puzzle_menu/Minigame0Btn.h"
#include "anims/minigames/puzzle_menu/Minigame14Btn.h"
#include "anims/minigames/puzzle_menu/Minigame1Btn.h"
#include "anims/minigames/puzzle_menu/Minigame9Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel12Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel16Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel1Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel9Btn.h"
#include "anims/minigames/rune_matching/ColorLimit.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "anims/minigames/train_tracks/GoldGainAnim.h"
#include "anims/minigames/two_match/FleepTopCard7.h"
#include "anims/minigames/two_match/FlipTileShadow.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenArrow.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenCounter.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenIslandBtn.h"
#include "anims/minigames/vizezuzev_edavir/IslandCard3.h"
#include "anims/minigames/vizezuzev_edavir/IslandChestClosed.h"
#include "anims/minigames1/folders/Boxes.h"
#include "anims/minigames1/folders/PlayingCards.h"
#include "anims/minigames1/folders/SudokuGameNumbers.h"
#include "core3/ClipRect.h"
#include "core3/UI/ControlBase.h"
#include "minigames/ForbiddenIslandCard.h"

#include <cmath>

using namespace MinigameChecks;
using namespace Anims::Images;

namespace {

// Makes scene objects directly, through New() or by name from a folder, and compares their
// children with rows of expected place, size, turn, opacity, depth and picture. Where a test also
// looks at animation, it first checks objects made with nothing loaded, then calls LoadStore with
// the names it needs and makes new objects, whose animators and clip ranges it checks. The loaded
// store is state shared between tests, so loading has to come before the objects that need it, and
// the fixture empties it again after each test. Children are mostly addressed by index, so their
// order of creation is part of what is checked.
class MinigameScenes : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the picture handles named in the expected
    // rows can be compared in every test without each one setting up the catalogue.
    static void SetUpTestSuite() { InitImageCatalogue(); }
    // Runs after each test, also when an ASSERT has ended it early. Loading an empty list keeps
    // one test's animations from reaching the next, which may count on objects without an
    // animator.
    void TearDown() override { LoadStore({}); }
};

// The five state clips: pattern A plays press and release for 0.2 s each, pattern B for 0.1 s.
void ExpectStateClips(Core::UI::CControlBase& button, float pressEnd, float releaseEnd)
{
    // The clips are cut from one timeline, and their numbers don't follow its order: clip 1 covers
    // 0 to 0.2 s, clip 3 starts at 0.2, clip 4 at 0.4, clip 2 at 0.6 and clip 5 at 0.8.
    ExpectClip(
        button, [&] { button.PlayStateClip1(); }, 0.0f, 0.2f);
    ExpectClip(
        button, [&] { button.PlayStateClip2(); }, 0.6f, 0.8f);
    // Only the ends of clips 3 and 4 differ between buttons; the starts are fixed. With a pressEnd
    // of 0.3 the clip lasts 0.1 s and the stretch from 0.3 to 0.4 belongs to no clip; with 0.4 it
    // runs right up to the start of clip 4.
    ExpectClip(
        button, [&] { button.PlayStateClip3(); }, 0.2f, pressEnd);
    ExpectClip(
        button, [&] { button.PlayStateClip4(); }, 0.4f, releaseEnd);
    ExpectClip(
        button, [&] { button.PlayStateClip5(); }, 0.8f, 1.0f);
}

} // namespace

// Buttons of one family keep the same child names but create them in different orders, so an index
// that fits one button can't be carried over to another. The getters of the shared base have to
// find the right child in either order.
TEST_F(MinigameScenes, MinigameButtonsBuildTheirShellsInTheirOwnOrder)
{
    // Built directly (without Init), the button shows its table's values.
    Anims::CMinigame9Btn* raw = new Anims::CMinigame9Btn();
    const Built<Anims::CMinigame9Btn> keyBoard { THolder<Anims::CMinigame9Btn>(raw) };
    // The comparison is exact, including case: this family really does mix shellO with ShellC, and
    // a lookup by name must use the same spelling.
    EXPECT_EQ(ChildNames(*keyBoard),
        (std::vector<std::wstring> { L"shellO", L"ShellC", L"Image", L"Icon", L"HitBox1", L"HitBoxClosed" }));
    // After the name, a row gives the position, the size, the turn in radians, the opacity and the
    // depth. Here the open shell has opacity 0 and depth 1, while the closed shell below has
    // opacity 1 and depth 3.
    ExpectSprite(*keyBoard, 0, { L"shellO", 0, -46, 296, 344, 0, 0, 1 },
        Img_Minigames_PuzzlesScreen_ShellOpened_png());
    ExpectSprite(
        *keyBoard, 1, { L"ShellC", 0, 0, 276, 252, 0, 1, 3 }, Img_Minigames_PuzzlesScreen_ShellClosed_png());
    ExpectSprite(*keyBoard, 2, { L"Image", 0, 10, 148, 148, 0, 0, 2 },
        Img_Minigames_PuzzlesScreen_KeyBoardImage_png());
    ExpectSprite(
        *keyBoard, 3, { L"Icon", 0, 4, 128, 152, 0, 1, 4 }, Img_Minigames_PuzzlesScreen_KeyBoardIcon_png());
    // Both hit boxes have opacity 0 and depth 10, the highest in this button: they can't be seen,
    // yet they lie at a different depth from all the pictures.
    ExpectSprite(*keyBoard, 4, { L"HitBox1", 0, -20, 276, 272, 0, 0, 10 }, Img_black_hole_png());
    ExpectSprite(*keyBoard, 5, { L"HitBoxClosed", -4, -9, 270, 200, 0, 0, 10 }, Img_black_hole_png());
    // The getters are called through the base type, because that is how code that handles puzzle
    // buttons in general reaches the parts; the checks show that the generated class gives its own
    // children to the base.
    CPuzzleScreenButton& button = *keyBoard;
    EXPECT_EQ(button.GetImage(), ChildAt(*keyBoard, 2));
    EXPECT_EQ(button.GetShellC(), ChildAt(*keyBoard, 1));

    const Built<Anims::CMinigame0Btn> sudoku(Anims::CMinigame0Btn::New());
    EXPECT_EQ(ChildNames(*sudoku),
        (std::vector<std::wstring> { L"ShellC", L"Image", L"Icon", L"shellO", L"HitBox1", L"HitBoxClosed" }));
    CPuzzleScreenButton& sudokuButton = *sudoku;
    // The open shell is child 3 here but child 0 in the key board button, and the base getter
    // still has to return it.
    EXPECT_EQ(sudokuButton.GetShellO(), ChildAt(*sudoku, 3));
    EXPECT_EQ(sudokuButton.GetHitBoxClosed(), ChildAt(*sudoku, 5));
    // Depth is counted from the button's own: the 1 at the end of a shellO row means one above the
    // button, whatever depth the button itself has.
    EXPECT_EQ(sudoku->GetShellO()->GetDepth() - sudoku->GetDepth(), 1);

    const Built<Anims::CMinigame1Btn> none(Anims::CMinigame1Btn::New());
    ExpectSprite(*none, 3, { L"Icon", 0, 6, 110, 120, 0, 1, 4 }, Img_black_hole_png());
}

// Compares two ways of making the same button: plain construction leaves the table's values in
// place, while New() also brings the button to its rest look, in which the icon shows and the
// image doesn't.
TEST_F(MinigameScenes, ThePlaceholderButtonKeepsItsPicturesBelowTheShellUntilInitShowsItsRestLook)
{
    Anims::CMinigame14Btn* raw = new Anims::CMinigame14Btn();
    const Built<Anims::CMinigame14Btn> built { THolder<Anims::CMinigame14Btn>(raw) };
    EXPECT_EQ(ChildNames(*built),
        (std::vector<std::wstring> { L"shellO", L"ShellC", L"HitBox1", L"HitBoxClosed", L"Image", L"Icon" }));
    // Unlike the key board button's rows, these two stop after the size and name no opacity or
    // depth, so both pictures take the row's defaults.
    ExpectSprite(*built, 4, { L"Image", -14, -16, 64, 64 }, Img_black_hole_png());
    ExpectSprite(*built, 5, { L"Icon", 19, 6, 64, 64 }, Img_black_hole_png());

    const Built<Anims::CMinigame14Btn> made(Anims::CMinigame14Btn::New());
    // At rest the image has opacity 0 and the icon 1, the same pair that the key board button
    // already has in its table. Here it is New() that brings it about.
    EXPECT_FLOAT_EQ(made->GetImage()->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(made->GetIcon()->GetOpacity(), 1.0f);
    EXPECT_FALSE(made->IsLocked());
}

// Locking works through visibility and unlocking through visibility and opacity together, so the
// test follows both properties through one lock and one unlock.
TEST_F(MinigameScenes, LockingAMinigameButtonLeavesOnlyTheClosedShell)
{
    const Built<Anims::CMinigame9Btn> button(Anims::CMinigame9Btn::New());
    CPuzzleScreenButton& puzzle = *button;
    // Neither 0.25 nor 0.5 is a rest value, which are 0 and 1 here. If locking reset the
    // opacities, the checks after it would notice; with rest values in place they could not.
    button->GetShellC()->SetOpacity(0.25f);
    button->GetShellO()->SetOpacity(0.5f);
    // For a puzzle button, disabling means locking: the call changes the locked flag and the look,
    // and IsEnabled() goes on returning true. Code that wants to know whether a puzzle is open has
    // to ask IsLocked().
    puzzle.SetEnabled(false);
    EXPECT_TRUE(puzzle.IsLocked());
    EXPECT_TRUE(puzzle.IsEnabled()); // the control itself stays enabled
    EXPECT_FALSE(button->GetShellO()->IsVisible());
    EXPECT_FALSE(button->GetImage()->IsVisible());
    EXPECT_FALSE(button->GetIcon()->IsVisible());
    EXPECT_TRUE(button->GetShellC()->IsVisible());
    EXPECT_FLOAT_EQ(button->GetShellC()->GetOpacity(), 0.25f); // opacities are left alone
    EXPECT_FLOAT_EQ(button->GetShellO()->GetOpacity(), 0.5f);

    puzzle.SetEnabled(true);
    EXPECT_FALSE(puzzle.IsLocked());
    // Visible is not the same as seen: after unlocking, the open shell and the image are visible
    // again but have opacity 0, as the checks below show, so only the closed shell and the icon
    // appear.
    for (const wchar_t* name : { L"shellO", L"Image", L"Icon", L"ShellC" })
        EXPECT_TRUE(button->FindChild(name)->IsVisible()) << name;
    // Unlocking does not bring back the opacities from before the lock. The closed shell goes from
    // 0.25 to 1 and the open shell from 0.5 to 0, which is the rest look, so a fade under way at
    // that moment is lost.
    EXPECT_FLOAT_EQ(button->GetShellC()->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(button->GetIcon()->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(button->GetShellO()->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(button->GetImage()->GetOpacity(), 0.0f);
}

// The level buttons share one layout of text, pearl, lock and a second pearl. One is checked in
// full and the others only where they differ from it or could be mistaken for it.
TEST_F(MinigameScenes, LevelButtonsShowTheirNumberOnThePearl)
{
    const Built<Anims::CMinigameLevel9Btn> nine(Anims::CMinigameLevel9Btn::New());
    const Text number { L"9", "fonts/english/debug_info.bin", sf::Color(0, 0, 0, 255), 2, 2, 33, 37 };
    ExpectLabel(*nine, 0, { L"Text", 0, 0, 1, 1, 0, 1, 4 }, number);
    ExpectSprite(*nine, 1, { L"Pearl", 4, 2, 52, 52 }, Img_Minigames_PuzzlesScreen_MinigamesPearl_png());
    ExpectSprite(*nine, 2, { L"Lock", 0, 0, 32, 42, 0, 0, 5 }, Img_Minigames_PuzzlesScreen_SmallLock_png());
    // The second pearl lies exactly on the first, with the same place, size and picture. It is
    // tinted to about half brightness (128 of 255), sits one depth higher and has opacity 0, so at
    // rest it doesn't cover the first.
    ExpectSprite(*nine, 3, { L"tempComponent3", 4, 2, 52, 52, 0, 0, 1 },
        Img_Minigames_PuzzlesScreen_MinigamesPearl_png(), sf::Color(128, 128, 128, 255));
    EXPECT_EQ(nine->GetChildren().size(), 4u);
    EXPECT_EQ(nine->GetTagValue(), 0);

    const Built<Anims::CMinigameLevel1Btn> one(Anims::CMinigameLevel1Btn::New());
    // This pearl sits a quarter unit off the others, at 4.25 and 1.75 instead of 4 and 2, so
    // positions have to stay fractional and can't be copied from a sibling.
    ExpectSprite(
        *one, 1, { L"Pearl", 4.25f, 1.75f, 52, 52 }, Img_Minigames_PuzzlesScreen_MinigamesPearl_png());
    const Built<Anims::CMinigameLevel12Btn> twelve(Anims::CMinigameLevel12Btn::New());
    ExpectLabel(*twelve, 0, { L"Text", 0, 0, 1, 1, 0, 1, 4 },
        { L"12", "fonts/english/debug_info.bin", sf::Color(0, 0, 0, 255), 2, 2, 33, 37 });

    const Built<Anims::CMinigameLevel16Btn> last(Anims::CMinigameLevel16Btn::New());
    // An ASSERT, because the check of child 4 below needs five children; with fewer, the test ends
    // here instead of reaching past the end of the list.
    ASSERT_EQ(last->GetChildren().size(), 5u);
    // The text of this button is turned by 1.570796 radians, a quarter turn, where the other level
    // buttons have 0.
    ExpectLabel(*last, 0, { L"Text", 0, 0, 1, 1, 1.570796f, 1, 4 },
        { L"", "fonts/english/debug_info.bin", sf::Color(0, 0, 0, 255), 2, 2, 33, 37 });
    ExpectSprite(*last, 4, { L"tempComponent4", 0, 0, 46, 46 }, Img_Minigames_PuzzlesScreen_GwenIcon_png());

    // The level tag is the tagged container's own, apart from the button's integer tag.
    nine->SetTagValue(6);
    EXPECT_EQ(nine->GetTagValue(), 6);
    // If the two tags shared their storage, the 6 just written would come back here.
    EXPECT_EQ(nine->GetTag(), 0);
}

TEST_F(MinigameScenes, SkipAndResetButtonsDifferInFillCaptionAndBox)
{
    const Built<Anims::CMinigameSkipButton> skip(Anims::CMinigameSkipButton::New());
    EXPECT_EQ(ChildNames(*skip),
        (std::vector<std::wstring> { L"NormalSprite", L"MouseOverSprite", L"Label", L"tempComponent3" }));
    ExpectSprite(*skip, 0, { L"NormalSprite", 0, 0, 142, 56 }, Img_ui_SkipButtonFill_png());
    // The hover sprite uses the same picture and size as the normal one, but starts at opacity 0
    // and lies two depths higher, so it adds nothing to the look until its opacity is raised.
    ExpectSprite(*skip, 1, { L"MouseOverSprite", 0, 0, 142, 56, 0, 0, 2 }, Img_ui_SkipButtonFill_png(),
        sf::Color::White, 1);
    const sf::Color gold(251, 217, 5, 255);
    ExpectLabel(*skip, 2, { L"Label", 0, -1, 1, 1, 0, 1, 4 },
        { L"UI.btnSkip", "Fonts/Tahoma_23.bin", gold, 2, 2, 126, 36 });
    ExpectSprite(*skip, 3, { L"tempComponent3", 0, 6, 162, 84, 0, 1, 5 }, Img_ui_MinigameButtonTop_png());
    // The label is turned into a component holder first, so that both sides of the comparison have
    // the same type.
    EXPECT_EQ(THolder<Core::CComponent>(skip->GetLabel()), skip->FindChild(L"Label"));

    const Built<Anims::CMinigameResetButton> reset(Anims::CMinigameResetButton::New());
    // For the reset button only the rows that differ are checked: the fill picture, the text key
    // and the text box, which is 124 by 38 against the skip button's 126 by 36.
    ExpectSprite(*reset, 0, { L"NormalSprite", 0, 0, 142, 56 }, Img_ui_ResetButtonFill_png());
    ExpectLabel(*reset, 2, { L"Label", 0, -1, 1, 1, 0, 1, 4 },
        { L"UI.btnReset", "Fonts/Tahoma_23.bin", gold, 2, 2, 124, 38 });
}

TEST_F(MinigameScenes, PuzzleMenuButtonsPlayTheirStateClips)
{
    {
        // Without their animations the buttons ignore their clips.
        const Built<Anims::CMinigameLevel9Btn> level(Anims::CMinigameLevel9Btn::New());
        // Nothing is loaded yet, so the button has no animator, and the clip call after it has to
        // return quietly. Callers may therefore play state clips without asking first whether an
        // animation exists.
        EXPECT_FALSE(level->GetAnimator());
        level->PlayStateClip5();
    }
    // Has to come before the buttons below are made; the level button above was made without it
    // and got no animator.
    LoadStore({ L"Minigame0Btn", L"MinigameLevel9Btn", L"MinigameSkipButton", L"MinigameResetButton" });
    const Built<Anims::CMinigame0Btn> shell(Anims::CMinigame0Btn::New());
    ExpectAnimator(*shell, {});
    {
        // All four buttons go through the same helper, so a failure would point at the same line
        // for each. The trace adds which button it was, and the braces end it before the next one.
        SCOPED_TRACE("minigame button: short press and release");
        // With these ends, press runs from 0.2 to 0.3 s and release from 0.4 to 0.5 s, 0.1 s each.
        // The other three buttons pass 0.4 and 0.6, which makes both clips 0.2 s long.
        ExpectStateClips(*shell, 0.3f, 0.5f);
    }
    const Built<Anims::CMinigameLevel9Btn> level(Anims::CMinigameLevel9Btn::New());
    ExpectAnimator(*level, {});
    {
        SCOPED_TRACE("level button");
        ExpectStateClips(*level, 0.4f, 0.6f);
    }
    const Built<Anims::CMinigameSkipButton> skip(Anims::CMinigameSkipButton::New());
    {
        SCOPED_TRACE("skip button");
        ExpectStateClips(*skip, 0.4f, 0.6f);
    }
    const Built<Anims::CMinigameResetButton> reset(Anims::CMinigameResetButton::New());
    {
        SCOPED_TRACE("reset button");
        ExpectStateClips(*reset, 0.4f, 0.6f);
    }
}

TEST_F(MinigameScenes, ThePuzzleMenuFolderMakesButtonsUnderTheirSceneNames)
{
    // The keys include one that isn't a button, since the folder makes other scenes by name as
    // well.
    for (const char* key : { "Minigame17Btn", "Minigame0Btn", "MinigameLevel16Btn", "YsNoAnim" }) {
        SCOPED_TRACE(key);
        const THolder<Core::CContainer> made = Anims::PuzzleMenuVec::Get(key)->Create();
        // Ends the whole test, not just this round, if the factory gives nothing, because the
        // lines below use the object; the keys after it are then not tried.
        ASSERT_TRUE(made);
        // The key is narrow and the scene name wide, so the key is widened character by character.
        // That is enough for plain ASCII names such as these.
        EXPECT_EQ(made->GetAnimationName(), std::wstring(key, key + std::char_traits<char>::length(key)));
        EXPECT_FALSE(made->GetChildren().empty());
        // The object is in a bare holder here, not in a Built, so the test takes it down itself.
        made->Remove(false);
    }
}

TEST_F(MinigameScenes, KeyBoardSignsMarkersAndMessage)
{
    const Built<Anims::CPathPoint> step(Anims::CPathPoint::New());
    EXPECT_EQ(step->GetChildren().size(), 4u);
    ExpectSprite(*step, 1, { L"tempComponent1", 37, 0, 12, 12 }, Img_Minigames_KeyBoard_greendot_png());
    const Built<Anims::CKBS4> sign(Anims::CKBS4::New());
    ExpectSprite(
        *sign, 0, { L"Top", 0, 0, 74, 74, 0, 1, 1 }, Img_Minigames_KeyBoard_KeyBoardSigns_KBS4_png());
    ExpectSprite(
        *sign, 1, { L"tempComponent1", -6, 5, 86, 86, 0, 0.5f }, Img_Minigames_KeyBoard_keyshadow_png());
    EXPECT_EQ(sign->GetTop(), sign->FindChild(L"Top"));
    const Built<Anims::CKBS10> key(Anims::CKBS10::New());
    // In this sign the top picture is child 1, while in the one before it is child 0; GetTop() has
    // to return the right one in both.
    EXPECT_EQ(ChildNames(*key), (std::vector<std::wstring> { L"tempComponent0", L"Top", L"tempComponent2" }));
    EXPECT_EQ(key->GetTop(), ChildAt(*key, 1));
    const Built<Anims::CKeyBoardMessage> message(Anims::CKeyBoardMessage::New());
    // The message starts at a tenth of its size and with opacity 0, so without its animation it
    // stays unseen.
    ExpectLabel(*message, 0, { L"Text", 0, 0, 0.1f, 0.1f, 0, 0 },
        { L"Text Label", "Fonts/Tahoma_23.bin", sf::Color(253, 187, 29, 255), 2, 2, 495, 168, true });

    LoadStore({ L"KBS10", L"KeyBoardMessage" });
    const Built<Anims::CKBS10> shining(Anims::CKBS10::New());
    ExpectAnimator(*shining, { 1, 1, -1, true });
    const Built<Anims::CKeyBoardMessage> shown(Anims::CKeyBoardMessage::New());
    ExpectAnimator(*shown, { 1.5f, 0.4f, 0, true });
    // Both rows above end in true, and the tests stop each animator whose row does; those whose
    // row ends in false are not stopped.
    shining->GetAnimator()->Stop();
    shown->GetAnimator()->Stop();
}

TEST_F(MinigameScenes, CornerBlockPiecesAndTheClippedNetMeter)
{
    const Built<Anims::CJellyfish1> jelly(Anims::CJellyfish1::New());
    ExpectSprite(
        *jelly, 2, { L"tempComponent2", -1, -27, 36, 18, 0, 1, 2 }, Img_Minigames_CornerBlock_eyes1_1_png());
    // The same child that is fully opaque in the first jellyfish starts at opacity 0 in this one,
    // so the two tables are not interchangeable.
    const Built<Anims::CJellyfish2> other(Anims::CJellyfish2::New());
    EXPECT_FLOAT_EQ(ChildAt(*other, 2)->GetOpacity(), 0.0f);

    const Built<Anims::CNetMeterAnim> meter(Anims::CNetMeterAnim::New());
    EXPECT_EQ(ChildNames(*meter),
        (std::vector<std::wstring> {
            L"tempComponent0", L"Net", L"tempComponent2", L"tempComponent3", L"tempComponent4", L"Light" }));
    // The child's type is checked apart from its row: a clip rectangle has no picture to compare,
    // and a plain container with the same numbers would pass the row check alone.
    EXPECT_TRUE(dynamic_cast<Core::CClipRect*>(ChildAt(*meter, 3).Get()));
    ExpectRow(*meter, 3, { L"tempComponent3", -5, -220, 72, 434, 0, 1, 1 });
    ExpectRow(*meter, 4, { L"tempComponent4", 0, 0, 0, 0, 0, 1, 3 });
    CNetMeter& base = *meter;
    EXPECT_EQ(base.GetNet(), meter->FindChild(L"Net"));
    EXPECT_EQ(base.GetLight(), meter->FindChild(L"Light"));

    LoadStore({ L"Jellyfish1", L"Mach3TextAnim" });
    // A jellyfish doesn't have one fixed start time to compare with, so three are made and each is
    // held to the same rule: already playing, in reverse, with a loop count of -1.
    for (int i = 0; i < 3; ++i) {
        const Built<Anims::CJellyfish1> swaying(Anims::CJellyfish1::New());
        const THolder<Core::CAnimator> animator = swaying->GetAnimator();
        ASSERT_TRUE(animator);
        EXPECT_TRUE(animator->IsPlaying());
        EXPECT_TRUE(animator->IsReversed());
        EXPECT_EQ(animator->GetLoopCount(), -1);
        const float hundredths = animator->GetTime() * 100.0f;
        // The start time has to be a whole number of hundredths of a second. A time of 0.37 gives
        // 37 and passes; 0.375 gives 37.5, which is half a unit from the nearest whole number and
        // fails. The small tolerance only allows for float rounding.
        EXPECT_NEAR(hundredths, std::round(hundredths), 1e-3f);
        animator->Stop();
    }
    const Built<Anims::CMach3TextAnim> text(Anims::CMach3TextAnim::New());
    ExpectAnimator(*text, { 1, 0.5f, 0, true });
    text->GetAnimator()->Stop();
}

TEST_F(MinigameScenes, MysteryCastleRulesItemsAndFlag)
{
    const Built<Anims::CMysteryRule8> adjacent(Anims::CMysteryRule8::New());
    ExpectSprite(*adjacent, 0, { L"tempComponent0", 0, 0, 52, 65 },
        Img_Minigames_MysteryCastle_MysteryRules_MCRule8_png());
    const Built<Anims::CMysteryRule11> diamond(Anims::CMysteryRule11::New());
    // The diamond has no picture of its own: it is a tinted 40 by 40 square turned by 0.785398
    // radians, an eighth of a turn, so that it stands on its corner and measures about 57 across.
    ExpectSprite(*diamond, 0, { L"tempComponent0", 0, 0, 40, 40, 0.785398f }, Img_black_hole_png(),
        sf::Color(192, 0, 192, 255));
    const Built<Anims::CMysteryFlag> flag(Anims::CMysteryFlag::New());
    ExpectLabel(*flag, 1, { L"Text", 0, -3, 1, 1, 0, 1, 1 },
        { L"Text Label", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 136, 30 });
    EXPECT_EQ(THolder<Core::CComponent>(flag->GetText()), flag->FindChild(L"Text"));

    LoadStore({ L"MysteryItem12" });
    const Built<Anims::CMysteryItem12> item(Anims::CMysteryItem12::New());
    // The glow lies one depth above the item and starts at opacity 0, so a freshly made item shows
    // no glow.
    ExpectSprite(*item, 1, { L"tempComponent1", 0, 0, 192, 158, 0, 0, 1 },
        Img_Minigames_MysteryCastle_MysteryItems_ItemGlow1_png());
    ExpectAnimator(*item, { 1, 2, 0, false });
    ExpectClip(
        *item, [&] { item->PlayClip(); }, 0.0f, 0.3f);
}

// These pieces are checked without loading any animation, so the rows are what the tables alone
// give, including parts that start at opacity 0 or 0.5.
TEST_F(MinigameScenes, MagicPaintingAndLockPieces)
{
    const Built<Anims::CMPEmptyPlace> cell(Anims::CMPEmptyPlace::New());
    ExpectSprite(*cell, 0, { L"tempComponent0", 0, 0, 44, 44, 0, 0 },
        Img_Minigames_MagicPainting_MagicPaintingSelect_png());
    const Built<Anims::CMagicPaintingGrayNumber10> ten(Anims::CMagicPaintingGrayNumber10::New());
    ExpectLabel(*ten, 0, { L"tempComponent0", 0, 3 },
        { L"10", "Fonts/Tahoma_25.bin", sf::Color(0, 128, 0, 255), 2, 2, 42, 46 });
    const Built<Anims::CLockCont> box(Anims::CLockCont::New());
    ExpectSprite(*box, 0, { L"tempComponent0", 0, 0, 108, 134, 0, 0 }, Img_black_hole_png());
    const Built<Anims::CLockChip1Glow> glow(Anims::CLockChip1Glow::New());
    ExpectSprite(*glow, 0, { L"tempComponent0", 10, 12, 112, 116, 0, 0.5f, 2 },
        Img_Minigames_Lock_Match3ChipsGlow_LockChip1Glow_png());
    const Built<Anims::CLockChip1Bottom> bottom(Anims::CLockChip1Bottom::New());
    ExpectSprite(*bottom, 0, { L"tempComponent0", 0, 0, 82, 82 },
        Img_Minigames_Lock_Match3ChipsBotoom_LockChip1Bottom_png());
}

TEST_F(MinigameScenes, VizezuzevEdavirCardsChestsButtonCounterAndSign)
{
    const Built<Anims::CIslandCard3> card(Anims::CIslandCard3::New());
    ExpectLabel(*card, 1, { L"tempComponent1", -1, 88, 1, 1, 0, 1, 1 },
        { L"Minigames.barnaclegarden", "Fonts/Calibri_25.bin", sf::Color(0, 0, 0, 255), 2, 2, 172, 28 });
    const Built<Anims::CIslandChestClosed> chest(Anims::CIslandChestClosed::New());
    // The mask picture of the closed chest starts at opacity 0, but GetChest() returns it all the
    // same; finding the part says nothing about whether it can be seen.
    ExpectSprite(*chest, 1, { L"Chest", 35, -49, 108, 112, 0, 0 },
        Img_Minigames_ForbiddenIsland_ForbiddenChestClosedMask_png());
    EXPECT_EQ(chest->GetChest(), chest->FindChild(L"Chest"));
    const Built<Anims::CForbiddenIslandBtn> button(Anims::CForbiddenIslandBtn::New());
    ExpectSprite(*button, 0, { L"tempComponent0", 8, -2, 170, 60, 0, 0, 1 },
        Img_ui_MarketAutoFillButtonFill_png(), sf::Color::White, 1);
    ExpectLabel(*button, 1, { L"Label", 20, -1, 1, 1, 0, 1, 2 },
        { L"Button", "Fonts/Tahoma_23.bin", sf::Color(251, 217, 5, 255), 2, 2, 134, 56, true });
    const Built<Anims::CForbiddenCounter> counter(Anims::CForbiddenCounter::New());
    ExpectSprite(*counter, 1, { L"o", 0, 50, 10, 26, 0, 0 }, Img_Minigames_ForbiddenIsland_Forbidden1_png());
    ExpectSprite(*counter, 2, { L"t", 0, 0, 70, 86 }, Img_Minigames_ForbiddenIsland_Forbidden2_png());
    const Built<Anims::CForbiddenArrow> sign(Anims::CForbiddenArrow::New());
    // The arrow is turned by a quarter turn in the negative direction, so the sign of the angle
    // matters here.
    ExpectSprite(
        *sign, 1, { L"tempComponent1", 40, -1, 76, 84, -1.570796f, 0, 1 }, Img_Tutorial_TutorialArrow_png());

    LoadStore({ L"ForbiddenIslandBtn", L"ForbiddenArrow" });
    // A second button is made because the first one dates from before the animations were loaded.
    const Built<Anims::CForbiddenIslandBtn> played(Anims::CForbiddenIslandBtn::New());
    ExpectStateClips(*played, 0.4f, 0.6f);
    const Built<Anims::CForbiddenArrow> slow(Anims::CForbiddenArrow::New());
    ExpectAnimator(*slow, { 1, 0.5f, 0, false });
}

namespace {

// Gives the test a card that can be created without a scene: it fills in GetPlace() and opens a
// way to set the effect, which is kept in a member of the base class, so the base's own clean-up
// is what gets tested.
class TestCard : public CForbiddenIslandCard {
public:
    // An empty holder: this card has no place, and the test doesn't ask for one.
    THolder<Core::CComponent> GetPlace() override { return {}; }
    void SetEffect(THolder<Core::CComponent> effect) { m_effect = std::move(effect); }
};

} // namespace

// Ties the life of the effect to that of the card: when the card is destroyed, its effect has to
// leave the board, although the card itself was never added to it.
TEST_F(MinigameScenes, ABoardCardTakesItsChestEffectAlongWhenItGoes)
{
    const THolder<Core::CContainer> board = Core::CContainer::Create();
    const THolder<Core::CContainer> effect = Core::CContainer::Create();
    board->AddChild(effect);
    {
        // The inner block decides when the card dies. Its holder is the only one, so the card is
        // destroyed at the closing brace, before the checks below.
        const THolder<TestCard> card(new TestCard());
        card->SetEffect(effect);
        card->PlayCrack(); // nothing to play in the base
    }
    // The test still has its own holder on the effect, so the object is alive and can be asked for
    // its parent; it was removed from the board, not destroyed.
    EXPECT_FALSE(effect->GetParent());
    EXPECT_TRUE(board->GetChildren().empty());
    {
        // Destroying a card whose effect was never set has to work too. There is nothing to
        // compare, so the check is that the block ends without a crash.
        const THolder<TestCard> bare(new TestCard()); // without an effect nothing is removed
    }
}

TEST_F(MinigameScenes, HexConnectPieceAndSticks)
{
    const Built<Anims::CHexPipe> piece(Anims::CHexPipe::New());
    ExpectSprite(*piece, 2, { L"Light", 0, 0, 36, 36, 0, 1, 4 }, Img_Minigames_HexConnect_HexLight_png(),
        sf::Color(255, 255, 128, 255));
    EXPECT_EQ(piece->GetBody(), piece->FindChild(L"Body"));
    EXPECT_EQ(piece->GetLight(), piece->FindChild(L"Light"));
    const Built<Anims::CHexStick6> stick(Anims::CHexStick6::New());
    ExpectSprite(*stick, 0, { L"tempComponent0", 0, -30, 64, 26, -1.570796f },
        Img_Minigames_HexConnect_HexStick_png(), sf::Color(0, 192, 192, 255));
    // The long stick is longer but equally thick, and its offset grows with it. Both offsets are
    // half the length less 2: 64 / 2 - 2 = 30 for the short stick and 78 / 2 - 2 = 37 for the long
    // one. A new length needs a matching offset.
    const Built<Anims::CHexStickLong3> longStick(Anims::CHexStickLong3::New());
    ExpectSprite(*longStick, 0, { L"tempComponent0", 0, -37, 78, 26, -1.570796f },
        Img_Minigames_HexConnect_HexStickLong_png(), sf::Color(192, 192, 0, 255));
}

TEST_F(MinigameScenes, FourElementsCardsEffectsLabelsAndMessages)
{
    const Built<Anims::CFET_Battery> battery(Anims::CFET_Battery::New());
    ExpectSprite(*battery, 0, { L"Symbol", 0, 0, 200, 150 }, Img_Minigames_FourElements_Battery_png());
    EXPECT_EQ(battery->GetSymbol(), battery->FindChild(L"Symbol"));
    const Built<Anims::CCircleContour> contour(Anims::CCircleContour::New());
    // The depth is -1, so this picture lies below its container's own depth instead of above it.
    ExpectSprite(
        *contour, 1, { L"tempComponent1", 0, 0, 66, 68, 0, 0, -1 }, Img_Minigames_FourElements_Fire_png());
    const Built<Anims::CCombineLightEffect> flash(Anims::CCombineLightEffect::New());
    // The table starts the flash at 0 by 0 with opacity 0.5, so its size has to come from
    // somewhere other than the table.
    ExpectSprite(*flash, 1, { L"tempComponent1", 0, 0, 0, 0, 0, 0.5f },
        Img_Minigames_FourElements_lightEffect_jpg(), sf::Color::White, 1);
    const Built<Anims::CFE_AlreadyMade> made(Anims::CFE_AlreadyMade::New());
    ExpectLabel(*made, 0, { L"tempComponent0", 0, 0, 0.5f, 0.5f, 0, 0 },
        { L"Minigames.alreadymade", "Fonts/Tahoma_23.bin", sf::Color(253, 187, 29, 255), 2, 2, 274, 42 });
    const Built<Anims::CFourElementsElementAnim> display(Anims::CFourElementsElementAnim::New());
    // The text has opacity 1 but a colour whose alpha is 0, so it is the colour that keeps it
    // unseen; raising the opacity would not bring it out.
    ExpectLabel(*display, 0, { L"Text", 1, 3, 0.65f, 0.65f, -0.785398f, 1, 3 },
        { L"Text Label", "fonts/english/debug_info.bin", sf::Color(0, 255, 255, 0), 2, 0, 200, 37 });

    LoadStore({ L"labelNew", L"CombineLightEffect", L"FE_AlreadyMade", L"FourElementsElementAnim" });
    const Built<Anims::ClabelNew> tag(Anims::ClabelNew::New());
    // Show and hide are two halves of one timeline: hide starts at 0.2 s, exactly where show ends.
    ExpectClip(
        *tag, [&] { tag->PlayShow(); }, 0.0f, 0.2f);
    ExpectClip(
        *tag, [&] { tag->PlayHide(); }, 0.2f, 0.4f);
    const Built<Anims::CCombineLightEffect> effect(Anims::CCombineLightEffect::New());
    ExpectAnimator(*effect, { 2, 1.2f, 0, false });
    const Built<Anims::CFE_AlreadyMade> message(Anims::CFE_AlreadyMade::New());
    ExpectAnimator(*message, { 1, 0.4f, 0, false });
    const Built<Anims::CFourElementsElementAnim> element(Anims::CFourElementsElementAnim::New());
    ExpectClip(
        *element, [&] { element->PlayClip2(); }, 0.24f, 0.5f);
}

TEST_F(MinigameScenes, FlipCardHalvesAndShadow)
{
    const Built<Anims::CFleepTopCard7> top(Anims::CFleepTopCard7::New());
    ExpectSprite(
        *top, 0, { L"tempComponent0", 0, 0, 32, 28 }, Img_Minigames_TwoMatch_FleepCards_FleepTopCard7_png());
    const Built<Anims::CFlipTileShadow> shadow(Anims::CFlipTileShadow::New());
    ExpectSprite(*shadow, 0, { L"tempComponent0", 0, 0, 32, 28 }, Img_Minigames_TwoMatch_FleepBack_png());
}

TEST_F(MinigameScenes, PlayingCardsComeInTheOrderThatGivesNeighbouringValues)
{
    const auto& list = Anims::PlayingCards::GetList();
    // The indices below go up to 51, so the test stops here if the list is shorter.
    ASSERT_EQ(list.size(), 52u);
    const THolder<Core::CContainer> first = list.front()->Create();
    EXPECT_TRUE(dynamic_cast<Anims::CCard_4_9*>(first.Get()));
    first->Remove(false);
    // The card made from the i-th factory plays as value 2 + i mod 13; its face rank follows it.
    for (std::size_t i : { std::size_t(7), std::size_t(8), std::size_t(12), std::size_t(51) }) {
        const THolder<Core::CContainer> card = (*std::next(list.begin(), std::ptrdiff_t(i)))->Create();
        const std::wstring name = card->GetAnimationName();
        // Takes the number after the last underscore, so Card_4_9 gives 9 and Card_4_13 gives 13;
        // the number in the middle is passed over.
        const int rank = std::stoi(name.substr(name.rfind(L'_') + 1));
        const int value = 2 + int(i % 13);
        // Values rise while ranks fall, and results under 2 wrap by 13. For i = 7 the value is 9
        // and the rank 2, as 11 - 2 = 9. For i = 12 the value is 14 and the rank 10: 11 - 10 = 1
        // is below 2, so 13 is added. Reordering the list would change what the cards are worth.
        EXPECT_EQ(value, 11 - rank + (11 - rank < 2 ? 13 : 0)) << i;
        card->Remove(false);
    }
    const Built<Anims::CCard_4_13> wide(Anims::CCard_4_13::New());
    ExpectSprite(*wide, 0, { L"tempComponent0", 0, 0, 142, 210 },
        Img_Minigames_Virodaraz_VirodarazCards_PCard11_0_png());

    const Built<Anims::CCardBonusAnim> bonus(Anims::CCardBonusAnim::New());
    ExpectLabel(*bonus, 0, { L"Text", 0, 0, 0.5f, 0.5f, 0, 0 },
        { L"----", "Fonts/Tahoma_25.bin", sf::Color(253, 187, 29, 255), 2, 2, 196, 48 });
    const Built<Anims::CmultXxBack> badge(Anims::CmultXxBack::New());
    ExpectSprite(*badge, 6, { L"tempComponent6", -20, 22, 8, 8, 0, 0.5f },
        Img_Minigames_Card_multiplydot_png(), sf::Color(0, 0, 0, 255));
    EXPECT_EQ(THolder<Core::CComponent>(badge->GetDot2()), badge->FindChild(L"Dot2"));
    LoadStore({ L"multXxBack" });
    const Built<Anims::CmultXxBack> played(Anims::CmultXxBack::New());
    // The clip starts at 0.1 s, not at the beginning of the timeline.
    ExpectClip(
        *played, [&] { played->PlayClip(); }, 0.1f, 1.0f);
}

TEST_F(MinigameScenes, BoxStackingBoxesHandTheirPartsToTheirBase)
{
    const Built<Anims::CBox1> fish(Anims::CBox1::New());
    EXPECT_EQ(ChildNames(*fish),
        (std::vector<std::wstring> { L"StateBase", L"Eye2", L"Eye1", L"OverState", L"Highlight" }));
    // As with the puzzle buttons, the parts are fetched through the base type, which has to return
    // the children the generated box created.
    CBoxStacking& base = *fish;
    EXPECT_EQ(base.GetEye1(), fish->FindChild(L"Eye1"));
    EXPECT_EQ(base.GetHighlight(), fish->FindChild(L"Highlight"));
    // The width is -16 against a height of 16. The sign is part of the table's value, so code that
    // resizes the eye must not take it for a plain positive size.
    ExpectSprite(*fish, 2, { L"Eye1", -21, -3, -16, 16 }, Img_Minigames_BoxStacking_FishEye_png());
    const Built<Anims::CBox3> tinted(Anims::CBox3::New());
    ExpectSprite(*tinted, 4, { L"Highlight", 0, 0, 80, 80, 0, 0, 5 },
        Img_Minigames_BoxStacking_BoxStackingHighlight_png(), sf::Color(128, 255, 255, 255));
    const THolder<Core::CContainer> zero = Anims::Boxes::Get("Box0")->Create();
    EXPECT_EQ(zero->GetAnimationName(), L"Box0");
    EXPECT_EQ(zero->GetChildren().size(), 5u);
    zero->Remove(false);

    const Built<Anims::CCraneHand> crane(Anims::CCraneHand::New());
    // Of the two hand pictures, just one shows at the start: the opened one at opacity 1, the
    // closed one at 0.
    EXPECT_FLOAT_EQ(crane->GetClosed()->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(crane->GetOpened()->GetOpacity(), 1.0f);
    const Built<Anims::CBoxStackingBarProgress> fill(Anims::CBoxStackingBarProgress::New());
    // The bar starts empty, with width 0 and its full height of 32, at the far left of its track.
    ExpectSprite(*fill, 0, { L"Progress", -176, -3, 0, 32, 0, 1, -1 }, Img_ui_PonyMeterProgressFill_png());
    const Built<Anims::CMINIGAME_StackingBox_Explode> burst(Anims::CMINIGAME_StackingBox_Explode::New());
    ExpectSprite(*burst, 0, { L"tempComponent0", 0, 0, 64, 64, 0, 0 }, Img_black_hole_png());
}

TEST_F(MinigameScenes, SudokuNumbersByPositionAndTheLastPieces)
{
    const auto& list = Anims::SudokuGameNumbers::GetList();
    ASSERT_EQ(list.size(), 9u);
    const THolder<Core::CContainer> one = list.front()->Create();
    // The scene's name doesn't tell the digit: the first entry is called GameNumber8 but shows the
    // picture for 1, and the last shows the picture for 9. Code that wants a digit has to go by
    // position in the list.
    EXPECT_EQ(one->GetAnimationName(), L"GameNumber8");
    ExpectSprite(*one, 0, { L"tempComponent0", 0, 0, 28, 32 },
        Img_Minigames_Sudoku_SudokuGameNumbers_SudokuNumber3_1_png());
    one->Remove(false);
    const THolder<Core::CContainer> nine = list.back()->Create();
    ExpectSprite(*nine, 0, { L"tempComponent0", 0, 0, 24, 30 },
        Img_Minigames_Sudoku_SudokuGameNumbers_SudokuNumber3_9_png());
    nine->Remove(false);

    const Built<Anims::CGreenWireGlow> wire(Anims::CGreenWireGlow::New());
    ExpectSprite(*wire, 0, { L"Glow", 0, 0, 96, 24, 0, 0 }, Img_Minigames_Power_GreenWireGlow_png(),
        sf::Color(128, 255, 128, 255));
    const Built<Anims::CColorLimit> limit(Anims::CColorLimit::New());
    // The halo starts at opacity 0, so the red tint doesn't show until something raises it.
    ExpectSprite(*limit, 1, { L"Glow", 2, -104, 156, 216, 0, 0, 1 },
        Img_Minigames_RuneMatching_LimiterHalo_png(), sf::Color(255, 50, 50, 255));
    EXPECT_EQ(limit->GetGlow(), limit->FindChild(L"Glow"));
    const Built<Anims::CGoldGainAnim> gold(Anims::CGoldGainAnim::New());
    ExpectLabel(*gold, 0, { L"tempComponent0", -20, 0, 1, 1, 0, 0 },
        { L"+1", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 54, 30 });
    // The +1 label checked above has opacity 0 in its table; a new object is made after loading to
    // check the animator that goes with it.
    LoadStore({ L"GoldGainAnim" });
    const Built<Anims::CGoldGainAnim> played(Anims::CGoldGainAnim::New());
    ExpectAnimator(*played, { 1, 0.8f, 0, false });
}
