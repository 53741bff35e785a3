// The trophy, achievement and goal pop-ups of the statistics and trophy manager: each a generated
// notification scene in a plain screen of its own at the top of the screen stack, playing its 5-second
// animation once and then leaving with its screen. The screen takes the pop-up's clicks; the pop-up
// itself draws in the device's own scene, above every screen's scene, so that a screen opened after it
// (the puzzle selection after a win) cannot cover it. Pop-ups of a burst (less than 6 s apart) stack
// downwards and start one second apart, none on the row of another still on the screen; a click fades one
// out early.

#include "bonus/StatTrophyManager.h"

#include "anims/story/AchievementEventPopUp.h"
#include "anims/story/AchievementEventPopUpAnim.h"
#include "anims/story/AchievementPopUp.h"
#include "anims/story/AchievementPopUpAnim.h"
#include "anims/story/TrophyPopUp.h"
#include "anims/story/TrophyPopUpAnim.h"
#include "app/profiles/ProfileManager.h"
#include "app/Profile.h"
#include "core3/Animator.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Scene.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"

#include <algorithm>
#include <cmath>

namespace {

using ControlHolder = Core::THolder<Core::UI::CControlBase>;
using ClickDelegate = Core::CMethodDelegate3<CStatTrophyManager, void, ControlHolder, const Core::Vector2&,
    sf::Mouse::Button>;
using AnimatorDelegate = Core::CMethodDelegate1<CStatTrophyManager, void, Core::THolder<Core::CAnimator>>;
using StepDelegate = Core::CMethodDelegate0<CStatTrophyManager, void>;

constexpr float kPopupSeconds = 5.0f;

// The animator that shows and hides the pop-up. Without the scene's key frames in the store the pop-up
// still gets its 5-second clock, so that it leaves on time.
Core::THolder<Core::CAnimator> PopupAnimator(const ControlHolder& popup)
{
    Core::THolder<Core::CAnimator> animator = popup->GetAnimator();
    if (!animator) {
        animator = Core::THolder<Core::CAnimator>(new Core::CAnimator());
        popup->SetAnimator(animator);
        animator->SetDuration(kPopupSeconds);
        animator->SetEndTime(kPopupSeconds);
        animator->Play();
    }
    return animator;
}

float CurrentOpacity(Core::CComponent& component)
{
    return component.GetParent() ? component.GetGlobalOpacity() : component.GetOpacity();
}

void Hide(const Core::THolder<Core::CComponent>& component)
{
    if (!component)
        return;
    component->SetOpacity(0.0f);
    component->SetVisible(false);
}

// Whether a notice on the screen (shown, or waiting for its turn) stands on the row at y.
bool RowTaken(float y, float rowHeight)
{
    for (const Core::THolder<Core::UI::CScreenBase>& screen : Core::UI::CScreenManager::Instance().GetScreens())
        for (const Core::THolder<Core::CComponent>& child : screen->GetChildren())
            if ((child.Cast<Anims::CTrophyPopUpAnim>() || child.Cast<Anims::CAchievementPopUpAnim>()
                    || child.Cast<Anims::CAchievementEventPopUpAnim>())
                && std::abs(child->GetPosition().y - y) < rowHeight)
                return true;
    return false;
}

std::wstring GroupTitle(const AchievementGroup& group)
{
    return Core::GetText(Core::Format(std::wstring(L"Achievements.{0}"), Utf8ToWString(group.name)));
}

} // namespace

Core::THolder<Core::UI::CScreenBase> CStatTrophyManager::CreatePopupScreen()
{
    Core::THolder<Core::UI::CScreenBase> screen(new Core::UI::CScreenBase());
    screen->SetScene(Core::CScene::Create());
    Core::UI::CScreenManager::Instance().AddScreen(screen);
    screen->Init();
    screen->OnAttached();
    return screen;
}

void CStatTrophyManager::ShowPopup(PopupKind kind, ControlHolder popup)
{
    const Core::THolder<Core::UI::CScreenBase> screen = CreatePopupScreen();
    const Core::THolder<Core::CAnimator> animator = PopupAnimator(popup);

    // The pop-up's inner scene holds the border whose size sets the place and the row height.
    Core::Vector2 border(292.0f, 150.0f);
    if (kind == PopupKind::Trophy)
        border = popup.Cast<Anims::CTrophyPopUpAnim>()->GetValues()->GetBorder()->GetScale();
    else if (kind == PopupKind::Achievement)
        border = popup.Cast<Anims::CAchievementPopUpAnim>()->GetValues()->GetBorder()->GetScale();
    else
        border = popup.Cast<Anims::CAchievementEventPopUpAnim>()->GetValues()->GetBorder()->GetScale();
    const float x = kDesignWidth - border.x * 0.5f;
    float y = kPopupTop;
    const float rowHeight = border.y + 2.0f;

    const int64_t now = m_clock();
    if (m_lastPopupTime != 0 && now - m_lastPopupTime < kBurstSeconds) {
        ++m_stackedPopups;
        y += float(m_stackedPopups) * rowHeight;
        if (animator)
            animator->Stop();
        const bool trophy = kind == PopupKind::Trophy;
        Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(kBurstStartDelay);
        wait->Then(Core::CExecuteAction::Create(StepDelegate::Create(
            this, trophy ? &CStatTrophyManager::PlayNextTrophyPopup : &CStatTrophyManager::PlayNextAchievementPopup)));
        m_worker.QueueAction(wait);
        m_waiting.insert(m_waiting.begin(), popup);
    } else {
        if (kind == PopupKind::Trophy)
            PlayTrophySound();
        else
            PlayAchievementSound();
        m_stackedPopups = 0;
    }
    m_lastPopupTime = now;
    // A new burst starts at the top only where the top is free: a notice of the last burst may still
    // stand there (the calendar runs on through a long frame, while the notices' time does not), or still
    // wait for its turn further down (the queued starts pause under a modal screen). The row taken is
    // passed over, so that two notices never stand on one place.
    while (RowTaken(y, rowHeight))
        y += rowHeight;

    popup->SetPosition(x, y);
    screen->AddChild(popup);
    screen->AddChildControl(popup);
    popup->SetScene(Core::CDevice::Instance().GetDeviceScene());
    popup->GetClickEvent().Add(ClickDelegate::Create(this, &CStatTrophyManager::OnPopupClicked));
    if (animator)
        animator->OnFinished.Add(AnimatorDelegate::Create(this, &CStatTrophyManager::OnPopupAnimationFinished));
}

void CStatTrophyManager::ShowTrophyPopup(int statisticId, int /*target*/, int reward)
{
    OnStatEvent(kEventTrophyWon);
    const Core::THolder<Anims::CTrophyPopUpAnim> popup = Anims::CTrophyPopUpAnim::New();
    const Core::THolder<Anims::CTrophyPopUp> values = popup->GetValues();
    values->GetTrophyName()->SetText(Core::GetText(Core::Format(std::wstring(L"{0}.Trophy_{1}"), L"Trophy", statisticId)));
    values->GetRewardValue()->SetText(Core::Format(std::wstring(L"{0}"), reward));
    if (reward == 0) {
        Hide(values->GetCoin());
        Hide(values->GetRewardValue());
        values->GetDecoration()->SetOpacity(1.0f);
    } else {
        Hide(values->GetDecoration());
    }
    ShowPopup(PopupKind::Trophy, popup);
    LifetimeStatistics& statistics = CProfileManager::Instance().GetCurrentProfile().statistics;
    statistics.values[kTrophiesWonCell] += 1;
}

void CStatTrophyManager::ShowAchievementPopup(AchievementGroup group, int reward)
{
    const Core::THolder<Anims::CAchievementPopUpAnim> popup = Anims::CAchievementPopUpAnim::New();
    const Core::THolder<Anims::CAchievementPopUp> values = popup->GetValues();
    values->GetTrophyName()->SetText(GroupTitle(group));
    values->GetRewardValue()->SetText(Core::Format(std::wstring(L"{0}"), reward));
    if (reward == 0) {
        Hide(values->GetCoin());
        Hide(values->GetRewardValue());
    }
    ShowPopup(PopupKind::Achievement, popup);
}

void CStatTrophyManager::ShowAchievementGoalPopup(AchievementGroup group, int eventId, int value)
{
    const Core::THolder<Anims::CAchievementEventPopUpAnim> popup = Anims::CAchievementEventPopUpAnim::New();
    const Core::THolder<Anims::CAchievementEventPopUp> values = popup->GetValues();
    values->GetTrophyName()->SetText(GroupTitle(group));
    const std::wstring text
        = Core::GetText(Core::Format(std::wstring(L"Achievements.StatEvents_{0}_popup"), eventId));
    values->GetEventName()->SetTextById(Core::Format(text, value, value));
    ShowPopup(PopupKind::Goal, popup);
}

void CStatTrophyManager::PlayNextPopup(bool trophy)
{
    if (m_waiting.empty())
        return;
    const ControlHolder popup = m_waiting.back();
    m_waiting.pop_back();
    if (const Core::THolder<Core::CAnimator> animator = popup->GetAnimator())
        animator->Play();
    if (trophy)
        PlayTrophySound();
    else
        PlayAchievementSound();
}

void CStatTrophyManager::PlayNextTrophyPopup() { PlayNextPopup(true); }

void CStatTrophyManager::PlayNextAchievementPopup() { PlayNextPopup(false); }

void CStatTrophyManager::OnPopupClicked(ControlHolder popup, const Core::Vector2&, sf::Mouse::Button)
{
    if (!popup)
        return;
    const Core::THolder<Core::CAnimator> animator = popup->GetAnimator();
    if (animator)
        animator->Stop();
    const float opacity = CurrentOpacity(*popup);
    Core::THolder<Core::CActionBase> fade = Core::CFlyAction::CreateFade(
        popup, opacity, Core::DoLineStrategy<float>::Create(opacity, 0.0f), false);
    fade->Then(Core::CExecuteAction1<Core::THolder<Core::CAnimator>>::Create(
        AnimatorDelegate::Create(this, &CStatTrophyManager::OnPopupAnimationFinished), animator));
    m_worker.QueueAction(fade);
}

void CStatTrophyManager::OnPopupAnimationFinished(Core::THolder<Core::CAnimator> animator)
{
    if (!animator)
        return;
    const Core::THolder<Core::CContainer> target = animator->GetTarget();
    if (!target)
        return;
    animator->Stop();
    const ControlHolder popup = target.Cast<Core::UI::CControlBase>();
    const Core::THolder<Core::UI::CScreenBase> screen = target->GetParent().Cast<Core::UI::CScreenBase>();
    // A pop-up still waiting for its start leaves the waiting list with it.
    m_waiting.erase(std::remove(m_waiting.begin(), m_waiting.end(), popup), m_waiting.end());
    if (screen) {
        screen->RemoveChild(target);
        if (popup)
            screen->RemoveChildControl(popup);
        Core::UI::CScreenManager::Instance().RemoveScreen(screen);
    }
    target->Remove(false);
}

void CStatTrophyManager::PlayTrophySound() { Core::PlaySound("newtrophy", false, 0.0f); }

void CStatTrophyManager::PlayAchievementSound() { Core::PlaySound("newachievement", false, 0.0f); }
