// The game-side bases of generated classes: empty defaults and their own state.

#include "anims/registry/NetMeter.h"
#include "anims/registry/SudokuNumberPanel.h"
#include "minigames/pieces/TrainPipeAnim.h"
#include "core3/Action.h"

#include <gtest/gtest.h>

using Core::THolder;

namespace {

class CPanel : public CSudokuNumberPanel {
public:
    // Hands out the panel's own vector by reference, so a caller's changes to the list stay in the
    // panel.
    std::vector<THolder<Core::CComponent>>& GetButtons() override { return m_sprites; }
    std::vector<THolder<Core::CComponent>> m_sprites;
};

// Answers both part accessors with empty holders, so the meter can be created without any scene
// children.
class CMeter : public CNetMeter {
public:
    THolder<Core::CComponent> GetNet() override { return {}; }
    THolder<Core::CComponent> GetLight() override { return {}; }
};

class CEndingAction : public Core::CActionBase {
public:
    // Keeps a reference to the caller's flag, which must therefore outlive the action.
    explicit CEndingAction(bool& ended)
        : m_ended(ended)
    {
    }
    void End() override
    {
        m_ended = true;
        Core::CActionBase::End();
    }

private:
    bool& m_ended;
};

} // namespace

TEST(GameBases, EmptyByDefaultAccessorsReturnEmptyHolders)
{
    const THolder<CTrainPipeAnim> piece(new CTrainPipeAnim());
    EXPECT_FALSE(piece->GetFirstPart());
    EXPECT_FALSE(piece->GetSecondPart());
    EXPECT_TRUE(piece->GetChildren().empty());
}

TEST(GameBases, SudokuPanelStartsAtMinusOneWithoutActions)
{
    const THolder<CPanel> panel(new CPanel());
    EXPECT_EQ(panel->GetValue(), -1);
    EXPECT_TRUE(panel->GetActions().empty());
}

TEST(GameBases, DestroyingANetMeterEndsItsRunningActions)
{
    // Declared outside the inner block, so the flag is still valid when the meter's destruction
    // ends the action and when it is read afterwards.
    bool ended = false;
    {
        const THolder<CMeter> meter(new CMeter());
        meter->AddAction(THolder<Core::CActionBase>(new CEndingAction(ended)));
        // Confirms that the action is attached before the block closes and releases the meter.
        ASSERT_EQ(meter->GetActions().size(), 1u);
    }
    EXPECT_TRUE(ended);
}
