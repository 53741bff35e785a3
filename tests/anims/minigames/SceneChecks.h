#pragma once
// Checks shared by the tests of the generated minigame classes: a built object that leaves its parent
// when the test ends, its children by position, one expected sprite or label row, and a key-frame store
// holding one animation per name, and sample animations that start from the built poses.

#include "core3/Animator.h"
#include "core3/BitmapFont.h"
#include "core3/Container.h"
#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "tests/anims/SceneTree.h"

#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace MinigameChecks {

using AnimsTest::Built;
using AnimsTest::ChildAt;
using AnimsTest::ChildNames;
using AnimsTest::LoadStore;
using AnimsTest::Text;

using Core::THolder;

// One child row: name, transform, opacity and depth (relative to the parent).
struct Row {
    std::wstring name;
    float x = 0, y = 0, sx = 1, sy = 1, rot = 0, opacity = 1;
    int depth = 0;
};

inline void ExpectRow(const Core::CContainer& parent, std::size_t index, const Row& row)
{
    const THolder<Core::CComponent> child = ChildAt(parent, index);
    ASSERT_TRUE(child) << "no child " << index;
    EXPECT_EQ(child->GetName(), row.name);
    EXPECT_FLOAT_EQ(child->GetPosition().x, row.x);
    EXPECT_FLOAT_EQ(child->GetPosition().y, row.y);
    EXPECT_FLOAT_EQ(child->GetScale().x, row.sx);
    EXPECT_FLOAT_EQ(child->GetScale().y, row.sy);
    EXPECT_FLOAT_EQ(child->GetRotation(), row.rot);
    EXPECT_FLOAT_EQ(child->GetOpacity(), row.opacity);
    EXPECT_EQ(child->GetDepth() - parent.GetDepth(), row.depth);
}

inline void ExpectSprite(const Core::CContainer& parent, std::size_t index, const Row& row,
    const THolder<Core::CTextureResource>& image, sf::Color colour = sf::Color::White, int blend = 0)
{
    SCOPED_TRACE(row.name);
    ExpectRow(parent, index, row);
    const auto* sprite = dynamic_cast<Core::CSprite*>(ChildAt(parent, index).Get());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture(), image);
    EXPECT_EQ(sprite->GetColor(), colour);
    EXPECT_EQ(sprite->GetBlendMode(), blend);
}

inline void ExpectLabel(const Core::CContainer& parent, std::size_t index, const Row& row, const Text& text)
{
    SCOPED_TRACE(row.name);
    ExpectRow(parent, index, row);
    AnimsTest::ExpectText(ChildAt(parent, index).Get(), text);
}

// The animator a class set up: duration, speed, time range, loop count, and whether it plays.
struct AnimatorSetup {
    float duration = 1, speed = 1;
    int loop = 0;
    bool playing = false;
};

inline void ExpectAnimator(Core::CContainer& object, const AnimatorSetup& setup)
{
    const THolder<Core::CAnimator> animator = object.GetAnimator();
    ASSERT_TRUE(animator) << "no animator";
    EXPECT_EQ(
        animator->GetAnimation(), Core::CAnimFramesData::Instance().FindAnimation(object.GetAnimationName()));
    EXPECT_FLOAT_EQ(animator->GetDuration(), setup.duration);
    EXPECT_FLOAT_EQ(animator->GetSpeed(), setup.speed);
    EXPECT_FLOAT_EQ(animator->GetEndTime(), setup.duration);
    EXPECT_EQ(animator->GetLoopCount(), setup.loop);
    EXPECT_EQ(animator->IsPlaying(), setup.playing);
}

// A clip operation plays start..end once, forward.
template <class Play> void ExpectClip(Core::CContainer& object, Play play, float start, float end)
{
    const THolder<Core::CAnimator> animator = object.GetAnimator();
    ASSERT_TRUE(animator);
    animator->SetReversed(true);
    animator->SetLoopCount(3);
    play();
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_FALSE(animator->IsReversed());
    EXPECT_FLOAT_EQ(animator->GetStartTime(), start);
    EXPECT_FLOAT_EQ(animator->GetEndTime(), end);
    EXPECT_FLOAT_EQ(animator->GetTime(), start);
    EXPECT_EQ(animator->GetLoopCount(), 0);
    animator->Stop();
}

// Each track of a sample animation starts from the pose that the class's Build gives that child; the
// opacity is left out for an animator that already plays when asked (it may start anywhere in its cycle).
inline void ExpectRestPoses(
    const Core::CKeyFrameAnimation& animation, Core::CContainer& built, bool opacityOnlyAtRest)
{
    for (const auto& [track, keys] : animation.tracks) {
        const THolder<Core::CComponent> child = built.FindChild(track);
        ASSERT_TRUE(child) << "no child for the track";
        const Core::CKeyFrameRecord& rest = keys.keys.front();
        EXPECT_FLOAT_EQ(child->GetPosition().x, rest.x);
        EXPECT_FLOAT_EQ(child->GetPosition().y, rest.y);
        EXPECT_FLOAT_EQ(child->GetScale().x, rest.scaleX);
        EXPECT_FLOAT_EQ(child->GetScale().y, rest.scaleY);
        EXPECT_NEAR(child->GetRotation(), rest.rotation, 1e-6f);
        if (!opacityOnlyAtRest || !built.GetAnimator()->IsPlaying()) {
            EXPECT_FLOAT_EQ(child->GetOpacity(), rest.opacity);
        }
    }
}

} // namespace MinigameChecks
