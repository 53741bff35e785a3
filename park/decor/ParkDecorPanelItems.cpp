// The decoration panel's items: preview on hover, choice, flip, and deletion behind a confirmation.
#include "park/decor/ParkDecorPanel.h"

#include "anims/park/DecorLockedPopup.h"
#include "anims/park/DecorSelectButton.h"
#include "anims/park/UpgradeButtonHint.h"
#include "app/GameDatabase.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "bonus/StatTrophyManager.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "park/decor/DecorationStrategy.h"
#include "park/decor/ParkDecorObject.h"
#include "screens/ConfirmScreen.h"

#include <cmath>

namespace {

using ControlHolder = CParkDecorPanel::ControlHolder;
using ClosedDelegate = Core::CMethodDelegate1<Core::UI::CScreenBase, void, ControlHolder>;

constexpr float kHoverFadeTime = 0.2f;
constexpr int kPopupDepth = 30;
constexpr int kEventDecorationFlipped = 28;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

// A missing component counts as fully transparent, so callers treat it as not visible.
float WorldOpacity(const Core::THolder<Core::CComponent>& component)
{
    if (!component)
        return 0.0f;
    component->UpdateGlobalTransform();
    return component->GetGlobalOpacity();
}

// The sign of the frame's x scale records an item's flip: -1 is mirrored, 1 is not. A missing
// frame counts as not mirrored.
bool IsMirrored(const Core::THolder<Core::CComponent>& frame) { return frame && frame->GetScale().x < 0.0f; }

void SetTrophyText(const Core::THolder<Anims::CDecorLockedPopup>& popup, const std::string& name)
{
    if (!popup)
        return;
    if (const Core::THolder<Core::CLabel> text = popup->GetTrophieText())
        text->SetTextById(ParkDecor::GetTrophyTextKey(name));
}

// The fade starts from the opacity read at this moment, so a target at 0.4 told to go to 0 runs
// from 0.4, not from 1.
void Fade(Core::CActionWorker& worker, const Core::THolder<Core::CComponent>& target, float to)
{
    if (!target)
        return;
    worker.AddAction(Core::CFlyAction::CreateFade(
        target, kHoverFadeTime, Core::DoLineStrategy<float>::Create(WorldOpacity(target), to), false));
}

} // namespace

// Does nothing when the player can pay. Otherwise the old hint goes first, so the panel holds at
// most one. OnItemClick uses the same member as a lock: while a hint is up, clicks on items are
// ignored.
void CParkDecorPanel::ShowNotEnoughMoneyHint()
{
    if (CProfileManager::Instance().CanAfford(ParkDecor::kPrice))
        return;
    RemoveNotEnoughMoneyHint();
    m_moneyHint = Anims::CUpgradeButtonHint::New();
    AddChild(m_moneyHint);
}

void CParkDecorPanel::RemoveNotEnoughMoneyHint()
{
    if (!m_moneyHint)
        return;
    // The member is emptied before Remove runs, so code reached from Remove already sees no hint;
    // the local holder keeps the object alive until the call is over.
    const Core::THolder<Anims::CUpgradeButtonHint> hint = m_moneyHint;
    m_moneyHint = {};
    hint->Remove(false);
}

void CParkDecorPanel::RemoveLockedPopup()
{
    if (!m_lockedPopup)
        return;
    const Core::THolder<Anims::CDecorLockedPopup> popup = m_lockedPopup;
    m_lockedPopup = {};
    popup->Remove(false);
}

void CParkDecorPanel::OnItemMouseEnter(ControlHolder sender)
{
    if (WorldOpacity(sender) <= 0.99f || m_busy)
        return;
    RemoveNotEnoughMoneyHint();
    const DecorItem* item = FindItem(sender);
    if (!item)
        return;
    const std::string name = item->name;
    // A locked item gets only the trophy popup: returning here skips the money hint, the fades and
    // the preview.
    if (Profile().decorations.marks[name].locked) {
        RemoveLockedPopup();
        m_lockedPopup = Anims::CDecorLockedPopup::New();
        SetTrophyText(m_lockedPopup, name);
        m_lockedPopup->SetDepth(kPopupDepth);
        AddChild(m_lockedPopup);
        return;
    }
    const Core::THolder<Anims::CDecorSelectButton> button = item->button;
    ShowNotEnoughMoneyHint();
    Fade(*this, button->GetLighter(), 1.0f);
    Fade(*this, button->GetFlipButton(), 1.0f);
    // The flip is read from the frame, so the preview faces the same way as the picture on the
    // button.
    DecorPreviewEvent(m_spot, m_currentGroup, name, IsMirrored(button->GetFrame()));
}

void CParkDecorPanel::OnItemMouseLeave(ControlHolder sender)
{
    const DecorItem* left = FindItem(sender);
    if (!left)
        return;
    const Core::THolder<Anims::CDecorSelectButton> button = left->button;
    Fade(*this, button->GetFlipButton(), 0.0f);
    Fade(*this, button->GetLighter(), 0.0f);

    // Looks whether the pointer is already on another enabled item. The popup is then fitted to
    // that neighbour: removed when the neighbour is not trophy-locked, given its trophy text when
    // it is.
    bool onAnother = false;
    if (DecorGroup* group = CurrentGroup()) {
        for (const DecorItem& item : group->items) {
            if (item.button == button || !item.button->IsHovered() || !item.button->IsEnabled())
                continue;
            onAnother = true;
            if (!ParkDecor::IsLockedByTrophy(item.name))
                RemoveLockedPopup();
            else if (m_lockedPopup)
                SetTrophyText(m_lockedPopup, item.name);
        }
    }
    // The neighbour's preview counts now; restoring the spot here could overwrite it.
    if (onAnother)
        return;
    // A check at opacity 0 marks an item the spot does not hold, so its preview is undone by
    // announcing the spot's stored state. With A on the spot, leaving an unchecked B sends A's
    // type, name and flip.
    if (button->GetCheck() && button->GetCheck()->GetOpacity() == 0.0f && m_spot) {
        const DecorationEntry state = m_spot->GetSpotState();
        DecorPreviewEvent(m_spot, state.type, state.decoration, state.flipped);
    }
    RemoveLockedPopup();
    RemoveNotEnoughMoneyHint();
}

void CParkDecorPanel::OnItemClick(ControlHolder sender, const Core::Vector2& position, sf::Mouse::Button)
{
    // Stricter than the hover test: an opacity of 0.995 is enough to preview an item but not to
    // choose it.
    if (WorldOpacity(sender) != 1.0f || m_moneyHint || m_busy)
        return;
    const DecorItem* item = FindItem(sender);
    if (!item)
        return;
    const Core::THolder<Anims::CDecorSelectButton> button = item->button;
    const std::string name = item->name;
    const Core::THolder<Core::CComponent> flip = button->GetFlipButton();
    // A click on the flip button must not choose the item as well; the check marks below are still
    // refreshed.
    if (!(flip && flip->HitTest(position))) {
        const Core::THolder<Core::CComponent> frame = button->GetFrame();
        const Core::THolder<Core::CContainer> frameContainer = frame.Cast<Core::CContainer>();
        const Core::Bounds bounds = frameContainer ? frameContainer->GetBounds() : Core::Bounds();
        const bool inside = bounds.left <= position.x && position.x <= bounds.right && bounds.top <= position.y
            && position.y <= bounds.bottom;
        if (inside && !Profile().decorations.marks[name].locked
            && CProfileManager::Instance().CanAfford(ParkDecor::kPrice))
            DecorChosenEvent(m_spot, m_currentGroup, name, IsMirrored(frame));
    }
    // Runs after the choice event, so the marks follow what its handlers have stored in the spot
    // by then. With no spot or no decoration, every mark of the group goes to 0.
    if (DecorGroup* group = CurrentGroup()) {
        const bool decorated = m_spot && m_spot->GetSpotState().hasDecoration;
        const std::string own = m_spot ? m_spot->GetSpotState().decoration : std::string();
        for (const DecorItem& other : group->items)
            if (const Core::THolder<Core::CComponent> check = other.button->GetCheck())
                check->SetOpacity(decorated && other.name == own ? 1.0f : 0.0f);
    }
}

void CParkDecorPanel::OnFlipClick(ControlHolder sender, const Core::Vector2&, sf::Mouse::Button)
{
    if (!sender)
        return;
    const ControlHolder parent = sender->GetParentControl();
    const Core::THolder<Anims::CDecorSelectButton> button = parent.Cast<Anims::CDecorSelectButton>();
    if (!button)
        return;
    const Core::THolder<Core::CComponent> frame = button->GetFrame();
    if (!frame)
        return;
    // Negating toggles the flip and keeps the size: 0.8 becomes -0.8, and the next click brings
    // back 0.8.
    frame->SetScale(-frame->GetScale().x, frame->GetScale().y);
    const bool flipped = frame->GetScale().x < 0.0f;
    if (m_spot) {
        if (const Core::THolder<Core::CContainer> picture = m_spot->GetObjectChild()) {
            // The children take their sign from the frame instead of being toggled, so a child
            // already at -1 stays at -1 when flipped is true and cannot get out of step with the
            // button.
            for (const Core::THolder<Core::CComponent>& child : picture->GetChildren()) {
                const Core::Vector2 scale = child->GetScale();
                child->SetScale(flipped ? -std::fabs(scale.x) : std::fabs(scale.x), scale.y);
            }
        }
        std::string name;
        for (const DecorGroup& group : m_groups)
            for (const DecorItem& item : group.items)
                if (item.button == button)
                    name = item.name;
        DecorationEntry& state = m_spot->GetSpotState();
        // The flip is stored only for the item the spot holds. For another item it stays in the
        // frame's scale and travels with the preview or choice event.
        if (!name.empty() && name == state.decoration)
            state.flipped = flipped;
    }
    CStatTrophyManager::Instance().OnStatEvent(kEventDecorationFlipped);
}

void CParkDecorPanel::OnDeleteClick(ControlHolder, const Core::Vector2&, sf::Mouse::Button)
{
    // One prompt at a time; OnChildScreenClosed empties the member again, which makes the next
    // deletion possible.
    if (m_deletePrompt)
        return;
    m_deletePrompt = Core::UI::CScreenBase::Create(Core::MakeFactory<CConfirmScreen>()).Cast<CConfirmScreen>();
    if (!m_deletePrompt)
        return;
    m_deletePrompt->ShowDontShowOption(false);
    // Hooked up before the transition is queued, so the answer cannot arrive unheard.
    m_deletePrompt->GetClosedEvent().Add(
        ClosedDelegate::Create(this, &Core::UI::CScreenBase::OnChildScreenClosed));
    if (const Core::THolder<Core::CLabel> text = m_deletePrompt->GetText())
        text->SetText(Core::GetTextByKey(L"DecorationDeletePrompt", L"UI"));
    GetTransitionWorker().QueueTransition(
        GetSelfScreen(), m_deletePrompt, CRubberEffect::Create(false, true, 0.2f, true), false, false);
}

void CParkDecorPanel::OnChildScreenClosed(ControlHolder closed)
{
    if (!m_deletePrompt || closed != ControlHolder(m_deletePrompt))
        return;
    const Core::THolder<CConfirmScreen> prompt = m_deletePrompt;
    m_deletePrompt = {};
    if (prompt->m_result == Core::UI::DialogResult::Yes && m_spot && m_spot->GetSpotState().hasDecoration) {
        const std::string kind = m_spot->GetSpotState().kind;
        int baseType = 0;
        std::string baseName;
        const auto entry = g_gameDatabase.decorations.find(kind);
        // The removal event carries the type and value listed for the spot's kind, not those of
        // the decoration being removed. A kind that is not listed sends type 0 and an empty name.
        if (entry != g_gameDatabase.decorations.end()) {
            baseType = entry->second.type;
            baseName = entry->second.value;
        }
        DecorRemovedEvent(m_spot, baseType, baseName, false);
        Close();
    }
    SetEnabled(true);
}
