// The scene animations strategy on a board: placeholders become looping effects, light rays pulse in
// step, decorations follow the park's upgrade level, and netbook mode hides and stills them.

#include "ispy/strategies/SceneAnimationsStrategy.h"

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Emitter.h"
#include "core3/Log.h"
#include "ispy/board/ISpyBoard.h"
#include "tests/ispy/IspyTestHelpers.h"
#include "tests/ispy/board/BoardTestHelpers.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using BoardTest::MakeObject;
using Core::THolder;
using namespace ISpy;

// Builds a small board from named objects, lets the scene animations strategy set itself up on it,
// and checks what the strategy made of them. The current player's profile and the log stream are
// global, so each test works on the real profile, which is copied before the test and put back
// after it. A test sets the profile first and then calls Start, because the strategy meets those
// values while the board initialises it. Results are read from the strategy's effects layer and
// light rays, and from which names the board still finds.
class SceneAnimationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Core::SetLogStream(&logLines);
        saved = Profile();
        IspyTest::LoadAnimations({ L"LightEffect" });
    }
    void TearDown() override
    {
        // A test may end without a board: the decorations test drops its own after each case.
        if (board)
            board->Shutdown();
        board = {};
        strategy = {};
        IspyTest::ClearAnimations();
        // Profile() returns a reference, so this assignment writes the saved copy back into the
        // manager's current profile and no change reaches the next test.
        Profile() = saved;
        // The log stream is a member of the fixture, so the global pointer to it has to go before
        // the fixture is destroyed.
        Core::SetLogStream(nullptr);
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }
    // The scene name goes to the strategy alone; the board is built as Bazaar whatever is passed.
    void Start(std::initializer_list<THolder<CISpyGameObject>> objects, const std::string& scene = "Bazaar")
    {
        board = THolder<CISpyBoard>(new CISpyBoard(L"Bazaar"));
        board->SetScene(BoardTest::MakeScene(objects));
        strategy = THolder<CSceneAnimationsStrategy>(new CSceneAnimationsStrategy(scene));
        board->AddStrategy(strategy);
        while (!board->InitNextStrategy()) { }
    }
    bool Listed(const std::string& name) { return board->HasObjectNamed(name); }

    std::ostringstream logLines;
    PlayerProfile saved;
    THolder<CISpyBoard> board;
    THolder<CSceneAnimationsStrategy> strategy;
};

TEST_F(SceneAnimationsTest, PlaceholdersBecomeEffectsAndRaysPulseInStep)
{
    Start({ MakeObject("place_HO_fire`left", {}, 300, 200), MakeObject("place_rainbow_1", {}),
        MakeObject("effect_ray_1", {}), MakeObject("effect_ray_2", {}), MakeObject("food_apple_1", {}) });
    EXPECT_FALSE(Listed("place_HO_fire`left")) << "a placeholder can no longer be found";
    EXPECT_TRUE(Listed("place_rainbow_1")) << "the rainbow fish's places are left alone";
    EXPECT_TRUE(Listed("food_apple_1"));
    const THolder<Core::CContainer> effects = strategy->GetEffectsLayer();
    // ASSERT rather than EXPECT, since front() below needs a child. The count of one also shows
    // that the rainbow place got no effect.
    ASSERT_EQ(effects->GetChildren().size(), 1u);
    const auto emitter = effects->GetChildren().front().Cast<Core::CEmitter>();
    ASSERT_TRUE(emitter);
    EXPECT_FLOAT_EQ(emitter->GetPosition().x, 300);

    ASSERT_EQ(strategy->GetLightRays().size(), 2u);
    for (const auto& ray : strategy->GetLightRays()) {
        const THolder<Core::CAnimator> animator = ray->GetVisual()->GetAnimator();
        ASSERT_TRUE(animator);
        EXPECT_TRUE(animator->IsPlaying());
        EXPECT_FLOAT_EQ(animator->GetTime(), 0.0f) << "every ray starts its cycle together";
        EXPECT_EQ(ray->GetVisual()->GetChildren().front()->GetName(), L"tempComponent0");
    }
}

TEST_F(SceneAnimationsTest, NetbookModeHidesEffectsAndStillsRaysUntilSwitchedOff)
{
    Profile().netbookMode = true;
    Start({ MakeObject("place_HO_fire", {}), MakeObject("effect_ray_1", {}) });
    // The animator is held across the event, so the checks below show that this same animator
    // starts again, from time zero.
    const THolder<Core::CAnimator> ray = strategy->GetLightRays().front()->GetVisual()->GetAnimator();
    EXPECT_FALSE(strategy->GetEffectsLayer()->IsVisible());
    EXPECT_FALSE(ray->IsPlaying());
    Profile().netbookMode = false;
    board->SendEvent(BE_NetbookModeChanged);
    EXPECT_TRUE(strategy->GetEffectsLayer()->IsVisible());
    EXPECT_TRUE(ray->IsPlaying());
    EXPECT_FLOAT_EQ(ray->GetTime(), 0.0f);
}

TEST_F(SceneAnimationsTest, DecorationsStayOnlyForTheParksUpgradeLevel)
{
    struct Case {
        int16_t level;
        std::vector<bool> kept; // decoration_0, _1_a, _2, _3, decoration
    };
    // Level 2 keeps decoration_2 and drops 0, 1_a and 3. Level -1 keeps decoration_0, as level 0
    // would by number. The unnumbered decoration stays in both cases.
    for (const Case& c : { Case { 2, { false, false, true, false, true } }, Case { -1, { true, false, false, false, true } } }) {
        // The level is the fourth entry, index 3, of list 1.
        Profile().shortLists[1] = { 0, 0, 0, c.level };
        Start({ MakeObject("decoration_0", {}), MakeObject("decoration_1_a", {}), MakeObject("decoration_2", {}),
            MakeObject("decoration_3", {}), MakeObject("decoration", {}) });
        const char* names[] = { "decoration_0", "decoration_1_a", "decoration_2", "decoration_3", "decoration" };
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(Listed(names[i]), bool(c.kept[i])) << names[i] << " at level " << c.level;
        board->Shutdown();
        board = {};
    }
}

TEST_F(SceneAnimationsTest, ASceneWithATextOverlayGetsIt)
{
    Start({}, "Rollercoaster");
    std::size_t texts = 0;
    // The overlay is recognised by its position, not by a name. The && binds tighter than the ?:,
    // so a child counts when both coordinates match.
    for (const auto& child : board->GetScene()->GetChildren())
        texts += child->GetPosition().x == 840.0f && child->GetPosition().y == 525.0f ? 1 : 0;
    EXPECT_EQ(texts, 1u);
    board->Shutdown();
    Start({}, "Bazaar");
    texts = 0;
    // Comparing x alone is the wider test for absence: a child at 840 with any y would fail it.
    for (const auto& child : board->GetScene()->GetChildren())
        texts += child->GetPosition().x == 840.0f ? 1 : 0;
    EXPECT_EQ(texts, 0u) << "no overlay registered for that scene";
}

} // namespace
