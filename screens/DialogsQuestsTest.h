#pragma once
// A debug screen that pages through a fixed list of the story's quests and shows each in the quest
// screen, with a line that tells the position in the list and the id. The main menu's cheat screen
// opens it; its menu button brings a new main menu back. It changes no game state.

#include "anims/menus/DialogsQuestsTestScreen.h"
#include "core3/MathTypes.h"
#include "sfgfx/Mouse.h"

#include <string>
#include <vector>

class CQuestScreen;

class CDialogsQuestsTest : public Anims::CDialogsQuestsTestScreen {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;

    // A new screen, constructed only.
    static Core::THolder<CDialogsQuestsTest> Create();
    // A new top-level screen with a scene of its own, on the screen stack, initialised and attached.
    static Core::THolder<CDialogsQuestsTest> Show();

    CDialogsQuestsTest();
    ~CDialogsQuestsTest() override;

    // Centres the screen, binds the three buttons, captions the arrows and shows the first quest.
    void OnAttached() override;
    void OnClosed() override;

    // Rebuilds the quest screen for the quest on show and rewrites the label.
    void Refresh();
    void OnPrevClick(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnNextClick(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    // Disables the clicked control and replaces this screen by a new main menu.
    void OnMenuClick(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);

    const std::vector<std::wstring>& GetQuestIds() const { return m_questIds; }
    int GetQuestIndex() const { return m_questIndex; }
    Core::THolder<CQuestScreen> GetQuestScreen() const;

private:
    void DropQuestScreen();

    std::vector<std::wstring> m_questIds;
    int m_questIndex = 0;
    Core::THolder<CQuestScreen> m_questScreen;
};
