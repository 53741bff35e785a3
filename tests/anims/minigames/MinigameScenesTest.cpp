// The generated minigame scenes (the puzzle menu's buttons, the minigame screen's buttons, the boards,
// pieces and effects of the minigames) build what their tables give; representative classes stand for
// the rest.

#include "SceneChecks.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "anims/minigames/puzzle_menu/Minigame0Btn.h"
#include "anims/minigames/puzzle_menu/Minigame14Btn.h"
#include "anims/minigames/puzzle_menu/Minigame1Btn.h"
#include "anims/minigames/puzzle_menu/Minigame9Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel12Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel16Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel1Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel9Btn.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "anims/minigames3/folders/PuzzleMenuVec.h"
#include "core3/UI/ControlBase.h"

using namespace MinigameChecks;
using namespace Anims::Images;

namespace {

class MinigameScenes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }
    void TearDown() override { LoadStore({}); }
};

// The five state clips: pattern A plays press and release for 0.2 s each, pattern B for 0.1 s.
void ExpectStateClips(Core::UI::CControlBase& button, float pressEnd, float releaseEnd)
{
    ExpectClip(
        button, [&] { button.PlayStateClip1(); }, 0.0f, 0.2f);
    ExpectClip(
        button, [&] { button.PlayStateClip2(); }, 0.6f, 0.8f);
    ExpectClip(
        button, [&] { button.PlayStateClip3(); }, 0.2f, pressEnd);
    ExpectClip(
        button, [&] { button.PlayStateClip4(); }, 0.4f, releaseEnd);
    ExpectClip(
        button, [&] { button.PlayStateClip5(); }, 0.8f, 1.0f);
}

} // namespace

TEST_F(MinigameScenes, MinigameButtonsBuildTheirShellsInTheirOwnOrder)
{
    // Built directly (without Init), the button shows its table's values.
    Anims::CMinigame9Btn* raw = new Anims::CMinigame9Btn();
    const Built<Anims::CMinigame9Btn> keyBoard { THolder<Anims::CMinigame9Btn>(raw) };
    EXPECT_EQ(ChildNames(*keyBoard),
        (std::vector<std::wstring> { L"shellO", L"ShellC", L"Image", L"Icon", L"HitBox1", L"HitBoxClosed" }));
    ExpectSprite(*keyBoard, 0, { L"shellO", 0, -46, 296, 344, 0, 0, 1 },
        Img_Minigames_PuzzlesScreen_ShellOpened_png());
    ExpectSprite(
        *keyBoard, 1, { L"ShellC", 0, 0, 276, 252, 0, 1, 3 }, Img_Minigames_PuzzlesScreen_ShellClosed_png());
    ExpectSprite(*keyBoard, 2, { L"Image", 0, 10, 148, 148, 0, 0, 2 },
        Img_Minigames_PuzzlesScreen_KeyBoardImage_png());
    ExpectSprite(
        *keyBoard, 3, { L"Icon", 0, 4, 128, 152, 0, 1, 4 }, Img_Minigames_PuzzlesScreen_KeyBoardIcon_png());
    ExpectSprite(*keyBoard, 4, { L"HitBox1", 0, -20, 276, 272, 0, 0, 10 }, Img_black_hole_png());
    ExpectSprite(*keyBoard, 5, { L"HitBoxClosed", -4, -9, 270, 200, 0, 0, 10 }, Img_black_hole_png());
    CPuzzleScreenButton& button = *keyBoard;
    EXPECT_EQ(button.GetImage(), ChildAt(*keyBoard, 2));
    EXPECT_EQ(button.GetShellC(), ChildAt(*keyBoard, 1));

    const Built<Anims::CMinigame0Btn> sudoku(Anims::CMinigame0Btn::New());
    EXPECT_EQ(ChildNames(*sudoku),
        (std::vector<std::wstring> { L"ShellC", L"Image", L"Icon", L"shellO", L"HitBox1", L"HitBoxClosed" }));
    CPuzzleScreenButton& sudokuButton = *sudoku;
    EXPECT_EQ(sudokuButton.GetShellO(), ChildAt(*sudoku, 3));
    EXPECT_EQ(sudokuButton.GetHitBoxClosed(), ChildAt(*sudoku, 5));
    EXPECT_EQ(sudoku->GetShellO()->GetDepth() - sudoku->GetDepth(), 1);

    const Built<Anims::CMinigame1Btn> none(Anims::CMinigame1Btn::New());
    ExpectSprite(*none, 3, { L"Icon", 0, 6, 110, 120, 0, 1, 4 }, Img_black_hole_png());
}

TEST_F(MinigameScenes, ThePlaceholderButtonKeepsItsPicturesBelowTheShellUntilInitShowsItsRestLook)
{
    Anims::CMinigame14Btn* raw = new Anims::CMinigame14Btn();
    const Built<Anims::CMinigame14Btn> built { THolder<Anims::CMinigame14Btn>(raw) };
    EXPECT_EQ(ChildNames(*built),
        (std::vector<std::wstring> { L"shellO", L"ShellC", L"HitBox1", L"HitBoxClosed", L"Image", L"Icon" }));
    ExpectSprite(*built, 4, { L"Image", -14, -16, 64, 64 }, Img_black_hole_png());
    ExpectSprite(*built, 5, { L"Icon", 19, 6, 64, 64 }, Img_black_hole_png());

    const Built<Anims::CMinigame14Btn> made(Anims::CMinigame14Btn::New());
    EXPECT_FLOAT_EQ(made->GetImage()->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(made->GetIcon()->GetOpacity(), 1.0f);
    EXPECT_FALSE(made->IsLocked());
}

TEST_F(MinigameScenes, LockingAMinigameButtonLeavesOnlyTheClosedShell)
{
    const Built<Anims::CMinigame9Btn> button(Anims::CMinigame9Btn::New());
    CPuzzleScreenButton& puzzle = *button;
    button->GetShellC()->SetOpacity(0.25f);
    button->GetShellO()->SetOpacity(0.5f);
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
    for (const wchar_t* name : { L"shellO", L"Image", L"Icon", L"ShellC" })
        EXPECT_TRUE(button->FindChild(name)->IsVisible()) << name;
    EXPECT_FLOAT_EQ(button->GetShellC()->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(button->GetIcon()->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(button->GetShellO()->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(button->GetImage()->GetOpacity(), 0.0f);
}

TEST_F(MinigameScenes, LevelButtonsShowTheirNumberOnThePearl)
{
    const Built<Anims::CMinigameLevel9Btn> nine(Anims::CMinigameLevel9Btn::New());
    const Text number { L"9", "fonts/english/debug_info.bin", sf::Color(0, 0, 0, 255), 2, 2, 33, 37 };
    ExpectLabel(*nine, 0, { L"Text", 0, 0, 1, 1, 0, 1, 4 }, number);
    ExpectSprite(*nine, 1, { L"Pearl", 4, 2, 52, 52 }, Img_Minigames_PuzzlesScreen_MinigamesPearl_png());
    ExpectSprite(*nine, 2, { L"Lock", 0, 0, 32, 42, 0, 0, 5 }, Img_Minigames_PuzzlesScreen_SmallLock_png());
    ExpectSprite(*nine, 3, { L"tempComponent3", 4, 2, 52, 52, 0, 0, 1 },
        Img_Minigames_PuzzlesScreen_MinigamesPearl_png(), sf::Color(128, 128, 128, 255));
    EXPECT_EQ(nine->GetChildren().size(), 4u);
    EXPECT_EQ(nine->GetTagValue(), 0);

    const Built<Anims::CMinigameLevel1Btn> one(Anims::CMinigameLevel1Btn::New());
    ExpectSprite(
        *one, 1, { L"Pearl", 4.25f, 1.75f, 52, 52 }, Img_Minigames_PuzzlesScreen_MinigamesPearl_png());
    const Built<Anims::CMinigameLevel12Btn> twelve(Anims::CMinigameLevel12Btn::New());
    ExpectLabel(*twelve, 0, { L"Text", 0, 0, 1, 1, 0, 1, 4 },
        { L"12", "fonts/english/debug_info.bin", sf::Color(0, 0, 0, 255), 2, 2, 33, 37 });

    const Built<Anims::CMinigameLevel16Btn> last(Anims::CMinigameLevel16Btn::New());
    ASSERT_EQ(last->GetChildren().size(), 5u);
    ExpectLabel(*last, 0, { L"Text", 0, 0, 1, 1, 1.570796f, 1, 4 },
        { L"", "fonts/english/debug_info.bin", sf::Color(0, 0, 0, 255), 2, 2, 33, 37 });
    ExpectSprite(*last, 4, { L"tempComponent4", 0, 0, 46, 46 }, Img_Minigames_PuzzlesScreen_GwenIcon_png());

    // The level tag is the tagged container's own, apart from the button's integer tag.
    nine->SetTagValue(6);
    EXPECT_EQ(nine->GetTagValue(), 6);
    EXPECT_EQ(nine->GetTag(), 0);
}

TEST_F(MinigameScenes, SkipAndResetButtonsDifferInFillCaptionAndBox)
{
    const Built<Anims::CMinigameSkipButton> skip(Anims::CMinigameSkipButton::New());
    EXPECT_EQ(ChildNames(*skip),
        (std::vector<std::wstring> { L"NormalSprite", L"MouseOverSprite", L"Label", L"tempComponent3" }));
    ExpectSprite(*skip, 0, { L"NormalSprite", 0, 0, 142, 56 }, Img_ui_SkipButtonFill_png());
    ExpectSprite(*skip, 1, { L"MouseOverSprite", 0, 0, 142, 56, 0, 0, 2 }, Img_ui_SkipButtonFill_png(),
        sf::Color::White, 1);
    const sf::Color gold(251, 217, 5, 255);
    ExpectLabel(*skip, 2, { L"Label", 0, -1, 1, 1, 0, 1, 4 },
        { L"UI.btnSkip", "Fonts/Tahoma_23.bin", gold, 2, 2, 126, 36 });
    ExpectSprite(*skip, 3, { L"tempComponent3", 0, 6, 162, 84, 0, 1, 5 }, Img_ui_MinigameButtonTop_png());
    EXPECT_EQ(THolder<Core::CComponent>(skip->GetLabel()), skip->FindChild(L"Label"));

    const Built<Anims::CMinigameResetButton> reset(Anims::CMinigameResetButton::New());
    ExpectSprite(*reset, 0, { L"NormalSprite", 0, 0, 142, 56 }, Img_ui_ResetButtonFill_png());
    ExpectLabel(*reset, 2, { L"Label", 0, -1, 1, 1, 0, 1, 4 },
        { L"UI.btnReset", "Fonts/Tahoma_23.bin", gold, 2, 2, 124, 38 });
}

TEST_F(MinigameScenes, PuzzleMenuButtonsPlayTheirStateClips)
{
    {
        // Without their animations the buttons ignore their clips.
        const Built<Anims::CMinigameLevel9Btn> level(Anims::CMinigameLevel9Btn::New());
        EXPECT_FALSE(level->GetAnimator());
        level->PlayStateClip5();
    }
    LoadStore({ L"Minigame0Btn", L"MinigameLevel9Btn", L"MinigameSkipButton", L"MinigameResetButton" });
    const Built<Anims::CMinigame0Btn> shell(Anims::CMinigame0Btn::New());
    ExpectAnimator(*shell, {});
    {
        SCOPED_TRACE("minigame button: short press and release");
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
    for (const char* key : { "Minigame17Btn", "Minigame0Btn", "MinigameLevel16Btn", "YsNoAnim" }) {
        SCOPED_TRACE(key);
        const THolder<Core::CContainer> made = Anims::PuzzleMenuVec::Get(key)->Create();
        ASSERT_TRUE(made);
        EXPECT_EQ(made->GetAnimationName(), std::wstring(key, key + std::char_traits<char>::length(key)));
        EXPECT_FALSE(made->GetChildren().empty());
        made->Remove(false);
    }
}
