/*
 * Builds a text label with an icon child and an optional prefix child, and places both by the
 * measured width of the text. Create sets the icon before the text, and SetPrefix ends with a new
 * layout, so Relayout is the one place that positions the children. Since the children would widen
 * the label's own bounds, Relayout shrinks them to nothing while it measures.
 */
#include "screens/MoneyLabel.h"

#include "core3/BitmapFont.h"
#include "core3/Bounds.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"

#include <cmath>

CMoneyLabel::CMoneyLabel() = default;

CMoneyLabel::~CMoneyLabel() = default;

Core::THolder<CMoneyLabel> CMoneyLabel::Create(const std::string& iconPath,
    Core::THolder<Core::CFontBase> font, const std::wstring& text, sf::Color colour)
{
    Core::THolder<CMoneyLabel> label(new CMoneyLabel());
    auto texture = Core::CTextureResource::Create(iconPath, Core::Bounds {}, 1);
    label->m_icon = Core::CSprite::Create(texture, sf::Color::White, 0);
    label->m_icon->SetPosition(0.0f, 0.0f);
    // The sprite's scale carries its size in pixels here, which is why Relayout saves and restores
    // the scale instead of resetting it to 1.
    label->m_icon->SetScale(float(texture->GetWidth()), float(texture->GetHeight()));
    label->m_icon->SetOpacity(1.0f);
    label->AddChild(label->m_icon);
    label->SetColor(colour);
    label->SetFont(std::move(font));
    label->SetText(text);
    return label;
}

void CMoneyLabel::SetPrefix(const std::wstring& text)
{
    // The prefix borrows this label's font, so the font must be set first. Its white colour is
    // temporary: Relayout gives it the label's colour and alignment.
    auto prefix = Core::CLabel::Create(GetFont(), text, 0, sf::Color::White, 0, 0, 0.0f, false, false);
    if (m_prefix)
        RemoveChild(m_prefix);
    m_prefix = prefix;
    AddChild(m_prefix);
    Relayout();
}

void CMoneyLabel::Relayout()
{
    // With no text there is no width to place the icon by, so the children keep their last
    // positions.
    if (GetText().empty())
        return;
    Core::CLabel::Relayout();
    if (!m_icon)
        return;

    // Measure the text alone: the icon and the prefix are folded away while the bounds are taken.
    const Core::Vector2 iconScale = m_icon->GetScale();
    const Core::Vector2 prefixScale = m_prefix ? m_prefix->GetScale() : Core::Vector2 {};
    m_icon->SetScale(0.0f, 0.0f);
    m_icon->SetPosition(0.0f, 0.0f);
    if (m_prefix) {
        m_prefix->SetScale(0.0f, 0.0f);
        m_prefix->SetPosition(0.0f, 0.0f);
    }
    const Core::Bounds textBounds = GetLocalBounds();
    const float textWidth = std::fabs(textBounds.right - textBounds.left);
    // The icon gets its scale back before it is measured, as its width and height are needed
    // below.
    m_icon->SetScale(iconScale);
    const Core::Bounds iconBounds = m_icon->GetLocalBounds();
    const float iconWidth = std::fabs(iconBounds.right - iconBounds.left);
    const float iconHeight = std::fabs(iconBounds.bottom - iconBounds.top);

    // The icon's centre goes half an icon beyond the text's left edge. For a text 40 wide and an
    // icon 20 wide, x is -20 - 10 = -30; with AlignLeft the full text width counts, giving -40 -
    // 10 = -50.
    const float iconX = GetHorizontalAlignment() != AlignLeft ? -textWidth * 0.5f - iconWidth * 0.5f
                                                              : -textWidth - iconWidth * 0.5f;
    const float iconY = iconHeight * 0.02f;
    m_icon->SetPosition(iconX, iconY);

    if (m_prefix) {
        m_prefix->SetColor(GetColor());
        m_prefix->SetHorizontalAlignment(GetHorizontalAlignment());
        m_prefix->SetVerticalAlignment(GetVerticalAlignment());
        m_prefix->SetScale(prefixScale);
        const Core::Bounds prefixBounds = m_prefix->GetLocalBounds();
        const float prefixWidth = std::fabs(prefixBounds.right - prefixBounds.left);
        // Continuing the example, a prefix 6 wide goes to -30 - 10 - 4 = -44. Dividing by 1.5
        // rather than 2 leaves a small gap before the icon.
        m_prefix->SetPosition(iconX - iconWidth * 0.5f - prefixWidth / 1.5f, iconY);
    }
}
