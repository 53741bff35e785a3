// The gems and the puzzle tokens of the sample scenes, played as a new player plays them: the scene
// entered through the scene loading screen on the running screen stack, the pointer gliding through the
// input manager to what the player clicks, so that the collect-item strategy's scene click decides from
// the scene's own tags what was clicked; a won visit's coins on the scene's counter up to the park. Needs
// a display and the sample data folder.

#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/park/MoneyCounterPanel.h"
#include "anims/park/ParkScreenUI.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/StringUtils.h"
#include "core3/UI/ScreenManager.h"
#include "ispy/board/ISpyServices.h"
#include "ispy/screens/GameScreen.h"
#include "ispy/strategies/KudosStrategy.h"
#include "ispy/strategies/StrategyHelpers.h"
#include "park/screen/ParkScreen.h"
#include "screens/MoneyCounter.h"
#include "screens/SceneLoadingScreen.h"
#include "tests/core3/UI/UiTestHelpers.h"
#include "tests/ispy/SampleVisitFixture.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>

namespace {

using Core::THolder;
using Core::Vector2;
using namespace ISpy;

class SampleCollectablesVisit : public IspyVisit::SampleVisitFixture {
protected:
    void SetUp() override
    {
        SampleVisitFixture::SetUp();
        Profile().showTutorials = false; // a player who has turned the tutorials off: nothing cuts in
    }

    // A first visit of the scene (not mirrored), once the level has started and the first cards are in.
    THolder<CGameScreen> Enter(const std::wstring& scene)
    {
        Profile().puzzleLevelStates.erase(scene);
        return EnterScene(scene, {}, 40);
    }
    // The pointer glides from where it is to the object's middle on the screen and clicks there.
    void GlideAndClick(const THolder<CISpyGameObject>& object) { GlideAndClickAt(object->LocalToGlobal(Vector2(0.0f, 0.0f))); }
    // The coins, tokens and gems lying open in the scene.
    static std::vector<THolder<CISpyGameObject>> OpenRewards(CISpyBoard& board)
    {
        std::vector<THolder<CISpyGameObject>> open;
        for (const THolder<CISpyGameObject>& object : board.GetScene()->GetObjects())
            if (object->IsVisible() && !object->IsInactive()
                && (object->HasAttribute("GoldObject") || object->HasAttribute("PuzzleObject")
                    || object->HasAttribute("GemObject")))
                open.push_back(object);
        return open;
    }
    // Plays the scene to its win as a player does: each round, the coins and tokens lying open are taken,
    // then the first item of the cards is found. Returns the number of coins taken.
    int PlayToTheWin(CISpyBoard& board)
    {
        int coins = 0;
        for (int round = 0; round < 60 && board.GetBoardState() == BS_Play; ++round) {
            for (const THolder<CISpyGameObject>& reward : OpenRewards(board)) {
                coins += reward->HasAttribute("GoldObject") ? 1 : 0;
                GlideAndClick(reward);
            }
            std::vector<THolder<CISpyGameObject>> items = board.GetActiveItems();
            std::erase_if(items, [](const THolder<CISpyGameObject>& item) { return item->HasAttribute("Interactive"); });
            if (!items.empty())
                GlideAndClick(items.front());
            Settle(10);
        }
        return coins;
    }
    // The number a counter's gold label shows.
    static int ShownGold(const THolder<CMoneyCounter>& counter)
    {
        const std::wstring text = counter->GetGoldLabel()->GetText();
        return text.empty() ? -1 : std::stoi(text);
    }
    // Whether a text holding the words is shown over the scene.
    static bool Shows(const THolder<Core::CComponent>& root, const std::wstring& words)
    {
        if (const THolder<Core::CLabel> label = root)
            if (label->IsVisible() && label->GetText().find(words) != std::wstring::npos)
                return true;
        if (const THolder<Core::CContainer> container = root)
            for (const THolder<Core::CComponent>& child : container->GetChildren())
                if (Shows(child, words))
                    return true;
        return false;
    }
};

// Gemtastic, the third gem of a visit, in each scene that has gems: the scene keeps three of its gems,
// and a click on each takes it to the counter.
TEST_F(SampleCollectablesVisit, GemtasticIsWonByClickingTheScenesThreeGems)
{
    for (const wchar_t* scene : { L"ConcessionStand", L"FerrisWheel" }) {
        SCOPED_TRACE(Core::WideToUtf8(scene));
        std::srand(1);
        const THolder<CGameScreen> game = Enter(scene);
        ASSERT_TRUE(game);
        const THolder<CISpyBoard> board = game->GetBoard();
        const int awarded = KudosCounter(Profile(), 6);
        const CISpyScene::ObjectList gems = board->GetScene()->GetObjectsWithData("GemObject");
        EXPECT_EQ(gems.size(), 3u) << "the scene keeps three gems";
        for (const THolder<CISpyGameObject>& gem : gems)
            GlideAndClick(gem);
        bool shown = false;
        for (int i = 0; i < 100 && !shown; ++i) {
            Step();
            shown = Shows(board->GetOverlay(), Core::GetText(L"KUDOS.Gemtastic"));
        }
        EXPECT_TRUE(shown) << "the kudos text rises from the third gem";
        EXPECT_EQ(KudosCounter(Profile(), 6), awarded + 1);
        const auto counted = [&]() {
            int n = 0;
            for (const int kind : board->GetVisitRewards())
                n += kind;
            return n;
        };
        for (int i = 0; i < 300 && counted() < 3; ++i)
            Step();
        EXPECT_EQ(counted(), 3) << "each gem flies to the counter and counts";
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Settle(5);
    }
}

// Each scene's own tokens: the riddle's and the broken item's come out when the player finds the item
// whose word their names hold (the first visit's riddle and broken item, which the scene tables name),
// and a click takes each to the counter; the player's tokens rise by as many. (The interactive item's
// token is not played for here.)
TEST_F(SampleCollectablesVisit, TheScenesOwnTokensComeOutForTheirItemsAndCount)
{
    struct Case {
        const wchar_t* scene;
        const char* riddleToken;
        const char* brokenToken;
    };
    const Case cases[] = {
        { L"PuppetTheatre", "puzzle_candle", "puzzle_mirror" },
        { L"FerrisWheel", "puzzle_candle", "puzzle_mirror" },
        // (the first visit deals the coffee pot's pieces: both pots' pieces lie in every visit)
        { L"ConcessionStand", "puzzle_umbrella", "puzzle_coffeepot" },
        { L"SuvenirShop", "puzzle_hourglass", "puzzle_plate" },
        { L"Carousel", "puzzle_bugle", "puzzle_bulb" },
        { L"TicketBooth", "puzzle_scissors", "puzzle_stool" },
    };
    for (const Case& c : cases) {
        const wchar_t* scene = c.scene;
        SCOPED_TRACE(Core::WideToUtf8(scene));
        std::srand(1);
        const THolder<CGameScreen> game = Enter(scene);
        ASSERT_TRUE(game);
        const THolder<CISpyBoard> board = game->GetBoard();
        const int tokensBefore = Profile().puzzleTokens;
        std::set<std::string> words, tokens;
        for (int round = 0; round < 60 && board->GetBoardState() == BS_Play; ++round) {
            for (const THolder<CISpyGameObject>& reward : OpenRewards(*board)) {
                if (reward->HasAttribute("PuzzleObject")) {
                    const std::string name = reward->GetObjectName();
                    EXPECT_TRUE(std::any_of(words.begin(), words.end(),
                        [&](const std::string& word) { return name.find(word) != std::string::npos; }))
                        << name << " is out before an item of its word was found";
                    tokens.insert(name);
                }
                GlideAndClick(reward);
            }
            std::vector<THolder<CISpyGameObject>> items = board->GetActiveItems();
            std::erase_if(items, [](const THolder<CISpyGameObject>& item) { return item->HasAttribute("Interactive"); });
            if (!items.empty()) {
                const std::vector<std::string> parts = SplitString(items.front()->GetObjectName(), "_", -1);
                GlideAndClick(items.front());
                if (parts.size() > 2 && items.front()->IsInactive())
                    words.insert(parts[1]);
            }
            Settle(10);
        }
        EXPECT_EQ(board->GetBoardState(), BS_Win);
        for (int i = 0; i < 200 && Profile().puzzleTokens < tokensBefore + int(tokens.size()); ++i)
            Step();
        std::string out;
        for (const std::string& token : tokens)
            out += " " + token;
        EXPECT_TRUE(tokens.contains(c.riddleToken))
            << "the riddle's token " << c.riddleToken << " did not come; out:" << out;
        EXPECT_TRUE(tokens.contains(c.brokenToken))
            << "the broken item's token " << c.brokenToken << " did not come; out:" << out;
        EXPECT_EQ(Profile().puzzleTokens, tokensBefore + int(tokens.size()));
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Settle(5);
    }
}

// A won visit with coins: the scene's counter shows the coins found on top of the balance; when the win
// pays the scene's gold into the balance, the counter shows that balance and counts none of it twice, to
// the scene's last frame, and the park's counter goes on from the same number. Gold that an earlier visit
// left unpaid is paid by this win and is counted once.
TEST_F(SampleCollectablesVisit, AWonVisitsCounterShowsTheBalanceTheWinPays)
{
    for (const int earlier : { 0, 20 }) {
        SCOPED_TRACE(earlier);
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        std::srand(1);
        Profile().coins = 1100.0f;
        Profile().boardStates[L"FerrisWheel"].GoldOfScene() = earlier;
        const THolder<CGameScreen> game = Enter(L"FerrisWheel");
        ASSERT_TRUE(game);
        const THolder<CISpyBoard> board = game->GetBoard();
        const THolder<CMoneyCounter> counter = game->GetUI()->GetMoneyCounter();
        ASSERT_TRUE(counter);
        EXPECT_EQ(ShownGold(counter), 1100);

        EXPECT_GT(PlayToTheWin(*board), 0) << "the visit takes coins";
        ASSERT_EQ(board->GetBoardState(), BS_Win);
        // The win is shown until the board's actions are over, and a while longer before the gold is
        // paid; by then the last coin and the last goal's reward have reached the counter. The rewards of
        // the scene's goals are in the balance at once, the coins found wait for the win.
        for (int i = 0; i < 300 && !game->IsLevelEnded(); ++i)
            Step();
        ASSERT_TRUE(game->IsLevelEnded());
        Settle(60);
        const int found = board->GetSceneProgress().GoldOfScene() - earlier;
        EXPECT_GT(found, 0);
        const int before = WholeCoins(Profile().coins);
        EXPECT_EQ(ShownGold(counter), before + found) << "the balance and the coins found, not yet paid";

        // The gold is paid and the scene fades out to the park: the numbers its counter shows, frame by
        // frame, up to the scene's last frame.
        const auto onStack = [&]() {
            const auto& screens = Screens().GetScreens();
            return std::find(screens.begin(), screens.end(), THolder<Core::UI::CScreenBase>(game)) != screens.end();
        };
        std::set<int> shown;
        for (int i = 0; i < 600 && onStack(); ++i) {
            Step();
            if (onStack())
                shown.insert(ShownGold(counter));
        }
        ASSERT_FALSE(onStack()) << "the scene is left for the park";
        const int balance = WholeCoins(Profile().coins);
        EXPECT_EQ(balance, before + earlier + found) << "the scene's gold is paid once";
        EXPECT_EQ(counter->GetShownGold(), balance) << "the counter counts towards the balance";
        ASSERT_FALSE(shown.empty());
        EXPECT_LE(*shown.rbegin(), balance) << "the scene's counter showed more than the balance";
        if (earlier == 0) {
            EXPECT_EQ(shown, std::set<int> { balance }) << "the coins shown are those paid: the number stays";
        }

        THolder<CParkScreen> park;
        for (int i = 0; i < 200 && !park; ++i) {
            Step();
            for (const THolder<Core::UI::CScreenBase>& screen : Screens().GetScreens())
                if (!park)
                    park = screen.Cast<CParkScreen>();
        }
        ASSERT_TRUE(park);
        Settle(60);
        EXPECT_EQ(ShownGold(park->GetParkScreenUI()->GetMoneyCounterPanel()), balance);
    }
    Screens().CloseAllScreens();
    GetTransitionWorker().ClearActions();
    Settle(5);
}

} // namespace
