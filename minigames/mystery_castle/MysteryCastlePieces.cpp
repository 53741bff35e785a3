/*
 * Builds the pieces of the castle puzzle and keeps their pictures in step with their state. An
 * item owns a root with its picture, and a slot puts that root at its own position when it
 * receives the item. A rule card is laid out once, in its constructor, from pictures made by the
 * same factory function that items use. After that only opacities change: SetSatisfied records the
 * result and SetHoverDim respects it. Whether a rule holds is decided by the caller, who passes it
 * in.
 */
#include "minigames/mystery_castle/MysteryCastlePieces.h"

#include "anims/menus/Place.h"
#include "anims/minigames/key_board/KeyBoardOk.h"
#include "anims/minigames/mystery_castle/MysteryFlag.h"
#include "anims/minigames/mystery_castle/MysteryRuleBack.h"
#include "anims/minigames2/folders/MysteryItems.h"
#include "anims/minigames2/folders/MysteryRules.h"
#include "core3/Animator.h"
#include "core3/Label.h"
#include "core3/TextTable.h"

#include <string>

namespace {

constexpr float kRulePictureScale = 0.5f;
// A relation symbol stands between two item pictures that it touches: it is drawn over their glows,
// pictures and flags (depths 0 to 3), so that the pictures leave it whole.
constexpr int kRuleSymbolDepth = 4;

Core::Vector2 Plus(Core::Vector2 a, Core::Vector2 b) { return Core::Vector2(a.x + b.x, a.y + b.y); }
Core::Vector2 Middle(Core::Vector2 a, Core::Vector2 b) { return Core::Vector2((a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f); }

// The label of a character's name flag.
Core::THolder<Core::CLabel> NameLabel(const Core::THolder<Core::CContainer>& picture)
{
    // An empty picture gives an empty label, so callers can pass the factory's result on without
    // testing it first.
    if (!picture)
        return {};
    for (const Core::THolder<Core::CComponent>& child : picture->GetChildren())
        if (const Core::THolder<Anims::CMysteryFlag> flag = child.Cast<Anims::CMysteryFlag>())
            return flag->GetText();
    return {};
}

} // namespace

Core::THolder<Core::CContainer> NewMysteryItemPicture(int id)
{
    // Pictures are looked up by a built name: id 3 asks for "MysteryItem3". A name that gives no
    // factory ends in an empty picture, which callers must expect.
    const Core::THolder<Core::IContainerR> factory = Anims::MysteryItems::Get("MysteryItem" + std::to_string(id));
    if (!factory)
        return {};
    const Core::THolder<Core::CContainer> picture = factory->Create();
    // Only ids up to 7 get a name, from a key such as "Minigames.mcitem_3" for id 3. Their depth
    // of 0 holds on rule cards; an item standing in a slot raises it to 3.
    if (id <= 7) {
        if (const Core::THolder<Core::CLabel> name = NameLabel(picture))
            name->SetText(Core::GetText(L"Minigames.mcitem_" + std::to_wstring(id)));
        picture->SetDepth(0);
    }
    return picture;
}

CMysteryCastleItem::CMysteryCastleItem(int id)
    : m_id(id)
{
    // The root exists even when no picture could be made, so a slot can still position the item.
    m_root = Anims::CPlace::New();
    m_picture = NewMysteryItemPicture(id);
    if (m_picture) {
        m_picture->SetDepth(3);
        m_root->AddChild(m_picture);
    }
}

CMysteryCastleItem::~CMysteryCastleItem() = default;

void CMysteryCastleItem::SetHighlight(bool on)
{
    // Both the picture and its animator may be absent; the highlight then does nothing.
    const Core::THolder<Core::CAnimator> animator = m_picture ? m_picture->GetAnimator() : Core::THolder<Core::CAnimator>();
    if (!animator)
        return;
    if (on) {
        animator->Play();
    } else {
        // Stopping comes before the rewind, so that the picture rests at its start and not at the
        // frame where the pointer left it.
        animator->Stop();
        animator->SetTime(0.0f);
        animator->SetProgress(0.0f);
    }
}

void CMysteryCastleSlot::SetItem(Core::THolder<CMysteryCastleItem> item)
{
    // The slot that held the item before is not told, so whoever swaps two items must set both
    // slots. An empty holder just clears the slot.
    m_item = std::move(item);
    if (!m_item)
        return;
    m_item->SetCell(m_column, m_row);
    m_item->GetRoot()->SetPosition(m_position);
}

// Kinds 0 to 3 lay the second item to the right, 4 to 7 below, and 8 diagonally. Any other kind
// gives no offset, so the two pictures would lie on top of each other.
Core::Vector2 CMysteryCastleRule::Offset(int kind)
{
    if (kind >= 0 && kind <= 3)
        return Core::Vector2(100.0f, 0.0f);
    if (kind >= 4 && kind <= 7)
        return Core::Vector2(0.0f, 90.0f);
    if (kind == 8)
        return Core::Vector2(80.0f, 60.0f);
    return Core::Vector2(0.0f, 0.0f);
}

CMysteryCastleRule::CMysteryCastleRule(const AD::MysteryCastleSlotData& entry)
    : m_kind(entry.value4)
    , m_secondKind(entry.value5)
    , m_itemA(entry.value1)
    , m_itemB(entry.value2)
    , m_itemC(entry.value3)
    , m_satisfied(entry.flag)
{
    m_card = Anims::CPlace::New();
    const auto addPicture = [&](int id, Core::Vector2 at) {
        const Core::THolder<Core::CContainer> picture = NewMysteryItemPicture(id);
        if (!picture)
            return;
        // The card has its own copy of the picture, so hiding the name here leaves the item in the
        // castle labelled.
        if (const Core::THolder<Core::CLabel> name = NameLabel(picture))
            name->SetOpacity(0.0f);
        picture->SetScale(kRulePictureScale, kRulePictureScale);
        picture->SetPosition(at);
        m_card->AddChild(picture);
    };
    const auto addSymbol = [&](int kind, Core::Vector2 at) {
        const Core::THolder<Core::IContainerR> factory = Anims::MysteryRules::Get("MysteryRule" + std::to_string(kind));
        if (!factory)
            return;
        const Core::THolder<Core::CContainer> symbol = factory->Create();
        symbol->SetScale(kRulePictureScale, kRulePictureScale);
        symbol->SetPosition(at);
        symbol->SetDepth(kRuleSymbolDepth);
        m_card->AddChild(symbol);
    };
    // Each item is placed from the one before it, with the symbol halfway. With kinds 0 and 4 the
    // items land at (0, 0), (100, 0) and (100, 90), the symbols at (50, 0) and (100, 45). A
    // negative third id means a rule of two items.
    const Core::Vector2 a(0.0f, 0.0f);
    const Core::Vector2 b = Plus(a, Offset(m_kind));
    addPicture(m_itemA, a);
    addPicture(m_itemB, b);
    addSymbol(m_kind, Middle(a, b));
    const bool third = m_itemC >= 0;
    if (third) {
        const Core::Vector2 c = Plus(b, Offset(m_secondKind));
        addPicture(m_itemC, c);
        addSymbol(m_secondKind, Middle(b, c));
    }
    // The last relation decides where the check mark goes: a row of two gets 130 to the right, a
    // row of three 230.
    const int last = third ? m_secondKind : m_kind;
    const bool horizontal = last >= 0 && last <= 3;
    if (last == 8)
        m_checkMarkOffset = third ? Core::Vector2(70.0f, 30.0f) : Core::Vector2(70.0f, 15.0f);
    else if (horizontal)
        m_checkMarkOffset = third ? Core::Vector2(230.0f, 0.0f) : Core::Vector2(130.0f, 0.0f);
    else
        m_checkMarkOffset = Core::Vector2(35.0f, 0.0f);

    // The background spans the card's pictures.
    const Core::Bounds bounds = m_card->GetBounds();
    // The bounds were taken before the background joins the card, so it does not count towards its
    // own size. A card 160 wide gives a horizontal scale of 2.5. Depth -1 puts it behind the
    // pictures.
    const Core::THolder<Anims::CMysteryRuleBack> back = Anims::CMysteryRuleBack::New();
    back->SetScale((bounds.right - bounds.left) / 64.0f, (bounds.bottom - bounds.top) / 64.0f);
    back->SetPosition(m_card->GlobalToLocal(Core::Vector2((bounds.left + bounds.right) / 2.0f, (bounds.top + bounds.bottom) / 2.0f)));
    back->SetDepth(-1);
    m_card->AddChild(back);

    // The check mark is not made a child of the card, so dimming the card leaves it alone; the
    // owner must add and place it. SetSatisfied touches both card and mark, so it can run only
    // now.
    m_checkMark = Anims::CKeyBoardOk::New();
    SetSatisfied(m_satisfied);
}

CMysteryCastleRule::~CMysteryCastleRule() = default;

void CMysteryCastleRule::SetSatisfied(bool satisfied)
{
    m_satisfied = satisfied;
    m_card->SetOpacity(satisfied ? 0.5f : 1.0f);
    m_checkMark->SetOpacity(satisfied ? 1.0f : 0.0f);
}

void CMysteryCastleRule::SetHoverDim(bool dim)
{
    // A satisfied card already rests at 0.5; without this test, the end of a hover would brighten
    // it to 1.
    if (!m_satisfied)
        m_card->SetOpacity(dim ? 0.5f : 1.0f);
}
