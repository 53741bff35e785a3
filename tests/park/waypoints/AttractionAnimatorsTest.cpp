// The swings of the ferris-wheel cabins and the pirate ship, the tower clock's arrows, and how the
// attraction bases register their animators with the global updater list.

#include "park/attractions/AttractionAnimators.h"
#include "park/attractions/ParkClock.h"
#include "park/attractions/ParkFerrisWheel.h"
#include "park/attractions/ParkPirateShip.h"

#include "core3/UpdaterList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Core::THolder;

constexpr float kDegree = 3.1415927f / 180.0f;

TEST(AttractionSwing, ShipSweepsFromPlusToMinusFiveDegreesAndBack)
{
    THolder<CParkPirateShipAnimator> animator(new CParkPirateShipAnimator());
    THolder<Core::CContainer> ship = Core::CContainer::Create();
    animator->Update(1.0f); // no ship yet: nothing happens, not even the time
    EXPECT_EQ(animator->GetElapsed(), 0.0f);
    animator->SetShip(ship);

    animator->Update(0.01f);
    EXPECT_NEAR(ship->GetRotation(), 5.0f * kDegree, 0.01f * kDegree); // just under +5
    EXPECT_LT(ship->GetRotation(), 5.0f * kDegree);
    animator->Update(2.49f); // half the sweep: upright
    EXPECT_NEAR(ship->GetRotation(), 0.0f, 1e-5f);
    animator->Update(2.4f);
    EXPECT_NEAR(ship->GetRotation(), -5.0f * kDegree, 0.01f);
    const float last = ship->GetRotation();
    animator->Update(0.3f); // the sweep ends: elapsed back to 0, direction flips, angle kept
    EXPECT_EQ(animator->GetElapsed(), 0.0f);
    EXPECT_TRUE(animator->IsBackward());
    EXPECT_EQ(ship->GetRotation(), last);
    animator->Update(2.5f); // backward sweep half way
    EXPECT_NEAR(ship->GetRotation(), 0.0f, 1e-5f);
}

TEST(AttractionSwing, CabinsRunAtTwiceTheFrameTimeFromAWholeStartingUnit)
{
    for (int i = 0; i < 20; ++i) {
        THolder<CFerrisWheelCabinAnimator> animator(new CFerrisWheelCabinAnimator());
        const float start = animator->GetElapsed();
        EXPECT_EQ(start, std::floor(start));
        EXPECT_GE(start, 0.0f);
        EXPECT_LE(start, 4.0f);
        THolder<Core::CContainer> cabin = Core::CContainer::Create();
        animator->SetCabin(cabin);
        // A cabin that starts at 4 ends its sweep after 0.5 s; one at 0 after 2.5 s.
        const float toEnd = (5.0f - start) / 2.0f;
        animator->Update(toEnd - 0.05f);
        EXPECT_FALSE(animator->IsBackward());
        animator->Update(0.05f);
        EXPECT_TRUE(animator->IsBackward());
    }
}

TEST(AttractionClock, ArrowProgressFromTheTimeOfDay)
{
    struct Case {
        int hour, minute;
        float hourProgress, minuteProgress;
    };
    for (const Case& c : { Case { 0, 0, 0.0f, 0.0f }, Case { 0, 59, 0.0f, 59.0f / 60 }, Case { 12, 30, 1.0f, 0.5f },
             Case { 13, 0, 1.0f / 12, 0.0f }, Case { 1, 15, 1.0f / 12, 0.25f }, Case { 23, 59, 11.0f / 12, 59.0f / 60 } }) {
        EXPECT_NEAR(CParkClockAnimator::HourProgress(c.hour), c.hourProgress, 1e-6f) << c.hour;
        EXPECT_NEAR(CParkClockAnimator::MinuteProgress(c.minute), c.minuteProgress, 1e-6f) << c.minute;
    }
    // Without arrows, or with arrows that have no animation, a step does no harm.
    THolder<CParkClockAnimator> clock(new CParkClockAnimator());
    clock->Update(0.1f);
    clock->SetArrows(Core::CContainer::Create(), Core::CContainer::Create());
    clock->Update(0.1f);
}

class CTestWheel : public CParkFerrisWheel {
public:
    CTestWheel()
    {
        for (int i = 0; i < 3; ++i)
            m_cabins.push_back(Core::CContainer::Create());
    }
    std::vector<THolder<Core::CComponent>>& GetCabins() override { return m_cabins; }

private:
    std::vector<THolder<Core::CComponent>> m_cabins;
};

class CTestShip : public CParkPirateShip {
public:
    THolder<Core::CContainer> GetShip() override { return m_ship; }
    THolder<Core::CContainer> m_ship = Core::CContainer::Create();
};

TEST(AttractionBases, AnimatorsAreSteppedByTheUpdaterListUntilTheAttractionGoes)
{
    Core::CUpdaterList& updaters = Core::CUpdaterList::Instance();
    const std::size_t before = updaters.GetCount();
    {
        THolder<CTestWheel> wheel(new CTestWheel());
        wheel->Init();
        EXPECT_EQ(wheel->GetCabinAnimators().size(), 3u);
        THolder<CTestShip> ship(new CTestShip());
        ship->Init();
        THolder<CParkClock> clock(new CParkClock()); // the base clock has no arrows
        clock->Init();
        EXPECT_EQ(updaters.GetCount(), before + 5);

        updaters.Update(0.1f);
        EXPECT_NE(ship->m_ship->GetRotation(), 0.0f);
        for (const THolder<Core::CComponent>& cabin : wheel->GetCabins())
            EXPECT_NE(cabin->GetRotation(), 0.0f);
    }
    EXPECT_EQ(updaters.GetCount(), before);
}

} // namespace
