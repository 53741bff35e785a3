/*
 * Typing the code word toggles cheat mode, which unlocks two keys: F4 for the debug panel, handled
 * by CCheatClass, and F3 for the cheat screen, handled by Application. The panel is made on first
 * use and afterwards shown or hidden through its opacity alone.
 */
#include "app/KeyboardShortcuts.h"

#include "app/Application.h"
#include "app/ApplicationParts.h"
#include "core3/Device.h"
#include "core3/Scene.h"
#include "core3/UI/ScreenBase.h"

namespace {
// Built before the program starts, like the application.
[[maybe_unused]] CCheatClass& g_cheatClass = CCheatClass::Instance();
} // namespace

CCheatClass& CCheatClass::Instance()
{
    static CCheatClass cheat;
    return cheat;
}

CCheatClass::CCheatClass()
    : m_word(L"QUILLKAP")
{
}

void CCheatClass::OnChar(wchar_t c)
{
    if (c >= L'a' && c <= L'z')
        c = wchar_t(c - L'a' + L'A');
    // Guards the index below; it matters only for an empty word, as a full match resets the count.
    if (m_matched >= int(m_word.size()))
        return;
    if (c != m_word[std::size_t(m_matched)]) {
        // The letter that breaks a match is used up, not tried again as the word's first.
        m_matched = 0;
        return;
    }
    m_matched += 1;
    if (m_matched == int(m_word.size())) {
        m_cheatMode = !m_cheatMode;
        m_matched = 0;
    }
}

void CCheatClass::OnKeyPressed(sf::Keyboard::Key key)
{
    if (m_cheatMode && key == sf::Keyboard::F4) {
        Application& app = Application::Instance();
        app.ShowDebugPanel(!app.IsDebugPanelVisible());
    }
}

// ---- The application's side ----

void Application::OnKeyPressed(sf::Keyboard::Key key)
{
    if (key != sf::Keyboard::F3 || !CCheatClass::Instance().IsCheatMode() || !m_cheatScreen)
        return;
    // This second holder keeps the screen alive even if m_cheatScreen is released during the call.
    const Core::THolder<Core::UI::CScreenBase> cheat = m_cheatScreen;
    if (Parts().IsCheatScreenShown(*cheat))
        cheat->HideAnimated();
    else
        cheat->ShowAnimated();
}

void Application::CreateDebugPanel()
{
    m_debugPanel = Parts().CreateDebugPanel();
    if (!m_debugPanel)
        return;
    m_debugPanel->Init();
    m_debugPanel->SetScene(Core::CDevice::Instance().GetDeviceScene());
}

void Application::ShowDebugPanel(bool show)
{
    if (!m_debugPanel)
        CreateDebugPanel();
    if (m_debugPanel)
        m_debugPanel->SetOpacity(show ? 1.0f : 0.0f);
}

bool Application::IsDebugPanelVisible()
{
    if (!m_debugPanel)
        return false;
    // Without a parent the panel's own opacity decides; with one, the global value does, refreshed
    // first.
    if (!m_debugPanel->GetParent())
        return m_debugPanel->GetOpacity() > 0;
    m_debugPanel->UpdateGlobalTransform();
    return m_debugPanel->GetGlobalOpacity() > 0;
}
