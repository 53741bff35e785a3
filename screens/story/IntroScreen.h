#pragma once
// The story intro, shown once per player: three animated shots follow one another behind a black fader,
// a subtitle line with its voice-over changes 26 times, and in the third shot Leona and Theodore change
// their faces in step with the lines. The skip button ends it early; either way a fade hands over to
// the park. The whole script is built in here.

#include "anims/extras/intro_outro/IntroScreen.h"

#include <list>
#include <string>
#include <vector>

namespace Core {
class CComponent;
class CContainer;
class CSprite;
namespace UI {
    class CControlBase;
}
} // namespace Core

namespace Anims {
class CIntroSkipButton;
class CIntroVideoText;
} // namespace Anims

class CIntroScreen : public Anims::CIntroScreen {
public:
    // One swaying object: it swings about its rotation for ever and moves to and fro by the offset.
    struct SwayParams {
        Core::THolder<Core::CComponent> target;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        float legDuration = 0.0f; // seconds per move
        int legs = 0;
        float angle = 0.0f; // radians
    };

    // The step index after the last line: the subtitle is empty and nothing more is said.
    static constexpr int kEndStep = 27;
    // The shot index of the shot with Leona and Theodore.
    static constexpr int kCharactersShot = 3;

    static Core::THolder<CIntroScreen> New();

    CIntroScreen();
    ~CIntroScreen() override;

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    // Also takes apart the shots that never came on screen.
    void Remove(bool force) override;

    Core::THolder<Anims::CIntroSkipButton> GetSkipButton();

    // What the screen shows and says now (for the tests and the debugging tools).
    int GetStepIndex() const { return m_stepIndex; }
    int GetShotIndex() const { return m_shotIndex; }
    const std::string& GetVoiceoverName() const { return m_voiceoverName; }
    Core::THolder<Anims::CIntroVideoText> GetSubtitle() const;
    Core::THolder<Core::CContainer> GetCurrentShot() const { return m_currentShot; }
    Core::THolder<Core::CContainer> GetLeonaEmotion() const { return m_leonaEmotion; }
    Core::THolder<Core::CContainer> GetTheodoreEmotion() const { return m_theodoreEmotion; }
    bool IsSkipping() const { return m_skipping; }
    bool IsFinished() const { return m_finished; }

protected:
    // The script, indexed by step (27 entries) and by shot transition (4 entries); an emotion of -1
    // leaves that character's face as it is.
    std::vector<float> m_stepDurations;
    std::vector<float> m_shotDurations;
    std::vector<int> m_leonaEmotions;
    std::vector<int> m_theodoreEmotions;

private:
    void NextStep();
    void ApplyStepEmotions();
    void NextShot();
    void SetLeonaEmotion(int emotion);
    void SetTheodoreEmotion(int emotion);
    void RaiseLeona();
    void StartSway(SwayParams params);
    void OnSkipClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);
    void Finish();

    // Shows the pose prefix + emotion in place, fading out the pose shown before (if any) and fading
    // the new one in; the first pose comes at full opacity.
    void ChangeEmotion(Core::THolder<Core::CContainer>& shown, Core::THolder<Core::CContainer> place,
        const std::string& prefix, int emotion);
    // A fade of the target to opacity over the time, starting from the target's opacity now.
    Core::THolder<Core::CActionBase> FadeFromNow(Core::THolder<Core::CComponent> target, float to);

    Core::THolder<Core::CContainer> m_currentShot;
    std::list<Core::THolder<Core::CContainer>> m_shots;
    Core::THolder<Anims::CIntroVideoText> m_subtitle;
    Core::THolder<Core::CContainer> m_leonaEmotion;
    Core::THolder<Core::CContainer> m_theodoreEmotion;
    int m_stepIndex = 0;
    int m_shotIndex = 0;
    float m_stepTimer = 0.0f; // negative: stopped
    float m_shotTimer = 0.0f; // negative: stopped
    std::string m_voiceoverName;
    bool m_skipping = false;
    bool m_finished = false;
};
