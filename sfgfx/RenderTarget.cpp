/*
 * Collects vertex arrays in the device's locked vertex buffer and submits them in batches. draw
 * splits an array into pieces that fit, drawChunk brings texture, view and blend mode up to date
 * and appends the vertices, and flushBatch unlocks, draws and locks again. The buffer and its
 * primitive count sit in the shared device state, while each target keeps its own record of what
 * it last bound. That record is only valid if forgetDeviceState runs whenever the target opens a
 * frame.
 */
#include "sfgfx/RenderTarget.h"

#include "sfgfx/Device.h"
#include "sfgfx/Texture.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace sf {

namespace priv {

    // With final true the buffer stays unlocked afterwards, so draws are ignored until something
    // locks it again. The view matrix is set even when no buffer is locked.
    void flushBatch(bool final)
    {
        DeviceState& s = deviceState();
        if (!s.device)
            return;
        s.viewMatrix = {};
        s.viewMatrix._11 = s.viewMatrix._22 = s.viewMatrix._33 = s.viewMatrix._44 = 1.f;
        // Direct3D multiplies row vectors, so the fourth row holds the translation: (10, 20)
        // becomes (10.5, 20.5) before projection.
        if (s.options.viewHalfPixelOffset)
            s.viewMatrix._41 = s.viewMatrix._42 = 0.5f;
        s.device->SetTransform(D3DTS_VIEW, &s.viewMatrix);
        if (!s.lockedVertices)
            return;
        // Direct3D cannot draw from a buffer that is still locked, so the unlock has to come
        // first.
        s.vertexBuffer->Unlock();
        const unsigned count = s.batchPrimitiveCount;
        if (count > 0) {
            switch (s.batchVerticesPerPrimitive) {
            case 2:
                s.device->DrawPrimitive(D3DPT_LINELIST, 0, count);
                break;
            case 3:
                s.device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, count);
                break;
            case 4:
                // Each quad is four vertices drawn as two indexed triangles: 10 quads use 40
                // vertices and 20 triangles.
                s.device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 4 * count, 0, 2 * count);
                break;
            default:
                break;
            }
            s.batchPrimitiveCount = 0;
        }
        void* data = nullptr;
        // Discarding hands back fresh memory, so writing can go on while the device still reads
        // the vertices just submitted. If the lock fails the pointer becomes null, and drawChunk
        // tests for that.
        if (final || FAILED(s.vertexBuffer->Lock(0, 0, &data, D3DLOCK_DISCARD)))
            s.lockedVertices = nullptr;
        else
            s.lockedVertices = static_cast<unsigned char*>(data);
    }

} // namespace priv

inline namespace md3 {

    namespace {
        // Nothing known about what the device has bound: the next draw binds whatever it needs.
        constexpr Uint64 unknownTexture = std::numeric_limits<Uint64>::max();
        // Matches none of the Blend constants, which run from 0 to 4, so the comparison in
        // drawChunk fails and the mode is set again.
        constexpr int unknownBlendMode = -1;

        struct BlendSetting {
            DWORD source, destination, colourOperation;
        };

        // The result is source colour times the first factor plus target colour times the second.
        // With BlendAlpha and an alpha of 0.25 that is a quarter of the new colour and three
        // quarters of the old. An unlisted mode falls back to alpha blending.
        BlendSetting blendSetting(int blendMode)
        {
            switch (blendMode) {
            case BlendAdd:
                return { D3DBLEND_SRCALPHA, D3DBLEND_ONE, D3DTOP_MODULATE };
            case BlendMultiply:
                return { D3DBLEND_DESTCOLOR, D3DBLEND_ZERO, D3DTOP_MODULATE };
            case BlendNone:
                return { D3DBLEND_ONE, D3DBLEND_ZERO, D3DTOP_MODULATE };
            case BlendAlphaAdd:
                return { D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, D3DTOP_ADD };
            case BlendAlpha:
            default:
                return { D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, D3DTOP_MODULATE };
            }
        }
    } // namespace

    RenderTarget::RenderTarget() = default;
    RenderTarget::~RenderTarget() = default;

    void RenderTarget::clear(const Color& color)
    {
        IDirect3DDevice9* device = priv::deviceState().device;
        if (!device)
            return;
        // The flags name only the colour target, so the depth and stencil values at the end have
        // no effect.
        device->Clear(0, nullptr, D3DCLEAR_TARGET, D3DCOLOR_ARGB(color.a, color.r, color.g, color.b), 1.f, 0);
    }

    void RenderTarget::setView(const View& view)
    {
        // Nothing reaches the device here: the next drawChunk flushes what was batched under the
        // old view, then applies this one. RenderWindow::onResize sets the same view again just to
        // have its viewport recomputed from the new size.
        m_view = view;
        m_viewChanged = true;
    }

    const View& RenderTarget::getView() const { return m_view; }

    // The view's viewport is in fractions of the target. Positions are rounded and sizes cut off:
    // on a width of 801, a right half starts at 401 and is 400 wide, ending exactly at 801.
    IntRect RenderTarget::getViewport(const View& view) const
    {
        const float width = static_cast<float>(getSize().x);
        const float height = static_cast<float>(getSize().y);
        const FloatRect& r = view.getViewport();
        return IntRect(static_cast<int>(0.5f + width * r.left), static_cast<int>(0.5f + height * r.top),
            static_cast<int>(width * r.width), static_cast<int>(height * r.height));
    }

    Vector2f RenderTarget::convertCoords(const Vector2i& point, const View& view) const
    {
        const IntRect v = getViewport(view);
        // Pixels become -1..1 with y pointing up, which the inverse view transform then takes to
        // world coordinates. In an 800x600 viewport at the origin, (200, 150) gives (-0.5, 0.5).
        const float x = -1.f + 2.f * static_cast<float>(point.x - v.left) / static_cast<float>(v.width);
        const float y = 1.f - 2.f * static_cast<float>(point.y - v.top) / static_cast<float>(v.height);
        return view.getInverseTransform().transformPoint(x, y);
    }

    void RenderTarget::initialize()
    {
        // getSize is virtual, so the derived class must know its size by now.
        const Vector2u size = getSize();
        m_defaultView.reset(FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y)));
        m_view = m_defaultView;
    }

    void RenderTarget::forgetDeviceState()
    {
        m_lastTextureId = unknownTexture;
        m_lastBlendMode = unknownBlendMode;
        m_viewChanged = true;
    }

    void RenderTarget::draw(
        const Vertex* vertices, unsigned count, int verticesPerPrimitive, const RenderStates& states)
    {
        if (!vertices || count == 0 || !priv::deviceState().lockedVertices
            || (verticesPerPrimitive != 2 && verticesPerPrimitive != 3 && verticesPerPrimitive != 4))
            return;
        // An array larger than the vertex buffer goes in whole primitives that fit.
        const unsigned perPrimitive = static_cast<unsigned>(verticesPerPrimitive);
        // Rounded down so that no primitive is split between two pieces: a capacity of 1000
        // vertices would give 999 for triangles.
        const unsigned chunk = priv::vertexBufferVertices / perPrimitive * perPrimitive;
        while (count > chunk) {
            drawChunk(vertices, chunk, verticesPerPrimitive, states);
            vertices += chunk;
            count -= chunk;
        }
        drawChunk(vertices, count, verticesPerPrimitive, states);
    }

    void RenderTarget::drawChunk(
        const Vertex* vertices, unsigned count, int verticesPerPrimitive, const RenderStates& states)
    {
        priv::DeviceState& s = priv::deviceState();
        if (!s.lockedVertices)
            return;
        const unsigned perPrimitive = static_cast<unsigned>(verticesPerPrimitive);
        // Ids from nextCacheId start at 1, which leaves 0 to mean no texture.
        const Uint64 id = states.texture ? states.texture->m_cacheId : 0;
        // The waiting primitives must be drawn before any state below changes, or they would come
        // out with the new texture, view or blend mode. After the flush the batch is empty, and a
        // piece from draw fits.
        if (id != m_lastTextureId || m_viewChanged || states.blendMode != m_lastBlendMode
            || s.batchPrimitiveCount + count >= priv::vertexBufferVertices / perPrimitive)
            priv::flushBatch(false);
        // Checked again because the flush may have failed to lock the buffer.
        if (!s.lockedVertices)
            return;
        if (id != m_lastTextureId) {
            Texture::bind(states.texture);
            m_lastTextureId = id;
        }
        if (m_viewChanged)
            applyCurrentView();
        s.batchVerticesPerPrimitive = verticesPerPrimitive;
        if (states.blendMode != m_lastBlendMode)
            applyBlendMode(states.blendMode);

        // Starts just behind the batched primitives: with 5 triangles waiting, the first free
        // vertex is number 15.
        unsigned char* out
            = s.lockedVertices + std::size_t(priv::vertexStride) * perPrimitive * s.batchPrimitiveCount;
        for (unsigned i = 0; i < count; ++i, out += priv::vertexStride) {
            const Vertex& vertex = vertices[i];
            const float position[3] = { vertex.position.x, vertex.position.y, 0.f };
            const D3DCOLOR colour
                = D3DCOLOR_ARGB(vertex.color.a, vertex.color.r, vertex.color.g, vertex.color.b);
            const float texel[2] = { vertex.texCoords.x, vertex.texCoords.y };
            // The layout is position at byte 0, colour at 12 and texel coordinates at 16. It has
            // to agree with the vertex format the device is given.
            std::memcpy(out, position, sizeof position);
            std::memcpy(out + 12, &colour, sizeof colour);
            std::memcpy(out + 16, texel, sizeof texel);
        }
        // Vertices left over from an incomplete primitive are not counted, so the next draw writes
        // over them.
        s.batchPrimitiveCount += count / perPrimitive;
    }

    void RenderTarget::applyCurrentView()
    {
        priv::DeviceState& s = priv::deviceState();
        const IntRect r = getViewport(m_view);
        const D3DVIEWPORT9 viewport { static_cast<DWORD>(r.left), static_cast<DWORD>(r.top),
            static_cast<DWORD>(r.width), static_cast<DWORD>(r.height), 0.f, 1.f };
        s.device->SetViewport(&viewport);
        const float* matrix = m_view.getTransform().getMatrix();
        // SFML stores columns for column vectors and Direct3D rows for row vectors, which is the
        // same order in memory, so no transposing is needed.
        std::memcpy(&s.projectionMatrix.m[0][0], matrix, 16 * sizeof(float));
        s.device->SetTransform(D3DTS_PROJECTION, &s.projectionMatrix);
        m_viewChanged = false;
    }

    void RenderTarget::applyBlendMode(int blendMode)
    {
        IDirect3DDevice9* device = priv::deviceState().device;
        const BlendSetting setting = blendSetting(blendMode);
        device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
        device->SetRenderState(D3DRS_SRCBLEND, setting.source);
        device->SetRenderState(D3DRS_DESTBLEND, setting.destination);
        device->SetTextureStageState(0, D3DTSS_COLOROP, setting.colourOperation);
        m_lastBlendMode = blendMode;
    }

} // namespace md3
} // namespace sf
