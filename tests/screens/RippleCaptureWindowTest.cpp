// The ripple button on a real device: the caption is rendered once into a sharp and a blurred picture,
// which the two meshes draw, and the caption itself is hidden.

#include "core3/Device.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "screens/RippleButton.h"
#include "sfgfx/Texture.h"
#include "tests/platform/d3d9/GlDriverPin.h"

#include <SFML/Graphics/Image.hpp>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

Core::THolder<Core::CTextureResource> WhiteTexture()
{
    auto texture = Core::CTextureResource::CreateOnBlankSheet(4, 4, Core::Bounds {}, 1);
    auto* white = new sf::Image();
    white->create(4, 4, sf::Color::White);
    texture->GetSheet()->SetImage(white);
    return texture;
}

class CCaptionRipple : public CRippleButton {
public:
    CCaptionRipple()
    {
        // A white bar standing in for the caption text, on the 320 x 70 pad.
        caption->SetScale(200.0f, 40.0f);
        AddChild(caption);
        AddChild(hitArea);
    }
    Core::THolder<Core::CComponent> GetSelf() override { return hitArea; }
    Core::THolder<Core::CComponent> GetText() override { return caption; }

    Core::THolder<Core::CSprite> caption = Core::CSprite::Create(WhiteTexture(), sf::Color::White, 0);
    Core::THolder<Core::CSprite> hitArea = Core::CSprite::CreateEmpty();
};

TEST(RippleCaptureWindow, CaptionBecomesSharpAndGlowPictures)
{
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "needs an X display";
    testsupport::pinGlDriver();
    Core::CDeviceSettings settings;
    settings.title = "Ripple test";
    settings.designSize = { 1680, 1050 };
    settings.narrowWindowSize = { 1024, 768 };
    settings.wideLogicalSize = { 1680, 1050 };
    settings.narrowLogicalSize = { 1400, 1050 };
    Core::CDevice::Instance().Init(settings, false);
    ASSERT_TRUE(Core::CDevice::Instance().GetWindow());
    {
        Core::THolder<CCaptionRipple> button(new CCaptionRipple());
        button->SetName(L"RippleTest");
        button->OnAttached();
        EXPECT_FALSE(button->caption->IsVisible());
        ASSERT_TRUE(button->GetSharpMesh()->GetTexture());
        ASSERT_TRUE(button->GetGlowMesh()->GetTexture());
        const auto sharp = Core::CDevice::Instance().FindSheet("RippleTest1111");
        const auto glow = Core::CDevice::Instance().FindSheet("RippleTest_blur");
        ASSERT_TRUE(sharp && sharp->GetTexture());
        ASSERT_TRUE(glow && glow->GetTexture());
        // The bar fills the picture from its top-left corner; the glow spreads past its edge.
        const sf::Image sharpPicture = sharp->GetTexture()->copyToImage();
        const sf::Image glowPicture = glow->GetTexture()->copyToImage();
        EXPECT_GT(sharpPicture.getPixel(100, 20).a, 200);
        EXPECT_EQ(sharpPicture.getPixel(203, 20).a, 0);
        EXPECT_GT(glowPicture.getPixel(203, 20).a, 0);
        EXPECT_LT(glowPicture.getPixel(203, 20).a, 255);
        button->Update(0.02f);
        button->Remove(true);
    }
    Core::CDevice::Instance().Shutdown();
}

} // namespace
