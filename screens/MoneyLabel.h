#pragma once
// A label with an icon to the left of its text and an optional sign prefix before the icon: the rising
// "+25" labels of the money counter, and the prices of the market.

#include "core3/Label.h"
#include "core3/Sprite.h"

#include <SFML/Graphics/Color.hpp>
#include <string>

namespace Core {
class CFontBase;
} // namespace Core

class CMoneyLabel : public Core::CLabel {
public:
    static Core::THolder<CMoneyLabel> Create(const std::string& iconPath, Core::THolder<Core::CFontBase> font,
        const std::wstring& text, sf::Color colour);

    CMoneyLabel();
    ~CMoneyLabel() override;

    // Adds or replaces the prefix label and lays the label out again.
    void SetPrefix(const std::wstring& text);
    void Relayout() override;

    Core::THolder<Core::CSprite> GetIcon() const { return m_icon; }
    Core::THolder<Core::CLabel> GetPrefix() const { return m_prefix; }

private:
    Core::THolder<Core::CSprite> m_icon;
    Core::THolder<Core::CLabel> m_prefix;
};
