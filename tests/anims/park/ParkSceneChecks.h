#pragma once
// Checks shared by the park family's tests: a built object that removes itself, a child's place in the
// tree, a sprite's picture and a label's text, and the clip operations' time ranges.

#include "anims/images/ImageCatalogue.h"
#include "core3/Animator.h"
#include "core3/BitmapFont.h"
#include "core3/Container.h"
#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "core3/Label.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/UI/ControlBase.h"
#include "tests/anims/SceneTree.h"

#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace ParkSceneChecks {

using AnimsTest::Built;
using AnimsTest::ButtonStateClips;
using AnimsTest::CheckClips;
using AnimsTest::ChildAt;
using AnimsTest::ChildNames;
using AnimsTest::Clip;
using AnimsTest::ClipCase;
using AnimsTest::Text;

using Core::THolder;

// Where a child sits: name, position, scale (a sprite's drawn size), opacity and depth relative to the
// parent.
struct Pose {
    std::wstring name;
    float x = 0, y = 0, sx = 1, sy = 1, opacity = 1;
    int depth = 0;
};

inline THolder<Core::CComponent> ExpectPlace(
    const Core::CContainer& parent, std::size_t index, const Pose& pose)
{
    const THolder<Core::CComponent> child = ChildAt(parent, index);
    EXPECT_TRUE(child) << "no child " << index;
    if (!child)
        return child;
    EXPECT_EQ(child->GetName(), pose.name);
    EXPECT_FLOAT_EQ(child->GetPosition().x, pose.x);
    EXPECT_FLOAT_EQ(child->GetPosition().y, pose.y);
    EXPECT_FLOAT_EQ(child->GetScale().x, pose.sx);
    EXPECT_FLOAT_EQ(child->GetScale().y, pose.sy);
    EXPECT_FLOAT_EQ(child->GetOpacity(), pose.opacity);
    EXPECT_EQ(child->GetDepth() - parent.GetDepth(), pose.depth);
    return child;
}

inline void ExpectSprite(const Core::CContainer& parent, std::size_t index, const Pose& pose,
    const THolder<Core::CTextureResource>& image, sf::Color colour = sf::Color::White, int blend = 0)
{
    SCOPED_TRACE(std::string(pose.name.begin(), pose.name.end()));
    const THolder<Core::CComponent> child = ExpectPlace(parent, index, pose);
    const auto* sprite = dynamic_cast<Core::CSprite*>(child.Get());
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetTexture(), image);
    EXPECT_EQ(sprite->GetColor(), colour);
    EXPECT_EQ(sprite->GetBlendMode(), blend);
}

inline void ExpectLabel(const Core::CContainer& parent, std::size_t index, const Pose& pose, const Text& text)
{
    SCOPED_TRACE(std::string(pose.name.begin(), pose.name.end()));
    const THolder<Core::CComponent> child = ExpectPlace(parent, index, pose);
    AnimsTest::ExpectText(child.Get(), text);
}

template <class T> std::function<THolder<Core::CContainer>()> Make()
{
    return [] { return THolder<Core::CContainer>(T::New()); };
}

// The arrows' four clips in quarter seconds.
inline std::vector<ClipCase> QuarterStateClips()
{
    using Core::UI::CControlBase;
    return {
        { "enter", Clip(&CControlBase::PlayStateClip1), 0.0f, 0.25f, 0 },
        { "leave", Clip(&CControlBase::PlayStateClip2), 0.75f, 1.0f, 0 },
        { "press", Clip(&CControlBase::PlayStateClip3), 0.25f, 0.5f, 0 },
        { "release", Clip(&CControlBase::PlayStateClip4), 0.5f, 0.75f, 0 },
    };
}

// An animator of a class's own: the animation it found and its settings after Build.
inline void ExpectAnimator(Core::CContainer& object, float duration, float end, int loop, bool playing)
{
    SCOPED_TRACE(std::string(object.GetAnimationName().begin(), object.GetAnimationName().end()));
    const THolder<Core::CAnimator> animator = object.GetAnimator();
    ASSERT_TRUE(animator);
    EXPECT_EQ(
        animator->GetAnimation(), Core::CAnimFramesData::Instance().FindAnimation(object.GetAnimationName()));
    EXPECT_FLOAT_EQ(animator->GetDuration(), duration);
    EXPECT_FLOAT_EQ(animator->GetSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetStartTime(), 0.0f);
    EXPECT_FLOAT_EQ(animator->GetEndTime(), end);
    EXPECT_EQ(animator->GetLoopCount(), loop);
    EXPECT_EQ(animator->IsPlaying(), playing);
}

class ParkScenes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }
    void TearDown() override { LoadStore({}); }

    // Puts one animation of each name into the key-frame store, with one track that binds to no child, so
    // that playing it leaves the children where Build put them.
    static void LoadStore(const std::vector<std::wstring>& names)
    {
        AnimsTest::LoadStore(names, L"NoSuchChild");
    }
};

} // namespace ParkSceneChecks
