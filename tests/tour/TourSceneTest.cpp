// The tour's hidden-object scene: a seek-and-sprint round from the main menu, on the sample data, with
// its cards, quest list and tutorials. Every screen on the stack is held to the screen rules at each
// stop.

#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileRewards.h"
#include "anims/hidden_object/ItemNameAnim.h"
#include "core3/Label.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyGameObject.h"
#include "ispy/screens/GameScreen.h"
#include "tests/tour/TourFixture.h"

#include <map>


namespace {

class TourScene : public Tour::TourFixture { };

// A player who has opened every scene: the sprint levels, a round's progress, its first scene with its
// cards, quest list, money counter and tutorials.
TEST_F(TourScene, ASprintRoundsFirstScene)
{
    // A player who has opened every scene (as play in the park opens them), there from the start.
    CProfileManager& profiles = CProfileManager::Instance();
    ASSERT_TRUE(profiles.CreateProfile(L"Cy", false));
    ASSERT_TRUE(profiles.SelectProfile(L"Cy", true));
    PlayerProfile& player = profiles.GetCurrentProfile();
    for (const auto& [name, scene] : std::map(player.sceneTable))
        UnlockScene(player, name);
    ASSERT_NO_FATAL_FAILURE(ToTheMainMenu("Cy"));
    ClickOn(Named(L"ButtonSprint"));
    ASSERT_TRUE(UntilTop("CSeekAndSprintScreen")) << Controls();
    // The levels after the first are locked: each lock falls over its level's name and time, which are
    // judged with the lock put aside.
    std::vector<ScreenRules::Exempt> locked;
    for (const wchar_t* level : { L"SeekAndSprintButton_1", L"SeekAndSprintButton_2", L"SeekAndSprintButton_3",
             L"SeekAndSprintButton_4" })
        locked.push_back({ level, "a locked level's lock covers its name and time", false, L"Lock" });
    Look("the sprint levels", locked);

    ClickOn(Named(L"SeekAndSprintButton_0"));
    ASSERT_TRUE(Until([] { return Top().find("CSeekProgressScreen") != std::string::npos; })) << Controls();
    Frames(1.0f);
    Look("the sprint round's progress");
    ASSERT_TRUE(Until([] { return Top().find("CGameScreen") != std::string::npos; }, 60.0f)) << Controls();
    Frames(4.0f);
    Look("a scene of the round, its first tutorial");
    ClickOn(Named(L"ClickToClose"));
    Frames(2.0f);
    Look("a scene of the round, its next tutorial");
    ClickOn(Named(L"ClickToClose"));
    Frames(2.0f);
    Look("a scene of the round, its tutorials closed");
    // What the scene keeps hidden outside a clutter scene stays hidden through the looks, which put each
    // screen aside and back.
    EXPECT_FALSE(Shown(L"ItemsCounterLbl"));
    EXPECT_FALSE(Shown(L"ClutterHintLbl"));

    // An item of a word card found by the hand: its name rises over the scene, looked at while it stands
    // at full opacity.
    const Core::THolder<ISpy::CGameScreen> game = TopScreen<ISpy::CGameScreen>();
    ASSERT_TRUE(game && game->GetBoard()) << Controls();
    Core::THolder<CISpyGameObject> item;
    std::string ids;
    for (const Core::THolder<CISpyGameObject>& findable : game->GetBoard()->GetFindableObjects())
        ids += " " + findable->GetItemId() + (VisibleTexts::detail::ShowsWithParents(*findable) ? "" : " (hidden)");
    for (const Core::THolder<CISpyGameObject>& findable : game->GetBoard()->GetFindableObjects())
        for (const char* kind : { "hat", "pear" })
            if (!item && findable->GetItemId() == kind && VisibleTexts::detail::ShowsWithParents(*findable))
                item = findable;
    ASSERT_TRUE(item) << "no word card's item among the scene's findable items:" << ids;
    ClickOn(Core::THolder<Core::CComponent>(item->GetObjectChild()));
    const auto risingName = [&]() -> Core::THolder<Core::CLabel> {
        const Core::THolder<Core::CComponent> name = Find(Core::THolder<Core::CContainer>(game->GetBoard()->GetOverlay()),
            [](Core::CComponent& c) { return dynamic_cast<Anims::CItemNameAnim*>(&c) != nullptr; });
        const Core::THolder<Anims::CItemNameAnim> anim = name.Cast<Anims::CItemNameAnim>();
        return anim ? anim->GetLabel() : Core::THolder<Core::CLabel>();
    };
    ASSERT_TRUE(Until([&] {
        const Core::THolder<Core::CLabel> label = risingName();
        return label && !label->GetText().empty() && label->GetGlobalOpacity() > 0.95f;
    }, 5.0f)) << "no found item's name rose at full opacity";
    Look("a scene of the round, an item found, its name rising");
}

} // namespace
