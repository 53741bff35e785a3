#pragma once
// An object of the park map: a game object made from one layer of the map scene (or created by a strategy
// at run time) with the integer kind by which one strategy of the park claims it, the hovered mark that
// the map's pointer tracking keeps on it, and detaching, which takes it off the map for a while and puts
// it back at the end of its parent's children and of the map scene's object list.
//
// Kinds: 1 part of an upgradeable attraction (and the rail road's objects), 2 upgrade sign, 3 part of the
// attraction with upgrade id 16, 5 decoration spot, 7 secret trophy button, 9 walkers, 10 obstacles,
// 11 the obstacle pop-up, 12 park puzzles, 13 arcade zone, 14 castle crest; 0 belongs to nobody.

#include "core3/Xml/GameObject.h"

class CParkObject : public Core::Xml::CGameObject {
public:
    CParkObject() = default;
    ~CParkObject() override;

    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }

    void SetHovered(bool hovered) { m_hovered = hovered; }
    bool IsHovered() const { return m_hovered; }

    // Detaching makes the object invisible and, when it has a parent, takes it out of the parent's
    // children and of the map scene's object list, remembering the parent. Putting back makes it visible
    // and, when it has no parent but remembers one, appends it to both again. Visibility follows every
    // call, even when nothing else changes.
    void SetDetached(bool detached);
    bool IsDetached() const { return m_detached; }
    // Forgets the remembered parent (the object can never be put back), then leaves the parent as every
    // container does.
    void Remove(bool unload) override;

    // The object's picture: its visual, the child named "object".
    Core::THolder<Core::CContainer> GetObjectChild() const { return GetVisual(); }

private:
    bool m_detached = false;
    bool m_hovered = false;
    int m_type = 0;
    Core::THolder<Core::CContainer> m_savedParent;
};
