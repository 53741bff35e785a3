// The main menu on the screen stack, driven frame by frame: the returning player's menu, the first show
// without a player, the button handlers, the aspect layout and the promotion button.

#include "screens/MainMenuScreen.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/hidden_object/SprintToolTip.h"
#include "anims/menus/ChangeUserButton.h"
#include "anims/menus/CloseHelpButton.h"
#include "anims/menus/FunhavenBtn.h"
#include "anims/menus/Leona.h"
#include "anims/menus/MainMenuLogo.h"
#include "anims/menus/MenuButtonCredits.h"
#include "anims/menus/MenuButtonExit.h"
#include "anims/menus/MenuButtonHelp.h"
#include "anims/menus/MenuButtonOptions.h"
#include "anims/menus/MenuButtonPlay.h"
#include "anims/menus/MenuButtonSprint.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/DeformGrid.h"
#include "core3/DistortionMesh.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/WaveAnimation.h"
#include "ispy/screens/SeekAndSprintScreen.h"
#include "screens/ChangePlayerScreen.h"
#include "screens/NewPlayerScreen.h"
#include "screens/OptionsScreen.h"
#include "screens/RippleButton.h"
#include "story/TutorialScreen.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using UiTest::UiFixture;

class MainMenuTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        CMainMenuScreen::SetPromotionFile("md3-mainmenu-no-such-file.xml");
    }
    void TearDown() override
    {
        menu = {};
        UiFixture::TearDown();
        Profile().name.clear();
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    void Open(const std::wstring& player)
    {
        Profile().name = player;
        menu = Core::UI::CScreenBase::Create(Core::MakeFactory<CMainMenuScreen>()).Cast<CMainMenuScreen>();
        ASSERT_TRUE(menu);
    }
    void Advance(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f)
            Frame({}, 0.02f);
    }
    // Clicks the button through its click event, as the input handling raises it. (Without the game's
    // pictures and fonts the hit areas have no size, so the pointer cannot reach them here.)
    static void Press(Core::UI::CControlBase& button)
    {
        button.GetClickEvent().Invoke(
            Core::THolder<Core::UI::CControlBase>(&button), Core::Vector2 {}, sf::Mouse::Left);
    }

    Core::THolder<CMainMenuScreen> menu;
};

TEST_F(MainMenuTest, FactoryMakesTheGameMenu)
{
    auto made = Core::MakeFactory<CMainMenuScreen>()->Create();
    EXPECT_TRUE(made.Cast<CMainMenuScreen>());
    made->Remove(true);
}

TEST_F(MainMenuTest, ReturningPlayerGetsUnblockedMenuAndRunningLights)
{
    Open(L"Ann");
    EXPECT_FALSE(menu->IsInputBlocked());
    EXPECT_FALSE(menu->GetMainMenuLogo()->m_lightsBlocked);
    EXPECT_TRUE(menu->GetChangeUserButton()->IsVisible());
    for (auto& button : menu->GetRippleButtons()) {
        EXPECT_TRUE(button->IsVisible());
        EXPECT_TRUE(button->GetSharpMesh()) << "the ripple was built when the button was attached";
    }

    // Options and the change-player dialog open over the menu, which stays.
    const auto count = [](auto isScreen) {
        std::size_t n = 0;
        for (const auto& screen : Screens().GetScreens())
            n += isScreen(screen.Get()) ? 1 : 0;
        return n;
    };
    Press(*menu->GetButtonOptions());
    EXPECT_EQ(
        count([](auto* s) { return dynamic_cast<COptionsScreen<Anims::COptionsScreen>*>(s) != nullptr; }),
        1u);
    Press(*menu->GetChangeUserButton());
    EXPECT_EQ(count([](auto* s) { return dynamic_cast<CChangePlayerScreen*>(s) != nullptr; }), 1u);
    // Play replaces the menu: with the intro for a new player, else with the park.
    const auto queued = [] { return GetTransitionWorker().GetActions().size(); };
    for (const bool introShown : { false, true }) {
        GetTransitionWorker().ClearActions();
        Profile().introShown = introShown;
        Press(*menu->GetButtonPlay());
        EXPECT_FALSE(menu->GetButtonPlay()->IsEnabled());
        EXPECT_EQ(queued(), 1u) << "intro seen: " << introShown;
    }
    GetTransitionWorker().ClearActions();
}

TEST_F(MainMenuTest, HelpDimsWithFaderAndNetbookQuestionReenables)
{
    Open(L"Ann");
    Press(*menu->GetButtonHelp());
    const auto pages = [] {
        Core::THolder<CTutorialScreen> found;
        for (const auto& screen : Screens().GetScreens())
            if (const auto journal = screen.Cast<CTutorialScreen>())
                found = journal;
        return found;
    };
    ASSERT_TRUE(pages()) << "the help opens the tutorial pages over the menu";
    Press(*menu->GetButtonHelp());
    std::size_t journals = 0;
    for (const auto& screen : Screens().GetScreens())
        journals += screen.Cast<CTutorialScreen>() ? 1 : 0;
    EXPECT_EQ(journals, 1u) << "a second click opens no second journal";
    Advance(0.6f);
    EXPECT_FLOAT_EQ(menu->GetFader()->GetOpacity(), 0.5f) << "dimmed while the pages are open";
    Press(*pages()->GetCloseButton());
    Advance(0.6f);
    EXPECT_FALSE(pages());
    EXPECT_FLOAT_EQ(menu->GetFader()->GetOpacity(), 0.0f);

    // The netbook-mode question closes without a transition; the menu enables itself again.
    Core::THolder<Core::UI::CScreenBase> question(new Core::UI::CScreenBase());
    question->SetName(L"NotebookConfirm");
    menu->SetEnabled(false);
    menu->OnChildScreenClosed(question);
    EXPECT_TRUE(menu->IsEnabled());
}

TEST_F(MainMenuTest, SprintOpensOnlyWhenEveryScenePastTheFirstIsOpened)
{
    auto& scenes = Profile().sceneTable;
    scenes[L"GypsyWagon"].IsOpened = false; // does not count
    scenes[L"Lighthouse"].IsOpened = false;
    Open(L"Ann");
    Press(*menu->GetButtonSprint());
    // Its tool tip says why: the generated Sprint tool tip with the text of "UI.SeekAndSprintPopup".
    menu->GetButtonSprint()->ShowToolTip();
    const auto tip = menu->GetButtonSprint()->GetShownToolTip().Cast<Anims::CSprintToolTip>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->GetLabel()->GetText(), Core::GetText(L"UI.SeekAndSprintPopup"));
    menu = {};
    Screens().CloseAllScreens();

    scenes[L"Lighthouse"].IsOpened = true;
    Open(L"Ann");
    Press(*menu->GetButtonSprint());
    std::size_t selections = 0;
    for (const auto& screen : Screens().GetScreens())
        selections += dynamic_cast<CSeekAndSprintScreen*>(screen.Get()) != nullptr ? 1 : 0;
    EXPECT_EQ(selections, 1u) << "the seek-and-sprint selection opens over the menu, once";
    scenes.clear();
}

TEST_F(MainMenuTest, FirstShowHidesButtonsThenBringsThemInOneByOne)
{
    Open(L"");
    EXPECT_TRUE(menu->IsInputBlocked());
    EXPECT_FALSE(menu->GetChangeUserButton()->IsVisible());
    auto buttons = menu->GetRippleButtons();
    ASSERT_EQ(buttons.size(), 7u);
    for (auto& button : buttons)
        EXPECT_FALSE(button->IsVisible());

    // Exit, Play and Options are ignored while blocked.
    Press(*menu->GetButtonExit());
    Press(*menu->GetButtonPlay());
    Press(*menu->GetButtonOptions());
    EXPECT_FALSE(Screens().GetScreens().empty()) << "Exit did not end the game";

    Advance(3.76f);
    for (auto& button : buttons)
        EXPECT_TRUE(button->IsVisible());
    EXPECT_FALSE(buttons[0]->IsEnabled());
    Advance(0.8f); // Play (starts at 3.71 s) is enabled 0.7 s later, Exit (3.71 + 0.6 s) not yet
    EXPECT_TRUE(buttons[0]->IsEnabled());
    EXPECT_FALSE(buttons[6]->IsEnabled());
    EXPECT_NEAR(buttons[0]->GetOpacity(), 0.5f, 0.01f);

    Advance(0.85f); // 5.2 s: the new-player dialog opens over the menu
    Core::THolder<CNewPlayerScreen> dialog;
    for (const auto& screen : Screens().GetScreens())
        if (auto entry = screen.Cast<CNewPlayerScreen>())
            dialog = entry;
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(menu->IsInputBlocked()) << "the menu waits for the first player";
    EXPECT_FALSE(menu->GetMainMenuLogo()->m_lightsBlocked);

    // Its closing hands the menu back.
    dialog->GetClosedEvent().Invoke(Core::THolder<Core::UI::CControlBase>(dialog));
    EXPECT_FALSE(menu->IsInputBlocked());
    EXPECT_TRUE(menu->IsEnabled());
    Press(*menu->GetButtonExit());
    EXPECT_TRUE(Screens().GetScreens().empty()) << "Exit ends the game: no confirmation is asked";
}

TEST_F(MainMenuTest, ButtonsShiftWithDisplayAspect)
{
    Open(L"Ann");
    // The stand-in window has no device geometry: no mismatch, so the buttons sit 80 px right.
    EXPECT_FALSE(menu->GetAppliedMismatchLayout());
    EXPECT_FLOAT_EQ(menu->GetButtonPlay()->GetPosition().x, -300.0f);
    Frame();
    EXPECT_FLOAT_EQ(menu->GetButtonPlay()->GetPosition().x, -300.0f);
}

TEST_F(MainMenuTest, DecorationsReplaceFigurePartsAndPlants)
{
    Open(L"Ann");
    auto figure = menu->GetLeona();
    EXPECT_FALSE(figure->GetHair()->IsVisible());
    EXPECT_FALSE(figure->GetScarf2()->IsVisible());
    EXPECT_FALSE(menu->GetPlant2()->IsVisible());
    const auto& grids = menu->GetDeformGrids();
    ASSERT_TRUE(grids[0]);
    const Core::Vector2 hair = figure->GetHair()->GetPosition();
    const Core::Vector2 at = figure->GetPosition();
    EXPECT_FLOAT_EQ(grids[0]->GetPosition().x, hair.x + at.x + 22.0f);
    EXPECT_FLOAT_EQ(grids[0]->GetPosition().y, hair.y + at.y + 7.0f);
    EXPECT_FLOAT_EQ(grids[0]->GetDuration(), 4.25f);
    const auto& waves = menu->GetWaves();
    ASSERT_TRUE(waves[0]);
    EXPECT_FLOAT_EQ(waves[0]->GetOpacity(), 0.5f);
    ASSERT_TRUE(waves[2]);
    EXPECT_EQ(waves[2]->GetDepth(), menu->GetPlant2()->GetDepth());
    EXPECT_FLOAT_EQ(waves[2]->GetScale().x, 419.0f);
}

TEST_F(MainMenuTest, FigureGridsAndRipplesPlayTheGameDatabasesDeformAnimations)
{
    InitImageCatalogue(); // the pictures' sizes; no file is opened
    // A tail that swings 20 pixels to the right halfway through its period, over a 3 x 2 grid of its
    // 200 x 230 picture, and a ripple of 5 x 4 points; the hair has no animation in the database.
    const auto frame = [](float time, float shift, int columns, int rows, float width, float height) {
        AD::RippleMeshFrameData f;
        f.time = time;
        f.columns = columns;
        f.rows = rows;
        for (int c = 0; c < columns; ++c) {
            f.grid.emplace_back();
            for (int r = 0; r < rows; ++r)
                f.grid.back().emplace_back(
                    width * float(c) / float(columns - 1) + shift, height * float(r) / float(rows - 1));
        }
        return f;
    };
    AD::RippleMeshData tailAnimation;
    tailAnimation.name = "MainMenuTail";
    tailAnimation.frames = { frame(0.0f, 0.0f, 3, 2, 200, 230), frame(0.5f, 20.0f, 3, 2, 200, 230),
        frame(1.0f, 0.0f, 3, 2, 200, 230) };
    AD::RippleMeshData rippleAnimation;
    rippleAnimation.name = "RippleButton";
    rippleAnimation.frames = { frame(0.0f, 0.0f, 5, 4, 320, 70), frame(1.0f, 0.0f, 5, 4, 320, 70) };
    const auto kept = g_gameDatabase.rippleMeshes;
    g_gameDatabase.rippleMeshes = { { "MainMenuTail", tailAnimation }, { "RippleButton", rippleAnimation } };

    Open(L"Ann");
    const auto vertex = [](const CDeformGrid& grid, int column, int row) {
        float x = -1, y = -1;
        EXPECT_TRUE(grid.GetMesh()->GetVertexPosition(column, row, x, y, SfmlDistortionMesh::Absolute));
        return Core::Vector2(x, y);
    };
    const auto& tail = menu->GetDeformGrids()[1];
    ASSERT_TRUE(tail && tail->GetMesh());
    EXPECT_EQ(tail->GetColumns(), 3);
    EXPECT_EQ(tail->GetRows(), 2);
    EXPECT_EQ(vertex(*tail, 2, 1), Core::Vector2(200, 230)) << "the first frame, at the picture's size";
    Advance(2.55f / 2);
    EXPECT_NEAR(vertex(*tail, 2, 1).x, 220.0f, 1.0f) << "halfway through the period";
    EXPECT_NEAR(vertex(*tail, 0, 0).x, 20.0f, 1.0f);

    // Without an animation of its name a grid shows its picture still, at the picture's size.
    const auto& hair = menu->GetDeformGrids()[0];
    ASSERT_TRUE(hair && hair->GetMesh());
    EXPECT_EQ(vertex(*hair, 1, 1), Core::Vector2(210, 200));

    for (auto& button : menu->GetRippleButtons()) {
        ASSERT_TRUE(button->GetSharpMesh());
        EXPECT_EQ(button->GetSharpMesh()->GetColumns(), 5);
        EXPECT_EQ(button->GetSharpMesh()->GetRows(), 4);
    }
    menu = {};
    Screens().CloseAllScreens();
    g_gameDatabase.rippleMeshes = kept;
}

TEST_F(MainMenuTest, PromotionButtonFollowsDataFile)
{
    Open(L"Ann");
    EXPECT_FALSE(menu->GetMoreGames()->IsVisible());
    menu = {};
    Screens().CloseAllScreens();

    const std::string path = "md3-mainmenu-promo.xml";
    std::ofstream(path) << "<screenData><item enable=\"1\" /></screenData>";
    CMainMenuScreen::SetPromotionFile(path);
    Open(L"Ann");
    EXPECT_TRUE(menu->GetMoreGames()->IsVisible());
    GetTransitionWorker().ClearActions();
    Press(*menu->GetMoreGames());
    EXPECT_EQ(GetTransitionWorker().GetActions().size(), 1u) << "the cross-promotion screen replaces the menu";
    GetTransitionWorker().ClearActions();
    menu = {};
    Screens().CloseAllScreens();

    // The switch is a bool read as the number 0 or 1; an absent one leaves the button on, and one that
    // does not convert hides it like a file that cannot be read.
    const struct {
        const char* element;
        bool shown;
    } switches[] = {
        { "<item enable=\"0\" />", false },
        { "<item enable=\" 1\" />", true },
        { "<item />", true },
        { "<item enable=\"true\" />", false },
        { "<item enable=\"false\" />", false },
        { "<item enable=\"2\" />", false },
        { "<item enable=\"maybe\" />", false },
    };
    for (const auto& c : switches) {
        menu = {};
        Screens().CloseAllScreens();
        std::ofstream(path) << "<screenData>" << c.element << "</screenData>";
        Open(L"Ann");
        EXPECT_EQ(menu->GetMoreGames()->IsVisible(), c.shown) << c.element;
        EXPECT_EQ(menu->GetMoreGames()->IsEnabled(), c.shown) << c.element;
    }
    std::remove(path.c_str());
}

} // namespace
