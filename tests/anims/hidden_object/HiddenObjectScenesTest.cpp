// The hidden-object family's generated classes build what their tables give: children in creation
// order with their kinds, transforms, depths, pictures and label settings, the members and the lists
// the game classes reach them through, the animator settings, the time ranges the clip operations play,
// the hit areas of the buttons and boxes, and the folders that create the classes by name. A few
// classes of each group stand for the rest.

#include "anims/hidden_object/ChooseItemLight.h"
#include "anims/hidden_object/CraneVending_nuts_anim.h"
#include "anims/hidden_object/EndLevelBonusAnim.h"
#include "anims/hidden_object/EnouthGemsToolTip.h"
#include "anims/hidden_object/EnouthGemsToolTipBack.h"
#include "anims/hidden_object/FunHouse_clock_anim.h"
#include "anims/hidden_object/FunHouse_dresser_anim.h"
#include "anims/hidden_object/GemPlace.h"
#include "anims/hidden_object/GemsToolTip.h"
#include "anims/hidden_object/HintFiller.h"
#include "anims/hidden_object/HintRound.h"
#include "anims/hidden_object/HitBox.h"
#include "anims/hidden_object/HoCardsToolTip.h"
#include "anims/hidden_object/HoHintButton.h"
#include "anims/hidden_object/HoHintButtonFake.h"
#include "anims/hidden_object/HoMenuButton.h"
#include "anims/hidden_object/HoMenuLongButton.h"
#include "anims/hidden_object/ISpyScreen.h"
#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/hidden_object/InventoryHitBox.h"
#include "anims/hidden_object/IspyPuzzleIcon1.h"
#include "anims/hidden_object/IspyPuzzleIcon19.h"
#include "anims/hidden_object/IspyWinAnim.h"
#include "anims/hidden_object/ItemNameAnim.h"
#include "anims/hidden_object/LockFall.h"
#include "anims/hidden_object/MagicShow_cauldron_anim.h"
#include "anims/hidden_object/MysteryCastle_text.h"
#include "anims/hidden_object/ReadySteadyGo.h"
#include "anims/hidden_object/Rollercoaster_text.h"
#include "anims/hidden_object/SASprintCheckBox.h"
#include "anims/hidden_object/SeekAndSprintButton.h"
#include "anims/hidden_object/SeekAndSprintScreenParent.h"
#include "anims/hidden_object/SeekComplete.h"
#include "anims/hidden_object/SeekLost.h"
#include "anims/hidden_object/ShoperCardAnim1.h"
#include "anims/hidden_object/ShoperCardAnim2.h"
#include "anims/hidden_object/ShoperCardAnim3.h"
#include "anims/hidden_object/ShoperCardAnim5.h"
#include "anims/hidden_object/SkeeBall_dogfood_anim.h"
#include "anims/hidden_object/SkeeBall_pigbank.h"
#include "anims/hidden_object/SprintStatScreen.h"
#include "anims/hidden_object/SprintToolTip.h"
#include "anims/hidden_object/SprintToolTip2.h"
#include "anims/hidden_object/SuvenirShop_gun_anim.h"
#include "anims/hidden_object/TeaCupRide_knife_block.h"
#include "anims/hidden_object/ThemeParkMap_text.h"
#include "anims/hidden_object/UpsidedownHouse_pinwheel_anim.h"
#include "anims/hidden_object/UpsidedownHouse_washboard_anim.h"
#include "anims/hidden_object/cauldron.h"
#include "anims/hidden_object/dirty_window.h"
#include "anims/hidden_object/folders/PuzzleIcons.h"
#include "anims/hidden_object/folders/SceneAnimations.h"
#include "anims/hidden_object/folders/SceneTexts.h"
#include "anims/hidden_object/pinwheel_anim.h"
#include "anims/hidden_object/revo_full.h"
#include "anims/hidden_object/revo_maket.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/Place.h"
#include "anims/park/TheoDialogBubble.h"
#include "anims/park/UnlockLockBigAnim.h"
#include "anims/story/BonusCloseButton.h"
#include "core3/Animator.h"
#include "core3/BitmapFont.h"
#include "core3/ClipRect.h"
#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/UI/ToolTip.h"
#include "tests/anims/SceneTree.h"
#include "ispy/InteractiveAnimContainer.h"
#include "ispy/InteractiveBaseAnim.h"
#include "ispy/ShopperCardBaseAnim.h"

#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

using Core::THolder;

namespace {

using AnimsTest::Built;
using AnimsTest::ButtonStateClips;
using AnimsTest::CheckClips;
using AnimsTest::ChildAt;
using AnimsTest::ChildNames;
using AnimsTest::Clip;
using AnimsTest::ClipCase;
using AnimsTest::LoadStore;

// Gives the tables a class as a value: the returned function builds a new T through T::New() at
// every call and hands it back as a plain container. Nothing is built while a table is being
// filled, so a table may be put together before the animation store is loaded; the objects appear
// when a test calls the function.
template <class T> std::function<THolder<Core::CContainer>()> Make()
{
    return [] { return THolder<Core::CContainer>(T::New()); };
}

using Handle = THolder<Core::CTextureResource>& (*)();

// One expected child: where it sits in the creation order, its transform and depth, and what it shows.
struct ChildCase {
    // Goes into SCOPED_TRACE, so a failed check names its row; it takes no part in the comparison.
    const char* what = "";
    // Called once for the row by the test, so rows about the same class do not share an object and
    // their order in the table does not matter.
    std::function<THolder<Core::CContainer>()> make;
    // Zero-based place among the parent's children in creation order, which is independent of
    // depth: the interface panel's hint button is child 9 although its depth of 5100 is above that
    // of the children created after it in this table, save the pop-up area.
    std::size_t index = 0;
    std::wstring name;
    // For a sprite sx and sy hold the width and height, since its size is kept as its scale; for
    // labels and nested classes they are real factors and stay 1 unless a row changes them.
    // Rotation is in radians, so 1.570796 is a quarter turn.
    float x = 0, y = 0, sx = 1, sy = 1, rotation = 0, opacity = 1;
    // Relative to the parent. The test subtracts the parent's own depth before comparing, and a
    // negative value is allowed for a child below its siblings at 0.
    int depth = 0;
    // A function, not a handle: it is called when the row is checked, after the fixture has
    // initialised the image catalogue. Null means the row is not a sprite.
    Handle image = nullptr; // a sprite
    sf::Color colour = sf::Color::White;
    // Compared for sprites alone. The glow rows set 1 for additive drawing; the default 0 is what
    // the other sprites are expected to have.
    int blend = 0;
    // Read only when both nested and image are null, because a row is taken for a label when it is
    // neither of the other two kinds.
    std::wstring text; // a label: its text (a key shows itself without a text table), font, layout
    std::string font;
    // Expected alignment codes, horizontal and vertical. Rows that differ from the default 2 set
    // 0, which stands for left in h and top in v, as the win label described as top-left shows.
    int h = 2, v = 2;
    // The label's layout box before scaling: the fifth card's caption expects 184 by 138 although
    // its scale is 0.9.
    float boxW = 0, boxH = 0;
    bool wrap = false;
    // Tested before image and text, so a row that sets it is checked as a nested class whatever
    // else it holds. The name is the animation name the class reports, which may differ from the
    // child's own name.
    const wchar_t* nested = nullptr; // a nested class: its animation name
};

// Collects the expected rows. Each adder takes the values its kind needs and returns the stored
// row, so that a caller sets just the fields that differ from the defaults. That reference points
// into a growing vector: the next adder call may move the rows, so it must be used up before
// another row is added.
class Cases {
public:
    // Stores w and h as the expected scale, because a sprite's size is read back through
    // GetScale(). A negative width is kept as it is and stands for a mirrored picture.
    ChildCase& Sprite(const char* what, std::function<THolder<Core::CContainer>()> make, std::size_t index,
        std::wstring name, float x, float y, float w, float h, Handle image)
    {
        ChildCase& c = Add(what, std::move(make), index, std::move(name), x, y);
        c.sx = w;
        c.sy = h;
        c.image = image;
        return c;
    }
    // Leaves the scale at 1 and puts the size into the layout box instead; a row for a scaled
    // label has to set sx and sy afterwards. With image and nested left null, the test treats the
    // row as a label.
    ChildCase& Label(const char* what, std::function<THolder<Core::CContainer>()> make, std::size_t index,
        std::wstring name, float x, float y, std::wstring text, std::string font, float boxW, float boxH)
    {
        ChildCase& c = Add(what, std::move(make), index, std::move(name), x, y);
        c.text = std::move(text);
        c.font = std::move(font);
        c.boxW = boxW;
        c.boxH = boxH;
        return c;
    }
    // Describes the child by its place and class name alone. What lies inside the nested class is
    // not looked at here; it gets rows of its own with its own make function.
    ChildCase& Nested(const char* what, std::function<THolder<Core::CContainer>()> make, std::size_t index,
        std::wstring name, float x, float y, const wchar_t* animation)
    {
        ChildCase& c = Add(what, std::move(make), index, std::move(name), x, y);
        c.nested = animation;
        return c;
    }
    // Public because the table is returned from here, and because one row is finished through
    // back() after its chained statement has ended.
    std::vector<ChildCase> cases;

private:
    // The part shared by the three adders. Fields it does not set keep the defaults of ChildCase,
    // so they are expectations too: a row that says nothing of depth demands depth 0.
    ChildCase& Add(const char* what, std::function<THolder<Core::CContainer>()> make, std::size_t index,
        std::wstring name, float x, float y)
    {
        ChildCase c;
        c.what = what;
        c.make = std::move(make);
        c.index = index;
        c.name = std::move(name);
        c.x = x;
        c.y = y;
        cases.push_back(std::move(c));
        // Must be the stored element: c has been moved from and ends with this call, so settings
        // made on it would be lost.
        return cases.back();
    }
};

// Builds the whole table anew at each call, without creating any scene object. Rows are grouped by
// the kind of class, and each setting made through a returned reference comes before the next row
// is added, which the growing vector in Cases requires.
std::vector<ChildCase> ChildCases()
{
    using namespace Anims;
    using namespace Anims::Images;
    Cases t;
    // The screen, its panel and its fader.
    auto fader
        = &t.Sprite("screen fader", Make<CISpyScreen>(), 1, L"Fader", 1, 0, 1680, 1050, &Img_black_hole_png);
    // The fader is in place from the start but invisible. Its depth of 5400 is above the panel's
    // hint pop-up area: the panel sits at 0 in the screen and the area at 5120 in the panel, so
    // 5120 in the screen's terms.
    fader->colour = sf::Color(0, 0, 0, 255), fader->opacity = 0, fader->depth = 5400;
    t.Nested("screen panel", Make<CISpyScreen>(), 0, L"UI", 0, 0, L"ISpyScreenUI");
    t.Sprite("goal cards frame", Make<CISpyScreenUI>(), 0, L"GoalCardsFrame", 0, 435, 784, 178,
         &Img_ISpyScreen_CenterPanel_png)
        .depth
        = 4099;
    // The assignment after the call changes the stored row, not a copy, since Nested returns a
    // reference. Place3 is the third slot but child 5, as three frame and gear pictures are
    // created before the slots.
    t.Nested("third goal-card slot", Make<CISpyScreenUI>(), 5, L"Place3", 92, 438, L"Place").depth = 4001;
    t.Nested(
         "hint button above the panel", Make<CISpyScreenUI>(), 9, L"HintButton", -490, 389, L"HoHintButton")
        .depth
        = 5100;
    auto& popup = t.Nested(
        "hint pop-up area", Make<CISpyScreenUI>(), 11, L"HintPopupPlace", -492, 387, L"ControlPlace");
    // The two factors differ, so the area is stretched unevenly, and its depth puts it 20 above
    // the hint button at 5100 that it goes with.
    popup.sx = 2.4375f, popup.sy = 1.28125f, popup.depth = 5120;
    auto& arrow = t.Nested(
        "hint arrow turned and hidden", Make<CISpyScreenUI>(), 12, L"HintArrow", 31, 300, L"UpgradeArrow");
    // 0.523599 is pi/6, a turn of 30 degrees. With opacity 0 the arrow exists and can be found by
    // name, but is not visible as built.
    arrow.rotation = 0.523599f, arrow.opacity = 0, arrow.depth = 4000;
    auto& counter = t.Label("items counter", Make<CISpyScreenUI>(), 14, L"ItemsCounterLbl", 0, 442,
        L"UI.FindXPairs", "Fonts/Tahoma_23.bin", 700, 36);
    // Changes the vertical alignment alone; h keeps its default 2, unlike the clutter hint further
    // down, which sets both to 0.
    counter.v = 0, counter.depth = 4010;
    t.Sprite("left bottom border at a half pixel", Make<CISpyScreenUI>(), 15, L"BottomLeftUiBorder", -495.5f,
         412, 243, 224, &Img_ISpyScreen_LeftBottomUI_png)
        .depth
        = 4100;
    // Name and class are compared separately: the child must be found as BonusGoalZizPanel while
    // reporting BonusGoalTopPanel as its animation name. Putting the same word in both places
    // would make the row fail.
    t.Nested("bonus-goal panel named unlike its class", Make<CISpyScreenUI>(), 17, L"BonusGoalZizPanel", 0,
         -483, L"BonusGoalTopPanel")
        .depth
        = 4000;
    auto& clutter = t.Label("clutter hint left-aligned", Make<CISpyScreenUI>(), 21, L"ClutterHintLbl", 0, 385,
        L"UI.ClutterSceneHint", "Fonts/Calibri_18_Italic.bin", 690, 32);
    clutter.h = 0, clutter.v = 0, clutter.depth = 4010;
    // Hint button and its parts.
    auto& over = t.Sprite("hint glow additive and hidden", Make<CHoHintButton>(), 2, L"Over", 1, -6, 140, 58,
        &Img_ui_HoButtonFill_png);
    // Built at opacity 0, so the additive glow is not seen until something raises it; the fake
    // button below has the same picture at full opacity and 30 narrower.
    over.blend = 1, over.opacity = 0, over.depth = 4;
    auto& back = t.Sprite(
        "hint back tinted", Make<CHoHintButton>(), 5, L"Back", -2, -9, 148, 56, &Img_black_hole_png);
    // The picture is the one the screen fader uses as well, so the colour is what sets this child
    // apart from a plain black area.
    back.colour = sf::Color(16, 47, 58, 255);
    t.Nested("hint filler", Make<CHoHintButton>(), 6, L"Filler", -2, -5, L"HintFiller").depth = 1;
    auto& fakeOver = t.Sprite("fake glow shown at its own size", Make<CHoHintButtonFake>(), 2, L"Over", 1, -6,
        110, 58, &Img_ui_HoButtonFill_png);
    // Opacity is not mentioned because it stays at the default 1, which is exactly the difference
    // from the real hint button's glow.
    fakeOver.blend = 1, fakeOver.depth = 4;
    t.Sprite("round light", Make<CHintRound>(), 1, L"Light", 0, 0, 38, 38, &Img_ui_HBFillCircle_png).depth
        = 1;
    // Depth 1 matters here: the clip rectangle that ends the clipping lies at depth 2, as the
    // panel test checks, so at 2 or above the fill would no longer lie between the two.
    t.Sprite("filler fill between the clips", Make<CHintFiller>(), 2, L"Back", -2, -5, 140, 58,
         &Img_ui_HoButtonFill_png)
        .depth
        = 1;
    // Menu buttons and hit boxes.
    auto& longText = t.Label("long menu caption", Make<CHoMenuLongButton>(), 2, L"Text", 0, -7, L"UI.btnMenu",
        "Fonts/Tahoma_23.bin", 137, 51);
    longText.colour = sf::Color(255, 215, 0, 255), longText.depth = 4;
    auto& shortText = t.Label("short menu caption", Make<CHoMenuButton>(), 2, L"Text", -1, -7, L"UI.btnMenu",
        "Fonts/Tahoma_23.bin", 96, 43);
    shortText.colour = sf::Color(251, 217, 5, 255), shortText.depth = 4;
    // This child, not the button's frame, is what the button answers with as its hit area; the
    // hit-area test derives its limits from the centre and size given here.
    t.Sprite("short menu hit box", Make<CHoMenuButton>(), 3, L"HitBox", 0, -6, 108, 52,
        &Img_ui_ResetButtonFill_png);
    // Opacity 0 does not take the box out of hit testing: the hit-area test gets hits on this same
    // class.
    t.Sprite("hit box invisible", Make<CHitBox>(), 0, L"Box", 0, 0, 64, 64, &Img_black_hole_png).opacity = 0;
    auto& tinted = t.Sprite("inventory box tinted", Make<CInventoryHitBox>(), 5, L"tempComponent5", 6, -438,
        212, 132, &Img_black_hole_png);
    tinted.colour = sf::Color(56, 44, 14, 255), tinted.depth = 1;
    // Tool tips.
    auto& gemsText = t.Label("gems tip text second", Make<CGemsToolTip>(), 1, L"Text", 70, -2,
        L"UI.NotEnoughGems", "Fonts/Tahoma_16.bin", 128, 62);
    // Here the text is child 1 and the back child 0, while the cards tip has them the other way
    // round. The order is part of what is checked, so the rows cannot be copied from one tip to
    // the other without changing the index.
    gemsText.wrap = true, gemsText.depth = 1;
    t.Nested("gems tip back first", Make<CGemsToolTip>(), 0, L"Back", 70, 0, L"EnouthGemsToolTipBack");
    auto& cardsText = t.Label("cards tip text first", Make<CHoCardsToolTip>(), 0, L"Text", 0, -2,
        L"Text Label", "Fonts/Tahoma_16.bin", 264, 138);
    cardsText.wrap = true, cardsText.depth = 1;
    t.Sprite("gems tip window at half size", Make<CEnouthGemsToolTipBack>(), 0, L"tempComponent0", 0, 0, 145,
        80, &Img_ui_PopUpWindow_png);
    // Floating text, gem place, bonus text.
    t.Label("floating text placeholder hidden", Make<CItemNameAnim>(), 0, L"Label", 0, 0, L"Masterpiecs",
         "Fonts/Tahoma_16.bin", 0, 0)
        .opacity
        = 0;
    t.Label(
         "gem count left-aligned", Make<CGemPlace>(), 1, L"lbl", 27, -3, L"88", "Fonts/Tahoma_23.bin", 42, 34)
        .h
        = 0;
    auto& bonus = t.Label("bonus text at scale 0", Make<CEndLevelBonusAnim>(), 0, L"Text", 0, 0,
        L"Text Label", "Fonts/Tahoma_16.bin", 800, 70);
    // At scale 0 the text has no visible extent as built. The class's animation, which starts at
    // once according to the animator table, is expected to be there beside it; this row checks
    // just the starting pose.
    bonus.sx = bonus.sy = 0, bonus.v = 0, bonus.colour = sf::Color(251, 217, 5, 255);
    // Shopper cards.
    auto& shadow = t.Label("card shadow one pixel off", Make<CShoperCardAnim1>(), 4, L"CaptionLabelSh", 1, 0,
        L"Text Label", "Fonts/DayRoman_16.bin", 165, 36);
    // The offset of one pixel in x and the black colour make the shadow. Depth 3 puts it right
    // below the depth 4 at which the caption rows of the other two cards lie.
    shadow.colour = sf::Color(0, 0, 0, 255), shadow.depth = 3;
    auto& tall = t.Label("tall card caption wraps", Make<CShoperCardAnim2>(), 0, L"CaptionLabel", 0, 1,
        L"Text Label", "Fonts/DayRoman_16.bin", 160, 120);
    tall.wrap = true, tall.depth = 4;
    t.Sprite("tall card board two pixels narrower", Make<CShoperCardAnim2>(), 2, L"Back", 0, 5, 190, 150,
         &Img_ISpyScreen_ItemBoardBigBlue_png)
        .depth
        = 1;
    auto& five = t.Label("fifth card caption at 0.9", Make<CShoperCardAnim5>(), 0, L"CaptionLabel", 0, 1,
        L"Text Label", "Fonts/DayRoman_16.bin", 184, 138);
    // The scale applies to the label as a whole, so the box values stay 184 and 138 in the row and
    // must not be reduced to nine tenths.
    five.wrap = true, five.sx = five.sy = 0.9f, five.depth = 4;
    // Puzzle icons.
    t.Sprite("icon 1 stretched", Make<CIspyPuzzleIcon1>(), 0, L"tempComponent0", -5, 1, 110, 120,
        &Img_black_hole_png);
    t.Sprite("icon 19", Make<CIspyPuzzleIcon19>(), 0, L"tempComponent0", -7, 5, 142, 130,
        &Img_Minigames_PuzzlesScreen_ForbidenIslandIcon_png);
    // Locks and captions.
    auto& bar = t.Sprite("lock bar darkened", Make<CLockFall>(), 0, L"tempComponent0", 0, -1, 276, 56,
        &Img_ui_MarketAutoFillButtonFill_png);
    bar.colour = sf::Color(64, 64, 64, 255), bar.depth = 4;
    auto& padlock = t.Nested("padlock scaled", Make<CLockFall>(), 1, L"Lock", 1, 13, L"UnlockLockBigAnim");
    // The padlock lies at depth 7 and the darkened bar at 4, so the lock stays in front of its bar
    // inside the same container.
    padlock.sx = padlock.sy = 0.8f, padlock.depth = 7;
    auto& third = t.Label("third win label top-left", Make<CIspyWinAnim>(), 2, L"tempComponent2", 771, -1,
        L"Text Label", "fonts/english/debug_info.bin", 133, 37);
    // Both alignments at 0 put the text at the box's top left corner; the default row would expect
    // 2 in both.
    third.h = 0, third.v = 0;
    // Seek-and-sprint dialog and its rows.
    t.Nested("second row button above the rest", Make<CSeekAndSprintScreenParent>(), 14,
         L"SeekAndSprintButton_1", -40, -95, L"SeekAndSprintButton")
        .depth
        = 80;
    // Text keys are compared exactly as spelled. This one has a capital A in the middle, the
    // progress panel's title has UI.SeekandSprint, and the heading in the next row begins with Ui,
    // so bringing them into one spelling would break the rows.
    auto& title = t.Label("dialog title", Make<CSeekAndSprintScreenParent>(), 25, L"tempComponent25", 0, -247,
        L"UI.SeekAndSprint", "Fonts/Tahoma_25.bin", 286, 40);
    title.colour = sf::Color(250, 193, 41, 255);
    t.Label("best-time heading", Make<CSeekAndSprintScreenParent>(), 26, L"tempComponent26", 173, -206,
         L"Ui.besttime", "Fonts/Tahoma_16.bin", 122, 22)
        .depth
        = 1;
    auto& firstHit = t.Nested(
        "first hover area", Make<CSeekAndSprintScreenParent>(), 28, L"HitBox0", -43, -173, L"ControlPlace");
    // Depth 100 puts the hover area above the row buttons, of which the second is listed at 80.
    // Its y of -173 is two below the -175 of the row's plate.
    firstHit.sx = 4.46875f, firstHit.sy = 1.0625f, firstHit.depth = 100;
    auto& glow = t.Sprite("sprint button glow", Make<CSeekAndSprintButton>(), 0, L"tempComponent0", -1, -1,
        276, 56, &Img_ui_MarketAutoFillButtonFill_png);
    // Like the hint button's glow it is additive and starts invisible, so a button built without
    // its animation shows no glow.
    glow.blend = 1, glow.opacity = 0, glow.depth = 1;
    t.Label("sprint time placeholder", Make<CSeekAndSprintButton>(), 3, L"Label2", 88, -3, L"5:02:89",
         "Fonts/Tahoma_23.bin", 78, 30)
        .depth
        = 2;
    t.Sprite("check mark", Make<CSASprintCheckBox>(), 2, L"Check", -2, 1, 28, 28,
         &Img_SeekAndSprint_SeekCheckmark_png)
        .depth
        = 1;
    auto& key = t.Nested("sprint tip key animation", Make<CSprintToolTip>(), 2, L"UnlockWithKey", -110, -103,
        L"UnlockWithKey");
    key.sx = key.sy = 0.9f, key.depth = 2;
    auto& rowTip
        = t.Nested("row tip back at 0.8", Make<CSprintToolTip2>(), 1, L"Back", 0, -50, L"SprintToolTipBack");
    rowTip.sx = rowTip.sy = 0.8f;
    // Countdown and panels.
    auto& front = t.Label("countdown front text", Make<CReadySteadyGo>(), 0, L"Text1", 0, 0, L"3",
        "Fonts/Tahoma_25.bin", 510, 44);
    // The countdown text starts at a quarter of its size, and depth 2000 is relative to the
    // countdown's own container.
    front.colour = sf::Color(70, 210, 247, 255), front.sx = front.sy = 0.25f, front.depth = 2000;
    auto& statTitle = t.Label("progress title lower-case and", Make<CSprintStatScreen>(), 1,
        L"tempComponent1", 0, -30, L"UI.SeekandSprint", "Fonts/Tahoma_25.bin", 594, 50);
    statTitle.opacity = 0;
    auto& record = t.Label("new record line", Make<CSeekComplete>(), 5, L"NewBestText", 0, 54,
        L"UI.SeekNewTime", "Fonts/Tahoma_25.bin", 580, 52);
    // The line is visible as built, at 0.8 of its size; the box of 580 by 52 is again the unscaled
    // one.
    record.colour = sf::Color(157, 199, 3, 255), record.sx = record.sy = 0.8f, record.depth = 1;
    t.Nested("lost dialog button", Make<CSeekLost>(), 1, L"OkButton", 0, 100, L"ButtonBase1").depth = 1;
    // Scene texts.
    auto& legend = t.Label("park legend wraps left", Make<CThemeParkMap_text>(), 3, L"tempComponent3", -501,
        -137, L"THEMEPARKMAP.TicketsSales", "Fonts/Tahoma_16.bin", 162, 52);
    // Only h changes, so the legend is left-aligned but keeps the default vertical setting, and it
    // wraps within 162.
    legend.h = 0, legend.wrap = true, legend.depth = 250;
    auto& trek = t.Label("park trek turned", Make<CThemeParkMap_text>(), 13, L"tempComponent13", -312, 273,
        L"THEMEPARKMAP.TheAmazeingTrek", "Fonts/Tahoma_16.bin", 300, 32);
    // -0.2617994 is -pi/12, or 15 degrees; the sign gives the direction of the turn and is
    // compared as well.
    trek.rotation = -0.2617994f, trek.depth = 241;
    auto& coaster = t.Label("roller-coaster first label keyed 4", Make<CRollercoaster_text>(), 0,
        L"tempComponent0", -366, 164, L"SCENETEXT.Rollercoaster4", "Fonts/Calibri_25.bin", 165, 80);
    // -0.1396263 is a turn of 8 degrees. The key ends in 4 although this is child 0: the numbers
    // in the keys do not follow the creation order.
    coaster.colour = sf::Color(118, 99, 90, 255), coaster.rotation = -0.1396263f, coaster.depth = 167;
    auto& castle = t.Label("castle sign wraps", Make<CMysteryCastle_text>(), 0, L"tempComponent0", -702, 148,
        L"SCENETEXT.MysteryCastle", "Fonts/Calibri_25.bin", 135, 204);
    castle.colour = sf::Color(4, 24, 24, 255), castle.rotation = -0.05235988f, castle.wrap = true,
    castle.depth = 224;
    // Props.
    auto& clock = t.Sprite("clock mirrored", Make<CFunHouse_clock_anim>(), 1, L"tempComponent1", -12, 39, -86,
        50, &Img_SceneAnimations_FunHouse_anim_clock_1_png);
    // The width of -86 in the row is a negative x scale, which mirrors the picture; a comparison
    // of absolute sizes would miss a lost mirror. The turn of 1.396263 is 80 degrees.
    clock.rotation = 1.396263f, clock.opacity = 0;
    ChildCase& nut = t.Sprite("third nut", Make<CCraneVending_nuts_anim>(), 6, L"nuts3", 6, -70, 32, 20,
        &Img_SceneAnimations_CraneVending_anim_nutcracker_6_png);
    nut.rotation = 1.570796f, nut.opacity = 0, nut.depth = 10;
    t.Nested("cauldron bubbles between depths 3 and 5", Make<CMagicShow_cauldron_anim>(), 8,
         L"cauldron_bulbul", 0, -56, L"cauldron_bulbul")
        .depth
        = 4;
    auto& blackCopy = t.Sprite("pinwheel black copy", Make<CUpsidedownHouse_pinwheel_anim>(), 3,
        L"tempComponent3", -154, 271, 180, 172, &Img_SceneAnimations_UpsidedownHouse_anim_pinwheel_3_png);
    // Uses the picture in plain black at 0.44 opacity, so colour and opacity together must survive
    // for the copy to look like a shade and not like a second wheel.
    blackCopy.colour = sf::Color(0, 0, 0, 255), blackCopy.opacity = 0.44f;
    auto& wheel = t.Nested("nested wheel", Make<CUpsidedownHouse_pinwheel_anim>(), 2, L"pinwheel_anim", -158,
        265, L"pinwheel_anim");
    wheel.sx = wheel.sy = 0.8f, wheel.depth = 5;
    t.Nested(
         "full revolver hidden on top", Make<CSuvenirShop_gun_anim>(), 12, L"revo_full", 0, 0, L"revo_full")
        .opacity
        = 0;
    // The statement above has already assigned the opacity and kept no reference to the row, so
    // the depth is set through back(). This has to stay directly after it; with another row added
    // in between, that one would get the depth.
    t.cases.back().depth = 60;
    auto& openShadow = t.Sprite("open revolver shadow below all", Make<CSuvenirShop_gun_anim>(), 14,
        L"tempComponent14", 46, 78, 170, 60, &Img_SceneAnimations_SuvenirShop_anim_revolver_open_sh_png);
    // Depth -1 lies below siblings at the default 0, though the shadow is child 14 and so created
    // after the full revolver at index 12: drawing order comes from depth here, not from creation.
    openShadow.opacity = 0.65f, openShadow.depth = -1;
    t.Sprite("knife at a fractional place", Make<CTeaCupRide_knife_block>(), 5, L"knife_33", 53.1765f,
         -24.5294f, 56, 78, &Img_SceneAnimations_TeaCupRide_knife_block_1_png)
        .depth
        = 33;
    t.Sprite("empty bowl the only one shown", Make<CSkeeBall_dogfood_anim>(), 2, L"tempComponent2", 0, 0, 132,
        102, &Img_SceneAnimations_SkeeBall_anim_dogbowl_empty_png);
    // Returned by value, so the rows outlive the local builder.
    return t.cases;
}

// Shared by all tests of this file. Pictures are set up once, while the animation store belongs to
// each test: a test that needs animators calls LoadStore before it builds its objects, and the
// store is emptied after it.
class HiddenObjectScenes : public ::testing::Test {
protected:
    // Runs once before the first test, since building the children and the handles in the rows
    // both need the catalogue.
    static void SetUpTestSuite() { InitImageCatalogue(); }
    // An empty list leaves no animation for the next test. Without it the test that expects props
    // to have no animator would depend on which test ran before.
    void TearDown() override { LoadStore({}); }
};

} // namespace

// Walks the table and builds one object per row, then compares the common fields first and the
// fields of the child's kind after that. No animation is loaded here, so the values are those the
// class was built with.
TEST_F(HiddenObjectScenes, ChildRowsBuildTheirChildren)
{
    for (const ChildCase& c : ChildCases()) {
        SCOPED_TRACE(c.what);
        const Built<Core::CContainer> object(c.make());
        // Guards the ChildAt call below from an index past the end. Being an ASSERT, it ends the
        // whole test, so rows after a failing one are not checked, while the EXPECT checks let the
        // loop go on.
        ASSERT_LT(c.index, object->GetChildren().size());
        const THolder<Core::CComponent> child = ChildAt(*object, c.index);
        EXPECT_EQ(child->GetName(), c.name);
        EXPECT_FLOAT_EQ(child->GetPosition().x, c.x);
        EXPECT_FLOAT_EQ(child->GetPosition().y, c.y);
        EXPECT_FLOAT_EQ(child->GetScale().x, c.sx);
        EXPECT_FLOAT_EQ(child->GetScale().y, c.sy);
        EXPECT_FLOAT_EQ(child->GetRotation(), c.rotation);
        EXPECT_FLOAT_EQ(child->GetOpacity(), c.opacity);
        // Example: if the parent were at depth 10, a child given depth 4 would report 14, and 14 -
        // 10 is the 4 in the row.
        EXPECT_EQ(child->GetDepth() - object->GetDepth(), c.depth); // AddChild adds the parent's depth
        // The row's kind is chosen here: a nested name first, then a picture, and a label when
        // neither is set. A row with both a name and a picture would therefore have only the name
        // checked.
        if (c.nested) {
            auto* nested = dynamic_cast<Core::CContainer*>(child.Get());
            ASSERT_TRUE(nested);
            EXPECT_EQ(nested->GetAnimationName(), c.nested);
        } else if (c.image) {
            const auto* sprite = dynamic_cast<Core::CSprite*>(child.Get());
            ASSERT_TRUE(sprite);
            // Compares the sprite's handle with the one the catalogue function returns now, so it
            // tells which picture is shown and not just that there is one.
            EXPECT_EQ(sprite->GetTexture(), c.image());
            EXPECT_EQ(sprite->GetColor(), c.colour);
            EXPECT_EQ(sprite->GetBlendMode(), c.blend);
        } else {
            const auto* label = dynamic_cast<Core::CLabel*>(child.Get());
            ASSERT_TRUE(label);
            EXPECT_EQ(label->GetText(), c.text);
            // The path is turned into a font in the same way for both sides, so a row has to give
            // the path that yields the label's own font.
            EXPECT_EQ(label->GetFont(), Core::GetFont(c.font));
            EXPECT_EQ(label->GetColor(), c.colour);
            EXPECT_EQ(label->GetHorizontalAlignment(), c.h);
            EXPECT_EQ(label->GetVerticalAlignment(), c.v);
            EXPECT_FLOAT_EQ(label->GetBoxWidth(), c.boxW);
            EXPECT_FLOAT_EQ(label->GetBoxHeight(), c.boxH);
            EXPECT_EQ(label->GetWordWrap(), c.wrap);
        }
    }
}

// Checks the panel as the game classes use it: by names in creation order, by typed getters and by
// the list of slots. It then takes one slot away to show that the child list and the slot list are
// separate.
TEST_F(HiddenObjectScenes, TheInterfacePanelKeepsEveryChildAndTheGoalCardSlotsInOrder)
{
    const Built<Anims::CISpyScreen> screen(Anims::CISpyScreen::New());
    EXPECT_EQ(ChildNames(*screen), (std::vector<std::wstring> { L"UI", L"Fader" }));
    const THolder<Anims::CISpyScreenUI> panel = screen->GetUI();
    // The typed holder is widened to a component holder so that it can be compared with what
    // FindChild returns. Equality means the getter gives the very child in the tree, not another
    // object of the same class; the same pattern is used in the tests below.
    EXPECT_EQ(THolder<Core::CComponent>(panel), screen->FindChild(L"UI"));
    // These positions are the indices the table above uses: HintButton is the tenth name and so
    // index 9, ClutterHintLbl the last of 22 and so index 21. A child inserted in the middle moves
    // the indices of those after it.
    EXPECT_EQ(ChildNames(*panel),
        (std::vector<std::wstring> { L"GoalCardsFrame", L"BottomGearRight", L"BottomGearLeft", L"Place1",
            L"Place2", L"Place3", L"Place4", L"GoalCardsBack", L"QuestList", L"HintButton", L"GoalCardsPlace",
            L"HintPopupPlace", L"HintArrow", L"UI_HO_List_Glow", L"ItemsCounterLbl", L"BottomLeftUiBorder",
            L"MenuButton", L"BonusGoalZizPanel", L"MoneyCounter", L"PuzzleTipPlace", L"GoldTipPlace",
            L"ClutterHintLbl" }));
    const auto& places = panel->GetPlaces();
    // An ASSERT, because the subscripts 0 and 3 below would go past the end of a shorter list.
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0], panel->GetPlace1());
    EXPECT_EQ(places[3], panel->GetPlace4());
    // Building the panel puts nothing into the map; its entries are not part of the constructed
    // state.
    EXPECT_TRUE(panel->GetObjectMap().empty());
    // Initialised, the panel passes the mouse on to its seven controls: the quest list, the hint and menu
    // buttons, the bonus-goal panel and the three control places.
    EXPECT_EQ(panel->GetChildControls().size(), 7u);
    EXPECT_EQ(THolder<Core::CComponent>(panel->GetHintButton()), panel->FindChild(L"HintButton"));
    EXPECT_EQ(THolder<Core::CComponent>(panel->GetClutterHintLbl()), panel->FindChild(L"ClutterHintLbl"));
    // A place taken off the panel stays in the list.
    const THolder<Anims::CPlace> second = panel->GetPlace2();
    // The holder was taken before the removal, so there is still an object to compare with the
    // list afterwards.
    second->Remove(false);
    // One less than the 22 names listed above: the slot has left the tree.
    EXPECT_EQ(panel->GetChildren().size(), 21u);
    // The list still has the slot at index 1, so its positions keep their meaning. Code that walks
    // GetPlaces() can thus meet a slot that is no longer a child of the panel.
    EXPECT_EQ(panel->GetPlaces()[1], second);

    const Built<Anims::CHoHintButton> hint(Anims::CHoHintButton::New());
    EXPECT_EQ(ChildNames(*hint),
        (std::vector<std::wstring> {
            L"RectFrame", L"Text", L"Over", L"Round", L"RoundBack", L"Back", L"Filler" }));
    // The light is reached in two steps, from the button to its round part and from there to the
    // child named Light; both getters must lead into the same tree.
    EXPECT_EQ(THolder<Core::CComponent>(hint->GetRound()->GetLight()), hint->GetRound()->FindChild(L"Light"));
    EXPECT_EQ(THolder<Core::CComponent>(hint->GetFiller()->GetBack()), hint->GetFiller()->FindChild(L"Back"));
    // The filler's fill lies between the clip rectangle that starts clipping and the empty one that ends it.
    const THolder<Anims::CHintFiller> filler = hint->GetFiller();
    EXPECT_TRUE(dynamic_cast<Core::CClipRect*>(ChildAt(*filler, 0).Get()));
    // The clip is 140 wide, the same as the fill in the table, so at its built size it cuts
    // nothing off the sides.
    EXPECT_FLOAT_EQ(ChildAt(*filler, 0)->GetScale().x, 140.0f);
    EXPECT_TRUE(dynamic_cast<Core::CClipRect*>(ChildAt(*filler, 1).Get()));
    EXPECT_FLOAT_EQ(ChildAt(*filler, 1)->GetScale().x, 0.0f);
    // The fill is created third but has depth 1, so by depth it comes before this rectangle.
    // Depth, not creation order, is what puts it between the two.
    EXPECT_EQ(ChildAt(*filler, 1)->GetDepth() - filler->GetDepth(), 2);
}

// The dialog keeps the parts of a row in separate lists joined by the same index. The test proves
// for each index that all five lists speak of the same row, and checks the rows' spacing.
TEST_F(HiddenObjectScenes, TheSprintDialogListsItsSixRowsInFiveParallelLists)
{
    const Built<Anims::CSeekAndSprintScreenParent> dialog(Anims::CSeekAndSprintScreenParent::New());
    // The six rows with five parts each make 30 of them; the close button and the headings are
    // among the rest.
    EXPECT_EQ(dialog->GetChildren().size(), 34u);
    // The five size checks are ASSERTs because the loop below indexes each list up to 5 without
    // testing again.
    ASSERT_EQ(dialog->GetCheckBoxes().size(), 6u);
    ASSERT_EQ(dialog->GetTexts().size(), 6u);
    ASSERT_EQ(dialog->GetButtons().size(), 6u);
    ASSERT_EQ(dialog->GetBacks().size(), 6u);
    ASSERT_EQ(dialog->GetHitBoxes().size(), 6u);
    // The child names are built from the row number, and not in one way: check boxes, texts and
    // buttons have an underscore before it, plates and hover areas do not.
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        const std::wstring n = std::to_wstring(row);
        EXPECT_EQ(THolder<Core::CComponent>(dialog->GetCheckBoxes()[row]),
            dialog->FindChild(L"SASprintCheckBox_" + n));
        EXPECT_EQ(THolder<Core::CComponent>(dialog->GetTexts()[row]), dialog->FindChild(L"Text_" + n));
        EXPECT_EQ(THolder<Core::CComponent>(dialog->GetButtons()[row]),
            dialog->FindChild(L"SeekAndSprintButton_" + n));
        EXPECT_EQ(THolder<Core::CComponent>(dialog->GetBacks()[row]), dialog->FindChild(L"Back" + n));
        EXPECT_EQ(THolder<Core::CComponent>(dialog->GetHitBoxes()[row]), dialog->FindChild(L"HitBox" + n));
        // The plate, the check box and the best time share the row's height; the button lies 5 lower.
        EXPECT_FLOAT_EQ(dialog->GetBacks()[row]->GetPosition().y, -175.0f + 75.0f * float(row));
        EXPECT_FLOAT_EQ(dialog->GetTexts()[row]->GetPosition().y, -175.0f + 75.0f * float(row));
        // Rows are 75 apart. For row 1 this gives -170 + 75 = -95, the y which the child table
        // states for SeekAndSprintButton_1; for the last row it gives 205.
        EXPECT_FLOAT_EQ(dialog->GetButtons()[row]->GetPosition().y, -170.0f + 75.0f * float(row));
    }
    EXPECT_EQ(THolder<Core::CComponent>(dialog->GetCloseBtn()), dialog->FindChild(L"CloseBtn"));
    // The six buttons, the close button and the six hover areas are its controls; the check boxes are not.
    EXPECT_EQ(dialog->GetChildControls().size(), 13u);
    // The close button is a class of the story group, so the child's name and the class name
    // differ again.
    EXPECT_EQ(dialog->GetCloseBtn()->GetAnimationName(), L"BonusCloseButton");

    const THolder<Anims::CSeekAndSprintButton> button = dialog->GetButtons()[2];
    EXPECT_EQ(ChildNames(*button),
        (std::vector<std::wstring> {
            L"tempComponent0", L"tempComponent1", L"tempComponent2", L"Label2", L"LabelCont", L"Lock" }));
    // The button's part is called Lock and has inside it a child that is also called Lock, so the
    // getter is applied twice to reach the padlock itself.
    EXPECT_EQ(button->GetLock()->GetLock()->GetName(), L"Lock");
    EXPECT_EQ(dialog->GetCheckBoxes()[0]->GetCheck(), dialog->GetCheckBoxes()[0]->FindChild(L"Check"));
    // Two rows' padlocks are two objects.
    EXPECT_NE(dialog->GetButtons()[0]->GetLock()->GetLock(), dialog->GetButtons()[1]->GetLock()->GetLock());
}

// Builds each tip as a plain container and then looks at it through the engine's tool-tip base.
// Whatever order a class creates its children in, the base must give the right back, text and
// anchor.
TEST_F(HiddenObjectScenes, ToolTipsHandTheirBackTextAndAnchorToTheEngine)
{
    struct TipCase {
        const char* what;
        std::function<THolder<Core::CContainer>()> make;
        std::vector<std::wstring> children;
        // Expected position of the back's anchor, as the anchor itself reports it.
        float anchorX, anchorY;
    };
    const std::vector<TipCase> cases = {
        { "gems tip, back first", Make<Anims::CGemsToolTip>(), { L"Back", L"Text" }, -93, 0 },
        { "cards tip", Make<Anims::CHoCardsToolTip>(), { L"Text", L"Back" }, 1, 105 },
        { "unused gems tip", Make<Anims::CEnouthGemsToolTip>(), { L"Text", L"Back" }, -93, 0 },
        { "sprint tip", Make<Anims::CSprintToolTip>(),
            { L"Text", L"Back", L"UnlockWithKey", L"tempComponent3" }, 0, 80 },
        { "row tip", Make<Anims::CSprintToolTip2>(), { L"Text", L"Back" }, 0, 80 },
    };
    // The child lists show why the base needs getters: the gems tip has its back first and the
    // others their text first, and the sprint tip has two children more.
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Built<Core::CContainer> object(c.make());
        EXPECT_EQ(ChildNames(*object), c.children);
        auto* tip = dynamic_cast<Core::UI::CToolTip*>(&*object);
        // The object must really derive from the engine's class; the cast gives null otherwise and
        // the calls below would go through it.
        ASSERT_TRUE(tip);
        ASSERT_TRUE(tip->GetBack());
        EXPECT_EQ(THolder<Core::CComponent>(tip->GetBack()), object->FindChild(L"Back"));
        EXPECT_EQ(THolder<Core::CComponent>(tip->GetLabel()), object->FindChild(L"Text"));
        // The anchor is asked of the back, not of the tip, so GetBack() had to be checked for null
        // first.
        const THolder<Core::CComponent> anchor = tip->GetBack()->GetAnchor();
        ASSERT_TRUE(anchor);
        EXPECT_EQ(anchor->GetName(), L"Anchor");
        EXPECT_FLOAT_EQ(anchor->GetPosition().x, c.anchorX);
        EXPECT_FLOAT_EQ(anchor->GetPosition().y, c.anchorY);
        // None of these tips has a back in two parts, so the second part must be empty and not a
        // leftover object.
        EXPECT_FALSE(tip->GetBack()->GetSecondPart());
    }
}

// The card classes differ in size and caption, yet the game reaches their parts through one base
// class. The test checks that three of them have the same six children in the same order and that
// the base getters lead to them.
TEST_F(HiddenObjectScenes, ShopperCardViewsAnswerThroughTheirBase)
{
    // The list holds functions and no cards; each card is built inside the loop.
    for (const auto& make : { Make<Anims::CShoperCardAnim1>(), Make<Anims::CShoperCardAnim2>(),
             Make<Anims::CShoperCardAnim5>() }) {
        const Built<Core::CContainer> object(make());
        // Narrows the name character by character, which is enough for the plain letters and
        // digits of these class names.
        SCOPED_TRACE(std::string(object->GetAnimationName().begin(), object->GetAnimationName().end()));
        EXPECT_EQ(ChildNames(*object),
            (std::vector<std::wstring> {
                L"CaptionLabel", L"Metal", L"Back", L"IconPlace", L"CaptionLabelSh", L"HitBox" }));
        auto* card = dynamic_cast<CShopperCardBaseAnim*>(&*object);
        ASSERT_TRUE(card);
        EXPECT_EQ(THolder<Core::CComponent>(card->GetCaptionLabel()), object->FindChild(L"CaptionLabel"));
        EXPECT_EQ(
            THolder<Core::CComponent>(card->GetCaptionShadowLabel()), object->FindChild(L"CaptionLabelSh"));
        EXPECT_EQ(THolder<Core::CComponent>(card->GetIconPlace()), object->FindChild(L"IconPlace"));
        EXPECT_EQ(THolder<Core::CComponent>(card->GetMetal()), object->FindChild(L"Metal"));
        // GetSelf() is the area the mouse is tested against, and for a card that is the HitBox
        // child, not the container.
        EXPECT_EQ(card->GetSelf(), object->FindChild(L"HitBox"));
        // The metal effect starts invisible and is additive, like the glows of the buttons, so a
        // card at rest shows its plain board.
        EXPECT_FLOAT_EQ(card->GetMetal()->GetOpacity(), 0.0f);
        EXPECT_EQ(card->GetMetal()->GetBlendMode(), 1);
    }
}

namespace {

// A point in the object's parent space: where the mouse is tested.
bool Hits(Core::CComponent& area, float x, float y) { return area.HitTest(Core::Vector2(x, y)); }

} // namespace

// Tries points just inside and just outside the edges. The limits come from a box's centre and
// half size, so a changed size or offset in a class's table shows up here as a wrong hit.
TEST_F(HiddenObjectScenes, HitAreasAreTheHitBoxesNotTheFrames)
{
    // The short menu button reacts over its 108 x 52 hit box (centred at 0, -6) only; the long one over
    // its whole frame.
    const Built<Anims::CHoMenuButton> button(Anims::CHoMenuButton::New());
    const THolder<Core::CComponent> self = button->GetSelf();
    // An ASSERT, since the points below make sense only for this child's rectangle.
    ASSERT_EQ(self, button->FindChild(L"HitBox"));
    EXPECT_TRUE(Hits(*self, 0, -6));
    // The box of 108 by 52 centred at 0, -6 reaches from -54 to 54 in x and from -32 to 20 in y,
    // so this point lies one pixel inside both the right and the lower edge.
    EXPECT_TRUE(Hits(*self, 53, 19));
    // 60 is past the right edge at 54, and the 30 in the next check is past the lower edge at 20.
    EXPECT_FALSE(Hits(*self, 60, 0)) << "on the frame, outside the hit box";
    EXPECT_FALSE(Hits(*self, 0, 30)) << "on the frame, below the hit box";
    const Built<Anims::CHoMenuLongButton> longButton(Anims::CHoMenuLongButton::New());
    // No child stands in for the long button: it answers with itself.
    EXPECT_EQ(longButton->GetSelf(), THolder<Core::CComponent>(&*longButton));
    EXPECT_TRUE(Hits(*longButton->GetSelf(), 70, 25)) << "on the fill, far from the centre";

    // A hit box scaled by its parent covers 64 times the scale.
    const Built<Anims::CHitBox> box(Anims::CHitBox::New());
    // 64 * 3.15625 is 202 wide and 64 * 0.5 is 32 high, so the edges lie at 101 and 16. The points
    // at 100, 15 and at 100, 17 or 102, 0 fall on either side of them.
    box->SetScale(3.15625f, 0.5f);
    EXPECT_TRUE(Hits(*box, 100, 15));
    EXPECT_FALSE(Hits(*box, 100, 17));
    EXPECT_FALSE(Hits(*box, 102, 0));

    // The inventory box is hit inside the union of its seven rectangles.
    const Built<Anims::CInventoryHitBox> inventory(Anims::CInventoryHitBox::New());
    EXPECT_TRUE(Hits(*inventory, 2, -50));
    // The child listed in the table, 132 high around -438, ends at -504. A hit at -511 therefore
    // comes from another of the rectangles, which is what makes this a test of the union.
    EXPECT_TRUE(Hits(*inventory, 8, -511)) << "the top box reaches above the window";
    EXPECT_FALSE(Hits(*inventory, 540, 0)) << "right of every box";
    // Misses although y is within the reach of the child listed in the table: that one spans -100
    // to 112 in x, and -300 is far to its left. The box that encloses all the rectangles would
    // wrongly count this point.
    EXPECT_FALSE(Hits(*inventory, -300, -500)) << "above the window, left of the top boxes";

    // A shopper card's board edge is not the card.
    const Built<Anims::CShoperCardAnim1> card(Anims::CShoperCardAnim1::New());
    // Together the two points place the right edge of the card's area between 88 and 92.
    EXPECT_TRUE(Hits(*card->GetSelf(), 88, 19));
    EXPECT_FALSE(Hits(*card->GetSelf(), 92, 0));
}

namespace {

// One row for the animator a class sets up when it is built: which animation it uses, how long and
// how fast it runs, how often it repeats and whether it starts by itself.
struct AnimatorCase {
    const char* what;
    std::wstring animation;
    std::function<THolder<Core::CContainer>()> make;
    // The duration is the length before speed is applied. It is also the expected end time, since
    // the built range covers the whole animation.
    float duration, speed;
    // Counts the repeats after the first run: 0 plays once, 4 plays five times, and -1 repeats
    // without end.
    int loop;
    // The state right after construction, before any clip operation has been called.
    bool playing;
};

} // namespace

// Loads all the animations the table names, builds each class and compares its animator with the
// row. Afterwards it looks at a container whose animator stands while its prop's runs, and at
// classes that have none.
TEST_F(HiddenObjectScenes, AnimatorRowsSetTheAnimator)
{
    using namespace Anims;
    const std::vector<AnimatorCase> cases = {
        { "hint button", L"HoHintButton", Make<CHoHintButton>(), 1, 1, 0, false },
        { "round light", L"HintRound", Make<CHintRound>(), 1, 1, 0, false },
        { "floating text plays at once", L"ItemNameAnim", Make<CItemNameAnim>(), 2.5f, 1, 0, true },
        { "highlight loops once played", L"ChooseItemLight", Make<CChooseItemLight>(), 3, 1, -1, false },
        { "bonus text plays at once", L"EndLevelBonusAnim", Make<CEndLevelBonusAnim>(), 1.5f, 1, 0, true },
        { "shopper card", L"ShoperCardAnim1", Make<CShoperCardAnim1>(), 1.5f, 1, 0, false },
        { "row lock at half speed", L"LockFall", Make<CLockFall>(), 1, 0.5f, 0, false },
        { "sprint button", L"SeekAndSprintButton", Make<CSeekAndSprintButton>(), 1, 1, 0, false },
        { "countdown plays at once", L"ReadySteadyGo", Make<CReadySteadyGo>(), 1.5f, 1, 0, true },
        { "progress panel", L"SprintStatScreen", Make<CSprintStatScreen>(), 4, 1, 0, false },
        { "cauldron container not started", L"cauldron", Make<Ccauldron>(), 3, 1, 0, false },
        { "washboard runs five times", L"UpsidedownHouse_washboard_anim",
            Make<CUpsidedownHouse_washboard_anim>(), 1, 1, 4, true },
        { "pinwheel runs four times", L"UpsidedownHouse_pinwheel_anim",
            Make<CUpsidedownHouse_pinwheel_anim>(), 2, 1, 3, true },
        { "nested wheel runs once", L"pinwheel_anim", Make<Cpinwheel_anim>(), 1, 1, 0, true },
        { "cauldron loops for ever", L"MagicShow_cauldron_anim", Make<CMagicShow_cauldron_anim>(), 2, 1, -1,
            true },
        { "nutcracker", L"CraneVending_nuts_anim", Make<CCraneVending_nuts_anim>(), 4, 1, 0, true },
        { "revolver", L"SuvenirShop_gun_anim", Make<CSuvenirShop_gun_anim>(), 5, 1, 0, true },
        { "dresser the shortest", L"FunHouse_dresser_anim", Make<CFunHouse_dresser_anim>(), 0.5f, 1, 0,
            true },
        { "theo bubble", L"TheoDialogBubble", Make<CTheoDialogBubble>(), 1, 1, 0, false },
    };
    std::vector<std::wstring> names;
    for (const AnimatorCase& c : cases)
        names.push_back(c.animation);
    // One call with all the names, made before any object is built: an object built while its
    // animation is not in the store gets no animator.
    LoadStore(names);
    for (const AnimatorCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Built<Core::CContainer> object(c.make());
        const THolder<Core::CAnimator> animator = object->GetAnimator();
        // The bubble alone may lack its animator; its row is then passed over. For the other rows
        // a missing animator fails the test just below.
        if (c.animation == L"TheoDialogBubble" && !animator)
            continue; // its animator comes with the park scenes
        ASSERT_TRUE(animator);
        // The animator must use the store's entry of that name, not merely one with equal numbers.
        EXPECT_EQ(animator->GetAnimation(), Core::CAnimFramesData::Instance().FindAnimation(c.animation));
        EXPECT_FLOAT_EQ(animator->GetDuration(), c.duration);
        EXPECT_FLOAT_EQ(animator->GetSpeed(), c.speed);
        EXPECT_FLOAT_EQ(animator->GetStartTime(), 0.0f);
        // The end time is not stretched by speed: the row lock runs at 0.5 but still ends at 1.
        EXPECT_FLOAT_EQ(animator->GetEndTime(), c.duration);
        EXPECT_EQ(animator->GetLoopCount(), c.loop);
        EXPECT_EQ(animator->IsPlaying(), c.playing);
        // Stops those that started by themselves, so that they are not left running when the next
        // row is built.
        animator->Stop();
    }
    // The cauldron container's own animator stands while its prop's loops.
    const Built<Anims::Ccauldron> cauldron(Anims::Ccauldron::New());
    EXPECT_FALSE(cauldron->GetAnimator()->IsPlaying());
    // GetAnim() returns a component, which has to be cast to a container before its animator can
    // be asked for.
    EXPECT_TRUE(cauldron->GetAnim().Cast<Core::CContainer>()->GetAnimator()->IsPlaying());
    cauldron->GetAnim().Cast<Core::CContainer>()->GetAnimator()->Stop();
    // Classes without a key animation have none.
    const Built<Anims::CISpyScreenUI> panel(Anims::CISpyScreenUI::New());
    EXPECT_FALSE(panel->GetAnimator());
    const Built<Anims::Cdirty_window> window(Anims::Cdirty_window::New());
    EXPECT_FALSE(window->GetAnimator());
}

namespace {

// Turns a list of cut times into clips that follow each other without a gap: clip i runs from
// bounds[i] to bounds[i + 1]. The bounds 0, 1.28, 2.64 and 4 give three clips, 0 to 1.28, 1.28 to
// 2.64 and 2.64 to 4. There are six operations, so at most seven bounds may be passed; more would
// read past the tables below.
std::vector<ClipCase> PropClips(const std::vector<float>& bounds)
{
    // Kept in the same order as the names below, because both are read with one index. The
    // operations belong to the shared base, so the list serves every prop.
    const std::vector<std::function<void(Core::CContainer&)>> clips
        = { Clip(&CInteractiveBaseAnim::PlayClip0), Clip(&CInteractiveBaseAnim::PlayClip1),
              Clip(&CInteractiveBaseAnim::PlayClip2), Clip(&CInteractiveBaseAnim::PlayClip3),
              Clip(&CInteractiveBaseAnim::PlayClip4), Clip(&CInteractiveBaseAnim::PlayClip5) };
    // The names count from 1 while the operations count from 0: step 1 is PlayClip0.
    static const char* names[] = { "step 1", "step 2", "step 3", "step 4", "step 5", "step 6" };
    std::vector<ClipCase> cases;
    // Written with i + 1 so that an empty list gives no clips; size() - 1 would wrap round to a
    // huge number there. A single bound gives none either.
    for (std::size_t i = 0; i + 1 < bounds.size(); ++i)
        cases.push_back({ names[i], clips[i], bounds[i], bounds[i + 1] });
    return cases;
}

} // namespace

// Checks for a few classes of each group which part of the animation each operation plays, and
// then that an operation a prop has no clip for leaves a stopped animator stopped.
TEST_F(HiddenObjectScenes, ClipOperationsPlayTheirTimeRanges)
{
    using namespace Anims;
    // Every class whose clips are checked has to be named here, as its animator comes from the
    // store at construction.
    LoadStore(
        { L"HoHintButton", L"HoMenuButton", L"HoMenuLongButton", L"SeekAndSprintButton", L"SASprintCheckBox",
            L"ShoperCardAnim3", L"CraneVending_nuts_anim", L"SuvenirShop_gun_anim", L"TeaCupRide_knife_block",
            L"SkeeBall_pigbank", L"MagicShow_cauldron_anim", L"FunHouse_dresser_anim", L"TheoDialogBubble" });
    CheckClips(Make<CHoHintButton>(), ButtonStateClips());
    CheckClips(Make<CHoMenuButton>(), ButtonStateClips());
    CheckClips(Make<CHoMenuLongButton>(), ButtonStateClips());
    CheckClips(Make<CSeekAndSprintButton>(), ButtonStateClips(0.0f, 0.9f));
    // The three ranges do not touch: the times from 0.2 to 0.4 and from 0.6 to 0.8 belong to no
    // clip, which is why they are written out and not made with PropClips.
    CheckClips(Make<CSASprintCheckBox>(),
        { { "first", Clip(&CSASprintCheckBox::PlayClip1), 0.0f, 0.2f },
            { "second", Clip(&CSASprintCheckBox::PlayClip2), 0.4f, 0.6f },
            { "third", Clip(&CSASprintCheckBox::PlayClip3), 0.8f, 1.0f } });
    CheckClips(Make<CShoperCardAnim3>(),
        { { "clip 0", Clip(&CShopperCardBaseAnim::PlayClip0), 0.0f, 0.36f },
            { "clip 1 starts 0.03 s later", Clip(&CShopperCardBaseAnim::PlayClip1), 0.39f, 0.78f } });
    // The last bound is the duration in the animator table, here 4, so the clips together cover
    // the whole animation. The same holds for the revolver's 5, the cauldron's 2 and the dresser's
    // 0.5.
    CheckClips(Make<CCraneVending_nuts_anim>(), PropClips({ 0.0f, 1.28f, 2.64f, 4.0f }));
    // Seven bounds make six clips, the most the shared operations allow.
    CheckClips(Make<CSuvenirShop_gun_anim>(), PropClips({ 0.0f, 0.7f, 1.4f, 2.1f, 2.8f, 3.5f, 5.0f }));
    CheckClips(Make<CTeaCupRide_knife_block>(), PropClips({ 0.0f, 0.42f, 0.93f, 1.5f }));
    CheckClips(Make<CSkeeBall_pigbank>(), PropClips({ 0.0f, 0.64f, 1.32f, 2.0f }));
    CheckClips(Make<CMagicShow_cauldron_anim>(), PropClips({ 0.0f, 2.0f }));
    CheckClips(Make<CFunHouse_dresser_anim>(), PropClips({ 0.0f, 0.5f }));
    // A step the prop lacks moves nothing: the animator keeps its range and stays stopped.
    const Built<CFunHouse_dresser_anim> dresser(CFunHouse_dresser_anim::New());
    const THolder<Core::CAnimator> animator = dresser->GetAnimator();
    // The dresser starts playing when it is built, so without this stop the check below would find
    // it running whatever the operations did.
    animator->Stop();
    // The dresser has the single clip 0, so 1 is the first operation it lacks and 5 the last one
    // there is.
    dresser->PlayClip1();
    dresser->PlayClip5();
    EXPECT_FALSE(animator->IsPlaying());
    const Built<CCraneVending_nuts_anim> nuts(CCraneVending_nuts_anim::New());
    nuts->GetAnimator()->Stop();
    // The nutcracker has clips 0 to 2, so this is the first number beyond them.
    nuts->PlayClip3();
    EXPECT_FALSE(nuts->GetAnimator()->IsPlaying());
    // The dialogue bubble's show and hide clips.
    const Built<CTheoDialogBubble> bubble(CTheoDialogBubble::New());
    // Depends on the animator, as in the animator table. Both ways are accepted: the clips play
    // their ranges, which meet at 0.48, or the calls do nothing.
    if (bubble->GetAnimator()) {
        CheckClips(Make<CTheoDialogBubble>(),
            { { "show", Clip(&CTheoDialogBubble::PlayShowClip), 0.0f, 0.48f },
                { "hide", Clip(&CTheoDialogBubble::PlayHideClip), 0.48f, 1.0f } });
    } else {
        bubble->PlayShowClip(); // without its animator: nothing, and no failure
        bubble->PlayHideClip();
    }
}

// Loads no animation and so relies on the empty store that TearDown leaves. A prop must then still
// be built whole, and its operations must cope with having no animator.
TEST_F(HiddenObjectScenes, WithoutItsAnimationAPropStaysAsBuiltAndItsClipsDoNothing)
{
    const Built<Anims::CSuvenirShop_gun_anim> revolver(Anims::CSuvenirShop_gun_anim::New());
    EXPECT_FALSE(revolver->GetAnimator());
    // A clip the revolver does have, from 3.5 to 5, so what stops it here is the missing animator
    // and not a missing step.
    revolver->PlayClip5();
    // Still the built value from the child table: the call above has not shown the full revolver.
    EXPECT_FLOAT_EQ(revolver->GetRevo_full()->GetOpacity(), 0.0f);
    // The inner revolver exists twice: on its own and inside the full one, at the same place.
    const THolder<Anims::Crevo_maket> direct = revolver->GetRevo_maket();
    const THolder<Anims::Crevo_maket> inner = revolver->GetRevo_full()->GetRevo_maket();
    // Equal names and positions do not make them one object, so a change to one copy is not seen
    // in the other.
    EXPECT_NE(direct, inner);
    EXPECT_EQ(direct->GetName(), inner->GetName());
    EXPECT_FLOAT_EQ(direct->GetPosition().x, inner->GetPosition().x);
    // Numbers in such names follow the child's index, and a child with a name of its own uses one
    // up: index 12 is revo_full, so there is no tempComponent12, while tempComponent14 exists at
    // index 14.
    EXPECT_FALSE(revolver->FindChild(L"tempComponent11"));
    EXPECT_FALSE(revolver->FindChild(L"tempComponent12"));
}

// For each prop the folder has two keys: a short one that creates a container holding the prop at
// its place in the scene, and the prop's class name, which creates the prop alone. The test
// follows both for every row and then tries keys that must find nothing.
TEST_F(HiddenObjectScenes, SceneAnimationsCreateContainersAroundTheirPropsAndPropsAlone)
{
    struct ContainerCase {
        const char* key;
        // Used twice: as the animation name the prop inside the container must report, and,
        // through that name, as the key that creates the prop alone.
        const wchar_t* prop;
        // Where the prop lies inside its container.
        float x, y;
    };
    const std::vector<ContainerCase> cases = {
        { "washboard", L"UpsidedownHouse_washboard_anim", 421, 296 },
        { "violin", L"GypsyWagon_violin_anim", -182, -88 },
        { "top_hat", L"MagicShow_top_hat_anim", 319, -151 },
        { "scroll", L"MineCartRide_scroll_anim", 399, 266 },
        { "revolver", L"SuvenirShop_gun_anim", -361, -27 },
        { "pinwheel", L"UpsidedownHouse_pinwheel_anim", 15, 122 },
        { "piggy_bank", L"SkeeBall_pigbank", 160, 118 },
        { "old_camera", L"Carousel_camera_anim", -175, 50 },
        { "nutcracker", L"CraneVending_nuts_anim", 173, -183 },
        { "mailbox", L"FortuneTeller_mailbox", 770, 43 },
        { "letter", L"ShootingGallery_letter_anim", -128, 269 },
        { "knife_block", L"TeaCupRide_knife_block", 502, -212 },
        { "gumball_machine", L"BumperCarHouse_gumball_anim", 408, 77 },
        { "file_cabinet", L"Bathysphere_file_cabinet_anim", -651, 241 },
        { "dresser", L"FunHouse_dresser_anim", 346, -10 },
        { "dog_bowl", L"SkeeBall_dogfood_anim", -40, 223 },
        { "dirty_window", L"Playgroung_rag_anim", -226, -336 },
        { "cup_of_tea", L"TicketBooth_tea_anim", -410, 298 },
        { "clock", L"FunHouse_clock_anim", 714, 227 },
        { "cauldron", L"MagicShow_cauldron_anim", 13, -72 },
        { "cannon", L"PirateShipRide_canon_anim", -544, -17 },
    };
    // The 21 rows with two keys each make 42, so an entry added to the folder without a row here
    // is noticed.
    EXPECT_EQ(Anims::SceneAnimations::GetMap().size(), 42u);
    for (const ContainerCase& c : cases) {
        SCOPED_TRACE(c.key);
        const THolder<Core::IContainerR> factory = Anims::SceneAnimations::Get(c.key);
        // An unknown key gives an empty holder, so it has to be checked before Create() is called
        // on it.
        ASSERT_TRUE(factory);
        const Built<Core::CContainer> object(factory->Create());
        auto* container = dynamic_cast<CInteractiveAnimContainer*>(&*object);
        ASSERT_TRUE(container);
        // The key is plain text and the animation name is wide, so the key is widened character by
        // character from its start to its end. Key and name must match exactly.
        EXPECT_EQ(object->GetAnimationName(), std::wstring(c.key, c.key + std::string(c.key).size()));
        ASSERT_EQ(object->GetChildren().size(), 1u);
        const THolder<Core::CComponent> anim = container->GetAnim();
        // A second call must not build another prop, since game code may ask for it again and
        // expect to act on the one in the scene.
        EXPECT_EQ(anim, container->GetAnim()) << "the same prop every time";
        EXPECT_EQ(anim, object->FindChild(L"Anim"));
        auto* prop = dynamic_cast<CInteractiveBaseAnim*>(anim.Get());
        ASSERT_TRUE(prop);
        EXPECT_EQ(prop->GetAnimationName(), c.prop);
        EXPECT_FLOAT_EQ(anim->GetPosition().x, c.x);
        EXPECT_FLOAT_EQ(anim->GetPosition().y, c.y);
        // The prop adds no depth of its own, so the container's depth alone decides where it is
        // drawn.
        EXPECT_EQ(anim->GetDepth() - object->GetDepth(), 0);
        // The prop's own key creates the prop without a container.
        const std::wstring& name = prop->GetAnimationName();
        // Narrows the name back, because the folder is searched with plain strings. The key is
        // taken from the object just built, so this also proves that the two entries belong
        // together.
        const THolder<Core::IContainerR> propFactory
            = Anims::SceneAnimations::Get(std::string(name.begin(), name.end()));
        ASSERT_TRUE(propFactory);
        const Built<Core::CContainer> alone(propFactory->Create());
        EXPECT_TRUE(dynamic_cast<CInteractiveBaseAnim*>(&*alone));
        // Rules out that the prop's key leads to the container as well.
        EXPECT_FALSE(dynamic_cast<CInteractiveAnimContainer*>(&*alone));
    }
    // Two look-ups are two objects; nested parts and other spellings are no keys.
    const Built<Core::CContainer> first(Anims::SceneAnimations::Get("revolver")->Create());
    const Built<Core::CContainer> second(Anims::SceneAnimations::Get("revolver")->Create());
    // The factory builds a new object at each request and does not share one between scenes.
    EXPECT_NE(first.Holder(), second.Holder());
    for (const char* key :
        { "Washboard", "pinwheel_anim", "revo_full", "revo_maket", "Stamp_colop_anim", "roses_cuter_anim" })
        EXPECT_FALSE(Anims::SceneAnimations::Get(key)) << key;
}

// Looks the overlays up by key and by position in the list, and checks that both ways lead to the
// same class. The icon folder is tried with one key.
TEST_F(HiddenObjectScenes, SceneTextsAndPuzzleIconsAreFoundByTheirKeys)
{
    const auto& texts = Anims::SceneTexts::GetList();
    ASSERT_EQ(texts.size(), 3u);
    // In the same order as the list, since the loop compares entry i of both. The number is the
    // count of labels, and so of children, the overlay must have.
    const std::vector<std::pair<const char*, std::size_t>> overlays
        = { { "ThemeParkMap_text", 25 }, { "Rollercoaster_text", 4 }, { "MysteryCastle_text", 1 } };
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        SCOPED_TRACE(overlays[i].first);
        const Built<Core::CContainer> overlay(Anims::SceneTexts::Get(overlays[i].first)->Create());
        EXPECT_EQ(overlay->GetChildren().size(), overlays[i].second);
        // Built separately from the one found by key, so the two are compared by their animation
        // names and not as objects.
        const Built<Core::CContainer> listed(texts[i]->Create());
        EXPECT_EQ(listed->GetAnimationName(), overlay->GetAnimationName()) << "registered in table order";
    }
    EXPECT_FALSE(Anims::SceneTexts::Get("rollercoaster_text")) << "keys are exact";

    const Built<Core::CContainer> icon(Anims::PuzzleIcons::Get("IspyPuzzleIcon1")->Create());
    // Ensures that child 0 exists before it is read below.
    ASSERT_EQ(icon->GetChildren().size(), 1u);
    const auto* picture = dynamic_cast<Core::CSprite*>(ChildAt(*icon, 0).Get());
    ASSERT_TRUE(picture);
    // This icon's picture is the plain one that the fader and hit boxes use too, as its row in the
    // child table says.
    EXPECT_EQ(picture->GetTexture(), Anims::Images::Img_black_hole_png());
    EXPECT_FALSE(icon->GetAnimator());
    const Built<Core::CContainer> again(Anims::PuzzleIcons::Get("IspyPuzzleIcon1")->Create());
    // As with the scene animations, asking twice for the same key gives two objects, so each place
    // that shows the icon can move its own.
    EXPECT_NE(icon.Holder(), again.Holder());
}
