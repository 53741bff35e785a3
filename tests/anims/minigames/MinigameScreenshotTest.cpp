// The minigame scenes drawn from the sample data folder into the device's window (needs an X display):
// the puzzle menu's shells with a ring of level buttons, and the pieces of two minigame boards, show
// pictures and text; moving the pointer onto a level button or the skip button plays its hover clip,
// which changes the button's pixels; the Wire machine hands out its card over a level, the card puzzle's
// Finish button lights under the pointer, and the Box Stacking board clips its column. Also checks that the sample store's minigame animations rest where
// the classes' Build puts their children.

#include "anims/extras/puzzle_menu/folders/PuzzleMenuVec.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/menus/GemGainAnim.h"
#include "anims/minigames/box_stacking/Box0.h"
#include "anims/minigames/box_stacking/BoxStackingBack.h"
#include "anims/minigames/box_stacking/BoxStackingBarProgress.h"
#include "anims/minigames/box_stacking/MINIGAME_StackingBox_Explode.h"
#include "anims/minigames/cards/CardBonusAnim.h"
#include "anims/minigames/cards/CardPuzzleMainAnim.h"
#include "anims/minigames/cards/multXx.h"
#include "anims/minigames/cards/multXxBack.h"
#include "anims/minigames/corner_block/Jellyfish0.h"
#include "anims/minigames/corner_block/Jellyfish1.h"
#include "anims/minigames/corner_block/Jellyfish2.h"
#include "anims/minigames/corner_block/Jellyfish3.h"
#include "anims/minigames/corner_block/Mach3OutAnim.h"
#include "anims/minigames/corner_block/Mach3TextAnim.h"
#include "anims/minigames/four_elements/CombineLightEffect.h"
#include "anims/minigames/four_elements/FE_AlreadyMade.h"
#include "anims/minigames/four_elements/FE_NoResultAnim.h"
#include "anims/minigames/four_elements/labelNew.h"
#include "anims/minigames/key_board/KBS10.h"
#include "anims/minigames/key_board/KBS11.h"
#include "anims/minigames/key_board/KeyBoardMessage.h"
#include "anims/minigames/power/PowerArrow.h"
#include "anims/minigames/power/PowerItem1.h"
#include "anims/minigames/power/PowerItem11.h"
#include "anims/minigames/power/PowerLightAnim.h"
#include "anims/minigames/power/powerpuzzleBack.h"
#include "anims/minigames/puzzle_menu/Minigame13Btn.h"
#include "anims/minigames/puzzle_menu/Minigame15Btn.h"
#include "anims/minigames/puzzle_menu/Minigame9Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel1Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel2Btn.h"
#include "anims/minigames/puzzle_menu/MinigameLevel3Btn.h"
#include "anims/minigames/puzzle_menu/PuzzlePopupAnimReward.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "anims/minigames/train_tracks/GoldGainAnim.h"
#include "anims/minigames/train_tracks/TrainPipe1.h"
#include "anims/minigames/train_tracks/TrainPipe3.h"
#include "anims/minigames/train_tracks/TrainStone2.h"
#include "anims/minigames/train_tracks/TrainTracksPanel.h"
#include "anims/minigames/trivia/TriviaMarkerCorrect.h"
#include "anims/minigames/two_match/TwoMatchButton.h"
#include "anims/minigames/two_match/TwoMatchPopup.h"
#include "anims/minigames/two_match/TwoMatchSelection.h"
#include "anims/minigames/virodaraz/VirodarazPopupText.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenArrow.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenArrowSide.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenCounter.h"
#include "anims/minigames/vizezuzev_edavir/ForbiddenIslandBtn.h"
#include "anims/minigames/wire/WireCardMachine.h"
#include "anims/minigames/wire/WireLevel0.h"
#include "anims/minigames/wire/WirePoint.h"
#include "anims/minigames/wire/WireLight.h"
#include "anims/minigames2/folders/MysteryItems.h"
#include "anims/minigames3/folders/TrainTracksPipes.h"
#include "anims/minigames3/folders/TwoMatchItems.h"
#include "core3/Animator.h"
#include "core3/Device.h"
#include "core3/Emitter.h"
#include "core3/KeyFrameStore.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Scene.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "tests/anims/minigames/SceneChecks.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/support/VisibleTexts.h"
#include "tools/sampledata/writers/SampleMinigameKeyFrames.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

using Core::THolder;

namespace {

using namespace DeviceShot;

// Draws minigame pieces through the shared device fixture and judges them by counting pixels that
// differ between two frames. A typical test places its pieces, steps twice for a reference frame,
// then points at a button, disables it or plays a clip and compares a later frame inside a given
// area. A second area that must stay unchanged often serves as the control, so the scene has to be
// at rest before the reference is taken. The closing test needs no fixture: it fills the key-frame
// store, builds the class that goes with an animation name and compares its pose with the
// animation's start.
class MinigameScreenshotTest : public PointerScreenFixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Minigame scenes"); }

    // Returns the last of the frames drawn. The first step is taken before the loop, so even a
    // count of 0 or less draws one frame and the result is never empty.
    static Frame Steps(int count)
    {
        Frame f = Step();
        for (int i = 1; i < count; ++i)
            f = Step();
        return f;
    }

    // Hovers a button at a design position and returns the lit frame; the button must change within box
    // and nowhere far outside it, and go back to its rest look when the pointer leaves.
    void ExpectHoverLights(
        const Frame& before, float x, float y, const Area& box, const Core::UI::CControlBase& button)
    {
        // The before frame must show the button at rest with the pointer elsewhere, since both the
        // lit look and the look after leaving are measured against it.
        PointAtCentred(x, y);
        const Frame hovered = Steps(7); // the enter clip lasts 0.2 s
        // Checking the state apart from the pixels tells a pointer that never reached the button
        // from a hover clip that draws nothing.
        EXPECT_TRUE(button.IsHovered());
        // At least a tenth of the box has to change. The bound grows with the box, so one helper
        // serves both the small pearls and the wide Finish button.
        EXPECT_GT(ChangedPixels(before, hovered, box), (box.right - box.left) * (box.bottom - box.top) / 10)
            << "hovering did not change the button";
        // The control area is the full-width strip from the top of the frame down to 60 pixels
        // above the box; a box top of 200 gives rows 0 to 140. The clamp to 0 keeps the strip from
        // getting a negative height when the box is near the top.
        EXPECT_EQ(ChangedPixels(before, hovered, { 0, 0, 1280, std::max(0, box.top - 60) }), 0)
            << "the hover changed more than the button";
        // Moves the pointer to a far corner, away from the buttons these tests place, so that the
        // leave clip starts.
        PointAtCentred(-835, -520);
        const Frame left = Steps(7);
        EXPECT_FALSE(button.IsHovered());
        // The match must be exact, so anything in the box that moves by itself would fail here.
        EXPECT_EQ(ChangedPixels(before, left, box), 0) << "leaving did not bring back the rest look";
    }
};

} // namespace

TEST_F(MinigameScreenshotTest, ThePuzzleMenuShowsItsShellsAndAHoveredLevelButtonSwells)
{
    Place(Anims::CMinigame9Btn::New(), -400, 200);
    Place(Anims::CMinigame13Btn::New(), 0, 200);
    Place(Anims::CMinigame15Btn::New(), 400, 200);
    // The ring's level buttons, created by name as the ring does.
    std::vector<THolder<Core::UI::CButton>> levels;
    // The buttons land at x -380, -260 and -140. The second one's pearl is offset by 4, 2, which
    // gives the -256, -348 used for the hover below.
    for (int level = 1; level <= 3; ++level) {
        // Creating through the folder also tests the name lookup. Create hands back the general
        // container type, so the result is turned into a button holder before it is placed and
        // kept for the hover check.
        const THolder<Core::CContainer> made
            = Anims::PuzzleMenuVec::Get("MinigameLevel" + std::to_string(level) + "Btn")->Create();
        levels.push_back(Place(THolder<Core::UI::CButton>(made), -500.0f + 120.0f * float(level), -350));
    }
    // This holder is kept because the hover check asks the button itself whether it is hovered;
    // the Reset button is only looked at.
    const THolder<Anims::CMinigameSkipButton> skip = Place(Anims::CMinigameSkipButton::New(), 500, -350);
    Place(Anims::CMinigameResetButton::New(), 500, -250);

    const Frame before = Steps(2);
    ExpectDrawn(before, 0.1);
    // The strip covers y -400 to -200, which takes in the level buttons and both side buttons. If
    // they moved without the pointer, the hover checks below would credit that movement to the
    // hover.
    EXPECT_EQ(ChangedPixels(before, Step(), Area::Centred(0, -300, 1600, 200)), 0)
        << "the buttons move by themselves";

    // The second level button: the pearl (52 x 52 at 4, 2 from the button) swells.
    ExpectHoverLights(before, -256, -348, Area::Centred(-256, -348, 70, 70), *levels[1]);
    // The skip button: its glow shows under the frame.
    ExpectHoverLights(before, 500, -350, Area::Centred(500, -350, 142, 56), *skip);
}

// The captions of the minigame host's Skip and Reset buttons read under their frames.
TEST_F(MinigameScreenshotTest, TheSkipAndResetButtonsShowTheirCaptions)
{
    Place(Anims::CMinigameSkipButton::New(), 500, -350);
    Place(Anims::CMinigameResetButton::New(), 500, -250);
    Steps(2);
    // One label is expected from each of the two buttons, so a missing caption fails here before
    // readability is judged.
    EXPECT_EQ(VisibleTexts::ShownLabels(m_screen).size(), 2u);
    // A step of zero length gives the checker a newly drawn frame while the clips stay where they
    // are.
    VisibleTexts::ExpectReadable(m_screen, [] { return Step(0.0f); }, "minigame buttons");
}

TEST_F(MinigameScreenshotTest, ALockedLevelButtonShowsItsGreyPearlAndLock)
{
    // The open button is the control: disabling its neighbour must leave its pixels untouched.
    const THolder<Anims::CMinigameLevel1Btn> open = Place(Anims::CMinigameLevel1Btn::New(), -100, 0);
    const THolder<Anims::CMinigameLevel2Btn> locked = Place(Anims::CMinigameLevel2Btn::New(), 100, 0);
    const Frame before = Steps(2);
    // The reference frame is taken first, while both buttons are enabled, so the difference
    // afterwards comes from the disabled clip alone.
    locked->SetEnabled(false); // plays the disabled clip
    const Frame after = Steps(7);
    EXPECT_GT(ChangedPixels(before, after, Area::Centred(100, 0, 60, 60)), 200) << "the lock did not show";
    EXPECT_EQ(ChangedPixels(before, after, Area::Centred(-100, 0, 60, 60)), 0);
}

TEST_F(MinigameScreenshotTest, TheTwoMatchBoardDrawsItsChipsSelectionAndFinishButton)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 6; ++column) {
            // Since row * 6 is a multiple of 6, the key follows the column: row 2, column 4 gives
            // 16 % 6 = 4, so a column repeats one chip down its three rows.
            const std::string key = "TwoMatchItem" + std::to_string((row * 6 + column) % 6);
            // The grid is centred across the screen, with x from -275 to 275 and y from -150 to 70
            // in steps of 110.
            Place(Anims::TwoMatchItems::Get(key)->Create(), -275.0f + 110.0f * float(column),
                -150.0f + 110.0f * float(row));
        }
    // The selection is laid on the chip of row 0, column 0, so its position must follow that chip
    // if the grid is moved.
    Place(Anims::CTwoMatchSelection::New(), -275, -150);
    const THolder<Anims::CTwoMatchButton> finish = Place(Anims::CTwoMatchButton::New(), 0, -350);
    const Frame before = Steps(2);
    ExpectDrawn(before, 0.05);
    ExpectHoverLights(before, 0, -350, Area::Centred(0, -350, 166, 72), *finish);
}

TEST_F(MinigameScreenshotTest, TheTrainTracksBoardDrawsTrackStonesAndPanel)
{
    // The pieces are 96 units apart both ways, the two rows being at -100 and -4, so that
    // neighbouring tracks meet edge to edge.
    for (int i = 0; i < 4; ++i) {
        Place(Anims::CTrainPipe1::New(), -200.0f + 96.0f * float(i), -100);
        Place(Anims::CTrainPipe3::New(), -200.0f + 96.0f * float(i), -4);
    }
    Place(Anims::CTrainStone2::New(), 250, -100);
    Place(Anims::CTrainTracksPanel::New(), 700, 500);
    const Frame f = Steps(2);
    ExpectDrawn(f, 0.05);
    // The panel's counters lie up and to the left of its origin.
    const Frame blank = [&] {
        // Copying f keeps the frame's dimensions, and clearing its bytes gives an empty picture to
        // compare with. ChangedPixels then counts what was drawn in the area instead of what
        // moved.
        Frame b = f;
        std::fill(b.rgba.begin(), b.rgba.end(), 0);
        return b;
    }();
    // The area comes from the panel's position and its counters' offsets: 700 - 670 = 30 and 500 -
    // 415 = 85. Moving the panel means moving this area too.
    EXPECT_GT(ChangedPixels(blank, f, Area::Centred(30, 85, 150, 120)), 1000) << "no quota panel";
}

TEST_F(MinigameScreenshotTest, TheBoxBurstFindsItsParticleEffectInTheSampleFolder)
{
    const THolder<Anims::CMINIGAME_StackingBox_Explode> burst
        = Place(Anims::CMINIGAME_StackingBox_Explode::New(), 0, -300);
    bool found = false;
    for (const THolder<Core::CComponent>& child : burst->GetChildren()) {
        // The cast gives null for children of other kinds, which are passed over. One emitter that
        // has loaded its effect is enough.
        if (const auto* emitter = dynamic_cast<Core::CEmitter*>(child.Get()))
            found = found || emitter->HasEmitter();
    }
    EXPECT_TRUE(found) << "no emitter of \"MINIGAME_StackingBox_Explode\"";
    // Runs the burst for a few frames after the lookup; nothing about the picture is compared
    // here.
    Steps(3);
}

TEST_F(MinigameScreenshotTest, TheWireMachineHandsOutItsPrizeCardOverALevel)
{
    const THolder<Anims::CWireCardMachine> machine = Place(Anims::CWireCardMachine::New(), 0, 0);
    const THolder<Anims::CWireLevel0> level = Place(Anims::CWireLevel0::New(), 0, 0);
    // The depths rise from the machine to the level at +2 and the points at +5, which keeps the
    // points over the level's own drawing.
    level->SetDepth(machine->GetDepth() + 2);
    // The movable points go where the level's start points are.
    for (const THolder<Core::CComponent>& start : level->GetStartPoints()) {
        // The start point's position is relative to the level. It can be used directly as a screen
        // position because the level stands at 0, 0.
        const THolder<Anims::CWirePoint> point
            = Place(Anims::CWirePoint::New(), start->GetPosition().x, start->GetPosition().y);
        point->SetDepth(machine->GetDepth() + 5);
    }
    const Frame before = Steps(2);
    ExpectDrawn(before, 0.9);
    const Area card = Area::Centred(680, -200, 150, 120);
    // Shows that the card rests until PlayClip, so the change measured afterwards belongs to the
    // hand-out.
    EXPECT_EQ(ChangedPixels(before, Steps(4), card), 0) << "the card moves before it is handed out";
    machine->PlayClip();
    const Frame out = Run(1.2f);
    // The reference is still the frame from before the clip, and a quarter of the card's area must
    // differ from it.
    EXPECT_GT(ChangedPixels(before, out, card), card.Size() / 4) << "the prize card did not come out";
    EXPECT_EQ(ChangedPixels(before, out, Area::Centred(-300, -200, 300, 200)), 0)
        << "the hand-out changed the board";
    // Out of the slot, where it holds, the card's caption, amount and item name read (in the slot the
    // cup hides them).
    Run(1.0f);
    VisibleTexts::ExpectReadable(machine, [] { return Step(0.0f); }, "the Wire prize card");
}

TEST_F(MinigameScreenshotTest, TheCardPuzzleBoardsFinishButtonLightsUnderThePointer)
{
    const THolder<Anims::CCardPuzzleMainAnim> board = Place(Anims::CCardPuzzleMainAnim::New(), 0, 0);
    const THolder<Anims::CTwoMatchButton> finish = board->GetFinish();
    // Stops the test on a board without a Finish button, since the lines below dereference the
    // holder.
    ASSERT_TRUE(finish);
    // The button arrives as a child of the board. It is also added to the screen's controls so
    // that the pointer can reach it in the hover check.
    m_screen->AddChildControl(THolder<Core::UI::CControlBase>(finish));
    const Frame hidden = Steps(2);
    ExpectDrawn(hidden, 0.9);
    // The minigame fades the button in while a level runs; hidden, it shows nothing of itself.
    finish->SetOpacity(1.0f);
    const Frame shown = Steps(2);
    const Area button = Area::Centred(577, -236, 166, 72);
    EXPECT_GT(ChangedPixels(hidden, shown, button), button.Size() / 4) << "the Finish button did not show";
    // The reference is the shown frame, not the hidden one: after the pointer leaves, the button
    // must return to its visible rest look.
    ExpectHoverLights(shown, 577, -236, button, *finish);
}

TEST_F(MinigameScreenshotTest, TheBoxStackingBoardClipsWhatFallsOutsideItsColumn)
{
    const THolder<Anims::CBoxStackingBack> board = Place(Anims::CBoxStackingBack::New(), 0, 0);
    const Frame empty = Steps(2);
    ExpectDrawn(empty, 0.9);
    // Two boxes between the column's clip rectangles: one inside the column, one beside it.
    for (const float x : { 0.0f, 600.0f }) {
        // Both boxes are built alike and differ only in x, so the one that shows proves that the
        // missing one was clipped and did not merely fail to draw.
        const THolder<Anims::CBox0> box = Anims::CBox0::New();
        box->SetPosition(x, 0.0f);
        box->SetDepth(8);
        // The boxes become children of the board instead of being placed on the screen, because it
        // is the board's drawing that clips them.
        board->AddChild(box);
    }
    const Frame boxes = Steps(2);
    EXPECT_GT(ChangedPixels(empty, boxes, Area::Centred(0, 0, 80, 80)), 2000) << "the box in the column";
    EXPECT_EQ(ChangedPixels(empty, boxes, Area::Centred(600, 0, 80, 80)), 0) << "the box outside the column";
}

// The sample store's minigame animations start from the pose that each class's Build gives the
// animated child, so that a piece at rest looks as built.
TEST(SampleMinigameAnimationsTest, RestPosesAreTheBuildPoses)
{
    using Maker = std::function<THolder<Core::CContainer>()>;
    // Maps an animation name to a function that builds its class. Nothing is built until the name
    // is met in the loop below, so the table may be filled before the store is loaded. A new
    // animation whose class is in neither of the two folder maps needs an entry here.
    std::map<std::string, Maker> kMakers = {
        { "MinigameSkipButton", [] { return THolder<Core::CContainer>(Anims::CMinigameSkipButton::New()); } },
        { "MinigameResetButton",
            [] { return THolder<Core::CContainer>(Anims::CMinigameResetButton::New()); } },
        { "TwoMatchButton", [] { return THolder<Core::CContainer>(Anims::CTwoMatchButton::New()); } },
        { "TwoMatchPopup", [] { return THolder<Core::CContainer>(Anims::CTwoMatchPopup::New()); } },
        { "WireLight", [] { return THolder<Core::CContainer>(Anims::CWireLight::New()); } },
        { "PowerLightAnim", [] { return THolder<Core::CContainer>(Anims::CPowerLightAnim::New()); } },
        { "PuzzlePopupAnimReward",
            [] { return THolder<Core::CContainer>(Anims::CPuzzlePopupAnimReward::New()); } },
        { "VirodarazPopupText", [] { return THolder<Core::CContainer>(Anims::CVirodarazPopupText::New()); } },
        { "TriviaMarkerCorrect",
            [] { return THolder<Core::CContainer>(Anims::CTriviaMarkerCorrect::New()); } },
        { "ForbiddenIslandBtn", [] { return THolder<Core::CContainer>(Anims::CForbiddenIslandBtn::New()); } },
        { "KeyBoardMessage", [] { return THolder<Core::CContainer>(Anims::CKeyBoardMessage::New()); } },
        { "GemGainAnim", [] { return THolder<Core::CContainer>(Anims::CGemGainAnim::New()); } },
        { "Mach3TextAnim", [] { return THolder<Core::CContainer>(Anims::CMach3TextAnim::New()); } },
        { "CardBonusAnim", [] { return THolder<Core::CContainer>(Anims::CCardBonusAnim::New()); } },
        { "FE_NoResultAnim", [] { return THolder<Core::CContainer>(Anims::CFE_NoResultAnim::New()); } },
        { "FE_AlreadyMade", [] { return THolder<Core::CContainer>(Anims::CFE_AlreadyMade::New()); } },
        { "KBS10", [] { return THolder<Core::CContainer>(Anims::CKBS10::New()); } },
        { "KBS11", [] { return THolder<Core::CContainer>(Anims::CKBS11::New()); } },
        { "ForbiddenArrowSide", [] { return THolder<Core::CContainer>(Anims::CForbiddenArrowSide::New()); } },
        { "Mach3OutAnim", [] { return THolder<Core::CContainer>(Anims::CMach3OutAnim::New()); } },
        { "Jellyfish0", [] { return THolder<Core::CContainer>(Anims::CJellyfish0::New()); } },
        { "Jellyfish1", [] { return THolder<Core::CContainer>(Anims::CJellyfish1::New()); } },
        { "Jellyfish2", [] { return THolder<Core::CContainer>(Anims::CJellyfish2::New()); } },
        { "Jellyfish3", [] { return THolder<Core::CContainer>(Anims::CJellyfish3::New()); } },
        { "labelNew", [] { return THolder<Core::CContainer>(Anims::ClabelNew::New()); } },
        { "CombineLightEffect", [] { return THolder<Core::CContainer>(Anims::CCombineLightEffect::New()); } },
        { "ForbiddenCounter", [] { return THolder<Core::CContainer>(Anims::CForbiddenCounter::New()); } },
        { "ForbiddenArrow", [] { return THolder<Core::CContainer>(Anims::CForbiddenArrow::New()); } },
        { "GoldGainAnim", [] { return THolder<Core::CContainer>(Anims::CGoldGainAnim::New()); } },
        { "multXxBack", [] { return THolder<Core::CContainer>(Anims::CmultXxBack::New()); } },
        { "BoxStackingBarProgress",
            [] { return THolder<Core::CContainer>(Anims::CBoxStackingBarProgress::New()); } },
        { "WireCardMachine", [] { return THolder<Core::CContainer>(Anims::CWireCardMachine::New()); } },
        { "multXx", [] { return THolder<Core::CContainer>(Anims::CmultXx::New()); } },
        { "PowerItem1", [] { return THolder<Core::CContainer>(Anims::CPowerItem1::New()); } },
        { "PowerItem11", [] { return THolder<Core::CContainer>(Anims::CPowerItem11::New()); } },
        { "PowerArrow", [] { return THolder<Core::CContainer>(Anims::CPowerArrow::New()); } },
        { "powerpuzzleBack", [] { return THolder<Core::CContainer>(Anims::CpowerpuzzleBack::New()); } },
    };
    // Adds six entries, for items 8 to 13. The number is captured by value because the function
    // runs after this loop variable has gone.
    for (int item = 8; item <= 13; ++item) {
        // created through their folder
        kMakers.emplace("MysteryItem" + std::to_string(item),
            [item] { return Anims::MysteryItems::Get("MysteryItem" + std::to_string(item))->Create(); });
    }
    // Must come before the first piece is built: a class looks for its animation while it is being
    // built and has no animator if the store lacks it.
    LoadSampleStore();
    std::set<std::string> seen;
    for (const Core::CKeyFrameAnimation& animation : SampleData::SampleMinigameAnimations()) {
        // Copies the name character by character into a narrow string, which suits the plain ASCII
        // names used as keys.
        const std::string name(animation.name.begin(), animation.name.end());
        SCOPED_TRACE(name);
        // insert reports false for a name already seen. Two animations of one name would leave it
        // unclear which of them the class binds.
        ASSERT_TRUE(seen.insert(name).second) << "two animations of one name";
        // Stays empty if no source knows the name. The folder maps are asked first and the table
        // last, and the assertion after them reports an animation without a class.
        THolder<Core::CContainer> built;
        if (Anims::PuzzleMenuVec::GetMap().contains(name))
            built = Anims::PuzzleMenuVec::Get(name)->Create();
        else if (Anims::TrainTracksPipes::GetMap().contains(name))
            built = Anims::TrainTracksPipes::Get(name)->Create();
        else if (kMakers.contains(name))
            built = kMakers.at(name)();
        ASSERT_TRUE(built) << "no class for the animation";
        ASSERT_TRUE(built->GetAnimator()) << "the class does not bind its animation";
        // A fatal failure inside the helper would by itself only leave the helper; this wrapper
        // ends the test as well, under the animation name given by the trace.
        ASSERT_NO_FATAL_FAILURE(MinigameChecks::ExpectRestPoses(animation, *built, true));
        built->Remove(false);
    }
    // Empties the store so that tests running later do not find these animations.
    EmptyStore();
}
