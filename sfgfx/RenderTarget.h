#pragma once

// What can be drawn on: clearing, the current view and its viewport and projection, and drawing vertex
// arrays. Vertices are batched into the device's dynamic vertex buffer and drawn together when the
// texture, the blend mode or the view changes, when the buffer is full, and at the end of the frame.

#include "sfgfx/RenderStates.h"

#include <SFML/Config.hpp>
#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/Graphics/View.hpp>

namespace sf {
inline namespace md3 {

    class RenderTarget {
    public:
        virtual ~RenderTarget();
        RenderTarget(const RenderTarget&) = delete;
        RenderTarget& operator=(const RenderTarget&) = delete;

        virtual Vector2u getSize() const = 0;
        // Opens a frame on this target / closes it.
        virtual void activate() = 0;
        virtual void display() = 0;

        void clear(const Color& color = Color(0, 0, 0, 255));
        void setView(const View& view);
        const View& getView() const;
        IntRect getViewport(const View& view) const;
        // A window pixel to world coordinates under the view.
        Vector2f convertCoords(const Vector2i& point, const View& view) const;
        // verticesPerPrimitive: 2 lines, 3 triangles, 4 quads.
        void draw(const Vertex* vertices, unsigned count, int verticesPerPrimitive,
            const RenderStates& states = RenderStates::Default);

    protected:
        RenderTarget();
        // The default view and the current view become (0, 0, width, height).
        void initialize();
        // Called when this target opens a frame: another target may have changed the device's texture,
        // blend mode or view since this one last drew, and a device reset clears them all.
        void forgetDeviceState();

    private:
        void drawChunk(
            const Vertex* vertices, unsigned count, int verticesPerPrimitive, const RenderStates& states);
        void applyCurrentView();
        void applyBlendMode(int blendMode);

        View m_defaultView;
        View m_view;
        bool m_viewChanged = true;
        int m_lastBlendMode = BlendAlpha;
        Uint64 m_lastTextureId = 0;
    };

} // namespace md3
} // namespace sf
