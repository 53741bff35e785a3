#pragma once
// A flip-book animation: a container with one sprite child that shows one rectangle of one image sheet
// at a time and steps through named sequences of such rectangles at a fixed frame rate. The content
// comes from a frame-list file and its sheet descriptions (FrameAnimationFiles.h), read once per
// cache. The owner advances it with Update once per frame.

#include "core3/Container.h"
#include "core3/Event.h"
#include "core3/FrameAnimationFiles.h"

#include <string>

namespace Core {
class CSprite;
}

class CFramedAnimation : public Core::CContainer {
public:
    using SequenceEndEvent = Core::CEvent2<Core::THolder<CFramedAnimation>, std::string>;

    // A new animation over the frame list at path, its description taken from the installed cache
    // (GetFramedAnimationCache) or read and stored there. The sheet's texture resource gets the texture
    // mode. Empty, with a log line, when the frame-list file cannot be read or lacks a required element.
    // No sequence is selected.
    static Core::THolder<CFramedAnimation> Create(const std::string& path, int textureMode);
    // The same with the given cache.
    static Core::THolder<CFramedAnimation> Create(
        const std::string& path, int textureMode, IFramedAnimationCache& cache);

    ~CFramedAnimation() override;

    // Forwards to the sprite.
    bool HitTest(const Core::Vector2& point) override;

    // Selects a sequence from frame 0, or from a random frame with randomStart, and takes its frame
    // duration; the picture changes at the first step. False (nothing changes) for an unknown name.
    bool PlaySequence(const std::string& name, bool randomStart);
    // Normal stepping: after a frame duration has passed, the next frame (at most one per call; the time
    // beyond is dropped). Time-indexed stepping: the frame that the running time falls on. Wrapping from
    // the last frame to frame 0 raises the sequence-end event. The sequence's mirror flags flip the
    // animation's scale.
    virtual void Update(const float& dt);
    // Puts the current frame's rectangle on the sprite; a frame name the description lacks shows an
    // empty rectangle.
    void ShowFrame();
    // Jumps to the frame that time t falls on in the current sequence, and shows it.
    void SetTime(float t);
    void SetTimeIndexed(bool timeIndexed) { m_timeIndexed = timeIndexed; }
    int GetFrameIndex() const { return m_frameIndex; }
    // Frames of the current sequence x frame duration.
    float GetSequenceDuration() const;
    SequenceEndEvent& GetSequenceEndEvent() { return m_sequenceEnd; }

    const FramedAnimationInfo& GetDescription() const { return m_description; }
    const std::string& GetSequenceName() const { return m_sequenceName; }
    Core::THolder<Core::CSprite> GetSprite() const;

private:
    CFramedAnimation(const std::string& path, FramedAnimationInfo description, int textureMode);

    // The frame that the elapsed time falls on, within 0 .. frames - 1.
    int TimeIndex() const;
    // Steps 5 to 7 of a step: wrap with the event, show, mirror.
    void FinishStep();

    SequenceEndEvent m_sequenceEnd;
    std::string m_filePath;
    FramedAnimationInfo m_description;
    Core::THolder<Core::CSprite> m_sprite;
    float m_frameDuration = 0.1f;
    float m_elapsed = 0.0f;
    int m_frameIndex = 0;
    std::string m_sequenceName;
    FrameSequenceInfo m_sequence;
    bool m_timeIndexed = false;
};
