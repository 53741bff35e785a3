/*
 * Writes the blended pose of a stored animation into a vertex array that the caller owns. An
 * animator is made from a name or directly from store data and gets its array through SetTarget;
 * from then on Step turns the clock's time into a pose between two neighbouring frames. Step does
 * nothing until both an animation and an array are present. Frame times are fractions of the
 * duration, not seconds.
 */
#include "core3/MeshAnimator.h"

#include "core3/KeyFrameStore.h"

#include <SFML/Graphics/Vertex.hpp>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Core {

namespace {
    // The low byte of the value's integer part (truncated towards zero); NaN gives 0.
    sf::Uint8 LowByte(float value)
    {
        if (std::isnan(value))
            return 0;
        const double limit = double(std::numeric_limits<int64_t>::max());
        const double clamped = std::clamp(double(value), -limit, limit);
        // Wraps instead of saturating: 300.7 gives 44, and -1 gives 255.
        return sf::Uint8(uint64_t(int64_t(clamped)) & 0xFF);
    }
} // namespace

THolder<CMeshAnimator> CMeshAnimator::Create(const std::wstring& name)
{
    const CMeshAnimationData* animation = CAnimFramesData::Instance().FindMeshAnimation(name);
    if (!animation)
        return THolder<CMeshAnimator>();
    return CreateFromData(animation);
}

THolder<CMeshAnimator> CMeshAnimator::CreateFromData(const CMeshAnimationData* animation)
{
    return THolder<CMeshAnimator>(new CMeshAnimator(animation));
}

CMeshAnimator::CMeshAnimator(const CMeshAnimationData* animation)
    : m_animation(animation)
{
}

void CMeshAnimator::SetTarget(sf::Vertex* vertices, int count)
{
    m_vertices = vertices;
    // A negative count becomes 0 because Step converts it to size_t, where -1 would turn into a
    // huge limit.
    m_vertexCount = vertices ? std::max(count, 0) : 0;
}

void CMeshAnimator::SetProgress(float progress)
{
    SetTime(GetDuration() * progress);
    Update(0.0f);
}

int CMeshAnimator::GetVertexCount() const
{
    if (!m_animation || m_animation->frames.empty())
        return 0;
    return int(m_animation->frames.front().vertices.size());
}

void CMeshAnimator::Step()
{
    if (!m_vertices || !m_animation)
        return;
    const std::vector<CMeshFrame>& frames = m_animation->frames;
    if (frames.size() < 2)
        return;
    // Outside 0..1 (a duration of 0, a time set past the end) the pose is that of the nearest end.
    float p = GetDuration() > 0.0f ? GetTime() / GetDuration() : 0.0f;
    p = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 1.0f);

    // a ends up as the later frame and b as the earlier one, so w is the share of b. With frame
    // times 0, 0.25 and 1 and p = 0.4, i stops at 2, span is -0.75 and w = (0.4 - 1) / -0.75 =
    // 0.8.
    std::size_t i = 1;
    while (i + 1 < frames.size() && p > frames[i].time)
        ++i;
    const CMeshFrame& a = frames[i];
    const CMeshFrame& b = frames[i - 1];
    const float span = b.time - a.time;
    const float w = span != 0.0f ? (p - a.time) / span : 0.0f;

    // The two frames and the target may differ in length; vertices past the shortest keep their
    // old values.
    const std::size_t count = std::min({ a.vertices.size(), b.vertices.size(), std::size_t(m_vertexCount) });
    for (std::size_t k = 0; k < count; ++k) {
        const CMeshVertexRecord& va = a.vertices[k];
        const CMeshVertexRecord& vb = b.vertices[k];
        sf::Vertex& target = m_vertices[k];
        target.position.x = va.x + (vb.x - va.x) * w;
        target.position.y = va.y + (vb.y - va.y) * w;
        target.color.a = LowByte(va.opacity + (vb.opacity - va.opacity) * w);
    }
}

} // namespace Core
