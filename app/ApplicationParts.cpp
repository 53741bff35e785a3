#include "app/ApplicationParts.h"

#include "core3/Registry/ContainerR.h"
#include "core3/UI/ScreenBase.h"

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

IApplicationParts::ScreenHolder IApplicationParts::OpenCheatScreen(ScreenHolder) { return ScreenHolder(); }

IApplicationParts::ScreenHolder IApplicationParts::OpenPauseScreen() { return ScreenHolder(); }

Core::THolder<Core::CContainer> IApplicationParts::CreateDebugPanel()
{
    return Core::THolder<Core::CContainer>();
}

Core::THolder<Core::CComponent> IApplicationParts::CreateCursor(const std::string&)
{
    return Core::THolder<Core::CComponent>();
}
