#pragma once
// The screens around a seek-and-sprint run: the progress screen shown before each scene of the run, and
// the two dialogs over the hidden-object screen at its end: "SeekComplete" (the last scene won: time
// used, best time, whether it is a new best) and "SeekLost" (the time ran out). Closing either dialog
// makes the hidden-object screen leave for the main menu, which shows the seek-and-sprint selection.

#include "anims/hidden_object/SeekComplete.h"
#include "anims/hidden_object/SeekLost.h"
#include "anims/hidden_object/SprintStatScreen.h"
#include "sfgfx/Mouse.h"

namespace ISpy {

// Plays its intro animation with the items found in the run, then fades over to the scene loading
// screen, which takes the next scene of the run. Made only through its factory.
class CSeekProgressScreen : public Anims::CSprintStatScreen {
public:
    // The second value of the items-found text.
    static constexpr int kItemsOfARun = 1856;
    // The animation's length in the debug fast mode.
    static constexpr float kFastDuration = 2.5f;

    CSeekProgressScreen();
    ~CSeekProgressScreen() override;

    void OnAttached() override;
    void OnAnimationDone();
};

class CSeekStatisticScreen : public Anims::CSeekComplete {
public:
    // A new dialog over parent (its child screen, on the screen stack, initialised and attached).
    static Core::THolder<CSeekStatisticScreen> Create(Core::THolder<Core::UI::CScreenBase> parent);

    CSeekStatisticScreen();
    ~CSeekStatisticScreen() override;

    void OnAttached() override;
    // The run's time and the best time before it (0: none), both in seconds, and the level's index.
    void SetResult(int time, int bestTime, int level);
    void OnContinueClick(
        Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);

    int GetTime() const { return m_time; }
    int GetBestTime() const { return m_bestTime; }
    bool IsNewBest() const { return m_newBest; }
    int GetLevel() const { return m_level; }

private:
    int m_time = 0;
    int m_bestTime = 0;
    bool m_newBest = false;
    int m_level = 0;
};

class CSeekLostScreen : public Anims::CSeekLost {
public:
    static Core::THolder<CSeekLostScreen> Create(Core::THolder<Core::UI::CScreenBase> parent);

    CSeekLostScreen();
    ~CSeekLostScreen() override;

    void OnAttached() override;
    void OnOkClick(
        Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);
};

} // namespace ISpy
