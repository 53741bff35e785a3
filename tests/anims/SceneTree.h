#pragma once
// Helpers shared by the tests of the generated scene classes: a built object that leaves its parent when
// the test ends, a container's children by name and by position, a label's settings, a key-frame store
// holding one animation per name, and the clip operations of a class checked against their time ranges.

#include "core3/Animator.h"
#include "core3/BitmapFont.h"
#include "core3/Container.h"
#include "core3/DataStream.h"
#include "core3/KeyFrameStore.h"
#include "core3/Label.h"
#include "core3/UI/ControlBase.h"

#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace AnimsTest {

// Children link to their parent, so a built object lives until it is removed: each test removes what it
// built.
template <class T> class Built {
public:
    explicit Built(Core::THolder<T> object)
        : m_object(std::move(object))
    {
    }
    ~Built() { m_object->Remove(false); }
    Built(const Built&) = delete;
    Built& operator=(const Built&) = delete;
    T* operator->() const { return m_object.Get(); }
    T& operator*() const { return *m_object; }
    const Core::THolder<T>& Holder() const { return m_object; }

private:
    Core::THolder<T> m_object;
};

inline std::vector<std::wstring> ChildNames(const Core::CContainer& container)
{
    std::vector<std::wstring> names;
    for (const Core::THolder<Core::CComponent>& child : container.GetChildren())
        names.push_back(child->GetName());
    return names;
}

// The child at a position in the build order, or nothing past the end.
inline Core::THolder<Core::CComponent> ChildAt(const Core::CContainer& container, std::size_t index)
{
    if (index >= container.GetChildren().size())
        return {};
    auto it = container.GetChildren().begin();
    std::advance(it, index);
    return *it;
}

// A label's settings: text (a key shows itself without a text table), font, colour, alignments, box.
struct Text {
    std::wstring text;
    std::string font;
    sf::Color colour = sf::Color::White;
    int h = 0, v = 0;
    float boxW = 0, boxH = 0;
    bool wrap = false;
};

inline void ExpectText(const Core::CComponent* child, const Text& text)
{
    const auto* label = dynamic_cast<const Core::CLabel*>(child);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetText(), text.text);
    EXPECT_EQ(label->GetFont(), Core::GetFont(text.font));
    EXPECT_EQ(label->GetColor(), text.colour);
    EXPECT_EQ(label->GetHorizontalAlignment(), text.h);
    EXPECT_EQ(label->GetVerticalAlignment(), text.v);
    EXPECT_FLOAT_EQ(label->GetBoxWidth(), text.boxW);
    EXPECT_FLOAT_EQ(label->GetBoxHeight(), text.boxH);
    EXPECT_EQ(label->GetWordWrap(), text.wrap);
}

// Replaces the key-frame store's content with one single-key animation of each name (an empty list empties
// it). Its one track moves the child of that name; a container without such a child ignores it.
inline void LoadStore(
    const std::vector<std::wstring>& names, const std::wstring& trackName = L"tempComponent0")
{
    std::vector<Core::CKeyFrameAnimation> animations;
    for (const std::wstring& name : names) {
        Core::CKeyFrameAnimation animation;
        animation.name = name;
        Core::CKeyFrameTrack track;
        track.name = trackName;
        Core::CKeyFrameRecord key;
        key.scaleX = key.scaleY = key.opacity = 1.0f;
        track.keys = { key };
        animation.tracks[track.name] = track;
        animations.push_back(animation);
    }
    const Core::THolder<Core::CMemoryOutputStream> out = Core::CMemoryOutputStream::Create();
    Core::SaveAnimFramesData(*out, animations, {}, {});
    Core::CAnimFramesData::Instance().Load(Core::CMemoryInputStream::Create(out->Bytes()));
}

// One clip operation of a class and what it must play: start..end, forward, with that loop count.
struct ClipCase {
    const char* what;
    std::function<void(Core::CContainer&)> play;
    float start, end;
    int loop = 0;
};

template <class T> std::function<void(Core::CContainer&)> Clip(void (T::*clip)())
{
    return [clip](Core::CContainer& object) { (dynamic_cast<T&>(object).*clip)(); };
}

// The state clips every generated button shares, in fifths of a second: the leave range lies after the
// release range, not after the enter range. A few buttons start entering or show disabled later.
inline std::vector<ClipCase> ButtonStateClips(float enterStart = 0.0f, float disabledStart = 0.8f)
{
    using Core::UI::CControlBase;
    return {
        { "enter", Clip(&CControlBase::PlayStateClip1), enterStart, 0.2f },
        { "leave", Clip(&CControlBase::PlayStateClip2), 0.6f, 0.8f },
        { "press", Clip(&CControlBase::PlayStateClip3), 0.2f, 0.4f },
        { "release", Clip(&CControlBase::PlayStateClip4), 0.4f, 0.6f },
        { "disabled", Clip(&CControlBase::PlayStateClip5), disabledStart, 1.0f },
    };
}

// Builds one object and plays each clip from a reversed, endlessly looping animator: the clip must set
// the direction, the range, the time and the loop count itself.
inline void CheckClips(
    const std::function<Core::THolder<Core::CContainer>()>& make, const std::vector<ClipCase>& cases)
{
    const Built<Core::CContainer> object(make());
    SCOPED_TRACE(std::string(object->GetAnimationName().begin(), object->GetAnimationName().end()));
    const Core::THolder<Core::CAnimator> animator = object->GetAnimator();
    ASSERT_TRUE(animator);
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.what);
        animator->SetReversed(true);
        animator->SetLoopCount(-1);
        c.play(*object);
        EXPECT_TRUE(animator->IsPlaying());
        EXPECT_FALSE(animator->IsReversed());
        EXPECT_FLOAT_EQ(animator->GetStartTime(), c.start);
        EXPECT_FLOAT_EQ(animator->GetEndTime(), c.end);
        EXPECT_FLOAT_EQ(animator->GetTime(), c.start);
        EXPECT_EQ(animator->GetLoopCount(), c.loop);
        animator->Stop();
    }
}

} // namespace AnimsTest
