#pragma once
// Minimal stand-in of the park map object, to be completed with the park map's upgrades and decorations:
// a game object with the integer kind by which the park's strategies tell map objects apart, the hovered
// mark the map clicks keep on it, and hiding, which takes it out of the map for good or until shown
// again. Building its picture from a layer is the game object's own for now.

#include "core3/Xml/GameObject.h"

class CParkObject : public Core::Xml::CGameObject {
public:
    CParkObject() = default;
    ~CParkObject() override = default;

    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }

    void SetHovered(bool hovered) { m_hovered = hovered; }
    bool IsHovered() const { return m_hovered; }

    // Hiding makes the object invisible and takes it out of its parent (remembered) and, when that is
    // the park map scene, out of the scene's object list; showing puts it back into both.
    void SetHidden(bool hidden);
    bool IsHidden() const { return m_hidden; }
    // Forgets the parent that hiding remembered, then leaves the parent as every container does.
    void Remove(bool unload) override;

    // The object's picture: its visual, the child named "object".
    Core::THolder<Core::CContainer> GetObjectChild() const { return GetVisual(); }

private:
    int m_type = 0;
    bool m_hovered = false;
    bool m_hidden = false;
    Core::THolder<Core::CContainer> m_hiddenParent;
};
