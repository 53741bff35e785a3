#pragma once
// The park map's tutorials: a park-board strategy that owns the map's tutorial overlay and decides when
// the map tutorials come and go. Other strategies ask for tutorials by board events (25 requests, 40
// hides); the opening series starts once four hidden-object scenes are won; tutorials go when the player
// does what they explain (drags the map far enough, clicks the design button, opens the quest board,
// clicks them away); map tutorials make the map scroll to their place first; the scroll's "OpenAll"
// opens the tutorial pages.
// Only the game program's park map has it.

#include "core3/Action.h"
#include "core3/MathTypes.h"
#include "park/board/ParkBoardStrategyBase.h"
#include "sfgfx/Mouse.h"
#include "story/TutorShow.h"
#include "story/TutorialScreen.h"

namespace Core::UI {
class CControlBase;
}
class CParkScreen;

class CTutorialsStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    explicit CTutorialsStrategy(Core::THolder<CParkScreen> parkScreen);
    ~CTutorialsStrategy() override;

    std::list<int> GetEvents() override { return m_events; }
    void OnEvent(int id, CParkBoardValueData* data) override;
    void OnRejected() override;
    void Update(const float& dt) override;
    std::string GetName() override { return "Tutorials"; }
    bool Init() override;

    // Whether the point lies on the tutorial scroll or arrow (the park screen's interface test).
    bool IsOverTutorial(const Core::Vector2& p) const;
    Core::THolder<CTutorShow> GetOverlay() const { return m_overlay; }
    Core::THolder<CTutorialScreen> GetTutorialScreen() const { return m_tutorialScreen; }

private:
    bool RequestTutorial(int id, float x, float y, bool urgent, float delay, bool scrollFirst);
    void StartTutorials();
    void RunPendingTutorials();
    bool HideCurrentTutorial(bool clickToClose);
    bool Hide(int id);
    void AfterHide(int id);
    // The quest board reminder (tutorial 28) is due at three scenes won while quests were on offer (the
    // quest data's reminder counter, which the hidden-object screen raises); -666 switches it off.
    bool IsQuestReminderDue();
    void RequestQuestReminder();
    bool InMapMode() const;

    void OnMapClick(const Core::Vector2& position);
    void OnScrollRequest(float duration, Core::Vector2 target);
    void OnTutorialShown(int id);
    void OnDesignButtonClick(
        Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnQuestButtonClick(
        Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);
    // The quest board's "ParkQuestButton", empty without a board.
    Core::THolder<Core::UI::CControlBase> QuestButton() const;
    void OnOpenAllClick(
        Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnTutorialScreenClosed(Core::THolder<Core::UI::CControlBase> closed);

    std::list<int> m_events;
    Core::THolder<CTutorShow> m_overlay;
    Core::THolder<CParkScreen> m_parkScreen;
    Core::THolder<CTutorialScreen> m_tutorialScreen;
    Core::Vector2 m_dragStart;
    float m_dragDistance = 0.0f;
    bool m_tutorialUp = false;
    bool m_pending26 = false;
    bool m_pending111 = false;
    bool m_pending28 = false;
    bool m_deferred = false;
};
