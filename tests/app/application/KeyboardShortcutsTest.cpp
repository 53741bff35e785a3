/*
 * Drives cheat mode and its keys: typed text goes to CCheatClass, which toggles the mode, and the
 * mode decides whether F3 and F4 have any effect on the cheat screen and the debug panel. Cheat
 * mode belongs to a single shared object that outlives a test, so the word tests switch it off
 * before and after each case. Effects are read from visibility and opacity for the panel and from
 * the trace for the cheat screen.
 */
#include "core3/UI/InputManager.h"
#include "tests/app/application/ApplicationTestSupport.h"

namespace AppTest {
namespace {

    struct WordCase {
        const wchar_t* typed;
        bool cheatMode;
    };

    class CheatWord : public testing::TestWithParam<WordCase> {
    protected:
        // The word toggles the mode rather than setting it, so a case that began with cheat mode
        // on would give the opposite result.
        void SetUp() override { SetCheatMode(false); }
        void TearDown() override { SetCheatMode(false); }
    };

    TEST_P(CheatWord, TogglesOnlyOnTheWholeWordInARow)
    {
        TypeText(GetParam().typed);
        EXPECT_EQ(CCheatClass::Instance().IsCheatMode(), GetParam().cheatMode)
            << "typed: " << testing::PrintToString(std::wstring(GetParam().typed));
    }

    // In the last two cases the word is typed twice: the first copy turns cheat mode on and the
    // second turns it off, so false there stands for two matches, not for none.
    INSTANTIATE_TEST_SUITE_P(Words, CheatWord,
        testing::Values(WordCase { L"quillkap", true }, WordCase { L"QUILLKAP", true },
            WordCase { L"QuIlLkAp", true }, WordCase { L"xyzquillkap", true },
            // The second copy of the first letter resets the match and does not begin a new one.
            WordCase { L"qquillkap", false }, WordCase { L"quill kap", false },
            WordCase { L"quil1lkap", false }, WordCase { L"quillka", false },
            WordCase { L"quillkapquillkap", false }, WordCase { L"quillkapxquillkap", false }));

    class KeyboardShortcuts : public ApplicationFixture { };

    TEST_F(KeyboardShortcuts, F4TogglesTheDebugPanelOnlyInCheatMode)
    {
        // The key goes in through CCheatClass and its effect shows on the global application, not
        // on the fixture's app, so the global one needs parts and a panel here.
        Application& global = Application::Instance();
        global.SetParts(&parts);
        global.CreateDebugPanel();
        ASSERT_TRUE(global.GetDebugPanel());
        global.ShowDebugPanel(false);

        CCheatClass::Instance().OnKeyPressed(sf::Keyboard::F4);
        EXPECT_FALSE(global.IsDebugPanelVisible());

        SetCheatMode(true);
        CCheatClass::Instance().OnKeyPressed(sf::Keyboard::F3);
        EXPECT_FALSE(global.IsDebugPanelVisible());
        CCheatClass::Instance().OnKeyPressed(sf::Keyboard::F4);
        EXPECT_TRUE(global.IsDebugPanelVisible());
        EXPECT_EQ(global.GetDebugPanel()->GetOpacity(), 1.0f);
        CCheatClass::Instance().OnKeyPressed(sf::Keyboard::F4);
        EXPECT_FALSE(global.IsDebugPanelVisible());

        // The debug panel keeps its state when cheat mode goes off; only the key stops working.
        CCheatClass::Instance().OnKeyPressed(sf::Keyboard::F4);
        SetCheatMode(false);
        CCheatClass::Instance().OnKeyPressed(sf::Keyboard::F4);
        EXPECT_TRUE(global.IsDebugPanelVisible());
        global.ShowDebugPanel(false);
        // The global application outlives this test and must not go on pointing to the fixture's
        // parts.
        global.SetParts(nullptr);
    }

    TEST_F(KeyboardShortcuts, VisibilityFollowsTheParentsOpacity)
    {
        app->ShowDebugPanel(true);
        const THolder<Core::CContainer> parent = Core::CContainer::Create();
        parent->AddChild(app->GetDebugPanel());
        // The panel's own state is not touched: opacity 0 on the parent is enough to count as
        // hidden, and 0.5 as visible.
        parent->SetOpacity(0.0f);
        EXPECT_FALSE(app->IsDebugPanelVisible());
        parent->SetOpacity(0.5f);
        EXPECT_TRUE(app->IsDebugPanelVisible());
        parent->RemoveAllChildren();
    }

    TEST_F(KeyboardShortcuts, F3SlidesTheCheatScreenInAndOutInCheatMode)
    {
        const THolder<ProbeScreen> game = OpenTop<ProbeScreen>();
        // Without a cheat screen F3 does nothing, in cheat mode or not.
        SetCheatMode(true);
        app->OnKeyPressed(sf::Keyboard::F3);
        EXPECT_TRUE(Trace().empty());

        const THolder<CheatScreen> cheat = app->ShowCheatScreen().Cast<CheatScreen>();
        ASSERT_TRUE(cheat);
        SetCheatMode(false);
        app->OnKeyPressed(sf::Keyboard::F3);
        EXPECT_TRUE(Trace().empty());

        SetCheatMode(true);
        app->OnKeyPressed(sf::Keyboard::F4);
        EXPECT_TRUE(Trace().empty());
        app->OnKeyPressed(sf::Keyboard::F3);
        // The same key alternates: the first press shows the screen, the second hides it.
        app->OnKeyPressed(sf::Keyboard::F3);
        EXPECT_EQ(Trace(), (std::vector<std::string> { "cheat show", "cheat hide" }));
    }

} // namespace
} // namespace AppTest
