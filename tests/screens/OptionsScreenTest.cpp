// The options dialog as a player uses it: opened over a screen, a control changed, closed, and the
// settings file written at the next save. Needs a display (the dialog asks for the desktop's size).

#include "screens/OptionsScreen.h"

#include "anims/menus/ButtonBase1.h"
#include "anims/menus/CursorsGroup.h"
#include "anims/menus/HorizontalSlider.h"
#include "anims/menus/RedButton.h"
#include "anims/menus/checkBox.h"
#include "anims/story/BonusCloseButton.h"
#include "anims/story/BonusGoalsButton.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/ScreenManager.h"
#include "screens/ConfirmScreen.h"
#include "screens/IngameMenuScreen.h"
#include "screens/OptionsStatistics.h"
#include "tests/screens/OpenerScreen.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Core::THolder;
using Core::UI::CControlBase;
using Core::UI::CScreenBase;
using Core::UI::DialogResult;
using ScreenTest::OpenerScreen;

using ClosedDelegate = Core::CMethodDelegate1<CScreenBase, void, THolder<CControlBase>>;

// Opens the options dialog over a recording screen for a fresh player whose settings go to a
// temporary folder. The profile manager, screen manager and transition worker are shared by the
// whole process, so TearDown has to undo what a test leaves in them.
class OptionsScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the XXXXXX in place, so it needs a writable string;
        // the folder is taken from it only afterwards.
        std::string pattern = (fs::temp_directory_path() / "md3-options-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        CProfileManager& profiles = Profiles();
        profiles.SetSaveFolder(folder.wstring() + L"/");
        // The player is named and given defaults before the dialog is created, because the
        // dialog's controls show the current profile's values.
        profiles.GetCollection().currentPlayerName = L"Tester";
        profiles.ApplyNewProfileDefaults(L"Tester");
        opener = CScreenBase::Create(Core::MakeFactory<OpenerScreen>()).Cast<OpenerScreen>();
        dialog = CScreenBase::CreateOver(Core::MakeFactory<CMainOptionsScreen>(), opener)
                     .Cast<CMainOptionsScreen>();
        // Stops here if the dialog was not created or the cast gave nothing, before the next line
        // uses it.
        ASSERT_TRUE(dialog);
        // The method is virtual, so the call through CScreenBase reaches the override in
        // OpenerScreen, which does the recording. The delegate gets a raw pointer; the fixture's
        // opener member keeps that screen alive.
        dialog->GetClosedEvent().Add(ClosedDelegate::Create(opener.Get(), &CScreenBase::OnChildScreenClosed));
    }
    void TearDown() override
    {
        // Screens go first, while the profile they show still exists. Clearing the worker
        // afterwards also drops any action that closing them may have queued.
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Profiles().GetProfiles().clear();
        Profiles().GetCollection().currentPlayerName.clear();
        Profiles().SetSaveFolder(L"");
        fs::remove_all(folder);
    }
    static CProfileManager& Profiles() { return CProfileManager::Instance(); }
    static PlayerProfile& Profile() { return Profiles().GetCurrentProfile(); }
    // Runs one second of game time in 60 frames, long enough for the closings tested here. Each
    // frame updates the screens and then the transition worker, as both have to advance.
    static void RunFrames()
    {
        for (int i = 0; i < 60; ++i) {
            Core::UI::CScreenManager::Instance().Update(1.0f / 60);
            GetTransitionWorker().UpdateActions(1.0f / 60);
        }
    }

    // The holders keep both screens alive after they close, so a test can still read the opener's
    // records.
    fs::path folder;
    THolder<OpenerScreen> opener;
    THolder<CMainOptionsScreen> dialog;
};

TEST_F(OptionsScreen, FreshProfileShowsTheDefaults)
{
    EXPECT_FLOAT_EQ(dialog->GetSoundVolume()->GetValue(), 70);
    EXPECT_FLOAT_EQ(dialog->GetMusicVolume()->GetValue(), 40);
    EXPECT_FLOAT_EQ(dialog->GetAmbientVolume()->GetValue(), 50);
    EXPECT_FLOAT_EQ(dialog->GetVoiceVolume()->GetValue(), 65);
    EXPECT_TRUE(dialog->GetCustomCursor()->IsChecked());
    // The cursor group's key is the name that the profile stores in cursorClassName.
    EXPECT_EQ(dialog->GetCursors()->GetSelectedKey(), "CustomCursor1");
    EXPECT_FALSE(dialog->GetNotebookMode()->IsChecked());
    // Opened in a window: keep-aspect is shown checked and disabled, and the stored option stays off.
    EXPECT_TRUE(dialog->GetAspectRatio()->IsChecked());
    EXPECT_FALSE(dialog->GetAspectRatio()->IsEnabled());
    EXPECT_FALSE(Profile().keepAspect);
}

TEST_F(OptionsScreen, ChangedMusicVolumeReachesTheSettingsFileAtTheNextSave)
{
    dialog->GetMusicVolume()->SetValue(20);
    EXPECT_FLOAT_EQ(Profile().musicVolume, 20) << "applied at once";

    // Raises the button's click event directly with the button as sender, so neither pointer
    // position nor hit testing plays a part.
    dialog->GetOkButton()->GetClickEvent().Invoke(dialog->GetOkButton(), { 0, 0 }, sf::Mouse::Left);
    RunFrames();
    // The dialog closes with None, not Ok. OpenerScreen records Ok for a screen that is no dialog,
    // so None also shows that the cast to a dialog succeeded; the single entry shows that closing
    // was reported once.
    EXPECT_EQ(opener->results, (std::vector<DialogResult> { DialogResult::None }));
    // The opener is the one screen left.
    EXPECT_EQ(Core::UI::CScreenManager::Instance().GetScreens().size(), 1u);

    ASSERT_TRUE(Profiles().SaveSettings());
    ASSERT_TRUE(fs::exists(folder / "Setting"));
    // Overwrites the value in memory, so the 20 expected below can come only from the file.
    Profile().musicVolume = 99;
    Profiles().LoadSettings();
    EXPECT_FLOAT_EQ(Profile().musicVolume, 20);
}

TEST_F(OptionsScreen, ClickOutsideClosesLikeOk)
{
    // Raised on the dialog itself; the result must be the same None that the OK button gives.
    dialog->GetClickOutsideEvent().Invoke(dialog, { 0, 0 }, sf::Mouse::Left);
    RunFrames();
    EXPECT_EQ(opener->results, (std::vector<DialogResult> { DialogResult::None }));
}

TEST_F(OptionsScreen, UncheckingCustomCursorClearsTheChoiceAndKeepsTheName)
{
    dialog->GetCursors()->Select("CustomCursor3");
    EXPECT_EQ(Profile().cursorClassName, "CustomCursor3");
    dialog->GetCustomCursor()->SetChecked(false);
    EXPECT_FALSE(Profile().customCursor);
    // The group's choice becomes an empty key, but that empty key must not be written to the
    // profile: the stored name is what brings the choice back below.
    EXPECT_EQ(dialog->GetCursors()->GetSelectedKey(), "");
    EXPECT_EQ(Profile().cursorClassName, "CustomCursor3");
    dialog->GetCustomCursor()->SetChecked(true);
    EXPECT_TRUE(Profile().customCursor);
    // Nothing was selected by hand here; the group has taken CustomCursor3 again from the name
    // kept in the profile.
    EXPECT_EQ(dialog->GetCursors()->GetSelectedKey(), "CustomCursor3");
}

// Each custom cursor counts once per player towards the "cursors tried" statistic (the first is counted
// for a new player already); the counted cursors and the mirror mode stay with the player in "Setting".
TEST_F(OptionsScreen, CountedCursorsAndMirrorModeAreKeptWithThePlayer)
{
    // Reads the counter afresh on each call, since loading may replace the list. A list too short
    // to hold entry 51 counts as 0.
    const auto tried = [] {
        const std::vector<int32_t>& counters = Profile().statisticCounters;
        return counters.size() > 51 ? counters[51] : 0;
    };
    dialog->GetCursors()->Select("CustomCursor2");
    dialog->GetCursors()->Select("CustomCursor1");
    dialog->GetCursors()->Select("CustomCursor2");
    // The counter starts at 0 although the first cursor is already marked. Selecting 2 marks it
    // and counts 1; selecting 1 and then 2 again finds both marked, so the counter stays at 1.
    EXPECT_EQ(tried(), 1);
    // One bit for each cursor, in order: the first was set for the new player, the second by the
    // selection above.
    EXPECT_EQ(Profile().secondFlagBits, (std::vector<bool> { true, true, false, false }));
    SetMirrorModeOption(true); // the check box shows only where the profile's option entry offers it
    EXPECT_TRUE(Profile().mirrorMode);

    ASSERT_TRUE(Profiles().SaveSettings());
    // Both values are spoiled in memory after the save, so that they are right again only if
    // LoadSettings restores them.
    Profile().mirrorMode = false;
    Profile().secondFlagBits.clear();
    Profiles().LoadSettings();
    EXPECT_TRUE(Profile().mirrorMode);
    dialog->GetCursors()->Select("CustomCursor2");
    EXPECT_EQ(tried(), 1) << "counted once, also after a restart";
}

TEST_F(OptionsScreen, NetbookModeStopsTheFrameRateOffer)
{
    // Set by hand first, so the false checked below must come from ticking the box and not from
    // the profile's default.
    Profile().fpsCheckAllowed = true;
    dialog->GetNotebookMode()->SetChecked(true);
    EXPECT_TRUE(Profile().netbookMode);
    EXPECT_FALSE(Profile().fpsCheckAllowed);
}

TEST_F(OptionsScreen, IngameMenuExitAsksOverTheSceneAndNoReturnsToIt)
{
    // This test needs the in-game menu instead, so the dialog from SetUp goes. The records are
    // cleared after the removal, in case it was reported to the opener.
    dialog->Remove(false);
    opener->results.clear();
    opener->names.clear();
    const THolder<CIngameMenuScreen> menu
        = CScreenBase::CreateOver(Core::MakeFactory<CIngameMenuScreen>(), opener).Cast<CIngameMenuScreen>();
    ASSERT_TRUE(menu);
    menu->GetClosedEvent().Add(ClosedDelegate::Create(opener.Get(), &CScreenBase::OnChildScreenClosed));
    EXPECT_TRUE(menu->GetOkButton()->IsEnabled());
    // Whether these controls show is read from their opacity: for this fresh profile the bonus
    // goals button is visible and the mirror mode box is hidden.
    EXPECT_FLOAT_EQ(menu->GetBonusGoalsButton()->GetOpacity(), 1.0f);
    EXPECT_FLOAT_EQ(menu->GetMirrorMode()->GetOpacity(), 0.0f);

    menu->GetExitButton()->GetClickEvent().Invoke(menu->GetExitButton(), { 0, 0 }, sf::Mouse::Left);
    // Checked before any frame runs: the click itself sets the request and, as the search below
    // needs, opens the question.
    EXPECT_TRUE(menu->IsExitRequested());
    THolder<CConfirmScreen> confirm;
    // The test has no direct access to the question, so it looks for it by name among the open
    // screens. Without a match confirm stays empty and the assertion below ends the test.
    for (const THolder<CScreenBase>& screen : Core::UI::CScreenManager::Instance().GetScreens())
        if (screen->GetName() == L"ConfirmExitLevelScreen")
            confirm = screen.Cast<CConfirmScreen>();
    ASSERT_TRUE(confirm);
    // Were the menu its parent, the question would depend on a screen that is about to close, and
    // the answer would not go to the scene.
    EXPECT_EQ(confirm->GetParentScreen().Get(), opener.Get()) << "the question belongs to the scene";
    EXPECT_EQ(confirm->GetText()->GetText(), Core::GetTextByKey(L"ExitSceneConfirm", L"UI"));
    RunFrames();
    // Exactly one name, the menu's empty one: the menu has closed while the question is still
    // open.
    EXPECT_EQ(opener->names, (std::vector<std::wstring> { L"" })) << "the menu has gone";

    confirm->GetNoButton()->GetClickEvent().Invoke(confirm->GetNoButton(), { 0, 0 }, sf::Mouse::Left);
    RunFrames();
    // The menu's entry comes first and the question's second. The test added a closed handler for
    // the menu only, so the answer reaches the opener through the question's own link to its
    // parent. The size is asserted before back() is used.
    ASSERT_EQ(opener->results.size(), 2u);
    EXPECT_EQ(opener->results.back(), DialogResult::No);
    EXPECT_EQ(Core::UI::CScreenManager::Instance().GetScreens().size(), 1u) << "back in the scene, no menu";
}

} // namespace
