// The cheat screen on the screen stack, driven frame by frame: the row height from the font, the row
// layout of one and of two lists, the slide in and out with the rows enabled only while shown, and
// clicks on rows with and without a delegate.

#include "app/debug/CheatScreen.h"

#include "core3/BitmapFont.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "tests/core3/FontTestHelpers.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;
using Core::UI::CControlBase;
using Core::UI::CScreenBase;

// Records the clicks a row hands to its delegate.
struct ClickLog : Core::CRefCount {
    // Keeps the sender as a bare pointer, which is enough to compare it with a row later; the
    // click position is ignored.
    void OnClick(THolder<CControlBase> sender, const Core::Vector2&, sf::Mouse::Button button)
    {
        senders.push_back(sender.Get());
        buttons.push_back(button);
    }
    // Entry i here and entry i of the buttons belong to the same click. The pointers own nothing,
    // so compare them only while the rows still exist.
    std::vector<CControlBase*> senders;
    std::vector<sf::Mouse::Button> buttons;
};
using LogDelegate
    = Core::CMethodDelegate3<ClickLog, void, THolder<CControlBase>, const Core::Vector2&, sf::Mouse::Button>;

// Works in a fresh folder that holds "Fonts/Tahoma_16.bin" with a "W" of the given height.
class CheatPanel : public UiTest::UiFixture {
protected:
    // Makes the temporary folder the working folder for the whole suite, because the font is
    // looked up by the relative path "Fonts/Tahoma_16.bin".
    static void SetUpTestSuite()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "md3-cheat-XXXXXX").string();
        // mkdtemp replaces the X characters inside the string's own buffer, so the pattern names
        // the real folder only after this call.
        ASSERT_TRUE(::mkdtemp(pattern.data()));
        s_root = pattern;
        s_previous = std::filesystem::current_path();
        std::filesystem::current_path(s_root);
    }
    // The working folder is switched back before the temporary one is deleted, so the process is
    // never left in a folder that is gone.
    static void TearDownTestSuite()
    {
        Core::ClearFontCache();
        std::filesystem::current_path(s_previous);
        std::filesystem::remove_all(s_root);
    }

    // Writes the 19-high glyph before each test, so every test starts with 20-high rows even after
    // another one has left a different font file behind.
    void SetUp() override
    {
        UiFixture::SetUp();
        WriteFont(19);
    }
    // The screens are let go before the base fixture tears down, and cached fonts are dropped
    // last.
    void TearDown() override
    {
        cheat = {};
        parent = {};
        UiFixture::TearDown();
        Core::ClearFontCache();
    }

    // Overwrites the one font file and empties the cache. Without the second step a font loaded
    // earlier could still answer with its old height.
    static void WriteFont(int height)
    {
        Core::BitmapFontRecord font;
        font.glyphs = { FontTest::Glyph(L'W', 0, 0, 18, height) };
        FontTest::WriteFile(s_root / "Fonts/Tahoma_16.bin", FontTest::Serialize(font));
        Core::ClearFontCache();
    }

    // The panel as the application opens it: over a screen, just beyond the right edge, invisible.
    void Open()
    {
        parent = CScreenBase::Create(Core::MakeFactory<CScreenBase>());
        cheat = CScreenBase::CreateOver(Core::MakeFactory<CCheatScreen>(), parent).Cast<CCheatScreen>();
        ASSERT_TRUE(cheat);
        // Positions are centres: with a width of 400 the panel goes to 1680 + 200 = 1880, which
        // puts its left edge exactly on the screen's right edge at 1680.
        const Core::Bounds bounds = cheat->GetBounds();
        cheat->SetPosition(1680.0f + (bounds.right - bounds.left) / 2, 525.0f);
        cheat->SetOpacity(0.0f);
        cheat->SetDepth(2000000);
    }

    // One command per text, in order. Without a log each command carries an empty delegate handle;
    // with one, all of them report to that same log.
    static CCheatScreen::CommandList Commands(const std::vector<std::wstring>& texts, ClickLog* log = nullptr)
    {
        CCheatScreen::CommandList commands;
        for (const std::wstring& text : texts)
            commands.emplace_back(text,
                log ? LogDelegate::Create(log, &ClickLog::OnClick) : THolder<CCheatScreen::ClickDelegate>());
        return commands;
    }

    // Runs whole frames of 0.02 s. The small tolerance absorbs the rounding error of the summed
    // steps, so 0.5 s gives 25 frames and not a 26th.
    void Advance(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f)
            Frame({}, 0.02f);
    }

    // Returns the text of the first label among the row's direct children. A row without one
    // yields a text that shows up plainly in a failed comparison.
    static std::wstring RowText(CControlBase& row)
    {
        for (const auto& child : row.GetChildren())
            if (auto label = child.Cast<Core::CLabel>())
                return label->GetText();
        return L"(no label)";
    }

    // Takes a snapshot in row order, so one comparison checks both the number of rows and the
    // state of each.
    static std::vector<bool> Enabled(const CCheatScreen& screen)
    {
        std::vector<bool> states;
        for (const auto& row : screen.GetRows())
            states.push_back(row->IsEnabled());
        return states;
    }

    inline static std::filesystem::path s_root;
    inline static std::filesystem::path s_previous;
    THolder<CScreenBase> parent;
    THolder<CCheatScreen> cheat;
};

TEST_F(CheatPanel, RowHeightIsTheFontHeightOfWMadeEven)
{
    const struct {
        int glyph;
        float row;
    } cases[] = { { 19, 20.0f }, { 20, 20.0f }, { 21, 22.0f } };
    for (const auto& c : cases) {
        WriteFont(c.glyph);
        // A new screen for each case, built after its font is written. Odd heights go up to the
        // next even number: 19 gives 20 and 21 gives 22, while 20 stays.
        CCheatScreen screen;
        EXPECT_FLOAT_EQ(screen.GetRowHeight(), c.row) << "glyph height " << c.glyph;
    }
}

TEST_F(CheatPanel, OpensAsANamedDarkStripWithAnEmptyColumn)
{
    Open();
    EXPECT_EQ(cheat->GetName(), L"CheatScreen");
    EXPECT_FALSE(cheat->IsShown());
    EXPECT_TRUE(cheat->GetRows().empty());
    const Core::Bounds bounds = cheat->GetBounds();
    EXPECT_FLOAT_EQ(bounds.right - bounds.left, 400.0f);
    EXPECT_FLOAT_EQ(bounds.bottom - bounds.top, 1050.0f);
    EXPECT_FLOAT_EQ(cheat->GetPosition().x, 1880.0f);
}

TEST_F(CheatPanel, OneEntryIsCentredOnThePanel)
{
    Open();
    cheat->AddButtons(Commands({ L"Only" }));
    ASSERT_EQ(cheat->GetRows().size(), 1u);
    const auto& row = cheat->GetRows()[0];
    EXPECT_FLOAT_EQ(row->GetPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(row->GetPosition().y, 0.0f);
    EXPECT_EQ(RowText(*row), L"Only");
    // Rows hang below the column and not directly below the screen, so their positions are
    // relative to the column.
    EXPECT_EQ(row->GetParent().Get(), cheat->GetColumn().Get());
    EXPECT_FALSE(row->IsEnabled());
}

TEST_F(CheatPanel, RowsStackDownwardsAndALaterListContinuesBelowTheEarlierRows)
{
    Open();
    const float h = cheat->GetRowHeight();
    ASSERT_FLOAT_EQ(h, 20.0f);
    cheat->AddButtons(Commands({ L"a", L"b", L"c" }));
    cheat->AddButtons(Commands({ L"d", L"e" }));
    const auto& rows = cheat->GetRows();
    ASSERT_EQ(rows.size(), 5u);
    // First list: centred on the panel's centre line; the second is offset for its own two entries
    // but counts the three rows before it.
    const float expected[] = { -h, 0.0f, h, -h + h / 2 + 3 * h, -h + h / 2 + 4 * h };
    // With h = 20 the expected values are -20, 0, 20, 50 and 70. The second list alone would start
    // at -10, and three earlier rows add 60, so the step between the lists is 30 instead of 20.
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_FLOAT_EQ(rows[i]->GetPosition().y, expected[i]) << "row " << i;
    EXPECT_EQ(RowText(*rows[3]), L"d");
}

TEST_F(CheatPanel, SlidesInToTheEdgeAndOutAFullWidthBeyondIt)
{
    Open();
    cheat->AddButtons(Commands({ L"a", L"b" }));
    EXPECT_EQ(Enabled(*cheat), std::vector<bool>({ false, false }));

    cheat->ShowAnimated();
    EXPECT_TRUE(cheat->IsShown());
    // The rows are enabled at once, before any frame of the slide has run.
    EXPECT_EQ(Enabled(*cheat), std::vector<bool>({ true, true }));
    Advance(0.5f);
    EXPECT_GT(cheat->GetPosition().x, 1480.0f);
    EXPECT_LT(cheat->GetPosition().x, 1880.0f);
    // Brings the total to 1.1 s, by which time the slide has ended and the position is exact. The
    // centre then lies half a width inside the edge, at 1480.
    Advance(0.6f);
    EXPECT_FLOAT_EQ(cheat->GetPosition().x, 1680.0f - 200.0f);
    EXPECT_FLOAT_EQ(cheat->GetPosition().y, 525.0f);
    EXPECT_NEAR(cheat->GetOpacity(), 0.7f, 1e-4f);

    // Rows added while shown wait for the next show.
    cheat->AddButtons(Commands({ L"c" }));
    // Adding a row while the panel is shown also disables the two rows that were enabled before.
    EXPECT_EQ(Enabled(*cheat), std::vector<bool>({ false, false, false }));

    cheat->HideAnimated();
    EXPECT_FALSE(cheat->IsShown());
    Advance(1.1f);
    // The slide out ends with the centre at 2080, which is 200 further right than the place where
    // Open puts the panel.
    EXPECT_FLOAT_EQ(cheat->GetPosition().x, 1680.0f + 400.0f);
    EXPECT_NEAR(cheat->GetOpacity(), 0.0f, 1e-4f);
    EXPECT_EQ(Enabled(*cheat), std::vector<bool>({ false, false, false }));
    cheat->ShowAnimated();
    EXPECT_EQ(Enabled(*cheat), std::vector<bool>({ true, true, true }));
}

TEST_F(CheatPanel, AReversedSlideStartsFromWhereThePanelIs)
{
    Open();
    cheat->ShowAnimated();
    Advance(0.5f);
    const float halfway = cheat->GetPosition().x;
    cheat->HideAnimated();
    // A frame of no duration lets the new slide set its first position without moving on, so a
    // jump to either end of the path would show here.
    Frame({}, 0.0f);
    EXPECT_NEAR(cheat->GetPosition().x, halfway, 0.5f) << "the slide out starts where the slide in stopped";
    Advance(1.1f);
    EXPECT_FLOAT_EQ(cheat->GetPosition().x, 2080.0f);
}

TEST_F(CheatPanel, AClickOnAShownRowCallsItsDelegateAndAnEmptyRowDoesNothing)
{
    Open();
    // The holder keeps the log alive until the test ends, beyond the last click that can reach it.
    THolder<ClickLog> log(new ClickLog());
    CCheatScreen::CommandList commands = Commands({ L"Calls" }, log.Get());
    // Added by hand because Commands gives either all of its entries a delegate or none.
    commands.emplace_back(L"Silent", THolder<CCheatScreen::ClickDelegate>());
    cheat->AddButtons(commands);
    const auto& rows = cheat->GetRows();
    ASSERT_EQ(rows.size(), 2u);
    // An empty delegate handle must leave the click event empty, not add a null entry to it.
    EXPECT_TRUE(rows[1]->GetClickEvent().IsEmpty());
    EXPECT_EQ(RowText(*rows[1]), L"Silent");

    // While hidden a click on the row's place does nothing.
    cheat->SetPosition(1480.0f, 525.0f);
    const float h = cheat->GetRowHeight();
    // Two rows of height 20 lie at -10 and +10 around the centre line, so on the screen the first
    // is at 515 and the second at 535.
    MoveTo(1480.0f, 525.0f - h / 2);
    Frame();
    Click();
    EXPECT_TRUE(log->senders.empty());

    cheat->ShowAnimated();
    Advance(1.1f);
    Frame();
    Click();
    ASSERT_EQ(log->senders.size(), 1u);
    EXPECT_EQ(log->senders[0], rows[0].Get());
    EXPECT_EQ(log->buttons[0], sf::Mouse::Left);

    // The second row is enabled as well by now, so the unchanged count comes from its missing
    // delegate.
    MoveTo(1480.0f, 525.0f + h / 2);
    Frame();
    Click();
    EXPECT_EQ(log->senders.size(), 1u) << "the row without a delegate calls nothing";
}

TEST_F(CheatPanel, ClearButtonsTakesEveryRowAway)
{
    Open();
    cheat->AddButtons(Commands({ L"a", L"b" }));
    cheat->ClearButtons();
    EXPECT_TRUE(cheat->GetRows().empty());
    // The rows are reachable both through the screen's list and as children of the column, so both
    // must end up empty.
    EXPECT_TRUE(cheat->GetColumn()->GetChildren().empty());
}

} // namespace
