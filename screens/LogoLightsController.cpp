/*
 * Steps a ring of bulbs from a frame timer and switches them through action chains. Update runs
 * the actions first and then advances the timer only while m_running is set and m_lightsBlocked is
 * clear. StartLights adds the chain that opens both gates; a step picks one bulb, which goes on
 * and off by its own chain.
 */
#include "screens/LogoLightsController.h"

#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"

namespace {

Core::THolder<Core::CActionBase> InstantFade(
    Core::THolder<Core::CComponent> target, float from, float to, float duration)
{
    return Core::CFlyAction::CreateFade(
        std::move(target), duration, Core::DoLineStrategy<float>::Create(from, to), false);
}

} // namespace

CLogoLightsController::CLogoLightsController() = default;

CLogoLightsController::~CLogoLightsController() = default;

void CLogoLightsController::Update(const float& dt)
{
    UpdateActions(dt);
    if (m_lightsBlocked || !m_running)
        return;
    m_stepTimer += dt;
    if (m_stepTimer >= kStepTime) {
        // The rest of the frame is dropped: at low frame rates the ring steps once per frame.
        m_stepTimer = 0.0f;
        StepLights();
    }
}

void CLogoLightsController::StepLights()
{
    auto& lights = GetLightSprites();
    if (lights.empty())
        return;
    // The index moves before it is used, so the first flash falls on bulb 1; in a ring of 24, 23
    // becomes 24 and wraps to 0.
    ++m_currentBulb;
    if (m_currentBulb >= int(lights.size()))
        m_currentBulb = 0;
    FlashBulb(lights[size_t(m_currentBulb)]);
}

void CLogoLightsController::FlashBulb(Core::THolder<Core::CComponent> bulb)
{
    if (!bulb)
        return;
    // A fade of zero length works as a switch. With 0.1 s steps and 2 s of light, about twenty of
    // these chains run at once.
    auto chain = InstantFade(bulb, 0.0f, 1.0f, 0.0f);
    chain->Then(Core::CWaitAction::Create(kLitTime))->Then(InstantFade(bulb, 1.0f, 0.0f, 0.0f));
    AddAction(chain);
}

void CLogoLightsController::StartLights()
{
    PlayLogoClip();
    using Delegate = Core::CMethodDelegate0<CLogoLightsController, void>;
    auto chain = Core::CWaitAction::Create(kIntroTime);
    chain->Then(InstantFade(GetFader(), 0.8f, 0.0f, 0.0001f))
        ->Then(InstantFade(GetDarkSpot(), 0.65f, 0.0f, 0.0001f))
        ->Then(Core::Execute(Delegate::Create(this, &CLogoLightsController::ResetLamps)))
        ->Then(Core::Execute(Delegate::Create(this, &CLogoLightsController::ReleaseRing)));
    AddAction(chain);
}

void CLogoLightsController::ReleaseRing() { m_lightsBlocked = false; }

void CLogoLightsController::ResetLamps()
{
    m_running = true;
    for (auto& lamp : GetLampSprites()) {
        if (lamp)
            lamp->SetOpacity(0.0f);
    }
}
