// The game's custom cursor: the cursor component the input manager draws after a player's profile is
// loaded and after the player changes the cursor options in the options dialog (clicked through the
// input manager). Needs a display: the options dialog asks for the desktop's size.

#include "anims/menus/Cursor3Check.h"
#include "anims/menus/CursorsGroup.h"
#include "anims/menus/CustomCursor1.h"
#include "anims/menus/CustomCursor2.h"
#include "anims/menus/CustomCursor3.h"
#include "anims/menus/checkBox.h"
#include "app/ProfileCollection.h"
#include "app/ProfileWiring.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/SettingsFile.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/CheckBox.h"
#include "game_main/GameParts.h"
#include "screens/OptionsScreen.h"
#include "tests/app/profiles/ProfileTestSupport.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/support/TestPaths.h"

#include <cstdlib>
#include <optional>
#include <typeinfo>

namespace {

using Core::THolder;
using Core::Vector2;

class GameCursor : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display (Xvfb)";
        UiFixture::SetUp();
        // The dialog's pictures (and so its hit areas) come from the sample data folder.
        directory.emplace(MD3_GAME_DIR);
        parts.RegisterImageCatalogue();
        Manager().GetCollection() = ProfileCollection {};
        Manager().SetSaveFolder(folder.SaveFolder());
        Manager().SetProgram(CProfileManager::Program::Game);
        Manager().SetServices(&services);
    }

    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        UiFixture::TearDown();
        Manager().SetServices(nullptr);
        Manager().GetCollection() = ProfileCollection {};
        Manager().SetSaveFolder(L"");
        directory.reset();
    }

    static CProfileManager& Manager() { return CProfileManager::Instance(); }

    // "Setting" with one player, Ann, and her cursor options.
    void WriteAnn(bool customCursor, const std::string& cursorClass)
    {
        ProfileCollection collection;
        collection.currentPlayerName = L"Ann";
        PlayerProfile& ann = collection.profiles[L"Ann"];
        ann.name = L"Ann";
        ann.customCursor = customCursor;
        ann.cursorClassName = cursorClass;
        ASSERT_TRUE(WriteSettingsFile(Manager().GetSettingsPath(), collection));
    }

    // The cursor the input manager holds: its class and its name; empty for none.
    static std::string CursorClass()
    {
        const THolder<Core::CComponent> cursor = Input().GetCursor();
        return cursor ? typeid(*cursor.Get()).name() : std::string();
    }
    static std::wstring CursorName()
    {
        const THolder<Core::CComponent> cursor = Input().GetCursor();
        return cursor ? cursor->GetName() : std::wstring(L"(none)");
    }

    // Frames until every queued transition has played out.
    void Settle()
    {
        for (int i = 0; i < 40; ++i) {
            Frame();
            GetTransitionWorker().UpdateActions(0.02f);
        }
    }

    // A click on the middle of a control's hit area, as the player makes it.
    void ClickOn(const THolder<Core::UI::CControlBase>& control)
    {
        const THolder<Core::CComponent> hit = control->GetSelf();
        const Vector2 at = hit->LocalToGlobal(Vector2(0.0f, 0.0f));
        MoveTo(at.x, at.y);
        Frame();
        Click();
        Settle();
    }

    ProfileTest::TempFolder folder;
    std::optional<ProfileTest::ScopedCurrentDirectory> directory;
    CGameParts parts;
    CApplicationProfileServices services { parts };
};

TEST_F(GameCursor, TheLoadedPlayersCursorOptionSetsTheCursor)
{
    struct Case {
        bool custom;
        const char* cursorClass;
        const char* expected; // class of the cursor, or empty for the system pointer
    };
    const Case cases[] = {
        { true, "CustomCursor1", typeid(Anims::CCustomCursor1).name() },
        { true, "CustomCursor2", typeid(Anims::CCustomCursor2).name() },
        { false, "CustomCursor2", "" },
        { true, "NoSuchCursor", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cursorClass) + (c.custom ? " on" : " off"));
        Input().SetCursor(THolder<Core::CComponent>());
        WriteAnn(c.custom, c.cursorClass);
        Manager().LoadSettings();
        ASSERT_EQ(Manager().GetCollection().currentPlayerName, L"Ann");
        EXPECT_EQ(CursorClass(), c.expected);
        if (*c.expected && Input().GetCursor()) {
            EXPECT_EQ(CursorName(), std::wstring(c.cursorClass, c.cursorClass + std::strlen(c.cursorClass)));
            EXPECT_EQ(Input().GetCursor()->GetScene(), window.cursorScene) << "drawn over everything";
        }
        Frame();
        EXPECT_EQ(window.systemPointerVisible, !*c.expected);
    }
}

TEST_F(GameCursor, AFreshPlayerHasTheFirstCustomCursor)
{
    Manager().ApplyNewProfileDefaults(L"");
    Manager().ApplyOptions(1);
    EXPECT_EQ(CursorClass(), typeid(Anims::CCustomCursor1).name());
}

TEST_F(GameCursor, TheOptionsDialogsCursorChoiceChangesTheCursor)
{
    WriteAnn(true, "CustomCursor1");
    Manager().LoadSettings();
    ASSERT_EQ(CursorClass(), typeid(Anims::CCustomCursor1).name());

    const THolder<Core::UI::CScreenBase> base
        = Core::UI::CScreenBase::Create(Core::MakeFactory<Core::UI::CScreenBase>());
    const THolder<CMainOptionsScreen> options
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CMainOptionsScreen>(), base)
              .Cast<CMainOptionsScreen>();
    ASSERT_TRUE(options);
    Settle();

    // Another cursor.
    ClickOn(options->GetCursors()->GetCustomCursor3());
    EXPECT_EQ(Manager().GetCurrentProfile().cursorClassName, "CustomCursor3");
    EXPECT_EQ(CursorClass(), typeid(Anims::CCustomCursor3).name());
    EXPECT_EQ(CursorName(), L"CustomCursor3");

    // The custom cursor off: the system pointer comes back; on again: the chosen cursor.
    ClickOn(options->GetCustomCursor());
    EXPECT_FALSE(Manager().GetCurrentProfile().customCursor);
    EXPECT_EQ(CursorClass(), "");
    EXPECT_TRUE(window.systemPointerVisible);
    ClickOn(options->GetCustomCursor());
    EXPECT_TRUE(Manager().GetCurrentProfile().customCursor);
    EXPECT_EQ(CursorClass(), typeid(Anims::CCustomCursor3).name());
    EXPECT_FALSE(window.systemPointerVisible);
}

} // namespace
