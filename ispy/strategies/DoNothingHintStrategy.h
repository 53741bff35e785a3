#pragma once
// The idle sparkle: after 15 s without a press in the scene picture, the first remaining item that a
// hint could point at sparkles once, when the player's auto-hint option is on. It costs nothing and
// leaves the hint button alone. Inactive in clutter scenes.

#include "ispy/board/BoardStrategyBase.h"

namespace ISpy {

class CDoNothingHintStrategy : public CBoardStrategyBase {
public:
    static constexpr float kIdleSeconds = 15.0f;

    CDoNothingHintStrategy() = default;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    void Update(float dt) override;
    std::string GetName() override { return "DoNothingHintStrategy"; }
    bool Init() override;

    void ShowIdleSparkle();
    float GetIdleTime() const { return m_idleTime; }

private:
    float m_idleTime = 0.0f;
    bool m_active = false;
};

} // namespace ISpy
