#pragma once
// The pieces of Mystery Castle: an item (a character 0 to 7 with its name flag, or an object 8 to 13)
// standing in a slot of the castle, the slot, and a rule card that says where two or three items must
// stand relative to each other.

#include "app/MinigameLevels.h"
#include "core3/Container.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"

class CMysteryCastleItem : public Core::CRefCount {
public:
    // The item's picture at depth 3 on a new root; characters show their localised name.
    explicit CMysteryCastleItem(int id);
    ~CMysteryCastleItem() override;

    int GetId() const { return m_id; }
    int GetColumn() const { return m_column; }
    int GetRow() const { return m_row; }
    void SetCell(int column, int row)
    {
        m_column = column;
        m_row = row;
    }
    Core::THolder<Core::CContainer> GetRoot() const { return m_root; }
    Core::THolder<Core::CContainer> GetPicture() const { return m_picture; }
    // Plays the picture's animation, or stops it and rewinds it to its start.
    void SetHighlight(bool on);

private:
    int m_id;
    int m_column = -1;
    int m_row = -1;
    Core::THolder<Core::CContainer> m_root;
    Core::THolder<Core::CContainer> m_picture;
};

class CMysteryCastleSlot : public Core::CRefCount {
public:
    CMysteryCastleSlot(int column, int row, Core::Vector2 position)
        : m_column(column)
        , m_row(row)
        , m_position(position)
    {
    }

    int GetColumn() const { return m_column; }
    int GetRow() const { return m_row; }
    Core::Vector2 GetPosition() const { return m_position; }
    int GetFamily() const { return m_family; }
    void SetFamily(int family) { m_family = family; }
    Core::THolder<CMysteryCastleItem> GetItem() const { return m_item; }
    // The item takes the slot's cell and its root moves to the slot.
    void SetItem(Core::THolder<CMysteryCastleItem> item);

private:
    int m_column;
    int m_row;
    Core::Vector2 m_position;
    Core::THolder<CMysteryCastleItem> m_item;
    int m_family = 0;
};

class CMysteryCastleRule : public Core::CRefCount {
public:
    // Builds the card: the items' pictures at half size with the relation symbols between them, the
    // background sized to them, and the check mark.
    explicit CMysteryCastleRule(const AD::MysteryCastleSlotData& entry);
    ~CMysteryCastleRule() override;

    int GetKind() const { return m_kind; }
    int GetSecondKind() const { return m_secondKind; }
    int GetItemA() const { return m_itemA; }
    int GetItemB() const { return m_itemB; }
    int GetItemC() const { return m_itemC; }
    bool IsSatisfied() const { return m_satisfied; }
    Core::THolder<Core::CContainer> GetCard() const { return m_card; }
    Core::THolder<Core::CContainer> GetCheckMark() const { return m_checkMark; }
    Core::Vector2 GetCheckMarkOffset() const { return m_checkMarkOffset; }
    // Satisfied: the card dims to 0.5 and the check mark shows.
    void SetSatisfied(bool satisfied);
    // Hovered: the card dims to 0.5 unless it is satisfied; else back to 1 unless satisfied.
    void SetHoverDim(bool dim);

    // The offset of the second item of a relation from the first.
    static Core::Vector2 Offset(int kind);

private:
    int m_kind;
    int m_secondKind;
    int m_itemA;
    int m_itemB;
    int m_itemC;
    bool m_satisfied;
    Core::THolder<Core::CContainer> m_card;
    Core::THolder<Core::CContainer> m_checkMark;
    Core::Vector2 m_checkMarkOffset;
};

// A new picture of the item (characters with their name flag), or empty for an unknown id.
Core::THolder<Core::CContainer> NewMysteryItemPicture(int id);
