#pragma once
// The quest board of the park screen: a panel docked at the screen's edge with a quests button that slides
// it open. It lists the quests offered to the player (marked new) and then those accepted; clicking an
// entry shows the quest's card, whose Accept button (offered quests only) makes the quest active. The
// "NewMark" marker tells whether any quest is offered.
//
// The slides run while the panel is disabled; the park's scroll strategy advances them then
// (UpdateActions), the panel's own update while it is enabled.

#include "anims/park/ParkQuestPanel.h"
#include "anims/story/QuestListButton.h"
#include "app/ParkRecords.h"
#include "core3/Action.h"
#include "core3/Event.h"
#include "story/quests/QuestListInfo.h"

#include <list>
#include <string>

class CParkQuestPanelParent : public Anims::CParkQuestPanel, public Core::CActionWorker {
public:
    using PanelEvent = Core::CEvent0;

    static Core::THolder<CParkQuestPanelParent> Create();
    CParkQuestPanelParent();
    ~CParkQuestPanelParent() override;

    bool IsOpen() const { return m_isOpen; }
    PanelEvent& GetQuestSelectedEvent() { return m_questSelected; }
    PanelEvent& GetQuestAcceptedEvent() { return m_questAccepted; }
    PanelEvent& GetPanelClosedEvent() { return m_panelClosed; }
    PanelEvent& GetClosingEvent() { return m_closing; }

    void OnAttached() override;
    void OnClickOutside(const Core::Vector2& position, sf::Mouse::Button button) override;
    void Update(const float& dt) override;
    virtual void OnAcceptClicked(
        Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);

    void MoveToHome();
    Core::Vector2 GetInfoPanelCenter();
    Core::THolder<Anims::CQuestListButton> GetLastItem() const;
    const std::list<Core::THolder<Anims::CQuestListButton>>& GetItems() const { return m_items; }
    Core::THolder<CQuestListInfo> GetInfoPanel() const { return m_infoPanel; }

    void Open();
    void Close();
    // Stops the slides and puts the panel back, closed, at once.
    void ResetAfterClose();
    void RebuildQuestList();
    void UpdateNewMark();
    void SelectQuestItem(Core::THolder<Core::UI::CControlBase> item, const Core::Vector2& position,
        sf::Mouse::Button button);
    // The offered or active quest whose title id is text (or "QUESTS." + text, ignoring case).
    AD::QuestData FindListedQuest(const std::wstring& text);
    // Opens the closed, enabled panel and selects the quest once the slide is done.
    void OpenAndSelect(int questIndex);
    void SelectByQuestIndex(int questIndex);
    void OnQuestButtonClick(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);

    // The names the park's strategies call.
    void Restore() { ResetAfterClose(); }
    void OpenQuest(int questIndex) { OpenAndSelect(questIndex); }

private:
    void AddQuestItems(const std::vector<AD::QuestData>& quests, bool offered);
    void EnablePanel(bool enabled) { SetEnabled(enabled); }

    PanelEvent m_questSelected;
    PanelEvent m_questAccepted;
    PanelEvent m_panelClosed;
    PanelEvent m_closing;
    bool m_isOpen = false;
    Core::Vector2 m_homePosition;
    std::list<Core::THolder<Anims::CQuestListButton>> m_items;
    Core::THolder<CQuestListInfo> m_infoPanel;
    Core::THolder<Anims::CQuestListButton> m_selectedItem;
    float m_blinkTimer = -1.0f;
    Core::THolder<Core::CContainer> m_listContainer;
};
