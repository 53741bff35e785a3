// The hint, interactive-item, bonus-goal and help strategies in a visit as a player makes it: the scene
// entered through the scene loading screen on the running screen stack, the player's clicks through the
// input manager, frame by frame, on the sample scenes. Needs a display and the sample data folder.
//
// Every strategy of the game screen takes part: a press on a movable reaches the interactive item
// through the collect-item strategy's scene click, with the tags the sample scene gives its parts.

#include "anims/hidden_object/HoHintButton.h"
#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/hidden_object/UI_HO_List_Glow.h"
#include "anims/story/BonusGoalHelpBtn.h"
#include "app/GameDatabase.h"
#include "app/ParkRecords.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/ProfileRecords.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/DataStream.h"
#include "core3/DrawableBase.h"
#include "core3/Device.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Scene.h"
#include "core3/TextTable.h"
#include "core3/TextureResource.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/ScreenManager.h"
#include "core3/Video.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/cards/ShopperCard.h"
#include "ispy/cards/ShopperCardsPanel.h"
#include "ispy/screens/GameScreen.h"
#include "ispy/strategies/BonusGoalsPanelStrategy.h"
#include "ispy/strategies/HintStrategy.h"
#include "ispy/strategies/InteractiveItemStrategy.h"
#include "ispy/strategies/QuestsStrategy.h"
#include "ispy/strategies/ShopperCardsStrategy.h"
#include "ispy/strategies/StrategyHelpers.h"
#include "story/quests/QuestsData.h"
#include "platform/theora/TheoraVideoManager.h"
#include "screens/SceneLoadingScreen.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/ispy/SampleVisitFixture.h"
#include "tests/ispy/VisitFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Core::THolder;
using Core::Vector2;
using namespace ISpy;

// Notes the events it is given.
class CPlayerWatch : public CBoardStrategyBase {
public:
    std::list<int> GetEventIds() override { return { BE_AnyEvent }; }
    void OnEvent(int id, CBoardValueData& data) override { seen.push_back({ id, data.object }); }
    // The board still serves it while a movable is carried, as it serves the collect-item's neighbours.
    std::string GetName() override { return kShopperCardsStrategyName; }

    int Count(int id) const
    {
        int n = 0;
        for (const auto& s : seen)
            n += s.first == id ? 1 : 0;
        return n;
    }
    THolder<CISpyGameObject> Last(int id) const
    {
        for (auto it = seen.rbegin(); it != seen.rend(); ++it)
            if (it->first == id)
                return it->second;
        return {};
    }

    std::vector<std::pair<int, THolder<CISpyGameObject>>> seen;
};

template <class T> THolder<T> Strategy(const THolder<CISpyBoard>& board)
{
    for (const THolder<CBoardStrategyBase>& strategy : board->GetStrategies())
        if (const THolder<T> found = strategy)
            return found;
    return {};
}

class StrategiesVisit : public IspyVisit::SampleVisitFixture {
protected:
    void SetUp() override
    {
        SampleVisitFixture::SetUp();
        SetStrategyLog(&strategyLog);
        for (const wchar_t* scene : { L"ConcessionStand", L"SuvenirShop" })
            Profile().puzzleLevelStates.erase(scene); // not visited yet: a first visit is not mirrored
    }
    void TearDown() override
    {
        SetStrategyLog(nullptr);
        SampleVisitFixture::TearDown();
    }

    THolder<CGameScreen> Enter(const std::wstring& scene) { return EnterScene(scene, watch); }
    // The quest of that key from the quest file, read as the park reads it, with the player's entry of
    // each quest; accepted: the player has taken it.
    static AD::QuestData SampleQuest(const std::wstring& key, bool accepted)
    {
        CQuestsData& quests = CQuestsData::Instance();
        if (quests.GetAllQuests().empty()) {
            EXPECT_TRUE(quests.LoadQuests());
            Profile().questEntries.clear();
            quests.AddProgressEntries(Profile());
        }
        const AD::QuestData quest = quests.FindQuestByKey(key);
        for (QuestEntry& entry : Profile().questEntries)
            if (accepted && entry.questNumber == quest.index)
                entry.state = 2;
        return quest;
    }

    std::ostringstream strategyLog;
    THolder<CPlayerWatch> watch { new CPlayerWatch() };
};

TEST_F(StrategiesVisit, TheHintButtonLeadsToAChosenCardsItemAndRefills)
{
    // A player who has had the hint tutorial: it does not cut in and hold the card choice back.
    CProfileManager::Instance().GetCurrentProfile().shownTutorials.insert(6);
    const THolder<CGameScreen> game = Enter(L"ConcessionStand");
    ASSERT_TRUE(game);
    const THolder<CISpyBoard> board = game->GetBoard();
    const THolder<CHintStrategy> hint = Strategy<CHintStrategy>(board);
    ASSERT_TRUE(hint);
    const THolder<Anims::CISpyScreenUI> ui = game->GetUI();

    ClickOn(ui->GetHintButton());
    EXPECT_EQ(hint->GetState(), CHintStrategy::State::Choosing);
    EXPECT_EQ(watch->Count(BE_HintChoice), 1);
    EXPECT_TRUE(ui->GetUI_HO_List_Glow()->IsVisible());
    EXPECT_TRUE(board->IsPaused(BP_Hint));

    // The card the player picks (what the shopper cards report): an item of it and the card's place.
    const THolder<CISpyGameObject> lamp = board->FindObjectByName("i_lamp_a1");
    ASSERT_TRUE(lamp);
    CBoardValueData card(lamp);
    card.parts.push_back(THolder<CBoardValueData>(new CBoardValueData(Vector2(-92.0f, 438.0f))));
    board->SendEvent(BE_CardPicked, card);
    Settle(5);
    EXPECT_EQ(watch->Count(BE_HintUsed), 1);
    EXPECT_EQ(watch->Last(BE_HintUsed), lamp);
    EXPECT_FALSE(ui->GetHintButton()->IsEnabled());
    EXPECT_FALSE(board->IsPaused(BP_Hint));

    // Pressed while it refills: nothing.
    ClickOn(ui->GetHintButton());
    EXPECT_EQ(watch->Count(BE_HintChoice), 1);
    for (int i = 0; i < 33 * 50 && !ui->GetHintButton()->IsEnabled(); ++i)
        Step();
    EXPECT_TRUE(ui->GetHintButton()->IsEnabled());
    EXPECT_EQ(HintCounter(Profile()), 1);
    EXPECT_EQ(Profile().statistics.values[15], 1) << "hints used, on the bonus screen's statistics page";
    EXPECT_EQ(Profile().statistics.values[16], 1) << "scenes played, on the same page";
}

// A hint that leads to the visit's riddle item marks the completed scene count; the riddle card's
// statistic 11 counts ten scenes from that mark, so a riddle card completed right after such a hint does
// not count, while one at ten scenes without a riddle hint does.
TEST_F(StrategiesVisit, ARiddleHintPutsOffTheRiddleCardsStatistic)
{
    for (const bool hinted : { true, false }) {
        SCOPED_TRACE(hinted ? "riddle hinted" : "no hint");
        Screens().CloseAllScreens();
        watch = THolder<CPlayerWatch>(new CPlayerWatch());
        Profile().shownTutorials.insert(6);
        Profile().statistics.values[20] = 10; // ten scenes completed
        Profile().statisticCounters.assign(60, 0);
        RiddleHintScene(Profile()) = 0;
        const THolder<CGameScreen> game = Enter(L"ConcessionStand");
        ASSERT_TRUE(game);
        const THolder<CISpyBoard> board = game->GetBoard();
        ASSERT_EQ(board->GetCurrentRiddle(), "umbrella");
        const THolder<CISpyGameObject> umbrella = board->FindObjectByName("i_umbrella_a6_r");
        ASSERT_TRUE(umbrella);
        if (hinted) {
            ClickOn(game->GetUI()->GetHintButton());
            ASSERT_TRUE(board->IsPaused(BP_Hint)) << "choosing a card";
            // The riddle card the player picks, as the shopper cards report it.
            CBoardValueData card(umbrella);
            card.parts.push_back(THolder<CBoardValueData>(new CBoardValueData(Vector2(-92.0f, 438.0f))));
            board->SendEvent(BE_CardPicked, card);
            Settle(5);
            ASSERT_EQ(watch->Last(BE_HintUsed), umbrella);
            EXPECT_EQ(RiddleHintScene(Profile()), 10);
        }
        // The riddle card completed, as the shopper cards report it (its fifth part is the card's role).
        CBoardValueData completed;
        for (int part = 0; part < 5; ++part)
            completed.parts.push_back(THolder<CBoardValueData>(new CBoardValueData(part == 4 ? 2.0f : 0.0f)));
        board->SendEvent(BE_CardCompleted, completed);
        EXPECT_EQ(Profile().statisticCounters[11], hinted ? 0 : 1);
    }
}

// The riddle card played as a player plays it: the hint button, a click on the umbrella's riddle card,
// then a click on the umbrella in the scene. A hint at the riddle card marks the completed scene count, so
// the card's statistic 11 (ten scenes since that mark) does not count; without a hint it does. A visit
// whose riddle list is used up has no riddle of its own, and the card panel then shows any riddle item
// left in the scene as a riddle card: a hint at it is a riddle hint all the same.
TEST_F(StrategiesVisit, TheRiddleCardPlayedWithAndWithoutAHint)
{
    struct Case {
        int riddleIndex; // 0: the umbrella's riddle; 1: past the scene's one riddle, no riddle
        bool hinted;
    };
    for (const Case c : { Case { 0, true }, Case { 0, false }, Case { 1, true }, Case { 1, false } }) {
        SCOPED_TRACE(std::string(c.riddleIndex == 0 ? "the umbrella's riddle" : "no riddle")
            + (c.hinted ? ", hinted" : ", no hint"));
        // Visits until the umbrella stays in the scene (its group is drawn at random) and its riddle card
        // is in a slot of the panel.
        THolder<CGameScreen> game;
        THolder<CShopperCard> riddleCard;
        for (int visit = 0; visit < 40 && !riddleCard; ++visit) {
            Screens().CloseAllScreens();
            watch = THolder<CPlayerWatch>(new CPlayerWatch());
            Profile().puzzleLevelStates.erase(L"ConcessionStand"); // a first visit: not mirrored
            Profile().shownTutorials.insert(6);
            Profile().statistics.values[20] = 10; // ten scenes completed
            Profile().sceneProgress[L"ConcessionStand"].RiddleList() = { "umbrella" };
            Profile().sceneProgress[L"ConcessionStand"].RiddleIndex() = c.riddleIndex;
            game = Enter(L"ConcessionStand");
            ASSERT_TRUE(game);
            const THolder<CShopperCardsStrategy> cards = Strategy<CShopperCardsStrategy>(game->GetBoard());
            ASSERT_TRUE(cards);
            for (const THolder<CShopperCardSlot>& slot : cards->GetPanel()->GetSlots())
                for (const THolder<CShopperCard>& card : slot->GetCards())
                    if (card->GetRole() == SCR_Riddle && card->GetItems().size() == 1
                        && card->GetItems().front()->GetObjectName() == "i_umbrella_a6_r")
                        riddleCard = card;
        }
        ASSERT_TRUE(riddleCard) << "the umbrella's riddle card never showed";
        const THolder<CISpyBoard> board = game->GetBoard();
        EXPECT_EQ(board->GetCurrentRiddle(), c.riddleIndex == 0 ? "umbrella" : "");
        RiddleHintScene(Profile()) = 0;
        Profile().statisticCounters.assign(60, 0);

        if (c.hinted) {
            ClickOn(game->GetUI()->GetHintButton());
            ASSERT_TRUE(board->IsPaused(BP_Hint)) << "choosing a card";
            ClickAt(riddleCard->GetVisual()->LocalToGlobal(Vector2(0.0f, 0.0f)));
            Settle(5);
            ASSERT_EQ(watch->Count(BE_HintUsed), 1);
            EXPECT_EQ(watch->Last(BE_HintUsed)->GetObjectName(), "i_umbrella_a6_r");
            EXPECT_EQ(RiddleHintScene(Profile()), 10);
            Settle(200); // the hint's flight and glow
        }
        ASSERT_FALSE(board->IsPaused(BP_Input));
        // The umbrella in the middle of its picture (980, 300, 60 x 130 in the scene, shown unmirrored).
        ClickAt(Vector2(1010.0f, 365.0f));
        Settle(30);
        ASSERT_EQ(watch->Count(BE_CardCompleted), 1) << "the riddle card was not completed";
        EXPECT_EQ(Profile().statisticCounters[11], c.hinted ? 0 : 1);
    }
}

// The souvenir shop's revolver as the sample scene gives it: its parts found by their own tags, each
// bullet pressed in the scene (the collect-item strategy's click), carried and pressed onto the revolver,
// until the revolver is found and its token flies to the counter.
TEST_F(StrategiesVisit, TheRevolversBulletsAreCarriedAndPlacedUntilItsTokenPopsOut)
{
    const THolder<CGameScreen> game = Enter(L"SuvenirShop");
    ASSERT_TRUE(game);
    const THolder<CISpyBoard> board = game->GetBoard();
    const THolder<CInteractiveItemStrategy> interactive = Strategy<CInteractiveItemStrategy>(board);
    ASSERT_TRUE(interactive);
    EXPECT_EQ(interactive->GetState(), IS_Idle);
    ASSERT_TRUE(interactive->GetTargetAnim()) << "the revolver's animation waits on its target";
    const auto tagged = [&](const char* tag) {
        std::vector<THolder<CISpyGameObject>> objects;
        for (const THolder<CISpyGameObject>& object : board->GetScene()->GetObjectsWithData(tag))
            if (object->IsVisible())
                objects.push_back(object);
        return objects;
    };
    const std::vector<THolder<CISpyGameObject>> items = tagged("InteractiveItem");
    const std::vector<THolder<CISpyGameObject>> bullets = tagged("InteractiveMovable");
    const std::vector<THolder<CISpyGameObject>> tokens = tagged("PuzzleObject");
    ASSERT_EQ(items.size(), 1u) << "the placement groups keep the scene's interactive item";
    ASSERT_EQ(bullets.size(), 3u);
    ASSERT_EQ(tokens.size(), 0u) << "the token hides until the revolver is done";
    const THolder<CISpyGameObject> revolver = items.front();
    const Vector2 onRevolver = revolver->GetPosition();
    // The clips play where the bullets go: the animation, which its container places at a fixed place of
    // the scene, draws over the revolver's picture.
    const Core::Bounds drawn = interactive->GetTargetAnim()->GetBounds(), item = revolver->GetBounds();
    const Vector2 middle((drawn.left + drawn.right) / 2.0f, (drawn.top + drawn.bottom) / 2.0f);
    EXPECT_TRUE(middle.x > item.left && middle.x < item.right && middle.y > item.top && middle.y < item.bottom)
        << "the revolver's animation draws around " << middle.x << ", " << middle.y << ", its picture lies at "
        << item.left << " to " << item.right << ", " << item.top << " to " << item.bottom;

    // A bullet dropped beside the revolver flies back.
    const THolder<CISpyGameObject> first = bullets.front();
    ClickAt(first->GetPosition());
    Settle(3);
    EXPECT_EQ(watch->Last(BE_InteractiveClicked), first) << "the collect-item strategy's report of the press";
    EXPECT_EQ(interactive->GetState(), IS_Carrying);
    EXPECT_EQ(board->GetDispatchFilter(), BF_CarryOnly);
    ClickAt(Vector2(1500.0f, 100.0f));
    EXPECT_EQ(interactive->GetState(), IS_Returning);
    Settle(40);
    EXPECT_EQ(interactive->GetState(), IS_Idle);
    EXPECT_EQ(first->GetOpacity(), 1.0f);

    for (const THolder<CISpyGameObject>& bullet : bullets) {
        SCOPED_TRACE(bullet->GetObjectName());
        ClickAt(bullet->GetPosition());
        Settle(3);
        ASSERT_EQ(interactive->GetState(), IS_Carrying);
        MoveTo(onRevolver.x + 10.0f, onRevolver.y);
        Settle(2); // the carried bullet follows the pointer over the revolver
        ClickAt(onRevolver);
        EXPECT_FALSE(board->FindObjectByName(bullet->GetObjectName()));
    }
    EXPECT_EQ(interactive->GetState(), IS_Done);
    EXPECT_EQ(watch->Count(BE_InteractiveUsed), 2);
    EXPECT_EQ(watch->Last(BE_ItemFound), revolver);
    const int interactiveIndex = board->GetSceneStats().InteractiveIndex();
    Settle(150); // the last clip, then the token
    EXPECT_EQ(watch->Count(BE_PuzzleTaken), 2) << "the interactive item's, with the token, then the coins strategy's, empty";
    EXPECT_EQ(watch->Count(BE_PuzzleFound), 1);
    EXPECT_EQ(board->GetSceneStats().InteractiveIndex(), interactiveIndex + 1)
        << "the next visit offers the scene's next interactive item";
    for (int i = 0; i < 300 && watch->Count(BE_PuzzleTokensEarned) == 0; ++i)
        Step();
    EXPECT_EQ(watch->Count(BE_PuzzleTokensEarned), 1) << "the token reached the counter";
    EXPECT_EQ(board->GetDispatchFilter(), BF_All);
}

// The drawables of the board's draw list that lie under part (or are it) without lying under except on
// the way: what the scene draws of part.
int DrawnOf(const THolder<CISpyBoard>& board, const THolder<Core::CComponent>& part,
    const THolder<Core::CComponent>& except = {})
{
    int drawn = 0;
    for (const THolder<Core::CDrawableBase>& drawable : board->GetScene()->GetScene()->GetDrawables()) {
        for (THolder<Core::CComponent> up = drawable; up; up = up->GetParent()) {
            if (except && up == except)
                break;
            if (up == part) {
                ++drawn;
                break;
            }
        }
    }
    return drawn;
}

bool Under(const THolder<Core::CComponent>& part, const THolder<Core::CComponent>& parent)
{
    for (THolder<Core::CComponent> up = part; up; up = up->GetParent())
        if (up == parent)
            return true;
    return false;
}

// The interactive item's parts: the item "i_WORD_1_ii", its target "it_WORD_1", its movables "im_WORD_N"
// and their shadows "sh_WORD_N".
bool IsPartOf(const std::string& name, const std::string& word)
{
    for (const std::string prefix : { "i_", "it_", "im_", "sh_" })
        if (name.rfind(prefix + word + "_", 0) == 0)
            return true;
    return false;
}

// An interactive item as a player meets it, with both kinds of reaction the sample scenes use: the
// revolver's scene animation, attached to its target at the start, and the gramophone's video, added
// to its target by the first placed record. On the first visit the target's own picture is not drawn
// (over the item, or where the animation moves the target), while the reaction is drawn inside it; the
// movables are pressed, carried and pressed onto the item until its token is taken. The next visit, with
// the save as the first left it, no longer offers the done item: nothing of it is in the scene or drawn.
TEST_F(StrategiesVisit, AnItemsTargetShowsOnlyItsReactionAndNothingOfADoneItemStays)
{
    struct Case {
        const wchar_t* scene;
        std::string word;
    };
    // The program's video kit, which the items' clips play through; the screens close before it goes.
    struct VideoKit {
        std::unique_ptr<TheoraVideoManager> manager { new TheoraVideoManager(1) };
        ~VideoKit() { Core::UI::CScreenManager::Instance().CloseAllScreens(); }
    } videoKit;
    for (const Case& c : { Case { L"SuvenirShop", "revolver" }, Case { L"FerrisWheel", "gramophone" } }) {
        SCOPED_TRACE(c.word);
        Screens().CloseAllScreens();
        watch = THolder<CPlayerWatch>(new CPlayerWatch());
        Profile().puzzleLevelStates.erase(c.scene); // not visited yet: a first visit is not mirrored
        THolder<CGameScreen> game = Enter(c.scene);
        ASSERT_TRUE(game);
        THolder<CISpyBoard> board = game->GetBoard();
        const THolder<CInteractiveItemStrategy> interactive = Strategy<CInteractiveItemStrategy>(board);
        ASSERT_TRUE(interactive);
        ASSERT_EQ(interactive->GetState(), IS_Idle);
        const THolder<CISpyGameObject> item = board->FindObjectByName("i_" + c.word + "_1_ii");
        const THolder<CISpyGameObject> target = board->FindObjectByName("it_" + c.word + "_1");
        ASSERT_TRUE(item);
        ASSERT_TRUE(target);
        const Vector2 onItem = item->GetPosition();
        const auto reaction = [&]() -> THolder<Core::CComponent> {
            if (interactive->GetTargetAnim())
                return interactive->GetTargetAnim();
            return interactive->GetVideo();
        };
        EXPECT_EQ(DrawnOf(board, target, reaction()), 0) << "the target's own picture is drawn";
        EXPECT_GT(DrawnOf(board, item), 0) << "the item is not drawn";

        std::vector<THolder<CISpyGameObject>> movables;
        for (const THolder<CISpyGameObject>& object : board->GetScene()->GetObjectsWithData("InteractiveMovable"))
            movables.push_back(object);
        ASSERT_FALSE(movables.empty());
        for (const THolder<CISpyGameObject>& movable : movables) {
            SCOPED_TRACE(movable->GetObjectName());
            GlideAndClickAt(movable->GetPosition());
            Settle(3);
            ASSERT_EQ(interactive->GetState(), IS_Carrying);
            GlideAndClickAt(onItem);
            Settle(2);
            ASSERT_TRUE(reaction()) << "no reaction";
            EXPECT_TRUE(Under(reaction(), target)) << "the reaction is not in its target";
            EXPECT_GT(DrawnOf(board, reaction()), 0) << "the reaction is not drawn";
            if (const THolder<Core::CVideo> video = interactive->GetVideo()) {
                const Core::Bounds shown = video->GetBounds();
                EXPECT_TRUE(video->GetPlayer() && video->GetPlayer()->GetTexture()) << "the clip has no picture";
                EXPECT_GT(shown.right - shown.left, 10.0f) << "the clip is drawn at no size";
            }
            EXPECT_EQ(DrawnOf(board, target, reaction()), 0) << "the target's own picture is drawn";
        }
        EXPECT_EQ(interactive->GetState(), IS_Done);
        for (int i = 0; i < 400 && watch->Count(BE_PuzzleTokensEarned) == 0; ++i)
            Step();
        ASSERT_EQ(watch->Count(BE_PuzzleTokensEarned), 1) << "the item's token did not reach the counter";
        ASSERT_EQ(Profile().sceneProgress[c.scene].InteractiveIndex(), 1) << "the save still offers the item";

        // The next visit.
        Screens().CloseAllScreens();
        watch = THolder<CPlayerWatch>(new CPlayerWatch());
        game = Enter(c.scene);
        ASSERT_TRUE(game);
        board = game->GetBoard();
        for (const THolder<CISpyGameObject>& object : board->GetScene()->GetObjects()) {
            EXPECT_FALSE(IsPartOf(object->GetObjectName(), c.word)) << object->GetObjectName() << " is in the scene";
        }
        for (const THolder<Core::CDrawableBase>& drawable : board->GetScene()->GetScene()->GetDrawables()) {
            for (THolder<Core::CComponent> up = drawable; up; up = up->GetParent()) {
                if (const THolder<CISpyGameObject> object = up.Cast<CISpyGameObject>()) {
                    EXPECT_FALSE(IsPartOf(object->GetObjectName(), c.word)) << object->GetObjectName() << " is drawn";
                }
            }
        }
    }
}

TEST_F(StrategiesVisit, TheBonusGoalShowsOnThePanelAndItsHelpDropsAtAClick)
{
    const THolder<CGameScreen> game = Enter(L"ConcessionStand");
    ASSERT_TRUE(game);
    const THolder<CISpyBoard> board = game->GetBoard();
    const THolder<CBonusGoalsPanelStrategy> goals = Strategy<CBonusGoalsPanelStrategy>(board);
    ASSERT_TRUE(goals);
    EXPECT_TRUE(goals->IsActive());
    EXPECT_GE(goals->GetGoal(), 1);
    const THolder<Anims::CBonusGoalTopPanel> panel = game->GetUI()->GetBonusGoalZizPanel();
    EXPECT_NE(panel->GetTextValue()->GetText().find(L"BonusGoals."), 0u) << "a title from the text table";
    EXPECT_EQ(Profile().bonusGoalShortLists[goals->GetGoal()].size(), 1u);

    ClickOn(panel->GetHelpBtn());
    EXPECT_TRUE(goals->IsHelpOpen());
    ClickAt(Vector2(1000.0f, 60.0f)); // anywhere in the scene closes it
    Settle(30);
    EXPECT_FALSE(goals->IsHelpOpen());

    // The debug "Complete Bonus": the goal completes and its coins reach the visit a second later.
    board->SendEvent(BE_CompleteBonus);
    EXPECT_EQ(goals->GetCompleted(), 1);
    Settle(60);
    EXPECT_EQ(watch->Count(BE_GoldEarned), 1);
}

// The titles of the goals whose target starts at one read right with it: the goal-2 title with its number
// left out and the sparkling-item goal's with the one. Goals are completed one after the other until both
// have been shown; the choice prefers goals not given yet, so each comes at its first level.
TEST_F(StrategiesVisit, BonusGoalTitlesReadRightForATargetOfOne)
{
    const THolder<CGameScreen> game = Enter(L"ConcessionStand");
    ASSERT_TRUE(game);
    const THolder<CBonusGoalsPanelStrategy> goals = Strategy<CBonusGoalsPanelStrategy>(game->GetBoard());
    ASSERT_TRUE(goals);
    const THolder<Anims::CBonusGoalTopPanel> panel = game->GetUI()->GetBonusGoalZizPanel();
    const std::map<std::wstring, std::wstring> expected { { L"Speedy", L"Win speedy kudos" },
        { L"Sparkle", L"Find sparkling items: 1" } };
    std::map<std::wstring, std::wstring> shown;
    for (int round = 0; round < 3 * CBonusGoalsPanelStrategy::kAlwaysCandidates && shown.size() < expected.size();
         ++round) {
        const std::wstring name = goals->GetCurrentDef().name;
        if (expected.contains(name) && goals->GetTarget() == 1)
            shown.emplace(name, panel->GetTextValue()->GetText());
        game->GetBoard()->SendEvent(BE_CompleteBonus);
        Settle(90);
    }
    EXPECT_EQ(shown, expected);
}


// The far-pair and near-pair goals in a scene whose interactive item's movables lie about: the goal's
// partner of a found item is always an item the player can find, never a movable (which is carried, never
// found), so that the player who finds the items one after the other, the partner as soon as it is named,
// meets the goal.
TEST_F(StrategiesVisit, APairGoalNamesAnItemToFindAndIsMetByFindingIt)
{
    for (const int goal : { 11, 12 }) {
        SCOPED_TRACE(goal == 11 ? "the farthest pair" : "the nearest pair");
        std::srand(1);
        Profile().puzzleLevelStates.erase(L"SuvenirShop");
        // Every other goal has been given more often: this one lags and is chosen.
        Profile().bonusGoalShortLists.clear();
        for (int k = 1; k <= 20; ++k)
            if (k != goal)
                Profile().bonusGoalShortLists[k].assign(5, -1);
        const THolder<CGameScreen> game = Enter(L"SuvenirShop");
        ASSERT_TRUE(game);
        const THolder<CISpyBoard> board = game->GetBoard();
        const THolder<CBonusGoalsPanelStrategy> goals = Strategy<CBonusGoalsPanelStrategy>(board);
        ASSERT_TRUE(goals);
        ASSERT_EQ(goals->GetCurrentDef().type, goal);
        ASSERT_FALSE(board->GetScene()->GetObjectsWithData("InteractiveMovable").empty());
        for (int round = 0; round < 60 && goals->GetCompleted() == 0 && board->GetBoardState() == BS_Play; ++round) {
            std::vector<THolder<CISpyGameObject>> items = board->GetActiveItems();
            std::erase_if(items, [](const THolder<CISpyGameObject>& item) { return item->HasAttribute("Interactive"); });
            if (const THolder<CISpyGameObject> partner = goals->GetTargetObject()) {
                ASSERT_NE(partner->GetKind(), OK_Interactive) << partner->GetObjectName() << " is named as the partner";
                if (std::find(items.begin(), items.end(), partner) != items.end())
                    items.insert(items.begin(), partner);
            }
            if (items.empty())
                break;
            GlideAndClickAt(items.front()->LocalToGlobal(Vector2(0.0f, 0.0f)));
            Settle(10);
        }
        EXPECT_EQ(goals->GetCompleted(), 1) << "the pair goal is met";
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Settle(5);
    }
}

// Concession Stand's two broken pots and their card pictures ("ibo_teapot_1" and so on, the pieces as the
// card shows them): a visit deals one pot's pieces card, which takes its pictures out of the scene, and
// nothing of the other pot's pictures stays in the scene or is drawn, whichever pot is dealt; while the
// teapot's quest is active the teapot's card is kept out of the deal, and its pictures go all the same.
TEST_F(StrategiesVisit, NoPotsCardPictureStaysInTheSceneWhicheverPotIsDealt)
{
    ASSERT_FALSE(SampleQuest(L"TeaForTwo", false).QuestID.empty());
    // The pot whose pieces card the visit deals ("" for none), after checking that no card picture
    // stays and that the dealt card holds its own two.
    const auto visit = [&](unsigned seed) -> std::string {
        Screens().CloseAllScreens();
        watch = THolder<CPlayerWatch>(new CPlayerWatch());
        Profile().puzzleLevelStates.erase(L"ConcessionStand"); // a first visit: not mirrored
        std::srand(seed);
        const THolder<CGameScreen> game = Enter(L"ConcessionStand");
        EXPECT_TRUE(game);
        if (!game)
            return "";
        const THolder<CISpyBoard> board = game->GetBoard();
        for (const THolder<CISpyGameObject>& object : board->GetScene()->GetObjects())
            if (object->GetObjectName().rfind("ibo_", 0) == 0) {
                ADD_FAILURE() << object->GetObjectName() << " is in the scene";
                EXPECT_EQ(DrawnOf(board, object), 0) << object->GetObjectName() << " is drawn";
            }
        std::string dealt;
        for (const auto& [caption, card] : board->GetSceneProgress().SavedCards())
            if (card.value == SCR_Pieces)
                for (const std::string pot : { "teapot", "coffeepot" })
                    if (card.names.contains(L"ibo_" + std::wstring(pot.begin(), pot.end()) + L"_1"))
                        dealt = pot;
        const THolder<CShopperCardsStrategy> cards = Strategy<CShopperCardsStrategy>(board);
        EXPECT_TRUE(cards);
        std::vector<THolder<CShopperCard>> all;
        if (cards) {
            for (const THolder<CShopperCardSlot>& slot : cards->GetPanel()->GetSlots())
                all.insert(all.end(), slot->GetCards().begin(), slot->GetCards().end());
            all.insert(all.end(), cards->GetPanel()->GetQueue().begin(), cards->GetPanel()->GetQueue().end());
        }
        for (const THolder<CShopperCard>& card : all)
            if (card->GetRole() == SCR_Pieces) {
                EXPECT_EQ(card->GetPieces().size(), 2u) << "the pieces card of the " << dealt << " shows its pictures";
                EXPECT_TRUE(card->GetPieces().contains(dealt + "_1") && card->GetPieces().contains(dealt + "_2"));
            }
        return dealt;
    };
    std::set<std::string> dealt;
    for (unsigned seed = 1; seed <= 40 && dealt.size() < 2; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        dealt.insert(visit(seed));
    }
    EXPECT_EQ(dealt, (std::set<std::string> { "coffeepot", "teapot" })) << "both deals were played";

    SampleQuest(L"TeaForTwo", true);
    ASSERT_EQ(CQuestsData::Instance().FindActiveQuestByItem(L"teapot").QuestID, L"TeaForTwo");
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE("the teapot's quest active, seed " + std::to_string(seed));
        EXPECT_EQ(visit(seed), "coffeepot");
    }
}

// "Tea for two" finished as a player finishes it: with the quest taken, the souvenir shop keeps its teapot
// for the quest whichever placement groups the visit draws, and a click on it counts the quest's one
// teapot.
TEST_F(StrategiesVisit, TheTeapotsQuestIsFinishedInTheSouvenirShop)
{
    const AD::QuestData tea = SampleQuest(L"TeaForTwo", true);
    ASSERT_EQ(tea.ItemsCount, 1);
    Profile().showTutorials = false; // a player who has turned the tutorials off: none holds the click
    for (unsigned seed = 1; seed <= 2; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Screens().CloseAllScreens();
        watch = THolder<CPlayerWatch>(new CPlayerWatch());
        for (QuestEntry& entry : Profile().questEntries)
            if (entry.questNumber == tea.index)
                entry.progress = 0;
        Profile().puzzleLevelStates.erase(L"SuvenirShop"); // a first visit: not mirrored
        std::srand(seed);
        const THolder<CGameScreen> game = Enter(L"SuvenirShop");
        ASSERT_TRUE(game);
        const THolder<CISpyBoard> board = game->GetBoard();
        std::vector<THolder<CISpyGameObject>> teapots;
        for (const THolder<CISpyGameObject>& object : board->GetScene()->GetObjects())
            if (object->GetObjectName().rfind("i_teapot_", 0) == 0)
                teapots.push_back(object);
        ASSERT_EQ(teapots.size(), 1u) << "the visit keeps one of the teapot's two variants";
        EXPECT_EQ(teapots.front()->GetKind(), OK_Quest);
        EXPECT_FALSE(teapots.front()->IsInactive());
        for (int i = 0; i < 200 && board->IsPaused(BP_Input); ++i)
            Step();
        ASSERT_FALSE(board->IsPaused(BP_Input));
        GlideAndClickAt(teapots.front()->LocalToGlobal(Vector2(0.0f, 0.0f)));
        for (int i = 0; i < 300 && watch->Count(BE_QuestItemFound) == 0; ++i)
            Step();
        EXPECT_EQ(watch->Count(BE_QuestItemFound), 1);
        int progress = -1;
        for (const QuestEntry& entry : Profile().questEntries)
            if (entry.questNumber == tea.index)
                progress = entry.progress;
        EXPECT_EQ(progress, 1) << "the quest counts its teapot";
    }
}

} // namespace
