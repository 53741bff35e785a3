/*
 * Times, fades and positions a hint that hangs from a screen, and adapts it to the maker interface
 * through which controls use it. Create obtains the hint from a factory and Setup attaches it,
 * still transparent; from then on Update counts down the delay, calls Show when the fade starts
 * and raises the opacity. Show takes a global point from the pointer, shifts it according to the
 * placement mode and converts it to the parent's coordinates. SetText stands apart from this path:
 * it replaces the label's text and has LayoutFrame refit the frame parts.
 */
#include "core3/UI/ToolTip.h"

#include "core3/Device.h"
#include "core3/DrawableBase.h"
#include "core3/Label.h"
#include "core3/Registry/ContainerR.h"
#include "core3/Scene.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ToolTipMaker.h"

#include <cmath>
#include <utility>

namespace Core::UI {

namespace {

    // How controls show tool tips: through the hint's own creation and accessors.
    class CToolTipMaker : public IToolTipMaker {
    public:
        // The text given here ends up as a text-table id, because Create hands it on to Setup;
        // SetText below shows its argument literally.
        THolder<CControlBase> Create(THolder<IContainerR> factory, THolder<CScreenBase> screen,
            const std::wstring& text, float showDelay, float fadeTime) override
        {
            return CToolTip::Create(
                std::move(factory), THolder<CControlBase>(screen), text, showDelay, fadeTime);
        }
        void SetPlacement(CControlBase& toolTip, int placement) override
        {
            // A control that is not a CToolTip is left alone.
            if (CToolTip* hint = dynamic_cast<CToolTip*>(&toolTip))
                hint->SetPlacementMode(placement);
        }
        std::wstring GetText(CControlBase& toolTip) override
        {
            CToolTip* hint = dynamic_cast<CToolTip*>(&toolTip);
            return hint ? hint->GetText() : std::wstring();
        }
        void SetText(CControlBase& toolTip, const std::wstring& text) override
        {
            if (CToolTip* hint = dynamic_cast<CToolTip*>(&toolTip))
                hint->SetText(text);
        }
    };

    float Sign(bool positive) { return positive ? 1.0f : -1.0f; }

    // A missing part counts as a default Vector2, so the callers need no test of their own.
    Vector2 PartPosition(const THolder<CComponent>& part) { return part ? part->GetPosition() : Vector2(); }

} // namespace

IToolTipMaker& CToolTip::GetMaker()
{
    // Built on the first call and shared from then on, which works because the maker has no
    // fields.
    static CToolTipMaker maker;
    return maker;
}

CToolTip::CToolTip() = default;

CToolTip::~CToolTip() = default;

THolder<CComponent> CToolTip::GetFrameTop() { return THolder<CComponent>(); }
THolder<CComponent> CToolTip::GetFrameBottom() { return THolder<CComponent>(); }
THolder<CComponent> CToolTip::GetFrameMiddle() { return THolder<CComponent>(); }
THolder<CComponent> CToolTip::GetFrameStretch() { return THolder<CComponent>(); }
THolder<CComponent> CToolTip::GetFrameInset() { return THolder<CComponent>(); }

THolder<CToolTip> CToolTip::Create(THolder<IContainerR> factory, THolder<CControlBase> parent,
    const std::wstring& textId, float delay, float fadeTime)
{
    if (!factory)
        return THolder<CToolTip>();
    const THolder<CToolTip> toolTip = factory->Create();
    if (!toolTip)
        return THolder<CToolTip>();
    return Setup(toolTip, std::move(parent), textId, delay, fadeTime);
}

THolder<CToolTip> CToolTip::Setup(THolder<CToolTip> toolTip, THolder<CControlBase> parent,
    const std::wstring& textId, float delay, float fadeTime)
{
    if (!toolTip)
        return toolTip;
    toolTip->m_fadeTime = fadeTime;
    toolTip->m_delay = delay;
    toolTip->SetOpacity(0.0f);
    if (const THolder<CLabel> label = toolTip->GetLabel())
        label->SetText(Core::GetText(textId));
    // Without a parent the hint keeps its text and times but joins no tree, and its depth is not
    // touched.
    if (!parent)
        return toolTip;

    // Attaching comes before the depth is set, because the scene looked up below is reached
    // through the hint itself.
    parent->AddChild(toolTip);
    parent->AddChildControl(toolTip);

    // Above whatever the scene draws last at this moment.
    if (const THolder<CScene> scene = toolTip->GetScene()) {
        const auto& drawables = scene->GetDrawables();
        // A last drawable at depth 7 puts the hint at 8; an empty list has no back() to read.
        if (!drawables.empty())
            toolTip->SetDepth(drawables.back()->GetDepth() + 1);
    }
    return toolTip;
}

void CToolTip::Update(const float& dt)
{
    if (m_delay > 0.0f) {
        // The step that uses up the delay does not fade yet: with a delay of 0.5 and steps of 0.2
        // the rest goes 0.3, 0.1, -0.1, and the fourth update places the hint and starts the fade.
        m_delay -= dt;
    } else {
        // Zero elapsed time doubles as the mark that the fade has not begun. A step of 0 leaves
        // the mark in place, so the next update places the hint again.
        if (m_fadeElapsed == 0.0f) {
            m_delay = 0.0f;
            Show(); // the first placement
        }
        m_fadeElapsed += dt;
        // Dividing by a zero fade time gives infinity, or NaN when the elapsed time is zero too;
        // the test below turns both into full opacity.
        const float opacity = m_fadeElapsed / m_fadeTime;
        // A fade time of 0 shows the hint at once.
        SetOpacity(std::isnan(opacity) || opacity > 1.0f ? 1.0f : opacity);
    }
    // Runs during the delay as well, while the hint is still transparent.
    if (m_placementMode == SideByHalfFollowing || m_placementMode == AtPointerFollowing
        || m_placementMode == BelowCursorFollowing)
        Show();
}

void CToolTip::Show()
{
    const sf::Vector2f& screen = CDevice::Instance().GetLogicalSize();
    Vector2 p = GetAnchorPosition();
    p.x += m_offset.x;
    p.y += m_offset.y;

    switch (m_placementMode) {
    case SideByHalf:
    case SideByHalfFollowing:
    case OpeningDownwards: {
        // The half is judged after the offset has been added. On a screen 1000 wide, p.x = 200
        // gives sx = 1 and p.x = 800 gives sx = -1.
        const float sx = Sign(p.x < screen.x / 2.0f);
        const float sy = m_placementMode == OpeningDownwards ? 1.0f : Sign(p.y < screen.y / 2.0f);
        // The background opens towards the middle of the screen: mirrored in the left and upper
        // halves, as designed otherwise.
        if (const THolder<CToolTipBack> back = GetBack()) {
            const Vector2 scale = back->GetScale();
            // fabs drops the sign left by an earlier call, so repeated placements do not flip the
            // background back and forth.
            back->SetScale(-sx * std::fabs(scale.x), -sy * std::fabs(scale.y));
            const Vector2 a = PartPosition(back->GetAnchor());
            // The anchor's distance changes side together with the mirroring: with a.x = 30, the
            // 200 above becomes 230 and the 800 becomes 770.
            p.x += a.x * sx;
            p.y += a.y * sy;
        }
        break;
    }
    case BelowCursor:
    case BelowCursorFollowing: {
        if (const THolder<CToolTipBack> back = GetBack())
            p.y -= PartPosition(back->GetAnchor()).y;
        if (const THolder<CComponent> cursor = CInputManager::Instance().GetCursor()) {
            const Bounds b = cursor->GetBounds();
            // Absolute extents make the shift independent of which edge has the larger coordinate.
            p.x += std::fabs(b.right - b.left);
            p.y += std::fabs(b.bottom - b.top);
        }
        break;
    }
    default: // at the pointer
        break;
    }

    // The position is kept in the coordinates of the node the hint hangs from (its screen).
    if (const THolder<CContainer> parent = GetParent())
        p = parent->GlobalToLocal(p);
    SetPosition(p);
}

Vector2 CToolTip::GetAnchorPosition() { return CInputManager::Instance().m_mousePosition; }

void CToolTip::SetText(const std::wstring& text)
{
    if (const THolder<CLabel> label = GetLabel())
        label->SetText(text);
    // The label must hold the new text by now, since the layout measures it.
    LayoutFrame();
}

std::wstring CToolTip::GetText()
{
    const THolder<CLabel> label = GetLabel();
    return label ? label->GetText() : std::wstring();
}

void CToolTip::LayoutFrame()
{
    const THolder<CComponent> middle = GetFrameMiddle();
    if (!middle)
        return;
    const THolder<CLabel> label = GetLabel();
    const THolder<CToolTipBack> back = GetBack();
    if (!label || !back)
        return;

    const Bounds text = label->GetLocalBounds();
    // A text 21 high gives h = 51 and half = 25; trunc keeps the offsets below whole.
    const float h = std::fabs(text.bottom - text.top) + 30.0f;
    const float half = std::trunc(h / 2.0f);

    // The height replaces the old vertical scale instead of multiplying it, so a second layout
    // does not build on the first.
    middle->SetScale(middle->GetScale().x, h);
    // With the background at y = 0 and half = 25, the middle goes to -25, the top to -50 and the
    // bottom to 0.
    middle->SetY(back->GetPosition().y - half);
    const float y = middle->GetPosition().y;
    if (const THolder<CComponent> stretch = GetFrameStretch()) {
        stretch->SetScale(stretch->GetScale().x, h);
        stretch->SetY(y);
    }
    if (const THolder<CComponent> inset = GetFrameInset()) {
        inset->SetScale(inset->GetScale().x, h - 4.0f);
        inset->SetY(y);
    }
    if (const THolder<CComponent> top = GetFrameTop())
        top->SetY(y - half);
    if (const THolder<CComponent> bottom = GetFrameBottom())
        bottom->SetY(y + half);
    label->SetY(y);
}

} // namespace Core::UI
