// Box Stacking and Cards opened from the puzzle selection on the sample data folder, drawn into the
// device's window and read back (needs an X display): the well shows two rows of boxes under the crane,
// the card table its piles and hand. The frames are kept as PNG files in the build's screenshot folder.

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/ScreenManager.h"
#include "minigames/box_stacking/BoxStackingCore.h"
#include "minigames/cards/CardsCore.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/PuzzlesScreen.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/core3/RenderTestHelpers.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

using Core::THolder;
using namespace DeviceShot;

class BoxStackingCardsScreenshot : public Fixture {
protected:
    static void SetUpTestSuite()
    {
        Core::LoadFromFile(g_gameDatabase, (kGameFolder / "gamedata.bin").wstring());
        OpenOnSampleData("Box Stacking and Cards");
    }
    static void TearDownTestSuite()
    {
        CloseSampleData();
        g_gameDatabase = GameDatabase();
    }
    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        Fixture::TearDown();
        CProfileManager::Instance().GetCurrentProfile() = PlayerProfile();
    }
    static Frame StepAll(float dt = 0.05f)
    {
        GetTransitionWorker().UpdateActions(dt);
        return Step(dt);
    }
    static void Save(const Frame& frame, const std::string& name)
    {
        const std::filesystem::path folder = MD3_SCREENSHOT_DIR;
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        RenderTest::Picture picture;
        picture.width = frame.width;
        picture.height = frame.height;
        picture.rgba = frame.rgba;
        for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
            picture.rgba[i] = 255;
        RenderTest::WritePng((folder / name).string(), picture);
    }
    // The selection, then the minigame's first level as its ring button starts it; the frame after the
    // board has settled.
    static THolder<CMiniGameScreen> OpenFromSelection(int type, Frame& shot)
    {
        PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
        profile.minigames = { { type, 0 } };
        profile.puzzleTokens = 1;
        const THolder<CPuzzlesScreen> selection
            = Core::UI::CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
        if (!selection)
            return {};
        for (int i = 0; i < 5; ++i)
            StepAll();
        selection->StartMinigame(type, 0);
        THolder<CMiniGameScreen> game;
        for (int i = 0; i < 60 && !game; ++i) {
            StepAll();
            for (const THolder<Core::UI::CScreenBase>& screen : Core::UI::CScreenManager::Instance().GetScreens())
                if (const THolder<CMiniGameScreen> found = screen.Cast<CMiniGameScreen>())
                    game = found;
        }
        for (int i = 0; i < 40; ++i)
            shot = StepAll();
        return game;
    }
};

TEST_F(BoxStackingCardsScreenshot, BoxStackingOpensFromThePuzzleSelection)
{
    Frame shot;
    const THolder<CMiniGameScreen> game = OpenFromSelection(CBoxStackingCore::kType, shot);
    ASSERT_TRUE(game);
    Save(shot, "minigames-boxstacking.png");
    ExpectDrawn(shot, 0.9);
    const THolder<CBoxStackingCore> core = game->GetCore().Cast<CBoxStackingCore>();
    ASSERT_TRUE(core);
    // The bottom row of boxes against the empty well four rows above it.
    int changed = 0;
    for (int c = 0; c < CBoxStackingCore::kColumns; ++c) {
        const Core::Vector2 box = CBoxStackingCore::CellPosition(c, 15);
        const Core::Vector2 empty = CBoxStackingCore::CellPosition(c, 11);
        const Area a = Area::Centred(box.x, box.y, 40, 40);
        const Area b = Area::Centred(empty.x, empty.y, 40, 40);
        // Compare the two squares pixel by pixel.
        int differ = 0;
        for (int y = 0; y < a.bottom - a.top; ++y)
            for (int x = 0; x < a.right - a.left; ++x) {
                const std::uint8_t* p = &shot.rgba[(std::size_t(a.top + y) * shot.width + std::size_t(a.left + x)) * 4];
                const std::uint8_t* q = &shot.rgba[(std::size_t(b.top + y) * shot.width + std::size_t(b.left + x)) * 4];
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24)
                    ++differ;
            }
        changed += differ > (a.Size() / 4) ? 1 : 0;
    }
    EXPECT_GE(changed, 7) << "the boxes of the bottom row are not drawn";
}

TEST_F(BoxStackingCardsScreenshot, CardsOpensFromThePuzzleSelection)
{
    Frame shot;
    const THolder<CMiniGameScreen> game = OpenFromSelection(CCardsCore::kType, shot);
    ASSERT_TRUE(game);
    Save(shot, "minigames-cards.png");
    ExpectDrawn(shot, 0.9);
    const THolder<CCardsCore> core = game->GetCore().Cast<CCardsCore>();
    ASSERT_TRUE(core);
    // Every hand card shows a face of several colours.
    for (int slot = 0; slot < CCardsCore::kHandSize; ++slot) {
        const Core::Vector2 card = core->GetHandPlace(slot);
        const auto [covered, colours] = Coverage(shot, Area::Centred(card.x, card.y, 120, 180), 2);
        EXPECT_GE(colours, 3u) << "hand card " << slot << " is not drawn";
    }
}

} // namespace
