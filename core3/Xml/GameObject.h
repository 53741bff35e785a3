#pragma once
// A scene object made from one layer of a scene description: a container carrying the object's name,
// its attribute names, its picture (the visual: a child container named "object" with one sprite per
// image piece) and an optional mask sprite. Base of the hidden-object and park map objects. Main thread
// only.

#include "core3/Container.h"
#include "core3/Xml/AttributeTemplate.h"

#include <string>

namespace Core {
class CSprite;
}

namespace Core::Xml {

struct CLayerData;

// The callers' own record of one layer image (an entry of their table for the image's file name),
// handed through CreateFromData; the game object does not read it.
struct CImageCacheRecord;

class CGameObject : public CContainer, public CAttributeTemplate<std::string> {
public:
    CGameObject();
    // Takes the visual off its parent, with its subtree.
    ~CGameObject() override;

    // False while the object is hidden; otherwise whether any child is hit. The mask takes no part.
    bool HitTest(const Vector2& point) override;

    // Replaces the visual; it is not added as a child.
    virtual void SetVisual(THolder<CContainer> visual);
    // Builds a new visual from the layer's pieces for a scene of that kind: the picture is centred on
    // the object's origin. Hidden-object and clutter pictures carry a 4-pixel border and take their mask
    // from the image's "_.png" file when there is one. The visual is not added as a child.
    virtual void CreateFromData(const CLayerData& layer, CImageCacheRecord* image, int kind);

    // Makes the mask from imagePath's "_.png" image (half the size of the bordered picture) covering
    // width x height; nothing when that file does not exist.
    void CreateMask(std::string imagePath, float width, float height);
    // Hit test by the mask image: true where its pixel under the point is more than half red. Without a
    // mask, HitTest.
    bool HitTestByMask(const Vector2& point);

    const std::string& GetObjectName() const { return m_objectName; }
    void SetObjectName(const std::string& name) { m_objectName = name; }
    THolder<CContainer> GetVisual() const { return m_visual; }
    THolder<CSprite> GetMask() const;

private:
    std::string m_objectName;
    THolder<CContainer> m_visual;
    THolder<CSprite> m_mask;
};

} // namespace Core::Xml
