// The game's main menu on the sample data folder, drawn into the device's window and read back (needs
// an X display): the figure's tail and the ripple buttons move by the deform animations of the game
// database, so two frames a moment apart differ where they are. Both frames are kept as PNG files in the
// build's screenshot folder.

#include "anims/menus/MenuButtonPlay.h"
#include "app/GameDatabase.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/DataStream.h"
#include "core3/DeformGrid.h"
#include "core3/Device.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "core3/WaveAnimation.h"
#include "screens/MainMenuScreen.h"
#include "screens/MessageScreen.h"
#include "screens/RippleButton.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/core3/RenderTestHelpers.h"
#include "tests/support/TestPaths.h"
#include "tests/support/VisibleTexts.h"

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;

using namespace DeviceShot;

// Keeps a frame as a PNG file in the build's screenshot folder.
void Save(const Frame& frame, const std::string& name) { SavePng(frame, MD3_SCREENSHOT_DIR, name); }

// The design rectangle of a drawable that spans size around the point at of the menu screen, whose
// origin is the design centre.
Area DesignAreaOf(const Core::Vector2& at, const Core::Vector2& size)
{
    const float x = 840.0f + at.x, y = 525.0f + at.y;
    return Area::Design(x - std::fabs(size.x) / 2, y - std::fabs(size.y) / 2, x + std::fabs(size.x) / 2,
        y + std::fabs(size.y) / 2);
}

class MainMenuScreenshot : public Fixture {
protected:
    static void SetUpTestSuite()
    {
        Core::LoadFromFile(g_gameDatabase, (kGameFolder / "gamedata.bin").wstring());
        OpenOnSampleData("Main menu");
    }

    static void TearDownTestSuite()
    {
        CloseSampleData();
        g_gameDatabase = GameDatabase();
    }

    void SetUp() override
    {
        Fixture::SetUp();
        CProfileManager::Instance().GetCurrentProfile().name = L"Ann"; // a returning player: no dialog
    }

    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        Core::UI::CScreenManager::Instance().CloseAllScreens();
        CProfileManager::Instance().GetCurrentProfile().name.clear();
    }
};

TEST_F(MainMenuScreenshot, TheTailAndTheRippleButtonsMoveByTheirDeformAnimations)
{
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    const THolder<CMainMenuScreen> menu
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CMainMenuScreen>()).Cast<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    // Only the figure's grids and the buttons' ripples may move: the waves and the bubbles keep still.
    for (const auto& wave : menu->GetWaves()) {
        if (wave)
            wave->SetVisible(false);
    }
    for (const auto& place : menu->GetBubblePlaces())
        place->SetVisible(false);

    const THolder<CDeformGrid> tail = menu->GetDeformGrids()[1];
    ASSERT_TRUE(tail);
    ASSERT_TRUE(tail->GetMesh()) << "the tail grid has frames from the game database";
    EXPECT_GT(tail->GetColumns(), 2);
    const Area tailArea = DesignAreaOf(tail->GetPosition(), tail->GetScale());
    const THolder<CRippleButton> play = menu->GetButtonPlay();
    ASSERT_TRUE(play->GetSharpMesh());
    const Area playArea = DesignAreaOf(play->GetPosition(), play->GetSharpMesh()->GetScale());

    for (int i = 0; i < 10; ++i)
        Step(0.05f);
    const Frame first = Step(0.05f);
    const Frame later = Step(0.4f);
    Save(first, "mainmenu-motion-1.png");
    Save(later, "mainmenu-motion-2.png");

    // The tail is drawn at its picture's size (the grid does not collapse to a point) ...
    tail->SetVisible(false);
    const Frame withoutTail = Step(0.0f);
    tail->SetVisible(true);
    const int tailPixels = (tailArea.right - tailArea.left) * (tailArea.bottom - tailArea.top);
    EXPECT_GT(ChangedPixels(later, withoutTail, tailArea), tailPixels / 3) << "the tail is not drawn";
    // ... and sways: a good part of it moved in 0.4 s.
    EXPECT_GT(ChangedPixels(first, later, tailArea), tailPixels / 20) << "the tail keeps still";

    // The caption of Play ripples.
    EXPECT_GT(ChangedPixels(first, later, playArea), 50) << "the ripple keeps still";
}

// Every caption of the menu reads: none lies under a picture.
TEST_F(MainMenuScreenshot, EveryTextShows)
{
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    const THolder<CMainMenuScreen> menu
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CMainMenuScreen>()).Cast<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    Save(Run(1.0f), "mainmenu-texts.png");
    VisibleTexts::ExpectReadable(menu, [] { return Step(0.0f); }, "main menu");
}

// A new player's menu shows its buttons one by one after the logo's lights: each caption then shows only
// through its ripple, its own label staying hidden (no still copy under the moving one).
TEST_F(MainMenuScreenshot, AFirstShowLeavesEachCaptionToItsRipple)
{
    CProfileManager::Instance().GetCurrentProfile().name.clear(); // a new player: the first show
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    const THolder<CMainMenuScreen> menu
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CMainMenuScreen>()).Cast<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    const auto buttons = menu->GetRippleButtons();
    ASSERT_FALSE(buttons.empty());
    const auto allShown = [&] {
        return std::all_of(buttons.begin(), buttons.end(),
            [](const THolder<CRippleButton>& b) { return b->IsVisible() && b->GetOpacity() >= 0.45f; });
    };
    for (float t = 0.0f; t < 10.0f && !allShown(); t += 0.05f)
        Step(0.05f);
    ASSERT_TRUE(allShown()) << "the buttons come after the first show";
    Save(Step(0.0f), "mainmenu-first-show.png");
    for (const THolder<CRippleButton>& button : buttons) {
        ASSERT_TRUE(button->GetSharpMesh());
        EXPECT_TRUE(button->GetSharpMesh()->IsVisible()) << Core::WideToUtf8(button->GetName());
        EXPECT_TRUE(VisibleTexts::ShownLabels(THolder<Core::CContainer>(button)).empty())
            << Core::WideToUtf8(button->GetName()) << ": its caption shows beside its ripple";
    }
}

// The menu sets the shared caption font's line spacing; a wrapped message opened over it still shows its
// lines apart: the window rows each line inks (drawn alone, against the dialog without its text) lie
// wholly below those of the line before.
TEST_F(MainMenuScreenshot, AWrappedMessageOverTheMenuShowsItsLinesApart)
{
    Core::CInputManager::Instance().SetMousePosition(Core::Vector2(2.5f, 2.5f));
    const THolder<CMainMenuScreen> menu
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CMainMenuScreen>()).Cast<CMainMenuScreen>();
    ASSERT_TRUE(menu);
    const THolder<CMessageScreen> message
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CMessageScreen>(), menu).Cast<CMessageScreen>();
    ASSERT_TRUE(message);
    const THolder<Core::CLabel> text = message->GetText();
    text->SetWordWrap(true);
    text->SetText(L"Your saved games could not be read, so the game starts with a new player. Quickly "
                  L"judge every gulp of dry toffee: played, kept, lost.");
    for (int i = 0; i < 40; ++i) {
        Step(0.05f);
        GetTransitionWorker().UpdateActions(0.05f);
    }
    Save(Step(0.0f), "mainmenu-message.png");

    const std::vector<THolder<Core::CComponent>> lines(
        text->GetTextContainer()->GetChildren().begin(), text->GetTextContainer()->GetChildren().end());
    ASSERT_GE(lines.size(), 3u) << "the text wraps into several lines";
    const Core::Bounds box = text->GetTextContainer()->GetBounds();
    const Area area = Area::Design(box.left - 4, box.top - 20, box.right + 4, box.bottom + 20);
    for (const THolder<Core::CComponent>& line : lines)
        line->SetVisible(false);
    const Frame without = Step(0.0f);
    int previousBottom = -1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->SetVisible(true);
        const Frame with = Step(0.0f);
        lines[i]->SetVisible(false);
        int top = -1, bottom = -1;
        for (int y = area.top; y < area.bottom; ++y)
            if (ChangedPixels(with, without, Area { area.left, y, area.right, y + 1 }) > 0) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        ASSERT_GE(top, 0) << "line " << i + 1 << " shows";
        EXPECT_GT(top, previousBottom) << "line " << i + 1 << " runs into the line above it";
        previousBottom = bottom;
    }
}

} // namespace
