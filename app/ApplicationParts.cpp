/*
 * The defaults a host gets for what it does not override. The first-screen, screen and cursor
 * creators ignore their arguments and hand back empty holders, so a caller must test a holder
 * before using it, as Application::ShowDebugPanel does. The debug panel pair does real work and
 * belongs together: the creator makes the very type that the update looks for.
 */
#include "app/ApplicationParts.h"

#include "app/debug/DebugOverlay.h"
#include "core3/Registry/ContainerR.h"
#include "core3/UI/ScreenBase.h"
#include "sfgfx/VideoMode.h"

Core::THolder<Core::IContainerR> IApplicationParts::GetFirstScreenFactory(bool)
{
    return Core::THolder<Core::IContainerR>();
}

IApplicationParts::ScreenHolder IApplicationParts::OpenExitConfirmation(ScreenHolder, const std::wstring&)
{
    return ScreenHolder();
}

IApplicationParts::ScreenHolder IApplicationParts::OpenNetbookQuestion(ScreenHolder)
{
    return ScreenHolder();
}

IApplicationParts::ScreenHolder IApplicationParts::OpenMessage(ScreenHolder, const std::wstring&)
{
    return ScreenHolder();
}

IApplicationParts::ScreenHolder IApplicationParts::OpenCheatScreen(ScreenHolder) { return ScreenHolder(); }

IApplicationParts::ScreenHolder IApplicationParts::OpenPauseScreen() { return ScreenHolder(); }

Core::THolder<Core::CContainer> IApplicationParts::CreateDebugPanel()
{
    const Core::THolder<CDebugInfo> overlay = CDebugInfo::Create();
    overlay->SetScreenWidth(float(sf::VideoMode::getDesktopMode().width));
    return overlay;
}

void IApplicationParts::UpdateDebugPanel(Core::CContainer& panel, float dt)
{
    // A panel of another type, from a host that overrides the creator alone, is left unstepped.
    if (auto* overlay = dynamic_cast<CDebugInfo*>(&panel))
        overlay->Update(dt);
}

Core::THolder<Core::CComponent> IApplicationParts::CreateCursor(const std::string&)
{
    return Core::THolder<Core::CComponent>();
}
