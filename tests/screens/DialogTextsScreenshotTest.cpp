// The menus' dialogs on the sample data folder in the device's window (needs an X display): the options,
// the change-player dialog with its players, the new-player dialog of a first start and the question
// before a player is deleted (opened by a click on Delete) show every text they write, none lies under
// a picture. Each dialog is kept as a PNG file in the build's screenshot folder.

#include "anims/menus/DeleteButton.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenManager.h"
#include "screens/ChangePlayerScreen.h"
#include "screens/ConfirmScreen.h"
#include "screens/NewPlayerScreen.h"
#include "screens/OptionsScreen.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/support/VisibleTexts.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using Core::THolder;
using namespace DeviceShot;

class DialogTextsScreenshot : public PointerScreenFixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Dialog texts"); }

    void SetUp() override
    {
        PointerScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-dialog-texts-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern;
        Profiles().GetCollection() = ProfileCollection {};
        Profiles().SetSaveFolder(folder.wstring() + L"/");
    }

    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        PointerScreenFixture::TearDown();
        Profiles().GetProfiles().clear();
        Profiles().GetCollection() = ProfileCollection {};
        Profiles().SetSaveFolder(L"");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    static CProfileManager& Profiles() { return CProfileManager::Instance(); }

    // Frames of the game until the dialogs' transitions have played out.
    static Frame Settle()
    {
        Frame f;
        for (int i = 0; i < 30; ++i) {
            f = Step(0.05f);
            GetTransitionWorker().UpdateActions(0.05f);
        }
        return f;
    }

    // A click where the control is drawn, in one frame of the game loop as the window's events bring it.
    static void ClickOn(const THolder<Core::UI::CControlBase>& control)
    {
        const Core::Vector2 at = control->LocalToGlobal(Core::Vector2(0, 0));
        PointAtDesign(at.x, at.y);
        Step(0.05f);
        Core::CInputManager& input = Core::CInputManager::Instance();
        input.BeginFrame();
        input.HandleEvent(UiTest::Press());
        input.HandleEvent(UiTest::Release());
        Core::UI::CScreenManager::Instance().Update(0.0f);
        PointAtCentred(-835, -520);
    }

    // Expects every text of the dialog to show and keeps the dialog's picture.
    static void ExpectTextsShow(const THolder<Core::CContainer>& dialog, const std::string& name)
    {
        SavePng(Settle(), MD3_SCREENSHOT_DIR, "dialog-" + name + ".png");
        VisibleTexts::ExpectShown(dialog, [] { return Step(0.0f); }, name);
    }

    std::filesystem::path folder;
};

TEST_F(DialogTextsScreenshot, TheOptionsShowEveryText)
{
    Profiles().GetCollection().currentPlayerName = L"Ann";
    Profiles().ApplyNewProfileDefaults(L"Ann");
    const THolder<CMainOptionsScreen> options
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CMainOptionsScreen>(), m_screen).Cast<CMainOptionsScreen>();
    ASSERT_TRUE(options);
    ExpectTextsShow(options, "options");
}

// A first start: the new-player dialog opens over the change-player dialog at once.
TEST_F(DialogTextsScreenshot, TheNewPlayerDialogShowsEveryText)
{
    const THolder<CChangePlayerScreen> change
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CChangePlayerScreen>(), m_screen).Cast<CChangePlayerScreen>();
    ASSERT_TRUE(change);
    Settle();
    ASSERT_TRUE(change->GetNewPlayerScreen());
    ExpectTextsShow(change->GetNewPlayerScreen(), "new-player");
}

// Two players to choose from, and the question before one is deleted.
TEST_F(DialogTextsScreenshot, TheChangePlayerDialogAndItsDeleteQuestionShowEveryText)
{
    for (const wchar_t* name : { L"Ann", L"Bob" })
        ASSERT_TRUE(Profiles().CreateProfile(name, false));
    Profiles().GetCollection().currentPlayerName = L"Ann";
    const THolder<CChangePlayerScreen> change
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CChangePlayerScreen>(), m_screen).Cast<CChangePlayerScreen>();
    ASSERT_TRUE(change);
    Settle();
    ASSERT_FALSE(change->GetNewPlayerScreen());
    ExpectTextsShow(change, "change-player");

    ClickOn(change->GetDeleteButton());
    Settle();
    ASSERT_TRUE(change->GetConfirmDialog()) << "Delete asks first";
    ExpectTextsShow(change->GetConfirmDialog(), "delete-player");
}

} // namespace
