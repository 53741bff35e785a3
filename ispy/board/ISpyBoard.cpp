/*
 * Runs one hidden-object scene. Strategies are added, set up one per InitNextStrategy call, and
 * then linked only through SendEvent, which hands mouse input and game events to their OnEvent.
 * Update drives four action queues and then the strategies, as far as the board state and the
 * pause word allow. SetScene builds the tree of scene, overlay and effects layer that the object
 * and text methods work on; before it they find nothing or return early. Scene records live in the
 * current profile and are looked up anew at each use. Shutdown ends the strategies first, then
 * takes the tree apart.
 */
#include "ispy/board/ISpyBoard.h"

#include "anims/hidden_object/ItemNameAnim.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Animator.h"
#include "core3/Device.h"
#include "core3/FlyActions.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/UI/ControlBase.h"
#include "core3/UI/InputManager.h"
#include "ispy/board/ISpyServices.h"

#include <algorithm>
#include <utility>

namespace ISpy {

namespace {

    constexpr float kDesignWidth = 1680.0f;
    constexpr float kDesignHeight = 1050.0f;
    constexpr float kHalfWidth = kDesignWidth * 0.5f;
    constexpr float kHalfHeight = kDesignHeight * 0.5f;
    constexpr int kOverlayDepth = 4300;
    constexpr int kFloatingTextDepth = 2000;
    constexpr float kFloatingTextEdge = 55.0f;
    constexpr float kFloatingTextMaxDelay = 45.0f;
    constexpr float kRemoveFadeTime = 0.5f;

    // With a start of 0, rfind can match at index 0 alone, which makes this a prefix test:
    // "mask_a" passes, "my_mask_a" does not. RemoveGameObject looks for no shadow under such
    // names.
    bool HasNoShadow(const std::string& name)
    {
        return name.rfind("mask_", 0) == 0 || name.rfind("ibo_", 0) == 0 || name.rfind("puzzle_", 0) == 0;
    }

    bool IsCarryStrategy(const std::string& name)
    {
        return name == kInteractiveItemStrategyName || name == kShopperCardsStrategyName
            || name == kRainbowFishStrategyName || name == kCoinsStrategyName;
    }

    // Starts the floating text's animation, which removes the text when it ends.
    class CPlayFloatingTextAction : public Core::CActionBase {
    public:
        explicit CPlayFloatingTextAction(Core::THolder<Core::CAnimator> animator)
            : m_animator(std::move(animator))
        {
        }
        void Start() override
        {
            m_finished = true;
            if (m_animator) {
                m_animator->SetAutoRemove(true);
                m_animator->Play();
            }
            // The holder is let go at once, so the finished action does not keep the animator
            // alive.
            m_animator = Core::THolder<Core::CAnimator>();
        }

    private:
        Core::THolder<Core::CAnimator> m_animator;
    };

    // Factors from the design area to the window: a logical size of 840 x 525 gives 0.5 and 0.5. A
    // size that is not positive gives 1 and 1, which keeps positions from collapsing to zero.
    sf::Vector2f WindowScale()
    {
        const sf::Vector2f size = Core::CDevice::Instance().GetLogicalSize();
        if (size.x <= 0.0f || size.y <= 0.0f)
            return { 1.0f, 1.0f };
        return { size.x / kDesignWidth, size.y / kDesignHeight };
    }

} // namespace

// Building a board already changes the profile: missing scene records are created and the scene
// loses its new mark. The scene table is searched with find, so a scene it lacks gets no entry
// there.
CISpyBoard::CISpyBoard(std::wstring sceneName)
    : m_sceneName(std::move(sceneName))
{
    m_subscriptions.reserve(8);
    EnsureSceneRecords();
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const auto record = profile.sceneTable.find(m_sceneName);
    if (record != profile.sceneTable.end())
        record->second.IsNew = false;
}

CISpyBoard::~CISpyBoard()
{
    // The three extra queues are emptied without ending their actions.
    m_effectActions.CancelActions();
    m_fishActions.CancelActions();
    m_textActions.CancelActions();
    m_strategies.clear();
    m_subscriptions.clear();
}

// Both tables are keyed by the scene name and repeat it inside the entry, so a new entry must have
// its name filled in. Existing entries are left as they are, which makes repeated calls harmless
// to progress.
void CISpyBoard::EnsureSceneRecords()
{
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    if (!profile.boardStates.contains(m_sceneName))
        profile.boardStates[m_sceneName].sceneName = m_sceneName;
    if (!profile.sceneProgress.contains(m_sceneName))
        profile.sceneProgress[m_sceneName].sceneName = m_sceneName;
}

// Mind the names: this returns the entry of boardStates, while GetSceneStats returns the one of
// sceneProgress. The reference points into the current profile, so fetch it again after a change
// of player.
HOSceneBoardState& CISpyBoard::GetSceneProgress()
{
    EnsureSceneRecords();
    return CProfileManager::Instance().GetCurrentProfile().boardStates[m_sceneName];
}

HOSceneProgress& CISpyBoard::GetSceneStats()
{
    EnsureSceneRecords();
    return CProfileManager::Instance().GetCurrentProfile().sceneProgress[m_sceneName];
}

// An index outside the riddle list, including any index into an empty list, gives an empty string.
std::string CISpyBoard::GetCurrentRiddle()
{
    HOSceneProgress& stats = GetSceneStats();
    const int index = stats.RiddleIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= stats.RiddleList().size())
        return std::string();
    return stats.RiddleList()[static_cast<std::size_t>(index)];
}

// The counter value3 decides: 1 means never mirrored, above 1 means a roll against the scene's
// MirrorChance (0 without a table record), and 0 or a missing entry leaves m_mirrored as it was.
// Each call above 1 rolls again, so the answer may differ from the way SetScene placed the scene.
bool CISpyBoard::DecideMirroring()
{
    PlayerProfile& profile = CProfileManager::Instance().GetCurrentProfile();
    const auto location = profile.puzzleLevelStates.find(m_sceneName);
    const int counter = location == profile.puzzleLevelStates.end() ? 0 : location->second.value3;
    if (counter == 1)
        m_mirrored = false;
    else if (counter > 1) {
        const auto record = profile.sceneTable.find(m_sceneName);
        const int chance = record == profile.sceneTable.end() ? 0 : record->second.MirrorChance;
        m_mirrored = RandomChance(chance);
    }
    return m_mirrored;
}

// Builds a new root control around the scene. A null scene is accepted: the overlay and the
// effects layer are still made, and the effects layer then hangs on the root.
void CISpyBoard::SetScene(Core::THolder<CISpyScene> scene)
{
    m_scene = std::move(scene);
    m_rootControl = Core::THolder<Core::UI::CControlBase>(new Core::UI::CControlBase());
    if (m_scene)
        m_rootControl->AddChild(m_scene);

    m_overlay = Core::THolder<Core::UI::CControlBase>(new Core::UI::CControlBase());
    m_overlay->SetDepth(kOverlayDepth);
    m_rootControl->AddChild(m_overlay);
    m_rootControl->AddChildControl(m_overlay);

    m_effectsLayer = Core::CContainer::Create();

    // Has to precede the placing below, which reads m_mirrored.
    DecideMirroring();

    if (m_scene) {
        m_scene->SetPosition(-kHalfWidth, -kHalfHeight);
        // The root's origin is the centre of the design area. Normally scene x 0 lands at -840;
        // mirrored, x becomes 840 - x, so 0 lands at 840 and 1680 at -840, and the picture still
        // fills the same area.
        if (m_mirrored) {
            m_scene->SetScale(-1.0f, 1.0f);
            m_scene->SetX(kHalfWidth);
        }
    }
    // In a mirrored scene the effects layer goes beside the scene, not into it, so effects are not
    // flipped; it then needs the offset that it would otherwise inherit from the scene.
    if (m_mirrored || !m_scene) {
        m_effectsLayer->SetPosition(-kHalfWidth, -kHalfHeight);
        m_rootControl->AddChild(m_effectsLayer);
    } else {
        m_scene->AddChild(m_effectsLayer);
    }
}

void CISpyBoard::SetHudFilter(Core::THolder<Core::CComponent> filter) { m_hudFilter = std::move(filter); }

void CISpyBoard::SetGameField(Core::THolder<CContentView> field) { m_gameField = std::move(field); }

// Empty holders are refused because the loops over the list call its entries without a check. The
// order of adding is also the order of set-up and of updates.
void CISpyBoard::AddStrategy(StrategyHolder strategy)
{
    if (strategy)
        m_strategies.push_back(std::move(strategy));
}

// Returns true when nothing is left to set up, so an empty list is done on the first call. With
// three strategies the third call is the first to return true.
bool CISpyBoard::InitNextStrategy()
{
    if (m_strategiesInitialised >= static_cast<int>(m_strategies.size()))
        return true;
    auto it = m_strategies.begin();
    std::advance(it, m_strategiesInitialised);
    // Counted whether or not Attach succeeds, so a strategy that refuses is not tried again.
    ++m_strategiesInitialised;
    const StrategyHolder strategy = *it;
    if (strategy->Attach(this)) {
        for (const int id : strategy->GetEventIds())
            m_subscriptions[id].push_back(strategy);
    } else {
        // A refusing strategy gets no subscriptions but stays in m_strategies: Update still
        // reaches it and ShutdownStrategies calls its Shutdown a second time, which it must bear.
        strategy->Shutdown();
    }
    return m_strategiesInitialised == static_cast<int>(m_strategies.size());
}

CISpyBoard::StrategyList CISpyBoard::GetSubscribers(int eventId) const
{
    const auto it = m_subscriptions.find(eventId);
    return it == m_subscriptions.end() ? StrategyList() : it->second;
}

// Subscribers of the id come first, in the order they were set up, then those of BE_AnyEvent. All
// receive the same data object, so a change made by one is seen by the next. A strategy in both
// lists gets the event twice.
void CISpyBoard::SendEvent(int eventId, CBoardValueData& data)
{
    // Copies of the lists: a strategy may subscribe or the board may shut down during a delivery. A held
    // board is kept alive for the delivery; one made on the stack has no holder to keep.
    const Core::THolder<CISpyBoard> keep(GetRefCount() > 0 ? this : nullptr);
    for (int id : { eventId, static_cast<int>(BE_AnyEvent) }) {
        const auto it = m_subscriptions.find(id);
        if (it == m_subscriptions.end())
            continue;
        StrategyList subscribers = it->second;
        for (StrategyHolder& strategy : subscribers)
            DeliverEvent(strategy, eventId, data);
    }
}

void CISpyBoard::SendEvent(int eventId)
{
    CBoardValueData empty;
    SendEvent(eventId, empty);
}

// The filter is read for each delivery, so a receiver that changes it affects the remaining
// receivers of the same event.
void CISpyBoard::DeliverEvent(StrategyHolder& strategy, int eventId, CBoardValueData& data)
{
    if (!strategy)
        return;
    if (m_dispatchFilter == BF_All)
        strategy->OnEvent(eventId, data);
    else if (m_dispatchFilter == BF_CarryOnly && IsCarryStrategy(strategy->GetName()))
        strategy->OnEvent(eventId, data);
}

// The effect and text queues run under every pause; the fish queue and the board's own queue each
// stop for their bit. Strategies follow, so they see the results of this frame's actions.
void CISpyBoard::Update(float dt)
{
    const Core::THolder<CISpyBoard> keep(GetRefCount() > 0 ? this : nullptr);
    m_effectActions.UpdateActions(dt);
    m_textActions.UpdateActions(dt);
    if ((m_pauseWord & BP_Fish) == 0)
        m_fishActions.UpdateActions(dt);
    if ((m_pauseWord & BP_BoardActions) == 0)
        UpdateActions(dt);

    const bool helpPaused = (m_pauseWord & BP_Help) != 0;
    // A copy is walked, so a strategy that empties the board's list during its update does not
    // break the loop.
    const StrategyList strategies = m_strategies;
    for (const StrategyHolder& strategy : strategies) {
        // In play without a help pause every strategy runs. After a win only the rainbow fish and
        // coins strategies run, help pause or not. In the other cases a help pause leaves just the
        // help strategy running, and without one nothing runs.
        if (m_state == BS_Play && !helpPaused)
            UpdateStrategy(strategy, dt);
        else if (m_state == BS_Win) {
            const std::string name = strategy->GetName();
            if (name == kRainbowFishStrategyName || name == kCoinsStrategyName)
                UpdateStrategy(strategy, dt);
        } else if (helpPaused && strategy->GetName() == kBoardHelpStrategyName)
            UpdateStrategy(strategy, dt);
    }
}

void CISpyBoard::UpdateStrategy(const StrategyHolder& strategy, float dt)
{
    // The extra holder keeps the strategy alive until its Update returns, even if the lists drop
    // it meanwhile.
    const StrategyHolder held = strategy;
    held->Update(dt);
}

// The state is stored before the listeners are told, so they already read the new one from the
// board.
void CISpyBoard::SetBoardState(int state)
{
    Core::Log("ISpyBoard:\t\t SetBoardState(" + std::to_string(state) + ")");
    m_state = state;
    m_stateChanged.Invoke(state);
}

// Rebuilt from the list because reasons share bits: with 47 and 36 both set the word is 47, and
// lifting 47 must leave 36, which clearing its bits would not.
void CISpyBoard::RecomputePauseWord()
{
    m_pauseWord = 0;
    for (const int reason : m_pauseReasons)
        m_pauseWord |= reason;
}

// Reasons are not merged: the same one set twice has to be unset twice.
void CISpyBoard::SetPause(int reason)
{
    Core::Log("ISpyBoard:\t\t SetPause() " + std::to_string(reason));
    m_pauseReasons.push_back(reason);
    RecomputePauseWord();
    m_pauseChanged.Invoke(this);
}

void CISpyBoard::UnsetPause(int reason)
{
    Core::Log("ISpyBoard:\t\t UnsetPause() " + std::to_string(reason));
    // Removes one entry equal to the whole reason, so unsetting 4 does not lift a pause set as 47.
    // The listeners are told even if no entry matched.
    const auto it = std::find(m_pauseReasons.begin(), m_pauseReasons.end(), reason);
    if (it != m_pauseReasons.end())
        m_pauseReasons.erase(it);
    RecomputePauseWord();
    m_pauseChanged.Invoke(this);
}

// The list is emptied only after the last Shutdown call, and only the board's own action queue is
// cleared here; the other three are cancelled in the destructor.
void CISpyBoard::ShutdownStrategies()
{
    const StrategyList strategies = m_strategies;
    for (const StrategyHolder& strategy : strategies)
        strategy->Shutdown();
    m_strategies.clear();
    ClearActions();
}

void CISpyBoard::Shutdown()
{
    // Dropping the strategies or the screen's parts may release the last outside holder of this
    // board; this one keeps it alive to the end of the method.
    const Core::THolder<CISpyBoard> keep(GetRefCount() > 0 ? this : nullptr);
    ShutdownStrategies();
    if (m_scene)
        m_scene->Remove(false);
    // The root control and its overlay hold each other as parent and child control until removed.
    if (m_rootControl)
        m_rootControl->Remove(false);
    m_rootControl = Core::THolder<Core::UI::CControlBase>();
    // The shut-down strategies may hold the screen that holds this board: nothing is delivered to them
    // any more, and the screen's panel and view are let go.
    m_subscriptions.clear();
    m_hudFilter = Core::THolder<Core::CComponent>();
    m_gameField = Core::THolder<CContentView>();
}

// Without a game field the raw device position is returned, unmapped.
Core::Vector2 CISpyBoard::GetMousePosition()
{
    const Core::Vector2 mouse = Core::CInputManager::Instance().m_mousePosition;
    if (!m_gameField)
        return mouse;
    return m_gameField->MapFromDeviceView(mouse);
}

// The press is recorded before the event goes out, so receivers can already read it. A press on
// the HUD panel becomes BE_HudClick and never reaches the scene as a click.
void CISpyBoard::OnMouseDown(const Core::Vector2& position)
{
    m_lastPress = position;
    m_pressed = true;
    CBoardValueData data(position);
    if (m_hudFilter && m_hudFilter->HitTest(position))
        SendEvent(BE_HudClick, data);
    else
        SendEvent(BE_SceneClick, data);
}

void CISpyBoard::OnMouseUp(const Core::Vector2& position)
{
    // Cleared before the panel test, since a release over the panel sends no event but still ends
    // the press.
    m_pressed = false;
    if (m_hudFilter && m_hudFilter->HitTest(position))
        return;
    CBoardValueData data(position);
    SendEvent(BE_MouseUp, data);
}

void CISpyBoard::OnMouseMove(const Core::Vector2& position)
{
    // The input pause withholds mouse moves except during help steps 7 and 8.
    if ((m_pauseWord & BP_Input) != 0 && m_helpStep != 7.0f && m_helpStep != 8.0f)
        return;
    CBoardValueData data(position);
    SendEvent(BE_MouseMove, data);
}

// The loop does not stop at a match, so among objects of the same name the last in the list is
// returned.
CISpyBoard::ObjectHolder CISpyBoard::FindObjectByName(const std::string& name)
{
    if (!m_scene)
        return ObjectHolder();
    ObjectHolder found;
    for (const ObjectHolder& object : m_scene->GetObjects())
        if (object->GetObjectName() == name)
            found = object;
    return found;
}

bool CISpyBoard::HasObjectNamed(const std::string& name) { return FindObjectByName(name).IsValid(); }

void CISpyBoard::RemoveObjectByName(const std::string& name, bool animated)
{
    if (const ObjectHolder object = FindObjectByName(name))
        RemoveGameObject(object, animated);
}

// The holder is taken by value, so the object outlives its removal from the list and can still be
// taken out of the tree.
void CISpyBoard::RemoveFromScene(ObjectHolder object)
{
    if (!object)
        return;
    if (m_scene)
        m_scene->GetObjects().remove(object);
    object->Remove(false);
}

namespace {

    // Takes the object out of the board's scene when the fade before it has ended.
    class CRemoveFromSceneAction : public Core::CActionBase {
    public:
        CRemoveFromSceneAction(CISpyBoard* board, Core::THolder<CISpyGameObject> object)
            : m_board(board)
            , m_object(std::move(object))
        {
        }
        void Start() override
        {
            m_finished = true;
            if (m_board)
                m_board->RemoveFromScene(m_object);
            // Let go here, so the action does not hold the object longer than the scene does.
            m_object = Core::THolder<CISpyGameObject>();
        }

    private:
        CISpyBoard* m_board;
        Core::THolder<CISpyGameObject> m_object;
    };

} // namespace

// When animated, the object stays in the scene's list, and so can still be found by name, until
// the 0.5 fade from its present opacity has ended. The fade runs on the board's own queue and
// therefore waits while BP_BoardActions is set. The shadow goes the same way at the same time.
void CISpyBoard::RemoveGameObject(ObjectHolder object, bool animated)
{
    if (!object)
        return;
    const std::string name = object->GetObjectName();
    if (animated) {
        const Core::THolder<Core::CActionBase> fade = Core::CFlyAction::CreateFade(object, kRemoveFadeTime,
            Core::DoLineStrategy<float>::Create(object->GetGlobalOpacity(), 0.0f), false);
        fade->Then(Core::THolder<Core::CActionBase>(new CRemoveFromSceneAction(this, object)));
        AddAction(fade);
    } else {
        RemoveFromScene(object);
    }
    if (!HasNoShadow(name))
        RemoveShadow(name, animated);
}

CISpyBoard::ObjectHolder CISpyBoard::GetShadowObject(const std::string& name)
{
    if (!m_scene)
        return ObjectHolder();
    const auto cut = name.find('_');
    // Everything up to the first underscore is replaced: "ho_red_ball" becomes "sh_red_ball", and
    // a name without an underscore, such as "ball", becomes "sh_ball".
    const std::string shadowName = "sh_" + (cut == std::string::npos ? name : name.substr(cut + 1));
    for (const ObjectHolder& object : m_scene->GetObjects())
        if (object->HasAttribute("ShadowObject") && object->GetObjectName() == shadowName)
            return object;
    return ObjectHolder();
}

void CISpyBoard::RemoveShadow(const std::string& name, bool animated)
{
    const ObjectHolder shadow = GetShadowObject(name);
    if (!shadow)
        return;
    if (animated) {
        const Core::THolder<Core::CActionBase> fade = Core::CFlyAction::CreateFade(shadow, kRemoveFadeTime,
            Core::DoLineStrategy<float>::Create(shadow->GetGlobalOpacity(), 0.0f), false);
        fade->Then(Core::THolder<Core::CActionBase>(new CRemoveFromSceneAction(this, shadow)));
        AddAction(fade);
    } else {
        RemoveFromScene(shadow);
    }
}

// Differs from GetFindableObjects in leaving out interactive objects as well as quest ones.
std::vector<CISpyBoard::ObjectHolder> CISpyBoard::GetActiveItems()
{
    std::vector<ObjectHolder> items;
    if (!m_scene)
        return items;
    for (const ObjectHolder& object : m_scene->GetObjects())
        if (object->HasAttribute("ClickableObject") && object->HasAttribute("GameObject") && !object->IsInactive()
            && object->GetKind() != OK_Interactive && object->GetKind() != OK_Quest)
            items.push_back(object);
    return items;
}

std::list<CISpyBoard::ObjectHolder> CISpyBoard::GetFindableObjects()
{
    std::list<ObjectHolder> items;
    if (!m_scene)
        return items;
    for (const ObjectHolder& object : m_scene->GetObjects())
        if (object->HasAttribute("ClickableObject") && object->HasAttribute("GameObject") && !object->IsInactive()
            && object->GetKind() != OK_Quest)
            items.push_back(object);
    return items;
}

// With firstPlain the choice is the first object in scene order that is neither riddle nor
// interactive; otherwise it is the front of a shuffled copy, where those kinds may come up. An
// empty holder means that nothing qualifies.
CISpyBoard::ObjectHolder CISpyBoard::PickFindableObject(bool firstPlain)
{
    std::list<ObjectHolder> findable = GetFindableObjects();
    ObjectHolder picked;
    if (firstPlain) {
        for (const ObjectHolder& object : findable)
            if (object->GetKind() != OK_Riddle && object->GetKind() != OK_Interactive && object->GetKind() != OK_Quest) {
                picked = object;
                break;
            }
    } else {
        std::vector<ObjectHolder> shuffled(findable.begin(), findable.end());
        ShuffleWithRand(shuffled);
        if (!shuffled.empty())
            picked = shuffled.front();
    }
    if (picked && picked->IsInactive())
        return ObjectHolder();
    return picked;
}

// The position is in design units from the centre of the screen, because the overlay hangs on the
// root control.
void CISpyBoard::ShowFloatingText(const std::wstring& text, Core::Vector2 position, sf::Color colour, float delay)
{
    if (!m_overlay)
        return;
    const Core::THolder<Anims::CItemNameAnim> anim = Anims::CItemNameAnim::New();
    if (const Core::THolder<Core::CLabel> label = anim->GetLabel()) {
        label->SetText(text);
        label->SetColor(colour);
    }
    anim->SetDepth(kFloatingTextDepth);
    const sf::Vector2f scale = WindowScale();
    position.x *= scale.x;
    position.y *= scale.y;
    // Text near a side is moved inwards by 55: beyond 785, x 800 becomes 745, and -800 becomes
    // -745. Exactly 785 stays.
    if (position.x < -(kHalfWidth - kFloatingTextEdge))
        position.x += kFloatingTextEdge;
    else if (position.x > kHalfWidth - kFloatingTextEdge)
        position.x -= kFloatingTextEdge;
    anim->SetPosition(position);
    // A delay of 60 becomes 45; shorter ones pass unchanged.
    delay = std::min(delay, kFloatingTextMaxDelay);
    const Core::THolder<Core::CAnimator> animator = anim->GetAnimator();
    // The animation must rest during the wait; the action queued behind it starts it.
    if (animator)
        animator->Stop();
    const Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(delay);
    wait->Then(Core::THolder<Core::CActionBase>(new CPlayFloatingTextAction(animator)));
    m_textActions.AddAction(wait);
    m_overlay->AddChild(anim);
}

void CISpyBoard::ShowFloatingTextAtObject(const std::wstring& text, Core::THolder<Core::CComponent> object,
    float yOffset, sf::Color colour, float delay)
{
    if (!object)
        return;
    // Scene positions count from the top-left corner, so half the design size is taken off: x 1000
    // becomes 160, and -160 when the picture is mirrored.
    Core::Vector2 position = object->GetPosition();
    position.x -= kHalfWidth;
    position.y -= kHalfHeight;
    if (IsMirrorOptionOn() || m_mirrored)
        position.x = -position.x;
    const Core::Vector2 mouse = GetMousePosition();
    // When the pointer is on the object, the text appears at the pointer instead. This position
    // replaces the one above and is not mirrored.
    if (object->HitTest(mouse)) {
        position = mouse;
        position.x -= kHalfWidth;
        position.y -= kHalfHeight;
    }
    position.y += yOffset;
    ShowFloatingText(text, position, colour, delay);
}

} // namespace ISpy
