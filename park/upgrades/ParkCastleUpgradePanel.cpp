/*
 * Shows castle upgrades as one row of buttons, three levels for each part, scrolled a part at a
 * time. Fill builds the row and has to come after OnAttached, which sets up the layout and hides
 * the left scroll button whatever page shows. Hovering previews a level on the part's control, and
 * a click applies it there. Completing a part scrolls on and unlocks the next through a chain of
 * timed actions. Clicks outside and the delayed closings meet in ClosePanel, whose m_closing flag
 * also stops further hovers and purchases.
 */
#include "park/upgrades/ParkCastleUpgradePanel.h"

#include "anims/images/ImageHandles.h"
#include "anims/menus/Place.h"
#include "anims/park/CastleUpgradeListButton.h"
#include "anims/park/DecorGroupScrollButton.h"
#include "anims/park/UnlockWithKey.h"
#include "anims/park/UpgradeButtonHint.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/InputManager.h"
#include "park/ParkUpgradePanel.h"
#include "park/upgrades/ParkUpgradeData.h"

namespace {

constexpr int kFirstPart = 30;
constexpr int kLastPart = 34;
// One page is one part with its three levels; Fill's choice of the first page relies on this.
constexpr int kPageSize = 3;
constexpr float kDuration = 1.0f;
// Five parts, 30 to 34, with three levels each.
constexpr int kCastleComplete = 15;
const sf::Color kWhite(255, 255, 255, 255);
const sf::Color kRed(255, 0, 0, 255);

using Panel = CParkCastleUpgradePanel;
using HoverCall = Core::CMethodDelegate1<Panel, void, Core::THolder<Core::UI::CControlBase>>;
using ClickCall = Core::CMethodDelegate3<Panel, void, Core::THolder<Core::UI::CControlBase>, const Core::Vector2&,
    sf::Mouse::Button>;
using ItemCall = Core::CMethodDelegate1<Panel, void, Panel::ItemHolder>;
using UnlockCall = Core::CMethodDelegate2<Panel, void, int, int>;
using StepCall = Core::CMethodDelegate0<Panel, void>;

float Coins() { return CProfileManager::Instance().GetCurrentProfile().coins; }

// Finds the picture by the name Fill gives it; the result is empty when no icon could be created.
Core::THolder<Core::CComponent> Icon(const Panel::ItemHolder& item) { return item->FindChild(L"icon"); }

} // namespace

Core::THolder<CParkCastleUpgradePanel> CParkCastleUpgradePanel::Create()
{
    const Core::THolder<CParkCastleUpgradePanel> panel(new CParkCastleUpgradePanel());
    panel->Init();
    return panel;
}

CParkCastleUpgradePanel::CParkCastleUpgradePanel() = default;

CParkCastleUpgradePanel::~CParkCastleUpgradePanel()
{
    m_hint = {};
    m_hintItem = {};
    m_items.clear();
    m_controls.clear();
    m_previewed = {};
    m_sign = {};
}

void CParkCastleUpgradePanel::OnAttached()
{
    Anims::CCastleUpgradePanelParent::OnAttached();
    SetPosition(840.0f, 525.0f);
    m_layout.trait.direction = Core::Vector2(1.0f, 0.0f);
    const Core::THolder<Anims::CPlace> place = GetGroupPlace();
    const Core::Vector2 at = place ? place->GetPosition() : Core::Vector2(0.0f, 0.0f);
    // The row starts 246.5 to the left of the place marked in the panel's design and is clipped to
    // a length of 500.
    m_layout.trait.origin = Core::Vector2(at.x - 246.5f, at.y);
    m_layout.trait.clipLength = 500.0f;
    m_layout.trait.removeWhenFaded = false;
    m_layout.duration = kDuration;
    m_layout.Update(1.0f);
    Core::PlaySound("design_opened", false, 0.0f);
    if (const auto left = GetGroupScrollButtonLeft())
        left->GetClickEvent().Add(ClickCall::Create(this, &Panel::OnScrollClick));
    if (const auto right = GetGroupScrollButtonRight())
        right->GetClickEvent().Add(ClickCall::Create(this, &Panel::OnScrollClick));
    if (const auto left = GetGroupScrollButtonLeft()) {
        left->SetEnabled(false);
        left->SetVisible(false);
    }
}

CParkUpgradeObjectControl::Holder CParkCastleUpgradePanel::ControlOf(int upgrade)
{
    const auto found = m_controls.find(upgrade);
    return found == m_controls.end() ? CParkUpgradeObjectControl::Holder() : found->second;
}

void CParkCastleUpgradePanel::Fill(Controls controls)
{
    m_controls = std::move(controls);
    // Items are added part by part and level by level, so an item's index is 3 * (upgrade - 30) +
    // level - 1: part 31, level 2 sits at index 4. Scrolling by pages depends on this order.
    for (int upgrade = kFirstPart; upgrade <= kLastPart; ++upgrade) {
        const AD::ParkUpgradeData data = ParkUpgrades::FindById(upgrade);
        const CParkUpgradeObjectControl::Holder control = ControlOf(upgrade);
        for (int level = 1; level <= 3; ++level) {
            const ItemHolder item = Anims::CCastleUpgradeListButton::New();
            item->SetPosition(100.0f * static_cast<float>(m_items.size()), 0.0f);
            AddChild(item);
            AddChildControl(item);
            m_items.push_back(item);
            item->GetMouseEnterEvent().Add(HoverCall::Create(this, &Panel::OnItemMouseEnter));
            item->GetMouseLeaveEvent().Add(HoverCall::Create(this, &Panel::OnItemMouseLeave));
            item->GetClickEvent().Add(ClickCall::Create(this, &Panel::OnItemClick));
            // The tag holds the level and the upgrade name holds the part's number; hovering,
            // buying, pricing and unlocking all read the pair back from the item.
            item->SetTagValue(level);
            item->SetUpgradeName(upgrade);
            if (const Core::THolder<Core::CLabel> price = item->GetUpgradePriceAnim())
                price->SetText(std::to_wstring(ParkUpgrades::GetPrice(upgrade, level)));
            std::string className;
            try {
                // The icon class is the upgrade's name, an underscore and the level. A name that
                // cannot be converted does not stop the rest of the row from being built.
                className = Core::WideToUtf8(data.name) + "_" + std::to_string(level);
            } catch (const std::exception&) {
            }
            if (const Core::THolder<Core::IContainerR> factory = GetUpgradeIconFactory(className)) {
                if (const Core::THolder<Core::CContainer> icon = factory->Create()) {
                    icon->SetScale(0.81f, 0.81f);
                    icon->SetPosition(-1.0f, -2.0f);
                    icon->SetName(L"icon");
                    item->AddChild(icon);
                    icon->SetDepth(item->GetDepth());
                }
            }
            if (control && control->IsLevelApplied(level))
                AddCheckMark(item);
            // State 0 means the part is still locked: the padlock stays and the item is made
            // inactive. In any other state the padlock goes.
            if (ParkUpgrades::GetState(upgrade) != 0) {
                if (const auto padlock = item->GetUnlockWithKey())
                    padlock->Remove(false);
            } else {
                item->SetEnabled(false);
                item->SetInactive(true);
            }
            // Covers both reasons for being inactive, already bought and still locked, so this
            // check has to come after both.
            if (item->IsInactive())
                if (const auto icon = Icon(item))
                    icon->SetOpacity(0.4f);
            m_layout.Add(item, false);
        }
    }
    // The last part in the unbroken run of unlocked ones, or the first part when none is. If 30 to
    // 32 are unlocked, highest is 32 and the row opens at index 6.
    int highest = kFirstPart;
    for (int upgrade = kFirstPart; upgrade <= kLastPart && ParkUpgrades::GetState(upgrade) != 0; ++upgrade)
        highest = upgrade;
    RefreshPrices();
    m_layout.elapsed = 0.0f;
    m_layout.firstIndex = std::max(0, kPageSize * (highest - kFirstPart));
    m_layout.animating = true;
    // A step of 10 is well past the one second duration, so the row opens on its page instead of
    // sliding there.
    m_layout.Update(10.0f);
    UpdateScrollButtons();
}

void CParkCastleUpgradePanel::SetSignObject(Core::THolder<CParkObject> sign)
{
    // The sign is made transparent while the panel is open; ClosePanel brings it back or hides it
    // for good.
    m_sign = std::move(sign);
    if (m_sign)
        m_sign->SetOpacity(0.0f);
}

void CParkCastleUpgradePanel::AddCheckMark(const ItemHolder& item)
{
    const Core::THolder<Core::CSprite> check
        = Core::CSprite::Create(Anims::Images::Img_UpgradeScreen_ConfirmCheckMark_png(), kWhite, 0);
    check->SetTransform(0.0f, 0.0f, 50.0f, 48.0f, 0.0f, 1.0f);
    item->AddChild(check);
    check->SetDepth(item->GetDepth() + 10);
    // Disabled alone would not last, since ReenableItem enables items again after a scroll; being
    // inactive is what keeps a bought level closed.
    item->SetEnabled(false);
    item->SetInactive(true);
}

void CParkCastleUpgradePanel::RefreshPrices()
{
    const float balance = Coins();
    for (const ItemHolder& item : m_items) {
        const int price = ParkUpgrades::GetPrice(item->GetUpgradeName(), item->GetTagValue());
        // The flag only goes from affordable to unaffordable here; an item once out of reach is
        // not set back. The label's colour is worked out afresh each time. A price equal to the
        // balance still counts as affordable: with 500 coins, 500 is white and 501 is red.
        if (item->IsAffordable())
            item->SetAffordable(static_cast<float>(price) <= balance);
        if (const Core::THolder<Core::CLabel> label = item->GetUpgradePriceAnim())
            label->SetColor(static_cast<float>(price) > balance ? kRed : kWhite);
        if (m_hint && m_hintItem == item && item->IsAffordable())
            CloseHint();
    }
}

void CParkCastleUpgradePanel::UpdateScrollButtons()
{
    const bool left = m_layout.firstIndex > 0;
    // With 15 items the right button works up to index 9 and goes at 12. The cast keeps the
    // subtraction signed, so an empty row gives -3 and no right button.
    const bool right = m_layout.firstIndex < static_cast<int>(m_items.size()) - kPageSize;
    if (const auto button = GetGroupScrollButtonLeft()) {
        button->SetEnabled(left);
        button->SetVisible(left);
    }
    if (const auto button = GetGroupScrollButtonRight()) {
        button->SetEnabled(right);
        button->SetVisible(right);
    }
}

void CParkCastleUpgradePanel::CloseHint()
{
    if (m_hint)
        m_hint->Remove(false);
    m_hint = {};
    m_hintItem = {};
}

void CParkCastleUpgradePanel::Scroll(bool right)
{
    CloseHint();
    // The index is not limited here: it relies on UpdateScrollButtons disabling the button at
    // either end, and on the unlock chain not being started for the last part.
    m_layout.firstIndex += right ? kPageSize : -kPageSize;
    m_layout.elapsed = 0.0f;
    m_layout.animating = true;
    for (const ItemHolder& item : m_items) {
        // Items cannot be clicked while they slide. Each gets its own wait of the same length as
        // the slide, after which ReenableItem decides whether it may be used again.
        item->SetEnabled(false);
        AddAction(Core::CWaitAction::Create(m_layout.duration))
            ->Then(Core::CExecuteAction1<ItemHolder>::Create(ItemCall::Create(this, &Panel::ReenableItem), item));
    }
    UpdateScrollButtons();
}

void CParkCastleUpgradePanel::OnScrollClick(ControlHolder control, const Core::Vector2&, sf::Mouse::Button)
{
    // Anything other than the right button, an empty control included, scrolls left.
    Scroll(control && control == ControlHolder(GetGroupScrollButtonRight()));
}

void CParkCastleUpgradePanel::ScrollRight() { Scroll(true); }

void CParkCastleUpgradePanel::ReenableItem(ItemHolder item)
{
    // Tested when the wait ends, so locked and bought items stay disabled.
    if (item && !item->IsInactive())
        item->SetEnabled(true);
}

void CParkCastleUpgradePanel::OnItemMouseEnter(ControlHolder control)
{
    const ItemHolder item = control.Cast<Anims::CCastleUpgradeListButton>();
    if (!item || m_closing)
        return;
    if (m_hint)
        m_hint->Remove(false);
    // The hint explains why an item cannot be bought, so affordable items get none, and none is
    // attached while the row is still moving.
    if (!item->IsAffordable() && !m_layout.IsAnimating()) {
        m_hint = Anims::CUpgradeButtonHint::New();
        item->AddChild(m_hint);
        m_hint->SetPosition(60.0f, -60.0f);
        m_hintItem = item;
    }
    // The old preview is undone before the new one starts. The two can belong to the same part,
    // where restoring afterwards would wipe out the level just shown.
    if (m_previewed) {
        m_previewed->RestoreLevel();
        m_previewed = {};
    }
    m_previewed = ControlOf(item->GetUpgradeName());
    if (m_previewed)
        m_previewed->ShowLevel(item->GetTagValue());
}

void CParkCastleUpgradePanel::OnItemMouseLeave(ControlHolder control)
{
    // The next item's enter event can come before this leave. The hint and preview then already
    // belong to that item and have to stay.
    for (const ItemHolder& other : m_items)
        if (ControlHolder(other) != control && other->IsHovered() && other->IsEnabled())
            return;
    CloseHint();
    if (m_previewed) {
        m_previewed->RestoreLevel();
        m_previewed = {};
    }
}

void CParkCastleUpgradePanel::OnUpdate(const float& dt)
{
    Anims::CCastleUpgradePanelParent::OnUpdate(dt);
    m_layout.Update(dt);
    // The hint is a child of the item, so the mouse position is converted to the item's
    // coordinates for it to follow the pointer.
    if (m_hint && m_hintItem)
        m_hint->SetPosition(m_hintItem->GlobalToLocal(Core::CInputManager::Instance().m_mousePosition));
}

void CParkCastleUpgradePanel::OnItemClick(ControlHolder control, const Core::Vector2&, sf::Mouse::Button)
{
    const ItemHolder item = control.Cast<Anims::CCastleUpgradeListButton>();
    if (!item || m_closing || item->IsInactive())
        return;
    const int upgrade = item->GetUpgradeName();
    const int level = item->GetTagValue();
    const CParkUpgradeObjectControl::Holder upgradeControl = ControlOf(upgrade);
    // Checked again right before buying: a level is never paid twice or paid beyond the balance.
    if (!upgradeControl || upgradeControl->IsLevelApplied(level)
        || !CProfileManager::Instance().CanAfford(ParkUpgrades::GetPrice(upgrade, level)))
        return;
    // The preview is forgotten without RestoreLevel; otherwise moving off the item would put the
    // part back to its look before the purchase.
    if (m_previewed == upgradeControl)
        m_previewed = {};
    upgradeControl->ApplyLevel(level);
    AddCheckMark(item);
    item->SetEnabled(false);
    if (const auto icon = Icon(item))
        icon->SetOpacity(0.4f);
    // Comes after ApplyLevel, so that prices are compared with the balance as it stands once the
    // level is applied.
    RefreshPrices();
    // The levels can be bought in any order, so all three are checked instead of just the third.
    if (upgradeControl->IsLevelApplied(1) && upgradeControl->IsLevelApplied(2) && upgradeControl->IsLevelApplied(3)) {
        if (upgrade == kLastPart) {
            AddAction(Core::CWaitAction::Create(1.0f))->Then(Core::Execute(StepCall::Create(this, &Panel::ClosePanel)));
            return;
        }
        // Counted from the purchase, the row scrolls at 1.5 seconds and the next part's items
        // start to unlock at 2.0, 2.1 and 2.2. They are still inactive when ReenableItem runs at
        // 2.5, so it passes them over and FinishUnlock enables them from 3.0 on.
        const Core::THolder<Core::CActionBase> first = AddAction(Core::CWaitAction::Create(1.5f));
        first->Then(Core::Execute(StepCall::Create(this, &Panel::ScrollRight)))
            ->Then(Core::CWaitAction::Create(0.5f))
            ->Then(Core::CExecuteAction2<int, int>::Create(UnlockCall::Create(this, &Panel::UnlockItem), upgrade + 1, 1))
            ->Then(Core::CWaitAction::Create(0.1f))
            ->Then(Core::CExecuteAction2<int, int>::Create(UnlockCall::Create(this, &Panel::UnlockItem), upgrade + 1, 2))
            ->Then(Core::CWaitAction::Create(0.1f))
            ->Then(Core::CExecuteAction2<int, int>::Create(UnlockCall::Create(this, &Panel::UnlockItem), upgrade + 1, 3));
    } else if (level == 1 && upgrade == kFirstPart) {
        // Buying the first level of the first part closes the panel almost at once, unless that
        // purchase completed the part.
        m_firstBought = true;
        AddAction(Core::CWaitAction::Create(0.1f))->Then(Core::Execute(StepCall::Create(this, &Panel::ClosePanel)));
    }
}

void CParkCastleUpgradePanel::UnlockItem(int upgrade, int level)
{
    // The three items unlock a tenth of a second apart; tying the sounds to the middle one plays
    // them once for the group.
    if (level == 2) {
        Core::PlaySound("II_padlock", false, 0.0f);
        Core::PlaySound("upgrade_unlocked", false, 0.0f);
    }
    for (const ItemHolder& item : m_items) {
        if (item->GetUpgradeName() != upgrade || item->GetTagValue() != level)
            continue;
        if (const auto padlock = item->GetUnlockWithKey())
            if (const Core::THolder<Core::CAnimator> animator = padlock->GetAnimator())
                animator->Play();
        // Leaves the padlock a second for its animation before FinishUnlock takes it away.
        AddAction(Core::CWaitAction::Create(1.0f))
            ->Then(Core::CExecuteAction1<ItemHolder>::Create(ItemCall::Create(this, &Panel::FinishUnlock), item));
    }
}

void CParkCastleUpgradePanel::FinishUnlock(ItemHolder item)
{
    if (!item)
        return;
    // Undoes what Fill did to a locked item: the dimmed icon, the disabled and inactive states and
    // the padlock.
    if (const auto icon = Icon(item))
        icon->SetOpacity(1.0f);
    item->SetEnabled(true);
    item->SetInactive(false);
    if (const auto padlock = item->GetUnlockWithKey())
        padlock->Remove(false);
}

void CParkCastleUpgradePanel::OnClickOutside(const Core::Vector2& position, sf::Mouse::Button button)
{
    Anims::CCastleUpgradePanelParent::OnClickOutside(position, button);
    ClosePanel();
}

void CParkCastleUpgradePanel::ClosePanel()
{
    // Several causes can ask for closing, such as a click outside during the delay after the last
    // purchase; only the first queues the transition.
    if (m_closing)
        return;
    m_closing = true;
    if (m_sign) {
        // With all 15 levels bought there is nothing left to offer, so the sign is hidden;
        // otherwise it gets back the opacity that SetSignObject took away.
        if (ParkUpgrades::CastleUpgradeCount() >= kCastleComplete)
            m_sign->SetVisible(false);
        else
            m_sign->SetOpacity(1.0f);
    }
    GetTransitionWorker().QueueTransition(GetSelfScreen(), GetParentScreen(), CNothingEffect::Create(), true, false);
}

void CParkCastleUpgradePanel::OnClosed()
{
    Core::PlaySound("design_closed", false, 0.0f);
    Anims::CCastleUpgradePanelParent::OnClosed();
}
