// The options dialog in the device's window (needs an X display), its boxes clicked through the input
// manager and the profile's services switching the window as the application's do: opened in a window,
// the keep-aspect box is ticked and unusable; full screen ticked, it shows the player's own setting and
// changes it; back in a window it is ticked again while the player's setting stays as it was.

#include "anims/menus/checkBox.h"
#include "app/ApplicationParts.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/ProfileWiring.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Device.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenManager.h"
#include "screens/OptionsScreen.h"
#include "sfgfx/RenderWindow.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace OptionsWindowTest {

using Core::THolder;
using namespace DeviceShot;

class OptionsWindow : public PointerScreenFixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Options window"); }

    void SetUp() override
    {
        PointerScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-options-window-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern;
        Profiles().GetCollection() = ProfileCollection {};
        Profiles().SetSaveFolder(folder.wstring() + L"/");
        Profiles().SetServices(&services);
        Profiles().GetCollection().currentPlayerName = L"Ann";
        Profiles().ApplyNewProfileDefaults(L"Ann");
    }

    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        Core::CDevice::Instance().SwitchToWindowed();
        Profiles().SetServices(nullptr);
        PointerScreenFixture::TearDown();
        Profiles().GetProfiles().clear();
        Profiles().GetCollection() = ProfileCollection {};
        Profiles().SetSaveFolder(L"");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static CProfileManager& Profiles() { return CProfileManager::Instance(); }
    static PlayerProfile& Profile() { return Profiles().GetCurrentProfile(); }

    static void Settle()
    {
        for (int i = 0; i < 20; ++i) {
            Step(0.05f);
            GetTransitionWorker().UpdateActions(0.05f);
        }
    }

    // The window pixel where a design position is drawn under the device's view, full screen or not.
    static sf::Vector2i PixelOf(Core::Vector2 at)
    {
        const sf::RenderWindow& window = *Window();
        const sf::View& view = Core::CDevice::Instance().GetView();
        const sf::IntRect port = window.getViewport(view);
        const sf::Vector2f clip = view.getTransform().transformPoint(at.x, at.y);
        return { int(std::floor(float(port.left) + (clip.x + 1.0f) / 2.0f * float(port.width))),
            int(std::floor(float(port.top) + (1.0f - clip.y) / 2.0f * float(port.height))) };
    }

    // A click where the control is drawn, in one frame of the game loop as the window's events bring it,
    // then the frames the dialog takes to follow.
    static void ClickOn(const THolder<Core::UI::CControlBase>& control)
    {
        Core::CInputManager& input = Core::CInputManager::Instance();
        const sf::Vector2i pixel = PixelOf(control->LocalToGlobal(Core::Vector2(0, 0)));
        input.SetMousePosition(Core::Vector2(float(pixel.x) + 0.5f, float(pixel.y) + 0.5f));
        Step(0.05f);
        input.BeginFrame();
        input.HandleEvent(UiTest::Press());
        input.HandleEvent(UiTest::Release());
        Core::UI::CScreenManager::Instance().Update(0.0f);
        Settle();
    }

    IApplicationParts parts;
    CApplicationProfileServices services { parts };
    std::filesystem::path folder;
};

TEST_F(OptionsWindow, TheKeepAspectBoxShowsTheSettingInEffect)
{
    Core::CDevice& device = Core::CDevice::Instance();
    ASSERT_FALSE(device.IsFullscreen());
    ASSERT_TRUE(device.IsDesktopLarger()) << "the display must be larger than the window";
    for (const bool keep : { false, true }) {
        SCOPED_TRACE(keep ? "the player keeps the aspect" : "the player does not keep the aspect");
        Profile().keepAspect = keep;
        Profile().fullScreen = false;
        const THolder<CMainOptionsScreen> options = Core::UI::CScreenBase::CreateOver(
            Core::MakeFactory<CMainOptionsScreen>(), m_screen)
                                                        .Cast<CMainOptionsScreen>();
        ASSERT_TRUE(options);
        Settle();
        EXPECT_TRUE(options->GetAspectRatio()->IsChecked());
        EXPECT_FALSE(options->GetAspectRatio()->IsEnabled());

        ClickOn(options->GetFullScreen());
        ASSERT_TRUE(device.IsFullscreen());
        EXPECT_EQ(options->GetAspectRatio()->IsChecked(), keep);
        EXPECT_TRUE(options->GetAspectRatio()->IsEnabled());
        EXPECT_EQ(Profile().keepAspect, keep);

        // The player's own tick changes the setting.
        ClickOn(options->GetAspectRatio());
        EXPECT_EQ(options->GetAspectRatio()->IsChecked(), !keep);
        EXPECT_EQ(Profile().keepAspect, !keep);
        ClickOn(options->GetAspectRatio());
        EXPECT_EQ(Profile().keepAspect, keep);

        ClickOn(options->GetFullScreen());
        ASSERT_FALSE(device.IsFullscreen());
        EXPECT_TRUE(options->GetAspectRatio()->IsChecked());
        EXPECT_FALSE(options->GetAspectRatio()->IsEnabled());
        EXPECT_EQ(Profile().keepAspect, keep) << "a window's tick is not the player's setting";
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        m_screen = Core::UI::CScreenBase::Create(Core::MakeFactory<Core::UI::CScreenBase>());
        m_screen->SetPosition(840.0f, 525.0f);
    }
}

} // namespace OptionsWindowTest
