/*
 * Implements the pieces of the board: an item pairs its kind, cell and rotation with a picture,
 * and a slot holds one item in its middle and up to four wires on its sides. The activated flag
 * drives a run: Activate or AnimateWire sets it and starts the animation, and ResetActivation
 * clears it for the next run. A wire between two cells is shared by both slots, which is how power
 * finds its way across.
 */
#include "minigames/power/PowerItem.h"

#include "anims/minigames/power/GreenWireGlow.h"
#include "anims/minigames/power/PowerItem11.h"
#include "anims/minigames/power/PowerSlot.h"
#include "anims/minigames2/folders/PowerItems.h"
#include "core3/Animator.h"
#include "core3/Registry/ContainerR.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"

#include <string>

namespace {

constexpr float kQuarterTurn = 1.5707964f;

} // namespace

// MakePicture reads the kind, the movable flag and the rotation, so it runs after they are set.
CPowerItem::CPowerItem(const AD::PowerItemData& record)
    : m_kind(record.value3)
    , m_movable(record.flag)
    , m_x(record.value4)
    , m_y(record.value5)
    , m_rotation(record.value2)
    , m_count(record.value1)
{
    MakePicture();
}

CPowerItem::CPowerItem(int rotation, int kind)
    : m_kind(kind)
    , m_movable(true)
    , m_rotation(rotation)
{
    MakePicture();
}

CPowerItem::~CPowerItem()
{
    if (m_picture)
        m_picture->Remove(false);
}

void CPowerItem::MakePicture()
{
    // Only this picture type carries the glow that GetGlow looks for, so fixed wires have none.
    if (m_kind == Wire && m_movable) {
        m_picture = Anims::CPowerItem11::New();
    } else if (const Core::THolder<Core::IContainerR> factory = Anims::PowerItems::Get("PowerItem" + std::to_string(m_kind))) {
        m_picture = factory->Create();
    }
    // An empty container stands in for an unknown kind, because the other methods use m_picture
    // without a null check.
    if (!m_picture)
        m_picture = Core::CContainer::Create();
    m_picture->SetRotation(static_cast<float>(m_rotation) * kQuarterTurn);
}

void CPowerItem::SetRotation(int rotation)
{
    m_rotation = rotation;
    m_picture->SetRotation(static_cast<float>(rotation) * kQuarterTurn);
}

void CPowerItem::Rotate()
{
    // A wire only switches between 0 and 1; other items go 0, 1, 2, 3 and back to 0.
    SetRotation(IsWire() ? (m_rotation == 0 ? 1 : 0) : (m_rotation + 1) % 4);
    Core::PlaySound("Puzz_train", false, 0.0f);
}

void CPowerItem::SetRotationWithSound(int rotation)
{
    SetRotation(rotation > 3 ? 0 : rotation);
    Core::PlaySound("Puzz_train", false, 0.0f);
}

void CPowerItem::Activate()
{
    if (m_activated)
        return;
    if (const Core::THolder<Core::CAnimator> animator = m_picture->GetAnimator())
        animator->Play();
    m_activated = true;
}

void CPowerItem::ResetActivation()
{
    if (const Core::THolder<Core::CAnimator> animator = m_picture->GetAnimator()) {
        animator->Stop();
        animator->SetProgress(0.0f);
    }
    m_activated = false;
}

void CPowerItem::AnimateWire(bool reversed)
{
    if (m_activated)
        return;
    if (const Core::THolder<Core::CAnimator> animator = m_picture->GetAnimator()) {
        animator->SetReversed(reversed);
        animator->Play();
    }
    m_activated = true;
}

bool CPowerItem::TickEmitter(float dt)
{
    m_emissionTimer += dt;
    if (m_emissionTimer < m_emissionInterval)
        return false;
    // The overshoot is dropped: with an interval of 1 and steps of 0.4, the third call reaches
    // 1.2, returns true and counting restarts at 0. One long step yields one emission.
    m_emissionTimer = 0.0f;
    return true;
}

Core::THolder<Core::CComponent> CPowerItem::GetGlow() const
{
    if (const Core::THolder<Anims::CPowerItem11> wire = m_picture.Cast<Anims::CPowerItem11>())
        if (const Core::THolder<Anims::CGreenWireGlow> glow = wire->GetGlow())
            return glow->GetGlow();
    return {};
}

CPowerSlot::CPowerSlot(int x, int y)
    : m_sides(4)
    , m_x(x)
    , m_y(y)
{
    m_picture = Anims::CPowerSlot::New();
    m_picture->SetScale(0.5f, 0.5f);
}

CPowerSlot::~CPowerSlot() = default;

// An empty holder clears the slot, while the former item keeps its last cell and position.
void CPowerSlot::SetItem(Core::THolder<CPowerItem> item)
{
    m_item = item;
    if (!item)
        return;
    item->m_picture->SetPosition(m_picture->GetPosition());
    item->m_x = m_x;
    item->m_y = m_y;
}

// The side must be 0 to 3. When a wire is set in two slots, the later call decides its cell and
// picture position.
void CPowerSlot::SetSideItem(int side, Core::THolder<CPowerItem> item)
{
    m_sides[static_cast<std::size_t>(side)] = item;
    if (!item)
        return;
    item->m_picture->SetPosition(m_picture->GetPosition());
    item->m_x = m_x;
    item->m_y = m_y;
}

bool CPowerSlot::HasSideItem(int side, const Core::THolder<CPowerItem>& item) const
{
    // An empty holder never matches, so two bare sides do not count as a connection.
    return item && m_sides[static_cast<std::size_t>(side)] == item;
}

void CPowerSlot::ResetSideWires()
{
    for (const Core::THolder<CPowerItem>& wire : m_sides)
        if (wire)
            wire->ResetActivation();
}
