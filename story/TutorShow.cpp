/*
 * Carries a tutorial request from the queue to a placed scroll and arrow, and off the screen
 * again. A request that passes ShowTutorial's checks enters m_queue and is put up by ShowNext; it
 * stays at the queue's front while on screen, and HideTutorial pops it. m_current names the
 * tutorial on screen, m_shown says that it may be hidden, and m_urgentPending freezes requests and
 * input. Delays run as actions, so the owner has to keep those updated. Init must come first,
 * since display needs the scroll and the arrow made there.
 */
#include "story/TutorShow.h"

#include "anims/extras/tutorial/tutorialScrollAnim.h"
#include "anims/menus/MoreInfoButton.h"
#include "anims/menus/TutorClickToClose.h"
#include "anims/menus/TutorialCross.h"
#include "anims/menus/tutorialArrowAnim.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Container.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Format.h"
#include "core3/UI/InputManager.h"
#include "core3/Label.h"
#include "core3/SoundActions.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/TextTable.h"
#include "core3/UI/ControlBase.h"
#include "ispy/board/ISpyBoard.h"
#include "park/ParkObject.h"
#include "park/board/ParkMapScene.h"

#include <algorithm>
#include <cmath>

namespace {

using Core::THolder;
using Self = CTutorShow;
using ISpy::CISpyScene;
using Call0 = Core::CMethodDelegate0<Self, void>;
using Call1 = Core::CMethodDelegate1<Self, void, int>;
using CallBool = Core::CMethodDelegate1<Self, void, bool>;

// Serves twice: the time before a new tutorial can be hidden, and the pause before an urgent one
// that interrupts another without a delay of its own.
constexpr float kShowWait = 0.5f;
constexpr float kOffScreen = -30000.0f;
constexpr float kCentreX = 840.0f;
constexpr float kCentreY = 525.0f;
constexpr float kQuarterTurn = 1.5707963705062866f;

PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

bool InRange(int id) { return id >= 0 && id < CTutorShow::kCount; }

// The built-in display rows: target point (mirrored variant in mirroredX) and scroll placement.
struct Row {
    // Stays false for a number that DisplayRow does not list; ShowNext then shows the scroll
    // without an arrow.
    bool known = false;
    // True when the target is the place kept in m_positions; x, mirroredX and y are then unused.
    bool fromPositions = false;
    float x = 0.0f;
    float mirroredX = 0.0f;
    float y = 0.0f;
    int placement = 0;
};

Row Fixed(float x, float mirroredX, float y, int placement) { return { true, false, x, mirroredX, y, placement }; }
Row FromPositions(int placement) { return { true, true, 0.0f, 0.0f, 0.0f, placement }; }

// Number 4 has its target at (-277, 380), or at (277, 380) when mirrored; number 20 has the same
// map point either way. The last value is the placement that Direction translates, not a direction
// itself: 2 there means above, not left.
Row DisplayRow(int id)
{
    switch (id) {
    case 1: return Fixed(0, 0, -30, 0);
    case 3: return Fixed(0, 0, 370, 0);
    case 4: return Fixed(-277, 277, 380, 0);
    case 5: return Fixed(-490, 490, 340, 2);
    case 6: return Fixed(-490, 490, 370, 0);
    case 11:
    case 35: return Fixed(500, -500, 300, 2);
    case 18: return FromPositions(5);
    case 20: return Fixed(3380, 3380, 2500, 1);
    case 26: return Fixed(-50, -50, 480, 0);
    case 27: return Fixed(-300, -300, 170, 2);
    case 28: return Fixed(-60, -60, 480, 0);
    case 106:
    case 107: return FromPositions(0);
    case 108: return Fixed(-400, 400, -450, 0);
    case 110: return Fixed(4150, 4150, 2450, 2);
    case 111: return Fixed(-510, -510, 345, 2);
    case 117:
    case 119: return Fixed(2305, 2305, 2285, 1);
    case 118: return Fixed(1800, 1800, 1240, 1);
    case 120: return FromPositions(1);
    case 121: return FromPositions(2);
    case 122: return Fixed(2147, 2147, 1407, 1);
    default: return {};
    }
}

// This list shares no number with IsCentredNumber, so a map number without a park layer goes to
// the parent container and not to the scene.
bool IsMapNumber(int id)
{
    return id == 20 || id == 110 || id == 117 || id == 118 || id == 119 || id == 120 || id == 122;
}

bool IsCentredNumber(int id) { return (id >= 3 && id <= 11) || id == 18 || id == 35 || (id >= 106 && id <= 108); }

float CurrentOpacity(const THolder<Core::CComponent>& component)
{
    if (!component)
        return 0.0f;
    return component->GetParent() ? component->GetGlobalOpacity() : component->GetOpacity();
}

// Placement direction: 0 scroll right of the target, 1 below, 2 left, 3 above (y grows downwards).
int Direction(int placement, float x, float y)
{
    switch (placement) {
    case 1: return 1;
    case 2: return 3;
    case 3: return 2;
    case 4: return 0;
    // Puts the scroll on the side towards x 0: a target at x 300 gets it on the left, one at x
    // -300 on the right.
    case 5: return x >= 0.0f ? 2 : 0;
    default: break;
    }
    // The other placements go by the target's position, height first: (-490, 370) lies beyond 325,
    // so the scroll goes above it, however far to the left the target is.
    if (y > 325.0f)
        return 3;
    if (y < -325.0f)
        return 1;
    if (x > 490.0f)
        return 2;
    if (x < -490.0f)
        return 0;
    // Nearer the middle the quadrant decides: an upper left target gets the scroll on its right, a
    // lower left one above, an upper right one below, a lower right one on its left. Zero counts
    // as left and as upper, so (0, -30) gives 0.
    const int sx = x > 0.0f ? -1 : 1;
    const int sy = y > 0.0f ? -1 : 1;
    if (sx == 1)
        return sy == 1 ? 0 : 3;
    return sy == 1 ? 1 : 2;
}

// The value's share of an extent centred on 0, held within 20 to 80 to keep the arrow away from
// the scroll's corners. With an extent of 1680, x -490 gives 20.8, x 0 gives 50, and x 800 gives
// 97.6, cut to 80.
float Percent(float value, float extent) { return std::clamp((value + extent / 2.0f) / extent * 100.0f, 20.0f, 80.0f); }

} // namespace

THolder<CTutorShow> CTutorShow::Create() { return THolder<CTutorShow>(new CTutorShow()); }

// -1 means that no map scroll is pending; DisplayTutorial acts only on durations above 0.
CTutorShow::CTutorShow() { m_scrollDurations.fill(-1.0f); }

CTutorShow::~CTutorShow()
{
    // The waiting actions hold delegates bound to this object, so they are dropped before it is
    // taken apart.
    ClearActions();
    TakeDown();
    m_queue.clear();
    // Children link to their parent: the scroll's and the arrow's trees are taken apart before they go.
    if (m_scroll)
        m_scroll->Remove(false);
    if (m_arrow)
        m_arrow->Remove(false);
}

void CTutorShow::Init(THolder<Core::CContainer> parent, THolder<Core::UI::CControlBase> owner,
    THolder<Core::CContainer> parkLayer, THolder<Core::CContainer> sceneLayer)
{
    m_parent = std::move(parent);
    m_owner = std::move(owner);
    // A layer of another class is dropped here, and its tutorials then go to the parent container.
    m_parkLayer = parkLayer.Cast<CParkMapScene>() ? std::move(parkLayer) : THolder<Core::CContainer>();
    m_sceneLayer = sceneLayer.Cast<CISpyScene>() ? std::move(sceneLayer) : THolder<Core::CContainer>();
    m_shown = false;
    m_current = -1;
    m_fakeSceneObject = THolder<CISpyGameObject>(new CISpyGameObject());
    m_fakeSceneObject->SetAttributes({ "ClickableObject", "Tutorial" });
    m_fakeMapObject = THolder<CParkObject>(new CParkObject());
    m_fakeMapObject->SetAttributes({ "ClickableObject", "Tutorial" });
    m_fakeMapObject->SetObjectName("Tutorial");
    m_scroll = Anims::CtutorialScrollAnim::New();
    m_arrow = Anims::CtutorialArrowAnim::New();
    m_scroll->SetPosition(kOffScreen, kOffScreen);
    m_arrow->SetPosition(kOffScreen, kOffScreen);
    if (const auto animator = m_scroll->GetAnimator())
        animator->SetProgress(0.5f);
    if (const auto animator = m_arrow->GetAnimator())
        animator->SetProgress(0.5f);
    // Measured at progress 0.5, the pose DisplayTutorial also sets before it places the scroll.
    // The size is kept from here on and not measured again.
    const Core::Bounds bounds = m_scroll->GetBounds();
    m_scrollWidth = std::fabs(bounds.right - bounds.left);
    m_scrollHeight = std::fabs(bounds.bottom - bounds.top);
}

bool CTutorShow::WasShown(int id) { return Profile().shownTutorials.count(id) != 0; }

void CTutorShow::MarkShown(int id)
{
    // These numbers are not recorded, so WasShown does not stop them from coming up again.
    if (id == 35 || id == 119 || id == 120)
        return;
    Profile().shownTutorials.insert(id);
}

void CTutorShow::QueueWait(float seconds, THolder<Core::CActionBase> then)
{
    // Each wait counts from its own call, beside the others.
    AddAction(Core::CWaitAction::Create(seconds))->Then(std::move(then));
}

bool CTutorShow::ShowTutorial(int id, float x, float y, bool urgent, float delay)
{
    if (m_urgentPending || !InRange(id))
        return false;
    if (WasShown(id))
        return false;
    if (!Profile().showTutorials) {
        // Recorded although nothing was shown, so switching tutorials on later does not bring back
        // the ones requested meanwhile.
        MarkShown(id);
        return false;
    }
    // The first place given stays: one set beforehand through SetTutorialPosition wins over x and
    // y, and a later request does not move it. (0, 0) counts as unset, and 118 takes the new
    // coordinates each time.
    if ((m_positions[id].x == 0.0f && m_positions[id].y == 0.0f) || id == 118)
        m_positions[id] = Core::Vector2(x, y);
    // The queue still holds the tutorial on screen, so a repeated request for that one is refused
    // here as well.
    if (m_current >= 0 && std::find(m_queue.begin(), m_queue.end(), id) != m_queue.end())
        return false;
    if (urgent) {
        // Set before HideTutorial runs, which then moves the old tutorial away at once and does
        // not start the next one itself. ShowNext lifts the freeze after the wait below.
        m_urgentPending = true;
        if (m_current >= 0) {
            HideTutorial(m_current, false);
            // Goes ahead of the numbers still waiting. A hide that went through has already popped
            // the interrupted number, which is not queued again.
            m_queue.push_front(id);
            if (delay == 0.0f)
                delay = kShowWait;
            // Carries the number that interrupts, not the one interrupted.
            m_interruptedEvent.Invoke(id);
            QueueWait(delay, Core::Execute(Call0::Create(this, &Self::ShowNext)));
        } else {
            m_queue.push_back(id);
            if (delay > 0.0f)
                QueueWait(delay, Core::Execute(Call0::Create(this, &Self::ShowNext)));
            else
                ShowNext();
        }
    } else if (delay > 0.0f) {
        QueueWait(delay, Core::CExecuteAction1<int>::Create(Call1::Create(this, &Self::EnqueueTutorial), id));
    } else {
        EnqueueTutorial(id);
    }
    return true;
}

void CTutorShow::EnqueueTutorial(int id)
{
    m_queue.push_back(id);
    // Size 1 means that nothing was ahead of it, so it starts now. From 2 on it waits until the
    // hide of the one before calls ShowNext.
    if (m_queue.size() < 2)
        ShowNext();
}

void CTutorShow::ShowNext()
{
    m_urgentPending = false;
    if (m_queue.empty())
        return;
    // Read but not popped: the front entry stands for the tutorial on screen until HideTutorial
    // removes it.
    const int id = m_queue.front();
    // A hide's late call while the next tutorial is already up (an urgent one came in between): the
    // tutorial on screen stays as it is.
    if (m_current >= 0 && id == m_current)
        return;
    const Row row = DisplayRow(id);
    if (!row.known) {
        // A number without a built-in place: its scroll stands without arrow where it was asked for, so
        // the numbers behind it still come.
        DisplayTutorial(id, m_positions[id].x, m_positions[id].y, false, 0);
        return;
    }
    const Core::Vector2 at = row.fromPositions
        ? m_positions[id]
        : Core::Vector2(m_mirrored ? row.mirroredX : row.x, row.y);
    DisplayTutorial(id, at.x, at.y, true, row.placement);
}

// Takes the scroll and the arrow off each host they may hang on, so DisplayTutorial can change the
// mode without knowing the last one. An anchor object leaves both the layer's children and its
// object list, since it was added to both.
void CTutorShow::TakeDown()
{
    const THolder<Core::CComponent> scroll(m_scroll);
    const THolder<Core::CComponent> arrow(m_arrow);
    if (m_parent) {
        m_parent->RemoveChild(scroll);
        m_parent->RemoveChild(arrow);
    }
    if (m_owner && m_scroll && m_scroll->GetOpenAll())
        m_owner->RemoveChildControl(THolder<Core::UI::CControlBase>(m_scroll->GetOpenAll()));
    if (m_fakeSceneObject) {
        m_fakeSceneObject->RemoveChild(scroll);
        m_fakeSceneObject->RemoveChild(arrow);
        if (const THolder<CISpyScene> layer = m_sceneLayer.Cast<CISpyScene>()) {
            layer->RemoveChild(THolder<Core::CComponent>(m_fakeSceneObject));
            layer->GetObjects().remove(m_fakeSceneObject);
        }
    }
    if (m_fakeMapObject) {
        m_fakeMapObject->RemoveChild(scroll);
        m_fakeMapObject->RemoveChild(arrow);
        if (const THolder<CParkMapScene> layer = m_parkLayer.Cast<CParkMapScene>()) {
            layer->RemoveChild(THolder<Core::CComponent>(m_fakeMapObject));
            layer->RemoveObject(m_fakeMapObject);
        }
    }
}

void CTutorShow::DisplayRemembered()
{
    const Request r = m_remembered;
    DisplayTutorial(r.id, r.x, r.y, r.arrow, r.placement);
}

void CTutorShow::DisplayTutorial(int id, float x, float y, bool arrow, int placement)
{
    // Number 110 settles 121 too: later requests for 121 are refused by WasShown.
    if (id == 110)
        Profile().shownTutorials.insert(121);
    if (m_disabled || !m_scroll || !m_arrow || !InRange(id))
        return;
    // First pass for a number with a map scroll pending: the request is kept, the event asks for
    // the scroll, and DisplayRemembered returns here when its time is up. With 1.5 s set, the
    // tutorial appears 1.5 s later.
    if (m_scrollDurations[id] > 0.0f) {
        m_remembered = { id, x, y, arrow, placement };
        m_scrollRequestEvent.Invoke(m_scrollDurations[id], m_scrollTargets[id]);
        QueueWait(m_scrollDurations[id], Core::Execute(Call0::Create(this, &Self::DisplayRemembered)));
        // Reset so that the second pass goes on to display instead of asking for the scroll again.
        m_scrollDurations[id] = -1.0f;
        m_scrollTargets[id] = Core::Vector2();
        return;
    }
    TakeDown();
    const THolder<Anims::CMoreInfoButton> openAll = m_scroll->GetOpenAll();
    if (const THolder<Anims::CTutorClickToClose> hint = m_scroll->GetClickToClose()) {
        if (const auto animator = hint->GetAnimator()) {
            animator->Stop();
            animator->SetProgress(0.0f);
        }
    }
    if (m_openAllDisabled && openAll)
        openAll->Remove(false);

    const THolder<CParkMapScene> park = m_parkLayer.Cast<CParkMapScene>();
    const THolder<CISpyScene> scene = m_sceneLayer.Cast<CISpyScene>();
    // Exactly one of the three modes holds. Number 20 is in map mode with a park layer and in
    // overlay mode without one; number 4 is centred with a scene layer and otherwise overlay.
    m_mapMode = IsMapNumber(id) && park;
    m_centredMode = !m_mapMode && IsCentredNumber(id) && scene;
    m_overlayMode = !m_mapMode && !m_centredMode;
    if (m_mapMode) {
        // Drawn at 7501 (the scroll) and 7502 (the arrow) above the map. The anchor stands at the
        // scroll's depth itself, the two just on it: the map finds the object under the pointer by its
        // depth, and so finds the tutorial over any map object it covers, as it is drawn. An obstacle
        // beneath the scroll is then not hovered, and opens no pop-up there that would show once the
        // scroll is clicked away.
        m_scroll->SetDepth(0);
        m_arrow->SetDepth(1);
        m_fakeMapObject->SetDepth(7501);
        m_fakeMapObject->AddChild(THolder<Core::CComponent>(m_arrow));
        m_fakeMapObject->AddChild(THolder<Core::CComponent>(m_scroll));
        park->AddChild(THolder<Core::CComponent>(m_fakeMapObject));
        park->AppendObject(m_fakeMapObject);
        // In map mode the button is not made a child control of the owner. It starts with a
        // pointer far away and then gets map coordinates from UpdatePointer and Update.
        if (openAll)
            openAll->HandleInput(Core::Vector2(kOffScreen, kOffScreen));
    } else if (m_centredMode) {
        m_arrow->SetDepth(3);
        m_scroll->SetDepth(0);
        // The scroll and the arrow are placed relative to this anchor, so targets are offsets from
        // the centre: number 4's (-277, 380) comes to (563, 905) in the layer.
        m_fakeSceneObject->SetPosition(kCentreX, kCentreY);
        m_fakeSceneObject->AddChild(THolder<Core::CComponent>(m_arrow));
        m_fakeSceneObject->AddChild(THolder<Core::CComponent>(m_scroll));
        m_fakeSceneObject->SetDepth(scene->GetDepth() + 9500);
        scene->AddChild(THolder<Core::CComponent>(m_fakeSceneObject));
        scene->GetObjects().push_back(m_fakeSceneObject);
        if (m_owner && openAll && !m_openAllDisabled)
            m_owner->AddChildControl(THolder<Core::UI::CControlBase>(openAll));
    } else {
        m_scroll->SetDepth(m_baseDepth);
        m_arrow->SetDepth(m_baseDepth + 1);
        if (m_parent) {
            m_parent->AddChild(THolder<Core::CComponent>(m_arrow));
            m_parent->AddChild(THolder<Core::CComponent>(m_scroll));
        }
        if (m_owner && openAll && !m_openAllDisabled)
            m_owner->AddChildControl(THolder<Core::UI::CControlBase>(openAll));
    }
    if (const THolder<Anims::CTutorialCross> cross = m_scroll->GetCross()) {
        if (const auto image = cross->GetCross())
            image->SetOpacity(0.0f);
    }
    m_hover = false;

    // Recorded as it goes up, not when it is closed, so a tutorial that an urgent one cuts short
    // still counts as shown.
    MarkShown(id);
    // Raised before m_current changes, so a handler asking for the current number still gets the
    // earlier value.
    m_shownEvent.Invoke(id);
    m_current = id;
    Core::PlaySound("Newtutorial", false, 0.0f);

    m_arrow->SetPosition(x, y);
    if (const auto animator = m_arrow->GetAnimator())
        animator->SetProgress(0.5f);
    // The final place for a tutorial without an arrow; with one, the scroll is moved beside the
    // target further down.
    m_scroll->SetPosition(x, y);
    if (const auto animator = m_scroll->GetAnimator())
        animator->SetProgress(0.5f);

    if (const THolder<Core::CLabel> text = m_scroll->GetText())
        text->SetText(Core::GetTextByKey(Core::Format(std::wstring(L"Tutorial_{0}"), id), L"TUTORIAL"));

    const int d = Direction(placement, x, y);
    if (arrow) {
        m_arrow->SetVisible(true);
        m_arrow->SetRotation(static_cast<float>(d) * kQuarterTurn);
        const Core::Bounds ab = m_arrow->GetBounds();
        // The arrow's extent along the line to the scroll: its width when the scroll is to the
        // side, its height when it is above or below.
        const float a = (d == 0 || d == 2) ? std::fabs(ab.right - ab.left) : std::fabs(ab.bottom - ab.top);
        const float w = m_scrollWidth;
        const float h = m_scrollHeight;
        float sx = x;
        float sy = y;
        if (d == 0 || d == 2) {
            // From the target to the scroll's position: half the arrow, 10, half the scroll and 7
            // more. An arrow of 60 and a scroll 400 wide give 30 + 10 + 200 + 7 = 247.
            const float reach = a / 2.0f + 10.0f + w / 2.0f + 7.0f;
            sx = d == 0 ? x + reach : x - reach;
            // Slides the scroll along the other axis towards the centre. At y 0 the share is 50
            // and sy equals y; at y 370 it is 85.2, cut to 80, so the scroll sits 0.3 h higher
            // than the target.
            sy = y + h / 2.0f - h * Percent(y, 2.0f * kCentreY) / 100.0f;
        } else {
            const float reach = a / 2.0f + 10.0f + h / 2.0f + 7.0f;
            sy = d == 1 ? y + reach : y - reach;
            sx = x + w / 2.0f - w * Percent(x, 2.0f * kCentreX) / 100.0f;
        }
        m_scroll->SetPosition(std::trunc(sx), std::trunc(sy));
    } else {
        m_arrow->SetVisible(false);
    }
    m_scroll->PlayShowClip();
    m_arrow->PlayClip1();
    // Until SetShown runs half a second later, HideTutorial refuses each number but 121, and
    // IsClickBlocked lets clicks through.
    m_shown = false;
    QueueWait(kShowWait, Core::CExecuteAction1<bool>::Create(CallBool::Create(this, &Self::SetShown), true));
}

void CTutorShow::SetShown(bool shown) { m_shown = shown; }

void CTutorShow::MoveOffScreen()
{
    // Only what was hidden goes: a tutorial put up meanwhile stays where it is.
    if (m_current >= 0)
        return;
    if (m_scroll)
        m_scroll->SetPosition(kOffScreen, kOffScreen);
    if (m_arrow)
        m_arrow->SetPosition(kOffScreen, kOffScreen);
}

bool CTutorShow::HideTutorial(int id, bool clickToClose)
{
    if (!m_shown && id != 121)
        return false;
    if (id != m_current && id >= 0)
        return false;
    const float wait = id == 24 ? 1.01f : 0.49f;
    if (!m_queue.empty())
        m_queue.pop_front();
    m_shown = false;
    m_current = -1;
    if (m_scroll) {
        m_scroll->PlayHideClip();
        if (clickToClose) {
            if (const THolder<Anims::CTutorClickToClose> hint = m_scroll->GetClickToClose())
                hint->PlayClip0();
        }
    }
    if (m_arrow)
        m_arrow->PlayClip0();
    // The wait leaves time for the hide clip. MoveOffScreen has to run before ShowNext, because
    // once ShowNext has set m_current it would do nothing. With an urgent request pending,
    // ShowTutorial's own wait calls ShowNext instead.
    if (!m_urgentPending) {
        AddAction(Core::CWaitAction::Create(wait))
            ->Then(Core::Execute(Call0::Create(this, &Self::MoveOffScreen)))
            ->Then(Core::Execute(Call0::Create(this, &Self::ShowNext)));
    } else {
        MoveOffScreen();
    }
    // Carries the id as it was passed, so a call that hides any tutorial reports its negative
    // number.
    m_hiddenEvent.Invoke(id);
    return true;
}

bool CTutorShow::OnScroll(const Core::Vector2& p) const { return m_scroll && m_scroll->HitTest(p); }

bool CTutorShow::OnOpenAll(const Core::Vector2& p) const
{
    if (!m_scroll)
        return false;
    const THolder<Anims::CMoreInfoButton> openAll = m_scroll->GetOpenAll();
    // A button without a parent does not count, so its spot then belongs to the scroll.
    return openAll && openAll->GetParent() && openAll->HitTest(p);
}

bool CTutorShow::IsClickBlocked(const Core::Vector2& p)
{
    if (!m_shown || m_urgentPending)
        return false;
    // p is not used here: a map tutorial stands in map coordinates, and m_mapPointer holds the
    // pointer in those.
    if (m_mapMode)
        return OnScroll(m_mapPointer) && !OnOpenAll(m_mapPointer);
    if (!OnScroll(p))
        return false;
    if (m_openAllDisabled)
        return true;
    return !OnOpenAll(p);
}

bool CTutorShow::HitsOverlay(const Core::Vector2& p)
{
    if (!m_scroll)
        return false;
    const Core::Vector2 at = m_mapMode ? m_mapPointer : p;
    return m_scroll->HitTest(at) || (m_arrow && m_arrow->HitTest(at));
}

void CTutorShow::Fade(THolder<Core::CComponent> target, float seconds, float to)
{
    if (!target)
        return;
    // Starting from the present opacity lets a fade take over from an unfinished one without a
    // jump. It is read first because target is moved away in the next statement.
    const float from = CurrentOpacity(target);
    AddAction(Core::CFlyAction::CreateFade(std::move(target), seconds, Core::DoLineStrategy<float>::Create(from, to), false));
}

// Starts a fade only when the pointer enters or leaves, since each Fade adds another action. The
// cross goes to 0.4 over the scroll and back to 0 outside it, and the button counts as outside.
void CTutorShow::UpdateHover(const Core::Vector2& p)
{
    const THolder<Anims::CTutorialCross> cross = m_scroll ? m_scroll->GetCross() : THolder<Anims::CTutorialCross>();
    const THolder<Core::CComponent> image = cross ? THolder<Core::CComponent>(cross->GetCross()) : THolder<Core::CComponent>();
    const bool over = OnScroll(p) && !OnOpenAll(p);
    if (!m_hover && over) {
        m_hover = true;
        Fade(image, 0.2f, 0.4f);
    } else if (m_hover && !over) {
        m_hover = false;
        Fade(image, 0.2f, 0.0f);
    }
}

void CTutorShow::Update(float dt)
{
    if (m_urgentPending)
        return;
    // The hover is left to UpdatePointer here, because the input manager's mouse position is not
    // in map coordinates. The button is driven from here as the owner does not hold it in this
    // mode.
    if (m_mapMode) {
        if (m_scroll) {
            if (const THolder<Anims::CMoreInfoButton> openAll = m_scroll->GetOpenAll()) {
                openAll->HandleInput(m_mapPointer);
                openAll->Update(dt);
            }
        }
        return;
    }
    UpdateHover(Core::CInputManager::Instance().m_mousePosition);
}

void CTutorShow::UpdatePointer(Core::Vector2 p)
{
    if (m_urgentPending)
        return;
    UpdateHover(p);
    if (m_scroll) {
        if (const THolder<Anims::CMoreInfoButton> openAll = m_scroll->GetOpenAll())
            openAll->HandleInput(p);
    }
    m_mapPointer = p;
}

void CTutorShow::FadeOut()
{
    m_fadedOut = true;
    Fade(THolder<Core::CComponent>(m_scroll), 0.5f, 0.0f);
    Fade(THolder<Core::CComponent>(m_arrow), 0.5f, 0.0f);
}

void CTutorShow::FadeIn()
{
    m_fadedOut = false;
    Fade(THolder<Core::CComponent>(m_scroll), 0.5f, 1.0f);
    Fade(THolder<Core::CComponent>(m_arrow), 0.5f, 1.0f);
}

// A tutorial on screen stays up and can still be hidden. m_disabled is what lasts: a wait that
// ends later in ShowNext lifts the freeze, but DisplayTutorial goes on refusing.
void CTutorShow::Disable()
{
    m_disabled = true;
    m_urgentPending = true;
    m_queue.clear();
}

void CTutorShow::SetMirrored(bool mirrored)
{
    // ShowNext reads this when it picks a target, so a tutorial already up keeps its place and
    // only its scroll's scale changes.
    m_mirrored = mirrored;
    if (m_scroll)
        m_scroll->SetScale(mirrored ? -1.0f : 1.0f, 1.0f);
}

// A place of (0, 0) reads as unset, so the next accepted request replaces it with its own
// coordinates.
void CTutorShow::SetTutorialPosition(int id, float x, float y)
{
    if (InRange(id))
        m_positions[id] = Core::Vector2(x, y);
}

Core::Vector2 CTutorShow::GetPlace(int id) const { return InRange(id) ? m_positions[id] : Core::Vector2(); }

void CTutorShow::SetScrollTarget(int id, Core::Vector2 target)
{
    if (InRange(id))
        m_scrollTargets[id] = target;
}

// Good for one display: DisplayTutorial resets it as it asks for the scroll.
void CTutorShow::SetScrollDuration(int id, float seconds)
{
    if (InRange(id))
        m_scrollDurations[id] = seconds;
}

float CTutorShow::GetScrollDuration(int id) const { return InRange(id) ? m_scrollDurations[id] : -1.0f; }
