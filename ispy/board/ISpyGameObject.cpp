/*
 * Duplicates a scene object and cuts the item id out of an object name; since the duplicate takes
 * over the name, it yields the same item id as its source.
 */
#include "ispy/board/ISpyGameObject.h"

#include "core3/Sprite.h"

// The base is default-constructed, so base state not set in the body does not carry over.
CISpyGameObject::CISpyGameObject(const CISpyGameObject& source)
    : Core::Xml::CGameObject()
    , m_inactive(source.m_inactive)
    , m_kind(source.m_kind)
{
    SetName(source.GetName());
    SetObjectName(source.GetObjectName());
    const Core::THolder<Core::CContainer> visual = Core::CContainer::Create();
    visual->SetName(L"object");
    SetVisual(visual);
    AddChild(visual);
    if (const Core::THolder<Core::CContainer> sourceVisual = source.GetVisual()) {
        const auto& children = sourceVisual->GetChildren();
        if (!children.empty() && children.front())
            visual->AddChild(children.front()->Clone());
    }
    // Added after the picture, which has to stay the visual's first child.
    if (const Core::THolder<Core::CSprite> mask = source.GetMask()) {
        const Core::THolder<Core::CComponent> copy = mask->Clone();
        copy->SetOpacity(0.4f);
        visual->AddChild(copy);
    }
}

CISpyGameObject::~CISpyGameObject() = default;

std::string CISpyGameObject::GetItemId() const
{
    const std::string& name = GetObjectName();
    const auto first = name.find('_');
    if (first == std::string::npos)
        return name;
    const auto second = name.find('_', first + 1);
    // For "ibo_lamp_2", first is 3 and second is 8, giving "lamp"; "ibo_lamp" gives the same
    // through npos.
    return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}
