// Hidden-object scenes played as a player plays them: entered through the scene loading screen onto the
// running screen stack, then, frame by frame through the input manager, a miss and a click on every item
// of the shopper cards, on the coin and token the finds reveal and on the gem, until the cards are empty
// and the board is won; a clutter scene played pair by pair to its end; a clutter scene without its items
// file refused cleanly.

#include "anims/hidden_object/ISpyScreenUI.h"
#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Device.h"
#include "core3/Log.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TextureResource.h"
#include "core3/TransitionQueue.h"
#include "core3/Xml/SceneCache.h"
#include "ispy/GameProgress.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/screens/GameScreen.h"
#include "ispy/strategies/ClutterStrategy.h"
#include "screens/SceneLoadingScreen.h"
#include "tests/core3/MediaTestHelpers.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Core::THolder;
using ISpy::CISpyBoard;

// The loading screen with the scene's pictures read at once on the main thread (no loader thread), so
// that the items answer hit tests by their pixels from the first frame.
class CLoadAtOnce : public CSceneLoadingScreen {
protected:
    Core::CEvent0* QueueImages(std::list<std::string>& names, float*) override
    {
        for (const std::string& name : names)
            Core::CDevice::Instance().GetSheet(name)->Load();
        return nullptr;
    }
    float RestartClock() override { return 0.05f; }
};

struct Layer {
    std::string name;
    int x, y, w, h, depth;
    std::vector<std::string> tags;
};

class ScenePlayTest : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        std::string pattern = (fs::temp_directory_path() / "md3-sceneplay-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        root = pattern;
        previous = fs::current_path();
        fs::current_path(root);
        Core::SetLogStream(&log);
        Profiles().GetCollection() = ProfileCollection {};
        std::srand(11);
    }

    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        UiFixture::TearDown();
        CGameProgress::Instance().CurrentScene().clear();
        Profiles().GetCollection() = ProfileCollection {};
        Core::SetLogStream(nullptr);
        fs::current_path(previous);
        fs::remove_all(root);
    }

    static CProfileManager& Profiles() { return CProfileManager::Instance(); }

    // A scene file with one opaque picture per layer (hidden-object pictures carry a 4-pixel border),
    // every item tagged as listed, and one card per item whose name begins with "i_".
    static void WriteScene(const std::string& file, const std::string& folder, const std::vector<Layer>& layers)
    {
        fs::create_directories(fs::path(file).parent_path());
        fs::create_directories(folder);
        std::ostringstream xml;
        xml << "<Scene><Layers>";
        for (const Layer& l : layers) {
            xml << "<Layer name=\"" << l.name << "\" opacity=\"1\" layerwidth=\"" << l.w << "\" layerheight=\""
                << l.h << "\" filename=\"" << l.name << ".png\" layer=\"" << l.depth << "\" posX=\"" << l.x
                << "\" posY=\"" << l.y << "\"/>";
            MediaTest::WritePng(folder + l.name + ".png", unsigned(l.w + 8), unsigned(l.h + 8), sf::Color(200, 150, 90));
        }
        xml << "</Layers><AdditionalData><Items>";
        for (const Layer& l : layers) {
            xml << "<Item Name=\"" << l.name << "\">";
            for (const std::string& tag : l.tags)
                xml << "<Attribute Name=\"" << tag << "\"/>";
            xml << "</Item>";
        }
        xml << "</Items><Cards>";
        for (const Layer& l : layers)
            if (l.name.rfind("i_", 0) == 0)
                xml << "<Card><Captions><Caption>" << l.name << "</Caption></Captions><Items><Item>" << l.name
                    << "</Item></Items></Card>";
        xml << "</Cards></AdditionalData></Scene>";
        std::ofstream(file) << xml.str();
    }

    // The scene loading screen opens the scene and hands over; the hidden-object screen is on the stack.
    THolder<ISpy::CGameScreen> Enter(const std::wstring& scene)
    {
        CGameProgress::Instance().CurrentScene() = scene;
        const THolder<CLoadAtOnce> loading
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CLoadAtOnce>()).Cast<CLoadAtOnce>();
        EXPECT_TRUE(loading);
        if (!loading)
            return {};
        const THolder<ISpy::CGameScreen> game = loading->GetGameScreen();
        for (int i = 0; i < 200 && !OnStack(game); ++i)
            Step();
        EXPECT_TRUE(OnStack(game));
        Run(0.5f); // the fade in and the level start
        return game;
    }

    void Step(float dt = 0.05f)
    {
        Frame({}, dt);
        GetTransitionWorker().UpdateActions(dt);
    }
    void Run(float seconds)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f)
            Step();
    }
    bool OnStack(const THolder<Core::UI::CScreenBase>& s) const
    {
        const auto& screens = Screens().GetScreens();
        return s && std::find(screens.begin(), screens.end(), s) != screens.end();
    }
    // Where the object lies on the screen (the scene is drawn 1:1, mirrored or not).
    static Core::Vector2 OnScreen(const THolder<CISpyGameObject>& object)
    {
        return object->LocalToGlobal(Core::Vector2(0.0f, 0.0f));
    }
    // A spot of the play area where no clickable object and no part of the interface lies.
    Core::Vector2 FreeSpot(const ISpy::CGameScreen& game, const CISpyBoard& board)
    {
        for (float y = 60.0f; y < 800.0f; y += 40.0f)
            for (float x = 60.0f; x < 1620.0f; x += 40.0f) {
                const Core::Vector2 p(x, y);
                bool free = !const_cast<ISpy::CGameScreen&>(game).GetUI()->HitTest(p);
                for (const auto& object : board.GetScene()->GetObjects())
                    free = free && !(object->HasAttribute("ClickableObject") && object->HitTest(p));
                if (free)
                    return p;
            }
        ADD_FAILURE() << "no free spot";
        return Core::Vector2(840.0f, 400.0f);
    }
    // A click at a point of the screen.
    void ClickAt(const Core::Vector2& at)
    {
        MoveTo(at.x, at.y);
        Frame({ UiTest::Press() });
        Frame({ UiTest::Release() });
        GetTransitionWorker().UpdateActions(0.02f);
    }
    void ClickOn(const THolder<CISpyGameObject>& object) { ClickAt(OnScreen(object)); }

    // The coins, tokens and gems lying open in the scene.
    static std::vector<THolder<CISpyGameObject>> OpenRewards(const CISpyBoard& board)
    {
        std::vector<THolder<CISpyGameObject>> open;
        for (const auto& object : board.GetScene()->GetObjects())
            if (object->IsVisible() && !object->IsInactive()
                && (object->HasAttribute("GoldObject") || object->HasAttribute("PuzzleObject")
                    || object->HasAttribute("GemObject")))
                open.push_back(object);
        return open;
    }

    fs::path root, previous;
    std::ostringstream log;
};

TEST_F(ScenePlayTest, APlainSceneIsWonByFindingEveryItemOnTheCards)
{
    const std::vector<std::string> find { "ClickableObject", "GameObject", "FoodItem" };
    std::vector<Layer> layers { { "background", 0, 0, 1680, 855, 0, {} } };
    const char* kinds[] = { "cup", "book", "lamp", "vase", "hat", "key", "bell", "fan", "horn" };
    for (int slot = 1; slot <= 9; ++slot) {
        const std::string kind = kinds[slot - 1];
        layers.push_back({ "i_" + kind + "_a" + std::to_string(slot), 60 + 180 * (slot - 1), 100, 80, 60, 10, find });
        layers.push_back({ "i_" + kind + "_b" + std::to_string(slot), 60 + 180 * (slot - 1), 400, 80, 60, 10, find });
    }
    layers.push_back({ "gold_cup_a1", 300, 700, 40, 40, 40, { "ClickableObject", "GoldObject" } });
    layers.push_back({ "gold_cup_b1", 360, 700, 40, 40, 40, { "ClickableObject", "GoldObject" } });
    layers.push_back({ "puzzle_book", 500, 700, 40, 40, 40, { "ClickableObject", "PuzzleObject" } });
    layers.push_back({ "gem_2_green", 700, 700, 40, 40, 40, { "ClickableObject", "GemObject" } });
    WriteScene("Scenes/Yard/Yard_1.xml", "Scenes/Yard/", layers);
    Profiles().GetCurrentProfile().puzzleLevelStates.erase(L"Yard"); // a first visit: not mirrored
    const int tokensBefore = Profiles().GetCurrentProfile().puzzleTokens;

    const THolder<ISpy::CGameScreen> game = Enter(L"Yard");
    ASSERT_TRUE(game);
    const THolder<CISpyBoard> board = game->GetBoard();
    ASSERT_EQ(board->GetBoardState(), ISpy::BS_Play);
    ASSERT_EQ(board->GetScene()->GetObjectsWithData("FoodItem").size(), 9u) << "one variant of each slot stays";
    Run(0.5f); // the first cards slide in
    ASSERT_FALSE(board->GetActiveItems().empty());
    const size_t objects = board->GetScene()->GetObjects().size();

    ClickAt(Core::Vector2(1640, 820)); // nothing there
    Run(0.2f);
    EXPECT_EQ(board->GetScene()->GetObjects().size(), objects) << "a miss finds nothing";

    int found = 0;
    int rewards = 0;
    for (int round = 0; round < 80 && board->GetBoardState() == ISpy::BS_Play; ++round) {
        for (const auto& reward : OpenRewards(*board)) {
            ClickOn(reward);
            ++rewards;
        }
        const std::vector<THolder<CISpyGameObject>> items = board->GetActiveItems();
        if (!items.empty()) {
            ClickOn(items.front());
            EXPECT_TRUE(items.front()->IsInactive()) << items.front()->GetObjectName();
            ++found;
        }
        Run(0.3f);
    }
    EXPECT_EQ(board->GetBoardState(), ISpy::BS_Win) << log.str();
    EXPECT_EQ(found, 9) << "every card item once, and only those";
    EXPECT_GE(rewards, 3) << "the cup's coin, the book's token and the gem";
    Run(2.5f); // the last flights arrive; the board's queued actions end
    EXPECT_EQ(board->GetSceneProgress().GoldOfScene(), 5 + 5) << "the coin and the gem's gold";
    EXPECT_EQ(Profiles().GetCurrentProfile().puzzleTokens, tokensBefore + 1);
    EXPECT_EQ(Profiles().GetCurrentProfile().rewardBalances[1], 1) << "a gem of kind 2";

    // The visit as the bonus screen's statistics page counts it, cell by cell of the profile's statistics.
    const LifetimeStatistics& page = Profiles().GetCurrentProfile().statistics;
    const struct {
        std::size_t cell;
        int count;
        const char* line;
    } lines[] = { { 16, 1, "scenes played" }, { 20, 1, "scenes completed" }, { 12, 1, "gems collected" },
        { 17, 1, "puzzle tokens collected" }, { 28, 9, "cards completed" } };
    for (const auto& line : lines)
        EXPECT_EQ(page.values[line.cell], line.count) << line.line;
    EXPECT_GT(page.value10, 0.0f) << "the fastest scene";
}

TEST_F(ScenePlayTest, AClutterSceneIsPlayedPairByPairToItsEnd)
{
    // Twelve item types (one of them twice), a coin and a gem, in the shared items file.
    std::vector<Layer> layers { { "background", 0, 0, 1680, 855, 0, {} } };
    for (int i = 0; i < 12; ++i)
        layers.push_back({ "i_thing" + std::to_string(i) + "_1", 0, 0, 60, 50, 10, {} });
    layers.push_back({ "i_thing3_2", 0, 0, 60, 50, 10, {} });
    layers.push_back({ "gold_clutter_1", 0, 0, 40, 40, 10, {} });
    WriteScene("data/clutterItems.xml", "Scenes/", layers);
    Profiles().GetCurrentProfile().puzzleLevelStates[L"ClutterTest"].value3 = 2; // mirrored at times
    const THolder<ISpy::CGameScreen> game = Enter(L"ClutterTest");
    ASSERT_TRUE(game);
    const THolder<CISpyBoard> board = game->GetBoard();
    ASSERT_TRUE(board->IsClutterScene());
    EXPECT_NE(log.str().find("clutter dubliecate item  thing3"), std::string::npos);
    // Twelve items with their copies, piled: the player takes the topmost of a pair where both show.
    const auto pairs = [&]() {
        std::map<std::string, std::vector<THolder<CISpyGameObject>>> byName;
        for (const auto& object : board->GetScene()->GetObjectsWithData("Interactive"))
            if (!object->IsInactive())
                byName[object->GetObjectName()].push_back(object);
        return byName;
    };
    ASSERT_EQ(pairs().size(), 12u);
    int removed = 0;
    for (int round = 0; round < 40 && board->GetBoardState() == ISpy::BS_Play; ++round) {
        // The pair whose two pieces are both the topmost at their own centre.
        bool clicked = false;
        for (const auto& [name, pieces] : pairs()) {
            if (pieces.size() != 2)
                continue;
            const auto top = [&](const THolder<CISpyGameObject>& o) {
                THolder<CISpyGameObject> best;
                for (const auto& each : board->GetScene()->GetObjects())
                    if (each->HasAttribute("ClickableObject") && (!best || each->GetDepth() > best->GetDepth())
                        && each->HitTest(OnScreen(o)))
                        best = each;
                return best == o;
            };
            if (!top(pieces[0]) || !top(pieces[1]))
                continue;
            ClickOn(pieces[0]);
            ClickOn(pieces[1]);
            clicked = true;
            ++removed;
            break;
        }
        if (!clicked) {
            // Drag the topmost piece of some pair off into the free strip at the bottom of the play area.
            const auto all = pairs();
            const auto& piece = all.begin()->second.front();
            const Core::Vector2 spot = FreeSpot(*game, *board);
            MoveTo(OnScreen(piece).x, OnScreen(piece).y);
            Frame({ UiTest::Press() });
            MoveTo(spot.x, spot.y);
            Frame();
            Frame({ UiTest::Release() });
        }
        Run(1.1f);
    }
    EXPECT_EQ(removed, 10) << "a first visit asks for ten pairs";
    EXPECT_EQ(board->GetBoardState(), ISpy::BS_Win);
    Run(2.0f);
    EXPECT_NE(log.str().find("RemovePair "), std::string::npos);
}

TEST_F(ScenePlayTest, AClutterSceneWithoutItsItemsFileIsRefusedCleanly)
{
    const THolder<ISpy::CGameScreen> game = Enter(L"ClutterMissing");
    ASSERT_TRUE(game);
    const THolder<CISpyBoard> board = game->GetBoard();
    EXPECT_NE(log.str().find("has no objects"), std::string::npos) << log.str();
    EXPECT_TRUE(board->GetScene()->GetObjects().empty());
    Run(0.5f);
    ClickAt(Core::Vector2(800, 400));
    Run(2.5f);
    EXPECT_NE(board->GetBoardState(), ISpy::BS_Lost);
}

} // namespace
