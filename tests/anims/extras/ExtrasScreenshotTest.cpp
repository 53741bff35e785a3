// The extras scenes drawn from the sample data folder into the device's window (needs an X display):
// the intro's first shot as the intro screen shows it, between its letterbox bars and under its skip
// button; the bonus screen's frame with its tab row; a tutorial page in the journal.

#include "anims/extras/bonus/BonusScreen.h"
#include "anims/extras/bonus/BonusWallpaperPlace.h"
#include "anims/extras/bonus/ScreenSaverSet.h"
#include "anims/extras/bonus/WallpaperSet.h"
#include "anims/extras/intro_outro/IntroSkipButton.h"
#include "anims/extras/intro_outro/OutroClickTextAnim.h"
#include "anims/extras/intro_outro/OutroFlashTransit.h"
#include "anims/extras/tutorial/NextPageButton.h"
#include "anims/extras/tutorial/PrevPageButton.h"
#include "anims/extras/tutorial/TutorialScreen.h"
#include "anims/extras/tutorial/folders/TutorialPages.h"
#include "anims/extras/tutorial/tutorialScrollAnim.h"
#include "anims/menus/Place.h"
#include "anims/story/BonusTopWallpapers.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/KeyFrameStore.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "screens/story/IntroScreen.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tools/sampledata/writers/SampleExtrasKeyFrames.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

using Core::THolder;

namespace {

using namespace DeviceShot;

class ExtrasScreenshotTest : public SceneFixture {
protected:
    static void SetUpTestSuite() { OpenOnSampleData("Extras scenes"); }
    static void TearDownTestSuite() { CloseSampleData(); }
};

} // namespace

TEST_F(ExtrasScreenshotTest, TheIntroShowsItsFirstShotBetweenBlackBarsUnderTheSkipButton)
{
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const PlayerProfile saved = profile;
    const THolder<CIntroScreen> intro = Open<CIntroScreen>();
    ASSERT_TRUE(intro);
    const Frame f = Run(1.0f); // the fade into the first shot is over
    ASSERT_TRUE(intro->GetCurrentShot());
    EXPECT_EQ(intro->GetShotIndex(), 1);

    // The shot fills the screen between the bars with its layers: background, middle and front plans.
    const auto [covered, colours] = Coverage(f, Area::Centred(0, 0, 1600, 800), 4);
    EXPECT_GT(covered, 0.95);
    EXPECT_GE(colours, 6u);
    // The bars hide the top and the bottom of the picture; only the skip button lies on the top one.
    EXPECT_EQ(DrawnPixels(f, Area::Design(0, 2, 1300, 88)), 0) << "the top bar";
    EXPECT_EQ(DrawnPixels(f, Area::Design(0, 965, 1680, 1048)), 0) << "the bottom bar";
    EXPECT_GT(DrawnPixels(f, Area::Centred(714 - 150, -480, 156, 52)) + DrawnPixels(f, Area::Centred(714, -480, 156, 52)), 0)
        << "the skip caption";

    Core::UI::CScreenManager::Instance().CloseAllScreens();
    Step();
    profile = saved;
}

TEST_F(ExtrasScreenshotTest, TheBonusScreenDrawsItsFrameAndTabRowOverItsDarkBackdrop)
{
    const THolder<Anims::CBonusScreen> bonus = Open<Anims::CBonusScreen>();
    ASSERT_TRUE(bonus);
    const Frame f = Step();
    const auto [covered, colours] = Coverage(f, Area::Centred(0, 10, 1300, 800), 4);
    EXPECT_GT(covered, 0.95) << "the frame and its pages";
    EXPECT_GE(colours, 20u);
    for (const float x : { -440.0f, -220.0f, 0.0f, 220.0f, 440.0f }) {
        SCOPED_TRACE(x);
        const auto [tabCovered, tabColours] = Coverage(f, Area::Centred(x, -428, 180, 40), 2);
        EXPECT_GT(tabCovered, 0.9);
        EXPECT_GE(tabColours, 3u) << "fill, frame and caption";
    }
    // Outside the frame only the half-transparent black backdrop lies over the clear colour.
    EXPECT_EQ(DrawnPixels(f, Area::Design(0, 0, 120, 1050)), 0);
}

TEST_F(ExtrasScreenshotTest, ATutorialPageShowsItsPicturesAndTextsInTheJournal)
{
    const THolder<Anims::CTutorialScreen> journal = Open<Anims::CTutorialScreen>();
    ASSERT_TRUE(journal);
    const Frame empty = Step();
    const THolder<Core::CContainer> page = Anims::TutorialPages::Get("TutorialPage_1")->Create();
    ASSERT_TRUE(page);
    const Core::Vector2 anchor = journal->GetPagePlace()->GetPosition();
    page->SetPosition(anchor.x, anchor.y);
    page->SetDepth(journal->GetDepth() + 5);
    journal->AddChild(THolder<Core::CComponent>(page));
    const Frame shown = Step();

    const Area map = Area::Centred(-311, -186.6f, 440, 270);
    EXPECT_GT(ChangedPixels(empty, shown, map), map.Size() * 9 / 10) << "the map picture";
    const auto [covered, colours] = Coverage(shown, map, 2);
    EXPECT_GE(colours, 3u) << "a picture with its name, not a flat square";
    // The upgrade panel with its three tent icons on the right.
    EXPECT_GT(ChangedPixels(empty, shown, Area::Centred(232, 50, 400, 120)), 10000);
    // The journal's own parts stay: its frame's corner and the title plaque are unchanged.
    EXPECT_EQ(ChangedPixels(empty, shown, Area::Centred(0, -410, 200, 60)), 0);
}

// The quests page writes its items-list text on the quest board's picture, under the board's frame: the
// frame lies round the text, nothing of it over the text's lines (a frame whose middle hid the lower line
// would leave it half read).
TEST_F(ExtrasScreenshotTest, TheQuestsPagesItemsListTextShowsWholeInsideTheBoardsFrame)
{
    const THolder<Anims::CTutorialScreen> journal = Open<Anims::CTutorialScreen>();
    ASSERT_TRUE(journal);
    const THolder<Core::CContainer> page = Anims::TutorialPages::Get("TutorialPage_2")->Create();
    ASSERT_TRUE(page);
    const Core::Vector2 anchor = journal->GetPagePlace()->GetPosition();
    page->SetPosition(anchor.x, anchor.y);
    page->SetDepth(journal->GetDepth() + 5);
    journal->AddChild(THolder<Core::CComponent>(page));
    const THolder<Core::CLabel> text = page->FindChild(L"tempComponent15").Cast<Core::CLabel>();
    const THolder<Core::CComponent> frame = page->FindChild(L"Frame");
    ASSERT_TRUE(text && frame);
    const Frame framed = Step();
    frame->SetVisible(false);
    const Frame bare = Step();
    frame->SetVisible(true);
    const Core::Bounds b = text->GetTextContainer()->GetBounds();
    const Area lines = Area::Design(b.left, b.top, b.right, b.bottom);
    ASSERT_GT(lines.Size(), 0);
    EXPECT_EQ(ChangedPixels(framed, bare, lines), 0) << "the frame lies over the text";
}

// Pointing at the next-page arrow plays the button's hover clip: the arrow leans out.
TEST_F(ExtrasScreenshotTest, PointingAtThePageTurnButtonLeansItsArrow)
{
    const THolder<Anims::CTutorialScreen> journal = Open<Anims::CTutorialScreen>();
    ASSERT_TRUE(journal);
    // Raised by 300, so that the pointer reaches the buttons inside the test window wherever the server
    // places it.
    journal->SetPosition(840.0f, 225.0f);
    const Frame rest = Step();
    PointAtCentred(560, 100);
    const Frame hovered = Run(0.3f);
    EXPECT_TRUE(journal->GetNextButton()->IsHovered());
    const THolder<Core::CAnimator> animator = journal->GetNextButton()->GetAnimator();
    ASSERT_TRUE(animator) << "the sample store has no animation for the button";
    EXPECT_FLOAT_EQ(animator->GetEndTime(), 0.2f) << "the enter clip";
    const Area arrow = Area::Centred(560, 100, 90, 90);
    EXPECT_GT(ChangedPixels(rest, hovered, arrow), 200) << "the arrow did not move";
    EXPECT_EQ(ChangedPixels(rest, hovered, Area::Centred(-560, 100, 90, 90)), 0) << "the other arrow stays";
}

// The sample store's extras animations start every track at the pose the class's table gives the child,
// so that nothing jumps when a clip starts.
TEST(SampleExtrasAnimationsTest, EveryTrackStartsAtItsChildsBuiltPose)
{
    InitImageCatalogue();
    const std::map<std::wstring, std::function<THolder<Core::CContainer>()>> classes = {
        { L"IntroSkipButton", [] { return THolder<Core::CContainer>(Anims::CIntroSkipButton::New()); } },
        { L"PrevPageButton", [] { return THolder<Core::CContainer>(Anims::CPrevPageButton::New()); } },
        { L"NextPageButton", [] { return THolder<Core::CContainer>(Anims::CNextPageButton::New()); } },
        { L"tutorialScrollAnim", [] { return THolder<Core::CContainer>(Anims::CtutorialScrollAnim::New()); } },
        { L"OutroClickTextAnim", [] { return THolder<Core::CContainer>(Anims::COutroClickTextAnim::New()); } },
        { L"OutroFlashTransit", [] { return THolder<Core::CContainer>(Anims::COutroFlashTransit::New()); } },
        { L"BonusWallpaperPlace", [] { return THolder<Core::CContainer>(Anims::CBonusWallpaperPlace::New()); } },
        { L"WallpaperSet", [] { return THolder<Core::CContainer>(Anims::CWallpaperSet::New()); } },
        { L"ScreenSaverSet", [] { return THolder<Core::CContainer>(Anims::CScreenSaverSet::New()); } },
    };
    const std::vector<Core::CKeyFrameAnimation> animations = SampleData::SampleExtrasKeyFrames();
    ASSERT_EQ(animations.size(), classes.size());
    for (const Core::CKeyFrameAnimation& animation : animations) {
        SCOPED_TRACE(std::string(animation.name.begin(), animation.name.end()));
        ASSERT_TRUE(classes.contains(animation.name));
        const THolder<Core::CContainer> scene = classes.at(animation.name)();
        EXPECT_EQ(scene->GetAnimationName(), animation.name);
        for (const auto& [name, track] : animation.tracks) {
            SCOPED_TRACE(std::string(name.begin(), name.end()));
            const THolder<Core::CComponent> child = scene->FindChild(name);
            ASSERT_TRUE(child);
            ASSERT_FALSE(track.keys.empty());
            const Core::CKeyFrameRecord& first = track.keys.front();
            EXPECT_FLOAT_EQ(first.time, 0.0f);
            EXPECT_FLOAT_EQ(first.x, child->GetPosition().x);
            EXPECT_FLOAT_EQ(first.y, child->GetPosition().y);
            EXPECT_FLOAT_EQ(first.scaleX, child->GetScale().x);
            EXPECT_FLOAT_EQ(first.scaleY, child->GetScale().y);
            EXPECT_FLOAT_EQ(first.opacity, child->GetOpacity());
            // Key times are fractions of the animation's duration: the last key ends it at 1.
            EXPECT_FLOAT_EQ(track.keys.back().time, 1.0f);
        }
        scene->Remove(false);
    }
}
