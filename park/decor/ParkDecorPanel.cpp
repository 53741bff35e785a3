/*
 * Builds a two-row decoration picker and runs it for one bound spot. OnAttached creates the group
 * buttons and one hidden item page per group, SetSpot then dims the groups the spot does not
 * accept, and OnShown jumps to the decoration already placed. A group click queues timed steps in
 * m_switchSteps that close the row, refill it through OpenGroup and reopen it, while OnUpdate
 * moves m_openTime and both layouts. Seen and locked marks live in the current profile, not in the
 * panel. OnClosed hands the spot back and drops the pending steps.
 */
#include "park/decor/ParkDecorPanel.h"

#include "anims/park/DecorDeleteButton.h"
#include "anims/park/DecorGroupHint.h"
#include "anims/park/DecorGroupScrollButton.h"
#include "anims/park/DecorGroupSelectButton.h"
#include "anims/park/DecorLockedPopup.h"
#include "anims/park/DecorScrollButton.h"
#include "anims/park/DecorSelectButton.h"
#include "anims/park/DecorationMenuTop.h"
#include "anims/park/UpgradeButtonHint.h"
#include "anims/menus/Place.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Device.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/StandardActions.h"
#include "core3/Sprite.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/InputManager.h"
#include "park/decor/DecorationStrategy.h"
#include "park/decor/ParkDecorObject.h"
#include "screens/ConfirmScreen.h"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

using ControlHolder = CParkDecorPanel::ControlHolder;
using ClickDelegate = Core::CMethodDelegate3<CParkDecorPanel, void, ControlHolder, const Core::Vector2&,
    sf::Mouse::Button>;
using HoverDelegate = Core::CMethodDelegate1<CParkDecorPanel, void, ControlHolder>;
using TypeCall = Core::CMethodDelegate1<CParkDecorPanel, void, int>;
using ControlCall = Core::CMethodDelegate1<CParkDecorPanel, void, ControlHolder>;
using PanelCall = Core::CMethodDelegate0<CParkDecorPanel, void>;

const Core::Vector2 kScreenCentre(840.0f, 525.0f);
const Core::Vector2 kGroupRowOffset(194.0f, 0.0f);
const Core::Vector2 kItemRowOffset(190.0f, 0.0f);
constexpr float kRowLength = 400.0f;
constexpr float kGroupGap = 5.0f;
constexpr float kLayoutDuration = 1.0f;
constexpr float kSpotFadeTime = 0.5f;
constexpr int kGroupButtonDepth = 25;
constexpr int kItemPageDepth = 2;
// With six groups this lets the row's first index run from 0 to 3.
constexpr int kShownGroups = 3;

// The groups in the order of the group list, with the word of their label key and the class of their icon.
struct GroupInfo {
    int type;
    const char* word;
    // Key looked up in ClassTable(type); when it is missing there, the group button simply stays
    // without an icon.
    const char* icon;
};
// m_groups is filled in this order, which is not the order on screen. Code that needs a screen
// position has to walk m_groupButtons instead, as OnShown does. Both this table and kRowOrder must
// hold the same types.
constexpr GroupInfo kGroupTable[] = {
    { ParkDecor::Benches, "benches", "bench0" },
    { ParkDecor::Lampposts, "lampposts", "lamppost0" },
    { ParkDecor::Bushes, "bushes", "bush0" },
    { ParkDecor::Figures, "figures", "figure0" },
    { ParkDecor::Flowers, "flowers", "flower0" },
    { ParkDecor::Tables, "tables", "table0" },
};
// The group buttons in row order.
constexpr int kRowOrder[] = { ParkDecor::Lampposts, ParkDecor::Benches, ParkDecor::Flowers, ParkDecor::Tables,
    ParkDecor::Bushes, ParkDecor::Figures };

// The panel's one remembered aspect state, shared by every panel of the run.
bool g_aspectMismatch = true;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// Opacity including that of the parents, refreshed just before it is read. A null component counts
// as fully transparent, so callers that test for a minimum opacity reject it without a check of
// their own.
float WorldOpacity(const Core::THolder<Core::CComponent>& component)
{
    if (!component)
        return 0.0f;
    component->UpdateGlobalTransform();
    return component->GetGlobalOpacity();
}

Core::Bounds BoundsOf(const Core::THolder<Core::CComponent>& component)
{
    // The container case is tried first so that a container answers through its own GetBounds; a
    // null holder falls through to empty bounds.
    if (const Core::THolder<Core::CContainer> container = component.Cast<Core::CContainer>())
        return container->GetBounds();
    if (component)
        return component->GetBounds();
    return Core::Bounds();
}

void SetOpacityOf(const Core::THolder<Core::CComponent>& component, float opacity)
{
    if (component)
        component->SetOpacity(opacity);
}

// Scales the icon down (never up) so that its picture fits the place, and centres the picture on it.
void FitIcon(const Core::THolder<Core::CContainer>& icon, const Core::THolder<Core::CComponent>& place)
{
    // Only the icon's first child is measured, so an icon without children is left as it is.
    if (!icon || !place || icon->GetChildren().empty())
        return;
    const Core::THolder<Core::CComponent> child = icon->GetChildren().front();
    const Core::Bounds p = BoundsOf(place);
    const Core::Bounds c = BoundsOf(child);
    // Taken as absolute values because right minus left may be negative.
    const float childWidth = std::fabs(c.right - c.left);
    const float childHeight = std::fabs(c.bottom - c.top);
    float ratio = 1.0f;
    // Only the longer side of the picture is compared with the same side of the place. A 200 by
    // 100 picture in a place 100 wide gives 100 / 200 = 0.5. A zero side keeps the ratio at 1 and
    // avoids a division by zero.
    if (childWidth > childHeight)
        ratio = childWidth != 0.0f ? std::fabs(p.right - p.left) / childWidth : 1.0f;
    else
        ratio = childHeight != 0.0f ? std::fabs(p.bottom - p.top) / childHeight : 1.0f;
    if (ratio < 1.0f)
        icon->SetScale(ratio, ratio);
    // The child's own offset shrinks with the icon: at ratio 0.5 a child at (20, 10) ends up at
    // (10, 5), so the icon moves to (-10, -5) to bring it back to the origin.
    const Core::Vector2 at = child->GetPosition();
    icon->SetPosition(-at.x * ratio, -at.y * ratio);
}

// The number of consecutive shown items from the layout's first index on.
int CountShownFromFirst(const Core::CLayout1D<Core::LayoutAnimTrait>& layout)
{
    int index = 0;
    int count = 0;
    for (const auto& entry : layout.GetItems()) {
        if (index++ < layout.firstIndex)
            continue;
        // Stops at the first hidden item, so visible items after a gap are not counted. With
        // firstIndex 1 and visibility yes, yes, yes, no, yes the result is 2.
        if (!entry.item->IsVisible())
            break;
        ++count;
    }
    return count;
}

// Enabled and visible are switched together so that a hidden arrow does not stay enabled. A null
// control is ignored.
void ShowControl(const Core::THolder<Core::UI::CControlBase>& control, bool shown)
{
    if (!control)
        return;
    control->SetEnabled(shown);
    control->SetVisible(shown);
}

} // namespace

Core::THolder<CParkDecorPanel> CParkDecorPanel::Create() { return Core::THolder<CParkDecorPanel>(new CParkDecorPanel()); }

CParkDecorPanel::CParkDecorPanel() = default;

CParkDecorPanel::~CParkDecorPanel() = default;

const CParkDecorPanel::DecorGroup* CParkDecorPanel::FindGroup(int type) const
{
    for (const DecorGroup& group : m_groups)
        if (group.type == type)
            return &group;
    return nullptr;
}

// The returned pointer stays valid while groups are added, since m_groups is a std::list. A null
// button matches no group.
CParkDecorPanel::DecorGroup* CParkDecorPanel::FindGroupOf(const ControlHolder& button)
{
    for (DecorGroup& group : m_groups)
        if (button && ControlHolder(group.button) == button)
            return &group;
    return nullptr;
}

// Null while m_currentGroup is None, that is, while no group is chosen. During a switch it already
// names the new group, before the row has been refilled.
CParkDecorPanel::DecorGroup* CParkDecorPanel::CurrentGroup()
{
    for (DecorGroup& group : m_groups)
        if (group.type == m_currentGroup)
            return &group;
    return nullptr;
}

// Searches the current group only; a button from another group's page gives null, as does any
// button while no group is chosen.
CParkDecorPanel::DecorItem* CParkDecorPanel::FindItem(const ControlHolder& button)
{
    DecorGroup* group = CurrentGroup();
    if (!group || !button)
        return nullptr;
    for (DecorItem& item : group->items)
        if (ControlHolder(item.button) == button)
            return &item;
    return nullptr;
}

void CParkDecorPanel::OnAttached()
{
    Anims::CDecorationMenu::OnAttached();
    SetPosition(kScreenCentre);
    const Core::THolder<Anims::CDecorationMenuTop> top = GetDecorationMenuTop();

    m_groupLayout.trait.direction = Core::Vector2(1.0f, 0.0f);
    // The row starts at the marker placed in the menu, moved left by the row offset: a marker at x
    // 300 would give an origin at x 106.
    m_groupLayout.trait.origin = Core::Vector2(GetDecorGroupPlace()->GetPosition().x - kGroupRowOffset.x,
        GetDecorGroupPlace()->GetPosition().y - kGroupRowOffset.y);
    m_groupLayout.trait.clipLength = kRowLength;
    m_groupLayout.trait.removeWhenFaded = false;
    m_groupLayout.spacing = kGroupGap;
    m_groupLayout.duration = kLayoutDuration;
    m_itemLayout.trait.direction = Core::Vector2(1.0f, 0.0f);
    m_itemLayout.trait.origin = Core::Vector2(
        top->GetPlace()->GetPosition().x - kItemRowOffset.x, top->GetPlace()->GetPosition().y - kItemRowOffset.y);
    m_itemLayout.trait.clipLength = kRowLength;
    m_itemLayout.trait.removeWhenFaded = false;
    m_itemLayout.spacing = 0.0f;
    m_itemLayout.duration = kLayoutDuration;

    // One button per group, in row order, each with its group's first decoration as icon.
    for (const int type : kRowOrder) {
        const Core::THolder<Anims::CDecorGroupSelectButton> button = Anims::CDecorGroupSelectButton::New();
        m_groupButtons.push_back(button);
        for (const GroupInfo& info : kGroupTable) {
            if (info.type != type)
                continue;
            const ParkDecor::ClassMap& classes = ParkDecor::ClassTable(type);
            const auto factory = classes.find(info.icon);
            if (factory == classes.end())
                continue;
            const Core::THolder<Core::CContainer> icon = Core::THolder<Core::CComponent>(factory->second->Create())
                                                             .Cast<Core::CContainer>();
            FitIcon(icon, button->GetFrame());
            if (const Core::THolder<Core::CContainer> place = button->GetIconPlace().Cast<Core::CContainer>())
                place->AddChild(icon);
        }
    }
    for (const GroupInfo& info : kGroupTable) {
        // Finds the row position of the group and takes the button there: Benches is second in
        // kRowOrder, so it gets index 1 and the second button. A type missing from kRowOrder would
        // give the end iterator, which must not be dereferenced.
        auto position = std::find(std::begin(kRowOrder), std::end(kRowOrder), info.type) - std::begin(kRowOrder);
        auto button = std::next(m_groupButtons.begin(), position);
        AddGroup(info.type, info.word, *button);
    }
    for (const Core::THolder<Anims::CDecorGroupSelectButton>& button : m_groupButtons) {
        AddChild(button);
        AddChildControl(button);
        button->SetDepth(kGroupButtonDepth);
        button->GetClickEvent().Add(ClickDelegate::Create(this, &CParkDecorPanel::OnGroupClick));
        m_groupLayout.Add(button, false);
    }
    // Advancing by the whole duration finishes the first arrangement at once, so the buttons do
    // not slide in when the panel appears.
    m_groupLayout.Update(m_groupLayout.duration);

    for (const auto& arrow : { top->GetDecorScrollButtonLeft(), top->GetDecorScrollButtonRight() })
        arrow->GetClickEvent().Add(ClickDelegate::Create(this, &CParkDecorPanel::OnItemScroll));
    // Nothing lies to the left of the first item or group yet, so both left arrows start hidden.
    ShowControl(top->GetDecorScrollButtonLeft(), false);
    for (const auto& arrow : { GetDecorGroupScrollButtonLeft(), GetDecorGroupScrollButtonRight() })
        arrow->GetClickEvent().Add(ClickDelegate::Create(this, &CParkDecorPanel::OnGroupScroll));
    ShowControl(GetDecorGroupScrollButtonLeft(), false);

    GetDecorDeleteButton()->GetClickEvent().Add(ClickDelegate::Create(this, &CParkDecorPanel::OnDeleteClick));
    GetClickOutsideEvent().Add(ClickDelegate::Create(this, &CParkDecorPanel::OnClickOutside));

    m_currentGroup = ParkDecor::None;
    // A zero-length update applies the starting state before the first frame: m_openTime is 0, so
    // the animator is set to progress 0, the closed row.
    OnUpdate(0.0f);
}

// Wires one group button and builds its page of decoration buttons, adding to the profile a mark
// for any decoration it does not know yet. The page stays hidden and its items have no handlers
// until OpenGroup shows it.
void CParkDecorPanel::AddGroup(int type, const std::string& word, Core::THolder<Anims::CDecorGroupSelectButton> button)
{
    if (const Core::THolder<Core::CLabel> label = button->GetDecorText().Cast<Core::CLabel>())
        label->SetTextById(L"Decor." + std::wstring(word.begin(), word.end()));
    button->GetMouseEnterEvent().Add(HoverDelegate::Create(this, &CParkDecorPanel::OnGroupMouseEnter));
    button->GetMouseLeaveEvent().Add(HoverDelegate::Create(this, &CParkDecorPanel::OnGroupMouseLeave));

    const ControlHolder page(new Core::UI::CControlBase());
    page->SetDepth(kItemPageDepth);
    DecorGroup group;
    group.type = type;
    group.button = button;
    group.page = page;

    // A reference into the current profile, so the marks added or changed below are changed in the
    // profile itself.
    std::map<std::string, DecorationMark>& marks = Profile().decorations.marks;
    const ParkDecor::ClassMap& classes = ParkDecor::ClassTable(type);
    for (const std::string& name : ParkDecor::SortedClassNames(type)) {
        const Core::THolder<Core::CContainer> icon
            = Core::THolder<Core::CComponent>(classes.at(name)->Create()).Cast<Core::CContainer>();
        auto mark = marks.find(name);
        // A decoration met for the first time starts as new; an existing mark keeps its isNew
        // value.
        if (mark == marks.end()) {
            DecorationMark fresh;
            fresh.name = name;
            fresh.isNew = true;
            fresh.locked = ParkDecor::IsLockedByTrophy(name);
            mark = marks.emplace(name, fresh).first;
        }
        // The lock is worked out again each time the panel is built, so a trophy earned since then
        // unlocks the decoration even though its mark was stored as locked.
        mark->second.locked = ParkDecor::IsLockedByTrophy(name);
        const bool locked = mark->second.locked;

        const Core::THolder<Anims::CDecorSelectButton> button = Anims::CDecorSelectButton::New();
        // A locked decoration shows neither its flip button nor its NEW marks, but its isNew value
        // is left alone, so it can still appear as new once it is unlocked.
        if (locked) {
            if (const ControlHolder flip = button->GetFlipButton().Cast<Core::UI::CControlBase>())
                flip->SetEnabled(false);
            SetOpacityOf(button->GetFlipButton(), 0.0f);
            SetOpacityOf(button->GetNewGlow(), 0.0f);
            SetOpacityOf(button->GetNewLabel(), 0.0f);
        } else {
            SetOpacityOf(button->GetNewGlow(), mark->second.isNew ? 1.0f : 0.0f);
            SetOpacityOf(button->GetNewLabel(), mark->second.isNew ? 1.0f : 0.0f);
        }
        SetOpacityOf(button->GetLock(), locked ? 1.0f : 0.0f);
        if (icon) {
            icon->SetOpacity(locked ? 0.5f : 1.0f);
            FitIcon(icon, button->GetFrame());
            if (const Core::THolder<Core::CContainer> frame = button->GetFrame().Cast<Core::CContainer>())
                frame->AddChild(icon);
        }
        group.items.push_back(DecorItem { name, button });
    }
    // Unlocked decorations come first. The partition is stable, so within the unlocked and the
    // locked part the order of SortedClassNames is kept: A locked, B, C locked, D becomes B, D, A,
    // C.
    std::stable_partition(group.items.begin(), group.items.end(),
        [&](const DecorItem& item) { return !marks[item.name].locked; });
    // Done after the partition, so the page receives its buttons in their final order.
    for (const DecorItem& item : group.items) {
        page->AddChild(item.button);
        page->AddChildControl(item.button);
    }
    page->SetVisible(false);
    const Core::THolder<Anims::CDecorationMenuTop> top = GetDecorationMenuTop();
    top->AddChild(page);
    top->AddChildControl(page);
    m_groups.push_back(std::move(group));
}

// Binds the panel to a spot. It works on m_groups, so OnAttached must have run before it, and
// OnShown needs the spot to find the group to open. A null spot only clears the binding.
void CParkDecorPanel::SetSpot(SpotHolder spot)
{
    m_spot = spot;
    if (!spot)
        return;
    spot->HideHoverGlow();
    spot->SetPulsing(false);
    spot->SetOpacity(1.0f);
    spot->SetSelected(false);
    AddAction(Core::CFlyAction::CreateFade(
        spot, kSpotFadeTime, Core::DoLineStrategy<float>::Create(WorldOpacity(spot), 1.0f), false));

    const DecorationEntry& state = spot->GetSpotState();
    std::vector<int32_t> accepted;
    // A spot kind that the database does not know leaves the accepted list empty, and then every
    // group is dimmed.
    const auto entry = g_gameDatabase.decorations.find(state.kind);
    if (entry != g_gameDatabase.decorations.end())
        accepted = entry->second.available;
    for (DecorGroup& group : m_groups) {
        if (std::find(accepted.begin(), accepted.end(), group.type) == accepted.end()) {
            // Without its click handler the button can no longer open its group, while the cleared
            // interactive flag is what makes OnGroupMouseEnter show the hint. Nothing in this
            // method turns a dimmed group back on.
            group.button->GetClickEvent().Remove(ClickDelegate::Create(this, &CParkDecorPanel::OnGroupClick));
            group.button->SetInteractive(false);
            SetOpacityOf(group.button->GetDecorText(), 0.5f);
            SetOpacityOf(group.button->GetIconPlace(), 0.5f);
        }
        for (DecorItem& item : group.items) {
            if (item.name != state.decoration)
                continue;
            if (const Core::THolder<Core::CComponent> frame = item.button->GetFrame()) {
                // A negative x scale mirrors the frame together with the icon inside it, so the
                // button shows the decoration the way it stands on the spot. The y scale is kept.
                const Core::Vector2 scale = frame->GetScale();
                frame->SetScale(scale.x * (state.flipped ? -1.0f : 1.0f), scale.y);
            }
        }
    }
    // With nothing placed on the spot there is nothing to delete, so the button is hidden,
    // disabled and made transparent.
    if (!state.hasDecoration) {
        const Core::THolder<Anims::CDecorDeleteButton> remove = GetDecorDeleteButton();
        remove->SetVisible(false);
        remove->SetEnabled(false);
        remove->SetOpacity(0.0f);
    }
}

// Opens straight at the spot's decoration, without the timed steps of OnGroupClick. Without a
// spot, a decoration or a matching group the row stays closed.
void CParkDecorPanel::OnShown()
{
    Anims::CDecorationMenu::OnShown();
    if (!m_spot)
        return;
    const DecorationEntry& state = m_spot->GetSpotState();
    if (!state.hasDecoration)
        return;
    DecorGroup* group = nullptr;
    for (DecorGroup& g : m_groups)
        if (g.type == state.type)
            group = &g;
    if (!group)
        return;
    m_currentGroup = group->type;
    group->button->PlayStateClip1();
    OpenGroup(group->type);
    // Puts the opening at its end, so the next update shows the row fully open. m_rowOpen must be
    // set as well, or OnUpdate would count the time back down and close it.
    m_openTime = m_openDuration;
    m_rowOpen = true;

    // Counts from 1, so that place minus the number of shown buttons is the first index that puts
    // the group in the last visible slot. Bushes is fifth in the row: with three shown, 5 - 3 = 2,
    // and positions 2, 3 and 4 are in view.
    int place = 1;
    for (const auto& button : m_groupButtons) {
        if (ControlHolder(button) == ControlHolder(group->button))
            break;
        ++place;
    }
    const int shown = CountShownFromFirst(m_groupLayout);
    m_groupLayout.firstIndex = place - shown > 0 ? place - shown : 0;
    RestartLayout(m_groupLayout);
    // A step far longer than the one-second layout duration, so the row arrives at the new index
    // without a visible slide.
    m_groupLayout.Update(10.0f);
    UpdateGroupScrollButtons();

    int index = 0;
    for (const DecorItem& item : group->items) {
        if (item.name == state.decoration)
            break;
        ++index;
    }
    // If the decoration is not in the group, the loop ends at the item count and the first index
    // of 0 set by OpenGroup is kept.
    if (index < int(group->items.size())) {
        // Puts the item in the last of the three slots unless it already fits from the start:
        // index 1 gives 0, index 4 gives 4 - 2 = 2.
        m_itemLayout.firstIndex = index < kShownItems ? 0 : index - (kShownItems - 1);
        RestartLayout(m_itemLayout);
        m_itemLayout.Update(10.0f);
    }
    // A call without a sender scrolls nothing. It corrects the arrows, which OpenGroup sets
    // without looking at the item count, clears the NEW marks of the items in view and raises
    // InteractionEvent.
    OnItemScroll(ControlHolder(), Core::Vector2(), sf::Mouse::Left);
}

// Starts the slide towards the layout's current firstIndex, so the index has to be set before the
// layout is next updated.
void CParkDecorPanel::RestartLayout(Core::CLayout1D<Core::LayoutAnimTrait>& layout)
{
    layout.elapsed = 0.0f;
    layout.animating = true;
}

void CParkDecorPanel::SetBusy(bool busy) { m_busy = busy; }

void CParkDecorPanel::SetRowOpen(bool open) { m_rowOpen = open; }

// A target for the queued steps of OnGroupClick, which can only call through a delegate.
void CParkDecorPanel::OpenGroupLater(int type) { OpenGroup(type); }

void CParkDecorPanel::HideNewMarksLater() { HideVisibleNewMarks(); }

void CParkDecorPanel::EnablePage(ControlHolder page)
{
    if (page)
        page->SetEnabled(true);
}

void CParkDecorPanel::OnGroupClick(ControlHolder sender, const Core::Vector2&, sf::Mouse::Button)
{
    // A button that is still fading in or out does not react. A null sender has opacity 0 and ends
    // here too.
    if (WorldOpacity(sender) <= 0.99f)
        return;
    InteractionEvent.Invoke();
    DecorGroup* group = FindGroupOf(sender);
    if (!group || m_busy)
        return;
    // Closing takes as long as the row has been opening: a fully open row waits 0.2 seconds, one
    // that is closed waits 0. OnUpdate counts m_openTime down during this wait, so the contents
    // change only once the row is shut.
    const Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(m_openTime);
    // Clicking the group that is already chosen closes the row. Type 0 matches no group, so
    // OpenGroup then hides every page and empties the item row.
    if (group->type == m_currentGroup) {
        m_rowOpen = false;
        wait->Then(Core::CExecuteAction1<int>::Create(TypeCall::Create(this, &CParkDecorPanel::OpenGroupLater), 0))
            ->Then(Core::CSetValueAction<bool>::Create(&m_busy, false));
        m_currentGroup = ParkDecor::None;
    } else {
        m_rowOpen = false;
        // Runs in this order: reopen the row, fill it, wait until it is open, accept clicks again,
        // and only then clear the NEW marks, when the player has had the items in view.
        wait->Then(Core::CSetValueAction<bool>::Create(&m_rowOpen, true))
            ->Then(Core::CExecuteAction1<int>::Create(
                TypeCall::Create(this, &CParkDecorPanel::OpenGroupLater), group->type))
            ->Then(Core::CWaitAction::Create(m_openDuration))
            ->Then(Core::CSetValueAction<bool>::Create(&m_busy, false))
            ->Then(Core::Execute(PanelCall::Create(this, &CParkDecorPanel::HideNewMarksLater)));
        m_currentGroup = group->type;
    }
    // Set at once, although the steps run later, so that a second click cannot queue another
    // switch. The last steps above clear it again.
    m_busy = true;
    m_switchSteps.AddAction(wait);
    // The chosen group's button is disabled and the others enabled; after closing, with no group
    // chosen, all of them are enabled.
    for (const DecorGroup& g : m_groups)
        g.button->SetEnabled(g.type != m_currentGroup);
}

void CParkDecorPanel::OpenGroup(int type)
{
    const Core::THolder<Anims::CDecorationMenuTop> top = GetDecorationMenuTop();
    SetOpacityOf(top->GetGoldIcon(), 1.0f);
    SetOpacityOf(top->GetGold50(), 1.0f);
    SetOpacityOf(top->GetChooseDecor(), 1.0f);
    SetOpacityOf(top->GetChooseCategory(), 0.0f);
    ShowControl(top->GetDecorScrollButtonLeft(), false);
    ShowControl(top->GetDecorScrollButtonRight(), true);

    // The conditional yields a temporary string whose life is extended by the reference, so this
    // is a copy and stays valid for the whole method.
    const std::string& own = m_spot ? m_spot->GetSpotState().decoration : std::string();
    const bool decorated = m_spot && m_spot->GetSpotState().hasDecoration;
    for (DecorGroup& group : m_groups) {
        const bool open = group.type == type;
        group.page->SetVisible(open);
        group.page->SetPosition(0.0f, 0.0f);
        for (DecorItem& item : group.items) {
            if (open) {
                // Only the open group's items stay in the layout, and the scroll limits rely on
                // that, as they use the layout's item count.
                m_itemLayout.Add(item.button, false);
                SetOpacityOf(item.button->GetCheck(), decorated && item.name == own ? 1.0f : 0.0f);
                item.button->SetEnabled(true);
            } else {
                m_itemLayout.Remove(item.button, false);
                item.button->SetEnabled(false);
            }
            SubscribeItem(item, open);
        }
    }
    m_itemLayout.firstIndex = 0;
    RestartLayout(m_itemLayout);
    // Advances by the full duration, so the new items stand in their places at once instead of
    // sliding in.
    m_itemLayout.Update(m_itemLayout.duration);
}

// OpenGroup calls this for every item of every group, with subscribe true only for the open one,
// so items on hidden pages do not answer clicks or hovering.
void CParkDecorPanel::SubscribeItem(const DecorItem& item, bool subscribe)
{
    const auto flipClick = ClickDelegate::Create(this, &CParkDecorPanel::OnFlipClick);
    const auto itemClick = ClickDelegate::Create(this, &CParkDecorPanel::OnItemClick);
    const auto enter = HoverDelegate::Create(this, &CParkDecorPanel::OnItemMouseEnter);
    const auto leave = HoverDelegate::Create(this, &CParkDecorPanel::OnItemMouseLeave);
    const ControlHolder flip = item.button->GetFlipButton().Cast<Core::UI::CControlBase>();
    // Removed first either way: a handler is never subscribed twice.
    if (flip)
        flip->GetClickEvent().Remove(flipClick);
    item.button->GetClickEvent().Remove(itemClick);
    item.button->GetMouseEnterEvent().Remove(enter);
    item.button->GetMouseLeaveEvent().Remove(leave);
    if (!subscribe)
        return;
    if (flip)
        flip->GetClickEvent().Add(flipClick);
    item.button->GetClickEvent().Add(itemClick);
    item.button->GetMouseEnterEvent().Add(enter);
    item.button->GetMouseLeaveEvent().Add(leave);
}

void CParkDecorPanel::OnGroupScroll(ControlHolder sender, const Core::Vector2&, sf::Mouse::Button)
{
    if (sender == ControlHolder(GetDecorGroupScrollButtonLeft()))
        m_groupLayout.firstIndex -= 1;
    else if (sender == ControlHolder(GetDecorGroupScrollButtonRight()))
        m_groupLayout.firstIndex += 1;
    // With six groups and three shown the index is held between 0 and 3. The inner maximum keeps
    // the upper limit from going below 0 when there are fewer than three groups.
    m_groupLayout.firstIndex = std::clamp(m_groupLayout.firstIndex, 0, std::max(0, int(m_groups.size()) - kShownGroups));
    RestartLayout(m_groupLayout);
    // Drops the page-enabling actions of an earlier scroll, which would otherwise switch the pages
    // back on too early. It clears all of the panel's own actions, so steps that must survive a
    // scroll belong in m_switchSteps.
    ClearActions();
    for (const DecorGroup& group : m_groups) {
        // Pages are disabled for a quarter of the slide, 0.25 seconds, and each is then enabled
        // again through EnablePage.
        group.page->SetEnabled(false);
        const Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(m_groupLayout.duration / 4.0f);
        wait->Then(Core::CExecuteAction1<ControlHolder>::Create(
            ControlCall::Create(this, &CParkDecorPanel::EnablePage), group.page));
        AddAction(wait);
    }
    UpdateGroupScrollButtons();
}

void CParkDecorPanel::UpdateGroupScrollButtons()
{
    const int first = m_groupLayout.firstIndex;
    ShowControl(GetDecorGroupScrollButtonLeft(), first > 0);
    ShowControl(GetDecorGroupScrollButtonRight(), first < int(m_groups.size()) - kShownGroups);
}

void CParkDecorPanel::UpdateItemScrollButtons()
{
    const Core::THolder<Anims::CDecorationMenuTop> top = GetDecorationMenuTop();
    const int first = m_itemLayout.firstIndex;
    ShowControl(top->GetDecorScrollButtonLeft(), first > 0);
    // With five items the right arrow disappears at index 2, when items 2, 3 and 4 are in view.
    // With three items or fewer neither arrow is shown.
    ShowControl(top->GetDecorScrollButtonRight(), first < int(m_itemLayout.GetItems().size()) - kShownItems);
}

void CParkDecorPanel::OnItemScroll(ControlHolder sender, const Core::Vector2&, sf::Mouse::Button)
{
    // Called before and after the move: first for the items about to leave the view, then for the
    // one that has come into it.
    HideVisibleNewMarks();
    const Core::THolder<Anims::CDecorationMenuTop> top = GetDecorationMenuTop();
    if (sender && sender == ControlHolder(top->GetDecorScrollButtonLeft())) {
        m_itemLayout.firstIndex = std::max(0, m_itemLayout.firstIndex - 1);
        RestartLayout(m_itemLayout);
    } else if (sender && sender == ControlHolder(top->GetDecorScrollButtonRight())) {
        // The last allowed index is the item count minus three, but never below 0, so a short row
        // does not move.
        m_itemLayout.firstIndex
            = std::min(std::max(0, int(m_itemLayout.GetItems().size()) - kShownItems), m_itemLayout.firstIndex + 1);
        RestartLayout(m_itemLayout);
    }
    InteractionEvent.Invoke();
    UpdateItemScrollButtons();
    HideVisibleNewMarks();
}

// Records the decorations in view as seen in the profile, so a panel built later no longer marks
// them as new. Does nothing while no group is chosen.
void CParkDecorPanel::HideVisibleNewMarks()
{
    const DecorGroup* group = CurrentGroup();
    if (!group)
        return;
    const int first = std::max(0, m_itemLayout.firstIndex);
    std::map<std::string, DecorationMark>& marks = Profile().decorations.marks;
    // Bounded by the item count as well as the window: with four items and a first index of 2,
    // only items 2 and 3 are handled.
    for (int i = first; i < first + kShownItems && i < int(group->items.size()); ++i) {
        const std::string& name = group->items[std::size_t(i)].name;
        DecorationMark& mark = marks[name];
        // A locked decoration has not really been offered yet, so it keeps its new state for when
        // it is unlocked.
        if (mark.locked)
            continue;
        // The map's index operator creates an empty mark for an unknown name, and this completes
        // it.
        if (mark.name.empty())
            mark.name = name;
        mark.isNew = false;
        std::cout << "hiding NEW for decoration " << name << '\n';
    }
}

void CParkDecorPanel::OnGroupMouseEnter(ControlHolder sender)
{
    const Core::THolder<CParkDecorGroupButton> button = sender.Cast<CParkDecorGroupButton>();
    // The hint is for dimmed groups only; a group the spot accepts needs no explanation.
    if (!button || button->GetInteractive())
        return;
    RemoveGroupHint();
    m_groupHint = Anims::CDecorGroupHint::New();
    AddChild(m_groupHint);
}

void CParkDecorPanel::OnGroupMouseLeave(ControlHolder sender)
{
    // When the mouse moves straight from one dimmed button to another, the second may already be
    // hovered when the first one's leave arrives. The hint then has to stay.
    for (const DecorGroup& group : m_groups)
        if (ControlHolder(group.button) != sender && !group.button->GetInteractive() && group.button->IsHovered())
            return;
    RemoveGroupHint();
}

void CParkDecorPanel::RemoveGroupHint()
{
    if (!m_groupHint)
        return;
    // The member is emptied before the hint is removed, so the panel no longer refers to it during
    // the removal, and the local holder keeps it alive until then.
    const Core::THolder<Anims::CDecorGroupHint> hint = m_groupHint;
    m_groupHint = {};
    hint->Remove(false);
}

void CParkDecorPanel::OnUpdate(const float& dt)
{
    Anims::CDecorationMenu::OnUpdate(dt);
    // The switch steps run before m_openTime moves, so a change they make to m_rowOpen already
    // counts in the same update.
    m_switchSteps.UpdateActions(dt);
    m_groupLayout.Update(dt);
    m_itemLayout.Update(dt);
    // One value serves both directions: it grows while the row is open and shrinks while it is
    // not, within 0 and 0.2. A row reversed halfway continues from where it is.
    m_openTime = std::clamp(m_openTime + (m_rowOpen ? dt : -dt), 0.0f, m_openDuration);
    // At 0.05 of 0.2 seconds the progress is 0.25. A duration of zero counts as fully open and
    // avoids a division by zero.
    if (const Core::THolder<Core::CAnimator> animator = GetAnimator())
        animator->SetProgress(m_openDuration > 0.0f ? m_openTime / m_openDuration : 1.0f);

    // Converted to the panel's own coordinates, because the hints are placed relative to the
    // panel.
    const Core::Vector2 mouse = GlobalToLocal(Core::CInputManager::Instance().m_mousePosition);
    if (m_moneyHint)
        m_moneyHint->SetPosition(mouse);
    if (m_lockedPopup)
        m_lockedPopup->SetPosition(mouse);
    if (m_groupHint)
        m_groupHint->SetPosition(mouse);

    const bool mismatch = Core::CDevice::Instance().IsAspectMismatch();
    if (mismatch != g_aspectMismatch) {
        const float scale = mismatch ? 1.0f : 1.04f;
        SetScale(scale, scale);
        g_aspectMismatch = mismatch;
    }
}

// Buttons other than the delete button are not tested themselves; a point on one of them counts
// only where a back panel lies under it.
bool CParkDecorPanel::HitTest(const Core::Vector2& point)
{
    if (const Core::THolder<Core::CSprite> back = GetBackPanel(); back && back->HitTest(point))
        return true;
    const Core::THolder<Anims::CDecorationMenuTop> top = GetDecorationMenuTop();
    if (top) {
        if (const Core::THolder<Core::CSprite> back = top->GetBackPanel(); back && back->HitTest(point))
            return true;
    }
    const Core::THolder<Anims::CDecorDeleteButton> remove = GetDecorDeleteButton();
    return remove && remove->HitTest(point);
}

void CParkDecorPanel::OnClickOutside(ControlHolder, const Core::Vector2&, sf::Mouse::Button) { Close(); }

// Only queues the transition; handing back the spot and taking the groups apart is done in
// OnClosed.
void CParkDecorPanel::Close()
{
    GetTransitionWorker().QueueTransition(GetSelfScreen(), GetParentScreen(), CNothingEffect::Create(), true, false);
}

void CParkDecorPanel::OnClosed()
{
    if (m_spot) {
        // The member is cleared first and the local holder keeps the spot alive while its pulsing,
        // stopped by SetSpot, is started again. A spot left without a decoration is also shown as
        // selected again.
        const SpotHolder spot = m_spot;
        m_spot = {};
        spot->SetPulsing(true);
        if (!spot->GetSpotState().hasDecoration)
            spot->SetSelected(true);
    }
    // Pending steps hold pointers to m_busy and m_rowOpen and delegates to this panel, so they are
    // dropped before the groups they would work on are taken apart.
    m_switchSteps.ClearActions();
    for (DecorGroup& group : m_groups) {
        group.button->Remove(false);
        group.page->Remove(false);
        // The groups stay in m_groups, but without items, so later lookups find no item buttons.
        group.items.clear();
    }
    Anims::CDecorationMenu::OnClosed();
}
