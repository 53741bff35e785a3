#pragma once
// The upgrade panel of an attraction: a small screen over the park map with the attraction's three levels
// as buttons, each with its icon and price. Hovering a button previews its level on the map; clicking an
// affordable one buys it through the attraction's upgrade control and closes the panel; a button the
// player cannot afford takes no click and shows the "not enough gold" hint while hovered. A click outside
// closes the panel. While the tour train drives to its depot the panel waits for it: all buttons are
// disabled and "WaitingForTrain" shows.

#include "anims/park/UpgradePanelParent.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "park/ParkObject.h"
#include "park/upgrades/ParkUpgradeObjectControl.h"

#include <set>

namespace Core {
class CLabel;
}
namespace Anims {
class CUpgradeButtonHint;
}
class CParkUpgradeButton;

// The factory of the generated upgrade icon "<upgrade>_<level>"; empty when there is none.
Core::THolder<Core::IContainerR> GetUpgradeIconFactory(const std::string& className);

class CParkUpgradePanel : public Anims::CUpgradePanelParent {
public:
    using ControlHolder = Core::THolder<Core::UI::CControlBase>;

    static Core::THolder<CParkUpgradePanel> Create();
    CParkUpgradePanel();
    ~CParkUpgradePanel() override;

    void Fill(CParkUpgradeObjectControl::Holder control);
    // Remembers the sign the panel was opened from and makes it transparent.
    void SetSignObject(Core::THolder<CParkObject> sign);
    Core::THolder<CParkObject> GetSignObject() const { return m_sign; }
    CParkUpgradeObjectControl::Holder GetControl() const { return m_control; }
    void RefreshPrices();
    void SetWaitingForTrain(bool waiting);
    bool IsWaitingForTrain();
    // The three level buttons in list order (levels 1 to 3).
    std::vector<Core::THolder<CParkUpgradeButton>> GetLevelButtons();
    Core::THolder<Anims::CUpgradeButtonHint> GetHint() const;
    Core::THolder<Core::CLabel> GetPriceLabel() const { return m_priceLabel; }
    bool IsClosing() const { return m_closing; }
    // The press of the click under way was taken by the tutorial over the panel: its release outside
    // the panel closes nothing. The panel's next press forgets it.
    void IgnoreClickOutside() { m_clickTakenAbove = true; }

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnMouseDownOutside(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnClickOutside(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnClosed() override;

    void OnItemMouseEnter(ControlHolder button);
    void OnItemMouseLeave(ControlHolder button);
    void OnItemClick(ControlHolder button, const Core::Vector2& position, sf::Mouse::Button mouseButton);
    void ClosePanel();

private:
    void DropHint();

    Core::THolder<CParkObject> m_sign;
    CParkUpgradeObjectControl::Holder m_control;
    Core::THolder<Anims::CUpgradeButtonHint> m_hint;
    Core::THolder<CParkUpgradeButton> m_hintedButton;
    Core::THolder<Core::CLabel> m_priceLabel;
    int m_upgradeId = 0;
    // Set by the first purchase or close: a second click in the same moment buys nothing.
    bool m_closing = false;
    bool m_clickTakenAbove = false;
    // The levels shown with a check mark (bought, or a castle part's applied level): their buttons stay
    // disabled, also when the panel stops waiting for the train.
    std::set<int> m_checkedLevels;
};
