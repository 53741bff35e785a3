#pragma once
// The bonus goal of a hidden-object scene: one small extra task at a time (find items in alphabetical
// order, collect every gem, find the two items farthest apart, ...) shown in the panel at the top of the
// screen with its reward. The strategy chooses the goal from the player's history of goals, counts the
// progress from the board's events by the goal's type, and on completion plays the tick, pays the coins
// through the board and swaps the panel to the next goal. Every goal given is recorded in the profile,
// so later scenes prefer goals seen less and raise the target of goals had often. Not in clutter scenes.

#include "anims/story/BonusGoalTopPanel.h"
#include "core3/Action.h"
#include "core3/Bounds.h"
#include "core3/Component.h"
#include "core3/MathTypes.h"
#include "ispy/board/BoardStrategyBase.h"
#include "ispy/board/ISpyGameObject.h"
#include "sfgfx/Mouse.h"

#include <list>
#include <string>
#include <vector>

class CISpyGameObject;

namespace Core::UI {
class CControlBase;
}

namespace ISpy {

// One goal of the game database's bonus-goal table, by its meaning.
struct BonusGoalDef {
    std::wstring name; // stem of the text keys "{0}_title" and "{0}_descr" of the group "BonusGoals"
    int step = 0; // added to the target per difficulty level
    int reward = 0; // coins; 0: the target
    int base = 0; // target at level 0
    int timeLimit = 0; // seconds, for the timed types
    int type = 0; // the rule that counts progress, 1 to 20
};

class CBonusGoalsPanelStrategy : public CBoardStrategyBase {
public:
    static constexpr int kAlwaysCandidates = 16;

    explicit CBonusGoalsPanelStrategy(Core::THolder<Anims::CBonusGoalTopPanel> panel,
        Core::Vector2 goldTipPlace = Core::Vector2());
    ~CBonusGoalsPanelStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    void Shutdown() override;
    void Update(float dt) override;
    std::string GetName() override { return std::string(); }
    bool Init() override;

    // The goal table (1-based goal numbers) and the current goal's derived values.
    static int GoalCount();
    static BonusGoalDef GetDef(int goal);
    BonusGoalDef GetCurrentDef() const;
    int GetTarget() const;
    int GetTimeLimit() const;
    int GetReward() const;

    void StartGoal();
    void ResetGoal();
    void ResetToFirstGoal();
    void CompleteGoal(int type);
    void ShowGoalTexts();
    void OpenHelpPanel();
    void CloseHelpPanel();
    void SwapPanel();
    void ShowRibbons();

    // Choice and history.
    int ChooseGoal();
    int ChooseLaggingGoal(int count);
    int ChooseRandomGoal(int count);
    bool IsGoalExcluded(int goal);
    bool IsRepeatedGoal(int goal);

    // Progress rules.
    bool IsCurrentGoal(int type) const;
    void ResetCounter(int type);
    void AddProgress(int type, int amount);
    void AddTimedProgress(int type, bool sliding);
    void SetTarget(int type, Core::THolder<CISpyGameObject> object, bool timed, float timerValue);
    void OnTargetTaken(int type, const Core::THolder<CISpyGameObject>& object);
    void OnHintTarget(const Core::THolder<CISpyGameObject>& object);
    void CountWithoutHint(const Core::THolder<CISpyGameObject>& object);
    void CheckGems(bool oneLeaving);
    void CheckAlphabetOrder(const std::wstring& itemText);
    void CheckTimedAlphabetOrder(const std::wstring& itemText);
    void CheckCardOrder(int cardIndex, int cardKind);
    void CheckPairGoal(const Core::THolder<CISpyGameObject>& object);
    bool SelectPair(const Core::THolder<CISpyGameObject>& object);
    Core::THolder<CISpyGameObject> FindPartner(const Core::THolder<CISpyGameObject>& object);
    // The objects a goal can ask the player to find: the board's findable objects without the interactive
    // items' parts (kind 3), which are carried or completed, never found.
    std::list<Core::THolder<CISpyGameObject>> GoalFindableObjects();
    void CheckSideGoal(const Core::THolder<CISpyGameObject>& object);
    bool CheckSideOrder(const Core::THolder<CISpyGameObject>& object);
    static bool CompareNames(const std::wstring& earlier, const std::wstring& later, bool ascending);
    // The localised text of a found item, with the two log lines of the alphabet goals.
    std::wstring ItemText(const CISpyGameObject& object);

    // State, for the screens and tests.
    bool IsActive() const { return m_active; }
    int GetGoal() const { return m_goal; }
    int GetCounter() const { return m_counter; }
    int GetLevel() const { return m_level; }
    int GetCompleted() const { return m_completed; }
    float GetTimer() const { return m_timer; }
    bool IsHelpOpen() const { return m_helpOpen != 0.0f; }
    bool IsHintUsed() const { return m_hintUsed; }
    Core::THolder<CISpyGameObject> GetTargetObject() const { return m_target; }
    const std::vector<int>& GetHistory() const { return m_history; }
    Core::CActionWorker& GetWorker() { return m_worker; }

private:
    void OnHelpClicked(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2& position, sf::Mouse::Button button);
    void SetHelpOpen(bool open);
    void OnCardFind(CBoardValueData& data, bool broken);
    void ApplyLevelRule();
    void QueueReward(int coins);
    Core::THolder<Core::CActionBase> Move(Core::THolder<Core::CComponent> target, Core::Vector2 from, Core::Vector2 to, float duration);

    Core::CActionWorker m_worker;
    Core::THolder<Anims::CBonusGoalTopPanel> m_panel;
    Core::THolder<CISpyGameObject> m_target;
    Core::Vector2 m_panelRest;
    Core::Vector2 m_helpRest;
    Core::Bounds m_lastBounds;
    std::vector<float> m_stamps;
    std::vector<int> m_history;
    std::wstring m_lastName;
    bool m_active = false;
    bool m_hintUsed = true;
    bool m_timedTarget = false;
    bool m_levelFinished = false;
    bool m_noCompletion = false;
    float m_helpOpen = 0.0f;
    float m_timer = 100.0f;
    int m_goal = 0;
    int m_counter = 0;
    int m_lastCard = 0;
    int m_completed = 0;
    int m_level = 0;
    int m_chainCount = 0;
    bool m_helpSubscribed = false;
};

} // namespace ISpy
