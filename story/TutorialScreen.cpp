#include "story/TutorialScreen.h"

#include "core3/Scene.h"
#include "core3/UI/ScreenManager.h"

Core::THolder<CTutorialScreen> CTutorialScreen::Show(Core::THolder<Core::UI::CScreenBase> parent)
{
    const Core::THolder<CTutorialScreen> screen(new CTutorialScreen());
    if (parent)
        screen->SetScene(parent->GetScene());
    screen->SetParentScreen(parent);
    Core::UI::CScreenManager::Instance().AddScreen(screen);
    screen->Init();
    screen->OnAttached();
    return screen;
}

void CTutorialScreen::OnClick(const Core::Vector2&, sf::Mouse::Button) { Remove(false); }
