// The mesh and frame animators: their shared clock, the mesh pose written into a vertex array, and the
// lookups in the key-frame store.

#include "core3/MeshAnimator.h"

#include "core3/DataStream.h"
#include "core3/FrameAnimator.h"
#include "core3/KeyFrameStore.h"
#include "core3/UpdaterList.h"

#include <SFML/Graphics/Vertex.hpp>
#include <gtest/gtest.h>
#include <vector>

using namespace Core;

namespace {

CMeshFrame Frame(float time, std::vector<CMeshVertexRecord> vertices)
{
    CMeshFrame frame;
    frame.time = time;
    frame.vertices = std::move(vertices);
    return frame;
}

// Two vertices; the second moves right and fades out over the last half.
CMeshAnimationData ThreeFrames()
{
    CMeshAnimationData data;
    data.name = L"Wobble";
    // The first number of a vertex is its opacity and the next two are its position, so here the
    // second vertex starts opaque at (10, 10).
    data.frames.push_back(Frame(0.0f, { { 255, 0, 0, { 7, 8 } }, { 255, 10, 10, {} } }));
    data.frames.push_back(Frame(0.5f, { { 255, 20, 40, {} }, { 255, 30, 10, {} } }));
    data.frames.push_back(Frame(1.0f, { { 255, 40, 40, {} }, { 0, 50, 10, {} } }));
    return data;
}

// Each part of a vertex gets a recognisable value (position -1, alpha 4, texture coordinates 5 and
// 6), so a test can tell what the animator wrote from what it left alone.
std::vector<sf::Vertex> Vertices(std::size_t count)
{
    return std::vector<sf::Vertex>(
        count, sf::Vertex(sf::Vector2f(-1, -1), sf::Color(1, 2, 3, 4), sf::Vector2f(5, 6)));
}

class MeshAnimatorTest : public ::testing::Test {
protected:
    // The updater list is one shared instance for the whole process. Clearing it before and after
    // keeps animators from other tests out of the counts and the steps.
    void SetUp() override { CUpdaterList::Instance().Clear(); }
    void TearDown() override { CUpdaterList::Instance().Clear(); }

    // A started animator of duration 2 over the given vertices.
    THolder<CMeshAnimator> Started(std::vector<sf::Vertex>& vertices)
    {
        THolder<CMeshAnimator> animator = CMeshAnimator::CreateFromData(&data);
        animator->SetDuration(2.0f);
        // The animator writes through this bare pointer on later steps, so the vector must stay
        // alive and must not reallocate while the animator runs.
        animator->SetTarget(vertices.data(), int(vertices.size()));
        // A new animator is already flagged as playing but is not in the updater list, and
        // SetPlaying acts only on a change. Without this line the next call would do nothing and
        // the clock would never advance.
        animator->MarkStopped();
        animator->SetPlaying(true);
        return animator;
    }

    // Advances time through the shared list, so only registered animators move.
    static void Step(float dt) { CUpdaterList::Instance().Update(dt); }

    CMeshAnimationData data = ThreeFrames();
};

} // namespace

TEST_F(MeshAnimatorTest, PosesBlendBetweenTheFramesAroundTheTime)
{
    std::vector<sf::Vertex> v = Vertices(2);
    THolder<CMeshAnimator> animator = Started(v);
    ASSERT_EQ(CUpdaterList::Instance().GetCount(), 1u);

    Step(1.0f); // p = 0.5: exactly the middle frame
    EXPECT_FLOAT_EQ(v[0].position.x, 20.0f);
    EXPECT_FLOAT_EQ(v[0].position.y, 40.0f);
    EXPECT_FLOAT_EQ(v[1].position.x, 30.0f);
    EXPECT_EQ(v[1].color.a, 255);

    // Time 1.5 of 2. The first vertex goes from (20, 40) to (40, 40), so x is 30 and y stays 40;
    // the second goes from x 30 to 50, which gives 40.
    Step(0.5f); // p = 0.75: halfway between the middle and last frames
    EXPECT_FLOAT_EQ(v[0].position.x, 30.0f);
    EXPECT_FLOAT_EQ(v[0].position.y, 40.0f);
    EXPECT_FLOAT_EQ(v[1].position.x, 40.0f);
    EXPECT_EQ(v[1].color.a, 127); // 255 halfway to 0, truncated

    // Colour bytes other than alpha and texture coordinates are not the animator's.
    EXPECT_EQ(v[1].color.r, 1);
    EXPECT_EQ(v[1].color.b, 3);
    EXPECT_FLOAT_EQ(v[1].texCoords.x, 5.0f);
    EXPECT_FLOAT_EQ(v[1].texCoords.y, 6.0f);
}

TEST_F(MeshAnimatorTest, OpacityKeepsTheLowByteOfItsIntegerPart)
{
    data.frames[0].vertices[0].opacity = 300.0f; // 300 & 0xFF = 44
    // The integer -1 has all its low bits set, so its low byte is 255: a negative opacity shows as
    // fully opaque instead of being clamped to 0.
    data.frames[1].vertices[0].opacity = -1.0f;
    std::vector<sf::Vertex> v = Vertices(2);
    THolder<CMeshAnimator> animator = CMeshAnimator::CreateFromData(&data);
    animator->SetDuration(2.0f);
    animator->SetTarget(v.data(), 2);
    // Setting the progress writes the pose immediately; the animator does not need to be started
    // or registered for that.
    animator->SetProgress(0.0f);
    EXPECT_EQ(v[0].color.a, 44);
    animator->SetProgress(0.5f);
    EXPECT_EQ(v[0].color.a, 255);
}

TEST_F(MeshAnimatorTest, LoopingClockWrapsOnce)
{
    std::vector<sf::Vertex> v = Vertices(2);
    THolder<CMeshAnimator> animator = Started(v);
    animator->SetDuration(1.0f);
    animator->SetLoop(true);
    animator->SetTime(0.9f);
    Step(0.25f);
    // 0.9 + 0.25 = 1.15, less the duration of 1 leaves 0.15. The remainder is kept, so a loop does
    // not lose time; the tolerance allows for float rounding.
    EXPECT_NEAR(animator->GetTime(), 0.15f, 1e-6f);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 1u);
}

TEST_F(MeshAnimatorTest, NonLoopingClockStopsAtTheEndAndLeavesTheList)
{
    std::vector<sf::Vertex> v = Vertices(2);
    THolder<CMeshAnimator> animator = Started(v);
    Step(1.5f);
    // The clock stands at 2.5, past the end. It goes back to 0 instead of stopping at 2, and the
    // pose is written for that time, so the mesh ends on its first frame.
    Step(1.0f); // past the duration of 2
    EXPECT_EQ(animator->GetTime(), 0.0f);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(v[1].position.x, 10.0f); // the pose at time 0
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 0u);

    // Started again it is registered once and runs again.
    animator->SetPlaying(true);
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 1u);
    // The restarted clock counts from 0, so one second is progress 0.5 and the middle frame's x of
    // 30.
    Step(1.0f);
    EXPECT_FLOAT_EQ(v[1].position.x, 30.0f);
    animator->SetPlaying(false);
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 0u);
}

TEST_F(MeshAnimatorTest, SetPlayingRegistersOnlyOnAChangeAndWithADuration)
{
    THolder<CMeshAnimator> animator = CMeshAnimator::CreateFromData(&data);
    // The flag does not change, so nothing is registered, although IsPlaying would answer true.
    animator->SetPlaying(true); // already flagged at construction
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 0u);
    animator->MarkStopped();
    animator->SetDuration(0.0f);
    // With a duration of zero the flag is set but the animator stays out of the list, so "playing"
    // does not imply that time advances.
    animator->SetPlaying(true);
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 0u);
    animator->MarkStopped();
    animator->SetDuration(1.0f);
    animator->SetPlaying(true);
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 1u);
}

TEST_F(MeshAnimatorTest, WritesNothingItCannotPose)
{
    // One frame: nothing to blend.
    CMeshAnimationData single;
    single.frames.push_back(Frame(1.0f, { { 255, 9, 9, {} } }));
    std::vector<sf::Vertex> v = Vertices(1);
    // Blending needs a frame on either side, so with a single one the vertex keeps its starting
    // position of -1 and alpha of 4.
    THolder<CMeshAnimator> one = CMeshAnimator::CreateFromData(&single);
    one->SetTarget(v.data(), 1);
    one->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(v[0].position.x, -1.0f);
    EXPECT_EQ(v[0].color.a, 4);

    // No vertex array: only the clock runs.
    THolder<CMeshAnimator> clockOnly = CMeshAnimator::CreateFromData(&data);
    // Called directly, not through the list, to show that the clock advances without a target.
    clockOnly->Update(0.25f);
    EXPECT_FLOAT_EQ(clockOnly->GetTime(), 0.25f);
}

TEST_F(MeshAnimatorTest, AVertexArraySmallerThanTheAnimationIsNotOverrun)
{
    std::vector<sf::Vertex> v = Vertices(1); // the animation has 2 vertices per frame
    THolder<CMeshAnimator> animator = CMeshAnimator::CreateFromData(&data);
    animator->SetDuration(2.0f);
    // The size passed here limits the writing: only the first vertex is posed, while
    // GetVertexCount still reports the animation's own count of 2.
    animator->SetTarget(v.data(), 1);
    animator->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(v[0].position.x, 20.0f);
    EXPECT_EQ(animator->GetVertexCount(), 2);
}

TEST_F(MeshAnimatorTest, ProgressOutsideTheRangePosesTheNearestEnd)
{
    std::vector<sf::Vertex> v = Vertices(2);
    THolder<CMeshAnimator> animator = CMeshAnimator::CreateFromData(&data);
    animator->SetTarget(v.data(), 2);
    animator->SetDuration(0.0f);
    animator->SetProgress(0.7f); // no duration: the start
    EXPECT_FLOAT_EQ(v[1].position.x, 10.0f);
    animator->SetDuration(1.0f);
    animator->SetLoop(true);
    animator->SetTime(5.0f);
    // Only one duration is taken off per update, 5 - 1 = 4, so the progress can still be above 1
    // when the pose is computed and has to be limited there.
    animator->Update(0.0f); // wraps once to 4, still past the end: the last frame, not beyond it
    EXPECT_FLOAT_EQ(v[1].position.x, 50.0f);
}

TEST(MeshAndFrameAnimatorLookup, FindTheirAnimationsInTheStoreByExactName)
{
    CUpdaterList::Instance().Clear();
    CFrameAnimationData frames;
    frames.name = L"Blink";
    frames.frames.push_back({ { 1u, 2u, 3u, 4u } });
    CMeshAnimationData mesh = ThreeFrames();
    THolder<CMemoryOutputStream> out = CMemoryOutputStream::Create();
    // The animations are saved to memory and loaded back into the shared store, so the lookups
    // below run on data that has passed through the file format.
    SaveAnimFramesData(*out, {}, { frames }, { mesh });
    CAnimFramesData::Instance().Load(CMemoryInputStream::Create(out->Bytes()));

    THolder<CMeshAnimator> meshAnimator = CMeshAnimator::Create(L"Wobble");
    ASSERT_TRUE(meshAnimator);
    EXPECT_EQ(meshAnimator->GetVertexCount(), 2);
    // The comparison is case-sensitive, and a name that is not found gives an empty holder.
    EXPECT_FALSE(CMeshAnimator::Create(L"wobble"));
    EXPECT_EQ(CMeshAnimator::CreateFromData(nullptr)->GetVertexCount(), 0);

    THolder<CFrameAnimator> frameAnimator = CFrameAnimator::Create(L"Blink");
    ASSERT_TRUE(frameAnimator);
    EXPECT_EQ(frameAnimator->GetAnimation()->frames.size(), 1u);
    // "Wobble" exists in the store, but as a mesh animation; each animator looks only among its
    // own kind.
    EXPECT_FALSE(CFrameAnimator::Create(L"Wobble"));

    // The frame animator keeps its target and stops at the end of its duration: it never loops.
    THolder<CMemoryOutputStream> target = CMemoryOutputStream::Create();
    // The target is handled as a reference-counted object, so the memory stream serves here merely
    // as one that is at hand.
    frameAnimator->SetTarget(target);
    EXPECT_EQ(frameAnimator->GetTarget().Get(), static_cast<CRefCount*>(target.Get()));
    frameAnimator->SetDuration(0.5f);
    // The duration is set before the start, because an animator without one would not be
    // registered; the stop mark makes the next call a change.
    frameAnimator->MarkStopped();
    frameAnimator->SetPlaying(true);
    CUpdaterList::Instance().Update(0.3f);
    EXPECT_TRUE(frameAnimator->IsPlaying());
    // 0.3 + 0.3 = 0.6 passes the duration of 0.5, so the animator stops, returns to time 0 and
    // leaves the list.
    CUpdaterList::Instance().Update(0.3f);
    EXPECT_FALSE(frameAnimator->IsPlaying());
    EXPECT_EQ(frameAnimator->GetTime(), 0.0f);
    EXPECT_EQ(CUpdaterList::Instance().GetCount(), 0u);

    CAnimFramesData::Instance().Load(CMemoryInputStream::Create(std::vector<uint8_t>(12, 0)));
}
