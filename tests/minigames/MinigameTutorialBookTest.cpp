// The minigame screen's story parts, played through the input manager: the tutorial overlay's book
// button opens the tutorial journal at the tutorial's page over the dimmed screen (not in Power), the
// journal's close button gives the screen back, and the quest list on the left lists the player's
// active quests with their cards.

#include "minigames/framework/MiniGameScreen.h"

#include "anims/extras/tutorial/NextPageButton.h"
#include "anims/menus/CloseHelpButton.h"
#include "anims/menus/MoreInfoButton.h"
#include "anims/story/QuestItemAnim.h"
#include "anims/story/QuestList.h"
#include "anims/minigames/trivia/TriviaMarkerCorrect.h"
#include "anims/story/QuestsList.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "minigames/key_board/KeyBoardCore.h"
#include "story/quests/QuestListInfo.h"
#include "tests/minigames/MinigamePlay.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Core::THolder;
using Core::Vector2;
using MinigamePlay::Profile;

constexpr int kKeyBoard = 9;
constexpr int kPower = 16;

AD::QuestData BookTestQuest(int index, const wchar_t* item, int count)
{
    AD::QuestData quest;
    quest.index = index;
    quest.ItemID = item;
    quest.ItemsCount = count;
    quest.LocalizedQuestTitleTextId = std::wstring(L"Quests.Find_") + item;
    quest.LocalizedRequiredItemTextId = item;
    quest.Reward = L"Gold:100";
    return quest;
}

class MinigameTutorialBookTest : public MinigamePlay::Fixture {
protected:
    MinigameTutorialBookTest()
        : Fixture({ kKeyBoard, kPower })
    {
    }
    void SetUp() override
    {
        Fixture::SetUp();
        Profile().showTutorials = true;
        savedQuests = g_gameDatabase.quests;
    }
    void TearDown() override
    {
        Fixture::TearDown();
        g_gameDatabase.quests = savedQuests;
    }

    // A tutorial put up on the screen's overlay (as the minigame's own code would) and half a second for
    // it to settle.
    void PutUpTutorial(const THolder<CMiniGameScreen>& screen, int id)
    {
        ASSERT_TRUE(screen->GetTutorShow()->ShowTutorial(id, 0, 0, false, 0));
        Run(0.6f);
    }
    // Where the player sees the scroll's book button (also once it was taken away).
    static Vector2 BookButtonAt(const THolder<CMiniGameScreen>& screen)
    {
        const THolder<Anims::CtutorialScrollAnim> scroll = screen->GetTutorShow()->GetScroll();
        return scroll->LocalToGlobal(scroll->GetOpenAll()->GetPosition());
    }
    float FaderOpacity(const THolder<CMiniGameScreen>& screen) { return screen->GetFader()->GetOpacity(); }

    std::vector<AD::QuestData> savedQuests;
};

TEST_F(MinigameTutorialBookTest, TheBookButtonOpensTheJournalAtTheTutorialsPageAndItsCloseGivesTheScreenBack)
{
    const THolder<CMiniGameScreen> screen = Open(kKeyBoard, 0, 0.0f);
    ASSERT_TRUE(screen) << log.str();
    WaitUntilPlayable(screen);
    struct Case {
        int tutorial;
        int page;
    };
    // The sample journal puts the quest board's tutorials on page 2, the scenes' on page 3.
    for (const Case c : { Case { 26, 2 }, Case { 5, 3 } }) {
        SCOPED_TRACE(c.tutorial);
        PutUpTutorial(screen, c.tutorial);
        ClickAt(BookButtonAt(screen));
        Run(0.5f);
        const THolder<CTutorialScreen> book = screen->GetTutorialScreen();
        ASSERT_TRUE(book);
        EXPECT_EQ(book->GetPageNumber(), c.page);
        EXPECT_EQ(book->GetParentScreen(), screen->GetSelfScreen());
        EXPECT_GT(book->GetDepth(), screen->GetDepth() + 30000) << "above the minigame's own pop-ups";
        EXPECT_FLOAT_EQ(FaderOpacity(screen), 0.5f) << "the minigame dims behind the book";
        EXPECT_FALSE(screen->IsEnabled());
        EXPECT_TRUE(screen->GetTutorShow()->IsSuspended()) << "no other tutorial comes while the book is open";

        // The journal turns its pages as usual, then closes.
        ClickOn(book->GetNextButton());
        Run(0.8f);
        EXPECT_EQ(book->GetPageNumber(), c.page + 1);
        ClickOn(book->GetCloseButton());
        Run(0.6f);
        EXPECT_FALSE(screen->GetTutorialScreen());
        EXPECT_FALSE(OnStack<CTutorialScreen>());
        EXPECT_FLOAT_EQ(FaderOpacity(screen), 0.0f) << "the dimming fades out";
        EXPECT_TRUE(screen->IsEnabled());
        EXPECT_FALSE(screen->GetTutorShow()->IsSuspended());
        ASSERT_TRUE(screen->GetTutorShow()->HideCurrentTutorial(false));
        Run(0.6f);
    }
    // The board plays on after the book.
    const THolder<CKeyBoardCore> board = CoreOf<CKeyBoardCore>(screen);
    ASSERT_TRUE(board);
    const Vector2 cell = CKeyBoardCore::CellPosition(1, 0);
    ClickAt(OnScreen(cell));
    EXPECT_EQ(board->GetFirstSelection(), board->GetSlot(1, 0));
}

TEST_F(MinigameTutorialBookTest, PowerHasNoBookButton)
{
    const THolder<CMiniGameScreen> screen = Open(kPower, 0, 0.0f);
    ASSERT_TRUE(screen) << log.str();
    WaitUntilPlayable(screen);
    PutUpTutorial(screen, 26);
    const THolder<Anims::CMoreInfoButton> button = screen->GetTutorShow()->GetScroll()->GetOpenAll();
    EXPECT_FALSE(button->GetParent()) << "the scroll comes without its book button";
    ClickAt(BookButtonAt(screen));
    Run(0.5f);
    EXPECT_FALSE(screen->GetTutorialScreen());
    EXPECT_FALSE(OnStack<CTutorialScreen>());
}

TEST_F(MinigameTutorialBookTest, TheQuestListShowsTheActiveQuestsWithTheirCards)
{
    g_gameDatabase.quests = { BookTestQuest(0, L"lamp", 2), BookTestQuest(1, L"book", 3), BookTestQuest(2, L"vase", 1) };
    // lamp under way, book not yet taken, vase done.
    Profile().questEntries = { QuestEntry { 0, 1, 0, 2, 2 }, QuestEntry { 0, 0, 1, 1, 3 }, QuestEntry { 0, 1, 2, 2, 1 } };
    const THolder<CMiniGameScreen> screen = Open(kKeyBoard, 0, 0.0f);
    ASSERT_TRUE(screen) << log.str();
    WaitUntilPlayable(screen);
    const THolder<Anims::CQuestList> panel = screen->GetQuestList();
    const THolder<Anims::CQuestsList> list = panel->GetScrolList();
    EXPECT_FALSE(panel->GetLblNoActiveQuests()->GetParent());
    ASSERT_EQ(list->GetItemCount(), 2) << "only the active quests";
    const THolder<Anims::CQuestItemAnim> lamp = screen->GetQuestPanel()->FindItemRow(L"lamp");
    const THolder<Anims::CQuestItemAnim> vase = screen->GetQuestPanel()->FindItemRow(L"vase");
    ASSERT_TRUE(lamp);
    ASSERT_TRUE(vase);
    EXPECT_EQ(lamp->GetNameLabel()->GetText(), L"lamp (1/2)");
    EXPECT_FLOAT_EQ(lamp->GetCheckMark()->GetOpacity(), 0.0f);
    EXPECT_FLOAT_EQ(vase->GetCheckMark()->GetOpacity(), 1.0f) << "a done quest is ticked";

    // The pointer rests on a row: its quest card comes up.
    PointAt(lamp->LocalToGlobal(Vector2(0, 0)), 30);
    const THolder<Core::UI::CControlBase> card = lamp->GetShownToolTip();
    ASSERT_TRUE(card);
    bool hasInfo = false;
    for (const THolder<Core::CComponent>& child : card->GetChildren())
        hasInfo = hasInfo || bool(child.Cast<CQuestListInfo>());
    EXPECT_TRUE(hasInfo);
}

TEST_F(MinigameTutorialBookTest, WithoutActiveQuestsTheListSaysSo)
{
    Profile().questEntries.clear();
    const THolder<CMiniGameScreen> screen = Open(kKeyBoard, 0, 0.0f);
    ASSERT_TRUE(screen) << log.str();
    WaitUntilPlayable(screen);
    const THolder<Anims::CQuestList> panel = screen->GetQuestList();
    EXPECT_TRUE(panel->GetLblNoActiveQuests()->GetParent());
    EXPECT_FLOAT_EQ(panel->GetLblNoActiveQuests()->GetOpacity(), 0.5f);
    EXPECT_FALSE(panel->GetScrolList()->IsVisible());
}

} // namespace
