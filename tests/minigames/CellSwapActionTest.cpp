// The swap of two pieces: where both stand along the way and at the end, with and without the swap
// back, and the follow-up it starts on a worker.

#include "minigames/core/CellSwapAction.h"

#include "core3/Container.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Core::THolder;
using Core::Vector2;

// Steps the swap action by fixed amounts of time and compares both pieces with worked-out points.
// The first test calls Update directly and covers the halfway, overshooting and returning cases.
// The second runs the action on a worker, where another hand moves a piece and a chained action
// waits for the end.
THolder<Core::CComponent> PieceAt(float x, float y)
{
    const THolder<Core::CContainer> piece = Core::CContainer::Create();
    piece->SetPosition(x, y);
    return piece;
}

// Allows a thousandth of a unit for float rounding and names the failing case.
void ExpectAt(const THolder<Core::CComponent>& piece, Vector2 at, const char* what)
{
    EXPECT_NEAR(piece->GetPosition().x, at.x, 1e-3f) << what;
    EXPECT_NEAR(piece->GetPosition().y, at.y, 1e-3f) << what;
}

TEST(CellSwapAction, BothPiecesRunTheLineBetweenTheirStarts)
{
    const Vector2 a(100, 40), b(20, 200), middle(60, 120);
    // A plain swap takes 0.3 seconds at even speed, so 0.15 puts both pieces in the middle, and
    // steps adding up to 0.31 end it. With the way back it takes 0.45: at half time the pieces
    // have changed places, and at a quarter they have gone 0.7071 of the way, the sine of 45
    // degrees, which puts the first at about (43.4, 153.1).
    const struct {
        bool swapBack;
        std::vector<float> steps;
        Vector2 first, second;
        bool finished;
    } cases[] = {
        { false, { 0.15f }, middle, middle, false },
        { false, { 0.1f, 0.1f, 0.11f }, b, a, true },
        { false, { 5.0f }, b, a, true },
        { true, { 0.225f }, b, a, false },
        { true, { 0.1125f }, { 100 - 80 * 0.70710677f, 40 + 160 * 0.70710677f },
            { 20 + 80 * 0.70710677f, 200 - 160 * 0.70710677f }, false },
        { true, { 0.46f }, a, b, true },
        { true, { 1.0f }, a, b, true },
    };
    for (const auto& c : cases) {
        // Each case gets new pieces, as the action moves the ones it is given.
        const THolder<Core::CComponent> first = PieceAt(a.x, a.y);
        const THolder<Core::CComponent> second = PieceAt(b.x, b.y);
        const THolder<CCellSwapAction> swap = CCellSwapAction::Create(first, second, c.swapBack, true);
        EXPECT_FLOAT_EQ(swap->GetDuration(), c.swapBack ? 0.45f : 0.3f);
        for (const float dt : c.steps)
            swap->Update(dt);
        const std::string what = std::string(c.swapBack ? "back " : "swap ") + std::to_string(c.steps.size());
        ExpectAt(first, c.first, what.c_str());
        ExpectAt(second, c.second, what.c_str());
        EXPECT_EQ(swap->IsFinished(), c.finished) << what;
        if (c.swapBack && c.finished) {
            // Back on the very spot it left, not a rounding error beside it: callers compare positions.
            EXPECT_EQ(first->GetPosition(), a) << what;
            EXPECT_EQ(second->GetPosition(), b) << what;
        }
    }
}

TEST(CellSwapAction, PositionsAreWrittenWholeAndTheFollowUpStartsAfterTheSwap)
{
    // Two pieces on one spot stay there.
    const THolder<Core::CComponent> p = PieceAt(5, 5), q = PieceAt(5, 5);
    const THolder<CCellSwapAction> still = CCellSwapAction::Create(p, q, false, false);
    // A way of no length must still give proper coordinates.
    still->Update(0.1f);
    ExpectAt(p, { 5, 5 }, "same start");
    ExpectAt(q, { 5, 5 }, "same start");

    // A piece moved by other code meanwhile is pulled back onto the line.
    const THolder<Core::CComponent> first = PieceAt(0, 0), second = PieceAt(30, 0);
    Core::CActionWorker worker;
    const THolder<CCellSwapAction> swap = CCellSwapAction::Create(first, second, false, true);
    bool followed = false;
    // Finishes in its own Start, so the flag alone shows that the worker began it.
    struct Flag : Core::CActionBase {
        explicit Flag(bool& flag) : m_flag(flag) { }
        void Start() override
        {
            m_flag = true;
            m_finished = true;
        }
        bool& m_flag;
    };
    swap->Then(THolder<Core::CActionBase>(new Flag(followed)));
    worker.AddAction(swap);
    worker.UpdateActions(0.1f);
    first->SetPosition(500, 500);
    worker.UpdateActions(0.1f);
    // After 0.2 of 0.3 seconds the piece belongs at two thirds of 30, which is 20. Adding a step
    // to its current position would have left it near 500.
    ExpectAt(first, { 20, 0 }, "pulled back");
    EXPECT_FALSE(followed);
    // The total of 0.35 seconds passes the end, and the pieces stop on each other's starts without
    // running on.
    worker.UpdateActions(0.15f);
    ExpectAt(first, { 30, 0 }, "end");
    ExpectAt(second, { 0, 0 }, "end");
    worker.UpdateActions(0.02f);
    // Looked for only after one more pass, so the test leaves open whether the follow-up starts in
    // the pass that ends the swap.
    EXPECT_TRUE(followed);
}

} // namespace
