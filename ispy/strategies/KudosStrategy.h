#pragma once
// The kudos: instant awards for the way the player finds things (chains of quick finds, speed, finding
// the sparkled item, finds without a miss, gems, beating the rainbow fish, no hints). Each award counts
// in the profile, pays coins (not in seek-and-sprint rounds), shows a rising text and is announced on the
// board, where the bonus-goal panel and the trophy strategy count it. Inactive in clutter scenes.

#include "ispy/board/BoardStrategyBase.h"

#include "core3/MathTypes.h"

#include <string>
#include <vector>

class CISpyGameObject;
struct PlayerProfile;

namespace Anims {
class CISpyScreenUI;
}

namespace ISpy {

class CKudosStrategy : public CBoardStrategyBase {
public:
    enum Goal { Chain = 0, Speedy, EagleEye, NoMistakes, NervesOfSteel, ZenMaster, Gemtastic, Sneaky, NoHints, GoalCount };

    static constexpr float kChainWindow = 2.5f;
    static constexpr float kEagleEyeWindow = 2.0f;
    static constexpr float kSpeedyWindow = 5.0f;

    explicit CKudosStrategy(Core::THolder<Anims::CISpyScreenUI> panel);
    ~CKudosStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    void Update(float dt) override;
    std::string GetName() override { return "BonusStrategy"; }
    bool Init() override;

    void AwardGoal(int goal, Core::THolder<CISpyGameObject> object, int reward);
    void ShowKudosText(const std::wstring& text, Core::THolder<CISpyGameObject> object, Core::Vector2 position);

    int GetChainCount() const { return m_chainCount; }
    bool IsChainRunning() const { return m_chainRunning; }
    int GetCleanFinds() const { return m_cleanFinds; }
    float GetTextDelay() const { return m_textDelay; }

private:
    void SendValue(int eventId, float value);
    void OnItemFound(const Core::THolder<CISpyGameObject>& object);

    std::vector<std::wstring> m_goalKeys;
    float m_chainTimer = 0.0f;
    bool m_chainRunning = false;
    int m_chainCount = 1;
    float m_speedyTimer = 0.0f;
    bool m_speedyRunning = false;
    int m_speedyCount = 1;
    std::vector<CISpyGameObject*> m_speedyObjects; // compared by identity only, not held
    float m_eagleEyeTimer = 0.0f;
    bool m_eagleEyeRunning = false;
    Core::THolder<CISpyGameObject> m_eagleEyeObject;
    int m_cleanFinds = 0;
    int m_gemsFound = 0;
    bool m_noHintUsed = true;
    float m_textDelay = 0.0f;
    Core::THolder<Anims::CISpyScreenUI> m_panel;
    float m_textStack = 0.0f;
};

// The profile's kudos counters (one per goal), best chain and best speedy streak: cells of its lifetime
// statistics.
int& KudosCounter(PlayerProfile& profile, int goal);
int& BestChain(PlayerProfile& profile);
int& BestSpeedyStreak(PlayerProfile& profile);

} // namespace ISpy
