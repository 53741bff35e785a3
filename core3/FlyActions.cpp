/*
 * Moves components through timed flights: each Update turns the elapsed time into one progress
 * value and runs it through the position, scale, rotation and opacity strategies in that order.
 * The static creators of both classes end in that class's Create, with do-nothing strategies in
 * the slots that are not driven. CFlyActionGet begins without a target, so Start has to run before
 * Update for its flight to show; until then only the clock moves. The clock and the byte
 * conversion in Detail also serve the colour action template in the header.
 */
#include "core3/FlyActions.h"

#include "core3/Component.h"

#include <algorithm>
#include <cmath>

namespace Core {

namespace Detail {

    float AdvanceFlight(float& elapsed, float duration, bool ease, float dt, bool& finished)
    {
        // Elapsed itself is not capped, so after the last step it may exceed the duration; only
        // the progress is limited.
        elapsed += dt;
        // A flight of no length ends at once; this also keeps 0 / 0 away from the strategies.
        float p = duration > 0.0f ? elapsed / duration : 1.0f;
        // Half a cosine wave: p = 0.25 becomes about 0.146, 0.5 stays 0.5 and 1 stays 1. The min
        // matters on a late step: without it, p = 2 would swing back to 0 and the flight would not
        // finish.
        if (ease) {
            constexpr float pi = 3.1415927f;
            p = (1.0f - std::cos(pi * std::min(p, 1.0f))) / 2.0f;
        }
        // The flag is raised here but not lowered, so callers pass in one that starts out false.
        if (p >= 1.0f) {
            p = 1.0f;
            finished = true;
        }
        return p;
    }

    std::uint8_t ColorChannelByte(float value)
    {
        // Truncation toward zero; values outside the int range (or not a number) would be undefined, so
        // they are brought to its ends first. Only the low 8 bits are kept.
        constexpr float limit = 2147483520.0f; // the largest float below 2^31
        long long whole = 0;
        // A NaN fails all three tests, value == value included, and leaves whole at 0.
        if (value >= limit)
            whole = static_cast<long long>(limit);
        else if (value <= -limit)
            whole = -static_cast<long long>(limit);
        else if (value == value)
            whole = static_cast<long long>(value);
        // The result wraps instead of saturating: 300.7 gives 300 and then 44, while -1.5 gives -1
        // and then 255. Going through the unsigned type makes the low bits of a negative number
        // well defined.
        return static_cast<std::uint8_t>(static_cast<unsigned long long>(whole) & 0xFFu);
    }

} // namespace Detail

// Position and scale share one strategy type, and so do rotation and opacity, so the compiler does
// not notice when two of them are swapped in a call.
THolder<CActionBase> CFlyAction::Create(THolder<CComponent> target, float duration, VectorStrategy position,
    VectorStrategy scale, FloatStrategy rotation, FloatStrategy opacity, bool ease)
{
    return THolder<CActionBase>(new CFlyAction(std::move(target), duration, std::move(position),
        std::move(scale), std::move(rotation), std::move(opacity), ease));
}

THolder<CActionBase> CFlyAction::CreateMove(
    THolder<CComponent> target, float duration, VectorStrategy position, bool ease)
{
    return Create(std::move(target), duration, std::move(position), DoNothingStrategy<Vector2>::Create(),
        DoNothingStrategy<float>::Create(), DoNothingStrategy<float>::Create(), ease);
}

THolder<CActionBase> CFlyAction::CreateScale(
    THolder<CComponent> target, float duration, VectorStrategy scale, bool ease)
{
    return Create(std::move(target), duration, DoNothingStrategy<Vector2>::Create(), std::move(scale),
        DoNothingStrategy<float>::Create(), DoNothingStrategy<float>::Create(), ease);
}

THolder<CActionBase> CFlyAction::CreateRotate(
    THolder<CComponent> target, float duration, FloatStrategy rotation, bool ease)
{
    return Create(std::move(target), duration, DoNothingStrategy<Vector2>::Create(),
        DoNothingStrategy<Vector2>::Create(), std::move(rotation), DoNothingStrategy<float>::Create(), ease);
}

THolder<CActionBase> CFlyAction::CreateFade(
    THolder<CComponent> target, float duration, FloatStrategy opacity, bool ease)
{
    return Create(std::move(target), duration, DoNothingStrategy<Vector2>::Create(),
        DoNothingStrategy<Vector2>::Create(), DoNothingStrategy<float>::Create(), std::move(opacity), ease);
}

// The target is only stored here; its values are first read in Update.
CFlyAction::CFlyAction(THolder<CComponent> target, float duration, VectorStrategy position,
    VectorStrategy scale, FloatStrategy rotation, FloatStrategy opacity, bool ease)
    : m_ease(ease)
    , m_duration(duration)
    , m_position(std::move(position))
    , m_scale(std::move(scale))
    , m_rotation(std::move(rotation))
    , m_opacity(std::move(opacity))
    , m_target(std::move(target))
{
}

// Defined in this file because the header only forward declares CComponent; here the holder's
// release is compiled with the full type.
CFlyAction::~CFlyAction() = default;

void CFlyAction::Update(const float& dt)
{
    // Computed once, so all channels work from the same progress. The step that finishes the
    // flight still goes on to the writes below, which gives the strategies a call with p = 1.
    const float p = Detail::AdvanceFlight(m_elapsed, m_duration, m_ease, dt, m_finished);
    if (!m_target)
        return;
    // Held for the step, so a strategy cannot pull the target away from under the writes.
    const THolder<CComponent> target = m_target;

    // The pattern for each channel: read the current value into a local, let the strategy change
    // it in place, write it back. With an empty strategy the value just read is written back, so
    // the setters run for channels that are not driven too.
    Vector2 position = target->GetPosition();
    if (m_position)
        m_position->Calc(position, p);
    target->SetPosition(position);

    Vector2 scale = target->GetScale();
    if (m_scale)
        m_scale->Calc(scale, p);
    target->SetScale(scale);

    float rotation = target->GetRotation();
    if (m_rotation)
        m_rotation->Calc(rotation, p);
    target->SetRotation(rotation);

    float opacity = target->GetOpacity();
    if (m_opacity)
        m_opacity->Calc(opacity, p);
    target->SetOpacity(opacity);
}

// The clock and the finished flag keep their values; a later Update would move the clock but write
// nothing.
void CFlyAction::End() { m_target = THolder<CComponent>(); }

THolder<CComponent> CFlyAction::GetTarget() const { return m_target; }

void CFlyAction::SetTarget(THolder<CComponent> target) { m_target = std::move(target); }

THolder<CActionBase> CFlyActionGet::Create(THolder<Getter> getter, float duration, VectorStrategy position,
    VectorStrategy scale, FloatStrategy rotation, FloatStrategy opacity, bool ease)
{
    return THolder<CActionBase>(new CFlyActionGet(std::move(getter), duration, std::move(position),
        std::move(scale), std::move(rotation), std::move(opacity), ease));
}

THolder<CActionBase> CFlyActionGet::CreateMove(
    THolder<Getter> getter, float duration, VectorStrategy position, bool ease)
{
    return Create(std::move(getter), duration, std::move(position), DoNothingStrategy<Vector2>::Create(),
        DoNothingStrategy<float>::Create(), DoNothingStrategy<float>::Create(), ease);
}

THolder<CActionBase> CFlyActionGet::CreateScale(
    THolder<Getter> getter, float duration, VectorStrategy scale, bool ease)
{
    return Create(std::move(getter), duration, DoNothingStrategy<Vector2>::Create(), std::move(scale),
        DoNothingStrategy<float>::Create(), DoNothingStrategy<float>::Create(), ease);
}

THolder<CActionBase> CFlyActionGet::CreateRotate(
    THolder<Getter> getter, float duration, FloatStrategy rotation, bool ease)
{
    return Create(std::move(getter), duration, DoNothingStrategy<Vector2>::Create(),
        DoNothingStrategy<Vector2>::Create(), std::move(rotation), DoNothingStrategy<float>::Create(), ease);
}

THolder<CActionBase> CFlyActionGet::CreateFade(
    THolder<Getter> getter, float duration, FloatStrategy opacity, bool ease)
{
    return Create(std::move(getter), duration, DoNothingStrategy<Vector2>::Create(),
        DoNothingStrategy<Vector2>::Create(), DoNothingStrategy<float>::Create(), std::move(opacity), ease);
}

CFlyActionGet::CFlyActionGet(THolder<Getter> getter, float duration, VectorStrategy position,
    VectorStrategy scale, FloatStrategy rotation, FloatStrategy opacity, bool ease)
    : CFlyAction(THolder<CComponent>(), duration, std::move(position), std::move(scale), std::move(rotation),
        std::move(opacity), ease)
{
    // Add ignores an empty getter, so the event then stays empty and Start sets no target.
    m_getter.Add(std::move(getter));
}

CFlyActionGet::~CFlyActionGet() = default;

void CFlyActionGet::Start()
{
    // Without handlers Invoke would return an empty holder; the check keeps that from replacing
    // the target already set. A getter that itself returns an empty holder does replace it.
    if (!m_getter.IsEmpty())
        SetTarget(m_getter.Invoke());
}

} // namespace Core
