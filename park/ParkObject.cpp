#include "park/ParkObject.h"

#include "park/board/ParkMapScene.h"

void CParkObject::SetHidden(bool hidden)
{
    const Core::THolder<CParkObject> self(this);
    m_hidden = hidden;
    SetVisible(!hidden);
    if (hidden) {
        if (Core::THolder<Core::CContainer> parent = GetParent()) {
            m_hiddenParent = parent;
            if (Core::THolder<CParkMapScene> scene = parent.Cast<CParkMapScene>())
                scene->RemoveObject(self);
            parent->RemoveChild(self);
        }
    } else if (m_hiddenParent) {
        const Core::THolder<Core::CContainer> parent = m_hiddenParent;
        m_hiddenParent = {};
        parent->AddChild(self);
        if (Core::THolder<CParkMapScene> scene = parent.Cast<CParkMapScene>())
            scene->AppendObject(self);
    }
}

void CParkObject::Remove(bool unload)
{
    m_hiddenParent = {};
    Core::Xml::CGameObject::Remove(unload);
}
