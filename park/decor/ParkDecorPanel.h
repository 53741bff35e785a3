#pragma once
// The decoration shop of the park map, a pop-up over the map bound to the decoration spot the player
// clicked. A row of the six decoration groups (groups the spot does not take are dimmed and answer
// only with a hint); opening a group opens a second row with its decorations, three at a time, with
// lock marks (a trophy not yet earned), NEW marks and a check mark on the spot's own decoration.
//
// Hovering a decoration previews it on the spot, clicking one (50 coins, unlocked) chooses it, its
// flip button mirrors it and the delete button, once confirmed, gives the spot back its base
// decoration. The panel never changes the park itself: it raises DecorPreviewEvent, DecorChosenEvent
// and DecorRemovedEvent with (spot, group, decoration class name, mirrored), and the decoration
// strategy places, charges and records. A click outside the panel closes it.

#include "anims/park/DecorGroupHint.h"
#include "anims/park/DecorGroupSelectButton.h"
#include "anims/park/DecorLockedPopup.h"
#include "anims/park/DecorSelectButton.h"
#include "anims/park/DecorationMenu.h"
#include "anims/park/UpgradeButtonHint.h"
#include "core3/Event.h"
#include "core3/Layout1D.h"
#include "park/decor/ParkDecorObject.h"
#include "screens/ConfirmScreen.h"
#include "sfgfx/Mouse.h"

#include <list>
#include <string>
#include <vector>

class CParkDecorObject;

class CParkDecorPanel : public Anims::CDecorationMenu {
public:
    using SpotHolder = Core::THolder<CParkDecorObject>;
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;
    // (spot, group 1..6, decoration class name, mirrored)
    using DecorEvent = Core::CEvent4<SpotHolder, int, std::string, bool>;

    static constexpr float kOpenDuration = 0.2f;
    static constexpr int kShownItems = 3;

    struct DecorItem {
        std::string name;
        Core::THolder<Anims::CDecorSelectButton> button;
    };
    struct DecorGroup {
        int type = 0;
        Core::THolder<Anims::CDecorGroupSelectButton> button;
        ControlHolder page;
        std::vector<DecorItem> items;
    };

    static Core::THolder<CParkDecorPanel> Create();
    CParkDecorPanel();
    ~CParkDecorPanel() override;

    // The panel's back, the item row's back and the delete button.
    bool HitTest(const Core::Vector2& point) override;
    // Builds the group row and every group's item page; no group is open.
    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void OnClosed() override;
    // The delete prompt's answer.
    void OnChildScreenClosed(ControlHolder closed) override;
    // Opens the group of the spot's decoration at once, scrolled to it.
    void OnShown() override;

    void SetSpot(SpotHolder spot);
    SpotHolder GetSpot() const { return m_spot; }
    // Back to the screen it was opened over, without animation; the panel is removed.
    void Close();

    // Fills the item row with the group's decorations (0 empties it).
    void OpenGroup(int type);
    void HideVisibleNewMarks();
    void UpdateGroupScrollButtons();

    // Handlers of the group row.
    void OnGroupClick(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnGroupMouseEnter(ControlHolder sender);
    void OnGroupMouseLeave(ControlHolder sender);
    void OnGroupScroll(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    // Handler of the item row's arrows; without a sender it only refreshes the arrows and NEW marks.
    void OnItemScroll(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnClickOutside(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);

    // Handlers of the items of the open group, and of the delete button.
    void OnItemClick(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnItemMouseEnter(ControlHolder sender);
    void OnItemMouseLeave(ControlHolder sender);
    void OnFlipClick(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);
    void OnDeleteClick(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button button);

    void ShowNotEnoughMoneyHint();
    void RemoveNotEnoughMoneyHint();
    void RemoveLockedPopup();

    const std::list<DecorGroup>& GetGroups() const { return m_groups; }
    const DecorGroup* FindGroup(int type) const;
    int GetCurrentGroup() const { return m_currentGroup; }
    bool IsBusy() const { return m_busy; }
    Core::CLayout1D<Core::LayoutAnimTrait>& GetGroupLayout() { return m_groupLayout; }
    Core::CLayout1D<Core::LayoutAnimTrait>& GetItemLayout() { return m_itemLayout; }
    Core::THolder<Anims::CUpgradeButtonHint> GetNotEnoughMoneyHint() const { return m_moneyHint; }
    Core::THolder<Anims::CDecorLockedPopup> GetLockedPopup() const { return m_lockedPopup; }
    Core::THolder<Anims::CDecorGroupHint> GetGroupHint() const { return m_groupHint; }
    Core::THolder<CConfirmScreen> GetDeletePrompt() const { return m_deletePrompt; }

    DecorEvent DecorRemovedEvent;
    DecorEvent DecorChosenEvent;
    DecorEvent DecorPreviewEvent;
    // Every accepted group click and every scroll of the item row.
    Core::CEvent0 InteractionEvent;

private:
    void AddGroup(int type, const std::string& word, Core::THolder<Anims::CDecorGroupSelectButton> button);
    DecorGroup* FindGroupOf(const ControlHolder& button);
    DecorGroup* CurrentGroup();
    DecorItem* FindItem(const ControlHolder& button);
    void SubscribeItem(const DecorItem& item, bool subscribe);
    void UpdateItemScrollButtons();
    void RestartLayout(Core::CLayout1D<Core::LayoutAnimTrait>& layout);
    void RemoveGroupHint();
    void FadeTo(const Core::THolder<Core::CComponent>& target, float to, float duration);
    void SetBusy(bool busy);
    void SetRowOpen(bool open);
    void OpenGroupLater(int type);
    void HideNewMarksLater();
    void EnablePage(ControlHolder page);

    float m_openTime = 0.0f;
    bool m_busy = false;
    bool m_rowOpen = false;
    float m_openDuration = kOpenDuration;
    int m_currentGroup = 0;
    SpotHolder m_spot;
    Core::CLayout1D<Core::LayoutAnimTrait> m_groupLayout;
    Core::CLayout1D<Core::LayoutAnimTrait> m_itemLayout;
    std::list<DecorGroup> m_groups;
    Core::THolder<Anims::CDecorGroupHint> m_groupHint;
    Core::THolder<Anims::CUpgradeButtonHint> m_moneyHint;
    Core::THolder<Anims::CDecorLockedPopup> m_lockedPopup;
    std::list<Core::THolder<Anims::CDecorGroupSelectButton>> m_groupButtons;
    Core::THolder<CConfirmScreen> m_deletePrompt;
    // The steps of a group switch (open the row, fill it, end busy) run here, apart from the panel's own
    // actions: scrolling the group row clears those, and a switch cut short would leave the panel busy,
    // deaf to every group and item, until it is opened again.
    Core::CActionWorker m_switchSteps;
};
