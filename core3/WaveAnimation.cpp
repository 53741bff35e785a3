/*
 * Bends a picture by rewriting the offset and colour of each mesh vertex on every Update. The
 * constructor builds the mesh, binds it to the texture's sheet and adds it as a child. StartFade
 * only resets the fade state; Update advances phase and fade by the same step and scales the
 * amplitude by the result.
 */
#include "core3/WaveAnimation.h"

#include "core3/DistortionMesh.h"
#include "core3/TextureResource.h"

#include <algorithm>
#include <cmath>

Core::THolder<CWaveAnim> CWaveAnim::Create(Core::THolder<Core::CTextureResource> texture)
{
    Core::THolder<CWaveAnim> wave(new CWaveAnim(texture));
    wave->Init();
    return wave;
}

CWaveAnim::CWaveAnim(Core::THolder<Core::CTextureResource> texture)
    : m_texture(texture)
    , m_mesh(SfmlDistortionMesh::Create(kSide, kSide))
{
    if (m_texture) {
        m_mesh->SetSheet(m_texture->GetSheet());
        const Core::Bounds& rect = m_texture->GetRect();
        const float width = rect.right - rect.left;
        const float height = rect.bottom - rect.top;
        if (width > 0.0f && height > 0.0f)
            m_mesh->SetTextureRect(0.0f, 0.0f, std::fabs(width), std::fabs(height));
    }
    AddChild(m_mesh);
}

CWaveAnim::~CWaveAnim() = default;

Core::THolder<SfmlDistortionMesh> CWaveAnim::GetMesh() const { return m_mesh; }

void CWaveAnim::SetBlendMode(int blendMode) { m_mesh->SetBlendMode(blendMode); }

void CWaveAnim::StartFade(float duration)
{
    m_fadeDuration = duration;
    m_fadeElapsed = 0.0f;
    m_fadeFactor = 1.0f;
}

void CWaveAnim::Update(const float& dt)
{
    const float d = m_speed * dt;
    const float opacity = GetGlobalOpacity();
    // Clamped first because converting a float outside 0 to 255 to a byte is undefined; 0.5 gives
    // 127.
    const auto alpha = sf::Uint8(std::clamp(opacity * 255.0f, 0.0f, 255.0f));
    m_phase += d;
    if (m_fadeDuration != 0.0f && m_fadeElapsed < m_fadeDuration) {
        m_fadeElapsed += d;
        // Stopping at the duration ends the factor at exactly 0; a negative one would turn the
        // waves over. With duration 2 and a step of 0.5 the factor becomes 0.75.
        if (m_fadeElapsed > m_fadeDuration)
            m_fadeElapsed = m_fadeDuration;
        m_fadeFactor = 1.0f - m_fadeElapsed / m_fadeDuration;
    }
    const float amplitude = m_amplitude * m_fadeFactor;
    const double twicePhase = double(m_phase) * 2.0;
    const sf::Color colour(m_colour.r, m_colour.g, m_colour.b, alpha);
    for (int i = 0; i < m_rows; ++i) {
        for (int j = 0; j < m_columns; ++j) {
            // The sideways offset is the same in every row, while the vertical one also shifts by
            // half a radian per row. At phase 0 the first vertex moves by (0, amplitude).
            const float x = float(std::sin(twicePhase + j)) * amplitude;
            const float y = float(std::cos(twicePhase + 0.5 * (i + j))) * amplitude;
            m_mesh->SetVertexPosition(j, i, x, y, SfmlDistortionMesh::OffsetFromGrid);
            m_mesh->SetVertexColor(j, i, colour);
        }
    }
}
