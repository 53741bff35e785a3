// Four Elements opened from the puzzle selection on the sample data folder, drawn into the device's
// window and read back (needs an X display): the board shows its four base elements. The frame is
// kept as a PNG file in the build's screenshot folder.

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/GameDataLoader.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "minigames/four_elements/FourElementsCore.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/PuzzlesScreen.h"
#include "tests/core3/DeviceScreenshot.h"

namespace {

using Core::THolder;

// Pixels that differ clearly between two equal-sized areas of one frame.
int Differing(const DeviceShot::Frame& frame, const DeviceShot::Area& a, const DeviceShot::Area& b)
{
    int differing = 0;
    for (int y = 0; y < a.bottom - a.top; ++y)
        for (int x = 0; x < a.right - a.left; ++x) {
            const std::uint8_t* p = &frame.rgba[(std::size_t(a.top + y) * frame.width + std::size_t(a.left + x)) * 4];
            const std::uint8_t* q = &frame.rgba[(std::size_t(b.top + y) * frame.width + std::size_t(b.left + x)) * 4];
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24)
                ++differing;
        }
    return differing;
}

class FourElementsScreenshot : public DeviceShot::Fixture {
protected:
    static void SetUpTestSuite()
    {
        OpenOnSampleData("Four Elements");
        Core::LoadFromFile(g_gameDatabase, (DeviceShot::kGameFolder / "gamedata.bin").wstring());
    }
    static void TearDownTestSuite()
    {
        g_gameDatabase = GameDatabase();
        CloseSampleData();
    }
    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        DeviceShot::Fixture::TearDown();
        Core::CUpdaterList::Instance().Clear();
        CProfileManager::Instance().GetCurrentProfile() = PlayerProfile();
    }
    static DeviceShot::Frame Pass()
    {
        GetTransitionWorker().UpdateActions(0.05f);
        return Step();
    }
    static void Save(const DeviceShot::Frame& frame, const std::string& name)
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
};

TEST_F(FourElementsScreenshot, TheBoardOpensFromThePuzzleSelection)
{
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    profile.minigames = { { CFourElementsCore::kType, 0 } };
    profile.puzzleTokens = 1;
    const THolder<CPuzzlesScreen> selection
        = Core::UI::CScreenBase::Create(Core::MakeFactory<CPuzzlesScreen>()).Cast<CPuzzlesScreen>();
    ASSERT_TRUE(selection);
    for (int i = 0; i < 5; ++i)
        Pass();
    selection->StartMinigame(CFourElementsCore::kType, 0);
    THolder<CMiniGameScreen> game;
    for (int i = 0; i < 60 && !game; ++i) {
        Pass();
        for (const THolder<Core::UI::CScreenBase>& screen : Core::UI::CScreenManager::Instance().GetScreens())
            if (const THolder<CMiniGameScreen> found = screen.Cast<CMiniGameScreen>())
                game = found;
    }
    ASSERT_TRUE(game);
    DeviceShot::Frame frame;
    for (int i = 0; i < 30; ++i)
        frame = Pass();
    Save(frame, "minigames-four-elements.png");
    // The sample board picture is an ellipse: the window's corners stay clear.
    DeviceShot::ExpectDrawn(frame, 0.75);

    // Each base element's card stands out from the empty stretch of its row further right.
    const THolder<CFourElementsCore> core = game->GetCore().Cast<CFourElementsCore>();
    ASSERT_TRUE(core);
    for (const CFourElementsCore::Element& element : core->GetBoardElements()) {
        const Core::Vector2 at = element->GetPosition();
        const DeviceShot::Area card = DeviceShot::Area::Centred(at.x, at.y, 60, 60);
        const DeviceShot::Area empty = DeviceShot::Area::Centred(at.x + 500.0f, at.y, 60, 60);
        EXPECT_GT(Differing(frame, card, empty), card.Size() / 2) << "the card of type " << element->GetType() << " is not drawn";
    }
}

} // namespace
