#pragma once
// The pop-up that presents one quest by its key and lets the player accept it on the spot. A dialogue's
// quest line opens it inside the dialogue panel; the park map, the minigame host and the cheat screen's
// quest test open it the same way. It shows the quest card in its quest place, with the accept button
// unless the quest is already active; accepting makes the quest active at once, confirms it over the
// button and closes the screen a second later.

#include "anims/story/QuestScreen.h"
#include "story/quests/QuestListInfo.h"

#include <string>

class CQuestScreen : public Anims::CQuestScreen {
public:
    static Core::THolder<CQuestScreen> Create();
    CQuestScreen();
    ~CQuestScreen() override;

    void SetCloseOnOutsideClick(bool close) { m_closeOnOutsideClick = close; }
    // Shows the quest whose key, upper-cased, is questKey (UTF-8; dialogue actions carry upper-case keys).
    // A key no quest has shows an empty card.
    void ShowQuest(const std::string& questKey);
    // Over a parent screen: fades out to it and goes; otherwise disabled, hidden and closed in place.
    void Close();
    // The card's accept handler.
    void OnAcceptClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void OnClickOutside(const Core::Vector2& position, sf::Mouse::Button button) override;

    // The key given to ShowQuest, as given.
    const std::string& GetQuestId() const { return m_questId; }
    const std::wstring& GetQuestKey() const { return m_questKey; }
    Core::THolder<CQuestListInfo> GetInfoPanel() const { return m_infoPanel; }

    // The first quest whose key upper-cased equals upperKey exactly; an empty record when none.
    static AD::QuestData FindQuestByUpperKey(const std::wstring& upperKey);

private:
    bool m_closeOnOutsideClick = false;
    bool m_closing = false;
    std::string m_questId;
    std::wstring m_questKey;
    Core::THolder<CQuestListInfo> m_infoPanel;
};
