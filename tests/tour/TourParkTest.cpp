// The tour's park: a new player's way from the main menu through the intro into the park and its first
// dialogue, skipped by its question, on the sample data. Every screen on the stack is held to the screen
// rules at each stop. The park's panels are toured by a player further on (TourParkPanelsTest.cpp).

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "story/dialogue/DialogContainer.h"
#include "tests/tour/TourFixture.h"

namespace {

class TourPark : public Tour::TourFixture {
protected:
    // Whether the park's dialogue stands at rest on a page: its bubble faded in whole, no page coming.
    static bool PageAtRest()
    {
        const Core::THolder<CParkScreen> park = TopScreen<CParkScreen>();
        if (!park)
            return false;
        const Core::THolder<CDialogContainer> dialogue
            = Find(Core::THolder<Core::CContainer>(park), [](Core::CComponent& c) {
                  return dynamic_cast<CDialogContainer*>(&c) != nullptr;
              }).Cast<CDialogContainer>();
        return dialogue && !dialogue->IsBusy();
    }
};

TEST_F(TourPark, ANewPlayerComesIntoThePark)
{
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu("Bea"));
    // The dialogue moves on by the hand's clicks only: a page that moves on by itself when its voice-over
    // ends leaves at a time the sound sets, in real time, not the tour's frames, and could be caught
    // coming in by the click on Skip.
    CProfileManager::Instance().GetCurrentProfile().advanceDialogue = false;
    ClickOn(Named(L"ButtonPlay"));
    ASSERT_TRUE(UntilTop("CIntroScreen")) << Controls();
    Frames(3.0f);
    Look("the intro");
    ClickOn(Named(L"SkipIntroBtn"));
    // Come in, the park shows a new player no text (its interface waits for the story): the first stop
    // is its first dialogue, which also finds the intro's texts gone.
    ASSERT_TRUE(UntilTop("CParkScreen", 40.0f)) << Controls();

    // The story's first dialogue: its panel slides in, then its skip button asks first.
    ASSERT_TRUE(Until([] { return Shown(L"SkipDialogBtn"); }, 30.0f)) << Controls();
    Frames(2.0f);
    Look("the park, its first dialogue");
    // The player glides to Skip and clicks with the page at rest: the question pauses the park, and a
    // page that was fading in would stay half shown behind it.
    const Core::THolder<Core::CComponent> skip = Named(L"SkipDialogBtn");
    ASSERT_TRUE(skip) << Controls();
    GlideTo(MiddleOf(skip).x, MiddleOf(skip).y);
    ASSERT_TRUE(Until([] { return PageAtRest(); }, 30.0f)) << Controls();
    Click();
    Frames(2.0f);
    Look("the park, its first dialogue's question");
    ClickOn(Named(L"YesButton"));
    ASSERT_TRUE(Until([] { return Top() == "CParkScreen" && !Shown(L"SkipDialogBtn"); }, 30.0f)) << Controls();
    Frames(3.0f);
    Look("the park, its first dialogue skipped");

    // The park's interface waits for the story's second dialogue, at the first obstacle.
    EXPECT_FALSE(Shown(L"ParkQuestButton")) << Controls();
}

} // namespace
