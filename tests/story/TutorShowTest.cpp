// The tutorial overlay: which requests it takes, once per profile, the tutorials switch, the queue and
// urgent requests, the hide timing, where the scroll stands beside its target, and clicks on the scroll.

#include "story/TutorShow.h"

#include "anims/images/ImageCatalogue.h"
#include "anims/menus/MoreInfoButton.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Container.h"
#include "core3/Delegate.h"
#include "core3/Label.h"
#include "core3/UpdaterList.h"
#include "core3/UI/ControlBase.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Core::THolder;

// Drives one tutorial overlay per test against the global current profile. Requests go in through
// ShowTutorial, the overlay's events come back through two delegates into vectors of ids, and Run
// supplies the time that showing, hiding and waiting take. The profile is shared by the whole
// process, so it is reset both before and after each test. Its shownTutorials set is what makes an
// id refused a second time, so the tests read and erase entries there directly.
class TutorShowTest : public ::testing::Test {
public:
    void OnShown(int id) { shown.push_back(id); }
    void OnInterrupted(int id) { interrupted.push_back(id); }

protected:
    // The scroll's pictures are hit by their rectangles, as the catalogue declares them.
    static void SetUpTestSuite() { InitImageCatalogue(); }
    void SetUp() override
    {
        Profile() = PlayerProfile();
        Profile().showTutorials = true;
        parent = Core::CContainer::Create();
        owner = THolder<Core::UI::CControlBase>(new Core::UI::CControlBase());
        show = CTutorShow::Create();
        show->Init(parent, owner, {}, {});
        // The delegates are bound to this fixture object. The test framework builds a new one for
        // each test, so both vectors start empty.
        show->GetShownEvent().Add(Core::CMethodDelegate1<TutorShowTest, void, int>::Create(this, &TutorShowTest::OnShown));
        show->GetInterruptedEvent().Add(
            Core::CMethodDelegate1<TutorShowTest, void, int>::Create(this, &TutorShowTest::OnInterrupted));
    }
    void TearDown() override
    {
        show = {};
        parent->Remove(false);
        owner->Remove(false);
        // The updater list is a singleton, so it is emptied here to keep this test's updaters from
        // running in the next one.
        Core::CUpdaterList::Instance().Clear();
        Profile() = PlayerProfile();
    }
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }
    // Advances in frames of 0.01 s, actions before the update. The 0.0001 s of slack keeps
    // rounding in the summed time from adding a frame: 0.46 gives 46 steps.
    void Run(float seconds)
    {
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) {
            show->UpdateActions(0.01f);
            show->Update(0.01f);
        }
    }

    THolder<Core::CContainer> parent;
    THolder<Core::UI::CControlBase> owner;
    THolder<CTutorShow> show;
    std::vector<int> shown;
    std::vector<int> interrupted;
};

TEST_F(TutorShowTest, ANumberIsShownOnceAndRefusedAfterwardsOrWhileTutorialsAreOff)
{
    EXPECT_TRUE(show->ShowTutorial(26, 0, 0, false, 0));
    EXPECT_EQ(shown, (std::vector<int> { 26 }));
    EXPECT_TRUE(Profile().shownTutorials.contains(26));
    EXPECT_EQ(show->GetScroll()->GetParent(), parent) << "a number that is neither map nor centred: the parent";
    EXPECT_FALSE(show->GetScroll()->GetText()->GetText().empty());
    // The first run passes the half second in which hiding is refused. The second lets the hide
    // end, so the refusal below comes from the record and not from a busy overlay.
    Run(0.6f);
    EXPECT_TRUE(show->HideCurrentTutorial(false));
    Run(0.6f);
    EXPECT_FALSE(show->ShowTutorial(26, 0, 0, false, 0)) << "seen before";

    struct Case {
        int id;
        bool recorded;
    };
    Profile().showTutorials = false;
    // With tutorials off all four are refused, but 27 is still recorded as seen, which is why it
    // stays refused once they are on again.
    for (const Case c : { Case { 27, true }, Case { 35, false }, Case { 119, false }, Case { 120, false } }) {
        SCOPED_TRACE(c.id);
        EXPECT_FALSE(show->ShowTutorial(c.id, 0, 0, false, 0));
        EXPECT_EQ(Profile().shownTutorials.contains(c.id), c.recorded);
    }
    EXPECT_EQ(shown.size(), 1u);
    Profile().showTutorials = true;
    EXPECT_FALSE(show->ShowTutorial(27, 0, 0, false, 0)) << "switching tutorials on does not bring it back";
    // Neither number was requested before and tutorials are on, so the refusal comes from the
    // number itself.
    EXPECT_FALSE(show->ShowTutorial(123, 0, 0, false, 0));
    EXPECT_FALSE(show->ShowTutorial(-1, 0, 0, false, 0));
}

TEST_F(TutorShowTest, HidingWaitsForTheShowAndTheNextComesAfterTheHideClip)
{
    ASSERT_TRUE(show->ShowTutorial(26, 0, 0, false, 0));
    // True means accepted, not shown: 28 waits, and its shown event comes only after 26 has been
    // hidden.
    ASSERT_TRUE(show->ShowTutorial(28, 0, 0, false, 0));
    EXPECT_FALSE(show->ShowTutorial(28, 0, 0, false, 0)) << "already waiting behind the one on screen";
    EXPECT_FALSE(show->HideTutorial(26, false)) << "not yet shown for half a second";
    // 0.46 s and then 0.06 s more bracket the half second: still refused after 46 steps, accepted
    // after 52.
    Run(0.46f);
    EXPECT_FALSE(show->HideTutorial(26, false));
    Run(0.06f);
    EXPECT_FALSE(show->HideTutorial(28, false)) << "not the one on screen";
    EXPECT_TRUE(show->HideTutorial(26, true));
    // The current id is cleared as soon as the hide is accepted, while the hide clip still runs.
    EXPECT_EQ(show->GetCurrentId(), -1);
    Run(0.46f);
    EXPECT_EQ(shown, (std::vector<int> { 26 }));
    Run(0.06f);
    EXPECT_EQ(shown, (std::vector<int> { 26, 28 }));
    EXPECT_EQ(show->GetCurrentId(), 28);
}

TEST_F(TutorShowTest, AnUrgentRequestCutsInHalfASecondLaterOrAtOnce)
{
    ASSERT_TRUE(show->ShowTutorial(111, 0, 0, true, 0));
    EXPECT_EQ(shown, (std::vector<int> { 111 })) << "nothing up, no delay: at once";
    Run(0.53f);
    ASSERT_TRUE(show->ShowTutorial(26, 0, 0, true, 0));
    // The event carries the number that cuts in, 26, not 111, which has to leave.
    EXPECT_EQ(interrupted, (std::vector<int> { 26 }));
    EXPECT_EQ(show->GetCurrentId(), -1);
    EXPECT_FALSE(show->ShowTutorial(28, 0, 0, false, 0)) << "refused while the urgent one waits";
    Run(0.46f);
    EXPECT_EQ(shown.size(), 1u);
    Run(0.06f);
    EXPECT_EQ(shown, (std::vector<int> { 111, 26 }));
}

TEST_F(TutorShowTest, TheScrollStandsBesideItsTargetAndTheTargetsRowDecides)
{
    // Tutorial 111: (-510, 345), above (direction 3); tutorial 27: (-300, 170), also above.
    ASSERT_TRUE(show->ShowTutorial(111, 0, 0, false, 0));
    const THolder<Anims::CtutorialScrollAnim> scroll = show->GetScroll();
    const Core::Vector2 at = scroll->GetPosition();
    EXPECT_LT(at.y, 345.0f) << "the scroll is above the target";
    // x: P = (-510 + 840) / 1680 * 100 = 19.6 -> 20; x = -510 + W/2 - W * 0.2.
    const Core::Bounds b = scroll->GetBounds();
    const float w = b.right - b.left;
    // The target's share of the screen width is also its share of the scroll's width. With a
    // scroll 600 wide, x = -510 + 300 - 120 = -330, so the left edge is at -630 and the target
    // lies 120, or 20%, along it.
    EXPECT_NEAR(at.x, std::trunc(-510.0f + w / 2.0f - w * 0.2f), 1.0f);
    EXPECT_EQ(show->GetArrow()->GetPosition(), Core::Vector2(-510.0f, 345.0f));
    EXPECT_TRUE(show->GetArrow()->IsVisible());
}

TEST_F(TutorShowTest, ClicksOnTheScrollAreBlockedOnceShownButNotOnItsButton)
{
    ASSERT_TRUE(show->ShowTutorial(26, 0, 0, false, 0));
    const THolder<Anims::CtutorialScrollAnim> scroll = show->GetScroll();
    const Core::Vector2 centre = scroll->GetPosition();
    EXPECT_FALSE(show->IsClickBlocked(centre)) << "the first half second lets clicks through";
    Run(0.53f);
    EXPECT_TRUE(show->IsClickBlocked(centre));
    EXPECT_FALSE(show->IsClickBlocked(Core::Vector2(-5000.0f, -5000.0f)));
    const THolder<Anims::CMoreInfoButton> openAll = scroll->GetOpenAll();
    // The button's position is relative to the scroll, so the scroll's own position is added.
    const Core::Vector2 button(centre.x + openAll->GetPosition().x, centre.y + openAll->GetPosition().y);
    EXPECT_FALSE(show->IsClickBlocked(button)) << "the button takes its own click";
    show->DisableOpenAll();
    ASSERT_TRUE(show->HideCurrentTutorial(false));
    // Without this the second request for 26 would be refused as already seen.
    Profile().shownTutorials.erase(26);
    Run(0.53f);
    ASSERT_TRUE(show->ShowTutorial(26, 0, 0, false, 0));
    Run(0.53f);
    // The point was worked out during the first showing. It still fits because the same tutorial
    // comes up with the same arguments.
    EXPECT_TRUE(show->IsClickBlocked(button)) << "without the button every click on the scroll is blocked";
}

} // namespace
