// The park's quest board on the sample data folder in the device's window (needs an X display): the
// entries of its list, and the light behind an entry under the pointer, lie inside the board's picture;
// its texts read, lit or not.

#include "anims/story/QuestListButton.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Label.h"
#include "park/screen/ParkQuestPanelParent.h"
#include "story/quests/QuestsData.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/support/SampleQuests.h"
#include "tests/support/VisibleTexts.h"

#include <gtest/gtest.h>
#include <optional>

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

} // namespace
