/*
 * Runs the hover clock and the highlight of a map sign and decides when a click counts.
 * m_hoverTime is negative while the clock is stopped; entering sets it to 0 when a quest reward is
 * present, and Update adds frame time until the pop-up exists. Leaving stops the clock and drops
 * the pop-up, which also ends the click's effect.
 */
#include "park/upgrades/ParkUpgradeSignButton.h"

#include "anims/park/LockedUpgradePopUp.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"

namespace {

constexpr float kFade = 0.1f;
constexpr float kHighlight = 0.2f;
constexpr float kPopupDelay = 0.5f;
constexpr int kPopupDepth = 20;

Core::THolder<Core::CActionBase> Fade(const Core::THolder<Core::CComponent>& target, float to)
{
    // Starting from the current opacity lets a fade that is reversed midway continue without a
    // jump.
    return Core::CFlyAction::CreateFade(
        target, kFade, Core::DoLineStrategy<float>::Create(target->GetOpacity(), to), false);
}

} // namespace

CParkUpgradeSignButton::Holder CParkUpgradeSignButton::New()
{
    const Holder sign(new CParkUpgradeSignButton());
    sign->Init();
    return sign;
}

CParkUpgradeSignButton::CParkUpgradeSignButton() = default;

CParkUpgradeSignButton::~CParkUpgradeSignButton()
{
    ClearActions();
    m_popup = {};
}

Core::THolder<Anims::CLockedUpgradePopUp> CParkUpgradeSignButton::GetLockedPopup() const { return m_popup; }

void CParkUpgradeSignButton::OnMouseEnter()
{
    if (!m_quest.Reward.empty())
        m_hoverTime = 0.0f;
    if (const Core::THolder<Core::CSprite> selecter = GetSelecter())
        AddAction(Fade(selecter, kHighlight));
}

void CParkUpgradeSignButton::OnMouseLeave()
{
    m_hoverTime = -1.0f;
    if (const Core::THolder<Core::CSprite> selecter = GetSelecter())
        AddAction(Fade(selecter, 0.0f));
    if (m_popup) {
        m_popup->Remove(false);
        m_popup = {};
    }
}

void CParkUpgradeSignButton::OnClick()
{
    if (m_popup)
        m_clicked.Invoke(Holder(this));
}

void CParkUpgradeSignButton::Update(const float& dt)
{
    UpdateActions(dt);
    if (m_hoverTime < 0.0f || m_popup)
        return;
    m_hoverTime += dt;
    // The limit itself still waits: with frames of 0.25 s the clock reads 0.25, then 0.5, and the
    // pop-up appears on the third frame.
    if (m_hoverTime <= kPopupDelay)
        return;
    m_hoverTime = 0.0f;
    m_popup = Anims::CLockedUpgradePopUp::New();
    // The label's own text is the format pattern that the quest title is put into.
    if (const Core::THolder<Core::CLabel> text = m_popup->GetQuestText())
        text->SetText(Core::Format(text->GetText(), Core::GetText(m_quest.LocalizedQuestTitleTextId)));
    AddChild(m_popup);
    m_popup->SetDepth(kPopupDepth);
}
