#pragma once
// The main menu's button: its caption drawn through two animated distortion meshes, a sharp copy that
// wobbles like a reflection on water and a larger blurred glow behind it. It rests at half opacity,
// fades to full opacity while hovered, and every mouse movement over it stirs the water for about a
// second. The generated menu buttons derive from it and supply the hit area (GetSelf), the caption
// (GetText) and the fill sprite (GetBack).

#include "core3/Action.h"
#include "core3/DeformGrid.h"
#include "core3/DistortionMesh.h"
#include "core3/MathTypes.h"
#include "core3/UI/Button.h"

#include <vector>

namespace sf {
class Image;
}

class CRippleButton : public Core::UI::CButton {
public:
    static constexpr float kRestOpacity = 0.5f;
    static constexpr float kFadeTime = 0.2f;
    static constexpr int kPadWidth = 320;
    static constexpr int kPadHeight = 70;

    CRippleButton();
    ~CRippleButton() override;

    // The caption drawn through the ripple, and the fill sprite behind it.
    virtual Core::THolder<Core::CComponent> GetText() { return {}; }
    virtual Core::THolder<Core::CComponent> GetBack() { return {}; }

    using Core::CTransformParent::SetPosition;
    void SetPosition(const Core::Vector2& position);

    // Ends the hover fades (they hold the button) before the button leaves its parent.
    void Remove(bool unload) override;
    // Shows or hides the button with its parts; a caption already rendered into the ripple stays hidden,
    // as the ripple draws it.
    void SetVisible(bool visible) override;
    void OnAttached() override;
    void OnMouseEnter() override;
    void OnMouseLeave() override;
    void HandleInput(const Core::Vector2& mousePosition) override;
    void Update(const float& dt) override;
    void PlayStateClip1() override;
    void PlayStateClip2() override;

    void UpdateRipple(const float& dt);
    // A separable Gaussian blur (19 taps) over the 320 x 70 pad at the image's top left; pixels outside
    // the image count as missing taps.
    static void BlurImage(sf::Image& image);

    float GetWobbleAmplitude() const { return m_wobble; }
    float GetWobbleFloor() const { return m_wobbleFloor; }
    float GetCycleSpeed() const { return m_speed; }
    float GetCyclePosition() const { return m_cyclePosition; }
    Core::THolder<SfmlDistortionMesh> GetSharpMesh() const { return m_sharpMesh; }
    Core::THolder<SfmlDistortionMesh> GetGlowMesh() const { return m_glowMesh; }

private:
    void FadeTo(float opacity);
    // Renders the caption once into the sharp and the blurred glow picture and hides it.
    void CaptureCaption(Core::THolder<Core::CComponent> caption);

    Core::CActionWorker m_worker;
    Core::THolder<SfmlDistortionMesh> m_sharpMesh;
    Core::THolder<SfmlDistortionMesh> m_glowMesh;
    std::vector<Core::CDeformFrame> m_frames;
    float m_cycleLength = 5.0f;
    float m_cyclePosition = 0.0f;
    float m_scale = 1.0f;
    float m_wobble = 1.25f;
    float m_speed = 1.0f;
    float m_scaleFloor = 1.0f;
    float m_wobbleFloor = 1.25f;
    float m_speedFloor = 1.0f;
    float m_scaleKick = 1.0f;
    float m_wobbleKick = 2.5f;
    float m_speedKick = 2.0f;
    float m_wobbleClock = 0.0f;
    Core::Vector2 m_mouse {};
    bool m_captured = false;
    Core::Vector2 m_lastMouse {};
};
