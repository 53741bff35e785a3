// The fade effect drawn: the black overlay darkens the old screen, then clears over the new one.

#include "../RenderWindowFixture.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Scene.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/Transitions.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"

#include <gtest/gtest.h>

namespace {

using namespace RenderTest;
using Core::THolder;
using Core::UI::CScreenBase;

// Draws a screen's scene to pixels at chosen moments of a fade and compares the colour at one
// point. Open stores a picture name that the next screen's constructor reads, and Centre renders
// only the given screen's scene, so the overlay shows just while it is attached there. The grey
// background matches none of the expected colours, so a missing sprite cannot pass for a faded
// one.
const sf::Color kTransitionBackground(100, 100, 100);

// A screen showing one 200 x 200 sprite of the picture at (400, 300).
class CPictureScreen : public CScreenBase {
public:
    // The container builds the screen without arguments, so the picture name is handed over here
    // and must be set before Create.
    inline static std::string s_picture;

    CPictureScreen()
    {
        THolder<Core::CSprite> sprite = Core::CSprite::Create(
            Core::CTextureResource::Create(s_picture, Core::Bounds(), 1), sf::Color::White, 0);
        sprite->SetPosition(400.0f, 300.0f);
        sprite->SetScale(200.0f, 200.0f);
        AddChild(sprite);
    }
};

class TransitionRenderTest : public DeviceWindowSuite {
protected:
    void SetUp() override
    {
        DeviceWindowSuite::SetUp();
        if (!Window())
            return;
        Device().SetView(PixelView());
        WritePng(s_folder->File("red.png"), Picture::Filled(4, 4, sf::Color(255, 0, 0)));
        WritePng(s_folder->File("green.png"), Picture::Filled(4, 4, sf::Color(0, 255, 0)));
    }

    void TearDown() override { Core::UI::CScreenManager::Instance().CloseAllScreens(); }

    static THolder<CScreenBase> Open(const std::string& picture)
    {
        CPictureScreen::s_picture = picture;
        return CScreenBase::Create(new Core::ContainerRImplement<CPictureScreen>());
    }

    // The screen's scene drawn over the background; the colour under the sprite.
    sf::Color Centre(const THolder<CScreenBase>& screen)
    {
        return DrawFrame(*screen->GetScene(), kTransitionBackground).At(400, 300);
    }
};

TEST_F(TransitionRenderTest, FadeEffectDarkensTheOldScreenAndClearsOverTheNewOne)
{
    const THolder<CScreenBase> a = Open("red.png");
    const THolder<CScreenBase> b = Open("green.png");
    Core::CActionWorker worker;
    worker.QueueAction(CTransitionAction::Create(a, b, CFadeEffect::Create(), true, false));

    EXPECT_TRUE(Near(Centre(a), sf::Color(255, 0, 0)));
    // A quarter second is half of the out half, so red falls from 255 to about 128.
    worker.UpdateActions(0.25f);
    EXPECT_TRUE(Near(Centre(a), sf::Color(128, 0, 0), 4)) << "half dark";
    worker.UpdateActions(0.25f);
    EXPECT_TRUE(Near(Centre(a), sf::Color(0, 0, 0)));

    worker.UpdateActions(0.0f); // the out half ends: the overlay moves over the new screen
    EXPECT_TRUE(Near(Centre(b), sf::Color(0, 0, 0)));
    worker.UpdateActions(0.25f);
    EXPECT_TRUE(Near(Centre(b), sf::Color(0, 128, 0), 4));
    worker.UpdateActions(0.25f);
    // Passes of zero length let finished steps raise their events without moving any fade, which
    // keeps the colour checks on exact times.
    worker.UpdateActions(0.0f);
    // Whether the worker drops the finished action in this pass or the next is left open; one more
    // pass settles it before the last check.
    EXPECT_TRUE(worker.GetActions().empty() || worker.GetActions().front()->IsFinished());
    worker.UpdateActions(0.0f);
    EXPECT_TRUE(Near(Centre(b), sf::Color(0, 255, 0))) << "the overlay is gone";
}

} // namespace
