#pragma once
// The castle's upgrade panel: the five castle upgrades (ids 30 to 34) with three levels each as fifteen
// buttons in one strip, three at a time, with scroll buttons. An upgrade is bought level by level (any
// order) once it is unlocked; buying all three levels of one unlocks the next, which the panel scrolls to
// and opens. Hovering a button previews that level on the map; a button the player cannot afford shows the
// "not enough gold" hint and takes no click for the rest of this opening.

#include "anims/park/CastleUpgradePanelParent.h"
#include "core3/Layout1D.h"
#include "park/upgrades/ParkUpgradeObjectControl.h"

#include <map>
#include <vector>

namespace Anims {
class CCastleUpgradeListButton;
}

class CParkCastleUpgradePanel : public Anims::CCastleUpgradePanelParent {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;
    using ItemHolder = Core::THolder<Anims::CCastleUpgradeListButton>;
    using Controls = std::map<int, CParkUpgradeObjectControl::Holder>;

    static Core::THolder<CParkCastleUpgradePanel> Create();
    CParkCastleUpgradePanel();
    ~CParkCastleUpgradePanel() override;

    void Fill(Controls controls);
    void SetSignObject(Core::THolder<CParkObject> sign);
    bool IsFirstCastleUpgradeBought() const { return m_firstBought; }
    void ClosePanel();

    const std::vector<ItemHolder>& GetItems() const { return m_items; }
    int GetFirstIndex() const { return m_layout.firstIndex; }
    Core::THolder<Core::CContainer> GetHint() const { return m_hint; }

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void OnClickOutside(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnClosed() override;

    void OnScrollClick(ControlHolder control, const Core::Vector2& position, sf::Mouse::Button button);
    void OnItemMouseEnter(ControlHolder item);
    void OnItemMouseLeave(ControlHolder item);
    void OnItemClick(ControlHolder item, const Core::Vector2& position, sf::Mouse::Button button);
    void UnlockItem(int upgrade, int level);
    void FinishUnlock(ItemHolder item);
    void ReenableItem(ItemHolder item);
    void ScrollRight();

private:
    void AddCheckMark(const ItemHolder& item);
    void RefreshPrices();
    void UpdateScrollButtons();
    void CloseHint();
    void Scroll(bool right);
    CParkUpgradeObjectControl::Holder ControlOf(int upgrade);

    Core::THolder<CParkObject> m_sign;
    CParkUpgradeObjectControl::Holder m_previewed;
    Controls m_controls;
    std::vector<ItemHolder> m_items;
    Core::CLayout1D<Core::LayoutAnimTrait> m_layout;
    Core::THolder<Core::CContainer> m_hint;
    ItemHolder m_hintItem;
    bool m_firstBought = false;
    bool m_closing = false;
};
