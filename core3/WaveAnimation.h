#pragma once
// Makes a picture ripple like water: the picture is drawn through a 16 x 16 distortion mesh whose
// vertices move on sine and cosine waves that travel with time. The owner places it like any container
// and calls Update once per frame.

#include "core3/Container.h"

#include <SFML/Graphics/Color.hpp>

namespace Core {
class CTextureResource;
}

class SfmlDistortionMesh;

class CWaveAnim : public Core::CContainer {
public:
    static constexpr int kSide = 16;

    // The mesh spans the texture's sheet; a texture with a non-empty rectangle shows the top-left part
    // of the sheet of the rectangle's size instead.
    static Core::THolder<CWaveAnim> Create(Core::THolder<Core::CTextureResource> texture);

    explicit CWaveAnim(Core::THolder<Core::CTextureResource> texture);
    ~CWaveAnim() override;

    // phase += speed x dt; every vertex (column j, row i) is moved from its grid point by
    // (sin(2 phase + j), cos(2 phase + (i + j) / 2)) x amplitude x fade factor and takes the colour with
    // the animation's opacity as drawn as its alpha. A running fade advances by speed x dt too.
    void Update(const float& dt);
    // Over the next duration (in phase units, so at the wave speed) the waves flatten out linearly and
    // then stay flat.
    void StartFade(float duration);
    void SetColor(sf::Color colour) { m_colour = colour; }
    void SetBlendMode(int blendMode);
    void SetSpeed(float speed) { m_speed = speed; }
    void SetAmplitude(float amplitude) { m_amplitude = amplitude; }

    float GetPhase() const { return m_phase; }
    float GetSpeed() const { return m_speed; }
    float GetAmplitude() const { return m_amplitude; }
    float GetFadeFactor() const { return m_fadeFactor; }
    Core::THolder<SfmlDistortionMesh> GetMesh() const;

private:
    Core::THolder<Core::CTextureResource> m_texture;
    Core::THolder<SfmlDistortionMesh> m_mesh;
    int m_rows = kSide;
    int m_columns = kSide;
    float m_phase = 0.0f;
    float m_speed = 1.0f;
    float m_amplitude = 1.5f;
    float m_fadeDuration = 0.0f;
    float m_fadeElapsed = 0.0f;
    float m_fadeFactor = 1.0f;
    sf::Color m_colour = sf::Color(255, 255, 255, 255);
};
