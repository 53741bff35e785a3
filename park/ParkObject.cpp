/*
 * Takes a map object out of its parent and the scene's list and puts it back, with m_savedParent
 * as the only link between the two.
 */
#include "park/ParkObject.h"

#include "park/board/ParkMapScene.h"

CParkObject::~CParkObject() { m_savedParent = {}; }

void CParkObject::SetDetached(bool detached)
{
    // Keeps the object alive while the parent and the scene let go of it.
    const Core::THolder<CParkObject> self(this);
    m_detached = detached;
    SetVisible(!detached);
    if (detached) {
        const Core::THolder<Core::CContainer> parent = GetParent();
        if (!parent)
            return;
        m_savedParent = parent;
        parent->RemoveChild(self);
        if (const Core::THolder<CParkMapScene> scene = parent.Cast<CParkMapScene>())
            scene->RemoveObject(self);
        return;
    }
    // An object that still has a parent is not added a second time.
    if (GetParent() || !m_savedParent)
        return;
    m_savedParent->AddChild(self);
    if (const Core::THolder<CParkMapScene> scene = m_savedParent.Cast<CParkMapScene>())
        scene->AppendObject(self);
}

void CParkObject::Remove(bool unload)
{
    m_savedParent = {};
    Core::Xml::CGameObject::Remove(unload);
}
