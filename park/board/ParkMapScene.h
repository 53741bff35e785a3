#pragma once
// The park map scene: the scene description "Map" (read from "Scenes/Map/Map.xml" at start-up) made into
// a live container with one park object per layer. Strategies find their map objects by name or by
// position here, and walk the object list directly. Map-scene coordinates: (0, 0) is the map's top-left
// corner.

#include "core3/Bounds.h"
#include "core3/Container.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"
#include "park/ParkObject.h"

#include <list>
#include <string>

namespace Core::Xml {

class CSceneDescription;
struct CLayerData;

// The scene containers built from scene descriptions, one per object class.
template <class TObjectHolder> class CAnimFromXML2;

template <> class CAnimFromXML2<THolder<CParkObject>> : public CContainer {
public:
    using ObjectHolder = THolder<CParkObject>;

    // A new map scene built from the description; each layer's depth is multiplied by depthStep.
    static THolder<CAnimFromXML2> Create(const CSceneDescription& scene, int depthStep);

    CAnimFromXML2() = default;
    ~CAnimFromXML2() override;

    // The first object, in layer order, whose name equals name exactly; empty when none does.
    ObjectHolder FindObject(const std::string& name) const;
    // Of the objects whose hit test accepts point (world coordinates: camera coordinates on the park
    // screen), the one with
    // the greatest depth; the first in layer order among equals; empty when none is hit.
    ObjectHolder FindObjectAt(const Vector2& point) const;

    const std::list<ObjectHolder>& GetObjects() const { return m_objects; }
    // Strategies that put objects of their own on the map (the train, the walker, the arcade button)
    // append them; place holders that should no longer be hit or found are taken out (every entry that
    // holds the object).
    void AppendObject(ObjectHolder object) { m_objects.push_back(std::move(object)); }
    void RemoveObject(const ObjectHolder& object) { m_objects.remove(object); }
    int GetDepthStep() const { return m_depthStep; }
    // The union of the layers' rectangles, taken right after building.
    const Bounds& GetSceneBounds() const { return m_bounds; }

    // One object from one layer (not added to any scene): a place holder for a layer named "place_...",
    // else the layer's picture, centred on the layer's rectangle.
    static ObjectHolder CreateObject(const CSceneDescription& scene, const CLayerData& layer);

private:
    void Build(const CSceneDescription& scene);

    int m_depthStep = 1;
    std::list<ObjectHolder> m_objects;
    Bounds m_bounds;
};

} // namespace Core::Xml

using CParkMapScene = Core::Xml::CAnimFromXML2<Core::THolder<CParkObject>>;
