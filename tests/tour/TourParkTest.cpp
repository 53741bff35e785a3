// The tour's park: a new player's way from the main menu through the intro into the park, on the sample
// data. Every screen on the stack is held to the screen rules at each stop.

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
    Frames(4.0f);
    Look("the park, its first tutorial");
}

} // namespace
