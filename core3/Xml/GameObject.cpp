/*
 * Builds a scene object's picture and mask from its layer and tests points against them.
 * CreateFromData makes one sprite per piece under a fresh visual and, for the bordered kinds,
 * calls CreateMask for each. HitTestByMask maps a point back through the first picture sprite's
 * transform to a pixel of the mask image, and falls back to HitTest while there is no mask. The
 * caller must add the visual as a child itself for it to take part in the container's hit test.
 */
#include "core3/Xml/GameObject.h"

#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/Xml/SceneData.h"
#include "core3/Xml/SceneFile.h"
#include "core3/Xml/XmlNumber.h"

#include <SFML/Graphics/Image.hpp>
#include <cmath>

namespace Core::Xml {

namespace {

    // Hidden-object pictures carry this many pixels of border on every side.
    constexpr float kPictureBorder = 4.0f;

    // A sprite over the rectangle (0, 0)-(trunc(width), trunc(height)) of the image, width x height
    // pixels large and centred on its origin.
    THolder<CSprite> MakePictureSprite(const std::string& path, float width, float height, int mode)
    {
        THolder<CTextureResource> texture
            = CTextureResource::CreateFromIntRect(path, 0, 0, TruncToInt(width), TruncToInt(height), mode);
        THolder<CSprite> sprite = CSprite::Create(texture, sf::Color::White, 0);
        sprite->SetTransform(0.0f, 0.0f, width, height, 0.0f, 1.0f);
        return sprite;
    }

    // The mask image beside a picture: its name without the last four characters, then "_.png".
    std::string MaskPath(const std::string& imagePath)
    {
        // A name shorter than four characters would make the length below wrap around. Normally
        // "tree.png" gives "tree_.png".
        if (imagePath.size() < 4)
            return imagePath + "_.png";
        return imagePath.substr(0, imagePath.size() - 4) + "_.png";
    }

} // namespace

CGameObject::CGameObject() = default;

CGameObject::~CGameObject()
{
    if (m_visual)
        m_visual->Remove(true);
}

bool CGameObject::HitTest(const Vector2& point)
{
    if (!IsVisible())
        return false;
    return CContainer::HitTest(point);
}

void CGameObject::SetVisual(THolder<CContainer> visual) { m_visual = visual; }

void CGameObject::CreateFromData(const CLayerData& layer, CImageCacheRecord* /*image*/, int kind)
{
    THolder<CContainer> visual = CContainer::Create();
    visual->SetName(L"object");
    SetVisual(visual);

    const bool several = layer.pieces.size() > 1;
    // Only an opacity of exactly 0 selects mode 1; even a nearly transparent layer gets mode 2.
    const int mode = layer.opacity == 0.0f ? 1 : 2;
    for (const CLayerPiece& piece : layer.pieces) {
        const std::string path = layer.folder + piece.name;
        switch (kind) {
        case SceneKindPlain:
        case SceneKindCutMap: {
            THolder<CSprite> sprite = MakePictureSprite(path, piece.w, piece.h, mode);
            // Piece coordinates count from the layer's top-left corner but sprites are placed by
            // their centre, hence the half size. A single piece stays at the origin.
            if (several && kind == SceneKindCutMap)
                sprite->SetPosition(piece.x + piece.w / 2.0f, piece.y + piece.h / 2.0f);
            visual->AddChild(sprite);
            break;
        }
        case SceneKindHiddenObject:
        case SceneKindClutter: {
            // The log's size leaves the border out: a piece 40 wide becomes a sprite 48 wide. The
            // border is equal on both sides, so the centre below is still worked out from the
            // unbordered size.
            const float width = piece.w + 2.0f * kPictureBorder;
            const float height = piece.h + 2.0f * kPictureBorder;
            THolder<CSprite> sprite = MakePictureSprite(path, width, height, mode);
            if (several)
                sprite->SetPosition(piece.x + piece.w / 2.0f, piece.y + piece.h / 2.0f);
            visual->AddChild(sprite);
            CreateMask(path, width, height);
            break;
        }
        default:
            break;
        }
    }
    // Moves the origin from the layer's corner to its centre. In a layer 100 wide, a piece at x 10
    // and 20 wide has its sprite at 20 and the visual at -50, so it ends up 30 left of the
    // object's origin.
    if (several)
        visual->SetPosition(-layer.layerwidth / 2.0f, -layer.layerheight / 2.0f);
}

void CGameObject::CreateMask(std::string imagePath, float width, float height)
{
    const std::string maskPath = MaskPath(imagePath);
    // A mask made earlier is kept in this case; an object that never had one is tested by HitTest.
    if (!FileExists(maskPath))
        return;
    // The texture rectangle is halved but the sprite is not, so 24 mask pixels stretch over a
    // picture 48 wide.
    THolder<CTextureResource> texture = CTextureResource::CreateFromIntRect(
        maskPath, 0, 0, TruncToInt(width / 2.0f), TruncToInt(height / 2.0f), 0);
    m_mask = CSprite::Create(texture, sf::Color::White, 0);
    m_mask->SetTransform(0.0f, 0.0f, width, height, 0.0f, 1.0f);
}

bool CGameObject::HitTestByMask(const Vector2& point)
{
    if (!m_mask)
        return HitTest(point);
    if (!m_visual || m_visual->GetChildren().empty())
        return false;
    THolder<CSprite> picture = m_visual->GetChildren().front().Cast<CSprite>();
    if (!picture || !picture->GetTexture())
        return false;

    // A transform that can't be inverted, such as one with zero scale, has no local point to look
    // up and counts as a miss.
    Matrix3 inverse;
    if (!InvertTransform(inverse, picture->GetGlobalTransform()))
        return false;
    Vector2 local;
    TransformPoint(local, point, inverse);
    // In its own space the sprite is a unit square centred on the origin, because its size is part
    // of the transform.
    if (local.x < -0.5f || local.x > 0.5f || local.y < -0.5f || local.y > 0.5f)
        return false;
    const float u = local.x + 0.5f;
    const float v = local.y + 0.5f;
    const Bounds& rect = picture->GetTexture()->GetRect();
    // Goes from the 0 to 1 position to picture pixels. With a rectangle from 0 to 48, a local x of
    // 0 gives 24, which is mask column 12 after halving.
    const float px = std::fabs(rect.right - rect.left) * u + rect.left;
    const float py = std::fabs(rect.bottom - rect.top) * v + rect.top;
    // Written as negated comparisons so that not-a-number is rejected along with negatives before
    // the conversion to unsigned.
    if (!(px >= 0.0f) || !(py >= 0.0f))
        return false;
    // The mask has half the picture's size.
    const unsigned maskX = static_cast<unsigned>(TruncToInt(px)) >> 1;
    const unsigned maskY = static_cast<unsigned>(TruncToInt(py)) >> 1;

    THolder<CTextureResource> maskTexture = m_mask->GetTexture();
    THolder<CSheet> sheet = maskTexture ? maskTexture->GetSheet() : THolder<CSheet>();
    if (!sheet)
        return false;
    // Only picture sheets hold an sf::Image; a compressed mask has no red channel to read.
    void* content = sheet->GetImage();
    const int sheetKind = sheet->GetKind();
    if (!content || (sheetKind != CSheet::KindFile && sheetKind != CSheet::KindBlank))
        return false;
    const sf::Image* image = static_cast<const sf::Image*>(content);
    const sf::Vector2u size = image->getSize();
    // getPixel does not check its coordinates, and the mask file may be smaller than half the
    // picture.
    if (maskX >= size.x || maskY >= size.y)
        return false;
    return image->getPixel(maskX, maskY).r > 128;
}

THolder<CSprite> CGameObject::GetMask() const { return m_mask; }

} // namespace Core::Xml
