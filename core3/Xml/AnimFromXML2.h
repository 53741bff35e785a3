#pragma once
// A live scene built from a scene description: one game object per layer (TObject derives from
// Core::Xml::CGameObject), each a child of this container and kept, in layer order, in the object list
// that the game's strategies search. The hidden-object scenes hold CISpyGameObject objects, the park map
// its own object class. Main thread only.

#include "core3/Container.h"
#include "core3/MathTypes.h"
#include "core3/StringUtils.h"
#include "core3/Xml/SceneData.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>
#include <list>
#include <string>

namespace Core::Xml {

// The depth of the object built from layer where each layer is step deep; a layer number from a file
// that goes past the depths' range stops at its end.
inline int LayerDepth(const CLayerData& layer, int step)
{
    const long long depth = static_cast<long long>(layer.layer) * step;
    return static_cast<int>(std::clamp<long long>(depth, INT_MIN, INT_MAX));
}

template <class THolderT> class CAnimFromXML2;

template <class TObject> class CAnimFromXML2<THolder<TObject>> : public CContainer {
public:
    using ObjectHolder = THolder<TObject>;
    using ObjectList = std::list<ObjectHolder>;

    // A new scene that stores depthStep (the depth of an object is its layer times depthStep) and is
    // built from the description.
    static THolder<CAnimFromXML2> Create(const CSceneDescription& description, int depthStep)
    {
        const THolder<CAnimFromXML2> scene(new CAnimFromXML2());
        scene->m_depthStep = depthStep;
        scene->BuildFrom(description);
        return scene;
    }

    CAnimFromXML2() = default;
    ~CAnimFromXML2() override = default;

    // For each layer: a new object with the layer's additional data as its attributes; unless the
    // layer's name begins with "place_" its picture is built from the layer; the picture is added as a
    // child, the object placed at the centre of the layer's rectangle (plus 0.5 on an axis whose size
    // truncated to an integer is odd), given the layer's depth and the layer's name with spaces trimmed.
    void BuildFrom(const CSceneDescription& description)
    {
        for (const CLayerData& layer : description.layers) {
            const ObjectHolder object(new TObject());
            if (const THolder<CAdditionalObjectData> data = description.FindAdditionalData(layer.name))
                object->SetAttributes(data->attributes);
            if (layer.name.rfind("place_", 0) == 0)
                object->SetVisual(CContainer::Create());
            else
                object->CreateFromData(layer, nullptr, description.kind);
            object->AddChild(object->GetVisual());
            const float oddX = HasOddWholePart(layer.layerwidth) ? 0.5f : 0.0f;
            const float oddY = HasOddWholePart(layer.layerheight) ? 0.5f : 0.0f;
            object->SetPosition(
                layer.posX + layer.layerwidth * 0.5f + oddX, layer.posY + layer.layerheight * 0.5f + oddY);
            object->SetDepth(LayerDepth(layer, m_depthStep));
            const std::string trimmed = Trim(layer.name);
            object->SetObjectName(trimmed);
            object->SetName(Wide(trimmed));
            AddChild(object);
            m_objects.push_back(object);
        }
    }

    ObjectList& GetObjects() { return m_objects; }
    const ObjectList& GetObjects() const { return m_objects; }
    int GetDepthStep() const { return m_depthStep; }

    // The first object, in list order, whose name equals name exactly; empty when none does.
    ObjectHolder FindObject(const std::string& name) const
    {
        for (const ObjectHolder& object : m_objects)
            if (object->GetObjectName() == name)
                return object;
        return ObjectHolder();
    }

    // Of the objects whose hit test accepts point, the one with the greatest depth; on equal depths the
    // first in list order; empty when none is hit.
    ObjectHolder FindObjectAt(const Vector2& point) const
    {
        ObjectHolder best;
        for (const ObjectHolder& object : m_objects)
            if ((!best || object->GetDepth() > best->GetDepth()) && object->HitTest(point))
                best = object;
        return best;
    }

    // The objects whose attributes (the additional data of the scene file) hold key, in list order.
    ObjectList GetObjectsWithData(const std::string& key) const
    {
        ObjectList result;
        for (const ObjectHolder& object : m_objects)
            if (object->HasAttribute(key))
                result.push_back(object);
        return result;
    }

private:
    // Whether size truncated to an integer is odd. Sizes past any integer type (a corrupt file) are even
    // wholes as floats, and not-a-number is no whole at all.
    static bool HasOddWholePart(float size)
    {
        const float rest = std::fmod(std::trunc(size), 2.0f);
        return rest == 1.0f || rest == -1.0f;
    }

    static std::string Trim(const std::string& text)
    {
        const auto first = text.find_first_not_of(' ');
        if (first == std::string::npos)
            return std::string();
        return text.substr(first, text.find_last_not_of(' ') - first + 1);
    }

    // A layer name as a component name; empty when it is not valid UTF-8.
    static std::wstring Wide(const std::string& name)
    {
        try {
            return Utf8ToWString(name);
        } catch (const std::exception&) {
            return std::wstring();
        }
    }

    int m_depthStep = 1;
    ObjectList m_objects;
};

} // namespace Core::Xml
