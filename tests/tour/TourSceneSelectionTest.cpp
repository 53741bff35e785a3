// The tour's scene selection: a player past the story's first dialogues, with two scenes open and the
// others still locked, comes into the park and opens the scene selection by the park's Play button. The locked
// scenes show, once their check box is ticked, as dimmed cards with a lock and no title (the game gives them
// none); every screen on the stack is held to the screen rules.

#include "anims/menus/checkBox.h"
#include "anims/park/ISpyScenes.h"
#include "anims/park/ParkPlayButton.h"
#include "anims/park/ParkScreenUI.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileRewards.h"
#include "park/screen/ParkScreen.h"
#include "story/dialogue/DialogueProgress.h"
#include "tests/tour/TourFixture.h"

namespace {

using Core::THolder;

class TourSceneSelection : public Tour::TourFixture { };

TEST_F(TourSceneSelection, APlayerWithScenesStillLocked)
{
    CProfileManager& profiles = CProfileManager::Instance();
    ASSERT_TRUE(profiles.CreateProfile(L"Dee", false));
    ASSERT_TRUE(profiles.SelectProfile(L"Dee", true));
    PlayerProfile& player = profiles.GetCurrentProfile();
    for (const wchar_t* scene : { L"ConcessionStand", L"FerrisWheel" })
        UnlockScene(player, scene);
    // Past the story's first two dialogues, which the park's interface waits for.
    MarkDialogueShown("StoryDialogue 1");
    MarkDialogueShown("StoryDialogue 2");
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu("Dee"));
    ClickOn(Named(L"ButtonPlay"));
    ASSERT_TRUE(Until([] { return Top() == "CIntroScreen" || Top() == "CParkScreen"; }, 40.0f)) << Controls();
    if (Top() == "CIntroScreen") {
        Frames(2.0f);
        ClickOn(Named(L"SkipIntroBtn"));
    }
    ASSERT_TRUE(UntilTop("CParkScreen", 40.0f)) << Controls();
    if (Until([] { return Shown(L"SkipDialogBtn"); }, 30.0f)) {
        Frames(2.0f);
        ClickOn(Named(L"SkipDialogBtn"));
        Frames(2.0f);
        ClickOn(Named(L"YesButton"));
        ASSERT_TRUE(Until([] { return Top() == "CParkScreen" && !Shown(L"SkipDialogBtn"); }, 30.0f)) << Controls();
        Frames(3.0f);
    }

    const THolder<CParkScreen> park = TopScreen<CParkScreen>();
    ASSERT_TRUE(park && park->GetParkScreenUI());
    ClickOn(THolder<Core::CComponent>(park->GetParkScreenUI()->GetPlayButton()));
    const THolder<Anims::CISpyScenes> panel = park->GetScenePanel();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Until([&] { return panel->IsEnabled(); }, 20.0f)) << "the Play button opened no scene selection";
    Frames(3.0f);
    // The locked cards shown: the scene entrances with a lock that show.
    const auto lockedShown = [&] {
        int shown = 0;
        for (const THolder<Core::CComponent>& entrance : panel->GetChildren())
            if (const THolder<Core::CContainer> card = entrance.Cast<Core::CContainer>())
                shown += card->FindChild(L"Lock") && VisibleTexts::detail::ShowsWithParents(*card)
                    && card->GetGlobalOpacity() > 0.1f;
        return shown;
    };
    EXPECT_EQ(lockedShown(), 0);
    Look("the park's scene selection, some scenes locked");
    ClickOn(THolder<Core::CComponent>(park->GetCheckBox()));
    Frames(2.0f);
    EXPECT_GT(lockedShown(), 20) << "ticked, the check box shows no locked scenes";
    Look("the park's scene selection, the locked scenes shown");
}

} // namespace
