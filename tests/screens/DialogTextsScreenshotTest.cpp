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
#include "tests/support/VisibleTexts.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using Core::THolder;
using namespace DeviceShot;

class DialogTextsScreenshot : public Fixture {
protected:
    static void SetUpTestSuite()
    {
        OpenOnSampleData("Dialog texts");
        Core::CInputManager::Instance().SetWindow(&s_pointer);
    }
    static void TearDownTestSuite()
    {
        Core::CInputManager::Instance().SetWindow(nullptr);
        CloseSampleData();
    }

    void SetUp() override
    {
        Fixture::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-dialog-texts-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        folder = pattern;
        Profiles().GetCollection() = ProfileCollection {};
        Profiles().SetSaveFolder(folder.wstring() + L"/");
        PointAtDesign(5, 5);
        base = Core::UI::CScreenBase::Create(Core::MakeFactory<Core::UI::CScreenBase>());
    }

    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        Fixture::TearDown();
        base = {};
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
        for (const sf::Event::EventType type : { sf::Event::MouseButtonPressed, sf::Event::MouseButtonReleased }) {
            sf::Event event;
            event.type = type;
            event.mouseButton = { sf::Mouse::Left, 0, 0 };
            input.HandleEvent(event);
        }
        Core::UI::CScreenManager::Instance().Update(0.0f);
        PointAtDesign(5, 5);
    }

    // Expects every text of the dialog to show and keeps the dialog's picture.
    static void ExpectTextsShow(const THolder<Core::CContainer>& dialog, const std::string& name)
    {
        SavePng(Settle(), MD3_SCREENSHOT_DIR, "dialog-" + name + ".png");
        VisibleTexts::ExpectShown(dialog, [] { return Step(0.0f); }, name);
    }

    std::filesystem::path folder;
    THolder<Core::UI::CScreenBase> base;
    inline static OwnPointerWindow s_pointer;
};

TEST_F(DialogTextsScreenshot, TheOptionsShowEveryText)
{
    Profiles().GetCollection().currentPlayerName = L"Ann";
    Profiles().ApplyNewProfileDefaults(L"Ann");
    const THolder<CMainOptionsScreen> options
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CMainOptionsScreen>(), base).Cast<CMainOptionsScreen>();
    ASSERT_TRUE(options);
    ExpectTextsShow(options, "options");
}

TEST_F(DialogTextsScreenshot, ThePlayerDialogsShowEveryText)
{
    // A first start: the new-player dialog opens over the change-player dialog at once.
    THolder<CChangePlayerScreen> change
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CChangePlayerScreen>(), base).Cast<CChangePlayerScreen>();
    ASSERT_TRUE(change);
    Settle();
    ASSERT_TRUE(change->GetNewPlayerScreen());
    ExpectTextsShow(change->GetNewPlayerScreen(), "new-player");
    Core::UI::CScreenManager::Instance().CloseAllScreens();
    GetTransitionWorker().ClearActions();

    // Two players to choose from, and the question before one is deleted.
    for (const wchar_t* name : { L"Ann", L"Bob" })
        ASSERT_TRUE(Profiles().CreateProfile(name, false));
    Profiles().GetCollection().currentPlayerName = L"Ann";
    base = Core::UI::CScreenBase::Create(Core::MakeFactory<Core::UI::CScreenBase>());
    change = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CChangePlayerScreen>(), base)
                 .Cast<CChangePlayerScreen>();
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
