#pragma once

// How a vertex array is drawn: blend mode (an int), transform (carried, not applied: vertices arrive in
// world coordinates), texture and shader (carried, not used).

#include <SFML/Graphics/Transform.hpp>

namespace sf {
inline namespace md3 {

    class Texture;

    constexpr int BlendAlpha = 0;
    constexpr int BlendAdd = 1;
    constexpr int BlendMultiply = 2;
    constexpr int BlendNone = 3;
    // Alpha blending with the texture colour added to the vertex colour.
    constexpr int BlendAlphaAdd = 4;

    struct RenderStates {
        RenderStates() = default;
        RenderStates(int theBlendMode)
            : blendMode(theBlendMode)
        {
        }
        RenderStates(const Transform& theTransform)
            : transform(theTransform)
        {
        }
        RenderStates(const Texture* theTexture)
            : texture(theTexture)
        {
        }
        RenderStates(int theBlendMode, const Transform& theTransform, const Texture* theTexture,
            const void* theShader = nullptr)
            : blendMode(theBlendMode)
            , transform(theTransform)
            , texture(theTexture)
            , shader(theShader)
        {
        }

        static const RenderStates Default;

        int blendMode = BlendAlpha;
        Transform transform;
        const Texture* texture = nullptr;
        const void* shader = nullptr;
    };

} // namespace md3
} // namespace sf
