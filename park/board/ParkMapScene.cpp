/*
 * Turns a scene description into park objects, one per layer. Create stores the depth step and
 * runs Build, which makes each object with CreateObject, then enters it both in m_objects and
 * among the container's children. The two searches walk m_objects only, so an object that is
 * merely a child is not found.
 */
#include "park/board/ParkMapScene.h"

#include "core3/Log.h"
#include "core3/StringUtils.h"
#include "core3/Xml/AnimFromXML2.h"
#include "core3/Xml/SceneData.h"
#include "core3/Xml/SceneFile.h"
#include "core3/Xml/XmlNumber.h"

#include <cmath>
#include <exception>

namespace Core::Xml {

namespace {

    const char* const kPlacePrefix = "place_";

    // The component name of an object: its layer name as wide text; a name that is not UTF-8 keeps the
    // object nameless as a component (the object name stays the bytes as read).
    std::wstring WideName(const std::string& name)
    {
        try {
            return Utf8ToWString(name);
        } catch (const std::exception&) {
            return std::wstring();
        }
    }

} // namespace

THolder<CAnimFromXML2<THolder<CParkObject>>> CAnimFromXML2<THolder<CParkObject>>::Create(
    const CSceneDescription& scene, int depthStep)
{
    THolder<CAnimFromXML2> created(new CAnimFromXML2());
    // Has to be set before Build, which scales the layer depths with it.
    created->m_depthStep = depthStep;
    created->Build(scene);
    return created;
}

CAnimFromXML2<THolder<CParkObject>>::~CAnimFromXML2() = default;

void CAnimFromXML2<THolder<CParkObject>>::Build(const CSceneDescription& scene)
{
    for (const CLayerData& layer : scene.layers) {
        const ObjectHolder object = CreateObject(scene, layer);
        m_objects.push_back(object);
        // Replaces the unscaled layer number that CreateObject set; with a step of 10, layer 3
        // gets depth 30.
        object->SetDepth(LayerDepth(layer, m_depthStep));
        AddChild(object);
    }
    // Taken once: objects appended or removed later do not change these bounds.
    m_bounds = GetBounds();
    if (m_bounds.left > m_bounds.right || m_bounds.top > m_bounds.bottom)
        m_bounds = Bounds(); // nothing but place holders

}

CAnimFromXML2<THolder<CParkObject>>::ObjectHolder CAnimFromXML2<THolder<CParkObject>>::CreateObject(
    const CSceneDescription& scene, const CLayerData& layer)
{
    const ObjectHolder object(new CParkObject());
    if (const THolder<CAdditionalObjectData> data = scene.FindAdditionalData(layer.name))
        object->SetAttributes(data->attributes);

    // Odd-sized pictures land on whole pixels.
    float x = layer.posX + layer.layerwidth / 2.0f;
    // The position is the centre of the layer's rectangle. A layer at 10 with width 5 gives 12.5,
    // raised to 13 below; with width 4 it gives 12 and stays.
    float y = layer.posY + layer.layerheight / 2.0f;
    if (TruncToInt(layer.layerwidth) % 2 != 0)
        x += 0.5f;
    if (TruncToInt(layer.layerheight) % 2 != 0)
        y += 0.5f;

    // True only when the name starts with the prefix. The raw layer name is tested, before any
    // trimming.
    if (layer.name.rfind(kPlacePrefix, 0) == 0) {
        // A place holder: marks a position on the map and shows nothing.
        THolder<CContainer> visual = CContainer::Create();
        visual->SetName(L"object");
        object->SetVisual(visual);
    } else {
        // A missing picture is only logged; the object is still created and stays in the scene.
        for (const CLayerPiece& piece : layer.pieces) {
            if (!FileExists(layer.folder + piece.name))
                Log("ParkMap:\tlayer \"" + layer.name + "\": picture \"" + layer.folder + piece.name
                    + "\" is missing");
        }
        object->CreateFromData(layer, nullptr, scene.kind);
    }
    if (const THolder<CContainer> visual = object->GetVisual())
        object->AddChild(visual);
    object->SetOpacity(1.0f);
    object->SetPosition(x, y);
    object->SetDepth(layer.layer);
    object->SetScale(1.0f, 1.0f);

    // FindObject compares with this trimmed name, while FindAdditionalData above was given the raw
    // one.
    const std::string name = TrimString(layer.name, " ", 3);
    object->SetObjectName(name);
    object->SetName(WideName(name));
    return object;
}

CAnimFromXML2<THolder<CParkObject>>::ObjectHolder CAnimFromXML2<THolder<CParkObject>>::FindObject(
    const std::string& name) const
{
    for (const ObjectHolder& object : m_objects) {
        if (object->GetObjectName() == name)
            return object;
    }
    return {};
}

CAnimFromXML2<THolder<CParkObject>>::ObjectHolder CAnimFromXML2<THolder<CParkObject>>::FindObjectAt(
    const Vector2& point) const
{
    ObjectHolder best;
    for (const ObjectHolder& object : m_objects) {
        if (!object->HitTest(point))
            continue;
        // Strictly greater, so the earlier object wins a tie: of hits with depths 10, 30 and 30,
        // the second is returned. Appended objects stand last in the list and therefore lose ties.
        if (!best || object->GetDepth() > best->GetDepth())
            best = object;
    }
    return best;
}

} // namespace Core::Xml
