/*
 * Fills the panel from one attraction's upgrade control and turns hovers, clicks and outside
 * clicks into previews, a purchase or closing. Fill must come first: it stores the control and the
 * upgrade id, builds the price label and wires the level buttons, whose tag values the handlers
 * later read back as levels. RefreshPrices recomputes what is affordable from the current
 * profile's coins. Item clicks and outside clicks both end in ClosePanel, whose m_closing flag
 * makes the hover and click handlers ignore further input.
 */
#include "park/ParkUpgradePanel.h"

#include "anims/images/ImageHandles.h"
#include "anims/menus/ControlPlace.h"
#include "anims/park/UpgradeButtonHint.h"
#include "anims/park/UpgradeListButton.h"
#include "anims/park/WaitingForTrain.h"
#include "anims/park/folders/UpgradeIcons.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/BitmapFont.h"
#include "core3/Format.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/StringUtils.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/InputManager.h"
#include "park/ParkUpgradeButton.h"
#include "park/upgrades/ParkUpgradeData.h"

#include <cmath>

namespace {

const sf::Color kWhite(255, 255, 255, 255);
const sf::Color kRed(255, 0, 0, 255);
constexpr int kChangePrice = 50;

using HoverCall = Core::CMethodDelegate1<CParkUpgradePanel, void, Core::THolder<Core::UI::CControlBase>>;
using ClickCall = Core::CMethodDelegate3<CParkUpgradePanel, void, Core::THolder<Core::UI::CControlBase>,
    const Core::Vector2&, sf::Mouse::Button>;

float Coins() { return CProfileManager::Instance().GetCurrentProfile().coins; }

float Width(const Core::THolder<Core::CComponent>& component)
{
    const Core::Bounds bounds = component->GetBounds();
    return std::fabs(bounds.right - bounds.left);
}

} // namespace

Core::THolder<Core::IContainerR> GetUpgradeIconFactory(const std::string& className)
{
    return Anims::UpgradeIcons::Get(className);
}

Core::THolder<CParkUpgradePanel> CParkUpgradePanel::Create()
{
    const Core::THolder<CParkUpgradePanel> panel(new CParkUpgradePanel());
    panel->Init();
    return panel;
}

CParkUpgradePanel::CParkUpgradePanel() = default;

CParkUpgradePanel::~CParkUpgradePanel()
{
    m_hint = {};
    m_hintedButton = {};
}

// Casts the list afresh on every call. Entries that are not upgrade buttons are skipped, so the
// level numbers given in Fill count only the buttons kept here.
std::vector<Core::THolder<CParkUpgradeButton>> CParkUpgradePanel::GetLevelButtons()
{
    std::vector<Core::THolder<CParkUpgradeButton>> buttons;
    for (const Core::THolder<Core::CComponent>& button : GetUpgradeListButtons())
        if (const Core::THolder<CParkUpgradeButton> each = button.Cast<CParkUpgradeButton>())
            buttons.push_back(each);
    return buttons;
}

Core::THolder<Anims::CUpgradeButtonHint> CParkUpgradePanel::GetHint() const { return m_hint; }

// To be called once per panel: it adds a label, icons and event handlers without taking earlier
// ones away. An empty control leaves the panel unfilled.
void CParkUpgradePanel::Fill(CParkUpgradeObjectControl::Holder control)
{
    m_control = control;
    if (!m_control)
        return;
    const AD::ParkUpgradeData data = m_control->GetData();
    m_upgradeId = data.id;
    // The text starts as the pattern {0}; the Format call below reads it back and replaces it with
    // the number, so the pattern is gone afterwards.
    m_priceLabel = Core::CLabel::Create(Core::GetFont("Fonts/Tahoma_23.bin"), L"{0}", 0, kWhite, 2, 2, 133.0f, false, false);
    m_priceLabel->SetBoxSize(50.0f, 30.0f);
    m_priceLabel->SetTransform(30.0f, 2.0f, 1.0f, 1.0f, 0.0f, 1.0f);
    m_priceLabel->SetDepth(9);
    if (const Core::THolder<Anims::CControlPlace> place = GetPricePlace())
        place->AddChild(m_priceLabel);
    Core::PlaySound("design_opened", false, 0.0f);
    if (const Core::THolder<Core::CLabel> name = GetUpgradeName())
        name->SetText(Core::GetTextByKey(data.name, L"Upgrades"));
    // State -1 shows the upgrade's own value; any other state shows the fixed 50.
    const int shown = ParkUpgrades::GetState(m_upgradeId) == -1 ? static_cast<int>(data.value) : kChangePrice;
    m_priceLabel->SetText(Core::Format(m_priceLabel->GetText(), shown));

    if (const Core::THolder<Core::CComponent> icon = GetCoinIcon()) {
        // Centres icon and label as one group around x = 0. With an icon 40 wide and a label 30
        // wide, x starts at -35, the icon goes to -15, x moves on to the icon's right edge at 5,
        // and the label lands at 5 + 25 = 30. Rounding down keeps both on whole coordinates.
        const float iconWidth = Width(icon);
        const float labelWidth = Width(m_priceLabel);
        float x = -(iconWidth + labelWidth) / 2.0f;
        x += iconWidth / 2.0f;
        icon->SetPosition(std::floor(x), icon->GetPosition().y);
        x += iconWidth / 2.0f;
        m_priceLabel->SetPosition(std::floor(x) + 25.0f, m_priceLabel->GetPosition().y);
    }

    const std::vector<Core::THolder<CParkUpgradeButton>> buttons = GetLevelButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Core::THolder<CParkUpgradeButton>& button = buttons[i];
        const int level = static_cast<int>(i) + 1;
        button->GetMouseEnterEvent().Add(HoverCall::Create(this, &CParkUpgradePanel::OnItemMouseEnter));
        button->GetMouseLeaveEvent().Add(HoverCall::Create(this, &CParkUpgradePanel::OnItemMouseLeave));
        button->GetClickEvent().Add(ClickCall::Create(this, &CParkUpgradePanel::OnItemClick));
        button->SetTagValue(level);
        const int price = ParkUpgrades::GetPrice(m_upgradeId, level);
        // A price of 0 marks a level as checked, and so does an applied level when data.flag is
        // set. The entry in m_checkedLevels matters beyond this loop: SetWaitingForTrain uses it
        // to keep the button disabled, and OnItemClick to refuse the level.
        if (price == 0 || (data.flag && m_control->IsLevelApplied(level))) {
            const Core::THolder<Core::CSprite> check = Core::CSprite::Create(
                Anims::Images::Img_UpgradeScreen_ConfirmCheckMark_png(), kWhite, 0);
            check->SetTransform(0.0f, 0.0f, 50.0f, 48.0f, 0.0f, 1.0f);
            // Depths are offsets from the parent's only when set before the child is added.
            check->SetDepth(10);
            button->AddChild(check);
            button->SetEnabled(false);
            m_checkedLevels.insert(level);
        }
        std::string className = m_control->GetUpgradeName() + "_" + std::to_string(level);
        if (const Core::THolder<Core::IContainerR> factory = GetUpgradeIconFactory(className)) {
            if (const Core::THolder<Core::CContainer> icon = factory->Create()) {
                icon->SetScale(0.81f, 0.81f);
                icon->SetPosition(-1.0f, -2.0f);
                icon->SetDepth(0);
                icon->SetName(L"icon");
                button->AddChild(icon);
            }
        }
        AddChildControl(button);
        if (static_cast<float>(price) > Coins())
            button->SetAffordable(false);
    }
    RefreshPrices();
}

void CParkUpgradePanel::SetSignObject(Core::THolder<CParkObject> sign)
{
    m_sign = std::move(sign);
    if (m_sign)
        m_sign->SetOpacity(0.0f);
}

// The label's colour follows one reference price, the buttons follow their own. With a value of
// 300 and a level 1 price of 50 the reference is 50, so 120 coins give a white label, while a
// button priced 200 becomes unaffordable. Having exactly the price is enough.
void CParkUpgradePanel::RefreshPrices()
{
    int reference = static_cast<int>(ParkUpgrades::FindById(m_upgradeId).value);
    if (ParkUpgrades::GetPrice(m_upgradeId, 1) <= kChangePrice)
        reference = kChangePrice;
    if (m_priceLabel)
        m_priceLabel->SetColor(static_cast<float>(reference) > Coins() ? kRed : kWhite);
    for (const Core::THolder<CParkUpgradeButton>& button : GetLevelButtons()) {
        const bool affordable = static_cast<float>(ParkUpgrades::GetPrice(m_upgradeId, button->GetTagValue())) <= Coins();
        button->SetAffordable(affordable);
        if (m_hint && m_hintedButton == button && affordable)
            DropHint();
    }
}

void CParkUpgradePanel::SetWaitingForTrain(bool waiting)
{
    if (const Core::THolder<Anims::CWaitingForTrain> cover = GetWaitingForTrain())
        cover->SetOpacity(waiting ? 1.0f : 0.0f);
    for (const Core::THolder<CParkUpgradeButton>& button : GetLevelButtons())
        button->SetEnabled(!waiting && !m_checkedLevels.contains(button->GetTagValue()));
}

// The cover's opacity is the panel's only record of waiting. SetWaitingForTrain writes the cover's
// own opacity but the test reads the global one, so the global transform is refreshed first.
bool CParkUpgradePanel::IsWaitingForTrain()
{
    const Core::THolder<Anims::CWaitingForTrain> cover = GetWaitingForTrain();
    if (!cover)
        return false;
    cover->UpdateGlobalTransform();
    return cover->GetGlobalOpacity() == 1.0f;
}

void CParkUpgradePanel::OnAttached()
{
    Anims::CUpgradePanelParent::OnAttached();
    SetPosition(840.0f, 525.0f);
}

void CParkUpgradePanel::OnUpdate(const float& dt)
{
    Anims::CUpgradePanelParent::OnUpdate(dt);
    if (m_control)
        m_control->UpdateActions(dt);
    // The hint is a child of the hovered button, so the mouse position has to be converted into
    // that button's space for the hint to follow the pointer.
    if (m_hint && m_hintedButton)
        m_hint->SetPosition(m_hintedButton->GlobalToLocal(Core::CInputManager::Instance().m_mousePosition));
}

void CParkUpgradePanel::OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button)
{
    // Cleared before the base handles the press, so a mark left by an earlier click cannot swallow
    // this one's release. IgnoreClickOutside therefore has to be called after the press.
    m_clickTakenAbove = false;
    Anims::CUpgradePanelParent::OnMouseDown(position, button);
}

void CParkUpgradePanel::OnMouseDownOutside(const Core::Vector2& position, sf::Mouse::Button button)
{
    m_clickTakenAbove = false;
    Anims::CUpgradePanelParent::OnMouseDownOutside(position, button);
}

void CParkUpgradePanel::OnClickOutside(const Core::Vector2& position, sf::Mouse::Button button)
{
    // One release uses up the mark, so the next click outside closes the panel again.
    if (m_clickTakenAbove) {
        m_clickTakenAbove = false;
        return;
    }
    Anims::CUpgradePanelParent::OnClickOutside(position, button);
    if (m_closing)
        return;
    // Within this class only this path makes the sign opaque again; OnItemClick closes the panel
    // without touching it.
    if (m_sign)
        m_sign->SetOpacity(1.0f);
    ClosePanel();
}

void CParkUpgradePanel::OnClosed()
{
    Core::PlaySound("design_closed", false, 0.0f);
    if (m_priceLabel) {
        m_priceLabel->Remove(false);
        m_priceLabel = {};
    }
    Anims::CUpgradePanelParent::OnClosed();
}

void CParkUpgradePanel::DropHint()
{
    if (m_hint)
        m_hint->Remove(false);
    m_hint = {};
    m_hintedButton = {};
}

void CParkUpgradePanel::OnItemMouseEnter(ControlHolder control)
{
    const Core::THolder<CParkUpgradeButton> button = control.Cast<CParkUpgradeButton>();
    if (!button || m_closing)
        return;
    if (m_hint)
        m_hint->Remove(false);
    if (!button->IsAffordable()) {
        m_hint = Anims::CUpgradeButtonHint::New();
        button->AddChild(m_hint);
        m_hint->SetPosition(60.0f, -60.0f);
        m_hintedButton = button;
    }
    if (m_control)
        m_control->ShowLevel(button->GetTagValue());
}

void CParkUpgradePanel::OnItemMouseLeave(ControlHolder control)
{
    // Once closing has begun, a leave event must not reach RestoreLevel, so it cannot follow the
    // ApplyLevel of a purchase.
    if (m_closing)
        return;
    // If another enabled button is already hovered, its enter event has set up its own preview,
    // which restoring now would wipe. Sliding from level 1 to level 2, with the enter of 2
    // arriving before the leave of 1, keeps level 2 shown.
    for (const Core::THolder<CParkUpgradeButton>& other : GetLevelButtons())
        if (ControlHolder(other) != control && other->IsEnabled() && other->IsHovered())
            return;
    DropHint();
    if (m_control)
        m_control->RestoreLevel();
}

void CParkUpgradePanel::OnItemClick(ControlHolder control, const Core::Vector2&, sf::Mouse::Button)
{
    const Core::THolder<CParkUpgradeButton> button = control.Cast<CParkUpgradeButton>();
    if (!button || !m_control || m_closing)
        return;
    // The buttons refuse presses they cannot pay; the price is checked once more right before buying.
    const int level = button->GetTagValue();
    if (m_checkedLevels.contains(level))
        return;
    if (!CProfileManager::Instance().CanAfford(ParkUpgrades::GetPrice(m_upgradeId, level)))
        return;
    m_control->ApplyLevel(level);
    ClosePanel();
}

// m_closing is never set back, so the transition is queued at most once and a closed panel cannot
// be used again; a new one has to be created.
void CParkUpgradePanel::ClosePanel()
{
    if (m_closing)
        return;
    m_closing = true;
    GetTransitionWorker().QueueTransition(GetSelfScreen(), GetParentScreen(), CNothingEffect::Create(), true, false);
}
