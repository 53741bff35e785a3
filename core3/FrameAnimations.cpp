/*
 * Plays named sequences of sheet rectangles on a single sprite child. Create takes the parsed
 * description from a cache, or reads the files and stores the result there, and the constructor
 * builds the sprite from it. PlaySequence then copies one sequence into the object, and Update
 * moves the frame index, either by one step per frame duration or straight from the running time.
 * Both ways end in FinishStep, which handles the wrap, shows the frame and applies the mirror
 * signs. While no sequence is selected, Update returns at once.
 */
#include "core3/FrameAnimations.h"

#include "core3/Log.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"

#include <cmath>
#include <cstdlib>

Core::THolder<CFramedAnimation> CFramedAnimation::Create(const std::string& path, int textureMode)
{
    return Create(path, textureMode, GetFramedAnimationCache());
}

Core::THolder<CFramedAnimation> CFramedAnimation::Create(
    const std::string& path, int textureMode, IFramedAnimationCache& cache)
{
    FramedAnimationInfo description;
    if (!cache.Find(path, description)) {
        FramedAnimationInfo read;
        std::string error;
        // A failed read is not stored, so the next Create for this path tries the file again.
        if (!ReadFramedAnimationInfo(path, read, error)) {
            Core::Log("Framed animation \"" + path + "\" not made: " + error);
            return Core::THolder<CFramedAnimation>();
        }
        cache.Store(path, read);
        // The entry is read back so that the first animation gets what later ones will get from
        // the cache; the fresh copy serves only if the cache does not return it.
        if (!cache.Find(path, description))
            description = read;
    }
    Core::THolder<CFramedAnimation> animation(
        new CFramedAnimation(path, std::move(description), textureMode));
    animation->Init();
    return animation;
}

CFramedAnimation::CFramedAnimation(const std::string& path, FramedAnimationInfo description, int textureMode)
    : m_filePath(path)
    , m_description(std::move(description))
{
    // Until a sequence steps, the sprite shows the first frame in name order, or an empty
    // rectangle when there are no frames. The body reads m_description because the parameter has
    // been moved from.
    FrameRectInfo rect;
    if (!m_description.frames.empty())
        rect = m_description.frames.begin()->second;
    Core::THolder<Core::CTextureResource> texture
        = Core::CTextureResource::Create(m_description.sheetPath, Core::Bounds(), textureMode);
    texture->SetRect(float(rect.left), float(rect.right), float(rect.top), float(rect.bottom));
    m_sprite = Core::CSprite::Create(texture, sf::Color(255, 255, 255, 255), 0);
    // The edges are unsigned, so they become floats before the subtraction: 4 - 10 gives -6 here,
    // where unsigned arithmetic would wrap to a huge size.
    m_sprite->SetTransform(
        0.0f, 0.0f, float(rect.right) - float(rect.left), float(rect.bottom) - float(rect.top), 0.0f, 1.0f);
    AddChild(m_sprite);
}

CFramedAnimation::~CFramedAnimation()
{
    if (m_sprite) {
        m_sprite->Remove(false);
        m_sprite = Core::THolder<Core::CSprite>();
    }
}

Core::THolder<Core::CSprite> CFramedAnimation::GetSprite() const { return m_sprite; }

bool CFramedAnimation::HitTest(const Core::Vector2& point) { return m_sprite && m_sprite->HitTest(point); }

bool CFramedAnimation::PlaySequence(const std::string& name, bool randomStart)
{
    const auto it = m_description.sequences.find(name);
    if (it == m_description.sequences.end())
        return false;
    const FrameSequenceInfo& sequence = it->second;
    m_sequenceName = name;
    m_frameIndex = 0;
    // The emptiness test also keeps the remainder from dividing by zero.
    if (randomStart && !sequence.frames.empty())
        m_frameIndex = int(unsigned(std::rand()) % sequence.frames.size());
    m_frameDuration = sequence.frameDuration;
    m_elapsed = 0.0f;
    m_sequence = sequence;
    // With normal stepping and a positive frame duration this returns early, so the picture and
    // the mirroring wait for the first step.
    Update(0.0f);
    return true;
}

float CFramedAnimation::GetSequenceDuration() const
{
    return float(m_sequence.frames.size()) * m_frameDuration;
}

int CFramedAnimation::TimeIndex() const
{
    const int n = int(m_sequence.frames.size());
    if (n == 0)
        return 0;
    // With 4 frames of 0.5 s, a time of 4.75 gives 9.5, remainder 1.5, frame 1; a time of -1.25
    // gives -2.5, truncated to -2, frame 2. A zero duration gives infinity or NaN, which the next
    // test turns into frame 0.
    const float a = m_elapsed / m_frameDuration;
    if (!std::isfinite(a))
        return 0;
    // a - trunc(a / n) x n, in double so that large times keep their place in the sequence.
    const double index = std::fmod(double(a), double(n));
    int k = int(index);
    if (k < 0)
        k += n; // a time before the start counts back from the end
    return k < n ? k : n - 1;
}

void CFramedAnimation::Update(const float& dt)
{
    if (m_sequenceName.empty())
        return;
    // A handler of the sequence-end event may drop the last other reference on this.
    Core::THolder<CFramedAnimation> self(GetRefCount() > 0 ? this : nullptr);
    m_elapsed += dt;
    if (m_timeIndexed) {
        const int index = TimeIndex();
        if (index == m_frameIndex)
            return;
        m_frameIndex = index;
    } else {
        if (m_elapsed < m_frameDuration)
            return;
        // A sequence without frames has nothing to step to.
        if (m_sequence.frames.empty())
            return;
        ++m_frameIndex;
        m_elapsed = 0.0f;
    }
    FinishStep();
}

void CFramedAnimation::FinishStep()
{
    // Normal stepping may leave the index one past the end: with 3 frames, 2 becomes 3 and wraps
    // to 0. The reset comes before the event, so a handler that calls PlaySequence keeps its
    // choice, and the lines below show the new sequence.
    if (m_frameIndex > int(m_sequence.frames.size()) - 1) {
        m_frameIndex = 0;
        const Core::THolder<CFramedAnimation> self(GetRefCount() > 0 ? this : nullptr);
        m_sequenceEnd.Invoke(self, m_sequenceName);
    }
    ShowFrame();
    const Core::Vector2 scale = GetScale();
    // The absolute value drops the sign left by the previous step, so a mirrored sequence does not
    // flip back and forth.
    SetScale(m_sequence.mirrorX * std::fabs(scale.x), m_sequence.mirrorY * std::fabs(scale.y));
}

void CFramedAnimation::ShowFrame()
{
    if (!m_sprite || m_frameIndex < 0 || std::size_t(m_frameIndex) >= m_sequence.frames.size())
        return;
    // The lookup adds an empty rectangle to the description for an unknown name.
    const FrameRectInfo& rect = m_description.frames[m_sequence.frames[std::size_t(m_frameIndex)]];
    m_sprite->SetScale(
        std::fabs(float(rect.right) - float(rect.left)), std::fabs(float(rect.bottom) - float(rect.top)));
    if (Core::THolder<Core::CTextureResource> texture = m_sprite->GetTexture())
        texture->SetRect(float(rect.left), float(rect.right), float(rect.top), float(rect.bottom));
}

// Raises no sequence-end event and leaves the scale alone.
void CFramedAnimation::SetTime(float t)
{
    m_elapsed = t;
    const int index = TimeIndex();
    if (index != m_frameIndex)
        m_frameIndex = index;
    ShowFrame();
}
