// The minigame host's information pop-up over a plain screen, clicked through the input manager as a
// player clicks it; the screen stack and the transition worker are stepped as the application steps
// them.

#include "screens/CardsPopupScreen.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/minigames/common/CardPopup.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/screens/OpenerScreen.h"

#include <gtest/gtest.h>

namespace {

using Core::THolder;
using Core::UI::CScreenBase;

class CardsPopup : public UiTest::UiFixture {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        UiFixture::SetUp();
        GetTransitionWorker().ClearActions();
        host = CScreenBase::Create(Core::MakeFactory<ScreenTest::OpenerScreen>())
                   .Cast<ScreenTest::OpenerScreen>();
        ASSERT_TRUE(host);
        // As the minigame host opens it: in the host's scene, the host as its parent screen.
        popup
            = CScreenBase::CreateOver(Core::MakeFactory<CCardsPopupScreen>(), host).Cast<CCardsPopupScreen>();
        ASSERT_TRUE(popup);
    }

    void TearDown() override
    {
        popup = {};
        host = {};
        GetTransitionWorker().ClearActions();
        UiFixture::TearDown();
    }

    // A click at a design position, then a second of frames for the transition.
    void ClickAt(float x, float y)
    {
        MoveTo(x, y);
        Frame();
        Click();
        for (int i = 0; i < 50; ++i) {
            Frame();
            GetTransitionWorker().UpdateActions(0.02f);
        }
    }

    bool IsOpen(const THolder<CScreenBase>& screen)
    {
        for (const THolder<CScreenBase>& open : Screens().GetScreens())
            if (open.Get() == screen.Get())
                return true;
        return false;
    }

    THolder<ScreenTest::OpenerScreen> host;
    THolder<CCardsPopupScreen> popup;
};

} // namespace

TEST_F(CardsPopup, OpensCentredAboveTheHostWithItsTitleAndText)
{
    EXPECT_FLOAT_EQ(popup->GetPosition().x, 840);
    EXPECT_FLOAT_EQ(popup->GetPosition().y, 525);
    EXPECT_EQ(popup->GetDepth(), 10000);
    EXPECT_EQ(popup->GetParentScreen().Get(), host.Get());
    EXPECT_EQ(popup->GetScene().Get(), host->GetScene().Get());
    // Without a text table the labels show their keys; the host may change the title.
    EXPECT_EQ(popup->GetText()->GetText(), L"Minigames.cardpopup");
    EXPECT_EQ(popup->GetText().Get(), popup->FindChild(L"Text").Get());
}

TEST_F(CardsPopup, AClickBesideItDoesNothingAndAClickOnItClosesItBackToTheHost)
{
    ClickAt(100, 100); // far from the dialog back
    EXPECT_TRUE(IsOpen(popup));

    ClickAt(840 + 200, 525 + 80); // inside the 544 x 228 back, off its texts
    EXPECT_FALSE(IsOpen(popup));
    EXPECT_TRUE(IsOpen(host));
}
