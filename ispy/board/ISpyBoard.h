#pragma once
// The rule engine of one hidden-object scene visit. Everything that happens in the scene is a board
// event (an id with a CBoardValueData payload); strategies subscribe to ids, react and send further
// events. The board owns the scene's game objects, four action queues, a pause word that gates updates
// and input, the board state (play, won, lost) and a few values the strategies share. Main thread only.
//
// Life cycle: the game screen creates the board with the scene name, gives it the scene (SetScene), the
// HUD filter and the game field, and adds the strategies; the scene loading screen calls
// InitNextStrategy once per frame until it returns true; the game screen sets BS_Play, calls Update
// every frame, forwards the mouse, and calls Shutdown when the visit ends.

#include "core3/Action.h"
#include "core3/Event.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"
#include "core3/UI/ControlBase.h"
#include "core3/Xml/AnimFromXML2.h"
#include "ispy/board/BoardEvents.h"
#include "ispy/board/BoardStrategyBase.h"
#include "ispy/board/BoardValueData.h"
#include "ispy/board/ISpyGameObject.h"
#include "story/map/ContentView.h"

#include <SFML/Graphics/Color.hpp>
#include <array>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

struct HOSceneBoardState;
struct HOSceneProgress;

namespace ISpy {

using CISpyScene = Core::Xml::CAnimFromXML2<Core::THolder<CISpyGameObject>>;

class CISpyBoard : public Core::CRefCount, public Core::CActionWorker {
public:
    using StrategyHolder = Core::THolder<CBoardStrategyBase>;
    using StrategyList = std::list<StrategyHolder>;
    using ObjectHolder = Core::THolder<CISpyGameObject>;
    using PauseChangedEvent = Core::CEvent1<CISpyBoard*>;
    using StateChangedEvent = Core::CEvent1<int>;
    using VisitRewards = std::array<int, 5>;

    // Makes sure the current profile has the scene's progress and statistics records and clears the
    // scene's "new" mark (the scene has been entered).
    explicit CISpyBoard(std::wstring sceneName);
    ~CISpyBoard() override;

    CISpyBoard(const CISpyBoard&) = delete;
    CISpyBoard& operator=(const CISpyBoard&) = delete;

    // --- life cycle ---
    // Keeps the scene, builds the root control, the overlay (depth 4300) and the effects layer, decides
    // the mirroring and places the scene (its top-left corner at (-840, -525) from the root).
    void SetScene(Core::THolder<CISpyScene> scene);
    Core::THolder<CISpyScene> GetScene() const { return m_scene; }
    // The component whose hit test claims mouse presses over the HUD.
    void SetHudFilter(Core::THolder<Core::CComponent> filter);
    // The camera over the scene, through which the window's mouse position maps into scene coordinates.
    void SetGameField(Core::THolder<CContentView> field);
    // Appends to the strategy list; the strategy is subscribed when InitNextStrategy reaches it.
    void AddStrategy(StrategyHolder strategy);
    // Initialises the next strategy; true once the last one is done (at once for an empty list).
    bool InitNextStrategy();
    // Once per frame: the action queues, then the strategies by state and pause word.
    void Update(float dt);
    // Shutdown of every strategy in list order; the list is emptied and the board's own queue cleared.
    void ShutdownStrategies();
    // ShutdownStrategies, then the scene leaves its parent and the root control is dropped.
    void Shutdown();

    // --- events and state ---
    // Delivers to the subscribers of eventId in subscription order, then to those of BE_AnyEvent.
    // Re-entrant: an event sent from OnEvent is delivered completely first.
    void SendEvent(int eventId, CBoardValueData& data);
    void SendEvent(int eventId, CBoardValueData&& data) { SendEvent(eventId, data); }
    // An empty payload.
    void SendEvent(int eventId);
    // The dispatch filter decides whether the strategy gets the event.
    void DeliverEvent(StrategyHolder& strategy, int eventId, CBoardValueData& data);

    // Logs the change, stores the state and invokes the state-changed delegates with it.
    void SetBoardState(int state);
    int GetBoardState() const { return m_state; }

    // Pauses nest: each SetPause needs its own UnsetPause. Both log and invoke the pause-changed delegates.
    void SetPause(int reason);
    void UnsetPause(int reason);
    // True when every bit of mask is set in the pause word.
    bool IsPaused(int mask) const { return (m_pauseWord & mask) == mask; }
    int GetPauseWord() const { return m_pauseWord; }
    PauseChangedEvent& GetPauseChangedEvent() { return m_pauseChanged; }
    StateChangedEvent& GetStateChangedEvent() { return m_stateChanged; }

    void SetDispatchFilter(int mode) { m_dispatchFilter = mode; }
    int GetDispatchFilter() const { return m_dispatchFilter; }

    float GetHelpStep() const { return m_helpStep; }
    void SetHelpStep(float step) { m_helpStep = step; }
    float GetSprintTimeLeft() const { return m_sprintTimeLeft; }
    void SetSprintTimeLeft(float seconds) { m_sprintTimeLeft = seconds; }
    bool IsMirrored() const { return m_mirrored; }
    bool IsClutterScene() const { return m_clutterScene; }
    void SetClutterScene(bool clutter) { m_clutterScene = clutter; }
    // The rewards collected in this visit, one per reward kind of the profile.
    VisitRewards& GetVisitRewards() { return m_visitRewards; }

    // --- action queues ---
    // The board's own queue is the board itself (held while BP_BoardActions is set).
    Core::CActionWorker& GetBoardActions() { return *this; }
    // Always updated.
    Core::CActionWorker& GetEffectActions() { return m_effectActions; }
    // Held while BP_Fish is set.
    Core::CActionWorker& GetFishActions() { return m_fishActions; }
    // Always updated; floating texts run here.
    Core::CActionWorker& GetTextActions() { return m_textActions; }

    // --- mouse ---
    // The input manager's mouse position mapped through the game field into scene coordinates.
    Core::Vector2 GetMousePosition();
    // BE_HudClick when the HUD filter claims the position, else BE_SceneClick.
    void OnMouseDown(const Core::Vector2& position);
    // BE_MouseUp unless the HUD filter claims the position.
    void OnMouseUp(const Core::Vector2& position);
    // BE_MouseMove, except while input is held outside help steps 7 and 8.
    void OnMouseMove(const Core::Vector2& position);
    const Core::Vector2& GetLastPressPosition() const { return m_lastPress; }
    bool IsPressed() const { return m_pressed; }

    // --- scene and objects ---
    const std::wstring& GetSceneName() const { return m_sceneName; }
    // The current profile's progress and statistics records of the scene, created when missing.
    HOSceneBoardState& GetSceneProgress();
    HOSceneProgress& GetSceneStats();
    // The text of the visit's shopper cards (the saved records have no place for it); emptied when the
    // level ends.
    std::wstring& GetCardText() { return m_cardText; }
    // The statistics record's riddle at its riddle index; empty when the index is out of range.
    std::string GetCurrentRiddle();

    Core::THolder<Core::UI::CControlBase> GetRootControl() const { return m_rootControl; }
    Core::THolder<Core::UI::CControlBase> GetOverlay() const { return m_overlay; }
    Core::THolder<Core::CContainer> GetEffectsLayer() const { return m_effectsLayer; }

    // The last object of the scene's list with that name; empty when none.
    ObjectHolder FindObjectByName(const std::string& name);
    bool HasObjectNamed(const std::string& name);
    void RemoveObjectByName(const std::string& name, bool animated);
    // Out of the object list and the scene (after a 0.5 s fade on the board's own queue when animated),
    // with its shadow unless the name begins with "mask_", "ibo_" or "puzzle_".
    void RemoveGameObject(ObjectHolder object, bool animated);
    // Out of the object list, then out of its parent container at once.
    void RemoveFromScene(ObjectHolder object);
    // The object tagged "ShadowObject" named "sh_" + the part of name after its first "_".
    ObjectHolder GetShadowObject(const std::string& name);
    void RemoveShadow(const std::string& name, bool animated);

    // Objects tagged "ClickableObject" and "GameObject", active, of a kind other than 3 and 5.
    std::vector<ObjectHolder> GetActiveItems();
    // The same tags, active, of a kind other than 5.
    std::list<ObjectHolder> GetFindableObjects();
    // firstPlain: the first findable object not of kind 2, 3 or 5; otherwise a random findable object.
    ObjectHolder PickFindableObject(bool firstPlain);

    // A rising, fading text on the overlay; position relative to the screen centre in design units.
    void ShowFloatingText(const std::wstring& text, Core::Vector2 position, sf::Color colour, float delay);
    // The same at the object (or at the mouse when it is over the object), yOffset below it.
    void ShowFloatingTextAtObject(const std::wstring& text, Core::THolder<Core::CComponent> object,
        float yOffset, sf::Color colour, float delay);

    // --- for the game screen and tests ---
    const StrategyList& GetStrategies() const { return m_strategies; }
    int GetInitialisedStrategies() const { return m_strategiesInitialised; }
    // The strategies subscribed to an id, in subscription order.
    StrategyList GetSubscribers(int eventId) const;
    // Decides the mirroring as SetScene does (used by SetScene; public for the debug tools): by the visits
    // counted in the scene's location record (the game screen counts each one before it creates the
    // board): 1, a first visit, is shown plain; more are mirrored by the scene's mirror chance.
    bool DecideMirroring();

private:
    void EnsureSceneRecords();
    void UpdateStrategy(const StrategyHolder& strategy, float dt);
    void RecomputePauseWord();

    PauseChangedEvent m_pauseChanged;
    StateChangedEvent m_stateChanged;
    Core::CActionWorker m_effectActions;
    Core::CActionWorker m_fishActions;
    Core::CActionWorker m_textActions;
    StrategyList m_strategies;
    std::unordered_map<int, StrategyList> m_subscriptions;
    Core::THolder<CISpyScene> m_scene;
    int m_state = BS_None;
    float m_sprintTimeLeft = 0.0f;
    Core::THolder<Core::UI::CControlBase> m_rootControl;
    Core::THolder<Core::UI::CControlBase> m_overlay;
    Core::THolder<Core::CContainer> m_effectsLayer;
    Core::Vector2 m_lastPress;
    bool m_pressed = false;
    std::list<int> m_pauseReasons;
    int m_pauseWord = 0;
    Core::THolder<Core::CComponent> m_hudFilter;
    std::wstring m_sceneName;
    float m_helpStep = -1.0f;
    Core::THolder<CContentView> m_gameField;
    int m_dispatchFilter = BF_All;
    VisitRewards m_visitRewards {};
    int m_strategiesInitialised = 0;
    bool m_mirrored = true;
    bool m_clutterScene = false;
    std::wstring m_cardText;
};

} // namespace ISpy
