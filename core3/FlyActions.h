#pragma once
// Fly actions: tweens of a component's transform over a fixed duration. Each of the four channels
// (position, scale, rotation, opacity) runs through its own motion strategy (Strategies.h) from a
// progress that goes from 0 to 1, optionally eased with a cosine (slow start, slow end). Every channel
// reads the target's own (local) value and writes back what its strategy made of it, so a do-nothing
// channel leaves the target exactly as it was and parallel flights on one target keep to their channels.
//
// CFlyActionGet asks a getter for its target when it starts; CChangeColorAction tweens the colour of a
// sprite or a label the same way.

#include "core3/Action.h"
#include "core3/Delegate.h"
#include "core3/Event.h"
#include "core3/MathTypes.h"
#include "core3/Strategies.h"

#include <SFML/Graphics/Color.hpp>
#include <cstdint>
#include <utility>

namespace Core {

class CComponent;

namespace Detail {

    // One step of a flight's clock: elapsed += dt, then the progress elapsed / duration, eased when asked,
    // clamped to 1. Sets finished when the progress reaches 1. A duration of 0 or less gives progress 1 at
    // once.
    float AdvanceFlight(float& elapsed, float duration, bool ease, float dt, bool& finished);

    // A colour channel's strategy result as a byte: truncated toward zero to an integer, low 8 bits.
    std::uint8_t ColorChannelByte(float value);

} // namespace Detail

class CFlyAction : public CActionBase {
public:
    using VectorStrategy = THolder<DoBaseStrategy<Vector2>>;
    using FloatStrategy = THolder<DoBaseStrategy<float>>;

    static THolder<CActionBase> Create(THolder<CComponent> target, float duration, VectorStrategy position,
        VectorStrategy scale, FloatStrategy rotation, FloatStrategy opacity, bool ease);
    // One channel driven, do-nothing strategies for the other three.
    static THolder<CActionBase> CreateMove(
        THolder<CComponent> target, float duration, VectorStrategy position, bool ease);
    static THolder<CActionBase> CreateScale(
        THolder<CComponent> target, float duration, VectorStrategy scale, bool ease);
    static THolder<CActionBase> CreateRotate(
        THolder<CComponent> target, float duration, FloatStrategy rotation, bool ease);
    static THolder<CActionBase> CreateFade(
        THolder<CComponent> target, float duration, FloatStrategy opacity, bool ease);

    CFlyAction(THolder<CComponent> target, float duration, VectorStrategy position, VectorStrategy scale,
        FloatStrategy rotation, FloatStrategy opacity, bool ease);
    ~CFlyAction() override;

    // Advances the clock and, when there is a target, writes its four channels for the new progress.
    // Without a target only the clock runs, and the action still finishes on time.
    void Update(const float& dt) override;
    // Lets the target go; it stays where the flight left it.
    void End() override;

    THolder<CComponent> GetTarget() const;
    float GetElapsed() const { return m_elapsed; }

protected:
    void SetTarget(THolder<CComponent> target);

private:
    bool m_ease;
    float m_duration;
    float m_elapsed = 0.0f;
    VectorStrategy m_position;
    VectorStrategy m_scale;
    FloatStrategy m_rotation;
    FloatStrategy m_opacity;
    THolder<CComponent> m_target;
};

// A fly action whose target is asked from a getter when the action starts, so it follows whatever
// component the getter names at that moment rather than when the action was built.
class CFlyActionGet : public CFlyAction {
public:
    using Getter = IDelegate0<THolder<CComponent>>;

    static THolder<CActionBase> Create(THolder<Getter> getter, float duration, VectorStrategy position,
        VectorStrategy scale, FloatStrategy rotation, FloatStrategy opacity, bool ease);
    static THolder<CActionBase> CreateMove(
        THolder<Getter> getter, float duration, VectorStrategy position, bool ease);
    static THolder<CActionBase> CreateScale(
        THolder<Getter> getter, float duration, VectorStrategy scale, bool ease);
    static THolder<CActionBase> CreateRotate(
        THolder<Getter> getter, float duration, FloatStrategy rotation, bool ease);
    static THolder<CActionBase> CreateFade(
        THolder<Getter> getter, float duration, FloatStrategy opacity, bool ease);

    CFlyActionGet(THolder<Getter> getter, float duration, VectorStrategy position, VectorStrategy scale,
        FloatStrategy rotation, FloatStrategy opacity, bool ease);
    ~CFlyActionGet() override;

    // When the getter has handlers, its result becomes the target (an empty result leaves no target).
    void Start() override;

private:
    CResultEvent0<THolder<CComponent>> m_getter;
};

// Tweens the colour of a sprite or a label: alpha, red, green and blue, each through its own float
// strategy that receives the channel's current byte. THolderType is the target's holder type
// (THolder<CSprite>, THolder<CLabel>); the target offers GetColor() → sf::Color and SetColor(sf::Color).
template <class THolderType> class CChangeColorAction : public CActionBase {
public:
    using FloatStrategy = THolder<DoBaseStrategy<float>>;

    static THolder<CActionBase> Create(THolderType target, float duration, FloatStrategy alpha,
        FloatStrategy red, FloatStrategy green, FloatStrategy blue, bool ease)
    {
        return THolder<CActionBase>(new CChangeColorAction(std::move(target), duration, std::move(alpha),
            std::move(red), std::move(green), std::move(blue), ease));
    }

    CChangeColorAction(THolderType target, float duration, FloatStrategy alpha, FloatStrategy red,
        FloatStrategy green, FloatStrategy blue, bool ease)
        : m_ease(ease)
        , m_duration(duration)
        , m_alpha(std::move(alpha))
        , m_red(std::move(red))
        , m_green(std::move(green))
        , m_blue(std::move(blue))
        , m_target(std::move(target))
    {
    }

    void Update(const float& dt) override
    {
        const float p = Detail::AdvanceFlight(m_elapsed, m_duration, m_ease, dt, m_finished);
        if (!m_target)
            return;
        const sf::Color current = m_target->GetColor();
        const std::uint8_t a = Channel(m_alpha, current.a, p);
        const std::uint8_t r = Channel(m_red, current.r, p);
        const std::uint8_t g = Channel(m_green, current.g, p);
        const std::uint8_t b = Channel(m_blue, current.b, p);
        m_target->SetColor(sf::Color(r, g, b, a));
    }

    void End() override { m_target = THolderType(); }

private:
    static std::uint8_t Channel(const FloatStrategy& strategy, std::uint8_t current, float p)
    {
        float value = static_cast<float>(current);
        if (strategy)
            strategy->Calc(value, p);
        return Detail::ColorChannelByte(value);
    }

    bool m_ease;
    float m_duration;
    float m_elapsed = 0.0f;
    FloatStrategy m_alpha;
    FloatStrategy m_red;
    FloatStrategy m_green;
    FloatStrategy m_blue;
    THolderType m_target;
};

} // namespace Core
