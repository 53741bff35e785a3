#pragma once
// The in-scene tutorials of a hidden-object scene and the countdown before a seek-and-sprint run. The
// strategy owns the tutorial show, decides which tutorial to request when, hides tutorials when what
// they explain happens, tells the other strategies when one is shown or hidden, opens the tutorial pages
// from the tutorial scroll, and plays 3, 2, 1, Go before a sprint. It receives every board event. Its
// delayed steps run on the game screen's action worker.

#include "core3/Action.h"
#include "core3/MathTypes.h"
#include "ispy/board/BoardStrategyBase.h"
#include "sfgfx/Mouse.h"
#include "story/TutorShow.h"
#include "story/TutorialScreen.h"

#include <optional>
#include <string>
#include <utility>

namespace Core::UI {
class CControlBase;
class CScreenBase;
} // namespace Core::UI

namespace ISpy {

class CGameScreen;

class CBoardHelpStrategy : public CBoardStrategyBase {
public:
    static constexpr float kIdleSeconds = 15.0f;

    CBoardHelpStrategy(Core::THolder<CGameScreen> gameScreen, Core::THolder<Core::UI::CScreenBase> screen);
    ~CBoardHelpStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    void Shutdown() override;
    void Update(float dt) override;
    std::string GetName() override { return "BoardHelpStrategy"; }
    bool Init() override;

    void ShowTutorial(int id, Core::Vector2 position, int flags, float delay);
    void OnTutorialClosed(int id);
    void HideTutorial(int id, int result);
    void HideCurrentTutorial(int result);
    void OnTutorialShown(int id);
    void OnClickAt(const Core::Vector2& position);
    void StartTutorials();
    void StartSprint();
    void PlaySprintCountdown();
    void ShowCountdownText(std::wstring text);
    void OnOpenAllClicked(Core::THolder<Core::UI::CControlBase> control, const Core::Vector2& position,
        sf::Mouse::Button button);
    void OnTutorialScreenClosed(Core::THolder<Core::UI::CControlBase> control);

    Core::THolder<CTutorShow> GetShow() const { return m_show; }
    Core::THolder<CTutorialScreen> GetPagesScreen() const { return m_pages; }
    float GetIdleTimer() const { return m_idle; }

private:
    // An action on the game screen's worker that calls the operation later; it holds the strategy, so a
    // step that comes due after the board has gone still finds it (and then does nothing).
    Core::THolder<Core::CActionBase> Later(void (CBoardHelpStrategy::*operation)());
    void SendValue(int eventId, float value, const std::string& name = std::string());
    // The shown tutorial's scroll and arrow go out of sight while the game menu lies over the scene, and
    // come back as they were when it closes.
    void PutTutorialUnderMenu();
    void BringTutorialBack();

    Core::THolder<CGameScreen> m_gameScreen;
    Core::THolder<Core::UI::CScreenBase> m_screen;
    Core::THolder<CTutorialScreen> m_pages;
    float m_idle = -1.0f;
    Core::THolder<CTutorShow> m_show;
    // The opacities of the scroll and the arrow while the game menu keeps them out of sight.
    std::optional<std::pair<float, float>> m_underMenu;
};

} // namespace ISpy
