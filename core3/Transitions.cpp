/*
 * Runs a screen change as two halves joined by events. Building a CTransitionAction subscribes it
 * to its effect and calls PlayOut; an animated effect puts fades and scales on its own worker and
 * ends them with an action that raises the out event. That event reaches OnOutFinished, which
 * removes the old screen if asked, makes or takes the new one and calls PlayIn; the in event
 * reaches OnInFinished, which enables the new screen and marks the action finished. Update hands
 * each frame's time to the effect until then. An instant half raises its event inside PlayOut or
 * PlayIn, so a whole change can be over before Create returns.
 */
#include "core3/Transitions.h"

#include "core3/Bounds.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Scene.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextureResource.h"
#include "core3/UI/ScreenBase.h"
#include "sfgfx/Texture.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <array>
#include <cstdint>
#include <utility>

using Core::CActionBase;
using Core::CFlyAction;
using Core::THolder;
using Core::Vector2;

namespace {

using EffectCall = Core::CMethodDelegate0<CTransitionEffect, void>;
using ActionCall = Core::CMethodDelegate0<CTransitionAction, void>;

constexpr float kAlphaTime = 0.5f;
constexpr float kFadeTime = 0.5f;
constexpr int kOverlayDepth = 1000000;
// The scale at which the two pieces of a rubber half meet, 5% above full size. Both pieces use
// this one value, so the size does not jump at the joint.
constexpr float kRubberPeak = 1.05f;

THolder<CActionBase> Fade(
    const THolder<Core::CComponent>& target, float seconds, float from, float to, bool ease)
{
    return CFlyAction::CreateFade(target, seconds, Core::DoLineStrategy<float>::Create(from, to), ease);
}

THolder<CActionBase> Scale(
    const THolder<Core::CComponent>& target, float seconds, const Vector2& from, const Vector2& to)
{
    return CFlyAction::CreateScale(target, seconds, Core::DoLineStrategy<Vector2>::Create(from, to), true);
}

// A share of the rubber duration: the factors are doubles applied to the float duration.
float Share(double factor, float duration)
{
    // For a duration of 0.3 s, 0.67 gives about 0.201 s and 0.33 about 0.099 s. Chained pieces
    // whose factors add up to 1 therefore fill the whole duration.
    return static_cast<float>(factor * static_cast<double>(duration));
}

} // namespace

// ---------------------------------------------------------------------------------------------------------
// CTransitionEffect

CTransitionEffect::CTransitionEffect() = default;

// Listeners are dropped before the actions, so nothing set off while the actions go can reach
// them. The derived part of the effect is already destroyed at this point.
CTransitionEffect::~CTransitionEffect()
{
    m_inFinished.Clear();
    m_outFinished.Clear();
    ClearActions();
}

void CTransitionEffect::Update(const float& dt) { UpdateActions(dt); }

void CTransitionEffect::RaiseInFinished() { m_inFinished.Invoke(); }

void CTransitionEffect::RaiseOutFinished() { m_outFinished.Invoke(); }

void CTransitionEffect::Stop() { ClearActions(); }

void CTransitionEffect::Init() { }

THolder<CActionBase> CTransitionEffect::RaiseInAction()
{
    // Placed behind an animation, this raises the event only when that animation has ended. It
    // goes through the virtual RaiseInFinished, the same path an instant half takes directly.
    return Core::Execute(EffectCall::Create(this, &CTransitionEffect::RaiseInFinished));
}

THolder<CActionBase> CTransitionEffect::RaiseOutAction()
{
    return Core::Execute(EffectCall::Create(this, &CTransitionEffect::RaiseOutFinished));
}

// ---------------------------------------------------------------------------------------------------------
// CNothingEffect

THolder<CTransitionEffect> CNothingEffect::Create()
{
    return THolder<CTransitionEffect>(new CNothingEffect());
}

// The event is raised inside the call, so the action's OnInFinished runs while its OnOutFinished
// is still on the stack.
void CNothingEffect::PlayIn(ScreenHolder) { RaiseInFinished(); }

void CNothingEffect::PlayOut(ScreenHolder) { RaiseOutFinished(); }

// ---------------------------------------------------------------------------------------------------------
// CAlphaEffect

THolder<CTransitionEffect> CAlphaEffect::Create(bool playOut, bool playIn)
{
    THolder<CAlphaEffect> effect(new CAlphaEffect());
    effect->m_playOut = playOut;
    effect->m_playIn = playIn;
    effect->Init();
    return effect;
}

void CAlphaEffect::PlayIn(ScreenHolder screen)
{
    // A half that is switched off or has no screen must still raise its event: the action waits
    // for it, and without it would never finish.
    if (!m_playIn || !screen) {
        RaiseInFinished();
        return;
    }
    QueueAction(Fade(screen, kAlphaTime, 0.0f, 1.0f, false));
    QueueAction(RaiseInAction());
}

void CAlphaEffect::PlayOut(ScreenHolder screen)
{
    if (!m_playOut || !screen) {
        RaiseOutFinished();
        return;
    }
    // The opacity as drawn: a screen inside another fades from what the player sees.
    float current = screen->GetOpacity();
    if (screen->GetTransformParent()) {
        screen->UpdateGlobalTransform();
        current = screen->GetGlobalOpacity();
    }
    QueueAction(Fade(screen, kAlphaTime, current, 0.0f, false));
    // Queued behind the fade, so the old screen is hidden and removed only after its 0.5 s are
    // over.
    QueueAction(RaiseOutAction());
}

// ---------------------------------------------------------------------------------------------------------
// CFadeEffect

THolder<CTransitionEffect> CFadeEffect::Create()
{
    THolder<CFadeEffect> effect(new CFadeEffect());
    effect->Init();
    return effect;
}

CFadeEffect::CFadeEffect() = default;

// Defined here, where CSprite is a complete type; the header only forward-declares it, and
// destroying the holder may need the full type.
CFadeEffect::~CFadeEffect() = default;

THolder<Core::CSprite> CFadeEffect::GetOverlay() const { return m_overlay; }

void CFadeEffect::Init()
{
    const THolder<Core::CTextureResource> texture = Core::CTextureResource::CreateOnNamedBlankSheet(
        2, 2, Core::Bounds(0.0f, 2.0f, 0.0f, 2.0f), "BlackFadeEffect", 1);
    // Opaque black, in the sheet's picture (so a texture made again later is black too) and its texture.
    if (const THolder<Core::CSheet> sheet = texture->GetSheet()) {
        // The loops are also bounded by the picture's real size, so a picture smaller than 2 by 2
        // is not written out of range.
        if (auto* image = static_cast<sf::Image*>(sheet->GetImage()))
            for (unsigned y = 0; y < 2 && y < image->getSize().y; ++y)
                for (unsigned x = 0; x < 2 && x < image->getSize().x; ++x)
                    image->setPixel(x, y, sf::Color(0, 0, 0, 255));
        if (sf::Texture* gpu = sheet->GetTexture()) {
            const std::array<std::uint8_t, 16> black { 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0,
                255 };
            // SFML reads width times height times 4 bytes here, 2 x 2 x 4 = 16, so the array must
            // grow with the block if the block ever does.
            gpu->update(black.data(), 2, 2, 0, 0);
        }
    }
    m_overlay = Core::CSprite::Create(texture, sf::Color::White, 0);
    m_overlay->SetScale(3360.0f, 2100.0f);
    m_overlay->SetDepth(kOverlayDepth);
    // Invisible until the first half plays; from then on the fades set the opacity.
    m_overlay->SetOpacity(0.0f);
}

void CFadeEffect::FadeOverlay(const ScreenHolder& screen, float from, float to, THolder<CActionBase> raise)
{
    if (m_overlay && screen) {
        // Repeated for each half, because the new screen may be in another scene or at another
        // position than the old one.
        m_overlay->SetScene(screen->GetScene());
        m_overlay->SetPosition(screen->GetPosition());
    }
    // Without an overlay (a stopped effect) the clock still runs, so the half still ends on time.
    QueueAction(Fade(m_overlay, kFadeTime, from, to, false));
    QueueAction(std::move(raise));
}

// Ends at opacity 1, where PlayIn starts, so the overlay fully covers the swap of the screens
// between the two halves.
void CFadeEffect::PlayOut(ScreenHolder screen) { FadeOverlay(screen, 0.0f, 1.0f, RaiseOutAction()); }

void CFadeEffect::PlayIn(ScreenHolder screen) { FadeOverlay(screen, 1.0f, 0.0f, RaiseInAction()); }

void CFadeEffect::Stop()
{
    if (m_overlay) {
        // The member is emptied before Remove runs, so a second Stop skips this block, and the
        // local holder keeps the sprite alive during the removal.
        const THolder<Core::CSprite> overlay = std::exchange(m_overlay, THolder<Core::CSprite>());
        overlay->Remove(false);
    }
    CTransitionEffect::Stop();
}

// ---------------------------------------------------------------------------------------------------------
// CRubberEffect

THolder<CTransitionEffect> CRubberEffect::Create(bool playOut, bool playIn, float duration, bool popupSound)
{
    THolder<CRubberEffect> effect(new CRubberEffect());
    effect->m_playOut = playOut;
    effect->m_playIn = playIn;
    effect->m_duration = duration;
    effect->m_popupSound = popupSound;
    effect->Init();
    return effect;
}

// The duration is read when a half is set up, so a change made during a running half counts only
// from the next one.
void CRubberEffect::SetDuration(float duration) { m_duration = duration; }

void CRubberEffect::PlayPopup() const
{
    if (m_popupSound)
        Core::PlaySound("popup", false, 0.0f);
}

void CRubberEffect::PlayIn(ScreenHolder screen)
{
    if (!m_playIn || !screen) {
        RaiseInFinished();
        return;
    }
    PlayPopup();
    // Set at once, so the screen is not drawn at its old opacity before the fade takes its first
    // step.
    screen->SetOpacity(0.0f);
    QueueAction(Fade(screen, Share(0.5, m_duration), 0.0f, 1.0f, true));

    // The scale chain runs beside the fade. With a duration of 0.3 s the opacity reaches 1 at 0.15
    // s, the scale goes from 0.5 to 1.05 by about 0.2 s and settles at 1 by 0.3 s.
    const THolder<CActionBase> grow
        = Scale(screen, Share(0.67, m_duration), Vector2(0.5f, 0.5f), Vector2(kRubberPeak, kRubberPeak));
    // The end event hangs on the scale chain because it is the longer one; behind the fade it
    // would come at half the duration, with the screen still growing.
    grow->Then(Scale(screen, Share(0.33, m_duration), Vector2(kRubberPeak, kRubberPeak), Vector2(1.0f, 1.0f)))
        ->Then(RaiseInAction());
    AddAction(grow);
}

void CRubberEffect::PlayOut(ScreenHolder screen)
{
    if (!m_playOut || !screen) {
        RaiseOutFinished();
        return;
    }
    PlayPopup();
    // Mirror of PlayIn: a short swell to 1.05, then a longer shrink to 0.5, together filling the
    // duration.
    const THolder<CActionBase> swell
        = Scale(screen, Share(0.33, m_duration), Vector2(1.0f, 1.0f), Vector2(kRubberPeak, kRubberPeak));
    swell->Then(
        Scale(screen, Share(0.67, m_duration), Vector2(kRubberPeak, kRubberPeak), Vector2(0.5f, 0.5f)));
    QueueAction(swell);

    // The screen stays opaque for the first half of the duration and fades in the second. With 0.3
    // s the fade runs from 0.15 s to 0.3 s, ending together with the shrink, and the out event
    // follows it.
    const THolder<CActionBase> wait = Core::CWaitAction::Create(Share(0.5, m_duration));
    wait->Then(Fade(screen, Share(0.5, m_duration), 1.0f, 0.0f, true))->Then(RaiseOutAction());
    AddAction(wait);
}

// ---------------------------------------------------------------------------------------------------------
// CTransitionAction

THolder<CTransitionAction> CTransitionAction::Create(
    ScreenHolder from, ScreenHolder to, EffectHolder effect, bool removeFrom, bool fadeTo)
{
    THolder<CTransitionAction> action(new CTransitionAction(std::move(from), std::move(to), ScreenHolder(),
        FactoryHolder(), std::move(effect), removeFrom, fadeTo, false));
    // Begin runs only once a holder owns the action. It makes a holder of its own from this, and
    // inside the constructor the release of that one could bring the count back to zero and delete
    // the action.
    action->Begin();
    return action;
}

THolder<CTransitionAction> CTransitionAction::CreateToNew(
    ScreenHolder from, FactoryHolder factory, ScreenHolder parent, EffectHolder effect, bool removeFrom)
{
    THolder<CTransitionAction> action(new CTransitionAction(std::move(from), ScreenHolder(),
        std::move(parent), std::move(factory), std::move(effect), removeFrom, false, false));
    action->Begin();
    return action;
}

THolder<CTransitionAction> CTransitionAction::CreateToNewEnabled(
    int, ScreenHolder from, FactoryHolder factory, ScreenHolder parent, EffectHolder effect, bool removeFrom)
{
    // Differs from CreateToNew only in the last flag, which makes OnOutFinished enable the new
    // screen before its in half.
    THolder<CTransitionAction> action(new CTransitionAction(std::move(from), ScreenHolder(),
        std::move(parent), std::move(factory), std::move(effect), removeFrom, false, true));
    action->Begin();
    return action;
}

CTransitionAction::CTransitionAction(ScreenHolder from, ScreenHolder to, ScreenHolder parent,
    FactoryHolder factory, EffectHolder effect, bool removeFrom, bool fadeTo, bool enableEarly)
    : m_from(std::move(from))
    , m_to(std::move(to))
    , m_parent(std::move(parent))
    , m_factory(std::move(factory))
    , m_effect(std::move(effect))
    , m_removeFrom(removeFrom)
    , m_fadeTo(fadeTo)
    , m_enableEarly(enableEarly)
{
    // Without an effect nothing would ever end the halves and the queue behind would stand still for
    // good: such a change is made at once.
    if (!m_effect)
        m_effect = CNothingEffect::Create();
}

// Unsubscribes from the effect but does not stop it; stopping is left to End.
CTransitionAction::~CTransitionAction()
{
    ReleaseEffect();
    m_factory = FactoryHolder();
    m_parent = ScreenHolder();
    m_to = ScreenHolder();
    m_from = ScreenHolder();
}

// Emptying m_effect first makes a second call do nothing, as when the destructor follows End.
void CTransitionAction::ReleaseEffect()
{
    // The effect may outlive the action in another holder: its events must not call back into it.
    if (const EffectHolder effect = std::exchange(m_effect, EffectHolder())) {
        // The delegate passed here is a new one, so removal relies on delegates matching by object
        // and method, not by identity.
        effect->GetInFinishedEvent().Remove(ActionCall::Create(this, &CTransitionAction::OnInFinished));
        effect->GetOutFinishedEvent().Remove(ActionCall::Create(this, &CTransitionAction::OnOutFinished));
    }
}

void CTransitionAction::Begin()
{
    // Callbacks below may drop other references to this action.
    const THolder<CTransitionAction> self(this);
    // An instant half can run callbacks that end the action and empty m_effect; this holder keeps
    // the effect alive until PlayOut has returned.
    const EffectHolder effect = m_effect;
    effect->GetInFinishedEvent().Add(ActionCall::Create(this, &CTransitionAction::OnInFinished));
    effect->GetOutFinishedEvent().Add(ActionCall::Create(this, &CTransitionAction::OnOutFinished));

    if (m_from) {
        const ScreenHolder from = m_from;
        // Input to the old screen stops as soon as the change is built, even if the action still
        // has to wait for its turn.
        from->SetEnabled(false);
        if (const ScreenHolder to = m_to) {
            // Hides an existing target while the old screen plays out; OnOutFinished sets it back
            // to 1.
            if (m_fadeTo)
                to->SetOpacity(0.0f);
            to->SetEnabled(false);
        }
        effect->PlayOut(from);
    } else if (m_to || m_factory) {
        // No screen to play out, so the out half is skipped: the target is made and its in half
        // set up right here.
        OnOutFinished();
    } else {
        // Nothing to change: done, so that what is queued behind goes on.
        m_finished = true;
    }
}

void CTransitionAction::Start() { }

void CTransitionAction::End()
{
    // Stopped before it is released, so its actions and overlay go away even when another holder
    // keeps the effect alive.
    if (const EffectHolder effect = m_effect)
        effect->Stop();
    ReleaseEffect();
    m_to = ScreenHolder();
    m_parent = ScreenHolder();
    m_from = ScreenHolder();
    m_factory = FactoryHolder();
}

void CTransitionAction::Update(const float& dt)
{
    if (m_finished)
        return;
    // The local holder matters because an event raised during this update may lead to End, which
    // empties m_effect.
    if (const EffectHolder effect = m_effect)
        effect->Update(dt);
}

void CTransitionAction::OnOutFinished()
{
    if (m_from && m_removeFrom) {
        const ScreenHolder from = m_from;
        // The screen hears that it is hidden before it is removed. m_from keeps its reference, so
        // GetFromScreen still returns the screen until End.
        from->OnHidden();
        from->Remove(false);
    }
    // Comes after the removal, so a screen made by the factory is not built while an old screen
    // marked for removal is still in place.
    CreateTarget();
    if (const ScreenHolder to = m_to) {
        if (m_fadeTo)
            to->SetOpacity(1.0f);
        // The flag is used once and then cleared. Otherwise the screen stays disabled until
        // OnInFinished, so it takes no input while it plays in.
        if (m_enableEarly) {
            to->SetEnabled(true);
            m_enableEarly = false;
        } else {
            to->SetEnabled(false);
        }
        if (const EffectHolder effect = m_effect)
            effect->PlayIn(to);
    } else {
        // An out-only change ends here, since no in event will follow.
        m_finished = true;
    }
}

void CTransitionAction::OnInFinished()
{
    if (const ScreenHolder to = m_to) {
        // Enabled before OnShown, so code reacting to the screen being shown already finds it
        // enabled.
        to->SetEnabled(true);
        to->OnShown();
    }
    m_finished = true;
}

void CTransitionAction::CreateTarget()
{
    // A target that already exists is kept, so the factory is used at most once for a change.
    if (m_to || !m_factory)
        return;
    m_to = m_parent ? Core::UI::CScreenBase::CreateOver(m_factory, m_parent)
                    : Core::UI::CScreenBase::Create(m_factory);
}
