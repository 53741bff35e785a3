#pragma once
// The dialog in which the player picks a seek-and-sprint level, opened over the main menu: five levels
// (six once the sixth is open), each with its time limit, its best time or state, and a lock; a level
// opens when the one above it has a best time. It plays a one-time unlock animation for a newly opened
// level, shows the result of the round that has just ended, asks before a round in progress is resumed
// or overwritten, and starts the round through the seek-and-sprint progress screen.

#include "anims/hidden_object/SeekAndSprintScreenParent.h"
#include "screens/ConfirmScreen.h"
#include "sfgfx/Mouse.h"

#include <string>

namespace Anims {
class CSeekAndSprintButton;
}

class CSeekAndSprintScreen : public Anims::CSeekAndSprintScreenParent {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;
    using ButtonHolder = Core::THolder<Anims::CSeekAndSprintButton>;

    static constexpr int kRowCount = 6;
    static constexpr const char* kRowFont = "Fonts/Tahoma_23.bin";
    static constexpr float kUnlockDelay = 1.0f;
    static constexpr float kUnlockAnimation = 2.01f;
    static constexpr float kResultFrameDelay = 0.3f;

    CSeekAndSprintScreen();
    ~CSeekAndSprintScreen() override;

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void OnChildScreenClosed(ControlHolder closed) override;
    virtual void OnLevelClick(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    virtual void OnCloseClick(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);

    // Called by the main menu right after creation when it comes back from a finished round: shows the
    // time the round took on its row (unless another level's best time beats it) and clears the
    // seek-and-sprint mode.
    void ShowLastResult();

    void Populate();
    void PlayUnlock(ButtonHolder button);
    void ShowUnlocked(ButtonHolder button);
    void PlayResultFrame(int row);

    int GetLevelCount() const { return m_levelCount; }
    int GetSelectedLevel() const { return m_selectedLevel; }
    Core::THolder<CConfirmScreen> GetConfirmation() const { return m_confirm; }

    // The time-limit captions of the six levels.
    static const wchar_t* TimeLimitText(int level);

private:
    void Ask(bool resume);
    void StartRound(int level, bool resume);

    Core::THolder<CConfirmScreen> m_confirm;
    int m_selectedLevel = 0;
    int m_levelCount = 0;
};
