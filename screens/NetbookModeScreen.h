#pragma once
// The notice that the game switches to netbook mode, shown by the application when the frame-rate check
// finds the game too slow. Any click on it answers 2 and closes it.

#include "anims/menus/NetbookScreen.h"

class CNetbookModeScreen : public Anims::CNetbookScreen {
public:
    static Core::THolder<CNetbookModeScreen> Create();

    CNetbookModeScreen();
    ~CNetbookModeScreen() override;

    void OnClick(const Core::Vector2& position, sf::Mouse::Button button) override;
};
