// The tour's park: a new player's way from the main menu through the intro into the park, its first
// dialogue skipped by its question, the park's interface and its quest panel, on the sample data. Every
// screen on the stack is held to the screen rules at each stop. (The first obstacle's pop-up, and so the
// story and the park's other panels behind it, cannot yet be reached by a gliding hand.)

#include "tests/tour/TourFixture.h"

namespace {

class TourPark : public Tour::TourFixture { };

TEST_F(TourPark, ANewPlayerComesIntoThePark)
{
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu("Bea"));
    ClickOn(Named(L"ButtonPlay"));
    ASSERT_TRUE(UntilTop("CIntroScreen")) << Controls();
    Frames(3.0f);
    Look("the intro");
    ClickOn(Named(L"SkipIntroBtn"));
    ASSERT_TRUE(UntilTop("CParkScreen", 40.0f)) << Controls();
    Look("the park, come in");

    // The story's first dialogue: its panel slides in, then its skip button asks first.
    ASSERT_TRUE(Until([] { return Shown(L"SkipDialogBtn"); }, 30.0f)) << Controls();
    Frames(2.0f);
    Look("the park, its first dialogue");
    ClickOn(Named(L"SkipDialogBtn"));
    Frames(2.0f);
    Look("the park, its first dialogue's question");
    ClickOn(Named(L"YesButton"));
    ASSERT_TRUE(Until([] { return Top() == "CParkScreen" && !Shown(L"SkipDialogBtn"); }, 30.0f)) << Controls();
    Frames(3.0f);
    Look("the park, its first dialogue skipped");

    // The park's interface: the quest panel opened by its button and closed again.
    ASSERT_TRUE(Shown(L"ParkQuestButton")) << Controls();
    ClickOn(Named(L"ParkQuestButton"));
    Frames(2.0f);
    Look("the park, its quest panel");
    ClickOn(Named(L"ParkQuestButton"));
    Frames(2.0f);
    Look("the park, its quest panel closed");
}

} // namespace
