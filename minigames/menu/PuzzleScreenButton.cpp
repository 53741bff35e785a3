/*
 * Switches a menu button between its locked, closed and open looks. SetEnabled sets a look at
 * once, while hovering goes through FadeTo, which first changes the hit rectangle and then starts
 * the fades. The locked flag set by the former decides whether hovering reaches the latter. Parts
 * that come back empty are skipped throughout.
 */
#include "minigames/menu/PuzzleScreenButton.h"

#include "core3/FlyActions.h"
#include "core3/Strategies.h"

void CPuzzleScreenButton::SetEnabled(bool enabled)
{
    m_locked = !enabled;
    const Core::THolder<Core::CComponent> shellO = GetShellO();
    const Core::THolder<Core::CComponent> shellC = GetShellC();
    const Core::THolder<Core::CComponent> icon = GetIcon();
    const Core::THolder<Core::CComponent> image = GetImage();
    // The closed shell is not in this list, so locking leaves its visibility as it was.
    for (const Core::THolder<Core::CComponent>* part : { &shellO, &image, &icon }) {
        if (*part)
            (*part)->SetVisible(enabled);
    }
    if (!enabled)
        return;
    for (const Core::THolder<Core::CComponent>* part : { &shellC, &icon }) {
        if (*part)
            (*part)->SetOpacity(1.0f);
    }
    for (const Core::THolder<Core::CComponent>* part : { &shellO, &image }) {
        if (*part)
            (*part)->SetOpacity(0.0f);
    }
}

void CPuzzleScreenButton::OnMouseEnter()
{
    if (!m_locked)
        FadeTo(true);
    GetMouseEnterEvent().Invoke(ThisControl());
}

void CPuzzleScreenButton::OnMouseLeave()
{
    if (!m_locked)
        FadeTo(false);
    GetMouseLeaveEvent().Invoke(ThisControl());
}

void CPuzzleScreenButton::FadeTo(bool open)
{
    if (const Core::THolder<Core::CComponent> box = open ? GetHitBox1() : GetHitBoxClosed()) {
        const Core::Bounds bounds = box->GetBounds();
        SetHitRect(bounds.left, bounds.right, bounds.top, bounds.bottom);
    }
    // Drops fades that are still running, so that an older one cannot pull the same opacities the
    // other way.
    ClearActions();
    const Core::THolder<Core::CComponent> shellO = GetShellO();
    const Core::THolder<Core::CComponent> shellC = GetShellC();
    const Core::THolder<Core::CComponent> icon = GetIcon();
    const Core::THolder<Core::CComponent> image = GetImage();
    // The time follows what is left to fade: the shell that goes away, by its world opacity.
    const Core::THolder<Core::CComponent>& leaving = open ? shellC : shellO;
    float time = 0.0f;
    // A closing shell caught at world opacity 0.5 gives 0.2 * 0.5 = 0.1 as the time for all four
    // parts. The transform is brought up to date before the opacity is read from it.
    if (leaving) {
        leaving->UpdateGlobalTransform();
        time = kFadeTime * leaving->GetGlobalOpacity();
    }
    const auto fade = [&](const Core::THolder<Core::CComponent>& part, float target) {
        if (!part)
            return;
        part->UpdateGlobalTransform();
        AddAction(Core::CFlyAction::CreateFade(
            part, time, Core::DoLineStrategy<float>::Create(part->GetGlobalOpacity(), target), false));
    };
    fade(shellO, open ? 1.0f : 0.0f);
    fade(image, open ? 1.0f : 0.0f);
    fade(shellC, open ? 0.0f : 1.0f);
    fade(icon, open ? 0.0f : 1.0f);
}
