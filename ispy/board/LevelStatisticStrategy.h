#pragma once
// The clock of a seek-and-sprint level and the feed of the screen's money counter. In seek-and-sprint
// mode it counts the level's time down while the level runs, publishes it on the board and sets the
// board to BS_Lost when it reaches zero; in every scene it hands earned gold and puzzle tokens to the
// money counter of the screen panel so that the counter animates.

#include "anims/hidden_object/ISpyScreenUI.h"
#include "ispy/board/BoardStrategyBase.h"

namespace ISpy {

class CLevelStatisticStrategy : public CBoardStrategyBase {
public:
    static constexpr float kAutoCollectInterval = 0.2f;
    static constexpr float kForwardedTime = 3.0f;

    explicit CLevelStatisticStrategy(Core::THolder<Anims::CISpyScreenUI> panel);
    ~CLevelStatisticStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    void Shutdown() override;
    void Update(float dt) override;
    std::string GetName() override { return "LevelStatistic"; }
    bool Init() override;

    bool IsSprint() const { return m_sprint; }
    bool IsRunning() const { return m_running; }
    float GetTimeLeft() const { return m_timeLeft; }

    // Whether this is the game program, whose fast mode wins a clutter scene at once.
    static void SetGameProgramRules(bool on);

private:
    // Debug fast mode: one item taken every 0.2 s until the scene is done.
    void AutoCollect();

    Core::THolder<Anims::CISpyScreenUI> m_panel;
    bool m_sprint = false;
    bool m_running = false;
    float m_timeLeft = 0.0f;
};

} // namespace ISpy
