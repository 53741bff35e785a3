// The story and bonus family's generated classes build what their tables give: children in creation
// order with their kinds, transforms, depths, pictures and label settings; the portraits and figures
// that the dialogues create by name; the parts the game bases reach through their accessors, lists and
// maps; the animator settings and the time ranges that the clip operations play. A few classes of each
// group stand for the rest.

#include "anims/images/ImageCatalogue.h"
#include "anims/images/ImageHandles.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/DialogsQuestsTestScreen.h"
#include "anims/menus/OrangeButton.h"
#include "anims/menus/Place.h"
#include "anims/story/ABRAHAM.h"
#include "anims/story/AcceptQuestButton.h"
#include "anims/story/AchiementsCheck.h"
#include "anims/story/AchievementEventPopUp.h"
#include "anims/story/AchievementEventPopUpAnim.h"
#include "anims/story/AchievementPopUp.h"
#include "anims/story/AchievementPopUpAnim.h"
#include "anims/story/AchivementGroup.h"
#include "anims/story/AchivementLine.h"
#include "anims/story/BGCheckBox.h"
#include "anims/story/BGRibbons.h"
#include "anims/story/BigBubble.h"
#include "anims/story/BonusCloseButton.h"
#include "anims/story/BonusDownloadButton.h"
#include "anims/story/BonusGoalFrame.h"
#include "anims/story/BonusGoalHelpBtn.h"
#include "anims/story/BonusGoalHelpPanel.h"
#include "anims/story/BonusGoalTopPanel.h"
#include "anims/story/BonusGoalsButton.h"
#include "anims/story/BonusPlayStopButton.h"
#include "anims/story/BonusSetScreensaver.h"
#include "anims/story/BonusSetWallpaper.h"
#include "anims/story/BonusTopBonusGoals.h"
#include "anims/story/BonusTopMusic.h"
#include "anims/story/BonusTopScreensaver.h"
#include "anims/story/BonusTopStats.h"
#include "anims/story/BonusTopWallpapers.h"
#include "anims/story/BonusWallpaperDown.h"
#include "anims/story/BonusWallpaperUp.h"
#include "anims/story/CrestButton2.h"
#include "anims/story/CrestLockedPopup.h"
#include "anims/story/DEBRA.h"
#include "anims/story/DialogBackgroundFader.h"
#include "anims/story/DialogTestCursor.h"
#include "anims/story/LEONA.h"
#include "anims/story/LoadingTheodore.h"
#include "anims/story/MapDialog.h"
#include "anims/story/NANAPAPS.h"
#include "anims/story/NewQuestAnim.h"
#include "anims/story/QuestCardsToolTip.h"
#include "anims/story/QuestCardsToolTipBack.h"
#include "anims/story/QuestCompleted.h"
#include "anims/story/QuestCompletedName.h"
#include "anims/story/QuestItemAnim.h"
#include "anims/story/QuestList.h"
#include "anims/story/QuestListButton.h"
#include "anims/story/QuestListInfoAnim.h"
#include "anims/story/QuestReward.h"
#include "anims/story/QuestRewardGold.h"
#include "anims/story/QuestRewardText.h"
#include "anims/story/QuestRewardTextLong.h"
#include "anims/story/QuestRewardUpgrade.h"
#include "anims/story/QuestScreen.h"
#include "anims/story/QuestsList.h"
#include "anims/story/QuestsSliderCursor.h"
#include "anims/story/QuestsVerticalSlider.h"
#include "anims/story/RewardWindow.h"
#include "anims/story/SkipDialogButton.h"
#include "anims/story/SmallBubble.h"
#include "anims/story/StatsFrame.h"
#include "anims/story/THEODORE.h"
#include "anims/story/TrophyPopUp.h"
#include "anims/story/TrophyPopUpAnim.h"
#include "anims/story/TrophyRecordAnim.h"
#include "anims/story/folders/Characters.h"
#include "anims/story/folders/Emotions.h"
#include "bonus/BonusTopButton.h"
#include "core3/Animator.h"
#include "core3/BitmapFont.h"
#include "core3/ClipRect.h"
#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/UI/ListBox.h"
#include "core3/UI/ToolTip.h"
#include "story/dialogue/Character.h"
#include "story/dialogue/DialogBubble.h"
#include "story/dialogue/DialogContainer.h"
#include "tests/anims/SceneTree.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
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

// Checks generated scenes against tables written by hand, with one loop for each kind of claim:
// child rows, portraits, figures, animators and clip ranges. Make<T>() turns a class into a
// creator, so one loop can handle classes of different static types and gets a new object at each
// call. Image handles are set up once for the suite, before an object is built. The key-frame
// store is shared state: tests about animators load the names they need before creating objects,
// and TearDown loads an empty set, so the other tests meet classes without an animator.
constexpr float kQuarterTurn = 1.5707964f;

// The holder of T is converted to a holder of CContainer inside the closure. Nothing is created
// until the closure is called, so a table of creators can be built without building a scene.
template <class T> std::function<THolder<Core::CContainer>()> Make()
{
    return [] { return THolder<Core::CContainer>(T::New()); };
}

using Handle = THolder<Core::CTextureResource>& (*)();

// Selects the checks that the child test makes beyond name, transform, opacity and depth; fields
// that belong to another kind are not looked at.
enum class Kind { Sprite, Label, Clip, Nested };

// One expected child: where it sits in the creation order, its transform and depth, and what it shows.
struct ChildCase {
    // Shown in the trace of a failure; nothing is compared with it.
    const char* what = "";
    std::function<THolder<Core::CContainer>()> make;
    // The place in creation order, which is separate from depth: the skip button's caption is
    // created first, at index 0, yet has depth 2.
    std::size_t index = 0;
    // In the rows of this table a tempComponent name ends in the child's index, counting named
    // children too: after BubbleAnchor and EmotionPlace comes tempComponent2.
    std::wstring name;
    Kind kind = Kind::Sprite;
    // For sprites and clips sx and sy are the width and height, and a negative width mirrors the
    // picture: -358 is 358 wide and mirrored. For labels and nested classes they are factors, 1
    // unless a row says otherwise.
    float x = 0, y = 0, sx = 1, sy = 1, rotation = 0, opacity = 1;
    // Relative to the object that holds the child, not the child's total depth.
    int depth = 0;
    // A function and not a texture, so the handle is read when the row is checked. It stays null
    // for the other kinds, whose checks do not call it.
    Handle image = nullptr;
    sf::Color colour = sf::Color::White;
    int blend = 0;
    std::wstring text; // a label: its text (a key shows itself without a text table), font, layout
    std::string font;
    // The label's integer codes for horizontal and vertical alignment; a row sets them where they
    // differ from 2.
    int h = 2, v = 2;
    float boxW = 0, boxH = 0;
    bool wrap = false;
    // Compared as text with the child's wide string, not by address.
    const wchar_t* nested = nullptr; // a nested class: its animation name
};

// Collects the rows. A helper appends one row with the fields its kind needs and returns a
// reference to it, through which the caller sets the rest. That reference points into the vector,
// so it must be used up before the next row is added: a later push_back may move the rows and
// leave it dangling.
class Cases {
public:
    // The size goes into the scale fields, because a sprite's scale is its width and height.
    ChildCase& Sprite(const char* what, std::function<THolder<Core::CContainer>()> make, std::size_t index,
        std::wstring name, float x, float y, float w, float h, Handle image)
    {
        ChildCase& c = Add(what, std::move(make), index, std::move(name), Kind::Sprite, x, y);
        c.sx = w, c.sy = h, c.image = image;
        return c;
    }
    // Scale stays at 1 here; the text box has fields of its own, so an enlarged label is set
    // through the returned reference.
    ChildCase& Label(const char* what, std::function<THolder<Core::CContainer>()> make, std::size_t index,
        std::wstring name, float x, float y, std::wstring text, std::string font, float boxW, float boxH)
    {
        ChildCase& c = Add(what, std::move(make), index, std::move(name), Kind::Label, x, y);
        c.text = std::move(text), c.font = std::move(font), c.boxW = boxW, c.boxH = boxH;
        return c;
    }
    // Takes the class's animation name, by which the test tells one nested class from another.
    ChildCase& Nested(const char* what, std::function<THolder<Core::CContainer>()> make, std::size_t index,
        std::wstring name, float x, float y, const wchar_t* animation)
    {
        ChildCase& c = Add(what, std::move(make), index, std::move(name), Kind::Nested, x, y);
        c.nested = animation;
        return c;
    }
    ChildCase& Clip(const char* what, std::function<THolder<Core::CContainer>()> make, std::size_t index,
        std::wstring name, float x, float y, float w, float h)
    {
        ChildCase& c = Add(what, std::move(make), index, std::move(name), Kind::Clip, x, y);
        c.sx = w, c.sy = h;
        return c;
    }
    std::vector<ChildCase> cases;

private:
    ChildCase& Add(const char* what, std::function<THolder<Core::CContainer>()> make, std::size_t index,
        std::wstring name, Kind kind, float x, float y)
    {
        ChildCase c;
        c.what = what, c.make = std::move(make), c.index = index, c.name = std::move(name), c.kind = kind;
        c.x = x, c.y = y;
        cases.push_back(std::move(c));
        // Taken after the push, since the local row has been moved from.
        return cases.back();
    }
};

std::vector<ChildCase> ChildCases()
{
    using namespace Anims;
    using namespace Anims::Images;
    // Each row builds its object anew, so rows may stand in any order and several may look into
    // one class.
    Cases t;
    // Figures: mirrored bodies, anchors with negative depths, the second leona entry.
    t.Sprite("leona's body from the 570-high entry", Make<CLEONA>(), 2, L"tempComponent2", -76, 187, -358,
         570, &Img_Dialogs_Characters_leona_png_2)
        .depth
        = 3;
    t.Nested(
         "nana-paps second bubble anchor below", Make<CNANAPAPS>(), 3, L"BubbleAnchor2", 187, 36, L"Place")
        .depth
        = -1;
    t.Sprite("nana's body on top", Make<CNANAPAPS>(), 5, L"tempComponent5", -156, 135, -336, 368,
         &Img_Dialogs_Characters_Nana_png)
        .depth
        = 5;
    t.Sprite("theodore's hand below his body", Make<CTHEODORE>(), 3, L"tempComponent3", 197, -36, -228, 262,
        &Img_Dialogs_Characters_Theodore_Oz_hand_png);
    t.Nested("abraham's emotion place", Make<CABRAHAM>(), 1, L"EmotionPlace", 3, -126, L"Place").depth = 1;
    auto& debra = t.Nested(
        "debra's transparent emotion place", Make<CDEBRA>(), 1, L"EmotionPlace", 158, -107, L"Place");
    // The zero opacity matters beyond this row: a portrait placed here is unseen, which the test
    // of the figures checks through the global opacity.
    debra.opacity = 0, debra.depth = 1;
    t.Sprite("loading theodore not mirrored", Make<CLoadingTheodore>(), 1, L"tempComponent1", -54, 163, 522,
         494, &Img_Dialogs_Characters_Theodore_Oz_smile_all_png)
        .depth
        = 1;
    // The dialogue frame, bubbles and pieces.
    auto& fader = t.Sprite("dialogue fader, black and transparent", Make<CMapDialog>(), 2, L"Fader", 0, 0,
        1680, 1050, &Img_black_hole_png);
    // Tint, opacity and depth are independent: the fader is black but unseen at opacity 0, and -2
    // puts it below the default depth.
    fader.colour = sf::Color(0, 0, 0, 255), fader.opacity = 0, fader.depth = -2;
    t.Nested("skip button", Make<CMapDialog>(), 3, L"SkipDialogBtn", 0, 300, L"SkipDialogButton");
    auto& speaker = t.Label("small bubble's speaker transparent", Make<CSmallBubble>(), 0, L"Speaker", 150,
        -82, L"Text Label", "Fonts/Tahoma_16.bin", 190, 26);
    // The horizontal code stays at 2; the opacity is the label's own, separate from its colour,
    // whose alpha remains 255.
    speaker.colour = sf::Color(116, 220, 247, 255), speaker.v = 0, speaker.opacity = 0, speaker.depth = 1;
    auto& line = t.Label("small bubble's wrapped line", Make<CSmallBubble>(), 1, L"Text", 135, 49,
        L"Text Label", "Fonts/Calibri_25.bin", 198, 68);
    line.colour = sf::Color(0, 0, 0, 255), line.wrap = true, line.depth = 1;
    t.Sprite("small bubble's picture last", Make<CSmallBubble>(), 3, L"tempComponent3", 123, 45, 250, 96,
        &Img_Dialogs_DialogueBubblesSmallCUT_png);
    auto& prompt = t.Label("big bubble's black prompt", Make<CBigBubble>(), 3, L"ClickLabel", 350, 121,
        L"UI.DialogClickToContinue", "Fonts/Calibri_18_Italic_real.bin", 200, 29);
    prompt.colour = sf::Color(0, 0, 0, 255);
    t.Sprite("big bubble's picture third", Make<CBigBubble>(), 2, L"tempComponent2", 256, -6, 604, 380,
        &Img_Dialogs_DialogueBubble_png);
    t.Sprite("skip button's red rectangle", Make<CSkipDialogButton>(), 3, L"tempComponent3", -1, -1, 184, 36,
         &Img_black_hole_png)
        .colour
        = sf::Color(192, 0, 0, 255);
    auto& skip = t.Label("skip button's caption", Make<CSkipDialogButton>(), 0, L"Label", -19, -1,
        L"UI.btnSkipDialog", "Fonts/Tahoma_23.bin", 132, 30);
    skip.colour = sf::Color(251, 217, 5, 255), skip.depth = 2;
    t.Sprite("background fader", Make<CDialogBackgroundFader>(), 0, L"tempComponent0", 0, 0, 1680, 1050,
         &Img_black_hole_png)
        .colour
        = sf::Color(0, 0, 0, 255);
    auto& caret = t.Label("test caret", Make<CDialogTestCursor>(), 0, L"tempComponent0", 0, 0, L"|",
        "Fonts/Tahoma_23.bin", 0, 0);
    // The box is 0 by 0 for this label, so its row gives no size and changes just the colour and
    // the horizontal code.
    caret.colour = sf::Color(255, 0, 0, 255), caret.h = 0;
    // Quests.
    auto& glow = t.Sprite("accept button's additive fill", Make<CAcceptQuestButton>(), 2, L"tempComponent2",
        3, -1, 110, 46, &Img_ui_MarketAutoFillButtonFill_png);
    // Additive and transparent at rest: the picture adds nothing until something raises its
    // opacity.
    glow.blend = 1, glow.opacity = 0;
    t.Sprite("upgrade reward icon", Make<CQuestRewardUpgrade>(), 0, L"tempComponent0", 14, 0, 28, 34,
        &Img_black_hole_png);
    t.Sprite("gold reward icon", Make<CQuestRewardGold>(), 0, L"tempComponent0", 10, 0, 20, 24,
        &Img_UpgradeScreen_DecorCoin_png);
    auto& reward = t.Label("empty reward text", Make<CQuestRewardTextLong>(), 0, L"Text", 135, 5, L"",
        "Fonts/Tahoma_16.bin", 270, 37);
    // Both alignment codes and wrapping differ from the defaults here, so the three settings are
    // covered by one row.
    reward.h = 0, reward.v = 0, reward.wrap = true;
    auto& culpa = t.Label("quest name placeholder", Make<CQuestCompletedName>(), 0, L"Label", 0, 0,
        L"Mea Culpa", "Fonts/Tahoma_23.bin", 320, 52);
    culpa.colour = sf::Color(255, 128, 0, 255);
    t.Sprite("slider thumb", Make<CQuestsSliderCursor>(), 0, L"tempComponent0", 0, 1, 18, 19,
        &Img_ui_Controller_png);
    t.Nested("quest info's accept button", Make<CQuestListInfoAnim>(), 6, L"AcceptBtn", 333, 305,
         L"AcceptQuestButton")
        .depth
        = 2;
    t.Nested("quest screen's info place", Make<CQuestScreen>(), 0, L"QuestInfoPlace", 0, 0, L"ControlPlace")
        .depth
        = 1;
    t.Nested("quest list's scrolling list", Make<CQuestList>(), 8, L"ScrolList", -6, 12, L"QuestsList").depth
        = 3;
    // Taken from the middle of the list, where the offset is 0; the next row takes the end, three
    // steps of 23 further, at 69.
    t.Nested("fourth row in the middle", Make<CQuestsList>(), 3, L"QuestItemAnim4", 0, 0, L"QuestItemAnim");
    t.Nested("seventh row 23 apart", Make<CQuestsList>(), 6, L"QuestItemAnim7", 0, 69, L"QuestItemAnim");
    // The size is compared before the rotation: the track is 160 by 6 in its own axes and stands
    // 160 high after the quarter turn.
    t.Sprite("slider track turned upright", Make<CQuestsVerticalSlider>(), 1, L"tempComponent1", 0, 0, 160, 6,
         &Img_ui_Line_png)
        .rotation
        = kQuarterTurn;
    // Achievements.
    auto& group = t.Label("group name enlarged", Make<CAchivementGroup>(), 0, L"lblName", -130, 0, L"Puzzler",
        "Fonts/Tahoma_23.bin", 195, 35);
    // Enlarged by scale and not by box: the box is compared unscaled, at 195 by 35.
    group.h = 0, group.sx = group.sy = 1.3f;
    t.Sprite("puzzler emblem on the others", Make<CAchivementGroup>(), 7, L"PuzzlerSprite", 162, 0, 39, 46,
        &Img_Bonus_PuzzlerSprite_png);
    t.Sprite("check over its frame", Make<CAchiementsCheck>(), 1, L"Check", 3, -2, 44, 44,
         &Img_Bonus_Checkmark_png)
        .depth
        = 1;
    auto& event = t.Label("event text transparent", Make<CAchievementEventPopUp>(), 5, L"EventName", 20, 20,
        L"Collect 35 gems", "Fonts/Tahoma_16.bin", 200, 50);
    event.wrap = true, event.opacity = 0, event.depth = 2;
    auto& caption = t.Label("achievement reward caption", Make<CAchievementPopUp>(), 3, L"tempComponent3", 6,
        44, L"Trophy.Reward", "Fonts/Tahoma_16.bin", 105, 29);
    caption.colour = sf::Color(150, 255, 50, 255), caption.h = 1, caption.v = 0,
    caption.sx = caption.sy = 0.9f;
    caption.depth = 2;
    t.Nested(
         "line's check scaled", Make<CAchivementLine>(), 1, L"AchiementsCheck", -185, 0, L"AchiementsCheck")
        .sx
        = 0.8f;
    // Sets the second factor of the row just added, since the chained expression above kept no
    // reference to it. It must stay directly after that row, because back() means the newest one.
    t.cases.back().sy = 0.8f;
    // Paired with the next row: the child named Values starts unseen here and visible there, where
    // opacity keeps the default 1.
    t.Nested("trophy pop-up's values hidden", Make<CTrophyPopUpAnim>(), 0, L"Values", 0, 0, L"TrophyPopUp")
        .opacity
        = 0;
    t.Nested("event pop-up's values shown", Make<CAchievementEventPopUpAnim>(), 0, L"Values", 0, 0,
        L"AchievementEventPopUp");
    // Bonus screen tabs and buttons.
    t.Sprite("goals tab's green fill off the origin", Make<CBonusTopBonusGoals>(), 1, L"green_back", -2, -7,
        186, 42, &Img_Bonus_TopButtonFill_png);
    auto& over = t.Sprite("goals tab's additive blue fill", Make<CBonusTopBonusGoals>(), 4, L"blue_over", -3,
        -7, 186, 42, &Img_Bonus_TopButtonFillOver_png);
    // In the tabs checked here the depths form a stack: this fill at 3, a caption at 4 and the
    // frame at 5.
    over.blend = 1, over.opacity = 0, over.depth = 3;
    auto& tab = t.Label("music tab's caption", Make<CBonusTopMusic>(), 5, L"Label", -1, -7, L"UI.music",
        "Fonts/Tahoma_23.bin", 170, 32);
    tab.colour = sf::Color(255, 200, 79, 255), tab.depth = 4;
    t.Sprite("tab frame above all", Make<CBonusTopStats>(), 0, L"NormalSprite", 0, 0, 214, 70,
         &Img_Bonus_TopButtonTop_png)
        .depth
        = 5;
    t.Sprite("down arrow", Make<CBonusWallpaperDown>(), 0, L"tempComponent0", 0, 0, 68, 40,
        &Img_Bonus_BonusArrowDown_png);
    auto& download = t.Label("download caption in lower-case fonts", Make<CBonusDownloadButton>(), 2, L"Text",
        0, -6, L"UI.downloadSound", "fonts/Tahoma_23.bin", 310, 32);
    download.colour = sf::Color(255, 200, 79, 255), download.depth = 2;
    auto& copy = t.Sprite("download's additive copy at the fill's depth", Make<CBonusDownloadButton>(), 3,
        L"tempComponent3", 0, 0, 328, 40, &Img_Bonus_DownloadSoundtrackButtonFill_png);
    // No depth is set, because sharing the fill's depth 0 is the point of this row.
    copy.blend = 1, copy.opacity = 0;
    t.Sprite("screensaver button on the wallpaper images", Make<CBonusSetScreensaver>(), 1,
         L"MouseOverSprite", 0, 0, 308, 70, &Img_Bonus_SetWallpaperButtonTop_png)
        .depth
        = 3;
    t.Sprite("stop icon", Make<CBonusPlayStopButton>(), 5, L"Stop", -45, -1, 34, 34, &Img_Bonus_StopIcon_png)
        .depth
        = 2;
    // Bonus goals.
    t.Sprite("check at scale 0", Make<CBGCheckBox>(), 1, L"Check", 1, -2, 0, 0, &Img_ISpyScreen_Check_png);
    t.Sprite(
         "last medal", Make<CBGRibbons>(), 7, L"tempComponent7", 35, 0, 38, 58, &Img_ISpyScreen_MedalIcon_png)
        .opacity
        = 0;
    auto& help = t.Label("help text", Make<CBonusGoalHelpPanel>(), 1, L"DescrValue", 0, 0, L"Text Label",
        "Fonts/Tahoma_16.bin", 366, 185);
    help.wrap = true;
    auto& question = t.Label("help button's second mark", Make<CBonusGoalHelpBtn>(), 2, L"Text2", 0, 0, L"?",
        "Fonts/Tahoma_25.bin", 50, 51);
    question.colour = sf::Color(255, 215, 0, 255);
    t.Nested("panel's help pop-up below the strip", Make<CBonusGoalTopPanel>(), 5, L"BonusHelpPanel", 415,
        -158, L"BonusGoalHelpPanel");
    auto& amount = t.Label("panel's reward placeholder", Make<CBonusGoalTopPanel>(), 3, L"RewardValue", 493,
        -15, L"50", "Fonts/Tahoma_23.bin", 70, 50);
    amount.colour = sf::Color(255, 215, 0, 255), amount.h = 0, amount.depth = 10;
    // Statistics, trophies, crests.
    auto& fifth = t.Label("statistics line off the grid", Make<CStatsFrame>(), 8, L"Label5", -324, -160, L"",
        "Fonts/Tahoma_23.bin", 561, 45);
    fifth.h = 0;
    // Name and index agree here at 38, but in the row above Label5 sits at index 8, so the number
    // in a label's name is no guide to its place.
    auto& last = t.Label("last line on the fourteenth's place", Make<CStatsFrame>(), 38, L"Label38", -325,
        182, L"", "Fonts/Tahoma_23.bin", 561, 45);
    last.h = 0;
    t.Clip("fill's clip edge", Make<CTrophyRecordAnim>(), 3, L"one", -180, 54, 86, 1).depth = 1;
    // An empty clip is still created and counts in the order; without it the later children would
    // move down one index.
    t.Clip("fill's empty clip", Make<CTrophyRecordAnim>(), 4, L"two", 0, 0, 0, 0).depth = 3;
    // Opacity 0 hides the sprite, while its position and its 460 by 116 size can still be read and
    // are compared.
    t.Sprite("invisible record size", Make<CTrophyRecordAnim>(), 11, L"ContentSize", -10, 0, 460, 116,
         &Img_black_hole_png)
        .opacity
        = 0;
    auto& locked = t.Label("locked crest's placeholder", Make<CCrestLockedPopup>(), 3, L"TrophieText", 159,
        -43, L"Complete dfsfsdfsdfs", "Fonts/Tahoma_16.bin", 245, 49);
    locked.h = 0, locked.wrap = true, locked.sx = locked.sy = 0.8f;
    t.Sprite("adventurer crest", Make<CCrestButton2>(), 0, L"tempComponent0", 0, 0, 82, 100,
         &Img_Bonus_AdventurerSprite_png)
        .depth
        = 50;
    // The trophies-and-achievements page and the reward window.
    auto& up = t.Nested("trophy scroll turned up", Make<CBonusGoalFrame>(), 4, L"TrophyScrollUp", 333, -180,
        L"DecorGroupScrollButton");
    // Minus one on both axes is a half turn, so together with minus a quarter turn the button
    // faces as if turned by plus a quarter. The test compares the stored parts and not the result,
    // so this exact combination is required.
    up.sx = up.sy = -1, up.rotation = -kQuarterTurn;
    auto& place
        = t.Nested("achievements area", Make<CBonusGoalFrame>(), 5, L"AchivementsPlace", -312, 95, L"Place");
    // Factors on a nested Place, so they are not a width and a height.
    place.sx = 7.0625f, place.sy = 7.82f;
    auto& chest = t.Sprite("reward chest mirrored", Make<CRewardWindow>(), 7, L"icon2", 70, 44, -68, 72,
        &Img_Minigames_ForbiddenIsland_ForbiddenChestTrophy_png);
    chest.depth = 1;
    auto& nothing = t.Label("nothing-collected line transparent", Make<CRewardWindow>(), 16, L"Nothing", 0,
        35, L"Minigames.didntcollect", "Fonts/Tahoma_23.bin", 470, 74);
    nothing.wrap = true, nothing.opacity = 0, nothing.depth = 1;
    // Index 15 comes just before the Nothing line at 16, the last of the window's seventeen
    // children; rows need not follow index order.
    t.Nested("retry button", Make<CRewardWindow>(), 15, L"RetryBtn", -140, 120, L"OrangeButton");
    // The dialogues-and-quests test screen.
    t.Nested("test screen's next button", Make<CDialogsQuestsTestScreen>(), 0, L"NextBtn", 126, 400,
         L"BlueButton")
        .depth
        = 1;
    t.Sprite("test screen's black background", Make<CDialogsQuestsTestScreen>(), 2, L"tempComponent2", 0, 0,
         1680, 1050, &Img_black_hole_png)
        .colour
        = sf::Color(0, 0, 0, 255);
    t.Label("test screen's placeholder line", Make<CDialogsQuestsTestScreen>(), 3, L"Label", 20, -382,
         L"Text Label", "Fonts/Tahoma_25.bin", 810, 82)
        .depth
        = 2;
    t.Nested("test screen's menu button", Make<CDialogsQuestsTestScreen>(), 4, L"MenuBtn", -695, -409,
         L"HoMenuButton")
        .depth
        = 2;
    // The vector is copied out, since a member of a local object is not moved on return.
    return t.cases;
}

class StoryScenes : public ::testing::Test {
protected:
    // Needed both by the sprites being built and by the calls through ChildCase::image, which read
    // the same handles.
    static void SetUpTestSuite() { InitImageCatalogue(); }
    void TearDown() override { LoadStore({}); }
};

} // namespace

TEST_F(StoryScenes, ChildRowsBuildTheirChildren)
{
    for (const ChildCase& c : ChildCases()) {
        SCOPED_TRACE(c.what);
        const Built<Core::CContainer> object(c.make());
        // Fatal, because ChildAt needs a valid index; a failure ends the whole test and leaves the
        // later rows unchecked.
        ASSERT_LT(c.index, object->GetChildren().size());
        const THolder<Core::CComponent> child = ChildAt(*object, c.index);
        EXPECT_EQ(child->GetName(), c.name);
        EXPECT_FLOAT_EQ(child->GetPosition().x, c.x);
        EXPECT_FLOAT_EQ(child->GetPosition().y, c.y);
        EXPECT_FLOAT_EQ(child->GetScale().x, c.sx);
        EXPECT_FLOAT_EQ(child->GetScale().y, c.sy);
        EXPECT_FLOAT_EQ(child->GetRotation(), c.rotation);
        // The child's own opacity, not the product with its parents', so a hidden parent does not
        // show up here.
        EXPECT_FLOAT_EQ(child->GetOpacity(), c.opacity);
        EXPECT_EQ(child->GetDepth() - object->GetDepth(), c.depth); // AddChild adds the parent's depth
        switch (c.kind) {
        case Kind::Nested: {
            // The animation name belongs to CContainer, so the cast comes first; a child of
            // another kind gives null and stops the test.
            auto* nested = dynamic_cast<Core::CContainer*>(child.Get());
            ASSERT_TRUE(nested);
            EXPECT_EQ(nested->GetAnimationName(), c.nested);
            break;
        }
        case Kind::Clip:
            EXPECT_TRUE(dynamic_cast<Core::CClipRect*>(child.Get()));
            break;
        case Kind::Sprite: {
            const auto* sprite = dynamic_cast<Core::CSprite*>(child.Get());
            ASSERT_TRUE(sprite);
            // Compares handles and not pictures: Img_Dialogs_Characters_leona_png_2 and
            // Img_Dialogs_Characters_leona_png belong to one path, yet exchanging them fails.
            EXPECT_EQ(sprite->GetTexture(), c.image());
            EXPECT_EQ(sprite->GetColor(), c.colour);
            EXPECT_EQ(sprite->GetBlendMode(), c.blend);
            break;
        }
        case Kind::Label: {
            const auto* label = dynamic_cast<Core::CLabel*>(child.Get());
            ASSERT_TRUE(label);
            EXPECT_EQ(label->GetText(), c.text);
            EXPECT_EQ(label->GetFont(), Core::GetFont(c.font));
            EXPECT_EQ(label->GetColor(), c.colour);
            EXPECT_EQ(label->GetHorizontalAlignment(), c.h);
            EXPECT_EQ(label->GetVerticalAlignment(), c.v);
            EXPECT_FLOAT_EQ(label->GetBoxWidth(), c.boxW);
            EXPECT_FLOAT_EQ(label->GetBoxHeight(), c.boxH);
            EXPECT_EQ(label->GetWordWrap(), c.wrap);
            break;
        }
        }
    }
}

namespace {

// The picture of a portrait: the character's folder, its file-name start and the mood word of the
// number; the surprised pictures of three characters are spelt "surpised".
std::string PortraitPicture(const std::string& character, int number)
{
    // The rows hold the irregular parts of a path. For PAPS and 3 the result is
    // Images/Dialogs/Emotions/NanaPaps/PapsNana_surpised.png.
    struct Character {
        const char* id;
        const char* folder;
        const char* start;
        bool misspelt;
    };
    static const Character characters[]
        = { { "THEODORE", "Theodore", "TheodoreOz_", false }, { "PAPS", "NanaPaps", "PapsNana_", true },
              { "NANA", "NanaPaps", "Nana_", true }, { "LEONA", "Leona", "leona_", false },
              { "DARBY", "Darby", "darby_", false }, { "ABRAHAM", "Abraham", "AbrahamTobias_", true } };
    // Indexed by the portrait number with no range check, so callers must pass 0 to 8. Entry 8
    // repeats the body picture of entry 0.
    static const char* moods[]
        = { "body", "smile", "worried", "surprised", "confused", "annoyed", "angry", "sad", "body" };
    for (const Character& c : characters) {
        if (character != c.id)
            continue;
        std::string mood = moods[number];
        // Changes the mood after the lookup: DARBY's number 0 ends in normal.png instead of
        // body.png.
        if (number == 0 && character == "DARBY")
            mood = "normal";
        if (number == 3 && c.misspelt)
            mood = "surpised";
        return std::string("Images/Dialogs/Emotions/") + c.folder + "/" + c.start + mood + ".png";
    }
    // Reached for a character that is not in the table, such as DEBRA, whose portraits the test
    // below finishes with before it would ask for a picture.
    return "";
}

} // namespace

TEST_F(StoryScenes, EveryPortraitShowsItsCharactersMoodMirroredAndTheEmptyOnesNothing)
{
    struct Size {
        const char* id;
        float w, h;
        int last; // the highest number with a class
        bool empty8; // number 8 builds nothing
    };
    // Sizes are written positive; the sign of the mirrored width is added when comparing. DEBRA's
    // are 0 because her portraits have no picture to measure.
    const Size sizes[] = { { "THEODORE", 368, 184, 8, true }, { "PAPS", 370, 330, 8, true },
        { "NANA", 224, 236, 8, true }, { "LEONA", 206, 190, 7, false }, { "DARBY", 286, 288, 7, false },
        { "ABRAHAM", 382, 254, 8, false }, { "DEBRA", 0, 0, 8, true } };
    int registered = 0;
    for (const Size& s : sizes) {
        // Runs one past the highest number in the table, so for each character at least one
        // missing number is looked up too.
        for (int n = 0; n <= 9; ++n) {
            const std::string key = std::string(s.id) + "_" + std::to_string(n);
            SCOPED_TRACE(key);
            // An unregistered key gives an empty holder, so the gaps can be tested without a
            // separate lookup.
            const THolder<Core::IContainerR> factory = Anims::Emotions::Get(key);
            if (n > s.last) {
                EXPECT_FALSE(factory) << "no class, so nothing is registered";
                continue;
            }
            ASSERT_TRUE(factory);
            ++registered;
            const Built<Core::CContainer> portrait(factory->Create());
            EXPECT_EQ(portrait->GetAnimationName(), std::wstring(key.begin(), key.end()));
            EXPECT_EQ(portrait->GetName(), L"");
            // DEBRA builds nothing for all of her numbers, the other empty8 characters just for 8.
            if (std::string(s.id) == "DEBRA" || (n == 8 && s.empty8)) {
                EXPECT_TRUE(portrait->GetChildren().empty());
                continue;
            }
            ASSERT_EQ(portrait->GetChildren().size(), 1u);
            const THolder<Core::CSprite> picture = ChildAt(*portrait, 0).Cast<Core::CSprite>();
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->GetName(), L"tempComponent0");
            // Goes from the handle to its sheet to get the file's path, so a handle that points at
            // the wrong picture is caught.
            EXPECT_EQ(picture->GetTexture()->GetSheet()->GetName(), PortraitPicture(s.id, n));
            EXPECT_FLOAT_EQ(picture->GetScale().x, -s.w);
            EXPECT_FLOAT_EQ(picture->GetScale().y, s.h);
            EXPECT_EQ(picture->GetDepth(), 0);
            // Mirrored, it covers the same w x h rectangle centred on the portrait's origin.
            portrait->SetPosition(100.0f, 50.0f);
            // The bounds and the hit test use global coordinates, so the new position must be
            // worked into the global transform first.
            portrait->UpdateGlobalTransform();
            const auto bounds = picture->GetBounds();
            // For THEODORE, 368 wide at x 100, the edges are -84 and 284. With a mirrored width,
            // left must still be the smaller one.
            EXPECT_NEAR(bounds.left, 100.0f - s.w / 2, 0.01f);
            EXPECT_NEAR(bounds.right, 100.0f + s.w / 2, 0.01f);
            // One unit inside the left edge hits and one unit past the right edge misses; for
            // THEODORE these are x -83 and 285.
            EXPECT_TRUE(picture->HitTest(Core::Vector2(100.0f - s.w / 2 + 1, 50.0f)));
            EXPECT_FALSE(picture->HitTest(Core::Vector2(100.0f + s.w / 2 + 1, 50.0f)));
        }
    }
    // Five characters with nine numbers and two with eight: 45 + 16 = 61. The equal list size
    // below shows that the folder holds no further portraits.
    EXPECT_EQ(registered, 61);
    EXPECT_EQ(Anims::Emotions::GetList().size(), 61u);
    EXPECT_EQ(Anims::Characters::GetList().size(), 7u);
    // ABRAHAM's goofy face is his normal one; names are compared exactly.
    EXPECT_EQ(PortraitPicture("ABRAHAM", 8), PortraitPicture("ABRAHAM", 0));
    EXPECT_FALSE(Anims::Emotions::Get("darby_3"));
    // JASPER exists as a figure but has no portraits.
    EXPECT_FALSE(Anims::Emotions::Get("JASPER_0"));
}

TEST_F(StoryScenes, FiguresAndTheDialogueFrameHandOutTheirOwnChildrenThroughTheirBases)
{
    struct FigureCase {
        const char* key;
        std::vector<std::wstring> children;
        // True for a figure with a second anchor and a second emotion place; the others must give
        // empty holders for that pair.
        bool second;
    };
    const std::vector<FigureCase> figures = {
        { "THEODORE", { L"BubbleAnchor", L"EmotionPlace", L"tempComponent2", L"tempComponent3" }, false },
        { "NANAPAPS",
            { L"BubbleAnchor", L"EmotionPlace", L"EmotionPlace2", L"BubbleAnchor2", L"tempComponent4",
                L"tempComponent5" },
            true },
        { "LEONA", { L"BubbleAnchor", L"EmotionPlace", L"tempComponent2" }, false },
        { "JASPER", { L"BubbleAnchor", L"EmotionPlace" }, false },
        { "DEBRA", { L"BubbleAnchor", L"EmotionPlace" }, false },
        { "DARBY", { L"BubbleAnchor", L"EmotionPlace", L"tempComponent2" }, false },
        { "ABRAHAM", { L"BubbleAnchor", L"EmotionPlace", L"tempComponent2" }, false },
    };
    for (const FigureCase& c : figures) {
        SCOPED_TRACE(c.key);
        const THolder<Core::IContainerR> factory = Anims::Characters::Get(c.key);
        ASSERT_TRUE(factory);
        const Built<Core::CContainer> figure(factory->Create());
        // Compares the whole list in order, so an extra or missing child fails as well as a
        // misplaced one.
        EXPECT_EQ(ChildNames(*figure), c.children);
        // From here on the figure is reached through its base CCharacter, as code that knows just
        // the base would reach it.
        auto* character = dynamic_cast<CCharacter*>(&*figure);
        ASSERT_TRUE(character);
        EXPECT_EQ(character->GetBubbleAnchor(), figure->FindChild(L"BubbleAnchor"));
        EXPECT_EQ(character->GetEmotionPlace(), figure->FindChild(L"EmotionPlace"));
        // A second call must hand out the same component, not make a new one.
        EXPECT_EQ(character->GetBubbleAnchor(), character->GetBubbleAnchor());
        if (c.second) {
            EXPECT_EQ(character->GetBubbleAnchor2(), figure->FindChild(L"BubbleAnchor2"));
            EXPECT_EQ(character->GetEmotionPlace2(), figure->FindChild(L"EmotionPlace2"));
        } else {
            EXPECT_FALSE(character->GetBubbleAnchor2());
            EXPECT_FALSE(character->GetEmotionPlace2());
        }
    }
    // A portrait put on DEBRA's emotion place is not seen.
    const Built<Core::CContainer> debra(Anims::Characters::Get("DEBRA")->Create());
    // A reference cast throws if the object is no CCharacter, so no null check is needed; the
    // holder cast then gives the place as a container, which AddChild needs.
    const THolder<Core::CContainer> place
        = dynamic_cast<CCharacter&>(*debra).GetEmotionPlace().Cast<Core::CContainer>();
    const THolder<Core::CContainer> face = Anims::Emotions::Get("DARBY_1")->Create();
    place->AddChild(THolder<Core::CComponent>(face));
    // This pass carries the place's opacity of 0 down to the picture, whose own opacity is
    // unaffected.
    debra->UpdateGlobalTransform();
    EXPECT_FLOAT_EQ(ChildAt(*face, 0)->GetGlobalOpacity(), 0.0f);

    // The dialogue frame: four parts through its base, the same ones at every call, none shared.
    const Built<Anims::CMapDialog> first(Anims::CMapDialog::New());
    // A second frame is built so that a component shared between objects would show up as equal
    // holders.
    const Built<Anims::CMapDialog> second(Anims::CMapDialog::New());
    // Held as the base class, so the calls below test what the base hands out.
    CDialogContainer& frame = *first;
    EXPECT_EQ(frame.GetLeftSidePosition(), first->FindChild(L"LeftSidePosition"));
    EXPECT_EQ(frame.GetRightSidePosition(), first->FindChild(L"RightSidePosition"));
    EXPECT_EQ(frame.GetFader(), first->FindChild(L"Fader"));
    EXPECT_EQ(frame.GetFader(), frame.GetFader());
    EXPECT_EQ(frame.GetSkipDialogButton(), first->FindChild(L"SkipDialogBtn"));
    EXPECT_NE(frame.GetFader(), static_cast<CDialogContainer&>(*second).GetFader());
    EXPECT_NE(frame.GetSkipDialogButton(), static_cast<CDialogContainer&>(*second).GetSkipDialogButton());
    // Initialised, the frame passes the mouse on to its skip button, which keeps its own animation name.
    ASSERT_EQ(first->GetChildControls().size(), 1u);
    // The cast reaches the container's animation name; the child's own name in the frame is
    // SkipDialogBtn, which is a different string.
    EXPECT_EQ(first->GetSkipDialogButton().Cast<Core::CContainer>()->GetAnimationName(), L"SkipDialogButton");

    // The bubbles: the speaker is the first member, but the line is what GetText gives.
    for (const auto& make : { Make<Anims::CSmallBubble>(), Make<Anims::CBigBubble>() }) {
        const Built<Core::CContainer> object(make());
        auto& bubble = dynamic_cast<CDialogBubble&>(*object);
        // In the small bubble the speaker and the line both read Text Label, so identity and not
        // text has to tell them apart.
        EXPECT_EQ(THolder<Core::CComponent>(bubble.GetText()), object->FindChild(L"Text"));
        EXPECT_EQ(THolder<Core::CComponent>(bubble.GetSpeaker()), object->FindChild(L"Speaker"));
        EXPECT_EQ(THolder<Core::CComponent>(bubble.GetClickLabel()), object->FindChild(L"ClickLabel"));
        EXPECT_EQ(bubble.GetSpeaker()->GetText(), L"Text Label");
    }
}

TEST_F(StoryScenes, ListsMapsAndTabFillsHoldTheObjectsOwnChildren)
{
    // The quest items panel: nine parts, the scrolling list's seven rows in order and its slider.
    const Built<Anims::CQuestList> panel(Anims::CQuestList::New());
    EXPECT_EQ(ChildNames(*panel),
        (std::vector<std::wstring> { L"Frame", L"Back", L"CaptionBack", L"QuestsLabel", L"QuestItemsPlace",
            L"lblNoActiveQuests", L"PopUpPlace", L"ListSize", L"ScrolList" }));
    const THolder<Anims::CQuestsList> list = panel->GetScrolList();
    Core::UI::CListBox& box = *list;
    ASSERT_EQ(box.GetRows().size(), 7u);
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        // Rows count from 0 and names from 1, so row 0 is QuestItemAnim1.
        EXPECT_EQ(THolder<Core::CComponent>(box.GetRows()[row]),
            list->FindChild(L"QuestItemAnim" + std::to_wstring(row + 1)));
        // Seven rows 23 apart, centred on 0: row 0 lies at -69, row 3 at 0 and row 6 at 69.
        EXPECT_FLOAT_EQ(box.GetRows()[row]->GetPosition().y, -69.0f + 23.0f * float(row));
    }
    EXPECT_EQ(THolder<Core::CComponent>(box.GetScrollBar()), list->FindChild(L"Scroll"));
    EXPECT_EQ(
        THolder<Core::CComponent>(box.GetScrollBar()->GetThumb()), box.GetScrollBar()->FindChild(L"Cursor"));
    // A row answers the list box through its count label and its invisible hit box.
    const THolder<Anims::CQuestItemAnim> row = list->GetQuestItemAnim2();
    EXPECT_EQ(row->GetLabel(), row->FindChild(L"ItemText"));
    EXPECT_EQ(row->GetSelf(), row->FindChild(L"HitBox"));
    // Runs with no animator, so this also shows that selecting a row does not need one.
    row->SetSelected(true);
    EXPECT_FALSE(row->GetAnimator()) << "no animation in the store, and selecting plays none";

    // The quest cards tool tip hands its back, text and anchor to the engine.
    const Built<Anims::CQuestCardsToolTip> tip(Anims::CQuestCardsToolTip::New());
    Core::UI::CToolTip& engineTip = *tip;
    EXPECT_EQ(THolder<Core::CComponent>(engineTip.GetBack()), tip->FindChild(L"Back"));
    EXPECT_EQ(THolder<Core::CComponent>(engineTip.GetLabel()), tip->FindChild(L"Text"));
    EXPECT_EQ(engineTip.GetBack()->GetAnchor(), engineTip.GetBack()->FindChild(L"Anchor"));
    // The back offers a second part through its class, which is empty for this tool tip.
    EXPECT_FALSE(engineTip.GetBack()->GetSecondPart());

    // The reward window keeps its texts and icons by name too: exactly these keys, the same components.
    const Built<Anims::CRewardWindow> window(Anims::CRewardWindow::New());
    EXPECT_EQ(window->GetChildren().size(), 17u);
    // The sizes are fatal checks made before the lookups: at() throws on a missing key.
    ASSERT_EQ(window->GetTexts().size(), 3u);
    ASSERT_EQ(window->GetIcons().size(), 2u);
    EXPECT_EQ(window->GetTexts().at("text0"), THolder<Core::CComponent>(window->GetText0()));
    EXPECT_EQ(window->GetTexts().at("text2"), THolder<Core::CComponent>(window->GetText2()));
    EXPECT_EQ(window->GetIcons().at("icon0"), THolder<Core::CComponent>(window->GetIcon0()));
    EXPECT_EQ(window->GetIcons().at("icon2"), THolder<Core::CComponent>(window->GetIcon2()));
    // The icon names skip from icon0 to icon2; count is used because at() would throw and
    // operator[] would add the key.
    EXPECT_EQ(window->GetIcons().count("icon1"), 0u);
    EXPECT_EQ(window->GetText0()->GetText(), L"888");
    // A new window must carry the default result.
    EXPECT_EQ(window->m_result, Core::UI::DialogResult {});

    // The trophies page leaves its place list empty.
    const Built<Anims::CBonusGoalFrame> page(Anims::CBonusGoalFrame::New());
    EXPECT_TRUE(page->GetPlaces().empty());
    EXPECT_EQ(page->GetLblTrophiesTotal()->GetText(), L"7/62");
    EXPECT_EQ(page->GetChildControls().size(), 4u) << "the four scroll buttons";

    // Each tab hands its own four fills to the bonus screen through the tab base.
    for (const auto& make : { Make<Anims::CBonusTopWallpapers>(), Make<Anims::CBonusTopStats>(),
             Make<Anims::CBonusTopScreensaver>(), Make<Anims::CBonusTopMusic>(),
             Make<Anims::CBonusTopBonusGoals>() }) {
        const Built<Core::CContainer> object(make());
        SCOPED_TRACE(std::string(object->GetAnimationName().begin(), object->GetAnimationName().end()));
        auto* tab = dynamic_cast<CBonusTopButton*>(&*object);
        ASSERT_TRUE(tab);
        EXPECT_EQ(THolder<Core::CComponent>(tab->GetGreenBack()), object->FindChild(L"green_back"));
        EXPECT_EQ(THolder<Core::CComponent>(tab->GetGreenOver()), object->FindChild(L"green_over"));
        EXPECT_EQ(THolder<Core::CComponent>(tab->GetBlueBack()), object->FindChild(L"blue_back"));
        EXPECT_EQ(THolder<Core::CComponent>(tab->GetBlueOver()), object->FindChild(L"blue_over"));
        // The tab starts with the green copy unseen and the blue fill shown.
        EXPECT_FLOAT_EQ(tab->GetGreenOver()->GetOpacity(), 0.0f);
        EXPECT_FLOAT_EQ(tab->GetBlueBack()->GetOpacity(), 1.0f);
        EXPECT_FALSE(tab->GetAnimator()) << "no animation in the store";
        tab->PlayStateClip1(); // without it the clips do nothing
    }
}

namespace {

// One class with what its animator must hold right after creation.
struct AnimatorCase {
    const char* what;
    std::wstring animation;
    std::function<THolder<Core::CContainer>()> make;
    float duration;
    // 0 plays once and -1 repeats without end, as the rows for the event pop-up and the new-quests
    // mark show.
    int loop;
    // Whether the animation already runs when the object is returned, with no clip call made.
    bool playing;
};

} // namespace

// Both tables feed one list of names because the store is filled in a single call, and that call
// must come before the first object is built: a class looks for its animation while it is being
// built.
TEST_F(StoryScenes, AnimatorsAreSetUpAsTheirClassesAsk)
{
    using namespace Anims;
    const std::vector<AnimatorCase> cases = {
        { "skip button", L"SkipDialogButton", Make<CSkipDialogButton>(), 1, 0, false },
        { "test caret blinks at once", L"DialogTestCursor", Make<CDialogTestCursor>(), 0.5f, -1, true },
        { "accept button", L"AcceptQuestButton", Make<CAcceptQuestButton>(), 1, 0, false },
        { "quest line button", L"QuestListButton", Make<CQuestListButton>(), 1, 0, false },
        { "new-quests mark runs for ever", L"NewQuestAnim", Make<CNewQuestAnim>(), 1, -1, true },
        { "quest completed", L"QuestCompleted", Make<CQuestCompleted>(), 1.5f, 0, false },
        { "quest completed name", L"QuestCompletedName", Make<CQuestCompletedName>(), 1.5f, 0, false },
        { "quest reward line", L"QuestReward", Make<CQuestReward>(), 1.5f, 0, false },
        { "quest item row", L"QuestItemAnim", Make<CQuestItemAnim>(), 0.25f, 0, false },
        { "quest slider", L"QuestsVerticalSlider", Make<CQuestsVerticalSlider>(), 1, 0, false },
        { "event pop-up plays once", L"AchievementEventPopUp", Make<CAchievementEventPopUp>(), 1, 0, true },
        { "trophy notification plays", L"TrophyPopUpAnim", Make<CTrophyPopUpAnim>(), 5, 0, true },
        { "achievement notification plays", L"AchievementPopUpAnim", Make<CAchievementPopUpAnim>(), 5, 0,
            true },
        { "event notification plays", L"AchievementEventPopUpAnim", Make<CAchievementEventPopUpAnim>(), 5, 0,
            true },
        { "trophy record", L"TrophyRecordAnim", Make<CTrophyRecordAnim>(), 1, 0, false },
        { "tab", L"BonusTopScreensaver", Make<CBonusTopScreensaver>(), 1, 0, false },
        { "play button", L"BonusPlayStopButton", Make<CBonusPlayStopButton>(), 1, 0, false },
        { "check box", L"BGCheckBox", Make<CBGCheckBox>(), 0.5f, 0, false },
        { "ribbons", L"BGRibbons", Make<CBGRibbons>(), 5, 0, false },
        { "help button", L"BonusGoalHelpBtn", Make<CBonusGoalHelpBtn>(), 1, 0, false },
    };
    std::vector<std::wstring> names;
    for (const AnimatorCase& c : cases)
        names.push_back(c.animation);
    // Classes that bind nothing, though the store has animations of their names.
    const std::vector<std::pair<std::wstring, std::function<THolder<Core::CContainer>()>>> still = {
        { L"AchievementPopUp", Make<CAchievementPopUp>() },
        { L"SmallBubble", Make<CSmallBubble>() },
        { L"MapDialog", Make<CMapDialog>() },
        { L"StatsFrame", Make<CStatsFrame>() },
        { L"CrestButton2", Make<CCrestButton2>() },
        { L"BonusWallpaperUp", Make<CBonusWallpaperUp>() },
        { L"RewardWindow", Make<CRewardWindow>() },
        { L"BonusGoalTopPanel", Make<CBonusGoalTopPanel>() },
    };
    // These names are loaded as well; without them a missing animator would prove nothing about
    // the class.
    for (const auto& [name, make] : still)
        names.push_back(name);
    LoadStore(names);
    for (const AnimatorCase& c : cases) {
        SCOPED_TRACE(c.what);
        const Built<Core::CContainer> object(c.make());
        const THolder<Core::CAnimator> animator = object->GetAnimator();
        ASSERT_TRUE(animator);
        // Finds the animation by name in the shared store and compares, so a class bound to
        // another class's animation fails.
        EXPECT_EQ(animator->GetAnimation(), Core::CAnimFramesData::Instance().FindAnimation(c.animation));
        EXPECT_FLOAT_EQ(animator->GetDuration(), c.duration);
        EXPECT_FLOAT_EQ(animator->GetSpeed(), 1.0f);
        EXPECT_FLOAT_EQ(animator->GetStartTime(), 0.0f);
        // A new animator covers the full length, so the end equals the duration.
        EXPECT_FLOAT_EQ(animator->GetEndTime(), c.duration);
        EXPECT_EQ(animator->GetLoopCount(), c.loop);
        EXPECT_EQ(animator->IsPlaying(), c.playing);
        animator->Stop();
    }
    for (const auto& [name, make] : still) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        const Built<Core::CContainer> object(make());
        EXPECT_FALSE(object->GetAnimator());
    }
}

namespace {

// For pop-ups that share these three operations. The ranges join without a gap: 0 to 0.5, on to
// 4.5 and on to 5, the duration that the animator table gives for these classes.
template <class T> std::vector<ClipCase> PopUpClips()
{
    return { { "show", Clip(&T::PlayShowClip), 0.0f, 0.5f }, { "idle", Clip(&T::PlayIdleClip), 0.5f, 4.5f },
        { "hide", Clip(&T::PlayHideClip), 4.5f, 5.0f } };
}

} // namespace

TEST_F(StoryScenes, ClipOperationsPlayTheirTimeRanges)
{
    using namespace Anims;
    // A class whose name is left out here would be built without an animator, so a new CheckClips
    // line needs its name added.
    LoadStore({ L"SkipDialogButton", L"AcceptQuestButton", L"QuestListButton", L"BonusTopWallpapers",
        L"BonusTopBonusGoals", L"BonusSetWallpaper", L"BonusDownloadButton", L"BonusPlayStopButton",
        L"BonusCloseButton", L"BonusGoalsButton", L"BonusGoalHelpBtn", L"BGRibbons", L"BGCheckBox",
        L"TrophyPopUpAnim", L"AchievementPopUpAnim", L"AchievementEventPopUpAnim" });
    CheckClips(Make<CSkipDialogButton>(), ButtonStateClips());
    CheckClips(Make<CAcceptQuestButton>(), ButtonStateClips());
    // The one button here checked with a value of its own instead of the helper's default.
    CheckClips(Make<CQuestListButton>(), ButtonStateClips(0.02f));
    CheckClips(Make<CBonusTopWallpapers>(), ButtonStateClips());
    CheckClips(Make<CBonusTopBonusGoals>(), ButtonStateClips());
    CheckClips(Make<CBonusSetWallpaper>(), ButtonStateClips());
    CheckClips(Make<CBonusDownloadButton>(), ButtonStateClips());
    CheckClips(Make<CBonusPlayStopButton>(), ButtonStateClips());
    CheckClips(Make<CBonusCloseButton>(), ButtonStateClips());
    CheckClips(Make<CBonusGoalsButton>(), ButtonStateClips());
    CheckClips(Make<CBonusGoalHelpBtn>(), ButtonStateClips());
    // Ribbon clip n lasts half a second and starts at (n - 1) * 0.5: clip 3 runs from 1.0 to 1.5
    // and clip 8 from 3.5 to 4.0. The animation is 5 long, so the stretch after 4.0 belongs to no
    // clip in this list.
    CheckClips(Make<CBGRibbons>(),
        { { "one ribbon", Clip(&CBGRibbons::PlayRibbonClip1), 0.0f, 0.5f },
            { "three ribbons", Clip(&CBGRibbons::PlayRibbonClip3), 1.0f, 1.5f },
            { "six ribbons", Clip(&CBGRibbons::PlayRibbonClip6), 2.5f, 3.0f },
            { "eight, the last second reached by none", Clip(&CBGRibbons::PlayRibbonClip8), 3.5f, 4.0f } });
    // Covers the check box's whole animation, whose duration is 0.5.
    CheckClips(Make<CBGCheckBox>(), { { "check", Clip(&CBGCheckBox::PlayCheckClip), 0.0f, 0.5f } });
    CheckClips(Make<CTrophyPopUpAnim>(), PopUpClips<CTrophyPopUpAnim>());
    CheckClips(Make<CAchievementPopUpAnim>(), PopUpClips<CAchievementPopUpAnim>());
    CheckClips(Make<CAchievementEventPopUpAnim>(), PopUpClips<CAchievementEventPopUpAnim>());

    // The arrows and the crest buttons keep the button base's clips: with no animator of their own,
    // hovering moves nothing.
    const Built<CBonusWallpaperUp> arrow(CBonusWallpaperUp::New());
    EXPECT_FALSE(arrow->GetAnimator());
    arrow->PlayStateClip1();
    arrow->PlayStateClip5();
    // A sprite's scale is its size, so 68 is the arrow's untouched width.
    EXPECT_FLOAT_EQ(ChildAt(*arrow, 0)->GetScale().x, 68.0f);
}
