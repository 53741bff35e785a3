/*
 * Opens a pop-up on top of a parent screen, wires its two buttons to handlers and scales it by the
 * display's aspect. Show does the whole set-up and returns a pop-up that is already attached;
 * after that the clicks drive it, and its message can be replaced through ShowCopyFailure.
 */
#include "bonus/MusicPopup.h"

#include "anims/menus/OkButton.h"
#include "anims/menus/ViewFiles.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Scene.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/ScreenManager.h"
#include "core3/Transitions.h"

namespace {

using ClickDelegate = Core::CMethodDelegate3<CMusicPopup, void, CMusicPopup::ControlHolder, const Core::Vector2&,
    sf::Mouse::Button>;

// The display's last aspect state seen by any pop-up of the run (true: not the design aspect).
bool g_lastAspectMismatch = true;

} // namespace

Core::THolder<CMusicPopup> CMusicPopup::Show(Core::THolder<Core::UI::CScreenBase> parent)
{
    const Core::THolder<CMusicPopup> popup(new CMusicPopup());
    if (parent)
        popup->SetScene(parent->GetScene());
    popup->SetParentScreen(parent);
    Core::UI::CScreenManager::Instance().AddScreen(popup);
    popup->Init();
    // Comes last because it asks for the buttons and runs a first update, so the scene, the parent
    // and Init must be behind it by then.
    popup->OnAttached();
    return popup;
}

void CMusicPopup::OnAttached()
{
    SetPosition(840.0f, 525.0f);
    Core::UI::CControlBase::OnAttached();
    GetOkButton()->GetClickEvent().Add(ClickDelegate::Create(this, &CMusicPopup::OnOkClicked));
    GetViewFiles()->GetClickEvent().Add(ClickDelegate::Create(this, &CMusicPopup::OnViewFilesClicked));
    SetDepth(GetDepth() + 1000);
    // A zero-length update runs the aspect check at once instead of waiting for the first frame.
    OnUpdate(0.0f);
}

void CMusicPopup::OnUpdate(const float& dt)
{
    Core::UI::CScreenBase::OnUpdate(dt);
    const bool mismatch = Core::CDevice::Instance().IsAspectMismatch();
    if (mismatch == g_lastAspectMismatch)
        return;
    SetScale(mismatch ? Core::Vector2(1.0f, 1.0f) : Core::Vector2(1.04f, 1.04f));
    g_lastAspectMismatch = mismatch;
}

void CMusicPopup::OnOkClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), GetParentScreen(), CRubberEffect::Create(true, false, 0.2f, true), true, false);
}

void CMusicPopup::OnViewFilesClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // Queues no transition, so the pop-up stays open until OK is clicked.
    CProfileManager::Instance().OpenSoundtrackFolder();
}

void CMusicPopup::ShowCopyFailure(int failed, int total)
{
    // The text takes the failed count first and the total second: 2 and 12 stand for 2 files out
    // of 12.
    GetLabel()->SetText(Core::Format(Core::GetText(L"UI.FilesNotCopied"), failed, total));
}
