#pragma once
// The title logo's light show: a ring of bulbs that lights up one bulb every tenth of a second, each
// staying lit for two seconds, so that a short dark gap runs round the ring. Before the ring starts,
// StartLights plays the logo's own clip and then switches off its dark overlays and extra lamps. The
// generated logo supplies the parts; the owner calls Update every frame.

#include "core3/Action.h"
#include "core3/Container.h"

#include <vector>

class CLogoLightsController : public Core::CContainer, public Core::CActionWorker {
public:
    static constexpr float kStepTime = 0.1f;
    static constexpr float kLitTime = 2.0f;
    static constexpr float kIntroTime = 4.0f;

    CLogoLightsController();
    ~CLogoLightsController() override;

    virtual std::vector<Core::THolder<Core::CComponent>>& GetLightSprites() = 0;
    virtual std::vector<Core::THolder<Core::CComponent>>& GetLampSprites() = 0;
    virtual Core::THolder<Core::CComponent> GetFader() = 0;
    virtual Core::THolder<Core::CComponent> GetDarkSpot() = 0;
    virtual void PlayLogoClip() = 0;

    // Runs the light actions and steps the ring while it is released.
    void Update(const float& dt);
    // Plays the logo clip, and after four seconds clears the overlays and lamps and releases the ring.
    void StartLights();
    void ReleaseRing();
    void ResetLamps();

    int GetCurrentBulb() const { return m_currentBulb; }

    // While set the ring does not step; the owner clears it to start the ring without the intro.
    bool m_lightsBlocked = true;

private:
    void StepLights();
    void FlashBulb(Core::THolder<Core::CComponent> bulb);

    bool m_running = true;
    float m_stepTimer = 0.0f;
    int m_currentBulb = 0;
};
