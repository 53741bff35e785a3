// The menu family's generated classes build what their tables give: children in creation order with
// their kinds, transforms, depths, pictures and label settings, the members, the animator settings and
// the time ranges that the clip operations play. A few classes of each scene group stand for the rest.

#include "anims/extras/intro_outro/OutroClickTextAnim.h"
#include "anims/extras/intro_outro/OutroPhotoBack.h"
#include "anims/extras/tutorial/NextPageButton.h"
#include "anims/extras/tutorial/PrevPageButton.h"
#include "anims/extras/tutorial/tutorialScrollAnim.h"
#include "anims/hidden_object/HitBox.h"
#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "anims/menus/ActionPlaceAnim.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/CausticNode.h"
#include "anims/menus/ChangePlayerScreen.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/CreditsScreen.h"
#include "anims/menus/CreditsText.h"
#include "anims/menus/CreditsText2.h"
#include "anims/menus/Cursor1Check.h"
#include "anims/menus/Cursor2Check.h"
#include "anims/menus/Cursor3Check.h"
#include "anims/menus/CursorCheckBonus.h"
#include "anims/menus/CursorSlider.h"
#include "anims/menus/CursorTextBox.h"
#include "anims/menus/CursorsGroup.h"
#include "anims/menus/CustomCursorHint1.h"
#include "anims/menus/DealNewPopup.h"
#include "anims/menus/EditPlayerScreen.h"
#include "anims/menus/ExitText.h"
#include "anims/menus/FunhavenBtn.h"
#include "anims/menus/FunhavenLabel.h"
#include "anims/menus/GemGainAnim.h"
#include "anims/menus/HorizontalSlider.h"
#include "anims/menus/IngameOptionsScreen.h"
#include "anims/menus/LeftPanel.h"
#include "anims/menus/Leona.h"
#include "anims/menus/LeonaTemplate.h"
#include "anims/menus/LightEffect.h"
#include "anims/menus/ListBox.h"
#include "anims/menus/ListBoxItem.h"
#include "anims/menus/Loading3.h"
#include "anims/menus/LoadingProgress.h"
#include "anims/menus/LoadingProgressBar.h"
#include "anims/menus/LoadingScreen.h"
#include "anims/menus/LooseScreen.h"
#include "anims/menus/MainMenuImage.h"
#include "anims/menus/MainMenuLogo.h"
#include "anims/menus/MainMenu_Bugs.h"
#include "anims/menus/MessageScreen.h"
#include "anims/menus/MoreInfoButton.h"
#include "anims/menus/NetbookScreen.h"
#include "anims/menus/NewPlayerButton.h"
#include "anims/menus/OkButton.h"
#include "anims/menus/OptionsScreen.h"
#include "anims/menus/OptionsToolTip.h"
#include "anims/menus/OptionsToolTipBack.h"
#include "anims/menus/PauseScreen.h"
#include "anims/menus/Place.h"
#include "anims/menus/Plus1gemcont.h"
#include "anims/menus/RedButton.h"
#include "anims/menus/SliderCursor.h"
#include "anims/menus/TextBox.h"
#include "anims/menus/TutorClickToClose.h"
#include "anims/menus/TutorialCross.h"
#include "anims/menus/VerticalSlider.h"
#include "anims/menus/WinAnim.h"
#include "anims/menus/checkBox.h"
#include "anims/menus/checkBoxSmall.h"
#include "anims/menus/tutorialArrowAnim.h"
#include "anims/minigames/common/MiniGameScreenParent.h"
#include "anims/minigames/screen/MinigameResetButton.h"
#include "anims/minigames/screen/MinigameSkipButton.h"
#include "anims/park/MoneyCounterPanel.h"
#include "anims/story/BonusCloseButton.h"
#include "anims/story/BonusGoalsButton.h"
#include "anims/story/QuestList.h"
#include "core3/Action.h"
#include "tests/anims/SceneTree.h"
#include "core3/Animator.h"
#include "core3/BitmapFont.h"
#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/UI/CheckBox.h"
#include "core3/UI/ListBox.h"
#include "core3/UI/ListBoxItem.h"
#include "core3/UI/ProgressBar.h"
#include "core3/UI/RadioGroup.h"
#include "core3/UI/Slider.h"
#include "core3/UI/TextBox.h"
#include "core3/UI/ToolTip.h"
#include "screens/ActionPlace.h"
#include "screens/CursorCheckbox.h"
#include "screens/LogoLightsController.h"
#include "screens/MoneyCounter.h"

#include <cmath>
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

// One expected child: where it sits in the creation order, its transform and depth, and what it shows.
struct ChildCase {
    // Names the row in failure output. The loop passes it to SCOPED_TRACE, so it should tell rows
    // of the same class apart.
    const char* what = "";
    // A factory, not a finished object: the table is cheap to fill, and the test builds a fresh
    // parent for each row at the moment it checks it. Returning a CContainer holder lets unrelated
    // classes share one table.
    std::function<THolder<Core::CContainer>()> make;
    // Position in the parent's child list, which is the order of creation and not of drawing. The
    // test finds the child by this index and then checks its name, so inserting a child into a
    // scene moves the rows that follow it.
    std::size_t index = 0;
    std::wstring name;
    // For a sprite sx and sy hold its drawn width and height in pixels, such as 186 and 42 for the
    // red button's fill. For a label they are a plain factor, 1 for normal size.
    float x = 0, y = 0, sx = 1, sy = 1, opacity = 1;
    // Depth relative to the parent, not the absolute depth the child reports. It may be negative:
    // the credits caption's plate sits at -1, behind its parent's own depth.
    int depth = 0;
    // A sprite: its catalogue handle, tint and blend mode.
    std::function<THolder<Core::CTextureResource>()> image;
    // Shared by both kinds of row: the tint of a sprite or the text colour of a label.
    sf::Color colour = sf::Color::White;
    // Most sprite rows leave this at 0. The hidden glows expect 1, and the credits background,
    // which multiplies, expects 2. Label rows don't compare it.
    int blend = 0;
    // A label (image empty): its text (a key shows itself without a text table), font, alignments, box.
    std::wstring text;
    // Path of the font file. The test resolves it through Core::GetFont before comparing, because
    // the label hands back a font and not a path.
    std::string font;
    // The rows use 0 for left, 1 for right and 2 for centred text in h, as the two page button
    // captions (0 and 1) and the in-game version line (2) show. Vertically, 2 goes with the
    // centred captions and 0 with the longer credits block and the version lines.
    int h = 0, v = 0;
    float boxW = 0, boxH = 0;
    bool wrap = false;
    // Radians. Neither row helper takes a rotation, so a turned sprite gets it through
    // cases.back() after its row has been added; the other rows expect exactly no turn.
    float rotation = 0;
};

// Fills the fields common to both kinds of row. It leaves image empty, and an empty image is what
// makes the test treat a row as a label, so a sprite row has to set image afterwards.
ChildCase Place(const char* what, std::function<THolder<Core::CContainer>()> make, std::size_t index,
    std::wstring name, float x, float y, float sx, float sy, float opacity, int depth)
{
    ChildCase c;
    c.what = what;
    c.make = std::move(make);
    c.index = index;
    c.name = std::move(name);
    c.x = x;
    c.y = y;
    c.sx = sx;
    c.sy = sy;
    c.opacity = opacity;
    c.depth = depth;
    return c;
}

// Wraps T::New() in a callable and converts the result to a CContainer holder. Nothing is built
// until the callable runs, which matters because a class picks up its animator while it is being
// built: the store must be loaded before the call, not before Make.
template <class T> std::function<THolder<Core::CContainer>()> Make()
{
    return [] { return THolder<Core::CContainer>(T::New()); };
}

using Anims::Images::Img_black_hole_png;

// Returns a new table on each call. The rows keep the catalogue functions without calling them, so
// filling the table touches no texture; the first picture is asked for when a row is compared,
// after the suite has set up the catalogue.
std::vector<ChildCase> ChildCases()
{
    using namespace Anims;
    using namespace Anims::Images;
    // Caption colour shared by the red, OK, players and bonus goals rows. The page buttons use a
    // slightly different gold of their own further down.
    const sf::Color gold(251, 217, 5, 255);
    std::vector<ChildCase> cases;
    // Adds a sprite row. The w and h arguments land in sx and sy, since a sprite's scale is its
    // drawn size. Tint and blend come last and default to plain white and 0, so a row names them
    // just when the scene changes them.
    auto sprite = [&](const char* what, std::function<THolder<Core::CContainer>()> make, std::size_t index,
                      std::wstring name, float x, float y, float w, float h, float opacity, int depth,
                      THolder<Core::CTextureResource>& (*image)(), sf::Color colour = sf::Color::White,
                      int blend = 0) {
        ChildCase c = Place(what, std::move(make), index, std::move(name), x, y, w, h, opacity, depth);
        // Keeps the catalogue function and calls it later, returning the holder by value. The
        // picture is therefore looked up during the comparison and not while the table is being
        // filled.
        c.image = [image] { return image(); };
        c.colour = colour;
        c.blend = blend;
        cases.push_back(std::move(c));
    };
    // Adds a label row. Unlike the sprite helper it takes one scale for both axes, so the number
    // after it is already the opacity: in the win caption, 0.3, 0.2 and 1999 are scale, opacity
    // and depth. Mixing up the two argument orders still compiles.
    auto label
        = [&](const char* what, std::function<THolder<Core::CContainer>()> make, std::size_t index,
              std::wstring name, float x, float y, float s, float opacity, int depth, std::wstring text,
              std::string font, sf::Color colour, int h, int v, float boxW, float boxH, bool wrap) {
              ChildCase c = Place(what, std::move(make), index, std::move(name), x, y, s, s, opacity, depth);
              c.text = std::move(text);
              c.font = std::move(font);
              c.colour = colour;
              c.h = h;
              c.v = v;
              c.boxW = boxW;
              c.boxH = boxH;
              c.wrap = wrap;
              cases.push_back(std::move(c));
          };
    // Buttons: a literal caption, a key caption created second, an additive hidden glow.
    label("red button caption", Make<CRedButton>(), 0, L"Label", 0, 0, 1, 1, 2, L"Button",
        "Fonts/Tahoma_23.bin", gold, 2, 2, 170, 32, false);
    // The fill and the glow below share one picture and differ in tint, opacity and blend. Drawing
    // order comes from the depths, fill 0, glow 1 and caption 2, although the caption is the first
    // child created.
    sprite("red button tinted fill", Make<CRedButton>(), 2, L"NormalSprite", 0, 0, 186, 42, 1, 0,
        &Img_ui_MarketContinueButtonFill_png, sf::Color(255, 0, 0, 255));
    // Opacity 0 is the state straight after building, before a clip has played. The row would fail
    // if the glow were already visible on a new button.
    sprite("red button glow", Make<CRedButton>(), 3, L"MouseOverSprite", 0, 0, 186, 42, 0, 1,
        &Img_ui_MarketContinueButtonFill_png, sf::Color(255, 128, 128, 255), 1);
    // The expected text is the key itself, because the test loads no text table. A scene that
    // stored the translated words instead of the key would fail here.
    label("ok button key caption", Make<COkButton>(), 1, L"Label", 0, 0, 1, 1, 4, L"UI.btnOk",
        "Fonts/Tahoma_23.bin", gold, 2, 2, 124, 35, false);
    // The frame lies one step above the caption, 5 against 4, and it has a generated tempComponent
    // name, so the row reaches it by index.
    sprite("ok button unkept frame", Make<COkButton>(), 2, L"tempComponent2", 5, 6, 166, 72, 1, 5,
        &Img_ui_OkTop_png);
    // Check box, list item.
    sprite("small check box frame", Make<CcheckBoxSmall>(), 2, L"tempComponent2", 0, 0, 36, 36, 1, 3,
        &Img_ui_SmallRoundButtonTop_png);
    label("list row text", Make<CListBoxItem>(), 0, L"ItemText", 0, 0, 1, 1, 1, L"Text Label",
        "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 249, 42, false);
    // Main menu pieces: a drawn size with swapped sides, a hidden star, a half-transparent shadow.
    sprite("menu picture plant drawn 414 x 419", Make<CMainMenuImage>(), 4, L"Plant2", -8, 313, 414, 419, 1,
        12, &Img_MainMenu_MainMenuPlant2_png);
    // Built invisible: its opacity is 0 although it lies near the top of the picture at depth 19.
    sprite("menu picture star", Make<CMainMenuImage>(), 8, L"star", 226, -150, 42, 70, 0, 19,
        &Img_MainMenu_MainMenuStar_png);
    sprite("menu picture bottom rock", Make<CMainMenuImage>(), 9, L"BottomRock", -118, 479.5f, 339, 90, 1, 20,
        &Img_MainMenu_bottom_stone_png);
    sprite("figure shadow", Make<CLeona>(), 1, L"Shadow", -16, 342, 268, 138, 0.5f, 0,
        &Img_MainMenu_MainMenuCharacterShadow_png);
    // The same catalogue picture serves several unrelated rows, among them this one, the caret
    // bar, the gems, the faders and the pause veil. There it is the size, tint and opacity that
    // tell the children apart, so a match on the picture alone proves little.
    sprite("particle placeholder", Make<CMainMenu_Bugs>(), 0, L"tempComponent0", 0, 0, 64, 64, 0, 0,
        &Img_black_hole_png);
    // Loading: drawn smaller than the image; creation order differs from the depth order.
    sprite("loading picture 3", Make<CLoading3>(), 0, L"tempComponent0", 0, 0, 630, 399, 1, 0,
        &Img_Loading_loading_3_png);
    // Expected at index 2 but depth 1, so neither number can be worked out from the other. Its 4
    // by 64 size is the one it has when built, before a loading bar has set any progress.
    sprite("progress bar created last", Make<CLoadingProgress>(), 2, L"tempComponent2", -225, 0, 4, 64, 1, 1,
        &Img_ui_ProgressBar_png);
    // Captions: the exit caption's plate differs.
    sprite("exit caption plate", Make<CExitText>(), 0, L"tempComponent0", 0, -1, 320, 70, 0, 2,
        &Img_MainMenu_BtnMenuFill_png);
    // Same picture and size as the exit caption's plate, but at y 0 and depth -1 instead of y -1
    // and depth 2. Both plates start hidden, while the caption text is visible at once.
    sprite("credits caption plate", Make<CCreditsText>(), 0, L"tempComponent0", 0, 0, 320, 70, 0, -1,
        &Img_MainMenu_BtnMenuFill_png);
    label("credits caption text", Make<CCreditsText>(), 1, L"Text", 0, -5, 1, 1, 2, L"UI.btnCredits",
        "Fonts/PlayFont.bin", sf::Color::White, 2, 2, 320, 70, false);
    // Netbook dialog, panel.
    label("netbook message wraps", Make<CNetbookScreen>(), 1, L"tempComponent1", -2, -16, 1, 1, 1,
        L"UI.NotebookMessage", "Fonts/Tahoma_25.bin", sf::Color(253, 187, 29, 255), 2, 2, 462, 228, true);
    label("netbook click line", Make<CNetbookScreen>(), 2, L"ClickToClose", 82, 72, 1, 1, 2,
        L"UI.DialogClickToContinue", "Fonts/Calibri_18_Italic_real.bin", sf::Color::White, 1, 2, 272, 32,
        false);
    sprite("left panel back", Make<CLeftPanel>(), 1, L"Back", 0, 0, 210, 210, 1, 0,
        &Img_Minigames_MiniGameScreen_MinigameUiRightPanelBack_png);
    // Cursors and tutorial pointers.
    sprite("hint badge above the cursor", Make<CCustomCursorHint1>(), 0, L"tempComponent0", 5, 35, 18, 24, 1,
        1, &Img_ui_Cursors_Hint_png);
    sprite("hint cursor picture", Make<CCustomCursorHint1>(), 1, L"tempComponent1", 15, 26, 36, 52, 1, 0,
        &Img_ui_Cursors_Cursor1_png);
    sprite("caret bar", Make<CCursorTextBox>(), 0, L"tempComponent0", 0, 0, 2, 20, 1, 0, &Img_black_hole_png);
    sprite("tutorial cross tint", Make<CTutorialCross>(), 0, L"Cross", 0, 0, 24, 24, 0, 0,
        &Img_Tutorial_TutorialsCrossBack_png, sf::Color(249, 252, 139, 255));
    sprite("tutorial arrow", Make<CtutorialArrowAnim>(), 0, L"tempComponent0", 40, 0, 76, 84, 0.6f, 0,
        &Img_Tutorial_TutorialArrow_png);
    // Applies to the row just added, so this line must stay directly after the arrow's row. A row
    // placed between them would take the quarter turn, and the arrow would be expected upright.
    cases.back().rotation = -1.570796f;
    label("click to close", Make<CTutorClickToClose>(), 0, L"ClickToClose", -136, 0, 1, 1, 2,
        L"UI.clicktoclose", "Fonts/Calibri_18_Italic_real.bin", sf::Color::White, 1, 2, 272, 32, false);
    // Rewards and gains.
    label("win caption lower copy", Make<CWinAnim>(), 1, L"Text2", 0, 0, 0.3f, 0.2f, 1999, L"UI.ISpyComplete",
        "Fonts/Tahoma_25.bin", sf::Color::White, 2, 2, 250, 44, false);
    // Gem5 is at index 5, as Gem3 is at index 3 in the member test: index 0 belongs to a child
    // that comes before the gems.
    sprite("gem counter fifth gem", Make<CPlus1gemcont>(), 5, L"Gem5", -15, 2, 50, 52, 1, 0,
        &Img_black_hole_png);
    label("deal pop-up text", Make<CDealNewPopup>(), 1, L"tempComponent1", 0, -1, 0.9f, 1, 1,
        L"Minigames.dealnewpopup", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 285, 138, true);
    // Cross-promotion.
    sprite("promotion button hover back", Make<CFunhavenBtn>(), 3, L"BtnOver", -2, -1, 444, 90, 0, 1,
        &Img_black_hole_png, sf::Color(0, 80, 120, 255));
    // The border is the second child created, yet with depth 5 it lies above the hover back at 1
    // and the right caption at 2.
    sprite("promotion button border", Make<CFunhavenBtn>(), 1, L"Border", 1, 2, 466, 102, 1, 5,
        &Img_MainMenu_VAV_ButtonTop_png);
    label("promotion button right caption", Make<CFunhavenBtn>(), 5, L"Label2", 151, 0, 1, 1, 2,
        L"UI.gamesLbl", "Fonts/Calibri_25.bin", sf::Color::White, 0, 2, 100, 62, false);
    label("promotion item text", Make<CFunhavenLabel>(), 0, L"lbl", 0, 0, 1, 1, 0, L"UI.Fhvn_Kel2",
        "Fonts/Calibri_25.bin", sf::Color::White, 2, 2, 600, 226, true);
    // Cursor check boxes: the cursor picture is kept only by the first.
    sprite("second cursor box picture", Make<CCursor2Check>(), 3, L"tempComponent3", 1, 0, 36, 46, 1, 0,
        &Img_ui_Cursors_Cursor2_png);
    sprite("bonus cursor box check", Make<CCursorCheckBonus>(), 4, L"Check", 2, 0, 42, 52, 1, 2,
        &Img_ui_Cursors_CursorBonusPlace_png);
    // Screens and widgets.
    sprite("vertical slider track turned", Make<CVerticalSlider>(), 0, L"tempComponent0", 0, 0, 400, 10, 1, 0,
        &Img_ui_Line_png);
    // A 400 by 10 bar turned by a quarter stands upright. The value can't be swapped for the
    // arrow's 1.570796: EXPECT_FLOAT_EQ accepts a distance of 4 float steps, about 0.0000005 at
    // this size, and the two constants lie about 0.000004 apart.
    cases.back().rotation = 1.5708f;
    label("loading bar caption", Make<CLoadingProgressBar>(), 1, L"tempComponent1", 0, -5, 1, 1, 3,
        L"UI.Loading", "Fonts/Tahoma_25.bin", sf::Color(248, 193, 48, 255), 2, 0, 402, 45, false);
    label("message text", Make<CMessageScreen>(), 1, L"Text", 0, 0, 1, 1, 1, L"Text Label",
        "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 477, 164, false);
    // The caption key ends in _0, and the row expects exactly this key straight after building.
    // Its box is 558 wide and wraps, unlike the message screen's text just above.
    label("lost text wraps", Make<CLooseScreen>(), 2, L"Text", -2, -5, 1, 1, 1, L"minigames.loosetext_0",
        "Fonts/Tahoma_25.bin", sf::Color(255, 193, 40, 255), 2, 2, 558, 164, true);
    // Black at 0.8, so the scene below still shows through. The size is the full 1680 by 1050 area
    // that the credits and minigame faders use too.
    sprite("pause veil", Make<CPauseScreen>(), 0, L"Fade", 0, 0, 1680, 1050, 0.8f, 0, &Img_black_hole_png,
        sf::Color(0, 0, 0, 255));
    // Last argument 2 selects the multiplying blend. This is a different child from the fader
    // below: the background is opaque at depth 0 and lies one pixel off centre.
    sprite("credits background multiplies", Make<CCreditsScreen>(), 0, L"tempComponent0", -1, -1, 1680, 1050,
        1, 0, &Img_black_hole_png, sf::Color(0, 0, 0, 255), 2);
    // Present from the start but invisible. Depth 10000 keeps it above the rest of the screen when
    // its opacity is raised.
    sprite("credits fader on top", Make<CCreditsScreen>(), 2, L"Fader", 0, 0, 1680, 1050, 0, 10000,
        &Img_black_hole_png, sf::Color(0, 0, 0, 255));
    label("credits text above the button", Make<CCreditsText2>(), 0, L"Text2", 0, 150, 1, 1, 1,
        L"UI.Credits2", "Fonts/Tahoma_25.bin", sf::Color::White, 2, 0, 1200, 2000, false);
    label("tool tip text wraps", Make<COptionsToolTip>(), 1, L"Text", 141, -74, 1, 1, 1, L"Text Label",
        "Fonts/Tahoma_16.bin", sf::Color::White, 2, 2, 264, 138, true);
    sprite("leona template shows the upper 570 rows", Make<CLeonaTemplate>(), 0, L"tempComponent0", 0, 95,
        358, 570, 1, 0, &Img_Dialogs_Characters_leona_png_2);
    sprite("blue button hidden glow", Make<CBlueButton>(), 1, L"tempComponent1", -1, -1, 186, 44, 0, 1,
        &Img_ui_MarketAutoFillButtonFill_png, sf::Color::White, 1);
    // Options windows: captions right-aligned at 0.9, the gear above the header bar, the version line.
    label("options volume caption", Make<COptionsScreen>(), 3, L"SoundFxVol", -130, -160, 0.9f, 1, 1,
        L"UI.lblSoundFxVolume", "Fonts/Tahoma_23.bin", sf::Color::White, 1, 2, 240, 32, false);
    // The in-game window has the same gear at the same index, place and size, but at depth 2
    // instead of 4. The two windows are separate classes with tables of their own, so a change to
    // one doesn't carry over to the other.
    sprite("options gear", Make<COptionsScreen>(), 10, L"tempComponent10", -100, -251, 48, 38, 1, 4,
        &Img_ui_Options_Gears_png);
    label("options custom cursor caption wraps", Make<COptionsScreen>(), 24, L"CustomText", -86, -9, 1, 1, 1,
        L"UI.lblCustomCursor", "Fonts/Tahoma_16.bin", sf::Color::White, 0, 2, 139, 54, true);
    // Index 31 in both option windows, but the settings differ: visible, h 1 and depth 0 here;
    // hidden, h 2 and depth 1 in the in-game window.
    label("options version line", Make<COptionsScreen>(), 31, L"VersionLabel", 141, 216, 1, 1, 0,
        L"Text Label", "Fonts/Tahoma_16.bin", sf::Color(255, 255, 0, 255), 1, 0, 191, 28, false);
    sprite("in-game gear one step lower", Make<CIngameOptionsScreen>(), 10, L"tempComponent10", -100, -251,
        48, 38, 1, 2, &Img_ui_Options_Gears_png);
    label("in-game mirror caption hidden", Make<CIngameOptionsScreen>(), 29, L"MirrorModeText", 16, 158, 1, 0,
        1, L"UI.lblMirrorMode", "Fonts/Tahoma_16.bin", sf::Color::White, 0, 2, 170, 37, false);
    label("in-game version line centred and hidden", Make<CIngameOptionsScreen>(), 31, L"VersionLabel", -6,
        235, 1, 0, 1, L"Text Label", "Fonts/Tahoma_16.bin", sf::Color(255, 255, 0, 255), 2, 0, 393, 32,
        false);
    // Player screens: the header bar squeezed to 48 pixels, the name board under the text box.
    sprite("players header bar", Make<CChangePlayerScreen>(), 1, L"tempComponent1", 0, -248, 318, 48, 1, 0,
        &Img_ui_Options_Top_png);
    label("players caption", Make<CChangePlayerScreen>(), 2, L"tempComponent2", 48, -251, 1, 1, 0,
        L"UI.ProfilesScreenCaption", "Fonts/Tahoma_23.bin", gold, 0, 2, 190, 36, false);
    // Depth 1 puts the board below the PlayerName text box, which the option window test expects
    // at depth 2 and at almost the same place, -4, -48 against -8, -49.
    sprite("name board", Make<CEditPlayerScreen>(), 7, L"tempComponent7", -8, -49, 356, 48, 1, 1,
        &Img_ui_NameBoard_png);
    // Tutorial scroll: the cross picture above everything.
    sprite("tutorial scroll cross picture", Make<CtutorialScrollAnim>(), 3, L"tempComponent3", 159, -79.5f,
        20, 20, 1, 33, &Img_Tutorial_TutorialCross_png);
    label("tutorial scroll text", Make<CtutorialScrollAnim>(), 2, L"Text", 0, -2, 1, 1, 1,
        L"TUTORIAL.Tutorial_13", "Fonts/Tahoma_16.bin", sf::Color::White, 2, 2, 314, 140, true);
    // Anchors and the bonus buttons nested in the options.
    sprite("action anchor", Make<CActionPlaceAnim>(), 0, L"tempComponent0", 0, 0, 64, 64, 0, 0,
        &Img_black_hole_png);
    sprite("close button glow", Make<CBonusCloseButton>(), 2, L"tempComponent2", 0, 0, 62, 62, 0, 1,
        &Img_Bonus_CloseButtonFill_png, sf::Color::White, 1);
    // Last of the button's four children and at depth 0, below the glow at depth 1. The glow
    // brightens the caption as well when it appears, since it adds to what lies under it.
    label("close button caption last and unkept", Make<CBonusCloseButton>(), 3, L"tempComponent3", -1, -2, 1,
        1, 0, L"UI.btnX", "Fonts/Tahoma_25.bin", sf::Color(255, 205, 0, 255), 2, 2, 40, 48, false);
    label("bonus goals caption", Make<CBonusGoalsButton>(), 0, L"Label", 0, -1, 1, 1, 2, L"Button",
        "Fonts/Tahoma_23.bin", gold, 2, 2, 170, 32, false);
    // Tutorial page buttons: the captions grow away from their arrows.
    const sf::Color pageGold(246, 190, 35, 255);
    sprite("previous page arrow", Make<CPrevPageButton>(), 0, L"Arrow", 0, 0, 40, 68, 1, 1,
        &Img_Tutorial_ArrowLeft_png);
    // The two page captions mirror each other: x 262 with h 0 here, x -262 with h 1 on the next
    // button. Side and alignment have to change together, or the text starts at the far end of its
    // 462 pixel box.
    label("previous page caption left-aligned", Make<CPrevPageButton>(), 1, L"Text", 262, -1, 1, 1, 1,
        L"UI.previouspage", "Fonts/Tahoma_25.bin", pageGold, 0, 2, 462, 36, false);
    sprite("next page arrow", Make<CNextPageButton>(), 0, L"Arrow", 0, 0, 40, 66, 1, 1,
        &Img_Tutorial_ArrowRight_png);
    label("next page caption right-aligned", Make<CNextPageButton>(), 1, L"Text", -262, -1, 1, 1, 1,
        L"UI.nextpage", "Fonts/Tahoma_25.bin", pageGold, 1, 2, 462, 36, false);
    // Outro backdrop: the menu art at sizes of its own, two veils, the fader above everything.
    sprite("outro back drawn 1430 wide", Make<COutroPhotoBack>(), 0, L"tempComponent0", 125, 0, 1430, 1050, 1,
        -1, &Img_MainMenu_MainMenuBack_png);
    sprite("outro board shadow half transparent", Make<COutroPhotoBack>(), 5, L"tempComponent5", -235, 446,
        522, 108, 0.5f, 3, &Img_MainMenu_MainMenuBoardShadow_png);
    // The navy and black veils share depth 100, so depth alone doesn't order them; they differ by
    // creation index, 10 and 11. The fader at 1000 lies above both.
    sprite("outro navy veil", Make<COutroPhotoBack>(), 10, L"tempComponent10", 0, 0, 1680, 1050, 0.5f, 100,
        &Img_ui_Empty_png, sf::Color(0, 0, 128, 255));
    sprite("outro black veil", Make<COutroPhotoBack>(), 11, L"tempComponent11", 0, 0, 1690, 1060, 0.5f, 100,
        &Img_ui_Empty_png, sf::Color(0, 0, 0, 255));
    sprite("outro fader", Make<COutroPhotoBack>(), 12, L"Fader", 0, 0, 1690, 1070, 0, 1000,
        &Img_black_hole_png, sf::Color(0, 0, 0, 255));
    // Minigame frame: an invisible white ground, the help text, the black fader on top.
    sprite("minigame frame ground", Make<CMiniGameScreenParent>(), 0, L"tempComponent0", 0, 0, 1680, 1050, 0,
        0, &Img_black_hole_png);
    // The frame's pieces leave gaps in their depths: gears 1999, centre panel 2000, help text
    // 2002, side panels 2050, buttons 2060, money counter 2100 and the fader 11000. A new piece
    // has to fit between these for the fader to stay on top.
    sprite("minigame centre panel", Make<CMiniGameScreenParent>(), 2, L"Element1", 0, 435, 792, 178, 1, 2000,
        &Img_Minigames_MiniGameScreen_MinigameUiCenterPanel_png);
    sprite("minigame left gears", Make<CMiniGameScreenParent>(), 4, L"Element3", -300, 344, 180, 90, 1, 1999,
        &Img_ISpyScreen_GearsLeft_png);
    label("minigame help text wraps", Make<CMiniGameScreenParent>(), 5, L"HelpText", 2, 439, 1, 1, 2002,
        L"Help Text", "Fonts/Tahoma_16.bin", sf::Color::White, 2, 2, 745, 145, true);
    sprite("minigame fader", Make<CMiniGameScreenParent>(), 7, L"Fader", 0, 0, 1680, 1050, 0, 11000,
        &Img_black_hole_png, sf::Color(0, 0, 0, 255));
    sprite("money counter board", Make<CMoneyCounterPanel>(), 0, L"MoneyCounterBack", 0, 0, 200, 53, 1, 0,
        &Img_ISpyScreen_MoneyCounterBoard_png);
    sprite("money counter token icon", Make<CMoneyCounterPanel>(), 4, L"PuzzleToken", 30, -2, 22, 27, 1, 1,
        &Img_ISpyScreen_PuzzleTokenIcon_png);
    return cases;
}

class MenuScenes : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite. The comparisons call the image handles, so
    // the catalogue has to be ready by then.
    static void SetUpTestSuite() { InitImageCatalogue(); }
    // Runs after each test and loads the store with no names. One test expects classes to come out
    // without an animator and loads nothing itself, so animations left behind by a neighbour would
    // make its result depend on the order of the tests.
    void TearDown() override { LoadStore({}); }
};

} // namespace

TEST_F(MenuScenes, ChildRowsBuildTheirChildren)
{
    // Each row builds its own parent, even when several rows check the same class, so no row sees
    // changes made by another.
    for (const ChildCase& c : ChildCases()) {
        SCOPED_TRACE(c.what);
        const Built<Core::CContainer> object(c.make());
        // An ASSERT and not an EXPECT, because the next line indexes the list. A failure ends the
        // whole test, so the rows after a scene that has lost children are not reported until it
        // passes.
        ASSERT_LT(c.index, object->GetChildren().size());
        const THolder<Core::CComponent> child = ChildAt(*object, c.index);
        EXPECT_EQ(child->GetName(), c.name);
        EXPECT_FLOAT_EQ(child->GetPosition().x, c.x);
        EXPECT_FLOAT_EQ(child->GetPosition().y, c.y);
        EXPECT_FLOAT_EQ(child->GetScale().x, c.sx);
        EXPECT_FLOAT_EQ(child->GetScale().y, c.sy);
        EXPECT_FLOAT_EQ(child->GetRotation(), c.rotation);
        EXPECT_FLOAT_EQ(child->GetOpacity(), c.opacity);
        EXPECT_EQ(child->GetDepth() - object->GetDepth(), c.depth); // AddChild adds the parent's depth
        // The row's kind is decided here: with an image the child must be a sprite, without one a
        // label. A child of the wrong kind gives a null cast, and the ASSERT stops before it is
        // used.
        if (c.image) {
            const auto* sprite = dynamic_cast<Core::CSprite*>(child.Get());
            ASSERT_TRUE(sprite);
            EXPECT_EQ(sprite->GetTexture(), c.image());
            EXPECT_EQ(sprite->GetColor(), c.colour);
            EXPECT_EQ(sprite->GetBlendMode(), c.blend);
        } else {
            const auto* label = dynamic_cast<Core::CLabel*>(child.Get());
            ASSERT_TRUE(label);
            EXPECT_EQ(label->GetText(), c.text);
            // Equal when the label holds the very font that the path resolves to, so a label with
            // another font of the same size would fail.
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

TEST_F(MenuScenes, ChildrenComeInCreationOrderAndFillTheMembers)
{
    const Built<Anims::COkButton> ok(Anims::COkButton::New());
    // The list is compared whole, so a missing, extra or swapped child fails. The table rows above
    // can't show that, as each looks at a single index.
    EXPECT_EQ(ChildNames(*ok),
        (std::vector<std::wstring> {
            L"MouseOverSprite", L"Label", L"tempComponent2", L"tempComponent3", L"Over" }));
    // The getter returns a holder of a more exact type. Converting it to a CComponent holder lets
    // it be compared with FindChild, and equality then means the member points at the child in the
    // tree and not at a second object.
    EXPECT_EQ(THolder<Core::CComponent>(ok->GetOver()), ok->FindChild(L"Over"));

    const Built<Anims::CMainMenuImage> image(Anims::CMainMenuImage::New());
    EXPECT_EQ(image->GetChildren().size(), 10u);
    EXPECT_EQ(THolder<Core::CComponent>(image->GetCoralLeft()), ChildAt(*image, 7));
    // Both lists belong to the class but get nothing while the scene is built, so code that reads
    // them has to expect them empty at first.
    EXPECT_TRUE(image->GetFirstList().empty());
    EXPECT_TRUE(image->GetSecondList().empty());

    const Built<Anims::CLeona> leona(Anims::CLeona::New());
    EXPECT_EQ(ChildNames(*leona),
        (std::vector<std::wstring> { L"Body", L"Shadow", L"Hair", L"Tail", L"Star", L"Scarf1", L"Scarf2" }));

    const Built<Anims::CPlus1gemcont> gems(Anims::CPlus1gemcont::New());
    EXPECT_EQ(THolder<Core::CComponent>(gems->GetGem3()), ChildAt(*gems, 3));
    EXPECT_EQ(gems->GetText()->GetText(), L"3");

    const Built<Anims::CFunhavenLabel> item(Anims::CFunhavenLabel::New());
    EXPECT_EQ(THolder<Core::CComponent>(item->GetLbl()), ChildAt(*item, 0));

    const Built<Anims::CPlace> place(Anims::CPlace::New());
    EXPECT_EQ(ChildNames(*place), (std::vector<std::wstring> { L"tempComponent0" }));
}

TEST_F(MenuScenes, BaseAccessorsHandOutTheirChildren)
{
    const Built<Anims::CcheckBoxSmall> box(Anims::CcheckBoxSmall::New());
    // The calls go through a reference to the engine base on purpose. Engine code knows just this
    // type, so the test shows that the generated class passes its own child up through the base
    // accessor.
    Core::UI::CCheckBox& checkBox = *box;
    EXPECT_EQ(checkBox.GetCheckMark(), box->FindChild(L"Check"));

    const Built<Anims::CListBoxItem> row(Anims::CListBoxItem::New());
    Core::UI::CListBoxItem& item = *row;
    EXPECT_EQ(item.GetLabel(), row->FindChild(L"ItemText"));
    // Sets and reads the text through the base. The row has to have handed its ItemText label to
    // the base for this to work.
    item.SetText(L"Ada");
    EXPECT_EQ(item.GetText(), L"Ada");

    const Built<Anims::CExitText> exit(Anims::CExitText::New());
    EXPECT_EQ(exit->GetText(), exit->FindChild(L"Text"));
    const Built<Anims::CTutorialCross> cross(Anims::CTutorialCross::New());
    EXPECT_EQ(cross->GetCross(), cross->FindChild(L"Cross"));
}

namespace {

// A nested generated child: its place, scale and depth, its own animation name and the parent's name.
void ExpectNested(const THolder<Core::CComponent>& child, const wchar_t* animation, const wchar_t* name,
    float x, float y, float sx, float sy, int depth)
{
    SCOPED_TRACE(name);
    // A null child casts to null as well, so a child that is absent and one that isn't a container
    // end in the same ASSERT. That ASSERT leaves this helper and not the calling test, which goes
    // on with its next check.
    auto* nested = dynamic_cast<Core::CContainer*>(child.Get());
    ASSERT_TRUE(nested);
    // Two different names: the animation name comes from the nested class, the component name from
    // the scene that places it. For the credits block they are CreditsText2 and CreditsText, and
    // lookups in the parent go by the second.
    EXPECT_EQ(nested->GetAnimationName(), animation);
    EXPECT_EQ(nested->GetName(), name);
    EXPECT_FLOAT_EQ(nested->GetPosition().x, x);
    EXPECT_FLOAT_EQ(nested->GetPosition().y, y);
    EXPECT_FLOAT_EQ(nested->GetScale().x, sx);
    EXPECT_FLOAT_EQ(nested->GetScale().y, sy);
    // Subtracts the depth of the direct parent, not of the outermost scene. A child two levels
    // down is therefore checked against the number in its own parent's table.
    EXPECT_EQ(nested->GetDepth() - nested->GetParent()->GetDepth(), depth);
}

} // namespace

TEST_F(MenuScenes, ScenesNestTheirWidgetsAndHandThemToTheirBases)
{
    const Built<Anims::CHorizontalSlider> slider(Anims::CHorizontalSlider::New());
    Core::UI::CSlider& horizontal = *slider;
    EXPECT_EQ(THolder<Core::CComponent>(horizontal.GetThumb()), slider->FindChild(L"Cursor"));
    // This slider has a thumb but no fill, so code that works on sliders through the base must
    // cope with an empty fill.
    EXPECT_FALSE(horizontal.GetFill());
    ExpectNested(slider->FindChild(L"Cursor"), L"SliderCursor", L"Cursor", -107, 0, 0.8f, 0.8f, 0);

    const Built<Anims::CVerticalSlider> scroll(Anims::CVerticalSlider::New());
    Core::UI::CSlider& vertical = *scroll;
    EXPECT_EQ(THolder<Core::CComponent>(vertical.GetThumb()), scroll->FindChild(L"Cursor"));
    ExpectNested(scroll->FindChild(L"Cursor"), L"CursorSlider", L"Cursor", 0, -190, 1, 1, 0);

    const Built<Anims::CLoadingProgressBar> loading(Anims::CLoadingProgressBar::New());
    Core::UI::CProgressBar& bar = *loading;
    EXPECT_EQ(THolder<Core::CComponent>(bar.GetFill()), loading->FindChild(L"Progress"));
    ExpectNested(loading->FindChild(L"Progress"), L"LoadingProgress", L"Progress", -2, 1, 1, 1, 0);

    const Built<Anims::CTextBox> text(Anims::CTextBox::New());
    Core::UI::CTextBox& box = *text;
    EXPECT_EQ(THolder<Core::CComponent>(box.GetLabel()), text->FindChild(L"Edit"));
    EXPECT_EQ(THolder<Core::CComponent>(box.GetCaret()), text->FindChild(L"Cursor"));

    const Built<Anims::COptionsToolTip> tip(Anims::COptionsToolTip::New());
    Core::UI::CToolTip& toolTip = *tip;
    // ASSERT because the back is dereferenced just below to reach its anchor.
    ASSERT_TRUE(toolTip.GetBack());
    EXPECT_EQ(THolder<Core::CComponent>(toolTip.GetBack()), tip->FindChild(L"Back"));
    EXPECT_EQ(THolder<Core::CComponent>(toolTip.GetLabel()), tip->FindChild(L"Text"));
    // The anchor is a child of the back and not of the tip itself, so -158, -89 is its place
    // inside the back, and its depth is relative to the back.
    ExpectNested(toolTip.GetBack()->GetAnchor(), L"Place", L"Anchor", -158, -89, 1, 1, 0);

    const Built<Anims::CMessageScreen> message(Anims::CMessageScreen::New());
    ExpectNested(message->FindChild(L"OkButton"), L"ButtonBase1", L"OkButton", 0, 105, 1, 1, 1);
    EXPECT_EQ(message->GetOkButton()->GetLabel()->GetText(), L"Clear obstacle");

    const Built<Anims::CLooseScreen> lost(Anims::CLooseScreen::New());
    // Creation order, in which NoButton comes first and YesButton last. Code that reaches these
    // buttons by index would mix them up; the names are the stable way.
    EXPECT_EQ(ChildNames(*lost),
        (std::vector<std::wstring> { L"NoButton", L"tempComponent1", L"Text", L"YesButton" }));
    ExpectNested(lost->FindChild(L"YesButton"), L"BlueButton", L"YesButton", -115, 110, 1, 1, 1);
    EXPECT_EQ(lost->GetYesButton()->GetLabel()->GetText(), L"Button");

    // The pause screen's figure is mirrored by a negative scale, and so is the template's pose.
    const Built<Anims::CPauseScreen> pause(Anims::CPauseScreen::New());
    ExpectNested(pause->FindChild(L"Leona"), L"LeonaTemplate", L"Leona", -157, 28, -0.5f, 0.5f, 0);
    // LEONA_0 is looked up inside the nested template, so its -1 is the pose's own x scale, while
    // the -0.5 above belongs to the template as the pause screen places it. The two signs are set
    // in different tables.
    ExpectNested(pause->GetLeona()->FindChild(L"LEONA_0"), L"LEONA_0", L"LEONA_0", -76, -285, -1, 1, 0);

    // The credits block is renamed by the screen that places it.
    const Built<Anims::CCreditsScreen> credits(Anims::CCreditsScreen::New());
    ExpectNested(credits->FindChild(L"CreditsText"), L"CreditsText2", L"CreditsText", -1, 1630, 1, 1, 0);
    ExpectNested(credits->GetCreditsText()->FindChild(L"CreditsButton"), L"CreditsButton", L"CreditsButton",
        0, 1164, 1, 1, 0);

    const Built<Anims::CNewPlayerButton> add(Anims::CNewPlayerButton::New());
    // Both factors are exact in binary, 149/32 and 5/8, so the comparison leaves no rounding to
    // allow for. Scaling the same Place class differently on each axis gives a wide, low area.
    ExpectNested(add->FindChild(L"Place"), L"Place", L"Place", 0, 0, 4.65625f, 0.625f, 0);

    // The cursor check boxes hand out their check mark and dark backing through their bases.
    const Built<Anims::CCursor2Check> second(Anims::CCursor2Check::New());
    CCursorCheckbox& cursorBox = *second;
    // DarkBack is reached through the cursor check box base and the check mark through its
    // CheckBox side; both must be the children found by name.
    EXPECT_EQ(cursorBox.GetCheckMark(), second->FindChild(L"Check"));
    EXPECT_EQ(cursorBox.GetDarkBack(), second->FindChild(L"DarkBack"));
    const Built<Anims::CCursor1Check> first(Anims::CCursor1Check::New());
    EXPECT_EQ(ChildNames(*first),
        (std::vector<std::wstring> { L"Frame", L"LightBack", L"DarkBack", L"Cursor", L"Check" }));
    EXPECT_EQ(THolder<Core::CComponent>(first->GetCursor()), first->FindChild(L"Cursor"));
}

TEST_F(MenuScenes, TheLogoHandsItsBulbsLampsFaderAndSpotToTheLightsController)
{
    const Built<Anims::CMainMenuLogo> logo(Anims::CMainMenuLogo::New());
    CLogoLightsController& lights = *logo;
    // The 30 children are 24 bulbs, 3 lamps, the back picture, the fader and the dark spot. Adding
    // a child to the logo breaks this count even when the controller doesn't use it.
    ASSERT_EQ(logo->GetChildren().size(), 30u);
    const auto& bulbs = lights.GetLightSprites();
    // Checked before front() and back(), which are undefined on an empty vector. Bulb names start
    // at tempComponent1 and list positions at 0, so position 23 is tempComponent24.
    ASSERT_EQ(bulbs.size(), 24u);
    EXPECT_EQ(bulbs.front(), logo->FindChild(L"tempComponent1"));
    EXPECT_EQ(bulbs.back(), logo->FindChild(L"tempComponent24"));
    const auto& lamps = lights.GetLampSprites();
    ASSERT_EQ(lamps.size(), 3u);
    // Lamp 3 is at position 2. The ASSERT on the size just above makes this index valid.
    EXPECT_EQ(lamps[2], THolder<Core::CComponent>(logo->GetLamp_3()));
    EXPECT_EQ(lights.GetFader(), logo->FindChild(L"Fader"));
    EXPECT_EQ(lights.GetDarkSpot(), logo->FindChild(L"DarkSpot"));
    // Only the picture shows after Build.
    for (const THolder<Core::CComponent>& child : logo->GetChildren())
        EXPECT_FLOAT_EQ(child->GetOpacity(), child->GetName() == L"Back" ? 1.0f : 0.0f) << child->GetName();
    // The third lamp repeats bulb 15's picture one pixel off its place.
    const auto* lamp = dynamic_cast<Core::CSprite*>(lamps[2].Get());
    ASSERT_TRUE(lamp);
    // The lamp is a second sprite with the same picture as a bulb, not the bulb itself, so
    // changing the opacity of one leaves the other alone.
    EXPECT_EQ(lamp->GetTexture(), Anims::Images::Img_MainMenu_Light15_png());
    EXPECT_FLOAT_EQ(lamp->GetPosition().x, 133.0f);
    EXPECT_EQ(lamp->GetDepth() - logo->GetDepth(), 3);

    const Built<Anims::CLoadingScreen> loading(Anims::CLoadingScreen::New());
    EXPECT_EQ(ChildNames(*loading),
        (std::vector<std::wstring> { L"Progress", L"TipText", L"Character", L"MainLogo", L"FirstLogo" }));
    ExpectNested(loading->FindChild(L"MainLogo"), L"MainMenuLogo", L"MainLogo", -485, -328, 1, 1, 2);
    EXPECT_EQ(THolder<Core::CComponent>(loading->GetMainLogo()), loading->FindChild(L"MainLogo"));
}

TEST_F(MenuScenes, WithoutItsAnimationAClassHasNoAnimatorAndItsClipsDoNothing)
{
    // No store is loaded here: the test depends on the empty store that TearDown leaves behind. A
    // clip call on such an object has to return without touching the missing animator.
    const Built<Anims::CRedButton> button(Anims::CRedButton::New());
    EXPECT_FALSE(button->GetAnimator());
    button->PlayStateClip1();
    const Built<Anims::CtutorialArrowAnim> arrow(Anims::CtutorialArrowAnim::New());
    // The clip is played before the animator is checked, the other way round from the button, so
    // this also shows that playing a clip doesn't create an animator late.
    arrow->PlayClip1();
    EXPECT_FALSE(arrow->GetAnimator());
}

namespace {

struct AnimatorCase {
    const char* what;
    // Used twice: to load the store and to look up the animation the animator must be bound to. A
    // misspelt name would leave the object without an animator.
    std::wstring animation;
    std::function<THolder<Core::CContainer>()> make;
    // Settings as they stand after building. start and end bound the range to play and needn't
    // cover the whole duration: the cursor check box has duration 1 but the range 0.74 to 1.
    float duration, speed, start, end;
    // 0 plays the range once and -1 repeats it without end, as for the blinking caret.
    int loop;
    // Whether the animator already runs after building. Buttons wait for a clip call, while the
    // win caption, the lost screen and the caret start by themselves.
    bool playing;
};

} // namespace

TEST_F(MenuScenes, AnimatorRowsSetTheAnimator)
{
    const std::vector<AnimatorCase> cases = {
        { "button", L"RedButton", Make<Anims::CRedButton>(), 1, 1, 0, 1, 0, false },
        { "list row", L"ListBoxItem", Make<Anims::CListBoxItem>(), 0.2f, 1, 0, 0.2f, 0, false },
        { "light overlay loops, half speed", L"LightEffect", Make<Anims::CLightEffect>(), 1, 0.5f, 0, 1, -1,
            false },
        { "caret blinks from the start", L"CursorTextBox", Make<Anims::CCursorTextBox>(), 0.4f, 1, 0, 0.4f,
            -1, true },
        { "win caption plays once for 4 s", L"WinAnim", Make<Anims::CWinAnim>(), 4, 1, 0, 4, 0, true },
        { "gem gain at 0.8", L"GemGainAnim", Make<Anims::CGemGainAnim>(), 1, 0.8f, 0, 1, 0, false },
        { "promotion button", L"FunhavenBtn", Make<Anims::CFunhavenBtn>(), 1, 1, 0, 1, 0, false },
        { "progress fill", L"LoadingProgress", Make<Anims::CLoadingProgress>(), 1, 1, 0, 1, 0, false },
        // A check box plays its enabled (leave) clip when it is initialised enabled.
        { "cursor check box, initialised", L"Cursor2Check", Make<Anims::CCursor2Check>(), 1, 1, 0.74f, 1, 0,
            true },
        { "horizontal slider", L"HorizontalSlider", Make<Anims::CHorizontalSlider>(), 1, 1, 0, 1, 0, false },
        { "lost screen plays once", L"LooseScreen", Make<Anims::CLooseScreen>(), 1, 1, 0, 1, 0, true },
        { "new player button", L"NewPlayerButton", Make<Anims::CNewPlayerButton>(), 1, 1, 0, 1, 0, false },
        { "logo at 0.3", L"MainMenuLogo", Make<Anims::CMainMenuLogo>(), 1, 0.3f, 0, 1, 0, false },
        { "previous page button", L"PrevPageButton", Make<Anims::CPrevPageButton>(), 1, 1, 0, 1, 0, false },
        { "next page button", L"NextPageButton", Make<Anims::CNextPageButton>(), 1, 1, 0, 1, 0, false },
    };
    // The names of all rows are collected first, so one LoadStore call covers the table and comes
    // before the first object is built. An object made earlier would have found no animation to
    // bind.
    std::vector<std::wstring> names;
    for (const AnimatorCase& c : cases)
        names.push_back(c.animation);
    LoadStore(names);
    for (const AnimatorCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Built<Core::CContainer> object(c.make());
        const THolder<Core::CAnimator> animator = object->GetAnimator();
        ASSERT_TRUE(animator);
        // Checks that the animator uses the entry from the store and not some other animation with
        // equal times.
        EXPECT_EQ(animator->GetAnimation(), Core::CAnimFramesData::Instance().FindAnimation(c.animation));
        EXPECT_FLOAT_EQ(animator->GetDuration(), c.duration);
        EXPECT_FLOAT_EQ(animator->GetSpeed(), c.speed);
        EXPECT_FLOAT_EQ(animator->GetStartTime(), c.start);
        EXPECT_FLOAT_EQ(animator->GetEndTime(), c.end);
        EXPECT_EQ(animator->GetLoopCount(), c.loop);
        EXPECT_EQ(animator->IsPlaying(), c.playing);
        // Rows such as the caret and the win caption are still playing at this point. Stopping
        // leaves none of them running when the object goes out of scope at the end of the pass.
        animator->Stop();
    }
}

TEST_F(MenuScenes, CausticsStartAtARandomHundredthOfTheirAnimation)
{
    LoadStore({ L"CausticNode" });
    // Repeated because the start is random: a single object could land on a whole hundredth by
    // luck even if the start were not rounded to one.
    for (int i = 0; i < 5; ++i) {
        const Built<Anims::CCausticNode> caustic(Anims::CCausticNode::New());
        const THolder<Core::CAnimator> animator = caustic->GetAnimator();
        ASSERT_TRUE(animator);
        EXPECT_TRUE(animator->IsPlaying());
        EXPECT_EQ(animator->GetLoopCount(), -1);
        // Turns the start time into hundredths of a 30 second animation, so one step is 0.3
        // seconds. A start at 7.5 gives 25, a whole step; a start at 7.6 would give about 25.33
        // and fail below.
        const float hundredths = animator->GetTime() / 30.0f * 100.0f;
        EXPECT_GE(hundredths, 0.0f);
        EXPECT_LE(hundredths, 100.0f);
        // The time has been through float division, so a whole step can come out slightly off. The
        // tolerance of 0.001 absorbs that and is still far smaller than the distance to a value
        // between steps.
        EXPECT_NEAR(hundredths, std::round(hundredths), 1e-3f);
        animator->Stop();
    }
}

TEST_F(MenuScenes, ClipOperationsPlayTheirTimeRanges)
{
    using Core::UI::CControlBase;
    // Has to name the animation of each class checked below. A class left out would have no
    // animator, and its clip calls would do nothing.
    LoadStore({ L"RedButton", L"FunhavenBtn", L"ButtonBase1", L"checkBoxSmall", L"ListBoxItem",
        L"tutorialArrowAnim", L"TutorClickToClose", L"Cursor1Check", L"MainMenuLogo" });
    // One table of state clips for the buttons here; the bonus and page button tests fetch the
    // same one. A button whose ranges differ needs a table of its own, as the cursor check box
    // has.
    const std::vector<ClipCase> button = ButtonStateClips();
    {
        SCOPED_TRACE("red button");
        CheckClips(Make<Anims::CRedButton>(), button);
    }
    {
        SCOPED_TRACE("promotion button");
        CheckClips(Make<Anims::CFunhavenBtn>(), button);
    }
    {
        SCOPED_TRACE("shared base button");
        CheckClips(Make<Anims::CButtonBase1>(), button);
    }
    {
        SCOPED_TRACE("cursor check box: four quarters of its animation");
        // The rows follow the clip numbers and not the timeline. In time order they are enter 0 to
        // 0.24, press 0.24 to 0.5, release 0.5 to 0.74 and leave 0.74 to 1, so they cover the
        // animation without gaps, and moving one border changes two clips.
        CheckClips(Make<Anims::CCursor1Check>(),
            { { "enter", Clip(&CControlBase::PlayStateClip1), 0.0f, 0.24f, 0 },
                { "leave", Clip(&CControlBase::PlayStateClip2), 0.74f, 1.0f, 0 },
                { "press", Clip(&CControlBase::PlayStateClip3), 0.24f, 0.5f, 0 },
                { "release", Clip(&CControlBase::PlayStateClip4), 0.5f, 0.74f, 0 } });
    }
    {
        SCOPED_TRACE("small check box, through its base");
        // Here PlayStateClip2 plays 0 to 0.2, not the last quarter as on the cursor check box: the
        // same base call means a different range in each class.
        CheckClips(Make<Anims::CcheckBoxSmall>(),
            { { "enabled", Clip(&CControlBase::PlayStateClip2), 0.0f, 0.2f, 0 },
                { "disabled unchecked", Clip(&Core::UI::CCheckBox::OnDisabledUnchecked), 0.4f, 0.6f, 0 },
                { "disabled checked", Clip(&Core::UI::CCheckBox::OnDisabledChecked), 0.8f, 1.0f, 0 } });
    }
    {
        SCOPED_TRACE("list row, through its base");
        // The two clips meet at 0.1 and together fill the row's whole 0.2 duration, so selecting
        // and then deselecting runs once through the animation.
        CheckClips(Make<Anims::CListBoxItem>(),
            { { "selected", Clip(&Core::UI::CListBoxItem::OnSelected), 0.0f, 0.1f, 0 },
                { "deselected", Clip(&Core::UI::CListBoxItem::OnDeselected), 0.1f, 0.2f, 0 } });
    }
    {
        SCOPED_TRACE("tutorial arrow");
        // The showing clip ends at 0.4 and the endless wave starts at 0.5, so the part between
        // them belongs to neither clip.
        CheckClips(Make<Anims::CtutorialArrowAnim>(),
            { { "show", Clip(&Anims::CtutorialArrowAnim::PlayClip0), 0.0f, 0.4f, 0 },
                { "wave for ever", Clip(&Anims::CtutorialArrowAnim::PlayClip1), 0.5f, 1.0f, -1 } });
    }
    {
        SCOPED_TRACE("logo");
        // Starts at 0.02 and not at 0, so the first instant of the animation is left out when the
        // lights are played.
        CheckClips(Make<Anims::CMainMenuLogo>(),
            { { "lights", Clip(&CLogoLightsController::PlayLogoClip), 0.02f, 1.0f, 0 } });
    }
    {
        SCOPED_TRACE("click to close");
        CheckClips(Make<Anims::CTutorClickToClose>(),
            { { "show", Clip(&Anims::CTutorClickToClose::PlayClip0), 0.0f, 0.2f, 0 } });
    }
}

TEST_F(MenuScenes, TheListBoxHandsItsEightRowsAndItsScrollBarToTheEngineList)
{
    const Built<Anims::CListBox> box(Anims::CListBox::New());
    Core::UI::CListBox& list = *box;
    // ASSERT because the loop below indexes eight rows.
    ASSERT_EQ(list.GetRows().size(), 8u);
    for (std::size_t i = 0; i < 8; ++i) {
        // Names count from 1 while the list counts from 0, so rows[0] is ListBoxItem1.
        const std::wstring name = L"ListBoxItem" + std::to_wstring(i + 1);
        EXPECT_EQ(THolder<Core::CComponent>(list.GetRows()[i]), box->FindChild(name)) << i;
        // Rows are 50 apart from -80: the first lies at -80, the second at -30 and the eighth at
        // 270.
        ExpectNested(
            box->FindChild(name), L"ListBoxItem", name.c_str(), 0, -80.0f + 50.0f * float(i), 1, 1, 0);
    }
    EXPECT_EQ(THolder<Core::CComponent>(box->GetListBoxItem8()), box->FindChild(L"ListBoxItem8"));
    EXPECT_EQ(THolder<Core::CComponent>(list.GetScrollBar()), box->FindChild(L"Scroll"));
    ExpectNested(box->FindChild(L"Scroll"), L"VerticalSlider", L"Scroll", 206, 100, 1, 1, 3);

    // The engine list shows its items through the rows, first row first.
    list.OnAttached();
    // Items are added through the engine base and read back through the generated getters, so this
    // passes only if both sides mean the same row objects. OnAttached is called by hand before it,
    // as nothing in this test attaches the list.
    list.AddItem(L"Ada");
    list.AddItem(L"Grace");
    EXPECT_EQ(box->GetListBoxItem1()->GetText(), L"Ada");
    EXPECT_EQ(box->GetListBoxItem2()->GetText(), L"Grace");

    const Built<Anims::CChangePlayerScreen> players(Anims::CChangePlayerScreen::New());
    EXPECT_EQ(ChildNames(*players),
        (std::vector<std::wstring> { L"tempComponent0", L"tempComponent1", L"tempComponent2", L"ListBox",
            L"OkButton", L"DeleteButton", L"NewButton", L"tempComponent7" }));
    // The list box is placed at a slightly uneven scale, a little wider and lower than built. The
    // digits have to match the scene's table, since the comparison allows just a few float steps.
    ExpectNested(players->FindChild(L"ListBox"), L"ListBox", L"ListBox", 0, -116, 1.00543f, 0.953271f, 2);
    ExpectNested(players->FindChild(L"NewButton"), L"NewPlayerButton", L"NewButton", 2, 187, 1, 1, 2);
    EXPECT_EQ(players->GetListBox()->GetRows().size(), 8u);
}

TEST_F(MenuScenes, TheCursorGroupHandsItsFourBoxesByNameToTheRadioGroup)
{
    const Built<Anims::CCursorsGroup> cursors(Anims::CCursorsGroup::New());
    Core::UI::CRadioGroup& group = *cursors;
    // In creation order, which isn't left to right: the boxes stand 80 apart at -120, -40, 40 and
    // 120, and CustomCursor1, the leftmost, is created last. The group's options keep this order,
    // so an index into them is not a position on screen.
    const std::vector<std::pair<std::wstring, float>> expected = { { L"CustomCursor2", -40 },
        { L"CustomCursor3", 40 }, { L"CustomCursorBonus", 120 }, { L"CustomCursor1", -120 } };
    ASSERT_EQ(group.GetOptionList().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [key, option] = group.GetOptionList()[i];
        // The group stores narrow keys and the scene uses wide names. Widening character by
        // character is enough because these names are plain ASCII.
        EXPECT_EQ(std::wstring(key.begin(), key.end()), expected[i].first);
        EXPECT_EQ(THolder<Core::CComponent>(option), cursors->FindChild(expected[i].first));
        EXPECT_FLOAT_EQ(option->GetPosition().x, expected[i].second);
    }
    EXPECT_EQ(ChildNames(*cursors),
        (std::vector<std::wstring> {
            L"CustomCursor2", L"CustomCursor3", L"CustomCursorBonus", L"CustomCursor1" }));

    // Selecting by a cursor's name checks that box only.
    group.OnAttached();
    // The key is the narrow form of the child's name, so renaming a box in the scene also changes
    // what callers have to pass here.
    group.Select("CustomCursor3");
    EXPECT_EQ(THolder<Core::CComponent>(group.GetSelectedOption()), cursors->FindChild(L"CustomCursor3"));
    EXPECT_TRUE(cursors->GetCustomCursor3()->IsChecked());
    EXPECT_FALSE(cursors->GetCustomCursor1()->IsChecked());
}

TEST_F(MenuScenes, TheOptionWindowsBuildTheirWidgetsInTheirOwnOrder)
{
    const Built<Anims::COptionsScreen> options(Anims::COptionsScreen::New());
    // 33 children, so the last index is 32, where FullscreenZone is expected below.
    EXPECT_EQ(options->GetChildren().size(), 33u);
    ExpectNested(options->FindChild(L"Cursors"), L"CursorsGroup", L"Cursors", 111, -10, 0.8f, 0.8f, 1);
    ExpectNested(options->FindChild(L"MusicVolume"), L"HorizontalSlider", L"MusicVolume", 130, -200, 1, 1, 1);
    // The child is called OkButton but its class is the bonus close button, the same in both
    // option windows. Code that looks for it by class name must not expect an OkButton.
    ExpectNested(options->FindChild(L"OkButton"), L"BonusCloseButton", L"OkButton", 258, -249, 1, 1, 1);
    ExpectNested(options->FindChild(L"AspectRatioZone"), L"ControlPlace", L"AspectRatioZone", 91, 115, 3.75f,
        0.53125f, 1);
    ExpectNested(options->FindChild(L"MirrorMode"), L"checkBox", L"MirrorMode", -220, 220, 0.9f, 0.9f, 1);
    EXPECT_EQ(THolder<Core::CComponent>(options->GetFullscreenZone()), ChildAt(*options, 32));
    EXPECT_EQ(options->GetVersionLabel()->GetText(), L"Text Label");

    const Built<Anims::CIngameOptionsScreen> ingame(Anims::CIngameOptionsScreen::New());
    EXPECT_EQ(ingame->GetChildren().size(), 35u);
    const std::vector<std::wstring> names = ChildNames(*ingame);
    // Compares the children from index 20 on, 15 of the 35. This agrees with the table rows that
    // find MirrorModeText at 29 and VersionLabel at 31.
    const std::vector<std::wstring> tail(names.begin() + 20, names.end());
    EXPECT_EQ(tail,
        (std::vector<std::wstring> { L"Back", L"OkButton", L"NotebookModeLabel", L"NotebookMode",
            L"CustomCursor", L"CustomText", L"AspectRatioZone", L"ShowAutoHint", L"AutohintText",
            L"MirrorModeText", L"MirrorMode", L"VersionLabel", L"BonusGoalsButton", L"ExitButton",
            L"FullscreenZone" }));
    ExpectNested(ingame->FindChild(L"Cursors"), L"CursorsGroup", L"Cursors", 111, -30, 0.8f, 0.8f, 2);
    ExpectNested(ingame->FindChild(L"OkButton"), L"BonusCloseButton", L"OkButton", 258, -249, 1, 1, 0);
    ExpectNested(
        ingame->FindChild(L"BonusGoalsButton"), L"BonusGoalsButton", L"BonusGoalsButton", 123, 200, 1, 1, 0);
    ExpectNested(ingame->FindChild(L"ExitButton"), L"ButtonBase1", L"ExitButton", -127, 200, 1, 1, 1);
    // The in-game window still builds the mirror mode box but hides it, like its caption. The
    // member stays filled, so code may reach it without checking which window it has.
    EXPECT_FLOAT_EQ(ingame->GetMirrorMode()->GetOpacity(), 0.0f);
    EXPECT_EQ(ingame->GetBonusGoalsButton()->GetLabel()->GetText(), L"Button");

    const Built<Anims::CEditPlayerScreen> edit(Anims::CEditPlayerScreen::New());
    EXPECT_EQ(ChildNames(*edit),
        (std::vector<std::wstring> { L"tempComponent0", L"tempComponent1", L"CancelButton", L"PlayerName",
            L"tempComponent4", L"Cursors", L"CustomCursor", L"tempComponent7", L"tempComponent8",
            L"OkButton" }));
    ExpectNested(edit->FindChild(L"Cursors"), L"CursorsGroup", L"Cursors", 154, 18, 0.8f, 0.8f, 1);
    ExpectNested(edit->FindChild(L"PlayerName"), L"TextBox", L"PlayerName", -4, -48, 1, 1, 2);
    ExpectNested(edit->FindChild(L"OkButton"), L"BlueButton", L"OkButton", -116, 96, 1, 1, 1);
}

TEST_F(MenuScenes, TheTutorialScrollAndTheAnchorsBuildTheirPieces)
{
    const Built<Anims::CtutorialScrollAnim> scroll(Anims::CtutorialScrollAnim::New());
    EXPECT_EQ(ChildNames(*scroll),
        (std::vector<std::wstring> {
            L"tempComponent0", L"OpenAll", L"Text", L"tempComponent3", L"Cross", L"ClickToClose" }));
    EXPECT_EQ(THolder<Core::CComponent>(scroll->GetOpenAll()), scroll->FindChild(L"OpenAll"));
    // A clickable-looking cross is built from two children: the plain picture at 159 and depth 33,
    // and this nested one half a pixel to the left at depth 1.
    ExpectNested(scroll->FindChild(L"Cross"), L"TutorialCross", L"Cross", 158.5f, -79.5f, 1, 1, 1);
    ExpectNested(scroll->FindChild(L"ClickToClose"), L"TutorClickToClose", L"ClickToClose", 146, 78, 1, 1, 1);

    const Built<Anims::CActionPlaceAnim> anchor(Anims::CActionPlaceAnim::New());
    // Goes first to the CActionPlace base and from there to CActionWorker, so it checks that an
    // anchor held as an action place can be used where a worker is expected.
    EXPECT_NE(dynamic_cast<Core::CActionWorker*>(static_cast<CActionPlace*>(&*anchor)), nullptr);
    EXPECT_EQ(anchor->GetAnimationName(), L"ActionPlaceAnim");

    const Built<Anims::CBonusCloseButton> close(Anims::CBonusCloseButton::New());
    EXPECT_EQ(ChildNames(*close),
        (std::vector<std::wstring> {
            L"NormalSprite", L"MouseOverSprite", L"tempComponent2", L"tempComponent3" }));
    EXPECT_EQ(THolder<Core::CComponent>(close->GetMouseOverSprite()), close->FindChild(L"MouseOverSprite"));
}

TEST_F(MenuScenes, TheNewClipsPlayTheirTimeRanges)
{
    using Core::UI::CControlBase;
    LoadStore({ L"tutorialScrollAnim", L"BonusCloseButton", L"BonusGoalsButton" });
    {
        SCOPED_TRACE("tutorial scroll: the two halves of its animation");
        // Hiding is the first half and showing the second, so playing the animation from 0 to 1
        // would first hide the scroll and then show it again.
        CheckClips(Make<Anims::CtutorialScrollAnim>(),
            { { "hide, the first half", Clip(&Anims::CtutorialScrollAnim::PlayHideClip), 0.0f, 0.5f, 0 },
                { "show, the second half", Clip(&Anims::CtutorialScrollAnim::PlayShowClip), 0.5f, 1.0f, 0 } });
    }
    const std::vector<ClipCase> button = ButtonStateClips();
    {
        SCOPED_TRACE("bonus close button");
        CheckClips(Make<Anims::CBonusCloseButton>(), button);
    }
    {
        SCOPED_TRACE("bonus goals button");
        CheckClips(Make<Anims::CBonusGoalsButton>(), button);
    }
}

TEST_F(MenuScenes, ThePageButtonsKeepTheirArrowCaptionAndHitBox)
{
    LoadStore({ L"PrevPageButton", L"NextPageButton" });
    const Built<Anims::CPrevPageButton> previous(Anims::CPrevPageButton::New());
    // The child's name has a double x, while its class, checked below, is HitBox. The getter
    // follows the child's spelling, so a lookup with a single x would not match.
    EXPECT_EQ(ChildNames(*previous), (std::vector<std::wstring> { L"Arrow", L"Text", L"HitBoxx" }));
    EXPECT_EQ(THolder<Core::CComponent>(previous->GetArrow()), previous->FindChild(L"Arrow"));
    EXPECT_EQ(THolder<Core::CComponent>(previous->GetText()), previous->FindChild(L"Text"));
    EXPECT_EQ(THolder<Core::CComponent>(previous->GetHitBoxx()), previous->FindChild(L"HitBoxx"));
    ExpectNested(previous->FindChild(L"HitBoxx"), L"HitBox", L"HitBoxx", 6, -1, 1, 1, 0);

    const Built<Anims::CNextPageButton> next(Anims::CNextPageButton::New());
    EXPECT_EQ(ChildNames(*next), (std::vector<std::wstring> { L"Arrow", L"Text", L"HitBoxx" }));
    EXPECT_EQ(THolder<Core::CComponent>(next->GetHitBoxx()), next->FindChild(L"HitBoxx"));
    // The two buttons are not exact mirrors: the hit box sits at -12, 0 here and at 6, -1 on the
    // previous page button.
    ExpectNested(next->FindChild(L"HitBoxx"), L"HitBox", L"HitBoxx", -12, 0, 1, 1, 0);

    const std::vector<ClipCase> button = ButtonStateClips();
    {
        SCOPED_TRACE("previous page button");
        CheckClips(Make<Anims::CPrevPageButton>(), button);
    }
    {
        SCOPED_TRACE("next page button");
        CheckClips(Make<Anims::CNextPageButton>(), button);
    }
}

TEST_F(MenuScenes, TheOutroBackdropLaysTheMenuPictureUnderItsVeilsAndPrompt)
{
    // No animator row: an animation of its name in the store is not bound.
    LoadStore({ L"OutroPhotoBack" });
    const Built<Anims::COutroPhotoBack> back(Anims::COutroPhotoBack::New());
    // The store does hold an animation with this class's name, so the missing animator comes from
    // the class and not from an empty store.
    EXPECT_FALSE(back->GetAnimator());
    std::vector<std::wstring> expected;
    // Builds tempComponent0 to tempComponent11, the twelve unnamed pieces; with the three named
    // children added below, the list has fifteen entries.
    for (int i = 0; i < 12; ++i)
        expected.push_back(L"tempComponent" + std::to_wstring(i));
    expected.insert(expected.end(), { L"Fader", L"ClickText", L"MainMenuImage" });
    EXPECT_EQ(ChildNames(*back), expected);
    EXPECT_EQ(THolder<Core::CComponent>(back->GetFader()), back->FindChild(L"Fader"));
    EXPECT_EQ(THolder<Core::CComponent>(back->GetClickText()), back->FindChild(L"ClickText"));
    EXPECT_EQ(THolder<Core::CComponent>(back->GetMainMenuImage()), back->FindChild(L"MainMenuImage"));
    ExpectNested(back->FindChild(L"ClickText"), L"OutroClickTextAnim", L"ClickText", 0, 0, 1, 1, 10);
    ExpectNested(back->FindChild(L"MainMenuImage"), L"MainMenuImage", L"MainMenuImage", 0, 0, 1, 1, 0);
    // The nested menu picture brings its full set of 10 children, the same number as when it is
    // built alone.
    EXPECT_EQ(back->GetMainMenuImage()->GetChildren().size(), 10u);
}

TEST_F(MenuScenes, TheMinigameFrameNestsItsButtonsPanelsAndCounter)
{
    LoadStore({ L"MiniGameScreenParent" });
    const Built<Anims::CMiniGameScreenParent> frame(Anims::CMiniGameScreenParent::New());
    EXPECT_FALSE(frame->GetAnimator());
    EXPECT_EQ(ChildNames(*frame),
        (std::vector<std::wstring> { L"tempComponent0", L"ResetButton", L"Element1", L"Element2", L"Element3",
            L"HelpText", L"SkipButton", L"Fader", L"LeftPanel", L"QuestList", L"MoneyPlace",
            L"MoneyCounter" }));
    // Converting each getter's result to a CComponent holder lets sprites, a label and nested
    // scenes share one list. The frame's first child, tempComponent0, has no entry because it has
    // no member to compare.
    const std::vector<std::pair<const wchar_t*, THolder<Core::CComponent>>> members = {
        { L"ResetButton", THolder<Core::CComponent>(frame->GetResetButton()) },
        { L"Element1", THolder<Core::CComponent>(frame->GetElement1()) },
        { L"Element2", THolder<Core::CComponent>(frame->GetElement2()) },
        { L"Element3", THolder<Core::CComponent>(frame->GetElement3()) },
        { L"HelpText", THolder<Core::CComponent>(frame->GetHelpText()) },
        { L"SkipButton", THolder<Core::CComponent>(frame->GetSkipButton()) },
        { L"Fader", THolder<Core::CComponent>(frame->GetFader()) },
        { L"LeftPanel", THolder<Core::CComponent>(frame->GetLeftPanel()) },
        { L"QuestList", THolder<Core::CComponent>(frame->GetQuestList()) },
        { L"MoneyPlace", THolder<Core::CComponent>(frame->GetMoneyPlace()) },
        { L"MoneyCounter", THolder<Core::CComponent>(frame->GetMoneyCounter()) },
    };
    for (const auto& [name, member] : members) {
        // Checked first, because two empty holders would compare equal and hide a member that was
        // never filled.
        ASSERT_TRUE(member) << name;
        EXPECT_EQ(member, frame->FindChild(name)) << name;
    }
    ExpectNested(
        frame->FindChild(L"ResetButton"), L"MinigameResetButton", L"ResetButton", -490, 385, 1, 1, 2060);
    ExpectNested(
        frame->FindChild(L"SkipButton"), L"MinigameSkipButton", L"SkipButton", -490, 470, 1, 1, 2060);
    ExpectNested(frame->FindChild(L"LeftPanel"), L"LeftPanel", L"LeftPanel", -494, 412, 1, 1, 2050);
    ExpectNested(frame->FindChild(L"QuestList"), L"QuestList", L"QuestList", 500, 412, 1, 1, 2050);
    // The frame's MoneyPlace is an anchor beside the counter panel, one pixel off on both axes.
    // The panel has a child of the same name, so a lookup must start from the right parent.
    ExpectNested(frame->FindChild(L"MoneyPlace"), L"Place", L"MoneyPlace", -496, 318, 1, 1, 2100);
    ExpectNested(
        frame->FindChild(L"MoneyCounter"), L"MoneyCounterPanel", L"MoneyCounter", -495, 319, 1, 1, 2100);
    // The fader lies above every other child of the frame.
    for (const THolder<Core::CComponent>& child : frame->GetChildren()) {
        if (child->GetName() != L"Fader") {
            // Both depths are absolute, but the children share one parent, so its own depth
            // cancels out. Strictly less: a child at the fader's depth would fail too.
            EXPECT_LT(child->GetDepth(), frame->GetFader()->GetDepth()) << child->GetName();
        }
    }

    // The counter panel hands its two anchors to the counter.
    CMoneyCounter& counter = *frame->GetMoneyCounter();
    // Looked up inside the counter panel and not in the frame, since the counter works with the
    // panel's own anchors.
    EXPECT_EQ(counter.GetMoneyPlace(), frame->GetMoneyCounter()->FindChild(L"MoneyPlace"));
    EXPECT_EQ(counter.GetPuzzlePlace(), frame->GetMoneyCounter()->FindChild(L"PuzzlePlace"));
    ExpectNested(counter.GetPuzzlePlace(), L"Place", L"PuzzlePlace", 68, -2, 1, 1, 1);
}
