// Distortion meshes, deform grids, wave animations and flip-book animations drawn into the device's
// window and read back.

#include "../RenderWindowFixture.h"
#include "core3/DeformGrid.h"
#include "core3/DistortionMesh.h"
#include "core3/FrameAnimations.h"
#include "core3/Scene.h"
#include "core3/TextureResource.h"
#include "core3/WaveAnimation.h"
#include "tests/platform/d3d9/GlDriverPin.h"

#include <fstream>

using namespace Core;
using namespace RenderTest;

namespace {

const sf::Color kMeshBackground(100, 100, 100);

// A 64 x 64 picture: red left half, green right half.
Picture Halves()
{
    Picture p = Picture::Filled(64, 64, sf::Color::Red);
    for (unsigned y = 0; y < 64; ++y)
        for (unsigned x = 32; x < 64; ++x)
            p.Set(x, y, sf::Color::Green);
    return p;
}

class MeshRenderTest : public SceneWindowSuite {
protected:
    static void SetUpTestSuite()
    {
        testsupport::pinGlDriver();
        SceneWindowSuite::SetUpTestSuite();
    }

    void SetUp() override
    {
        SceneWindowSuite::SetUp();
        if (!Window())
            return;
        WritePng("halves.png", Halves());
    }

    void TearDown() override
    {
        for (THolder<CContainer>& c : containers)
            c->Remove(false);
        SceneWindowSuite::TearDown();
    }

    // Puts the container in the scene at (x, y) with the size (w, h).
    void Place(THolder<CContainer> container, float x, float y, float w, float h)
    {
        container->SetPosition(x, y);
        container->SetScale(w, h);
        container->SetScene(scene);
        containers.push_back(container);
    }

    BackBuffer Frame() { return DrawFrame(*scene, kMeshBackground); }

    std::vector<THolder<CContainer>> containers;
};

} // namespace

TEST_F(MeshRenderTest, UndeformedMeshCoversTheUnitSquareAndBendsWithItsVertices)
{
    THolder<CContainer> holder = CContainer::Create();
    THolder<SfmlDistortionMesh> mesh = SfmlDistortionMesh::Create(3, 2);
    mesh->SetSheet(CTextureResource::Create("halves.png", Bounds(), 1)->GetSheet());
    ASSERT_NE(mesh->GetTexture(), nullptr);
    EXPECT_FLOAT_EQ(mesh->GetCellWidth(), 32.0f);
    holder->AddChild(mesh);
    Place(holder, 300, 300, 200, 200); // covers 200..400

    BackBuffer pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(250, 300), sf::Color::Red));
    EXPECT_TRUE(Near(pixels.At(350, 300), sf::Color::Green));
    EXPECT_TRUE(Near(pixels.At(190, 300), kMeshBackground));
    EXPECT_TRUE(Near(pixels.At(410, 300), kMeshBackground));

    // The middle column pulled to the left edge: the green half fills the whole square.
    mesh->SetVertexPosition(1, 0, 0, 0, SfmlDistortionMesh::Absolute);
    mesh->SetVertexPosition(1, 1, 0, 64, SfmlDistortionMesh::Absolute);
    pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(220, 300), sf::Color::Green));
    EXPECT_TRUE(Near(pixels.At(380, 300), sf::Color::Green));

    // Half opacity on the parent: every vertex is drawn with alpha 127.
    mesh->ResetGrid(sf::Color::White);
    holder->SetOpacity(0.5f);
    pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(250, 300), sf::Color(177, 50, 50)));
}

// A mesh over a part of its texture (the ripple buttons show the 320 x 70 pad of a larger caption
// picture) still covers the unit square: positions are divided by the rectangle's size. Divided by the
// texture's size, the part would shrink to its share of the texture and leave the centre.
TEST_F(MeshRenderTest, AMeshOverPartOfItsTextureCoversTheUnitSquare)
{
    THolder<CContainer> holder = CContainer::Create();
    THolder<SfmlDistortionMesh> mesh = SfmlDistortionMesh::Create(2, 2);
    mesh->SetSheet(CTextureResource::Create("halves.png", Bounds(), 1)->GetSheet());
    ASSERT_NE(mesh->GetTexture(), nullptr);
    mesh->SetTextureRect(32, 0, 32, 32); // the upper right quarter: green
    EXPECT_EQ(mesh->ToUnit(Vector2(32, 32)), Vector2(0.5f, 0.5f));
    holder->AddChild(mesh);
    Place(holder, 300, 300, 200, 200); // covers 200..400

    const BackBuffer pixels = Frame();
    for (const auto& [x, y] :
        { std::pair(210, 210), std::pair(390, 210), std::pair(210, 390), std::pair(390, 390) })
        EXPECT_TRUE(Near(pixels.At(x, y), sf::Color::Green)) << x << "," << y;
    EXPECT_TRUE(Near(pixels.At(190, 300), kMeshBackground));
    EXPECT_TRUE(Near(pixels.At(410, 300), kMeshBackground));
}

TEST_F(MeshRenderTest, DeformGridDrawsItsImageThroughTheBlendedFrames)
{
    std::vector<CDeformFrame> frames(2);
    for (int k = 0; k < 2; ++k) {
        frames[k].time = float(k);
        frames[k].columns = 2;
        frames[k].rows = 2;
        // Frame 0: the picture squeezed into its left half; frame 1: undeformed.
        const float right = k == 0 ? 32.0f : 64.0f;
        frames[k].grid = { { Vector2(0, 0), Vector2(0, 64) }, { Vector2(right, 0), Vector2(right, 64) } };
    }
    THolder<CDeformGrid> grid = CDeformGrid::Create();
    grid->Setup(0, CTextureResource::Create("halves.png", Bounds(), 1), &frames, 2.0f);
    ASSERT_TRUE(grid->GetMesh());
    Place(grid, 300, 300, 200, 200);

    grid->Update(0.0f);
    BackBuffer pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(240, 300), sf::Color::Red));
    EXPECT_TRUE(Near(pixels.At(285, 300), sf::Color::Green));
    EXPECT_TRUE(Near(pixels.At(350, 300), kMeshBackground));

    grid->Update(2.0f); // the last frame
    pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(285, 300), sf::Color::Red));
    EXPECT_TRUE(Near(pixels.At(350, 300), sf::Color::Green));
}

TEST_F(MeshRenderTest, WaveAnimationShowsThePictureWithItsColourAndOpacity)
{
    THolder<CWaveAnim> wave = CWaveAnim::Create(CTextureResource::Create("halves.png", Bounds(), 1));
    wave->SetColor(sf::Color(255, 255, 255));
    wave->SetOpacity(0.5f);
    Place(wave, 300, 300, 200, 200);
    wave->Update(0.0f);
    const BackBuffer pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(250, 300), sf::Color(177, 50, 50), 4));
    EXPECT_TRUE(Near(pixels.At(350, 300), sf::Color(50, 177, 50), 4));
    EXPECT_TRUE(Near(pixels.At(150, 300), kMeshBackground));
}

TEST_F(MeshRenderTest, FramedAnimationShowsTheCurrentFramesRectangle)
{
    std::ofstream("Fish.xml") << "<R><A><S><N>Swim</N><F><f>left</f><f>right</f></F><D>100</D><X>false</X>"
                                 "<Y>false</Y></S></A><L><l>sheet.xml</l></L></R>";
    std::ofstream("sheet.xml")
        << "<S><F FileName=\"left\" SheetName=\"halves.png\" Group=\"0\" X=\"0\" Y=\"0\" "
           "Width=\"32\" Height=\"64\"/><F FileName=\"right\" SheetName=\"halves.png\" "
           "Group=\"0\" X=\"32\" Y=\"0\" Width=\"32\" Height=\"64\"/></S>";
    CMemoryFramedAnimationCache cache;
    THolder<CFramedAnimation> fish = CFramedAnimation::Create("Fish.xml", 1, cache);
    ASSERT_TRUE(fish);
    fish->SetPosition(300, 300);
    fish->SetScene(scene);
    containers.push_back(fish);
    ASSERT_TRUE(fish->PlaySequence("Swim", false));

    BackBuffer pixels = Frame(); // the first frame of the table: "left", 32 x 64 pixels
    EXPECT_TRUE(Near(pixels.At(300, 300), sf::Color::Red));
    EXPECT_TRUE(Near(pixels.At(300, 270), sf::Color::Red));
    EXPECT_TRUE(Near(pixels.At(320, 300), kMeshBackground));

    fish->Update(0.1f);
    pixels = Frame();
    EXPECT_TRUE(Near(pixels.At(300, 300), sf::Color::Green));
}
