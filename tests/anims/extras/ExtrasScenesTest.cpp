// The extras families' generated classes build what their tables give: the intro and outro scenes, the
// attraction wallpapers, the bonus screen and its pages, the puzzle menu and its pop-ups, the tutorial
// screen, pages and viewer (the screensaver program's variants; the game's are in
// ExtrasGameVariantTest). Every key of the folders of both programs is created by CatalogueFoldersTest.

#include "../park/ParkSceneChecks.h"
#include "anims/extras/bonus/BonusMusicRecord.h"
#include "anims/extras/bonus/BonusPreviewButton.h"
#include "anims/extras/bonus/BonusScreen.h"
#include "anims/extras/bonus/BonusWallpaperPlace.h"
#include "anims/extras/bonus/DownloadPopUp.h"
#include "anims/extras/bonus/MusicFrame.h"
#include "anims/extras/bonus/ScreenSaverSet.h"
#include "anims/extras/bonus/ScreensaverFrame.h"
#include "anims/extras/bonus/WallpaperPopUp.h"
#include "anims/extras/bonus/WallpaperPopUpBack.h"
#include "anims/extras/bonus/WallpaperSet.h"
#include "anims/extras/bonus/WallpapersFrame.h"
#include "anims/extras/intro_outro/AfterOutroPopup.h"
#include "anims/extras/intro_outro/IntroBackgroundShot1.h"
#include "anims/extras/intro_outro/IntroBackgroundShot2.h"
#include "anims/extras/intro_outro/IntroCharactersShot2.h"
#include "anims/extras/intro_outro/IntroMiddleShot1.h"
#include "anims/extras/intro_outro/IntroScreen.h"
#include "anims/extras/intro_outro/IntroShot1.h"
#include "anims/extras/intro_outro/IntroShot1Front.h"
#include "anims/extras/intro_outro/IntroShot2.h"
#include "anims/extras/intro_outro/IntroShot3.h"
#include "anims/extras/intro_outro/IntroSkipButton.h"
#include "anims/extras/intro_outro/IntroVideoText.h"
#include "anims/extras/intro_outro/LeonaIntroSad.h"
#include "anims/extras/intro_outro/OutroClickTextAnim.h"
#include "anims/extras/intro_outro/OutroFlashTransit.h"
#include "anims/extras/intro_outro/OutroScreen.h"
#include "anims/extras/intro_outro/TheodoreInroSad.h"
#include "anims/extras/intro_outro/TheodoreIntro.h"
#include "anims/extras/intro_outro/folders/IntroFactories.h"
#include "anims/extras/intro_outro/folders/OutroPhotos.h"
#include "anims/extras/puzzle_menu/LockedMinigamePopup.h"
#include "anims/extras/puzzle_menu/MinigameSolvedBtn.h"
#include "anims/extras/puzzle_menu/PuzzleAreaWindow.h"
#include "anims/extras/puzzle_menu/PuzzleTokenToolTip.h"
#include "anims/extras/puzzle_menu/PuzzleTokenToolTipBack.h"
#include "anims/extras/puzzle_menu/PuzzlesScreen.h"
#include "anims/extras/puzzle_menu/UnlockButton.h"
#include "anims/extras/puzzle_menu/folders/PuzzleMenuVec.h"
#include "anims/extras/tutorial/NextPageButton.h"
#include "anims/extras/tutorial/PrevPageButton.h"
#include "anims/extras/tutorial/TutorialScreen.h"
#include "anims/extras/tutorial/TutorialsViewer.h"
#include "anims/extras/tutorial/folders/TutorialPages.h"
#include "anims/extras/tutorial/tutorialScrollAnim.h"
#include "anims/extras/wallpapers/CreditsWallpaperAnim.h"
#include "anims/extras/wallpapers/ScreenSaverTestScreen.h"
#include "anims/extras/wallpapers/WallpaperUpsidedownHouse.h"
#include "anims/extras/wallpapers/folders/Wallpapers.h"
#include "anims/images/ImageHandles.h"
#include "anims/menus/CloseHelpButton.h"
#include "anims/menus/ControlPlace.h"
#include "anims/menus/Place.h"
#include "anims/menus/TutorClickToClose.h"
#include "anims/menus/ViewFiles.h"
#include "anims/menus/checkBox.h"
#include "anims/minigames/puzzle_menu/Minigame0Btn.h"
#include "anims/minigames/puzzle_menu/YsNoAnim.h"
#include "anims/park/UpgradeSignButton.h"
#include "anims/story/BonusCloseButton.h"
#include "anims/story/BonusDownloadButton.h"
#include "anims/story/BonusPlayStopButton.h"
#include "anims/story/BonusSetScreensaver.h"
#include "anims/story/BonusTopBonusGoals.h"
#include "anims/story/BonusTopMusic.h"
#include "anims/story/BonusTopScreensaver.h"
#include "anims/story/BonusTopStats.h"
#include "anims/story/BonusTopWallpapers.h"
#include "anims/story/LEONA.h"
#include "anims/story/StatsFrame.h"
#include "anims/story/THEODORE.h"
#include "bonus/BonusTopButton.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/ScreenBase.h"
#include "screens/OutroPhotoshotBase.h"
#include "story/TutorialScroll.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Core::THolder;
using namespace ParkSceneChecks;

namespace {

// Adds nothing to ParkScenes. It gives these tests a suite name of their own, so a filter such as
// ExtrasScenes.* picks them out, while BonusScreenInput below is a separate suite with another
// base.
class ExtrasScenes : public ParkScenes { };

// The clip operations that play the intro's third shot in parts.
std::vector<ClipCase> IntroShot3Clips()
{
    using S = Anims::CIntroShot3;
    // The ranges rise without touching: clip 0 ends at 9.5 and clip 1 starts at 14.5, and the last
    // one ends at 90, inside the 105 the shot's animator is checked for below. CheckClips sets a
    // loop count of -1 before it plays a clip, so the 0 in each row proves that the clip resets
    // the count itself.
    return {
        { "clip 0", Clip(&S::PlayClip0), 8.0f, 9.5f, 0 },
        { "clip 1", Clip(&S::PlayClip1), 14.5f, 17.5f, 0 },
        { "clip 2", Clip(&S::PlayClip2), 19.0f, 20.5f, 0 },
        { "clip 3", Clip(&S::PlayClip3), 22.5f, 26.5f, 0 },
        { "clip 4", Clip(&S::PlayClip4), 27.5f, 30.3f, 0 },
        { "clip 5", Clip(&S::PlayClip5), 33.6f, 44.1f, 0 },
        { "clip 6", Clip(&S::PlayClip6), 45.3f, 46.3f, 0 },
        { "clip 7", Clip(&S::PlayClip7), 55.3f, 60.3f, 0 },
        { "clip 8", Clip(&S::PlayClip8), 68.3f, 69.0f, 0 },
        { "clip 9", Clip(&S::PlayClip9), 82.0f, 83.0f, 0 },
        { "clip 10", Clip(&S::PlayClip10), 89.0f, 90.0f, 0 },
    };
}

// The intro classes' factory table: each name and a test that an object is of that name's class.
template <class T> bool IsIntroClass(Core::CContainer* object) { return dynamic_cast<T*>(object) != nullptr; }

// One row of the expected table. The row's position carries meaning as well, because the factory
// test compares row i with entry i of the registered list.
struct IntroFactoryCase {
    // Serves twice: as the key the factory is looked up by, and, widened to wchar_t, as the
    // animation name the created object must report.
    const char* name;
    // A plain function pointer is enough, since an instance of IsIntroClass captures nothing. The
    // cast gives false for a null object and true for a derived class as well, so the test
    // compares the animation name too.
    bool (*isClass)(Core::CContainer*);
};

// The table is built on the first call and then lives until the program ends, so the reference and
// the name pointers in it stay valid for the whole of a test.
const std::vector<IntroFactoryCase>& IntroFactoryCases()
{
    // Keep the rows in registration order. Swapping two of them breaks the checks by position even
    // though every name would still be found.
    static const std::vector<IntroFactoryCase> cases {
        { "OutroFlashTransit", &IsIntroClass<Anims::COutroFlashTransit> },
        { "IntroVideoText", &IsIntroClass<Anims::CIntroVideoText> },
        { "IntroShot3", &IsIntroClass<Anims::CIntroShot3> },
        { "IntroShot2", &IsIntroClass<Anims::CIntroShot2> },
        { "IntroShot1Front", &IsIntroClass<Anims::CIntroShot1Front> },
        { "IntroShot1", &IsIntroClass<Anims::CIntroShot1> },
        { "IntroMiddleShot1", &IsIntroClass<Anims::CIntroMiddleShot1> },
        { "IntroCharactersShot2", &IsIntroClass<Anims::CIntroCharactersShot2> },
        { "IntroBackgroundShot2", &IsIntroClass<Anims::CIntroBackgroundShot2> },
        { "IntroBackgroundShot1", &IsIntroClass<Anims::CIntroBackgroundShot1> },
    };
    return cases;
}

} // namespace

// ---- Intro and outro -------------------------------------------------------------------------------

TEST_F(ExtrasScenes, TheIntroFrameHasItsButtonBarsAndFaderAndTheSubtitleItsPlaceholder)
{
    using namespace Anims::Images;
    // Built takes the new object and removes it from its parent when the scope ends, also when an
    // ASSERT leaves the test early.
    const Built<Anims::CIntroScreen> screen(Anims::CIntroScreen::New());
    // The names are compared in build order, which is also what the positions passed to
    // ExpectPlace and ExpectSprite count. A child inserted at the front would therefore shift all
    // the indices below.
    EXPECT_EQ(ChildNames(*screen),
        (std::vector<std::wstring> { L"SkipIntroBtn", L"tempComponent1", L"tempComponent2", L"Fader" }));
    // The getter returns a holder of the child's own class. Converting it to a CComponent holder
    // gives both sides one type, so the comparison shows that the getter hands out the very child
    // that is found by name.
    EXPECT_EQ(THolder<Core::CComponent>(screen->GetSkipIntroBtn()), screen->FindChild(L"SkipIntroBtn"));
    EXPECT_EQ(THolder<Core::CComponent>(screen->GetFader()), screen->FindChild(L"Fader"));
    const sf::Color black(0, 0, 0, 255);
    ExpectPlace(*screen, 0, { L"SkipIntroBtn", 714, -480, 1, 1, 1, 200 });
    ExpectSprite(*screen, 1, { L"tempComponent1", 1, 494, 1712, 136, 1, 150 }, Img_black_hole_png(), black);
    ExpectSprite(*screen, 2, { L"tempComponent2", 5, -492, 1712, 136, 1, 150 }, Img_black_hole_png(), black);
    // The fader starts with opacity 0, so it hides nothing as built. Its depth of 100 is below the
    // bars' 150 and the button's 200, so those stay above it when it is made visible.
    ExpectSprite(*screen, 3, { L"Fader", 0, 0, 1712, 1128, 0, 100 }, Img_black_hole_png(), black);

    const Built<Anims::CIntroSkipButton> skip(Anims::CIntroSkipButton::New());
    ExpectLabel(*skip, 0, { L"Label", 0, 0, 0.9f, 0.9f, 1, 1 },
        { L"UI.btnSkip", "Fonts/Tahoma_25.bin", sf::Color::White, 2, 2, 154, 54, false });
    ExpectSprite(*skip, 1, { L"tempComponent1", 0, 0, 156, 52, 0, 0 }, Img_black_hole_png());

    const Built<Anims::CIntroVideoText> subtitle(Anims::CIntroVideoText::New());
    ExpectLabel(*subtitle, 0, { L"Text", 0, 474, 1, 1, 1, 160 },
        { L"Text Label", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 1400, 134, true });

    // The animation must be in the store before the button is built, because a button built
    // without it has no animator and CheckClips stops at its first assertion. The button above was
    // built earlier and cannot serve here.
    LoadStore({ L"IntroSkipButton" });
    // Make passes a way to build the button, and CheckClips builds its own from it. The default
    // ranges apply: enter 0 to 0.2, press 0.2 to 0.4, release 0.4 to 0.6, leave 0.6 to 0.8 and
    // disabled 0.8 to 1.
    CheckClips(Make<Anims::CIntroSkipButton>(), ButtonStateClips());
}

// Checks the shots from the outside in: the children and the stopped animator of the shot itself,
// then the layer that its getter returns, whose animator must already be running. The blocks
// remove one shot before the next is built.
TEST_F(ExtrasScenes, TheIntroShotsBuildTheirLayersAndOnlyTheLayerAnimationsRunFromTheStart)
{
    using namespace Anims::Images;
    // All five names go into one call because LoadStore replaces the whole content of the store; a
    // second call would drop the first names. The layers are named too, since they are built
    // together with their shot and look for animations of their own.
    LoadStore({ L"IntroShot1", L"IntroShot1Front", L"IntroShot2", L"IntroCharactersShot2", L"IntroShot3" });
    {
        const Built<Anims::CIntroShot1> shot(Anims::CIntroShot1::New());
        EXPECT_EQ(ChildNames(*shot),
            (std::vector<std::wstring> { L"Front", L"IntroBackgroundShot1", L"IntroMiddleShot1" }));
        ExpectPlace(*shot, 0, { L"Front", -2, -2 });
        // The shot's animator has loop count 0 and stands still until something plays it. The
        // front layer below has loop count 10 and is running as soon as it is built.
        ExpectAnimator(*shot, 26, 26, 0, false);
        const THolder<Anims::CIntroShot1Front> front = shot->GetFront();
        // An assertion rather than an expectation, because the lines below dereference the holder.
        ASSERT_TRUE(front);
        EXPECT_EQ(THolder<Core::CComponent>(front), shot->FindChild(L"Front"));
        EXPECT_EQ(front->GetChildren().size(), 8u);
        ExpectAnimator(*front, 31, 31, 10, true);
        ExpectSprite(*front, 3, { L"FishFront2", 34, 53, 95, 90, 1, 10 }, Img_Intro_Shot1_Shot1_redfish_png());
        // The angle is in radians: 10 degrees are 10 x 3.14159 / 180 = 0.1745329, so the fish is
        // turned by ten degrees in the negative direction.
        EXPECT_FLOAT_EQ(front->GetFishFront2()->GetRotation(), -0.1745329f);
        ExpectLabel(*front, 7, { L"tempComponent7", 7, -198, 1, 1, 1, 10 },
            { L"Intro.GrandReopeningLabel", "Fonts/Tahoma_25.bin", sf::Color(255, 0, 0), 2, 2, 570, 84, false });
        ExpectSprite(*shot->FindChild(L"IntroMiddleShot1").Cast<Core::CContainer>(), 0,
            { L"tempComponent0", -29, 0, 1622, 572 }, Img_Intro_Shot1_Shot1_Plan2_png());
    }
    {
        const Built<Anims::CIntroShot2> shot(Anims::CIntroShot2::New());
        ExpectPlace(*shot, 0, { L"Intro2Background", 420, 0 });
        ExpectPlace(*shot, 1, { L"IntroCharactersShot2", 420, 0 });
        // The shot and its characters layer both have the time 15, but they differ in the rest:
        // the shot waits with loop count 0, the layer runs with loop count 10.
        ExpectAnimator(*shot, 15, 15, 0, false);
        const THolder<Anims::CIntroCharactersShot2> characters = shot->GetIntroCharactersShot2();
        ASSERT_TRUE(characters);
        EXPECT_EQ(characters->GetChildren().size(), 12u);
        ExpectAnimator(*characters, 15, 15, 10, true);
        ExpectSprite(*characters, 11, { L"tempComponent11", 774, 401, 856, 468, 1, 20 },
            Img_Intro_Shot2_Shot2_corals_png());
    }
    {
        const Built<Anims::CIntroShot3> shot(Anims::CIntroShot3::New());
        // Both poses and the gate pictures are children from the start. Those not wanted at first
        // are built with opacity 0, as the sad pose and the half-opened gate are below, so showing
        // them needs no new object.
        EXPECT_EQ(ChildNames(*shot),
            (std::vector<std::wstring> { L"tempComponent0", L"TheodoreIntro", L"WholeGate", L"ClosedGate",
                L"TheodoreInroSad", L"GateHalfOpened", L"GateOpened", L"LEONA" }));
        ExpectAnimator(*shot, 105, 105, 0, false);
        // A horizontal scale of -1 mirrors the figure without changing its size. Code that
        // rescales this child has to keep the sign, or the figure turns round.
        ExpectPlace(*shot, 1, { L"TheodoreIntro", 1224, 185, -1, 1, 1, 50 });
        ExpectPlace(*shot, 4, { L"TheodoreInroSad", -1343, 63, -1, 1, 0, 51 });
        ExpectSprite(*shot, 5, { L"GateHalfOpened", 443, 2, 338, 1050, 0, 21 },
            Img_Intro_Shot3_Shot3_GateHalfOpened_png());
        ExpectPlace(*shot, 7, { L"LEONA", -699, 22, 0.7f, 0.7f, 1, 0 });
        EXPECT_EQ(THolder<Core::CComponent>(shot->GetLEONA()), shot->FindChild(L"LEONA"));
        const THolder<Anims::CTheodoreIntro> pose = shot->GetTheodoreIntro();
        ASSERT_TRUE(pose);
        EXPECT_EQ(ChildNames(*pose), (std::vector<std::wstring> { L"THEODORE_0", L"THEODORE" }));
        // The two children have names that differ only in a suffix. The getter must return
        // THEODORE, the second one, and not THEODORE_0.
        EXPECT_EQ(THolder<Core::CComponent>(pose->GetTHEODORE()), pose->FindChild(L"THEODORE"));
        ExpectPlace(*pose, 0, { L"THEODORE_0", 83, -167 });
    }
    // Stands outside the block so that the shot checked above is already removed. It still relies
    // on the LoadStore call at the top of the test, which holds the IntroShot3 animation.
    CheckClips(Make<Anims::CIntroShot3>(), IntroShot3Clips());
    // The sad poses add the face after the figure.
    const Built<Anims::CTheodoreInroSad> sad(Anims::CTheodoreInroSad::New());
    EXPECT_EQ(ChildNames(*sad), (std::vector<std::wstring> { L"THEODORE", L"THEODORE_7" }));
    const Built<Anims::CLeonaIntroSad> leona(Anims::CLeonaIntroSad::New());
    EXPECT_EQ(ChildNames(*leona), (std::vector<std::wstring> { L"LEONA", L"LEONA_5" }));
    ExpectPlace(*leona, 1, { L"LEONA_5", 4, -291 });
}

// The counterpart of the test above: here no animation is loaded, and the objects must still build
// completely. A class may therefore not assume that it has an animator.
TEST_F(ExtrasScenes, TheIntroShotsStayAsBuiltWithoutTheirAnimations)
{
    // Nothing in this test calls LoadStore, so the shot and its front layer find no animation of
    // their names and both animator holders stay empty.
    const Built<Anims::CIntroShot1> shot(Anims::CIntroShot1::New());
    EXPECT_FALSE(shot->GetAnimator());
    EXPECT_FALSE(shot->GetFront()->GetAnimator());
    const Built<Anims::CIntroShot3> third(Anims::CIntroShot3::New());
    third->PlayClip5(); // does nothing, without failure
    // Checked after the clip was played, so it also shows that a clip does not create an animator
    // when there is none.
    EXPECT_FALSE(third->GetAnimator());
}

// Goes through the outro in three steps: the photos by name, which need no animation, then the
// prompt and the flash, which are built after their animations are loaded, and last the pop-up
// with its closing part.
TEST_F(ExtrasScenes, TheOutroPhotosComeByNameWithTheirTextAndThePromptRepeatsForEver)
{
    using namespace Anims::Images;
    const Built<Anims::COutroScreen> screen(Anims::COutroScreen::New());
    ExpectSprite(*screen, 0, { L"tempComponent0", 0, 0, 1800, 1200 }, Img_black_hole_png(), sf::Color(0, 0, 0));

    const Built<Core::CContainer> third(Anims::OutroPhotos::Get("PhotoShot3")->Create());
    // The text is reached through the base class that the photos share, as a caller without the
    // concrete class would do it. The cast is to a reference, so a photo of another base throws
    // std::bad_cast instead of giving null.
    const THolder<Core::CLabel> text = dynamic_cast<COutroPhotoshotBase&>(*third).GetText().Cast<Core::CLabel>();
    ASSERT_TRUE(text);
    EXPECT_EQ(THolder<Core::CComponent>(text), third->FindChild(L"Text"));
    ExpectLabel(*third, 0, { L"Text", 258, -2 },
        { L"Outro.PhotoShot3", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 547, 580, true });
    ExpectSprite(*third, 1, { L"tempComponent1", -270, 0, 456, 543 }, Img_Intro_OutroPhotos_photoAbraham_png());
    const Built<Core::CContainer> first(Anims::OutroPhotos::Get("PhotoShot1")->Create());
    ExpectSprite(*first, 1, { L"tempComponent1", -309, 4, 544, 456 }, Img_Intro_OutroPhotos_photoShot1_png());
    // A name that is not in the folder gives an empty holder, so callers have to check the result
    // before they call Create.
    EXPECT_FALSE(Anims::OutroPhotos::Get("PhotoShot5"));

    LoadStore({ L"OutroClickTextAnim", L"OutroFlashTransit" });
    const Built<Anims::COutroClickTextAnim> prompt(Anims::COutroClickTextAnim::New());
    ExpectLabel(*prompt, 0, { L"ClickText", 349, 464, 1, 1, 0, 10 },
        { L"UI.ClickToAdvance", "Fonts/Tahoma_23.bin", sf::Color::White, 1, 0, 517, 40, false });
    // A loop count of -1 repeats without end. The prompt runs from the start, and its text is
    // built with opacity 0, so it is unseen until something raises the opacity.
    ExpectAnimator(*prompt, 2, 2, -1, true);
    const Built<Anims::COutroFlashTransit> flash(Anims::COutroFlashTransit::New());
    ExpectSprite(*flash, 0, { L"tempComponent0", 0, 0, 1680, 1050, 0, 1 }, Img_ui_Empty_png(), sf::Color(0, 0, 0));
    // Unlike the prompt, the flash has loop count 0, though it too is running as soon as it is
    // built.
    ExpectAnimator(*flash, 2, 2, 0, true);

    const Built<Anims::CAfterOutroPopup> popup(Anims::CAfterOutroPopup::New());
    ExpectLabel(*popup, 0, { L"tempComponent0", 0, 0, 1, 1, 1, 31 },
        { L"Outro.AfterOutroPopupText", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 552, 213, true });
    ExpectSprite(*popup, 1, { L"tempComponent1", 5, -1, 612, 256 }, Img_ui_PuzzleMessagesBack_png());
    EXPECT_EQ(THolder<Core::CComponent>(popup->GetClickToClose()), popup->FindChild(L"ClickToClose"));
    ExpectPlace(*popup, 2, { L"ClickToClose", 248, 96 });
}

// Registers the factories twice and compares the two containers of the table. The list keeps
// whatever was added, in order, while the name map holds one factory for a name. The reference
// counts show which of the two still owns a factory.
TEST_F(ExtrasScenes, TheIntroFactoriesComeOnlyWhenRegisteredInTheirOrderAndRegisteringAgainReplacesThem)
{
    // The table is shared by the whole process and nothing here clears it, so this must be the
    // first registration made in the process. The reference stays bound to the same table, so the
    // later checks see what is registered after this line.
    const Core::CFactoryTable& table = Anims::GetIntroFactories();
    // Nothing registers them by itself.
    EXPECT_TRUE(table.GetList().empty());
    EXPECT_TRUE(table.GetMap().empty());

    const std::vector<IntroFactoryCase>& cases = IntroFactoryCases();
    Anims::RegisterIntroFactories();
    // The loop below indexes the list by the rows of the expected table, so a different size has
    // to end the test here.
    ASSERT_EQ(table.GetList().size(), cases.size());
    EXPECT_EQ(table.GetMap().size(), cases.size());
    // Raw pointers on purpose: holders in this vector would raise the reference counts that are
    // checked below. They stay valid because the list keeps the earlier factories alive.
    std::vector<const Core::IContainerR*> first;
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string name = cases[i].name;
        SCOPED_TRACE(name);
        // Bound by reference for the same reason: a copied holder would make the count 3 instead
        // of 2.
        const THolder<Core::IContainerR>& factory = table.GetList()[i];
        EXPECT_EQ(table.Get(name), factory) << "registered in this place";
        EXPECT_EQ(factory->GetRefCount(), 2); // the list's and the name table's
        const Built<Core::CContainer> object(factory->Create());
        EXPECT_TRUE(cases[i].isClass(object.Holder().Get()));
        EXPECT_EQ(object->GetAnimationName(), std::wstring(name.begin(), name.end()));
        first.push_back(factory.Get());
    }
    // The intro screen is a class of the same family but has no factory in this table, so looking
    // it up gives an empty holder.
    EXPECT_FALSE(table.Get("IntroScreen"));

    // Again: the new factories take the names; the earlier ones are released by the name table and
    // kept alive by the list.
    Anims::RegisterIntroFactories();
    // With ten rows the list now has 20 entries and the map still ten. The second factory of row i
    // stands at 10 + i, so row 3 is compared at positions 3 and 13.
    ASSERT_EQ(table.GetList().size(), 2 * cases.size());
    EXPECT_EQ(table.GetMap().size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const THolder<Core::IContainerR>& earlier = table.GetList()[i];
        const THolder<Core::IContainerR>& later = table.GetList()[cases.size() + i];
        EXPECT_EQ(earlier.Get(), first[i]);
        EXPECT_NE(later, earlier);
        // A lookup by name must give the newest factory, although the older one comes first in the
        // list.
        EXPECT_EQ(table.Get(cases[i].name), later);
        // Only the list's reference is left, since the map let go of this factory when the later
        // one took its name. The later factory has two, one from each container.
        EXPECT_EQ(earlier->GetRefCount(), 1);
        EXPECT_EQ(later->GetRefCount(), 2);
        // The replaced entry is also used, not just compared: the factory now found by name must
        // still build an object of the right class.
        const Built<Core::CContainer> object(table.Get(cases[i].name)->Create());
        EXPECT_TRUE(cases[i].isClass(object.Holder().Get()));
    }
}

// ---- Wallpapers and credits ------------------------------------------------------------------------

TEST_F(ExtrasScenes, EveryWallpaperComesByItsNameAsOneFullScreenPicture)
{
    // The list gives the order of registration and the map the names. Equal sizes of 26 show that
    // no wallpaper replaced another under the same name.
    const auto& list = Anims::Wallpapers::GetList();
    ASSERT_EQ(list.size(), 26u);
    EXPECT_EQ(Anims::Wallpapers::GetMap().size(), 26u);
    EXPECT_EQ(list.front(), Anims::Wallpapers::Get("WallpaperUpsidedownHouse")) << "registered last to first";
    EXPECT_EQ(list.back(), Anims::Wallpapers::Get("WallpaperBathysphere"));
    for (const auto& [name, factory] : Anims::Wallpapers::GetMap()) {
        SCOPED_TRACE(name);
        const Built<Core::CContainer> wallpaper(factory->Create());
        // The key is widened character by character, which is enough for these plain ASCII names.
        // The animation name is the class's, while the object's own name stays empty until an
        // owner sets it.
        EXPECT_EQ(wallpaper->GetAnimationName(), std::wstring(name.begin(), name.end()));
        EXPECT_TRUE(wallpaper->GetName().empty());
        ASSERT_EQ(wallpaper->GetChildren().size(), 1u);
        // This checks the place and the size that all wallpapers share. The picture itself is
        // compared for one of them further down.
        ExpectPlace(*wallpaper, 0, { L"tempComponent0", 0, 0, 1680, 1050 });
    }
    EXPECT_FALSE(Anims::Wallpapers::Get("WallpaperSouvenirShop")) << "spelled Suvenir";
    EXPECT_TRUE(Anims::Wallpapers::Get("WallpaperFacecutouts"));
    const Built<Anims::CWallpaperUpsidedownHouse> house(Anims::CWallpaperUpsidedownHouse::New());
    ExpectSprite(*house, 0, { L"tempComponent0", 0, 0, 1680, 1050 },
        Anims::Images::Img_Wallpapers_UpsidedownHouse_jpg());

    // These two classes are built without children, so code that gets one of them must not expect
    // a child at position 0.
    const Built<Anims::CScreenSaverTestScreen> test(Anims::CScreenSaverTestScreen::New());
    EXPECT_TRUE(test->GetChildren().empty());
    EXPECT_EQ(test->GetAnimationName(), L"ScreenSaverTestScreen");
    const Built<Anims::CCreditsWallpaperAnim> credits(Anims::CCreditsWallpaperAnim::New());
    EXPECT_TRUE(credits->GetChildren().empty());
    EXPECT_FLOAT_EQ(credits->GetOpacity(), 1.0f);
}

// ---- Bonus screen ----------------------------------------------------------------------------------

TEST_F(ExtrasScenes, TheBonusScreenHoldsItsPagesAndTabsUnderTheFaderAndAnswersWithItsHitBox)
{
    using namespace Anims::Images;
    const Built<Anims::CBonusScreen> screen(Anims::CBonusScreen::New());
    // The build order puts the music tab before the screensaver tab, while the row on the screen
    // reads the other way round. The order on the screen comes from the positions checked below,
    // not from this list.
    EXPECT_EQ(ChildNames(*screen),
        (std::vector<std::wstring> { L"FrameBack", L"FrameTop", L"Frame", L"WallpapersFrame", L"MusicFrame",
            L"StatsFrame", L"BonusGoalFrame", L"BonusTopWallpapers", L"BonusTopMusic", L"BonusTopScreensaver",
            L"BonusTopStats", L"BonusTopBonusGoals", L"btnClose", L"BlackFade", L"HitBox", L"Fader" }));
    // The tab row reads wallpapers, screensaver, music, statistics, bonus goals.
    const float tabs[] = { screen->GetBonusTopWallpapers()->GetPosition().x,
        screen->GetBonusTopScreensaver()->GetPosition().x, screen->GetBonusTopMusic()->GetPosition().x,
        screen->GetBonusTopStats()->GetPosition().x, screen->GetBonusTopBonusGoals()->GetPosition().x };
    // The array is written in the expected order from left to right, so ascending x values prove
    // the order of the row without fixing the exact places.
    EXPECT_TRUE(std::is_sorted(std::begin(tabs), std::end(tabs)));
    ExpectSprite(*screen, 13, { L"BlackFade", 0, 0, 1680, 1050, 0.5f, 0 }, Img_black_hole_png(), sf::Color(0, 0, 0));
    ExpectSprite(*screen, 15, { L"Fader", 0, 0, 1680, 1050, 0, 11000 }, Img_black_hole_png(), sf::Color(0, 0, 0));
    // The two values after the position are scale factors. The hit box is 1372 wide at 21.4375,
    // which is 64 for one unit, so its height is 14.625 x 64 = 936. It is built with opacity 0 and
    // still has to answer to clicks.
    ExpectPlace(*screen, 14, { L"HitBox", 2, -8, 21.4375f, 14.625f, 0, 0 });
    // The screen names its hit box as the part that stands for itself; the click test below
    // depends on this.
    EXPECT_EQ(screen->GetSelf(), screen->FindChild(L"HitBox"));
    EXPECT_EQ(THolder<Core::CComponent>(screen->GetStatsFrame()), screen->FindChild(L"StatsFrame"));
    EXPECT_EQ(THolder<Core::CComponent>(screen->GetBtnClose()), screen->FindChild(L"btnClose"));
    EXPECT_EQ(THolder<Core::CComponent>(screen->GetFader()), screen->FindChild(L"Fader"));

    // Each tab through its base: the back fills opaque, the glows transparent; every call adds one
    // reference that the caller's holder gives back.
    for (const THolder<CBonusTopButton>& tab : { THolder<CBonusTopButton>(screen->GetBonusTopWallpapers()),
             THolder<CBonusTopButton>(screen->GetBonusTopBonusGoals()) }) {
        SCOPED_TRACE(std::string(tab->GetAnimationName().begin(), tab->GetAnimationName().end()));
        const THolder<Core::CComponent> child = tab->FindChild(L"green_back");
        // This holder has a reference of its own, which is already contained in the count taken
        // next. The inner block then ends the life of the second holder, so the count must fall
        // back to that value.
        const int before = child->GetRefCount();
        {
            const THolder<Core::CComponent> green = tab->GetGreenBack();
            EXPECT_EQ(green, child);
            EXPECT_EQ(green->GetRefCount(), before + 1);
            EXPECT_FLOAT_EQ(green->GetOpacity(), 1.0f);
        }
        EXPECT_EQ(child->GetRefCount(), before);
        // The four getters must not be mixed up: the backs are opaque and the glows transparent,
        // so a getter that returned the wrong part of the pair would show here.
        EXPECT_FLOAT_EQ(tab->GetGreenOver()->GetOpacity(), 0.0f);
        EXPECT_FLOAT_EQ(tab->GetBlueBack()->GetOpacity(), 1.0f);
        EXPECT_FLOAT_EQ(tab->GetBlueOver()->GetOpacity(), 0.0f);
    }
}

namespace {

// Runs the bonus screen under the user interface's fixture, with simulated mouse moves and clicks.
// The log records the events of the screen it watches as lines of text, which the test then
// searches.
class BonusScreenInput : public UiTest::UiFixture {
protected:
    // GoogleTest calls this once, before the first test of the suite, so the image catalogue is
    // set up before a screen is built from it.
    static void SetUpTestSuite() { InitImageCatalogue(); }
    // The base goes first, because closing the screen can still report events and the log has to
    // exist then. The lines taken afterwards are dropped, as no check concerns them.
    void TearDown() override
    {
        UiTest::UiFixture::TearDown(); // closes the screen while the log still listens
        log.Take();
    }
    UiTest::CEventLog log;
};

} // namespace

// The screen's clicks are decided on its hit box: a click on the screen's dark margin, outside the
// frame, is a click outside the screen.
TEST_F(BonusScreenInput, AClickOnTheMarginOutsideTheHitBoxIsAClickOutsideTheScreen)
{
    // The base class gets a factory and not a finished object, so the screen builds its content
    // itself. The result can be empty, hence the assertion before it is used.
    const THolder<Core::UI::CScreenBase> screen
        = Core::UI::CScreenBase::Create(Core::MakeFactory<Anims::CBonusScreen>());
    ASSERT_TRUE(screen);
    // The name is what the logged lines begin with, so it has to agree with the prefixes searched
    // for below.
    screen->SetName(L"bonus");
    // Half of 1680 x 1050. It puts the middle of the screen's content at this point, so an offset
    // from the middle can simply be added to 840 and 525.
    screen->SetPosition(840.0f, 525.0f);
    log.Watch(*screen);
    Frame();
    MoveTo(840.0f, 525.0f); // the middle of the frame
    Click();
    // The point lies 760 right of the middle. The hit box reaches to 2 + 1372 / 2 = 688 and the
    // backdrop to 840, so the click meets the backdrop but misses the hit box.
    MoveTo(840.0f + 760.0f, 525.0f); // inside the 1680 x 1050 backdrop, right of the 1372-wide hit box
    Click();
    const std::vector<std::string> lines = log.Take();
    const auto has = [&lines](const std::string& prefix) {
        // Searching backwards from position 0 can match only at the start of the line, which makes
        // this a test for a prefix.
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    // The comma closes the x value, so 840 cannot match a longer number. What follows it in the
    // line is left open.
    EXPECT_TRUE(has("bonus click L 840,")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(has("bonus clickOutside L 1600,")) << ::testing::PrintToString(lines);
    log.Unwatch(*screen);
}

TEST_F(ExtrasScenes, TheMusicPageListsItsThirteenRowsFromRowTwoAndThePopUpWrapsItsMessage)
{
    using namespace Anims::Images;
    const Built<Anims::CMusicFrame> page(Anims::CMusicFrame::New());
    const auto& rows = page->GetRecords();
    ASSERT_EQ(rows.size(), 13u);
    // The position in the list is not the row number: entry 0 is record 2 at y -210 and entry 1 is
    // record 1 at y -300, one step of 90 higher. Code that pairs entries with tracks has to follow
    // this order.
    EXPECT_EQ(rows[0]->GetName(), L"BonusMusicRecord2");
    EXPECT_FLOAT_EQ(rows[0]->GetPosition().y, -210.0f);
    EXPECT_EQ(rows[1]->GetName(), L"BonusMusicRecord1");
    EXPECT_FLOAT_EQ(rows[1]->GetPosition().y, -300.0f);
    EXPECT_EQ(rows[12]->GetName(), L"BonusMusicRecord13");
    for (const THolder<Anims::CBonusMusicRecord>& row : rows)
        EXPECT_EQ(THolder<Core::CComponent>(row), page->FindChild(row->GetName()));
    // The 13 rows, the hint label and the download button make up all 15 children.
    EXPECT_EQ(page->GetChildren().size(), 15u);
    ExpectLabel(*page, 1, { L"tempComponent1", 223, -353, 1, 1, 1, 3 },
        { L"UI.ClickPlayMusic", "Fonts/Calibri_18_Italic.bin", sf::Color::White, 1, 2, 778, 30, false });
    EXPECT_EQ(THolder<Core::CComponent>(page->GetBonusDownloadButton()), page->FindChild(L"BonusDownloadButton"));

    const THolder<Anims::CBonusMusicRecord> row = rows[0];
    ExpectLabel(*row, 2, { L"Label", -160, 0 },
        { L"Text Label", "fonts/Tahoma_23.bin", sf::Color::White, 0, 2, 350, 82, true });
    ExpectPlace(*row, 1, { L"Button", -430, 0 });
    // Both pictures of the button are opaque as built. Which of them is seen is not settled by
    // building the row, so its user has to set it.
    EXPECT_FLOAT_EQ(row->GetButton()->GetPlay()->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(row->GetButton()->GetStop()->GetOpacity(), 1.0f);

    const Built<Anims::CDownloadPopUp> popup(Anims::CDownloadPopUp::New());
    EXPECT_EQ(ChildNames(*popup),
        (std::vector<std::wstring> { L"tempComponent0", L"OkButton", L"ViewFiles", L"Label" }));
    ExpectLabel(*popup, 3, { L"Label", 0, 0, 1, 1, 1, 3 },
        { L"UI.FilesCopied", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 526, 146, true });
    EXPECT_EQ(THolder<Core::CComponent>(popup->GetViewFiles()), popup->FindChild(L"ViewFiles"));
}

TEST_F(ExtrasScenes, TheWallpapersPageThumbnailsToolTipAndConfirmationsBuildTheirPieces)
{
    using namespace Anims::Images;
    const Built<Anims::CWallpapersFrame> page(Anims::CWallpapersFrame::New());
    EXPECT_EQ(ChildNames(*page),
        (std::vector<std::wstring> { L"Frame", L"WallpapersPlace", L"BonusSetWallpaper", L"ImagePlace",
            L"BonusWallpaperDown", L"BonusWallpaperUp" }));
    ExpectSprite(*page, 3, { L"ImagePlace", 115, 15, 1032, 648 }, Img_black_hole_png());
    ExpectPlace(*page, 4, { L"BonusWallpaperDown", -530, -350 });
    ExpectPlace(*page, 5, { L"BonusWallpaperUp", -530, 385 });
    EXPECT_EQ(THolder<Core::CComponent>(page->GetImagePlace()), page->FindChild(L"ImagePlace"));

    const Built<Anims::CBonusWallpaperPlace> thumb(Anims::CBonusWallpaperPlace::New());
    ExpectSprite(*thumb, 0, { L"frame", 0, 0, 180, 116, 1, 3 }, Img_Bonus_PreviewFrame_png());
    ExpectSprite(*thumb, 1, { L"glow", 0, 0, 194, 130, 0, 0 }, Img_Bonus_PreviewFrameGlow_png());
    // The fade has depth 2 and the frame depth 3, so a locked or dimmed thumbnail darkens inside
    // its frame while the frame stays clear.
    ExpectSprite(*thumb, 4, { L"Fade", 0, 0, 176, 112, 0.7f, 2 }, Img_black_hole_png(), sf::Color(0, 0, 0));
    EXPECT_EQ(THolder<Core::CComponent>(thumb->GetLock()), thumb->FindChild(L"Lock"));

    const Built<Anims::CWallpaperPopUp> tip(Anims::CWallpaperPopUp::New());
    EXPECT_EQ(THolder<Core::CComponent>(tip->GetLabel()), tip->FindChild(L"Text"));
    ExpectLabel(*tip, 0, { L"Text", 149, -85, 1, 1, 1, 1 },
        { L"Text Label", "Fonts/Tahoma_23.bin", sf::Color::White, 2, 2, 255, 126, true });
    const THolder<Core::UI::CToolTipBack> back = tip->GetBack();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GetAnchor(), back->FindChild(L"Anchor"));
    EXPECT_FALSE(back->GetSecondPart());
    // The anchor's position is relative to the back, and the back's to the tip. Their sum is
    // therefore the anchor's place in the tip, and moving either one alone breaks it.
    EXPECT_FLOAT_EQ(back->GetPosition().x + back->GetAnchor()->GetPosition().x, 9.0f);
    EXPECT_FLOAT_EQ(back->GetPosition().y + back->GetAnchor()->GetPosition().y, -12.0f);

    // Loaded this late because the pieces above are checked without animations. Objects built from
    // here on get an animator, which is why a second thumbnail is built below instead of using the
    // first.
    LoadStore({ L"BonusWallpaperPlace", L"WallpaperSet", L"ScreenSaverSet", L"BonusPreviewButton" });
    {
        using Core::UI::CControlBase;
        const Built<Anims::CBonusWallpaperPlace> hovered(Anims::CBonusWallpaperPlace::New());
        ExpectAnimator(*hovered, 0.5f, 0.5f, 0, false);
        // The thumbnail has ranges of its own and cannot use ButtonStateClips: enter 0 to 0.2,
        // press to 0.25, release to 0.3 and leave to 0.5, which fills its time of 0.5. There is no
        // disabled range, so that clip is checked separately.
        CheckClips(Make<Anims::CBonusWallpaperPlace>(),
            { { "enter", Clip(&CControlBase::PlayStateClip1), 0.0f, 0.2f, 0 },
                { "leave", Clip(&CControlBase::PlayStateClip2), 0.3f, 0.5f, 0 },
                { "press", Clip(&CControlBase::PlayStateClip3), 0.2f, 0.25f, 0 },
                { "release", Clip(&CControlBase::PlayStateClip4), 0.25f, 0.3f, 0 } });
        hovered->PlayStateClip5(); // the button's own: plays nothing
        EXPECT_FALSE(hovered->GetAnimator()->IsPlaying());
    }
    // The two messages are held by plain holders of their common base and not by Built, so the
    // loop has to remove them itself at its end.
    for (const THolder<Core::CContainer>& message :
        { THolder<Core::CContainer>(Anims::CWallpaperSet::New()), THolder<Core::CContainer>(Anims::CScreenSaverSet::New()) }) {
        ExpectPlace(*message, 0, { L"tempComponent0", 0, 0, 1, 1, 0, 0 });
        ExpectAnimator(*message, 4, 4, 0, false);
        message->Remove(false);
    }
    CheckClips(Make<Anims::CBonusPreviewButton>(), ButtonStateClips());
}

TEST_F(ExtrasScenes, TheScreensaverFrameHoldsItsButtonOverThePreviewAndItsCover)
{
    using namespace Anims::Images;
    const Built<Anims::CScreensaverFrame> frame(Anims::CScreensaverFrame::New());
    EXPECT_EQ(ChildNames(*frame),
        (std::vector<std::wstring> { L"BonusSetScreensaver", L"tempComponent1", L"tempComponent2" }));
    EXPECT_EQ(THolder<Core::CComponent>(frame->GetBonusSetScreensaver()), frame->FindChild(L"BonusSetScreensaver"));
    // The depths give the order from the top: the button at 10, the cover at 7 and the preview at
    // 5. The cover is built with opacity 0, so the preview shows through at first.
    ExpectPlace(*frame, 0, { L"BonusSetScreensaver", 0, 430, 1, 1, 1, 10 });
    ExpectSprite(*frame, 1, { L"tempComponent1", 0, 15, 1316, 816, 1, 5 }, Img_Bonus_ScreenSaverPreviewButtom_png());
    ExpectSprite(*frame, 2, { L"tempComponent2", 0, 16, 1316, 816, 0, 7 }, Img_black_hole_png());
}

// ---- Puzzle menu -----------------------------------------------------------------------------------

TEST_F(ExtrasScenes, ThePuzzleMenuFilesEighteenShellsAndKeepsTheEmptyOneOffScreen)
{
    using namespace Anims::Images;
    const Built<Anims::CPuzzlesScreen> menu(Anims::CPuzzlesScreen::New());
    ASSERT_EQ(menu->GetChildren().size(), 22u);
    const auto& buttons = menu->GetButtons();
    EXPECT_EQ(buttons.size(), 18u);
    // Runs over 21 numbers, of which 1, 14 and 20 have no entry in the map, which leaves the 18
    // counted above.
    for (int type = 0; type <= 20; ++type) {
        const std::string name = "Minigame" + std::to_string(type) + "Btn";
        SCOPED_TRACE(name);
        EXPECT_EQ(buttons.contains(name), type != 1 && type != 14 && type != 20);
        if (buttons.contains(name)) {
            EXPECT_EQ(buttons.at(name), menu->FindChild(std::wstring(name.begin(), name.end())));
            // The puzzle menu reads the type back from the class name.
            const std::wstring& cls = buttons.at(name).Cast<Core::CContainer>()->GetAnimationName();
            // "Minigame" has 8 letters and "Btn" 3, so the number starts at 8 and is the length
            // less 11 long. "Minigame7Btn" has 12 characters and gives "7"; "Minigame15Btn" has 13
            // and gives "15". A class name of another form would break this.
            EXPECT_EQ(std::stoi(cls.substr(8, cls.size() - 11)), type);
        }
    }
    // This shell is a child of the menu but is missing from the map. Its x of 1575 lies far beyond
    // the right edge of the 1680-wide background, which is at 840.
    ExpectPlace(*menu, 9, { L"Minigame14Btn", 1575, 135, 1, 1, 1, 12 });
    ExpectPlace(*menu, 14, { L"Minigame15Btn", 290, -374, 1, 1, 1, 1 });
    ExpectSprite(*menu, 17, { L"tempComponent17", 0, 0, 1680, 1050 },
        Img_Minigames_PuzzlesScreen_PuzzlesScreenBack_png());
    ExpectSprite(*menu, 21, { L"Fader", 0, 0, 1680, 1050, 0, 5000 }, Img_black_hole_png(), sf::Color(0, 0, 0));
    ExpectPlace(*menu, 20, { L"BackButton", -748, -463, 1, 1, 1, 20 });
    const THolder<Core::CComponent> child = menu->FindChild(L"Fader");
    const int before = child->GetRefCount();
    {
        // The getter returns a holder that adds one reference, and the block gives it back. The
        // map of buttons is different: it is returned by reference, so it costs no copy and lives
        // as long as the menu.
        const THolder<Core::CSprite> fader = menu->GetFader();
        EXPECT_EQ(fader->GetRefCount(), before + 1);
        EXPECT_EQ(&menu->GetButtons(), &menu->GetButtons()) << "the map itself, not a copy";
    }
    EXPECT_EQ(child->GetRefCount(), before);
}

TEST_F(ExtrasScenes, TheSolvedLevelButtonAndThePopUpsBuildTheirPieces)
{
    using namespace Anims::Images;
    {
        const Built<Core::CContainer> solved(Anims::PuzzleMenuVec::Get("MinigameSolvedBtn")->Create());
        EXPECT_EQ(ChildNames(*solved),
            (std::vector<std::wstring> { L"Pearl", L"Lock", L"tempComponent2", L"YsNoAnim" }));
        // The colour is a tint on the picture: 128 of 255 in each channel shows the pearl at about
        // half its brightness.
        ExpectSprite(*solved, 2, { L"tempComponent2", 4, 2, 52, 52, 1, 1 },
            Img_Minigames_PuzzlesScreen_MinigamesPearl_png(), sf::Color(128, 128, 128));
        const THolder<Anims::CYsNoAnim> marks = dynamic_cast<Anims::CMinigameSolvedBtn&>(*solved).GetYsNoAnim();
        // The marks are built with opacity 0, but both exist already, so the getters for yes and
        // no can be used before anything is shown.
        ExpectPlace(*solved, 3, { L"YsNoAnim", -2, -3, 1, 1, 0, 4 });
        EXPECT_TRUE(marks->GetNo());
        EXPECT_TRUE(marks->GetYes());
        // Without its animation it has no animator, and its clips play nothing.
        EXPECT_FALSE(solved->GetAnimator());
        dynamic_cast<Anims::CMinigameSolvedBtn&>(*solved).PlayStateClip1();
    }
    {
        const Built<Core::CContainer> popup(Anims::PuzzleMenuVec::Get("LockedMinigamePopup")->Create());
        auto& locked = dynamic_cast<Anims::CLockedMinigamePopup&>(*popup);
        EXPECT_EQ(popup->GetChildren().size(), 5u);
        ExpectLabel(*popup, 1, { L"lblPuzzleName", 49.5f, -32.5f, 1, 1, 1, 1 },
            { L"PuzzleName PuzzleName", "Fonts/Tahoma_23.bin", sf::Color(255, 205, 0), 2, 2, 176, 97, true });
        ExpectLabel(*popup, 3, { L"UnlockLabel", 30.5f, 50.5f, 0.8f, 0.8f, 1, 1 },
            { L"UI.UnlockMinigameLabel", "Fonts/Tahoma_16.bin", sf::Color::White, 0, 2, 303, 73, true });
        EXPECT_EQ(THolder<Core::CComponent>(locked.GetIconPlace()), popup->FindChild(L"iconPlace"));
    }
    {
        const Built<Anims::CPuzzleTokenToolTip> tip(Anims::CPuzzleTokenToolTip::New());
        EXPECT_EQ(THolder<Core::CComponent>(tip->GetLabel()), tip->FindChild(L"Text"));
        ExpectPlace(*tip, 0, { L"Text", 0, 1, 1, 1, 1, 1 });
        const THolder<Core::UI::CToolTipBack> back = tip->GetBack();
        ASSERT_TRUE(back);
        EXPECT_FLOAT_EQ(back->GetAnchor()->GetPosition().y, 63.0f);
        EXPECT_FALSE(back->GetSecondPart());
    }
    {
        const Built<Anims::CPuzzleAreaWindow> window(Anims::CPuzzleAreaWindow::New());
        EXPECT_EQ(window->GetChildren().size(), 10u);
        ExpectSprite(*window, 2, { L"Back", 0, 0, 328, 240 }, Img_black_hole_png());
        ExpectPlace(*window, 4, { L"TipPlace", 96, 84, 1.6875f, 0.59375f });
        // The window above does not need this animation. CheckClips builds a new unlock button,
        // and that one has to find it in the store.
        LoadStore({ L"UnlockButton" });
        CheckClips(Make<Anims::CUnlockButton>(), ButtonStateClips());
    }
}

// ---- Tutorial --------------------------------------------------------------------------------------

TEST_F(ExtrasScenes, TheTutorialScreenHandsOutItsPartsAndThePagesComeByName)
{
    using namespace Anims::Images;
    const Built<Anims::CTutorialScreen> screen(Anims::CTutorialScreen::New());
    ASSERT_EQ(screen->GetChildren().size(), 13u);
    EXPECT_EQ(THolder<Core::CComponent>(screen->GetPagePlace()), screen->FindChild(L"PagePlace"));
    EXPECT_EQ(THolder<Core::CComponent>(screen->GetCloseButton()), screen->FindChild(L"CloseButton"));
    EXPECT_EQ(THolder<Core::CComponent>(screen->GetPrevButton()), screen->FindChild(L"PrevButton"));
    EXPECT_EQ(THolder<Core::CComponent>(screen->GetNextButton()), screen->FindChild(L"NextButton"));
    EXPECT_EQ(THolder<Core::CComponent>(screen->GetCheckBox()), screen->FindChild(L"CheckBox"));
    // The page number has opacity 0 and the text "Page" as a placeholder, so a caller has to set
    // its text and also make it visible.
    ExpectLabel(*screen, 5, { L"Number", 0, 400, 1, 1, 0, 0 },
        { L"Page", "Fonts/Tahoma_25.bin", sf::Color(246, 190, 35), 2, 2, 462, 36, false });
    EXPECT_EQ(THolder<Core::CComponent>(screen->GetNumber()), screen->FindChild(L"Number"));
    ExpectLabel(*screen, 8, { L"tempComponent8", 94, 406, 1, 1, 1, 1 },
        { L"UI.DontShowTutorials", "Fonts/Calibri_25.bin", sf::Color::White, 0, 2, 436, 45, false });
    // Negative depths put both pictures behind the parts at 0 and above. Between the two, the
    // gears at -2 lie behind the back at -1.
    ExpectSprite(*screen, 9, { L"tempComponent9", -191, -409, 170, 58, 1, -2 }, Img_ui_PonyGearsLeft_png());
    ExpectSprite(*screen, 1, { L"tempComponent1", 0, 35, 1228, 852, 1, -1 }, Img_Tutorial_HelpBack_png());

    // The screensaver's pages: their child counts, and two separate pages from two calls.
    const std::pair<const char*, std::size_t> pages[]
        = { { "TutorialPage_1", 24 }, { "TutorialPage_2", 29 }, { "TutorialPage_3", 28 }, { "TutorialPage_4", 13 } };
    // The counts tell the programs' variants apart: pages 1 and 4 have 24 and 13 children here,
    // but 25 and 18 in the game. Pages 2 and 3 have equal counts in both, so for them the count
    // alone does not show the variant.
    for (const auto& [name, children] : pages) {
        SCOPED_TRACE(name);
        const THolder<Core::IContainerR> factory = Anims::TutorialPages::Get(name);
        ASSERT_TRUE(factory);
        const Built<Core::CContainer> page(factory->Create());
        // Both pages are alive at the same time, so different addresses prove that the factory
        // builds a new page on each call and does not hand out a shared one.
        const Built<Core::CContainer> other(factory->Create());
        EXPECT_NE(&*page, &*other);
        EXPECT_EQ(page->GetChildren().size(), children);
        EXPECT_EQ(page->GetAnimationName(), std::wstring(name, name + std::strlen(name)));
        EXPECT_TRUE(page->GetName().empty());
    }
    // The list starts with the last page, so its order is no page order. Pages have to be looked
    // up by name.
    EXPECT_EQ(Anims::TutorialPages::GetList().front(), Anims::TutorialPages::Get("TutorialPage_4"));
    EXPECT_FALSE(Anims::TutorialPages::Get("TutorialPage_5"));
    const Built<Core::CContainer> page2(Anims::TutorialPages::Get("TutorialPage_2")->Create());
    // The text here is a finished sentence, whereas the game's page has the key TUTORIAL.Help_2_6
    // at the same position.
    ExpectLabel(*page2, 10, { L"tempComponent10", -230, -190, 1, 1, 1, 1 },
        { L"New hidden object scenes", "Fonts/DayRoman_16.bin", sf::Color::White, 0, 0, 182, 59, true });
    // The quest board's items-list text: the screensaver's page gives it a wider box than the game's.
    const THolder<Core::CLabel> itemsList = ChildAt(*page2, 15).Cast<Core::CLabel>();
    ASSERT_TRUE(itemsList);
    EXPECT_EQ(itemsList->GetName(), L"tempComponent15");
    EXPECT_EQ(itemsList->GetText(), L"TUTORIAL.Help_itemslist");
    EXPECT_FLOAT_EQ(itemsList->GetBoxWidth(), 266.0f);
    EXPECT_FLOAT_EQ(itemsList->GetBoxHeight(), 265.0f);
    ExpectLabel(*page2, 19, { L"tempComponent19", -433, -267, 1, 1, 1, 6 },
        { L"UI.NewQuestsMark", "Fonts/Tahoma_16.bin", sf::Color(18, 171, 205), 2, 2, 133, 37, false });
    const Built<Core::CContainer> page3(Anims::TutorialPages::Get("TutorialPage_3")->Create());
    EXPECT_EQ(ChildAt(*page3, 15)->GetName(), L"Gem_2");
    EXPECT_FLOAT_EQ(ChildAt(*page3, 18)->GetOpacity(), 0.6f);
    // Compares just the beginning of a long text: the search from position 0 gives 0 when the
    // label starts with these words.
    EXPECT_EQ(ChildAt(*page3, 8).Cast<Core::CLabel>()->GetText().rfind(L"Keep an eye out", 0), 0u);
}

TEST_F(ExtrasScenes, TheTutorialScrollPlaysItsHalvesAndTheViewerHoldsItsAnchors)
{
    LoadStore({ L"tutorialScrollAnim" });
    const Built<Anims::CtutorialScrollAnim> scroll(Anims::CtutorialScrollAnim::New());
    const THolder<Core::CAnimator> animator = scroll->GetAnimator();
    ASSERT_TRUE(animator);
    // The two clips share one animator and split its time at 0.5: hiding plays the first half and
    // showing the second.
    scroll->PlayHideClip();
    EXPECT_FLOAT_EQ(animator->GetStartTime(), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetEndTime(), 0.5f);
    // Played without stopping the first clip, so it must replace the running range. The time has
    // to jump to 0.5 as well, or showing would begin inside the half that hides.
    scroll->PlayShowClip();
    EXPECT_FLOAT_EQ(animator->GetStartTime(), 0.5f);
    EXPECT_FLOAT_EQ(animator->GetEndTime(), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetTime(), 0.5f);

    const Built<Anims::CTutorialsViewer> viewer(Anims::CTutorialsViewer::New());
    EXPECT_NE(dynamic_cast<CTutorialScroll*>(&*viewer), nullptr);
    EXPECT_EQ(ChildNames(*viewer), (std::vector<std::wstring> { L"RightSidePosition", L"LeftSidePosition" }));
    // The anchors are not symmetrical: 414 on the right and -434 on the left, so their middle lies
    // at -10. One cannot be derived from the other by changing the sign.
    EXPECT_FLOAT_EQ(viewer->GetRightSidePosition()->GetPosition().x, 414.0f);
    EXPECT_FLOAT_EQ(viewer->GetLeftSidePosition()->GetPosition().x, -434.0f);
    // The store holds just the scroll's animation at this point, so the viewer finds none of its
    // own name and has no animator.
    EXPECT_FALSE(viewer->GetAnimator());
}
