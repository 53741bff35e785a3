// The park's quest board on the sample data folder in the device's window (needs an X display): the
// entries of its list, and the light behind an entry under the pointer, lie inside the board's picture;
// its texts read, lit or not; the card of a chosen quest lies on the board and leaves with it.

#include "anims/park/ParkQuestButton.h"
#include "anims/story/QuestListButton.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Label.h"
#include "core3/StringUtils.h"
#include "core3/UI/InputManager.h"
#include "park/screen/ParkQuestPanelParent.h"
#include "story/quests/QuestListInfo.h"
#include "story/quests/QuestsData.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/support/SampleQuests.h"
#include "tests/support/TestPaths.h"
#include "tests/support/VisibleTexts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using Core::THolder;
using namespace DeviceShot;

class ParkQuestBoardWindow : public PointerScreenFixture {
protected:
    static void SetUpTestSuite() { OpenSuite("Park quest board"); }

    // A player to whom the library's lamp quest is offered.
    void SetUp() override
    {
        PointerScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        quests.emplace();
        ASSERT_TRUE(quests->Loaded());
        const int lamp = CQuestsData::Instance().FindQuestByKey(L"FindLamp").index;
        for (QuestEntry& entry : Profile().questEntries)
            if (entry.questNumber == lamp)
                entry.state = int(AD::QuestState::Offered);
    }
    void TearDown() override
    {
        PointerScreenFixture::TearDown();
        quests.reset();
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    std::optional<testsupport::SampleQuests> quests;
};

TEST_F(ParkQuestBoardWindow, AnEntryAndItsLightLieInsideTheBoard)
{
    const Frame empty = Step();
    const THolder<CParkQuestPanelParent> board = Place(CParkQuestPanelParent::Create(), 0, -250);
    const Frame unlit = Run(0.3f);
    ASSERT_EQ(board->GetItems().size(), 1u);
    const THolder<Anims::CQuestListButton> entry = board->GetItems().front();
    EXPECT_EQ(entry->GetText()->GetText(), L"A light in the library");
    const THolder<Core::CComponent> picture = board->FindChild(L"tempComponent1");
    ASSERT_TRUE(picture);
    const Core::Bounds edge = picture->GetBounds();
    VisibleTexts::ExpectReadable(board, [] { return Step(0.0f); }, "the quest board");

    // The pointer on the entry lights its back.
    const Core::Vector2 at = entry->GetSelf()->LocalToGlobal(Core::Vector2(0, 0));
    PointAtDesign(at.x, at.y);
    Frame lit = Step();
    for (float t = 0; t < 2.0f && entry->GetMouseOverSprite()->GetGlobalOpacity() < 1.0f; t += 0.05f)
        lit = Step();
    ASSERT_TRUE(entry->IsHovered());
    ASSERT_GE(entry->GetMouseOverSprite()->GetGlobalOpacity(), 1.0f) << "the entry's light did not come";
    lit = Step();
    SavePng(lit, MD3_SCREENSHOT_DIR, "park-quest-board-entry.png");
    VisibleTexts::ExpectReadable(board, [] { return Step(0.0f); }, "the quest board, an entry pointed at");

    // Title and light begin inside the board's picture; left of it the window keeps its clear colour.
    EXPECT_GE(entry->GetText()->GetBounds().left, edge.left);
    EXPECT_GE(entry->GetMouseOverSprite()->GetBounds().left, edge.left);
    EXPECT_LE(entry->GetNewText()->GetBounds().right, edge.right);
    const Core::Bounds row = entry->GetBounds();
    EXPECT_EQ(ChangedPixels(empty, lit, Area::Design(0, row.top, edge.left - 1, row.bottom)), 0)
        << "the entry is drawn left of the board";
    // The light is drawn, on the board.
    EXPECT_GT(ChangedPixels(unlit, lit, Area::Design(edge.left, row.top, edge.right, row.bottom)), 500);
}

// Where the park screen hangs the board (its interface's quest place), the pointer gliding from the
// window's corner: the board opens on a click on its button, a click on the lamp quest shows the quest's
// card, whose title, "From:", giver and description lie on the board's picture and read there; a click on
// the button closes the board, and nothing of the card is left where it was.
TEST_F(ParkQuestBoardWindow, TheCardOfAChosenQuestLiesOnTheBoardAndLeavesWithIt)
{
    const THolder<CParkQuestPanelParent> board = Place(CParkQuestPanelParent::Create(), 22, 474);
    const Frame closed = Run(0.3f);
    const auto centre = [](const THolder<Core::CComponent>& c) { return c->LocalToGlobal(Core::Vector2(0, 0)); };
    // Frames until done, at most 3 s; while the board slides (disabled) its slide is advanced as the
    // park's scroll strategy does.
    const auto settle = [&](auto done) {
        for (float t = 0; t < 3.0f && !done(); t += 0.05f) {
            if (!board->IsEnabled())
                board->UpdateActions(0.05f);
            Step();
        }
        return done();
    };
    const Core::Vector2 corner = Core::CInputManager::Instance().m_mousePosition;

    const Core::Vector2 button = centre(board->GetParkQuestButton());
    ASSERT_LT(button.y, 1050.0f) << "the board's button is off the screen";
    GlideToDesign(button.x, button.y);
    ClickHere();
    ASSERT_TRUE(settle([&] { return board->IsOpen() && board->IsEnabled(); })) << "the board did not open";
    ASSERT_EQ(board->GetItems().size(), 1u);
    const Core::Vector2 entry = centre(board->GetItems().front()->GetSelf());
    GlideToDesign(entry.x, entry.y);
    ClickHere();
    ASSERT_TRUE(settle([&] { return bool(board->GetInfoPanel()); })) << "the click showed no card";
    const THolder<CQuestListInfo> card = board->GetInfoPanel();
    GlideToDesign(corner.x, corner.y, 24.0f);
    const Frame open = Run(0.3f);
    SavePng(open, MD3_SCREENSHOT_DIR, "park-quest-board-card.png");

    const THolder<Core::CComponent> picture = board->FindChild(L"tempComponent1");
    ASSERT_TRUE(picture);
    const Core::Bounds edge = picture->GetBounds();
    const THolder<Core::CLabel> from = card->FindChild(L"tempComponent8").Cast<Core::CLabel>();
    ASSERT_TRUE(from);
    EXPECT_EQ(from->GetText(), L"From:");
    for (const THolder<Core::CLabel>& text :
        { card->GetTitleLabel(), from, card->GetQuestFromLabel(), card->GetDescriptionLabel() }) {
        ASSERT_TRUE(text);
        ASSERT_FALSE(text->GetText().empty()) << Core::WideToUtf8(text->GetName());
        const Core::Bounds b = text->GetBounds();
        const std::string what = Core::WideToUtf8(text->GetName() + L" \"" + text->GetText() + L"\"");
        EXPECT_GE(b.left, edge.left) << what;
        EXPECT_LE(b.right, edge.right) << what;
        EXPECT_GE(b.top, edge.top) << what << " stands above the board";
        EXPECT_LE(b.bottom, edge.bottom) << what;
    }
    VisibleTexts::ExpectReadable(THolder<Core::CContainer>(card), [] { return Step(0.0f); }, "the quest's card");
    // The chosen quest's row (the entry stays disabled while chosen) reads in its chosen look: its title at
    // full strength over the row's light, not dimmed as a disabled button's caption.
    const THolder<Core::CContainer> row(board->GetItems().front());
    for (const wchar_t* part : { L"Text", L"MouseOverSprite" }) {
        const THolder<Core::CComponent> shown = row->FindChild(part);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->GetGlobalOpacity(), 1.0f) << "the chosen row's " << Core::WideToUtf8(part);
    }
    VisibleTexts::ExpectReadable(row, [] { return Step(0.0f); }, "the chosen quest's row");
    const Core::Bounds shown = card->GetBounds();

    // Closed by its button, the board takes the card down with it off the screen.
    const Core::Vector2 raised = centre(board->GetParkQuestButton());
    GlideToDesign(raised.x, raised.y);
    ClickHere();
    ASSERT_TRUE(settle([&] { return !board->IsOpen(); })) << "the board did not close";
    GlideToDesign(corner.x, corner.y, 24.0f);
    const Frame after = Run(0.3f);
    SavePng(after, MD3_SCREENSHOT_DIR, "park-quest-board-closed.png");
    const Area where = Area::Design(std::max(0.0f, shown.left), std::max(0.0f, shown.top),
        std::min(1680.0f, shown.right), std::min(1049.0f, shown.bottom));
    ASSERT_GT(where.Size(), 0);
    EXPECT_EQ(ChangedPixels(closed, after, where), 0) << "something of the card stays on the screen";
}

} // namespace
