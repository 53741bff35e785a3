/*
 * Centres the pause overlay and hides it through two queued actions, a fade followed by the
 * removal.
 */
#include "screens/PauseScreen.h"

#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"

namespace {
using RemoveDelegate = Core::CMethodDelegate1<Core::UI::CScreenBase, void, bool>;

constexpr float kHideSeconds = 0.2f;
} // namespace

Core::THolder<CPauseScreen> CPauseScreen::Create() { return Core::THolder<CPauseScreen>(new CPauseScreen()); }

CPauseScreen::CPauseScreen() = default;

CPauseScreen::~CPauseScreen() = default;

void CPauseScreen::Init() { CScreenBase::Init(); }

void CPauseScreen::Remove(bool force) { CScreenBase::Remove(force); }

void CPauseScreen::OnUpdate(const float& dt) { CScreenBase::OnUpdate(dt); }

void CPauseScreen::OnAttached()
{
    CControlBase::OnAttached();
    // Half of a design screen of 1680 x 1050.
    SetPosition(840, 525);
}

void CPauseScreen::HideAnimated()
{
    // Starting from the opacity in effect now avoids a visible jump.
    const float from = GetParent() ? GetGlobalOpacity() : GetOpacity();
    QueueAction(Core::CFlyAction::CreateFade(Core::THolder<Core::CComponent>(this), kHideSeconds,
        Core::DoLineStrategy<float>::Create(from, 0.0f), false));
    // Queued behind the fade, so the screen stays until it is invisible. Remove is virtual, so the
    // base class pointer still reaches this class's version.
    QueueAction(Core::CExecuteAction1<bool>::Create(
        RemoveDelegate::Create(static_cast<Core::UI::CScreenBase*>(this), &Core::UI::CScreenBase::Remove),
        false));
}
