// The main menu's debug list on the cheat screen and what its buttons do to the current profile, the
// decorations, the seek-and-sprint button and the screen flow; and the quest test screen it opens.

#include "anims/hidden_object/HoMenuButton.h"
#include "anims/menus/BlueButton.h"
#include "anims/menus/ButtonBase1.h"
#include "anims/menus/MenuButtonSprint.h"
#include "app/Application.h"
#include "app/ApplicationParts.h"
#include "app/GameDatabase.h"
#include "app/KeyboardShortcuts.h"
#include "app/Profile.h"
#include "app/debug/CheatScreen.h"
#include "app/gamedata/DevAttributes.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "ispy/HOItemsData.h"
#include "screens/DialogsQuestsTest.h"
#include "ispy/screens/SeekAndSprintScreen.h"
#include "screens/MainMenuScreen.h"
#include "story/quests/QuestScreen.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;
using Core::UI::CControlBase;
using Core::UI::CScreenBase;

// The game program's cheat screen hooks.
class CheatParts : public IApplicationParts {
public:
    ScreenHolder OpenCheatScreen(ScreenHolder parent) override
    {
        // Created over the menu as its parent, which is why the panel disappears when the menu
        // closes.
        return CScreenBase::CreateOver(Core::MakeFactory<CCheatScreen>(), parent);
    }
    bool IsCheatScreenShown(CScreenBase& screen) override
    {
        // The application may pass a screen of another type; the cast then gives null and the
        // answer is false.
        auto* cheat = dynamic_cast<CCheatScreen*>(&screen);
        return cheat && cheat->IsShown();
    }
};

// Opens a real main menu with the cheat panel attached. The tests write straight into the current
// profile, which belongs to a singleton, so a copy is taken in SetUp and put back in TearDown.
class MainMenuDebugButtons : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        saved = Profile();
        Application::Instance().SetParts(&parts);
        // A file name that does not exist, so the menu finds no promotion to show.
        CMainMenuScreen::SetPromotionFile("md3-debug-no-such-file.xml");
        Profile().name = L"Ann";
        // The lists get their length up front because tests index into them, for example
        // statisticCounters[20].
        Profile().statisticCounters.assign(53, 0);
        Profile().values58.assign(20, 0);
    }
    void TearDown() override
    {
        // Order matters: the menu's holder and the queued fades go before the base fixture is torn
        // down. The parts are unhooked after that, because the application keeps a pointer to this
        // fixture's member, and the profile is restored last, when no screen of the test can
        // change it any more.
        menu = {};
        GetTransitionWorker().ClearActions();
        UiFixture::TearDown();
        Application::Instance().SetParts(nullptr);
        Profile() = saved;
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    void Open()
    {
        menu = CScreenBase::Create(Core::MakeFactory<CMainMenuScreen>()).Cast<CMainMenuScreen>();
        ASSERT_TRUE(menu);
        // Creating the menu has already opened the panel through CheatParts::OpenCheatScreen; the
        // application hands out that same panel here.
        cheat = Application::Instance().GetCheatScreen().Cast<CCheatScreen>();
        ASSERT_TRUE(cheat);
    }

    static std::wstring RowText(CControlBase& row)
    {
        // The first label among the children is taken as the row's text; a row without one yields
        // an empty string.
        for (const auto& child : row.GetChildren())
            if (auto label = child.Cast<Core::CLabel>())
                return label->GetText();
        return std::wstring();
    }
    std::vector<std::wstring> Texts() const
    {
        std::vector<std::wstring> texts;
        for (const auto& row : cheat->GetRows())
            texts.push_back(RowText(*row));
        return texts;
    }
    // A click on the row of that text, as the row's input raises it.
    void ClickRow(const std::wstring& text)
    {
        // Clicks the first match and returns at once, so the loop does not go on over a list that
        // the handler may have changed. A text without a row is reported as a failure instead of
        // being passed over.
        for (const auto& row : cheat->GetRows()) {
            if (RowText(*row) == text) {
                // Raising the event directly skips the mouse and the enabled state. Rows are
                // disabled until the panel is shown, so this lets tests use them without sliding
                // it in.
                row->GetClickEvent().Invoke(row, Core::Vector2 {}, sf::Mouse::Left);
                return;
            }
        }
        ADD_FAILURE() << "no row " << std::string(text.begin(), text.end());
    }
    static void Press(CControlBase& button)
    {
        // The button must already be held elsewhere, as this temporary holder lets go of it when
        // the call ends.
        button.GetClickEvent().Invoke(THolder<CControlBase>(&button), Core::Vector2 {}, sf::Mouse::Left);
    }
    template <class T> static THolder<T> FindScreen()
    {
        // Searches the screen stack, not the fixture's holders, so an empty result means that the
        // screen is off the stack even if a test still holds it.
        for (const auto& screen : Screens().GetScreens())
            if (auto found = screen.Cast<T>())
                return found;
        return THolder<T>();
    }

    CheatParts parts;
    PlayerProfile saved;
    THolder<CMainMenuScreen> menu;
    THolder<CCheatScreen> cheat;
};

TEST_F(MainMenuDebugButtons, ListHoldsTheToolsAroundOneRowPerSceneRecord)
{
    const std::vector<std::vector<std::wstring>> sceneLists = { {}, { L"Attic", L"Harbour", L"Lighthouse" } };
    for (const auto& scenes : sceneLists) {
        Profile().sceneTable.clear();
        for (const auto& name : scenes)
            Profile().sceneTable[name].SceneName = name;
        Open();
        // One row ahead of the scenes and five behind them: 6 rows for an empty scene table, 9 for
        // three scenes.
        std::vector<std::wstring> expected = { L"Reload decorations data" };
        expected.insert(expected.end(), scenes.begin(), scenes.end());
        expected.insert(expected.end(),
            { L"Unlock All Minigames", L"Unlock All HO Scenes", L"Give me gems!!!", L"Autoplay S&S",
                L"Test Quests from dialogs" });
        EXPECT_EQ(Texts(), expected) << scenes.size() << " scenes";
        EXPECT_FALSE(cheat->GetRows().front()->IsEnabled()) << "rows wait for the panel to be shown";
        EXPECT_EQ(cheat->GetParentScreen().Get(), static_cast<CScreenBase*>(menu.Get()));
        // Both holders are dropped first, so that nothing in the test keeps the panel alive when
        // the application is asked for it below.
        menu = {};
        cheat = {};
        Screens().CloseAllScreens();
        EXPECT_FALSE(Application::Instance().GetCheatScreen()) << "the panel leaves with the menu";
    }
}

TEST_F(MainMenuDebugButtons, F3InCheatModeSlidesThePanelInAndOut)
{
    Open();
    // The word goes in one character at a time, as keyboard input would. Typing it again switches
    // the mode off.
    const auto typeCheatWord = [] {
        for (wchar_t c : std::wstring(L"quillkap"))
            CCheatClass::Instance().OnChar(c);
    };
    ASSERT_FALSE(CCheatClass::Instance().IsCheatMode());
    Application::Instance().OnKeyPressed(sf::Keyboard::F3);
    EXPECT_FALSE(cheat->IsShown()) << "F3 does nothing outside cheat mode";

    typeCheatWord();
    ASSERT_TRUE(CCheatClass::Instance().IsCheatMode());
    Application::Instance().OnKeyPressed(sf::Keyboard::F3);
    EXPECT_TRUE(cheat->IsShown());
    EXPECT_TRUE(cheat->GetRows().front()->IsEnabled());
    Application::Instance().OnKeyPressed(sf::Keyboard::F3);
    EXPECT_FALSE(cheat->IsShown());
    EXPECT_FALSE(cheat->GetRows().front()->IsEnabled());
    // The cheat mode lives in a singleton, so it is switched off again for the tests that follow.
    typeCheatWord();
    EXPECT_FALSE(CCheatClass::Instance().IsCheatMode());
}

TEST_F(MainMenuDebugButtons, WithoutACheatScreenTheMenuOpensAsUsual)
{
    Application::Instance().SetParts(nullptr);
    // Open() cannot be used here because it asserts that there is a cheat screen.
    menu = CScreenBase::Create(Core::MakeFactory<CMainMenuScreen>()).Cast<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(Application::Instance().GetCheatScreen());
}

TEST_F(MainMenuDebugButtons, UnlockAllScenesOpensThemAndLeavesSprintWithOneHandler)
{
    // Sprint starts without its handler (a closed scene) or with it (all open).
    for (bool startOpen : { false, true }) {
        Profile().sceneTable.clear();
        // This statistic grows by one for each scene that the button really opens: from 0 to 2
        // when both are closed, and not at all when both were open. IsNew follows the same split.
        Profile().statistics.values[32] = 0;
        for (const wchar_t* name : { L"Attic", L"Lighthouse" }) {
            Profile().sceneTable[name].SceneName = name;
            Profile().sceneTable[name].IsOpened = startOpen;
        }
        Open();
        ClickRow(L"Unlock All HO Scenes");
        for (const auto& [name, scene] : Profile().sceneTable) {
            EXPECT_TRUE(scene.IsOpened);
            EXPECT_EQ(scene.IsNew, !startOpen);
        }
        EXPECT_EQ(Profile().statistics.values[32], startOpen ? 0 : 2);
        Press(*menu->GetButtonSprint());
        // Counting the screens tells the two mistakes apart: 0 means that sprint got no handler, 2
        // that a second one was added to a button that had its own.
        std::size_t selections = 0;
        for (const auto& screen : Screens().GetScreens())
            selections += dynamic_cast<CSeekAndSprintScreen*>(screen.Get()) != nullptr ? 1 : 0;
        EXPECT_EQ(selections, 1u) << "the selection opens over the menu, once; started open: " << startOpen;
        menu = {};
        cheat = {};
        Screens().CloseAllScreens();
    }
}

TEST_F(MainMenuDebugButtons, GemsGoToEveryBalanceAndStatisticTwenty)
{
    // Each of the five balances gains 24, so 1 becomes 25 and 5 becomes 29. Statistic 12 gains
    // their sum, 5 * 24 = 120, and is compared with the saved profile because SetUp does not reset
    // it.
    Profile().rewardBalances = { 1, 2, 3, 4, 5 };
    Profile().shortLists[4] = std::vector<int16_t>(5, 0);
    Profile().statisticCounters[20] = 10;
    Open();
    ClickRow(L"Give me gems!!!");
    EXPECT_EQ(Profile().rewardBalances, (std::array<int32_t, 5> { 25, 26, 27, 28, 29 }));
    EXPECT_EQ(Profile().statisticCounters[20], 85);
    EXPECT_EQ(Profile().statistics.values[12], saved.statistics.values[12] + 120);
    EXPECT_EQ(Profile().shortLists[4], std::vector<int16_t>(5, 24));
}

TEST_F(MainMenuDebugButtons, AutoplayTwiceRestoresTheFastModeFlag)
{
    // Held by reference, so each check reads the live flag. The test works from either starting
    // value and leaves the singleton as it found it.
    bool& fast = CCheatClass::Instance().FastModeFlag();
    const bool before = fast;
    Open();
    ClickRow(L"Autoplay S&S");
    EXPECT_EQ(fast, !before);
    ClickRow(L"Autoplay S&S");
    EXPECT_EQ(fast, before);
}

TEST_F(MainMenuDebugButtons, UnlockAllMinigamesSetsTheFirstTwentyLevelsAndSolvedPuzzles)
{
    // With 22 entries the first twenty become 15 and the last two keep their 7; with 5 entries the
    // list grows to twenty.
    const struct {
        std::size_t length;
        std::vector<int32_t> expected;
    } cases[] = {
        { 22,
            [] {
                std::vector<int32_t> v(20, 15);
                v.insert(v.end(), { 7, 7 });
                return v;
            }() },
        { 5, std::vector<int32_t>(20, 15) },
    };
    Open();
    // One menu serves both rounds, since the button works on the profile as it is at the moment of
    // the click.
    for (const auto& c : cases) {
        Profile().values58.assign(c.length, 7);
        Profile().value69 = 3;
        ClickRow(L"Unlock All Minigames");
        EXPECT_EQ(Profile().values58, c.expected) << c.length << " counters";
        EXPECT_EQ(Profile().value69, 1000);
    }
}

TEST_F(MainMenuDebugButtons, SceneRowNamesTheSceneAndFadesToTheSceneLoading)
{
    Profile().sceneTable.clear();
    Profile().sceneTable[L"Attic"].SceneName = L"Attic";
    Profile().sceneTable[L"Harbour"].SceneName = L"Harbour";
    // Emptied first, so the name found afterwards comes from the click. Harbour is the second
    // scene, which shows that a row carries its own name and not just the first one.
    CHOItemsData::Instance().CurrentScene() = L"";
    Open();
    // Opening the menu may have queued fades of its own; after this the single action counted
    // below belongs to the click.
    GetTransitionWorker().ClearActions();
    ClickRow(L"Harbour");
    EXPECT_EQ(CHOItemsData::Instance().CurrentScene(), L"Harbour");
    EXPECT_EQ(GetTransitionWorker().GetActions().size(), 1u);
    CHOItemsData::Instance().CurrentScene().clear();
}

TEST_F(MainMenuDebugButtons, ReloadDecorationsRebuildsTheProfileTableFromTheFile)
{
    const auto previous = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "md3-decor-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(pattern.data()));
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "data");
    // The expected entries follow from these attributes: name becomes the key and the kind, value
    // the decoration, and type the number. The empty position and available lists of the second
    // entry must not stop it from being read.
    std::ofstream(root / "data/decor.xml")
        << "<Decorlist>\n"
           "  <decor name=\"Fountain\" type=\"2\" value=\"fountain.png\" layer=\"1\" area=\"3\" "
           "underLayer=\"\""
           " position=\"120;64\" available=\"3;5\"/>\n"
           "  <decor name=\"BenchNEW\" type=\"4\" value=\"bench.png\" layer=\"0\" area=\"1\" underLayer=\"\""
           " position=\"\" available=\"\"/>\n"
           "</Decorlist>\n";
    // The same button also reloads the development attributes, which the check for "Off" relies
    // on.
    std::ofstream(root / g_devAttributesFile)
        << "<attributes><a name=\"MaskParticles\" value=\"Off\"/></attributes>\n";
    // The reload replaces the shared game database's decorations too, so they are kept here and
    // put back below.
    const auto databaseDecorations = g_gameDatabase.decorations;

    DecorationEntry stale;
    stale.kind = "Old";
    stale.flipped = true;
    // An entry that the file does not have, with its flag set: it must be gone afterwards, which
    // shows that the table is rebuilt and not merged.
    Profile().decorations.owned = { { "Old", stale } };
    Open();
    // The folder changes after Open(), so the menu itself is still built from the usual directory
    // and just the reload reads the test's files.
    std::filesystem::current_path(root);
    ClickRow(L"Reload decorations data");
    // A copy, checked at the end once everything shared is restored, so a failing assertion cannot
    // skip the restoring.
    const auto owned = Profile().decorations.owned;
    EXPECT_EQ(CDevAttributes::Instance().Get("MaskParticles"), "Off");

    // Loading an empty list while still in the test folder takes "MaskParticles" out of the
    // singleton again.
    std::ofstream(root / g_devAttributesFile) << "<attributes/>\n";
    CDevAttributes::Instance().Load();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(root);
    g_gameDatabase.decorations = databaseDecorations;

    ASSERT_EQ(owned.size(), 2u);
    EXPECT_FALSE(owned.contains("Old"));
    const DecorationEntry& fountain = owned.at("Fountain");
    EXPECT_EQ(fountain.decoration, "fountain.png");
    EXPECT_EQ(fountain.type, 2);
    EXPECT_EQ(fountain.kind, "Fountain");
    EXPECT_FALSE(fountain.flipped);
    EXPECT_FALSE(fountain.hasDecoration);
    EXPECT_EQ(owned.at("BenchNEW").type, 4);
}

TEST_F(MainMenuDebugButtons, TestQuestsReplacesTheMenuWithTheQuestScreenThatPagesAndClamps)
{
    Open();
    GetTransitionWorker().ClearActions();
    ClickRow(L"Test Quests from dialogs");
    const THolder<CDialogsQuestsTest> test = FindScreen<CDialogsQuestsTest>();
    ASSERT_TRUE(test);
    EXPECT_NE(test->GetScene().Get(), menu->GetScene().Get()) << "a top-level screen with a scene of its own";
    EXPECT_EQ(GetTransitionWorker().GetActions().size(), 1u);
    // 120 steps of 1/60 s play two seconds of the transition, enough for the fade to finish and
    // take the menu off the stack.
    for (int i = 0; i < 120; ++i)
        GetTransitionWorker().UpdateActions(1.0f / 60);
    EXPECT_FALSE(FindScreen<CMainMenuScreen>()) << "the menu is removed";

    EXPECT_EQ(test->GetPosition().x, 840.0f);
    EXPECT_EQ(test->GetPrevBtn()->GetLabel()->GetText(), L"<---");
    EXPECT_EQ(test->GetNextBtn()->GetLabel()->GetText(), L"--->");
    EXPECT_EQ(test->GetLabel()->GetText(), L"1 / 16     --->    LORDOFTHEFLYINGBALLS");
    ASSERT_TRUE(test->GetQuestScreen());
    EXPECT_EQ(test->GetQuestScreen()->GetQuestId(), "LORDOFTHEFLYINGBALLS");

    // Back on the first id: the position stays, the quest screen is rebuilt.
    const CQuestScreen* first = test->GetQuestScreen().Get();
    Press(*test->GetPrevBtn());
    EXPECT_EQ(test->GetQuestIndex(), 0);
    EXPECT_NE(test->GetQuestScreen().Get(), first);
    // The rebuilt quest screen must replace the old child; a count of 2 would mean that both are
    // still attached.
    std::size_t questScreens = 0;
    for (const auto& child : test->GetChildren())
        questScreens += child.Cast<CQuestScreen>() ? 1 : 0;
    EXPECT_EQ(questScreens, 1u) << "the old quest screen left the screen";

    Press(*test->GetNextBtn());
    EXPECT_EQ(test->GetLabel()->GetText(), L"2 / 16     --->    LASTACTIONHERO");
    // From index 1, twenty more presses would lead to 21; the position stops at 15, shown as 16
    // because the label counts from one.
    for (int i = 0; i < 20; ++i)
        Press(*test->GetNextBtn());
    EXPECT_EQ(test->GetQuestIndex(), 15);
    EXPECT_EQ(test->GetLabel()->GetText(), L"16 / 16     --->    BACKINTHESADDLE");
    EXPECT_EQ(test->GetQuestScreen()->GetQuestId(), "BACKINTHESADDLE");

    // The menu button disables itself and fades over to a new main menu.
    GetTransitionWorker().ClearActions();
    Press(*test->GetMenuBtn());
    EXPECT_FALSE(test->GetMenuBtn()->IsEnabled());
    EXPECT_EQ(GetTransitionWorker().GetActions().size(), 1u);
}

} // namespace
