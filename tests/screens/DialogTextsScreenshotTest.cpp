// The menus' dialogs on the sample data folder in the device's window (needs an X display): the options,
// the change-player dialog with its players, the new-player dialog of a first start and the question
// before a player is deleted (opened by a click on Delete, naming that player) and the question before
// the game quits show every text they write, none lies under a picture, and the chosen player's row is
// marked; their buttons, which sit across the lower edge of their window, draw nothing below their fill.
// Each dialog is kept as a PNG file in the build's screenshot folder. Also checks the check of visible
// texts on a screen of its own.

#include "anims/menus/ButtonBase1.h"
#include "anims/menus/DeleteButton.h"
#include "anims/menus/ListBox.h"
#include "anims/menus/OkButton.h"
#include "anims/menus/RedButton.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "core3/BitmapFont.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Sprite.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ListBoxItem.h"
#include "core3/UI/ScreenManager.h"
#include "screens/ChangePlayerScreen.h"
#include "screens/ConfirmScreen.h"
#include "screens/NewPlayerScreen.h"
#include "screens/OptionsScreen.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/support/TestPaths.h"
#include "tests/support/VisibleTexts.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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
        VisibleTexts::ExpectReadable(dialog, [] { return Step(0.0f); }, name);
    }

    // The button draws nothing below its fill (42 high round the button's centre, its frame along the
    // fill's edge): the band under the fill looks the same with the button hidden. A frame whose lower
    // edge hangs below the fill, past the dialog window's lower edge, shows there.
    static void ExpectNothingBelowFill(const THolder<Core::UI::CControlBase>& button, const std::string& what)
    {
        const Core::Vector2 at = button->LocalToGlobal(Core::Vector2(0, 0));
        const Area below = Area::Design(at.x - 100.0f, at.y + 27.0f, at.x + 100.0f, at.y + 48.0f);
        const Frame shown = Step(0.0f);
        button->SetVisible(false);
        const Frame hidden = Step(0.0f);
        button->SetVisible(true);
        Step(0.0f);
        EXPECT_EQ(ChangedPixels(shown, hidden, below), 0) << what << " draws below its fill";
    }

    std::filesystem::path folder;
};

// The check itself: a text under an opaque picture is reported by its name, one with a half covered, one
// with only its last letter covered and one that runs past the window's edge too, and a hidden text is
// not looked at.
TEST_F(DialogTextsScreenshot, TheTextCheckFindsCoveredTextsAndPassesOverHiddenOnes)
{
    const auto caption = [&](const wchar_t* name, float x, float y) {
        const THolder<Core::CLabel> label = Core::CLabel::Create(Core::GetFont("Fonts/Tahoma_23.bin"),
            L"A sample caption", 0, sf::Color::White, Core::CLabel::AlignCenter, Core::CLabel::AlignMiddle, 400.0f,
            false, false);
        label->SetBoxSize(400.0f, 40.0f);
        label->SetName(name);
        label->SetDepth(1);
        return Place(label, x, y);
    };
    const auto cover = [&](float left, float right, float y) {
        const THolder<Core::CSprite> picture = Core::CSprite::Create(
            Core::CTextureResource::Create("images/black_hole.png", Core::Bounds(), 1), sf::Color(90, 90, 90), 0);
        picture->SetScale(right - left, 60.0f);
        picture->SetDepth(5);
        Place(picture, (left + right) / 2.0f, y);
    };
    caption(L"Covered", 0.0f, -300.0f);
    cover(-250.0f, 250.0f, -300.0f);
    caption(L"Half", 0.0f, -200.0f);
    cover(-250.0f, 2.0f, -200.0f);
    const THolder<Core::CLabel> letter = caption(L"Letter", 0.0f, -100.0f);
    caption(L"Shown", 0.0f, 0.0f);
    caption(L"Edge", 800.0f, 100.0f);
    caption(L"Hidden", 0.0f, 300.0f)->SetVisible(false);
    Step(0.0f);
    // The last letter's rectangle, from the design area's centre.
    const THolder<Core::CContainer> line = letter->GetTextContainer()->GetChildren().back().Cast<Core::CContainer>();
    const Core::Bounds last = line->GetChildren().back()->GetBounds();
    cover(last.left - 840.0f, last.right - 840.0f, -100.0f);
    Step(0.0f);

    EXPECT_EQ(VisibleTexts::ShownLabels(m_screen).size(), 5u) << "the hidden text is not looked at";
    const std::vector<std::string> found = VisibleTexts::HiddenTexts(m_screen, [] { return Step(0.0f); });
    ASSERT_EQ(found.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected {
        { "label \"Covered\"", "text \"A sample caption\"" },
        { "label \"Half\"", "left half" },
        { "label \"Letter\"", "line 1, glyph 16 does not show" },
        { "label \"Edge\"", "runs past the window's edge" },
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NE(found[i].find(expected[i].first), std::string::npos) << found[i];
        EXPECT_NE(found[i].find(expected[i].second), std::string::npos) << found[i];
    }
}

// The check of readable texts: a text's fill must stand out from its ground by the sample data's rule.
// White on a ground of brightness 215 does not read, nor a pale fill over a dark shadow on a pale ground
// (the shadow alone stands out); white on a dark ground reads, with its shadow or without.
TEST_F(DialogTextsScreenshot, TheReadableCheckMeasuresTheFillAgainstItsGround)
{
    const auto ground = [&](sf::Color colour, float y) {
        const THolder<Core::CSprite> picture = Core::CSprite::Create(
            Core::CTextureResource::Create("images/black_hole.png", Core::Bounds(), 1), colour, 0);
        picture->SetScale(600.0f, 80.0f);
        picture->SetDepth(0);
        Place(picture, 0.0f, y);
    };
    const auto caption = [&](const wchar_t* name, sf::Color colour, float y, int depth, float dx = 0.0f) {
        const THolder<Core::CLabel> label = Core::CLabel::Create(Core::GetFont("Fonts/Tahoma_23.bin"),
            L"A sample caption", 0, colour, Core::CLabel::AlignCenter, Core::CLabel::AlignMiddle, 400.0f,
            false, false);
        label->SetBoxSize(400.0f, 40.0f);
        label->SetName(name);
        label->SetDepth(depth);
        return Place(label, dx, y);
    };
    const sf::Color light(215, 215, 215), pale(235, 235, 235), dark(40, 40, 60);
    ground(light, -300.0f);
    caption(L"WhiteOnLight", sf::Color::White, -300.0f, 2);
    ground(light, -150.0f);
    caption(L"ShadowOnly", sf::Color::Black, -150.0f, 1, 1.5f);
    caption(L"ShadowOnly", pale, -150.0f, 2);
    ground(dark, 0.0f);
    caption(L"WhiteOnDark", sf::Color::White, 0.0f, 2);
    ground(dark, 150.0f);
    caption(L"ShadowedOnDark", sf::Color::Black, 150.0f, 1, 1.5f);
    caption(L"ShadowedOnDark", sf::Color::White, 150.0f, 2);
    Step(0.0f);

    EXPECT_EQ(VisibleTexts::ShownLabels(m_screen).size(), 4u) << "a shadow is one text with its fill";
    EXPECT_TRUE(VisibleTexts::HiddenTexts(m_screen, [] { return Step(0.0f); }).empty())
        << "every text shows";
    const std::vector<std::string> found
        = VisibleTexts::HiddenTexts(m_screen, [] { return Step(0.0f); }, VisibleTexts::kReadableContrast);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_NE(found[0].find("label \"WhiteOnLight\""), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("label \"ShadowOnly\""), std::string::npos) << found[1];
}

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
    ExpectNothingBelowFill(change->GetOkButton(), "the change-player dialog's OK");
    ExpectNothingBelowFill(change->GetDeleteButton(), "the change-player dialog's Delete");

    // The chosen player's row has its bar behind the name, the other row none: the rows' left ends, where
    // no name reaches, differ.
    const Frame shot = Step(0.0f);
    const auto rowEnd = [&](const THolder<Core::UI::CListBoxItem>& row) {
        const Core::Vector2 at = row->LocalToGlobal(Core::Vector2(0, 0));
        return Area::Design(at.x - 140.0f, at.y - 8.0f, at.x - 126.0f, at.y + 8.0f);
    };
    const std::vector<THolder<Core::UI::CListBoxItem>>& rows = change->GetListBox()->GetRows();
    ASSERT_GE(rows.size(), 2u);
    ASSERT_EQ(rows[0]->GetText(), L"Ann");
    const Area chosen = rowEnd(rows[0]), other = rowEnd(rows[1]);
    int differing = 0;
    for (int y = 0; y < chosen.bottom - chosen.top; ++y)
        for (int x = 0; x < chosen.right - chosen.left; ++x) {
            const std::uint8_t* a = shot.At(chosen.left + x, chosen.top + y);
            const std::uint8_t* b = shot.At(other.left + x, other.top + y);
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24)
                ++differing;
        }
    EXPECT_GT(differing * 2, chosen.Size()) << "the chosen player's row is not marked";

    ClickOn(change->GetDeleteButton());
    Settle();
    ASSERT_TRUE(change->GetConfirmDialog()) << "Delete asks first";
    ExpectTextsShow(change->GetConfirmDialog(), "delete-player");
    EXPECT_NE(change->GetConfirmDialog()->GetText()->GetText().find(L"Ann"), std::wstring::npos)
        << "the question names the player it deletes";
    ExpectNothingBelowFill(change->GetConfirmDialog()->GetYesButton(), "the delete question's Yes");
    ExpectNothingBelowFill(change->GetConfirmDialog()->GetNoButton(), "the delete question's No");
}

// The question before the game quits, with its check box: its buttons lie lowest on the window.
TEST_F(DialogTextsScreenshot, TheQuitQuestionShowsEveryText)
{
    ASSERT_TRUE(Profiles().CreateProfile(L"Ann", false));
    Profiles().GetCollection().currentPlayerName = L"Ann";
    const THolder<CConfirmExitScreen> quit
        = Core::UI::CScreenBase::CreateOver(Core::MakeFactory<CConfirmExitScreen>(), m_screen)
              .Cast<CConfirmExitScreen>();
    ASSERT_TRUE(quit);
    quit->GetText()->SetText(Core::GetText(L"UI.ExitGameConfirm"));
    ExpectTextsShow(quit, "quit");
    ExpectNothingBelowFill(quit->GetYesButton(), "the quit question's Yes");
    ExpectNothingBelowFill(quit->GetNoButton(), "the quit question's No");
}

} // namespace
