#pragma once
// A button of the upgrade panels (the base of the generated list buttons): its tag value is the level it
// stands for. While the player cannot afford it, it takes no press and no release, so it is never pressed
// and never clicked. The castle panel also marks buttons inactive and names their castle upgrade.

#include "minigames/TaggedContainer.h"

class CParkUpgradeButton : public CTaggedContainer<Core::UI::CButton, int> {
public:
    CParkUpgradeButton() = default;
    ~CParkUpgradeButton() override = default;

    void OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button) override
    {
        if (m_affordable)
            CTaggedContainer<Core::UI::CButton, int>::OnMouseDown(position, button);
    }
    void OnMouseUp(const Core::Vector2& position, sf::Mouse::Button button) override
    {
        if (m_affordable)
            CTaggedContainer<Core::UI::CButton, int>::OnMouseUp(position, button);
    }

    void SetAffordable(bool affordable) { m_affordable = affordable; }
    bool IsAffordable() const { return m_affordable; }
    void SetInactive(bool inactive) { m_inactive = inactive; }
    bool IsInactive() const { return m_inactive; }
    // The castle upgrade (its id) the button stands for.
    void SetUpgradeName(int upgrade) { m_upgradeName = upgrade; }
    int GetUpgradeName() const { return m_upgradeName; }

private:
    bool m_affordable = true;
    bool m_inactive = false;
    int m_upgradeName = 0;
};
