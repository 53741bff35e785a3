// The wave animation's vertex offsets, colour, opacity and fade, over a texture resource without a
// sheet (so no display is needed).

#include "core3/WaveAnimation.h"

#include "core3/Container.h"
#include "core3/DistortionMesh.h"
#include "core3/TextureResource.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Core;

namespace {

class WaveAnimationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        THolder<CTextureResource> texture = CTextureResource::CreateEmpty();
        texture->SetRect(0.0f, 150.0f, 0.0f, 75.0f); // cells of 10 x 5
        wave = CWaveAnim::Create(texture);
        mesh = wave->GetMesh();
    }
    void TearDown() override { wave->Remove(false); }

    // The vertex's displacement from its grid point.
    sf::Vector2f Offset(int column, int row) const
    {
        float x = 0, y = 0;
        mesh->GetVertexPosition(column, row, x, y, SfmlDistortionMesh::OffsetFromGrid);
        return sf::Vector2f(x, y);
    }

    THolder<CWaveAnim> wave;
    THolder<SfmlDistortionMesh> mesh;
};

} // namespace

TEST_F(WaveAnimationTest, MeshIsTheOnlyChildAndSpansTheTextureRectangle)
{
    ASSERT_EQ(wave->GetChildren().size(), 1u);
    EXPECT_EQ(wave->GetChildren().front().Get(), mesh.Get());
    EXPECT_EQ(mesh->GetColumns(), 16);
    EXPECT_EQ(mesh->GetRows(), 16);
    EXPECT_FLOAT_EQ(mesh->GetCellWidth(), 10.0f);
    EXPECT_FLOAT_EQ(mesh->GetCellHeight(), 5.0f);
    wave->SetBlendMode(1);
    EXPECT_EQ(mesh->GetBlendMode(), 1);
}

TEST_F(WaveAnimationTest, FirstUpdateDisplacesEachVertexOnItsWaves)
{
    wave->Update(0.0f);
    const sf::Vector2f a = Offset(0, 0);
    EXPECT_NEAR(a.x, 0.0f, 1e-6f);
    EXPECT_NEAR(a.y, 1.5f, 1e-6f);
    const sf::Vector2f b = Offset(1, 0);
    EXPECT_NEAR(b.x, std::sin(1.0) * 1.5, 1e-5);
    EXPECT_NEAR(b.y, std::cos(0.5) * 1.5, 1e-5);
    // Column 3, row 5: x follows the column only, y the diagonal.
    const sf::Vector2f c = Offset(3, 5);
    EXPECT_NEAR(c.x, std::sin(3.0) * 1.5, 1e-5);
    EXPECT_NEAR(c.y, std::cos(4.0) * 1.5, 1e-5);

    wave->SetSpeed(0.5f);
    wave->SetAmplitude(3.0f);
    wave->Update(1.0f); // phase 0.5
    EXPECT_FLOAT_EQ(wave->GetPhase(), 0.5f);
    EXPECT_NEAR(Offset(3, 5).x, std::sin(1.0 + 3.0) * 3.0, 1e-5);
    EXPECT_NEAR(Offset(3, 5).y, std::cos(1.0 + 4.0) * 3.0, 1e-5);
}

TEST_F(WaveAnimationTest, VerticesTakeTheColourWithTheOpacityAsDrawn)
{
    wave->SetColor(sf::Color(10, 20, 30, 200));
    wave->SetOpacity(0.5f);
    wave->Update(0.0f);
    EXPECT_EQ(mesh->GetVertexColor(7, 9), sf::Color(10, 20, 30, 127));

    // Under a half-transparent parent the drawn opacity is a quarter.
    THolder<CContainer> parent = CContainer::Create();
    parent->SetOpacity(0.5f);
    parent->AddChild(wave);
    wave->Update(0.0f);
    EXPECT_EQ(mesh->GetVertexColor(0, 0).a, 63);
    parent->Remove(false);
}

TEST_F(WaveAnimationTest, FadeFlattensTheWavesAtTheWaveSpeedAndStaysFlat)
{
    wave->StartFade(2.0f);
    for (int k = 0; k < 4; ++k)
        wave->Update(0.25f);
    EXPECT_FLOAT_EQ(wave->GetFadeFactor(), 0.5f);
    EXPECT_NEAR(Offset(0, 0).y, std::cos(2.0) * 0.75, 1e-5); // phase 1: half the amplitude
    for (int k = 0; k < 8; ++k)
        wave->Update(0.25f);
    EXPECT_EQ(wave->GetFadeFactor(), 0.0f);
    EXPECT_EQ(Offset(4, 4), sf::Vector2f(0, 0));

    // With speed 0 the waves and a running fade stand still.
    wave->StartFade(2.0f);
    wave->Update(0.5f);
    const float phase = wave->GetPhase();
    const sf::Vector2f before = Offset(2, 3);
    wave->SetSpeed(0.0f);
    wave->Update(10.0f);
    EXPECT_EQ(wave->GetPhase(), phase);
    EXPECT_FLOAT_EQ(wave->GetFadeFactor(), 0.75f);
    EXPECT_EQ(Offset(2, 3), before);
}

TEST(WaveAnimationEmptyTextureTest, AnEmptyRectangleLeavesTheMeshOnTheSheetSize)
{
    THolder<CWaveAnim> wave = CWaveAnim::Create(CTextureResource::CreateEmpty());
    EXPECT_EQ(wave->GetMesh()->GetCellWidth(), 0.0f); // no sheet, so no size either
    wave->Update(0.1f);
    wave->Remove(false);
}
