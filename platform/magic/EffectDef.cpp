/*
 * Evaluates key-framed curves at a moment of a particle's life. Both At methods handle an empty
 * key list themselves and leave the search to Sample, passing it their own way to mix two values.
 */
#include "platform/magic/EffectDef.h"

#include <cmath>

namespace Magic {

namespace {

    // Needs at least one key, since front() and back() are read unchecked.
    template <typename Keys, typename Mix>
    auto Sample(const Keys& keys, float t, Mix mix) -> decltype(keys.front().second)
    {
        if (t <= keys.front().first)
            return keys.front().second;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            // Strictly less, so keys (0.5, 1) and (0.5, 0) after an earlier key make a step: t =
            // 0.5 already gives 0.
            if (t < keys[i].first) {
                const float span = keys[i].first - keys[i - 1].first;
                const float f = span > 0.0f ? (t - keys[i - 1].first) / span : 1.0f;
                return mix(keys[i - 1].second, keys[i].second, f);
            }
        }
        return keys.back().second;
    }

}

float Curve::At(float t) const
{
    if (keys.empty())
        return 0.0f;
    return Sample(keys, t, [](float a, float b, float f) { return a + (b - a) * f; });
}

std::uint32_t ColorCurve::At(float t) const
{
    if (keys.empty())
        return 0xFFFFFFu;
    return Sample(keys, t, [](std::uint32_t a, std::uint32_t b, float f) {
        std::uint32_t out = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            const float ca = static_cast<float>((a >> shift) & 0xFFu);
            const float cb = static_cast<float>((b >> shift) & 0xFFu);
            // Mixing per channel stops carries between colours: black to 0xFF0000 halfway gives
            // 127.5, rounded to 0x80.
            out |= static_cast<std::uint32_t>(std::lround(ca + (cb - ca) * f)) << shift;
        }
        return out;
    });
}

}
