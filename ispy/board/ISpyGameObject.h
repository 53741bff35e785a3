#pragma once
// A scene object of a hidden-object scene: the game object read from the scene file, with the inactive
// flag (the object cannot be found or collected now) and its kind in this visit.

#include "core3/Xml/GameObject.h"

// Kinds of a hidden-object scene object in one visit.
enum ISpyObjectKind : int {
    OK_Riddle = 2,
    OK_Interactive = 3,
    OK_Broken = 4,
    OK_Quest = 5,
    OK_Plain = 6,
};

class CISpyGameObject : public Core::Xml::CGameObject {
public:
    CISpyGameObject() = default;
    // A duplicate for a second appearance of the same item: inactive flag, kind and names are copied;
    // the new visual "object" holds a clone of the source picture and, when the source has a mask, a
    // clone of it at opacity 0.4. The duplicate is not placed anywhere.
    explicit CISpyGameObject(const CISpyGameObject& source);
    ~CISpyGameObject() override;

    CISpyGameObject& operator=(const CISpyGameObject&) = delete;

    // The visual child named "object"; its first child is the item's picture.
    Core::THolder<Core::CContainer> GetObjectChild() const { return GetVisual(); }

    bool IsInactive() const { return m_inactive; }
    void SetInactive(bool inactive) { m_inactive = inactive; }
    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }

    // The item id: the second "_"-separated piece of the object's name (the whole name without "_").
    std::string GetItemId() const;

private:
    bool m_inactive = true;
    int m_kind = OK_Plain;
};
