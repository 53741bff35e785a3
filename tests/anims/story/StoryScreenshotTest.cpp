// The story and bonus scenes drawn from the sample data folder into the device's window (needs an X
// display): a dialogue figure whose emotion portrait changes as the dialogue changes a speaker's mood, a
// speech bubble with and without its line, and a bonus tab that lights up under the pointer and goes
// dark again when the pointer leaves. Also checks that the sample store's story animations rest where
// the classes' Build puts the children they animate.

#include "anims/story/AcceptQuestButton.h"
#include "anims/story/BigBubble.h"
#include "anims/story/BonusDownloadButton.h"
#include "anims/story/BonusGoalHelpBtn.h"
#include "anims/story/BonusPlayStopButton.h"
#include "anims/story/BonusSetScreensaver.h"
#include "anims/story/BonusSetWallpaper.h"
#include "anims/story/BonusTopBonusGoals.h"
#include "anims/story/BonusTopMusic.h"
#include "anims/story/BonusTopScreensaver.h"
#include "anims/story/BonusTopStats.h"
#include "anims/story/BonusTopWallpapers.h"
#include "anims/story/QuestListButton.h"
#include "anims/story/SkipDialogButton.h"
#include "anims/story/folders/Characters.h"
#include "anims/story/folders/Emotions.h"
#include "bonus/BonusTopButton.h"
#include "core3/Animator.h"
#include "core3/Device.h"
#include "core3/KeyFrameStore.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "story/dialogue/Character.h"
#include "story/dialogue/DialogBubble.h"
#include "tests/core3/DeviceScreenshot.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

using Core::THolder;

namespace {

using namespace DeviceShot;

class StoryScreenshotTest : public SceneFixture {
protected:
    static void SetUpTestSuite() { OpenOnSampleData("Story scenes"); }
    static void TearDownTestSuite() { CloseSampleData(); }
};

// As the dialogue does when a speaker's mood changes: the portrait of the new emotion number, created by
// name, takes the place of the previous one.
void ShowEmotion(CCharacter& figure, const std::string& portrait)
{
    const THolder<Core::CContainer> place = figure.GetEmotionPlace().Cast<Core::CContainer>();
    place->RemoveAllChildren();
    place->AddChild(THolder<Core::CComponent>(Anims::Emotions::Get(portrait)->Create()));
}

TEST_F(StoryScreenshotTest, AFigureChangesItsPortraitWithTheMoodAndABubbleShowsItsLine)
{
    const THolder<Core::UI::CScreenBase> screen = Open();
    ASSERT_TRUE(screen);
    const THolder<Core::CContainer> leona = Anims::Characters::Get("LEONA")->Create();
    leona->SetPosition(-500.0f, 100.0f);
    screen->AddChild(THolder<Core::CComponent>(leona));
    auto& figure = dynamic_cast<CCharacter&>(*leona);
    // Her emotion place lies at (0, -192.5) in the figure: the 206 x 190 portrait is a face on a clear
    // ground, beside her bubble (about 124 x 138 around (-41, -193.5)). Her body picture (358 x 570 at
    // -76, 187) is a bust down to 250, in the part of it clear of her bubble (about -244 to 11 across).
    const Area portrait = Area::Centred(-500 - 41, 100 - 193.5f, 70, 80);
    const Area body = Area::Centred(-500 - 116, 100 + 140, 220, 180);

    ShowEmotion(figure, "LEONA_0");
    const Frame normal = Run(0.2f);
    ASSERT_EQ(normal.width, 1280u);
    EXPECT_GT(DrawnPixels(normal, portrait), portrait.Size() * 9 / 10) << "the normal face";
    EXPECT_GT(DrawnPixels(normal, body), body.Size() * 9 / 10) << "her body";
    ShowEmotion(figure, "LEONA_6");
    const Frame angry = Run(0.2f);
    EXPECT_GT(DrawnPixels(angry, portrait), portrait.Size() * 9 / 10) << "the angry face";
    EXPECT_GT(ChangedPixels(normal, angry, portrait), portrait.Size() / 10) << "the mood changed nothing";
    EXPECT_EQ(ChangedPixels(normal, angry, body), 0) << "only the face changes";
    EXPECT_EQ(figure.GetEmotionPlace().Cast<Core::CContainer>()->GetChildren().size(), 1u);

    // The big bubble, away from the figure: its picture (604 x 380 at 256, -6) and its line (418 x 204
    // at 263, 3) drawn over it.
    const THolder<Anims::CBigBubble> bubble = Anims::CBigBubble::New();
    bubble->SetPosition(200.0f, 0.0f);
    screen->AddChild(THolder<Core::CComponent>(bubble));
    CDialogBubble& lines = *bubble;
    lines.GetSpeaker()->SetText(L"Leona");
    lines.GetText()->SetText(L"The park has waited long enough for you.");
    const Frame spoken = Run(0.2f);
    const Area picture = Area::Centred(200 + 256, -6, 560, 340);
    EXPECT_GT(DrawnPixels(spoken, picture), picture.Size() * 9 / 10);
    const Area line = Area::Centred(200 + 263, 3, 418, 204);
    lines.GetText()->SetText(L"");
    const Frame silent = Run(0.2f);
    EXPECT_GT(ChangedPixels(spoken, silent, line), 500) << "the line was not drawn on the bubble";
    EXPECT_EQ(ChangedPixels(spoken, silent, portrait), 0);
    EXPECT_EQ(ChangedPixels(spoken, angry, portrait), 0) << "the bubble lies apart from the figure";
    bubble->Remove(false);
    leona->Remove(false);
}

// The player moves the pointer over a bonus tab: the button base plays its hover clip, whose sample
// animation lights the green glow; leaving plays the leave clip back to the tab's rest look.
TEST_F(StoryScreenshotTest, ABonusTabLightsUnderThePointerAndGoesDarkWhenItLeaves)
{
    const THolder<Core::UI::CScreenBase> screen = Open();
    ASSERT_TRUE(screen);
    const THolder<Anims::CBonusTopMusic> tab = Anims::CBonusTopMusic::New();
    tab->SetPosition(0.0f, -200.0f);
    screen->AddChild(THolder<Core::CComponent>(tab));
    screen->AddChildControl(THolder<Core::UI::CControlBase>(tab));
    ASSERT_TRUE(tab->GetAnimator()) << "the sample store animates the tab";
    // As the bonus screen shows a tab whose page is not on show: the green pair, the blue one hidden.
    CBonusTopButton& pairs = *tab;
    pairs.GetBlueBack()->SetVisible(false);
    pairs.GetBlueOver()->SetVisible(false);
    const Area fill = Area::Centred(0, -200, 180, 36);
    const Frame rest = Run(0.3f);
    EXPECT_FALSE(tab->IsHovered());
    EXPECT_GT(DrawnPixels(rest, fill), fill.Size() * 9 / 10);

    PointAtCentred(60.0f, -200.0f);
    const Frame lit = Run(0.4f);
    EXPECT_TRUE(tab->IsHovered());
    EXPECT_FLOAT_EQ(tab->GetAnimator()->GetEndTime(), 0.2f) << "the hover clip played";
    EXPECT_GT(tab->GetGreenOver()->GetOpacity(), 0.9f);
    EXPECT_GT(ChangedPixels(rest, lit, fill), fill.Size() / 2) << "the glow did not light";

    PointAtCentred(400.0f, 300.0f);
    const Frame dark = Run(0.4f);
    EXPECT_FALSE(tab->IsHovered());
    EXPECT_FLOAT_EQ(tab->GetAnimator()->GetEndTime(), 0.8f) << "the leave clip played";
    EXPECT_LT(tab->GetGreenOver()->GetOpacity(), 0.1f);
    EXPECT_LT(ChangedPixels(rest, dark, fill), fill.Size() / 20) << "the tab did not go dark again";
    tab->Remove(false);
}

} // namespace

// The sample store's story animations start from the pose each class's Build gives the children they
// move, so that a button at rest looks as built.
TEST(SampleStoryAnimationsTest, ButtonRestPosesAreTheBuildPoses)
{
    LoadSampleStore();
    using Make = std::function<THolder<Core::CContainer>()>;
    const std::map<std::wstring, Make> buttons = {
        { L"SkipDialogButton", [] { return THolder<Core::CContainer>(Anims::CSkipDialogButton::New()); } },
        { L"AcceptQuestButton", [] { return THolder<Core::CContainer>(Anims::CAcceptQuestButton::New()); } },
        { L"QuestListButton", [] { return THolder<Core::CContainer>(Anims::CQuestListButton::New()); } },
        { L"BonusGoalHelpBtn", [] { return THolder<Core::CContainer>(Anims::CBonusGoalHelpBtn::New()); } },
        { L"BonusSetWallpaper", [] { return THolder<Core::CContainer>(Anims::CBonusSetWallpaper::New()); } },
        { L"BonusSetScreensaver",
            [] { return THolder<Core::CContainer>(Anims::CBonusSetScreensaver::New()); } },
        { L"BonusDownloadButton",
            [] { return THolder<Core::CContainer>(Anims::CBonusDownloadButton::New()); } },
        { L"BonusPlayStopButton",
            [] { return THolder<Core::CContainer>(Anims::CBonusPlayStopButton::New()); } },
        { L"BonusTopWallpapers",
            [] { return THolder<Core::CContainer>(Anims::CBonusTopWallpapers::New()); } },
        { L"BonusTopStats", [] { return THolder<Core::CContainer>(Anims::CBonusTopStats::New()); } },
        { L"BonusTopScreensaver",
            [] { return THolder<Core::CContainer>(Anims::CBonusTopScreensaver::New()); } },
        { L"BonusTopMusic", [] { return THolder<Core::CContainer>(Anims::CBonusTopMusic::New()); } },
        { L"BonusTopBonusGoals",
            [] { return THolder<Core::CContainer>(Anims::CBonusTopBonusGoals::New()); } },
    };
    for (const auto& [name, make] : buttons) {
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        const Core::CKeyFrameAnimation* animation = Core::CAnimFramesData::Instance().FindAnimation(name);
        ASSERT_NE(animation, nullptr);
        const THolder<Core::CContainer> object = make();
        ASSERT_TRUE(object->GetAnimator()) << "the class does not bind its animation";
        ASSERT_FALSE(animation->tracks.empty());
        for (const auto& [track, keys] : animation->tracks) {
            SCOPED_TRACE(std::string(track.begin(), track.end()));
            const THolder<Core::CComponent> child = object->FindChild(track);
            ASSERT_TRUE(child) << "no child for the track";
            const Core::CKeyFrameRecord& key = keys.keys.front();
            EXPECT_FLOAT_EQ(child->GetPosition().x, key.x);
            EXPECT_FLOAT_EQ(child->GetPosition().y, key.y);
            EXPECT_FLOAT_EQ(child->GetScale().x, key.scaleX);
            EXPECT_FLOAT_EQ(child->GetScale().y, key.scaleY);
        }
        object->Remove(false);
    }
    EmptyStore();
}
