// The main menu's debug buttons, handed to the cheat screen that cheat mode brings in.
#include "screens/MainMenuScreen.h"

void CMainMenuScreen::AddDebugButtons() { }

void CMainMenuScreen::OnReloadDecorationsClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button) { }

void CMainMenuScreen::OnDebugSceneClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button) { }

void CMainMenuScreen::OnUnlockAllMinigamesClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button) { }

void CMainMenuScreen::OnUnlockAllScenesClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button) { }

void CMainMenuScreen::OnGiveGemsClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button) { }

void CMainMenuScreen::OnAutoplaySprintClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button) { }

void CMainMenuScreen::OnTestQuestsClicked(ControlHolder, const Core::Vector2&, sf::Mouse::Button) { }
