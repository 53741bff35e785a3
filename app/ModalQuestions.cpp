// Application: the screens it opens over the game (exit confirmation, netbook question, cheat screen)
// and the frame-rate check that leads to the netbook question.

#include "app/Application.h"
#include "app/ApplicationParts.h"
#include "app/FrameRateCheck.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Bounds.h"
#include "core3/Delegate.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/DialogScreen.h"
#include "core3/UI/ScreenManager.h"

#include <algorithm>
#include <ostream>

namespace {

using Core::UI::CControlBase;
using Core::UI::CScreenBase;
using ClosedDelegate = Core::CMethodDelegate1<Application, void, Core::THolder<CControlBase>>;
using ChildClosedDelegate = Core::CMethodDelegate1<CScreenBase, void, Core::THolder<CControlBase>>;

const wchar_t* const kExitScreenName = L"ExitScreen";
const wchar_t* const kCheatScreenName = L"CheatScreen";
const wchar_t* const kNetbookScreenName = L"NotebookConfirm";
const wchar_t* const kNoticeScreenName = L"SaveNotice";
const wchar_t* const kExitTextKey = L"UI.ExitGameConfirm";
constexpr int kExitDepth = 300000000;
constexpr int kQuestionDepth = 2000000;
constexpr float kQuestionsDesignWidth = 1680.0f;
constexpr float kDesignCentreX = 840.0f;
constexpr float kDesignCentreY = 525.0f;

// Walks the stack from the front (newest) to the back and returns the candidate nearest the back.
template <class TCandidate> Core::THolder<CScreenBase> ChooseParent(const TCandidate& isCandidate)
{
    Core::THolder<CScreenBase> parent;
    for (const Core::THolder<CScreenBase>& screen : Core::UI::CScreenManager::Instance().GetScreens()) {
        if (screen && isCandidate(*screen))
            parent = screen;
    }
    return parent;
}

Core::UI::DialogResult ResultOf(CControlBase& screen)
{
    if (auto* dialog = dynamic_cast<Core::UI::CDialogScreen<Core::UI::DialogResult>*>(&screen))
        return dialog->m_result;
    return Core::UI::DialogResult::None;
}

bool IsSame(const Core::THolder<CScreenBase>& a, const Core::THolder<CControlBase>& b)
{
    return a && static_cast<CControlBase*>(a.Get()) == b.Get();
}

} // namespace

bool Application::RequestExit()
{
    Core::UI::CScreenManager& screens = Core::UI::CScreenManager::Instance();
    if (!CProfileManager::Instance().GetCurrentProfile().confirmExit || Parts().IsWindowMinimised()) {
        screens.CloseAllScreens();
        return false;
    }
    if (screens.GetScreens().empty() || m_modalScreen)
        return false;
    const ScreenHolder parent = ChooseParent([this](CScreenBase& s) { return !Parts().IsStartScreen(s); });
    if (!parent)
        return false;
    const ScreenHolder confirm = Parts().OpenExitConfirmation(parent, kExitTextKey);
    if (!confirm) {
        // No confirmation can be asked: the request ends the game at once.
        Core::Log("Application:\tno exit confirmation to ask, the game ends");
        screens.CloseAllScreens();
        return false;
    }
    m_modalScreen = confirm;
    confirm->SetName(kExitScreenName);
    confirm->SetDepth(kExitDepth);
    confirm->GetClosedEvent().Add(ClosedDelegate::Create(this, &Application::OnModalScreenClosed));
    m_paused = true;
    return false;
}

Application::ScreenHolder Application::ShowCheatScreen()
{
    const auto& stack = Core::UI::CScreenManager::Instance().GetScreens();
    if (!stack.empty() && !m_cheatScreen) {
        const ScreenHolder front = stack.front();
        if (front && !Parts().IsStartScreen(*front) && front->GetName() != kExitScreenName) {
            const ScreenHolder cheat = Parts().OpenCheatScreen(front);
            if (cheat) {
                m_cheatScreen = cheat;
                cheat->SetName(kCheatScreenName);
                // Closing the screen it was opened over takes the cheat screen away too; closing the cheat
                // screen itself lets it go.
                front->GetClosedEvent().Add(ClosedDelegate::Create(this, &Application::OnModalScreenClosed));
                cheat->GetClosedEvent().Add(ClosedDelegate::Create(this, &Application::OnModalScreenClosed));
                const Core::Bounds bounds = cheat->GetBounds();
                cheat->SetPosition(kQuestionsDesignWidth + (bounds.right - bounds.left) / 2, kDesignCentreY);
                cheat->SetOpacity(0.0f);
                cheat->SetDepth(kQuestionDepth);
                GetTransitionWorker().QueueTransition(front, cheat, CNothingEffect::Create(), false, false);
            }
        }
    }
    return m_cheatScreen;
}

void Application::AskNetbookMode()
{
    if (Core::UI::CScreenManager::Instance().GetScreens().empty())
        return;
    const ScreenHolder parent = ChooseParent([this](CScreenBase& s) {
        return !Parts().IsStartScreen(s) && s.GetName() != kExitScreenName && s.GetName() != kCheatScreenName;
    });
    if (!parent)
        return;
    const ScreenHolder question = Parts().OpenNetbookQuestion(parent);
    if (!question)
        return;
    question->SetPosition(kDesignCentreX, kDesignCentreY);
    BringInOver(parent, question, kNetbookScreenName);
}

void Application::BringInOver(const ScreenHolder& parent, const ScreenHolder& dialog, const wchar_t* name)
{
    dialog->SetName(name);
    dialog->GetClosedEvent().Add(ClosedDelegate::Create(this, &Application::OnModalScreenClosed));
    dialog->GetClosedEvent().Add(
        ChildClosedDelegate::Create(parent.Get(), &CScreenBase::OnChildScreenClosed));
    dialog->SetDepth(kQuestionDepth);
    GetTransitionWorker().QueueTransition(
        parent, dialog, CRubberEffect::Create(false, true, 0.2f, true), false, false);
}

void Application::ShowSaveNotice()
{
    const auto& stack = Core::UI::CScreenManager::Instance().GetScreens();
    if (m_noticeScreen || stack.empty() || !GetTransitionWorker().GetActions().empty())
        return;
    // Over the newest screen once it has come to rest (nothing of its own still playing, such as the menu
    // that is about to open the new-player dialog), so that no dialog opens beside the message. The hidden
    // cheat screen that a screen keeps over itself does not count: the message goes over that screen.
    ScreenHolder parent;
    for (const ScreenHolder& screen : stack) {
        if (screen && screen->GetName() != kCheatScreenName) {
            parent = screen;
            break;
        }
    }
    if (!parent || Parts().IsStartScreen(*parent) || parent->GetName() == kExitScreenName
        || !parent->GetActions().empty())
        return;
    const std::wstring text = CProfileManager::Instance().TakeSaveNotice();
    if (text.empty())
        return;
    const ScreenHolder message = Parts().OpenMessage(parent, text);
    if (!message)
        return;
    // The log reads the message as plain text: the no-break spaces that keep a path on one line are
    // spaces there, and a character no file can hold is a "?".
    std::wstring logged = text;
    std::replace(logged.begin(), logged.end(), L'\u00A0', L' ');
    for (wchar_t& c : logged)
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF || c < 0)
            c = L'?';
    Core::Log("Application:\ttold the player: " + Core::WideToUtf8(logged));
    m_noticeScreen = message;
    BringInOver(parent, message, kNoticeScreenName);
}

void Application::OnModalScreenClosed(Core::THolder<CControlBase> screen)
{
    if (!screen)
        return;
    if (IsSame(m_noticeScreen, screen))
        m_noticeScreen = ScreenHolder();
    if (IsSame(m_modalScreen, screen)) {
        if (ResultOf(*screen) == Core::UI::DialogResult::No)
            m_paused = false;
        m_modalScreen = ScreenHolder();
    }
    if (screen->GetName() == kNetbookScreenName) {
        PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
        if (ResultOf(*screen) == Core::UI::DialogResult::Yes) {
            profile.netbookMode = true;
            m_frameRateCheck->Out() << "Enable netbook mode." << std::endl;
        } else {
            profile.fpsCheckAllowed = false;
            m_frameRateCheck->Out() << "Disable FPS checking." << std::endl;
        }
    }
    if (m_cheatScreen) {
        if (IsSame(m_cheatScreen, screen)) {
            m_cheatScreen = ScreenHolder();
        } else if (IsSame(m_cheatScreen->GetParentScreen(), screen)) {
            const ScreenHolder cheat = m_cheatScreen;
            m_cheatScreen = ScreenHolder();
            cheat->Remove(false);
        }
    }
}

void Application::SetFpsChecking(bool on)
{
    m_frameRateCheck->SetChecking(on, CProfileManager::Instance().GetCurrentProfile().fpsCheckAllowed);
}
