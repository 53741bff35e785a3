/*
 * Lets the player take a movable out of the scene, carry its picture under the pointer and either
 * drop it on the item or have it fly back. Init sorts the tagged objects into lists, and mouse
 * moves are ignored until Activate runs shortly after. From then on OnEvent drives m_state, and
 * Drop chooses between placing and returning by whether two rectangles overlap. A return flight
 * ends in PutBack, which shows the movable again and lifts the dispatch filter set at pick-up. The
 * hand cursor and the gear are worked out anew on mouse moves, and Shutdown takes both away.
 */
#include "ispy/strategies/InteractiveItemStrategy.h"

#include "anims/hidden_object/ISpyScreenUI.h"
#include "anims/menus/CustomCursorHand.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/Video.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/InputWindow.h"
#include "ispy/board/BoardEvents.h"
#include "ispy/board/BoardValueData.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/board/ISpyGameObject.h"
#include "ispy/strategies/StrategyEvents.h"
#include "ispy/strategies/StrategyHelpers.h"

#include <algorithm>
#include <cmath>

namespace ISpy {

namespace {

    using Self = CInteractiveItemStrategy;
    using Delegate0 = Core::CMethodDelegate0<Self, void>;

    // The movables' kind: never a findable item, never sparkled.
    constexpr int kMovableKind = OK_Interactive;
    constexpr float kReturnSpeed = 2500.0f; // pixels per second
    // Floor for the flight time. At 2500 pixels per second a way shorter than 500 pixels would
    // take less than this, so 300 pixels take 0.2 s and not 0.12 s.
    constexpr float kShortestReturn = 0.2f;

    Core::Vector2 MousePosition() { return Core::CInputManager::Instance().m_mousePosition; }

} // namespace

CInteractiveItemStrategy::CInteractiveItemStrategy(Core::THolder<Anims::CISpyScreenUI> panel)
    : m_panel(std::move(panel))
    , m_savedCustomCursor(CProfileManager::Instance().GetCurrentProfile().customCursor)
{
}

CInteractiveItemStrategy::~CInteractiveItemStrategy() = default;

std::list<int> CInteractiveItemStrategy::GetEventIds()
{
    return { BE_InteractiveClicked, BE_MouseMove, BE_SceneClick, BE_MouseUp, StrategyEvent::HintCursor, BE_HelpStep,
        BE_HudClick, StrategyEvent::SceneStarted, BE_LevelComplete };
}

// Fails in clutter scenes and when the scene lacks an item, a movable or a target. A missing
// definition is only logged, and the strategy then runs on with m_definition as it was
// constructed.
bool CInteractiveItemStrategy::Init()
{
    CISpyBoard& board = *GetBoard();
    if (board.IsClutterScene())
        return false;
    for (const Core::THolder<CISpyGameObject>& object : ObjectsWithTag(board, "Interactive")) {
        // The attributes are tested in this order, so an object that carries several of them lands
        // only in the first matching list.
        if (object->HasAttribute("InteractiveItem")) {
            m_items.push_back(object);
        } else if (object->HasAttribute("InteractiveMovable")) {
            object->SetKind(kMovableKind);
            m_movables.push_back(object);
        } else if (object->HasAttribute("InteractiveTarget")) {
            m_targets.push_back(object);
        }
    }
    if (m_items.empty() || m_movables.empty() || m_targets.empty()) {
        StrategyLog() << "Error, no interactive items\n";
        return false;
    }
    // The item's word; a name without a second part has none, and so no definition.
    const std::vector<std::string> parts = SplitName(m_items.front()->GetObjectName());
    std::string key = parts.size() >= 2 ? parts[1] : std::string();
    // The lookup wants underscores and lower case: the word "Piggy Bank" is searched as
    // "piggy_bank".
    std::replace(key.begin(), key.end(), ' ', '_');
    key = ToLowerString(key);
    const auto found = g_gameDatabase.interactiveItems.find(key);
    if (found != g_gameDatabase.interactiveItems.end() && !key.empty())
        m_definition = found->second;
    else
        StrategyLog() << "Error, can`t init target anim data " << key << "\n";
    if (m_definition.value == 2)
        PrepareTargetAnim();
    // Until this delay is over m_state stays IS_Waiting, and OnEvent skips mouse moves in that
    // state.
    board.AddAction(Core::CWaitAction::Create(0.1f))->Then(Core::Execute(Delegate0::Create(this, &Self::Activate)));
    return true;
}

void CInteractiveItemStrategy::Shutdown()
{
    if (m_video)
        m_video->Remove(true);
    // The hand cursor sits on the shared input manager, so it would stay on after the strategy
    // ends if it were not taken back here.
    RestoreCursor();
    DropGear();
}

void CInteractiveItemStrategy::Update(float dt)
{
    if (m_gear) {
        m_gear->Update(dt);
        m_gear->SetPosition(Shifted(MousePosition(), m_gearOffset.x, m_gearOffset.y));
    }
    // During the flight back the move action sets the position; pinning the picture to the mouse
    // as well would fight it.
    if (m_dragVisual && m_state != IS_Returning)
        m_dragVisual->SetPosition(MousePosition());
}

void CInteractiveItemStrategy::SendPlain(int eventId)
{
    CBoardValueData payload;
    GetBoard()->SendEvent(eventId, payload);
}

void CInteractiveItemStrategy::OnEvent(int eventId, CBoardValueData& data)
{
    if (m_state == IS_Done || m_levelFinished)
        return;
    switch (eventId) {
    case BE_HelpStep:
        ClearCursors();
        break;
    case BE_LevelComplete:
        // Set first, so that events which arrive while Drop runs already stop at the guard above.
        // Drop itself is called directly and still settles the carried movable.
        m_levelFinished = true;
        if (m_state == IS_Carrying)
            Drop();
        break;
    case BE_SceneClick:
        if (m_state == IS_Carrying)
            Drop();
        break;
    case BE_HudClick:
        // A HUD click never places: the movable flies back even if its picture overlaps the item
        // at that moment.
        if (m_state == IS_Carrying) {
            ClearCursors();
            ReturnCarried();
        }
        break;
    case StrategyEvent::SceneStarted:
        if (m_definition.value == 1)
            LoadVideo();
        break;
    case BE_MouseMove:
        if (m_state != IS_Waiting)
            UpdateCursor(data.position);
        break;
    case BE_InteractiveClicked:
        if (data.object && data.object->HasAttribute("InteractiveMovable"))
            PickUp(data.object);
        break;
    case StrategyEvent::HintCursor:
        // Zero and above mean on, a negative value means off. RestoreCursor reads the flag to
        // decide whether the hint cursor has to come back.
        m_hintCursorOn = data.value >= 0.0f;
        break;
    case BE_MouseUp:
        // A release over a movable does not drop the carried one; the carry goes on until a later
        // event ends it.
        if (m_state == IS_Carrying && !TopMovableAt(data.position))
            Drop();
        break;
    default:
        break;
    }
}

void CInteractiveItemStrategy::Activate()
{
    m_state = IS_Idle;
    for (const Core::THolder<CISpyGameObject>& movable : m_movables)
        movable->SetInactive(false);
}

// Swaps the scene object for a copy under the pointer. The original stays on the board, invisible
// and inactive, so that PutBack can show it again at its old place.
void CInteractiveItemStrategy::PickUp(Core::THolder<CISpyGameObject> object)
{
    m_carried = std::move(object);
    m_carried->SetOpacity(0.0f);
    m_carried->SetInactive(true);
    HideShadow(m_carried);
    CreateDragVisual();
    // The state changes a moment later and not at once. Events of the same click that are handled
    // before the action runs, such as BE_SceneClick or BE_MouseUp, therefore do not find
    // IS_Carrying and cannot drop the movable straight away.
    GetBoard()
        ->AddAction(Core::CWaitAction::Create(0.001f))
        ->Then(Core::CSetValueAction<eInteractiveState>::Create(&m_state, IS_Carrying));
    SendPlain(BE_CarryStarted);
    // Has to be undone when the carry ends; on a return PutBack does it with BF_All.
    GetBoard()->SetDispatchFilter(BF_CarryOnly);
}

// The container is made even when the movable has no picture to clone, so following the mouse and
// flying back work without one as well.
void CInteractiveItemStrategy::CreateDragVisual()
{
    if (!m_carried)
        return;
    m_dragVisual = Core::CContainer::Create();
    if (const Core::THolder<Core::CContainer> picture = m_carried->GetObjectChild()) {
        const Core::THolder<Core::CComponent> copy = picture->Clone();
        if (copy) {
            copy->SetDepth(0);
            // On a mirrored board the copy is flipped too: scale (1, 1) becomes (-1, 1).
            if (IsShownMirrored(*GetBoard())) {
                const Core::Vector2 scale = copy->GetScale();
                copy->SetScale(-scale.x, scale.y);
            }
            m_dragVisual->AddChild(copy);
        }
    }
    if (const Core::THolder<Core::CContainer> effects = GetBoard()->GetEffectsLayer())
        effects->AddChild(m_dragVisual);
    m_dragVisual->SetPosition(MousePosition());
    // Greater depth lies in front, as CoveredAt assumes, so the gear at 5200 shows over the
    // carried picture at 5199.
    m_dragVisual->SetDepth(kDragDepth);
}

// A shadow is a board object of its own, looked up by the movable's name; a movable without one
// needs nothing done.
void CInteractiveItemStrategy::HideShadow(const Core::THolder<CISpyGameObject>& object)
{
    if (const Core::THolder<CISpyGameObject> shadow = GetBoard()->GetShadowObject(object->GetObjectName()))
        shadow->SetOpacity(0.0f);
}

void CInteractiveItemStrategy::ShowShadow(const Core::THolder<CISpyGameObject>& object)
{
    if (const Core::THolder<CISpyGameObject> shadow = GetBoard()->GetShadowObject(object->GetObjectName()))
        shadow->SetOpacity(1.0f);
}

// The overlap is the smaller right edge minus the greater left edge, and likewise for the height;
// both must be above zero. Spans 0..10 and 8..20 give 10 - 8 = 2, while 0..10 and 10..20 give 0
// and do not count.
bool CInteractiveItemStrategy::RectsIntersect(const Core::Bounds& a, const Core::Bounds& b)
{
    if (a.right - a.left <= 0.0f || a.bottom - a.top <= 0.0f || b.right - b.left <= 0.0f || b.bottom - b.top <= 0.0f)
        return false;
    return std::min(a.right, b.right) - std::max(a.left, b.left) > 0.0f
        && std::min(a.bottom, b.bottom) - std::max(a.top, b.top) > 0.0f;
}

Core::THolder<CISpyGameObject> CInteractiveItemStrategy::FirstItem() const
{
    return m_items.empty() ? Core::THolder<CISpyGameObject>() : m_items.front();
}

void CInteractiveItemStrategy::DropGear()
{
    if (m_gear)
        m_gear->Remove(false);
    // The holder must be emptied as well, because ShowGear makes no new gear while m_gear is set.
    m_gear = Core::THolder<CFramedAnimation>();
}

void CInteractiveItemStrategy::Drop()
{
    RestoreCursor();
    DropGear();
    const Core::THolder<CISpyGameObject> item = FirstItem();
    // Compares the bounds of the carried picture, not the pointer, with the item, so a partial
    // overlap is enough. Without an item or a picture the movable goes back.
    if (item && m_dragVisual && RectsIntersect(item->GetBounds(), m_dragVisual->GetBounds()))
        Place();
    else
        ReturnCarried();
}

void CInteractiveItemStrategy::ReturnCarried()
{
    m_state = IS_Returning;
    // With nothing to fly the carry is closed at once; PutBack copes with either holder being
    // empty.
    if (!m_carried || !m_dragVisual) {
        PutBack();
        return;
    }
    const Core::Vector2 from = m_dragVisual->GetPosition();
    // The picture hangs in the effects layer, so the movable's board position is converted before
    // it can serve as the end of the flight.
    const Core::Vector2 to = ToEffectsSpace(*GetBoard(), m_carried->GetPosition());
    UpdateCursor(GetBoard()->GetMousePosition());
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    // For example, 1000 pixels take 1000 / 2500 = 0.4 s.
    const float duration = std::max(distance / kReturnSpeed, kShortestReturn);
    GetBoard()
        ->AddAction(Core::CFlyAction::CreateMove(m_dragVisual, duration, Core::DoLineStrategy<Core::Vector2>::Create(from, to), false))
        ->Then(Core::Execute(Delegate0::Create(this, &Self::PutBack)));
}

// The movable is shown before ClearCarried, which empties m_carried. State and filter are reset
// before BE_CarryEnded goes out, so its receivers find the strategy idle again.
void CInteractiveItemStrategy::PutBack()
{
    if (m_carried) {
        m_carried->SetOpacity(1.0f);
        m_carried->SetInactive(false);
        ShowShadow(m_carried);
    }
    ClearCarried();
    m_state = IS_Idle;
    GetBoard()->SetDispatchFilter(BF_All);
    SendPlain(BE_CarryEnded);
}

void CInteractiveItemStrategy::ClearCarried()
{
    m_carried = Core::THolder<CISpyGameObject>();
    if (m_dragVisual)
        m_dragVisual->Remove(false);
    m_dragVisual = Core::THolder<Core::CContainer>();
}

// Only a different clickable object with a greater depth covers; equal depth does not, nor does a
// point with nothing clickable.
bool CInteractiveItemStrategy::CoveredAt(const Core::THolder<CISpyGameObject>& object, const Core::Vector2& point)
{
    const Core::THolder<CISpyGameObject> front = ISpy::TopObjectAt(*GetBoard(), point, "ClickableObject");
    return front && front != object && front->GetDepth() > object->GetDepth();
}

bool CInteractiveItemStrategy::IsMovableAt(const Core::Vector2& point)
{
    for (const Core::THolder<CISpyGameObject>& movable : m_movables) {
        if (movable->HitTest(point) && !CoveredAt(movable, point))
            return true;
    }
    return false;
}

bool CInteractiveItemStrategy::IsItemAt(const Core::Vector2& point)
{
    for (const Core::THolder<CISpyGameObject>& item : m_items) {
        if (item->HitTest(point) && !CoveredAt(item, point))
            return true;
    }
    return false;
}

Core::THolder<CISpyGameObject> CInteractiveItemStrategy::TopMovableAt(const Core::Vector2& point)
{
    return ISpy::TopObjectAt(*GetBoard(), point, "InteractiveMovable");
}

// While idle, or while a movable flies back, an uncovered movable under the point gives the hand
// and an uncovered item the gear. During a carry the gear follows the same overlap test as Drop,
// so it shows that a drop at this spot would place the movable.
void CInteractiveItemStrategy::UpdateCursor(const Core::Vector2& point)
{
    const bool overPanel = m_panel && m_panel->HitTest(point);
    if (!overPanel) {
        bool movableUnder = false;
        if ((m_state == IS_Idle || m_state == IS_Returning) && IsMovableAt(point)) {
            SetHandCursor();
            movableUnder = true;
        }
        bool gear = false;
        if (m_state == IS_Carrying) {
            const Core::THolder<CISpyGameObject> item = FirstItem();
            gear = item && m_dragVisual && RectsIntersect(item->GetBounds(), m_dragVisual->GetBounds());
        } else if (m_state == IS_Idle || m_state == IS_Returning) {
            gear = IsItemAt(point);
        }
        if (gear) {
            ShowGear();
        } else if (!movableUnder) {
            RestoreCursor();
            DropGear();
        }
    } else {
        RestoreCursor();
        DropGear();
    }
    // Comes last because the branches above may have restored the former cursor; a carry keeps the
    // hand even over the panel.
    if (m_state == IS_Carrying)
        SetHandCursor();
}

void CInteractiveItemStrategy::SetHandCursor()
{
    m_savedCustomCursor = CProfileManager::Instance().GetCurrentProfile().customCursor;
    Core::CInputManager::Instance().SetCursor(Anims::CCustomCursorHand::New());
    m_ownCursorSet = true;
}

// Does nothing unless the hand is on, so it can be called repeatedly without touching a cursor
// that others have set.
void CInteractiveItemStrategy::RestoreCursor()
{
    if (!m_ownCursorSet)
        return;
    CProfileManager& profiles = CProfileManager::Instance();
    profiles.SetCustomCursor(m_savedCustomCursor);
    // The hint cursor is set after the profile's choice, so it is the one that remains, with the
    // system pointer hidden.
    if (m_hintCursorOn) {
        Core::CInputManager& input = Core::CInputManager::Instance();
        input.SetCursor(CreateHintCursor(profiles.GetCurrentProfile().cursorClassName));
        input.GetWindow().SetSystemPointerVisible(false);
    }
    m_ownCursorSet = false;
}

void CInteractiveItemStrategy::ClearCursors()
{
    RestoreCursor();
    DropGear();
}

void CInteractiveItemStrategy::ShowGear()
{
    // Mouse moves over an item call this again and again; keeping the present gear stops its
    // animation from starting over.
    if (m_gear)
        return;
    m_gear = CFramedAnimation::Create(kGearAnimation, 0);
    if (!m_gear)
        return;
    m_gear->PlaySequence("Rotate", false);
    // The offset depends on the cursor in use when the gear is made. Update reuses it on each
    // frame, so a later change of cursor has no effect on it until DropGear and a new ShowGear.
    if (m_ownCursorSet)
        m_gearOffset = Core::Vector2(57.0f, 52.0f);
    else if (Core::CInputManager::Instance().GetCursor())
        m_gearOffset = Core::Vector2(44.0f, 45.0f);
    else
        m_gearOffset = Core::Vector2(28.0f, 30.0f);
    if (const Core::THolder<Core::CContainer> effects = GetBoard()->GetEffectsLayer())
        effects->AddChild(m_gear);
    m_gear->SetPosition(Shifted(MousePosition(), m_gearOffset.x, m_gearOffset.y));
    m_gear->SetDepth(kGearDepth);
}

} // namespace ISpy
