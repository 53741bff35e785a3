/*
 * Opens a screen, runs it each frame and takes it down again. Create and CreateOver share one
 * path: the factory's product gets its scene, then Open stacks it, initialises it if needed and
 * attaches it. OnUpdate then advances the action queue, where ShowAnimated and HideAnimated put
 * their steps. Whether m_parentScreen is set decides who owns the scene, so Remove forgets it
 * last.
 */
#include "core3/UI/ScreenBase.h"

#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Scene.h"
#include "core3/StandardActions.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenManager.h"

namespace Core::UI {

namespace {
    using ScreenCall = CMethodDelegate0<CScreenBase, void>;

    // The factory's product as a screen, or empty; the product is released when it is not a screen.
    THolder<CScreenBase> MakeScreen(const THolder<IContainerR>& factory)
    {
        if (!factory)
            return THolder<CScreenBase>();
        return factory->Create();
    }

    void Open(const THolder<CScreenBase>& screen)
    {
        // Stacked before Init and OnAttached, so that a screen opened from either of them lands in
        // front of this one.
        CScreenManager::Instance().AddScreen(screen);
        // A generated screen class's factory has already run Init; running it again would attach its
        // child controls twice.
        if (!screen->IsInitialised())
            screen->Init();
        screen->OnAttached();
    }
} // namespace

THolder<CScreenBase> CScreenBase::Create(THolder<IContainerR> factory)
{
    const THolder<CScreenBase> screen = MakeScreen(factory);
    if (!screen)
        return screen;
    // Set before Open, because AddScreen registers the scene that the screen holds at that moment.
    screen->SetScene(CScene::Create());
    Open(screen);
    return screen;
}

THolder<CScreenBase> CScreenBase::CreateOver(THolder<IContainerR> factory, THolder<CScreenBase> parent)
{
    const THolder<CScreenBase> screen = MakeScreen(factory);
    if (!screen)
        return screen;
    screen->SetScene(parent ? parent->GetScene() : THolder<CScene>());
    screen->m_parentScreen = parent;
    Open(screen);
    return screen;
}

CScreenBase::CScreenBase() = default;

CScreenBase::~CScreenBase() = default;

void CScreenBase::Remove(bool force)
{
    // RemoveScreen drops the stack's reference; this one keeps the screen alive until the method
    // ends.
    const THolder<CControlBase> self = KeepAlive();
    ClearActions();
    if (self)
        CScreenManager::Instance().RemoveScreen(GetSelfScreen());
    // A screen with a parent shares the parent's scene; clearing it here would empty the screen
    // below as well.
    if (m_scene && !m_parentScreen) {
        const THolder<CScene> scene = m_scene;
        CDevice::Instance().RemoveScene(scene);
        scene->Clear();
        m_scene = THolder<CScene>();
    }
    CControlBase::Remove(force);
    m_parentScreen = THolder<CScreenBase>();
}

void CScreenBase::Init() { CControlBase::Init(); }

void CScreenBase::OnUpdate(const float& dt)
{
    // dt is a reference; the copy gives the queue the same step even if the caller's variable
    // changes during the control's update.
    const float step = dt;
    CControlBase::OnUpdate(step);
    // A transform that cannot be inverted (scaled to nothing) keeps the last position.
    Matrix3 inverse;
    if (InvertTransform(inverse, GetGlobalTransform()))
        TransformPoint(m_localMousePosition, CInputManager::Instance().m_mousePosition, inverse);
    UpdateActions(step);
}

void CScreenBase::OnChildScreenClosed(THolder<CControlBase>) { }

void CScreenBase::OnShown() { m_shown.Invoke(ThisControl()); }

void CScreenBase::OnHidden() { m_hidden.Invoke(ThisControl()); }

void CScreenBase::ShowAnimated()
{
    // The pointer is to a virtual method, so a derived screen's own PlayShowAnimation is what
    // runs.
    QueueAction(CAnimationWaitAction::Create(
        GetAnimator(), ScreenCall::Create(this, &CScreenBase::PlayShowAnimation), false, false, 1.0f));
    QueueAction(Execute(ScreenCall::Create(this, &CScreenBase::OnShown)));
}

void CScreenBase::HideAnimated()
{
    QueueAction(CAnimationWaitAction::Create(
        GetAnimator(), ScreenCall::Create(this, &CScreenBase::PlayHideAnimation), false, false, 1.0f));
    QueueAction(Execute(ScreenCall::Create(this, &CScreenBase::OnHidden)));
}

void CScreenBase::PlayShowAnimation() { }

void CScreenBase::PlayHideAnimation() { }

void CScreenBase::OnKeyPressed(sf::Keyboard::Key) { }

void CScreenBase::OnTextEntered(wchar_t) { }

} // namespace Core::UI
