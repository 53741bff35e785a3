// Tool tips on the device's real window: the hint fades in above what its scene showed when it was
// made, and the side modes split the screen at the halves of the device's logical size.

#include "../RenderWindowFixture.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Scene.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/UI/ToolTip.h"

#include <optional>

using namespace Core;
using namespace RenderTest;
using Core::UI::CControlBase;
using Core::UI::CToolTip;
using Core::UI::CToolTipBack;

namespace {

const sf::Color kTipBackground(100, 100, 100);
const sf::Color kTipRed(200, 0, 0);

// The sprite's scale serves as its size and its position is its centre, so Square(colour, 200,
// 200, 100) covers 150 to 250 on both axes.
THolder<CSprite> Square(sf::Color colour, float x, float y, float size)
{
    THolder<CSprite> sprite = CSprite::Create(CTextureResource::Create("white.png", Bounds(), 1), colour, 0);
    sprite->SetPosition(x, y);
    sprite->SetScale(size, size);
    return sprite;
}

// A white 60 x 60 background whose anchor is its centre, designed at scale (1, 1).
class CWhiteBack : public CToolTipBack {
public:
    CWhiteBack()
    {
        AddChild(Square(sf::Color::White, 0, 0, 60));
        anchor = CContainer::Create();
        AddChild(anchor);
    }
    THolder<CComponent> GetAnchor() override { return anchor; }
    THolder<CContainer> anchor;
};

class CWhiteHint : public CToolTip {
public:
    // Static because the factory constructs the hint inside CToolTip::Create, where a test has no
    // instance to set up. While it is empty, the hint uses the base class's pointer position.
    inline static std::optional<Vector2> s_pointer;

    CWhiteHint()
    {
        back = new CWhiteBack();
        AddChild(back);
        label = CLabel::CreateDefault();
        AddChild(label);
    }
    THolder<CToolTipBack> GetBack() override { return back; }
    THolder<CLabel> GetLabel() override { return label; }
    Vector2 GetAnchorPosition() override { return s_pointer ? *s_pointer : CToolTip::GetAnchorPosition(); }

    THolder<CWhiteBack> back;
    THolder<CLabel> label;
};

class ToolTipRenderTest : public SceneWindowSuite {
protected:
    void SetUp() override
    {
        SceneWindowSuite::SetUp();
        // Without a window, setup stops before parent exists, which is why TearDown checks parent
        // before removing it.
        if (!Window())
            return;
        parent = THolder<CControlBase>(new CControlBase());
        parent->SetScene(scene);
    }

    void TearDown() override
    {
        // The value outlives the hint, so it is cleared here or the next test would start with a
        // fixed pointer.
        CWhiteHint::s_pointer.reset();
        if (parent)
            parent->Remove(false);
        SceneWindowSuite::TearDown();
    }

    BackBuffer Frame() { return DrawFrame(*scene, kTipBackground); }

    // The delay is 0, so the first Update already places and fades the hint. The mode is set after
    // creation but before that Update, in time for the first placement.
    THolder<CToolTip> Hint(int mode, float fade)
    {
        const THolder<CToolTip> hint
            = CToolTip::Create(new ContainerRImplement<CWhiteHint>(), parent, L"tip", 0.0f, fade);
        hint->SetPlacementMode(mode);
        return hint;
    }

    THolder<CControlBase> parent;
};

} // namespace

TEST_F(ToolTipRenderTest, TheHintFadesInAboveWhatTheSceneShowed)
{
    const THolder<CSprite> below = Square(kTipRed, 200, 200, 100);
    parent->AddChild(below);
    // The depth is raised before the hint is made, because the hint takes its own depth from what
    // the scene holds at that moment.
    below->SetDepth(5);
    CWhiteHint::s_pointer = Vector2(200, 200);

    const THolder<CToolTip> hint = Hint(CToolTip::AtPointer, 0.2f);
    EXPECT_TRUE(Near(Frame().At(200, 200), kTipRed)) << "made invisible";
    hint->Update(0.1f);
    // Half of 0.2 s gives opacity 0.5: red goes from 200 halfway to 255 (227.5, about 228), green
    // and blue from 0 halfway to 255 (127.5, about 128).
    EXPECT_TRUE(Near(Frame().At(200, 200), sf::Color(228, 128, 128))) << "half way";
    hint->Update(0.1f);
    const BackBuffer done = Frame();
    EXPECT_TRUE(Near(done.At(200, 200), sf::Color::White)) << "opaque, on top";
    // 40 from the centre is outside the hint's half size of 30 but inside the red square's half
    // size of 50.
    EXPECT_TRUE(Near(done.At(240, 240), kTipRed)) << "the hint covers 60 x 60 around the pointer";
}

TEST_F(ToolTipRenderTest, SideModesSplitTheScreenAtTheHalvesOfTheLogicalSize)
{
    const sf::Vector2f size = Device().GetLogicalSize();
    ASSERT_GT(size.x, 0.0f);
    ASSERT_GT(size.y, 0.0f);
    const THolder<CWhiteHint> hint = Hint(CToolTip::SideByHalfFollowing, 0.0f);

    // One unit short of both halves still counts as left and upper; the exact half, tested next,
    // counts as right and lower. The mode follows the pointer, so the same hint is placed anew by
    // the second Update.
    CWhiteHint::s_pointer = Vector2(size.x / 2 - 1, size.y / 2 - 1);
    hint->Update(0.02f);
    EXPECT_EQ(hint->back->GetScale().x, -1.0f) << "left half: mirrored";
    EXPECT_EQ(hint->back->GetScale().y, -1.0f) << "upper half: mirrored";

    CWhiteHint::s_pointer = Vector2(size.x / 2, size.y / 2);
    hint->Update(0.02f);
    EXPECT_EQ(hint->back->GetScale().x, 1.0f);
    EXPECT_EQ(hint->back->GetScale().y, 1.0f);
}
