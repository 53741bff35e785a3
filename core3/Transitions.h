#pragma once
// Screen changes. A CTransitionAction is one change of screen (the old screen plays out, is hidden and
// removed when asked, the new one is created when it comes from a factory, plays in, is enabled and
// announced as shown); it is queued on an action worker, normally the global transition worker
// (TransitionQueue.h). Building the action already begins the change: the screens are disabled and the
// effect's out half is set up at once, but the effect advances only while the action runs on its worker.
//
// A CTransitionEffect is the visible part: it plays a screen out and a screen in with actions on a worker
// of its own and raises an event at the end of each half. A fresh effect serves one transition.

#include "core3/Action.h"
#include "core3/Event.h"

namespace Core {
class CSprite;
class IContainerR;
namespace UI {
    class CScreenBase;
}
} // namespace Core

class CTransitionEffect : public Core::CRefCount, public Core::CActionWorker {
public:
    using ScreenHolder = Core::THolder<Core::UI::CScreenBase>;

    CTransitionEffect();
    ~CTransitionEffect() override;

    // Advances the effect's own actions.
    virtual void Update(const float& dt);
    virtual void PlayIn(ScreenHolder screen) = 0;
    virtual void PlayOut(ScreenHolder screen) = 0;
    virtual void RaiseInFinished();
    virtual void RaiseOutFinished();
    // Drops the effect's running and queued actions.
    virtual void Stop();
    virtual void Init();

    Core::CEvent0& GetInFinishedEvent() { return m_inFinished; }
    Core::CEvent0& GetOutFinishedEvent() { return m_outFinished; }

protected:
    // An execute action that raises the end of the in (out) half.
    Core::THolder<Core::CActionBase> RaiseInAction();
    Core::THolder<Core::CActionBase> RaiseOutAction();

    Core::CEvent0 m_inFinished;
    Core::CEvent0 m_outFinished;
    // false: that half is instant (the effects that animate only one half).
    bool m_playIn = true;
    bool m_playOut = true;
};

// Both halves instant.
class CNothingEffect : public CTransitionEffect {
public:
    static Core::THolder<CTransitionEffect> Create();

    void PlayIn(ScreenHolder screen) override;
    void PlayOut(ScreenHolder screen) override;
};

// The screen's own opacity falls to 0 (out) or rises from 0 to 1 (in) in 0.5 s.
class CAlphaEffect : public CTransitionEffect {
public:
    static Core::THolder<CTransitionEffect> Create(bool playOut, bool playIn);

    void PlayIn(ScreenHolder screen) override;
    void PlayOut(ScreenHolder screen) override;
};

// A black overlay in the screen's scene, above everything of lower depth, darkens the old screen in
// 0.5 s and clears over the new one in 0.5 s.
class CFadeEffect : public CTransitionEffect {
public:
    static Core::THolder<CTransitionEffect> Create();

    CFadeEffect();
    ~CFadeEffect() override;

    void PlayIn(ScreenHolder screen) override;
    void PlayOut(ScreenHolder screen) override;
    // Takes the overlay away; a stopped fade effect is not played again.
    void Stop() override;
    // Builds the overlay on the blank sheet "BlackFadeEffect".
    void Init() override;

    Core::THolder<Core::CSprite> GetOverlay() const;

private:
    // Puts the overlay into the screen's scene at its position and fades it between the two opacities.
    void FadeOverlay(
        const ScreenHolder& screen, float from, float to, Core::THolder<Core::CActionBase> raise);

    Core::THolder<Core::CSprite> m_overlay;
};

// The screen swells and shrinks while it fades, optionally with the "popup" sound at the start of each
// animated half.
class CRubberEffect : public CTransitionEffect {
public:
    static Core::THolder<CTransitionEffect> Create(
        bool playOut, bool playIn, float duration, bool popupSound);

    void PlayIn(ScreenHolder screen) override;
    void PlayOut(ScreenHolder screen) override;
    virtual void SetDuration(float duration);

    float GetDuration() const { return m_duration; }

private:
    void PlayPopup() const;

    float m_duration = 0.0f;
    bool m_popupSound = false;
};

class CTransitionAction : public Core::CActionBase {
public:
    using ScreenHolder = Core::THolder<Core::UI::CScreenBase>;
    using FactoryHolder = Core::THolder<Core::IContainerR>;
    using EffectHolder = Core::THolder<CTransitionEffect>;

    // From an existing screen to an existing screen; either may be empty.
    static Core::THolder<CTransitionAction> Create(
        ScreenHolder from, ScreenHolder to, EffectHolder effect, bool removeFrom, bool fadeTo);
    // To a screen made from the factory once the from screen has played out, over the parent when one
    // is given.
    static Core::THolder<CTransitionAction> CreateToNew(
        ScreenHolder from, FactoryHolder factory, ScreenHolder parent, EffectHolder effect, bool removeFrom);
    // The same, with the new screen taking input from the start of its in half. The leading value plays
    // no part.
    static Core::THolder<CTransitionAction> CreateToNewEnabled(int unused, ScreenHolder from,
        FactoryHolder factory, ScreenHolder parent, EffectHolder effect, bool removeFrom);

    ~CTransitionAction() override;

    // Nothing: the transition began when it was built.
    void Start() override;
    // Stops the effect and lets go of everything.
    void End() override;
    // Advances the effect.
    void Update(const float& dt) override;

    void OnInFinished();
    void OnOutFinished();

    const ScreenHolder& GetFromScreen() const { return m_from; }
    const ScreenHolder& GetToScreen() const { return m_to; }
    const EffectHolder& GetEffect() const { return m_effect; }

private:
    CTransitionAction(ScreenHolder from, ScreenHolder to, ScreenHolder parent, FactoryHolder factory,
        EffectHolder effect, bool removeFrom, bool fadeTo, bool enableEarly);

    // Subscribes to the effect, disables the screens and plays the from screen out.
    void Begin();
    // Makes the to screen from the factory when there is none.
    void CreateTarget();
    void ReleaseEffect();

    ScreenHolder m_from;
    ScreenHolder m_to;
    ScreenHolder m_parent;
    FactoryHolder m_factory;
    EffectHolder m_effect;
    bool m_removeFrom;
    bool m_fadeTo;
    bool m_enableEarly;
};
