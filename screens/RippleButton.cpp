/*
 * Shows a button's caption as a rippling picture with a glow. On the first attachment the caption
 * is rendered into a texture, a sharp and a blurred copy go onto two distortion meshes, and the
 * caption itself is hidden. Each Update moves the vertices of both meshes by blending key frames
 * and adding a sine wobble, which mouse movement over the button kicks up and which then dies
 * down. The fades on entering and leaving run in the button's own action worker.
 */
#include "screens/RippleButton.h"

#include "app/gamedata/DeformAnimations.h"
#include "app/gamedata/StaticDefaults.h"
#include "core3/Bounds.h"
#include "core3/Device.h"
#include "core3/DistortionMesh.h"
#include "core3/FlyActions.h"
#include "core3/Scene.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "core3/TextureResource.h"
#include "sfgfx/Device.h"
#include "sfgfx/Texture.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace {

// Gives 0 to n - 1, so n must be at least 1. The engine is static and is seeded once.
int RandomBelow(int n)
{
    static std::mt19937 engine { std::random_device {}() };
    return std::uniform_int_distribution<int>(0, n - 1)(engine);
}

// What the ripple plays when the game database has no "RippleButton" animation: one still key frame, a
// regular 9 x 3 grid over the caption pad, so the ripple is the sine wobble alone.
std::vector<Core::CDeformFrame> StillGridFrames()
{
    Core::CDeformFrame frame;
    frame.columns = 9;
    frame.rows = 3;
    frame.grid.resize(size_t(frame.columns));
    for (int i = 0; i < frame.columns; ++i) {
        for (int j = 0; j < frame.rows; ++j) {
            // Stored column by column and spread evenly from 0 to the pad's far edge: column 4 of
            // 9 lies at 4 / 8, half the pad's width.
            frame.grid[size_t(i)].push_back(
                { float(CRippleButton::kPadWidth) * float(i) / float(frame.columns - 1),
                    float(CRippleButton::kPadHeight) * float(j) / float(frame.rows - 1) });
        }
    }
    return { frame };
}

// Lowers a value in a straight line and stops at the floor; a value already below the floor is not
// lifted. The speed falls from 2 at 2 * 0.5 = 1 per second, so it is back at 1 after one second.
void Decay(float& value, float floor, float rate, float dt)
{
    if (value > floor)
        value = std::max(floor, value - rate * dt * 0.5f);
}

} // namespace

CRippleButton::CRippleButton() = default;

CRippleButton::~CRippleButton()
{
    if (m_sharpMesh)
        m_sharpMesh->Remove(false);
    if (m_glowMesh)
        m_glowMesh->Remove(false);
    m_sharpMesh = {};
    m_glowMesh = {};
    m_worker.ClearActions();
}

void CRippleButton::Remove(bool unload)
{
    // A pending fade was created with a holder to this button, so the worker is emptied before the
    // button goes.
    m_worker.ClearActions();
    Core::UI::CButton::Remove(unload);
}

void CRippleButton::SetPosition(const Core::Vector2& position)
{
    // Calls the transform's version directly, passing over any between it and this class.
    Core::CTransformParent::SetPosition(position);
}

void CRippleButton::SetVisible(bool visible)
{
    Core::UI::CButton::SetVisible(visible);
    // Once captured, the caption is drawn by the meshes. It is hidden again after the base call,
    // or it could appear on top of its own picture.
    if (m_captured)
        if (const Core::THolder<Core::CComponent> caption = GetText())
            caption->SetVisible(false);
}

void CRippleButton::OnAttached()
{
    Core::UI::CButton::OnAttached();

    // The clickable width is the caption text's width.
    auto hitArea = GetSelf();
    auto caption = GetText();
    if (hitArea && caption) {
        const Core::Bounds text = caption->GetLocalBounds();
        // A text 192 units wide gives an x scale of 3; the height keeps the layout's scale.
        hitArea->SetScale(std::fabs(text.right - text.left) / 64.0f, hitArea->GetScale().y);
    }

    // Each of the three values has a current state, a floor it sinks to and a kick that mouse
    // movement sets. The kick doubles wobble and speed, while the scale's kick equals its floor,
    // so the size stays the same.
    m_scale = m_scaleFloor = m_scaleKick = 1.0f;
    m_wobble = 1.25f;
    m_wobbleFloor = 1.25f;
    m_wobbleKick = 2.5f;
    m_speed = m_speedFloor = 1.0f;
    m_speedKick = 2.0f;

    // Meshes and captured caption are made once; attaching again only resets the values around
    // this block.
    if (!m_sharpMesh) {
        m_frames = FindDeformAnimation(g_gameDatabase, "RippleButton");
        if (m_frames.empty())
            m_frames = StillGridFrames();
        // The first frame's grid size holds for the whole animation.
        const int columns = m_frames.front().columns;
        const int rows = m_frames.front().rows;
        m_sharpMesh = SfmlDistortionMesh::Create(columns, rows);
        m_glowMesh = SfmlDistortionMesh::Create(columns, rows);
        const Core::Bounds bounds = GetBounds();
        const float width = bounds.right - bounds.left;
        const float height = bounds.bottom - bounds.top;
        m_sharpMesh->SetScale(width, height);
        m_glowMesh->SetScale(width + 10.0f, height + 10.0f);
        m_sharpMesh->SetDepth(100);
        m_glowMesh->SetDepth(99);
        m_sharpMesh->SetTextureRect(0.0f, 0.0f, float(kPadWidth), float(kPadHeight));
        m_glowMesh->SetTextureRect(0.0f, 0.0f, float(kPadWidth), float(kPadHeight));
        m_sharpMesh->SetBlendMode(0);
        m_glowMesh->SetBlendMode(4); // the white vertices turn the blurred caption into a glow
        AddChild(m_sharpMesh);
        AddChild(m_glowMesh);
        if (caption)
            CaptureCaption(caption);
    }

    m_cycleLength = 5.0f;
    // A random start between 0 and 2.475, so that several buttons do not ripple in step.
    m_cyclePosition = float(RandomBelow(100)) * 5.0f / 200.0f;
    m_wobbleClock = float(RandomBelow(30));
    m_lastMouse = {};
    // A step of zero places the vertices before the first real update.
    UpdateRipple(0.0f);
    SetOpacity(kRestOpacity);
}

void CRippleButton::CaptureCaption(Core::THolder<Core::CComponent> caption)
{
    // Without a graphics device there is nothing to render into: the caption then stays as it is.
    if (!sf::priv::deviceState().device)
        return;
    const Core::THolder<Core::CScene> home = caption->GetScene();
    const Core::THolder<Core::CScene> scene = Core::CScene::Create();
    // Alone in a scene of its own, the caption is rendered without anything around it. Its old
    // scene and position are put back at the end, whether or not the capture worked.
    caption->SetScene(scene);
    const Core::Bounds bounds = caption->GetBounds();
    const Core::Vector2 at = caption->GetPosition();
    // Brings the caption's top left corner to the origin: with a left edge at 300, a position of
    // 350 becomes 50.
    caption->SetPosition(at.x - bounds.left, at.y - bounds.top);
    std::string name;
    try {
        name = Core::WideToUtf8(GetName());
    } catch (const std::exception&) {
        // A name that cannot be converted does not stop the capture.
        name.clear();
    }
    const auto rendered = Core::CDevice::Instance().RenderToTexture(scene, name, 1);
    sf::Texture* texture = rendered && rendered->GetSheet() ? rendered->GetSheet()->GetTexture() : nullptr;
    if (texture && texture->getSize().x > 0 && texture->getSize().y > 0) {
        const sf::Image picture = texture->copyToImage();
        auto* blurred = new sf::Image(picture);
        BlurImage(*blurred);
        const Core::Bounds rect(bounds.left, bounds.right, bounds.top, bounds.bottom);
        const auto glow = Core::CTextureResource::Create(name + "_blur", rect, 1);
        const auto sharp = Core::CTextureResource::Create(name + "1111", rect, 1);
        if (glow && glow->GetSheet() && sharp && sharp->GetSheet()) {
            // From here on the sheets hold the images; in the other branch no sheet has received
            // the blurred one, so it is deleted there.
            glow->GetSheet()->SetImage(blurred);
            sharp->GetSheet()->SetImage(new sf::Image(picture));
            m_sharpMesh->SetSheet(sharp->GetSheet());
            m_glowMesh->SetSheet(glow->GetSheet());
            m_sharpMesh->SetTextureRect(0.0f, 0.0f, float(kPadWidth), float(kPadHeight));
            m_glowMesh->SetTextureRect(0.0f, 0.0f, float(kPadWidth), float(kPadHeight));
            // Hidden only after both meshes have their pictures, so a failure on the way leaves
            // the ordinary caption on show.
            caption->SetVisible(false);
            m_captured = true;
        } else {
            delete blurred;
        }
    }
    caption->SetPosition(at);
    scene->Clear();
    caption->SetScene(home);
}

void CRippleButton::HandleInput(const Core::Vector2& mousePosition)
{
    // Kept for UpdateRipple, which detects movement by comparing it with m_lastMouse.
    m_mouse = mousePosition;
    Core::UI::CButton::HandleInput(mousePosition);
}

void CRippleButton::Update(const float& dt)
{
    Core::UI::CButton::Update(dt);
    UpdateRipple(dt);
    m_worker.UpdateActions(dt);
}

void CRippleButton::PlayStateClip1() { }

// After the mouse has left once, a kicked wobble settles at 1.5 instead of 1.25, until OnAttached
// resets the floor.
void CRippleButton::PlayStateClip2() { m_wobbleFloor = 1.5f; }

void CRippleButton::OnMouseEnter()
{
    PlayStateClip1();
    // Goes straight to CControlBase, so any handling of this event in CButton is passed over.
    Core::UI::CControlBase::OnMouseEnter();
    FadeTo(1.0f);
}

void CRippleButton::OnMouseLeave()
{
    PlayStateClip2();
    Core::UI::CControlBase::OnMouseLeave();
    FadeTo(kRestOpacity);
}

void CRippleButton::FadeTo(float opacity)
{
    // Drops a running fade, so that two fades do not pull at the opacity together; the new one
    // starts from the present opacity.
    m_worker.ClearActions();
    const float from = GetParent() ? GetGlobalOpacity() : GetOpacity();
    m_worker.AddAction(Core::CFlyAction::CreateFade(Core::THolder<Core::CComponent>(this), kFadeTime,
        Core::DoLineStrategy<float>::Create(from, opacity), false));
}

void CRippleButton::UpdateRipple(const float& dt)
{
    // Only movement kicks the ripple; under a resting mouse it dies down.
    if (IsHovered() && (m_mouse.x != m_lastMouse.x || m_mouse.y != m_lastMouse.y)) {
        m_scale = m_scaleKick;
        m_wobble = m_wobbleKick;
        m_speed = m_speedKick;
        m_lastMouse = m_mouse;
    }
    if (!m_sharpMesh || !m_glowMesh || m_frames.empty())
        return;

    if (m_cycleLength <= m_cyclePosition)
        m_cyclePosition = 0.0f;
    m_cyclePosition += m_speed * dt;
    m_wobbleClock += dt;

    Decay(m_speed, m_speedFloor, m_speedKick, dt);
    Decay(m_wobble, m_wobbleFloor, m_wobbleKick, dt);
    Decay(m_scale, m_scaleFloor, m_scaleKick, dt);

    float f = m_cyclePosition / m_cycleLength;
    // The last step can overshoot the end of the cycle. Such a frame is drawn as the start, and
    // the next call resets the position.
    if (f > 1.0f)
        f = 0.0f;

    // Finds the last key frame before f, which requires the frames to be sorted by time. With
    // times 0, 0.5 and 1 and f = 0.6, g is 1 and frames 1 and 2 are blended with c = 0.1 / 0.5 =
    // 0.2. Before the first frame or after the last, both indices clamp to the same frame.
    const int count = int(m_frames.size());
    int g = -1;
    for (const auto& frame : m_frames) {
        if (!(f > frame.time))
            break;
        ++g;
    }
    if (g == count - 1 && f > m_frames.back().time)
        g = count;
    const int a = std::clamp(g, 0, count - 1);
    const int b = std::clamp(g + 1, 0, count - 1);
    const auto& frameA = m_frames[size_t(a)];
    const auto& frameB = m_frames[size_t(b)];
    // Equal times, as when both indices name one frame, would divide by zero.
    const float c = frameA.time == frameB.time ? 0.0f : (f - frameA.time) / (frameB.time - frameA.time);

    const int columns = m_frames.front().columns;
    const int rows = m_frames.front().rows;
    const Core::Vector2 own = GetScale();
    const float t = m_wobbleClock;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            auto point = [&](const Core::CDeformFrame& frame) -> Core::Vector2 {
                // A frame with a smaller grid than the first yields (0, 0) for the points it
                // lacks.
                if (size_t(i) < frame.grid.size() && size_t(j) < frame.grid[size_t(i)].size())
                    return frame.grid[size_t(i)][size_t(j)];
                return {};
            };
            const Core::Vector2 pa = point(frameA);
            const Core::Vector2 pb = point(frameB);
            // Each column is one radian further in phase, so the wave runs across the caption. For
            // y the phase uses whole-number division, so i + j = 2 and 3 move together.
            const float x
                = own.x * m_scale * (m_wobble * std::sin(5.0f * t + float(i)) + (1.0f - c) * pa.x + c * pb.x);
            const float y = own.y * m_scale
                * (m_wobble * std::cos(5.0f * t + float((i + j) / 2)) + (1.0f - c) * pa.y + c * pb.y);
            m_sharpMesh->SetVertexPosition(i, j, x, y, SfmlDistortionMesh::Absolute);
            m_glowMesh->SetVertexPosition(i, j, x, y, SfmlDistortionMesh::Absolute);
        }
    }
}

// Blurs the rows and then the columns with the same one-dimensional weights, which gives the full
// two-dimensional blur with far fewer samples per pixel.
void CRippleButton::BlurImage(sf::Image& image)
{
    constexpr int kTaps = 19;
    constexpr int kCentre = 9;
    std::array<float, kTaps> weights {};
    weights[kCentre] = 1.0f;
    for (int i = 1; i <= 8; ++i) {
        // A Gaussian with a deviation of 3 pixels (18 = 2 * 3 * 3): a neighbour weighs about 0.95,
        // a pixel 8 away about 0.03.
        const float w = std::exp(-float(i * i) / 18.0f);
        weights[size_t(kCentre - i)] = w;
        weights[size_t(kCentre + i)] = w;
    }
    // Limits the work to the caption pad and keeps getPixel inside a smaller picture.
    const int width = std::min<int>(kPadWidth, int(image.getSize().x));
    const int height = std::min<int>(kPadHeight, int(image.getSize().y));

    // One pass along a line of n pixels read and written through get/set.
    auto pass = [&](int n, auto get, auto set) {
        // Results are collected apart from the image, so that each pixel is computed from
        // neighbours this pass has not yet changed.
        std::vector<sf::Color> out(size_t(std::max(n, 0)));
        for (int p = 0; p < n; ++p) {
            double sum[4] = {};
            double weightSum = 0.0;
            for (int k = 0; k < kTaps; ++k) {
                const int q = p - kCentre + k;
                // Samples beyond the ends are left out. Dividing by the weights actually used
                // makes up for them, so a line of 255 stays 255 up to its edge.
                if (q < 0 || q >= n)
                    continue;
                const sf::Color px = get(q);
                const double w = weights[size_t(k)];
                sum[0] += w * px.r;
                sum[1] += w * px.g;
                sum[2] += w * px.b;
                sum[3] += w * px.a;
                weightSum += w;
            }
            // Truncated; the small bias keeps rounding errors from taking one off an exact value.
            auto channel = [&](int c) { return sf::Uint8(std::min(255.0, sum[c] / weightSum + 1e-6)); };
            out[size_t(p)] = sf::Color(channel(0), channel(1), channel(2), channel(3));
        }
        for (int p = 0; p < n; ++p)
            set(p, out[size_t(p)]);
    };
    for (int y = 0; y < height; ++y) {
        pass(
            width, [&](int x) { return image.getPixel(unsigned(x), unsigned(y)); },
            [&](int x, sf::Color c) { image.setPixel(unsigned(x), unsigned(y), c); });
    }
    // Must follow the row pass, since it reads the pixels that pass has written.
    for (int x = 0; x < width; ++x) {
        pass(
            height, [&](int y) { return image.getPixel(unsigned(x), unsigned(y)); },
            [&](int y, sf::Color c) { image.setPixel(unsigned(x), unsigned(y), c); });
    }
}
