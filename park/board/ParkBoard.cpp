/*
 * Runs the park map's strategies. StartStrategies attaches the added ones and fills the
 * subscription lists that SendEvent reads, so events sent before an entry is made there do not
 * reach that strategy. Mouse calls become events, and Update steps the board's actions and then
 * the strategies; both obey the mask built from the block flag list. Shutdown tells the strategies
 * first and takes the scene down last.
 */
#include "park/board/ParkBoard.h"

#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/ControlBase.h"
#include "core3/UI/ScreenBase.h"
#include "ispy/HOItemsData.h"
#include "screens/SceneLoadingScreen.h"

#include <algorithm>
#include <vector>

namespace {

// These must equal what the two strategies return from GetName; with another name a strategy would
// stand still under BlockAllButWalkers.
const char* const kWalkerName = "WalkingCharacter";
const char* const kRailRoadName = "RailRoad";

} // namespace

CParkBoard::CParkBoard() = default;

CParkBoard::~CParkBoard() = default;

void CParkBoard::AddStrategy(StrategyHolder strategy)
{
    // Empty holders are dropped here, so the loops below can call through every entry without a
    // test.
    if (strategy)
        m_strategies.push_back(std::move(strategy));
}

void CParkBoard::StartStrategies()
{
    for (auto it = m_strategies.begin(); it != m_strategies.end();) {
        // A holder of its own, not a reference: erase below destroys the list's entry.
        const StrategyHolder strategy = *it;
        if (!strategy->Attach(this)) {
            strategy->OnRejected();
            it = m_strategies.erase(it);
            continue;
        }
        // An id listed twice is subscribed twice, and the strategy then gets that event twice.
        for (const int id : strategy->GetEvents())
            m_subscriptions[id].push_back(strategy);
        ++it;
    }
    // A copy: OnAllStarted may not change the list, but a copy costs little and keeps the walk safe.
    const std::vector<StrategyHolder> started(m_strategies.begin(), m_strategies.end());
    for (const StrategyHolder& strategy : started)
        strategy->OnAllStarted();
}

void CParkBoard::SendEvent(int id, CParkBoardValueData* data)
{
    // The lists change only in StartStrategies and RemoveStrategies, never while events flow; each
    // delivery still walks a copy, so a handler that shuts the board down cannot pull the list away.
    const auto deliver = [&](int listId) {
        const auto found = m_subscriptions.find(listId);
        if (found == m_subscriptions.end())
            return;
        const std::vector<StrategyHolder> subscribers(found->second.begin(), found->second.end());
        // Passes id, not listId, so a subscriber to All sees the real event number.
        for (const StrategyHolder& strategy : subscribers)
            strategy->OnEvent(id, data);
    };
    deliver(id);
    deliver(ParkEvents::All);
}

void CParkBoard::SendMouseDown(const Core::Vector2& position)
{
    if (m_blockFlags & ParkEvents::BlockMapInput)
        return;
    CParkBoardValueData data(position);
    SendEvent(ParkEvents::MapMouseDown, &data);
}

void CParkBoard::SendMouseMove(const Core::Vector2& position, bool overInterface)
{
    // The block also holds back moves over the interface, not just those over the map.
    if (m_blockFlags & ParkEvents::BlockMapInput)
        return;
    CParkBoardValueData data(position);
    SendEvent(overInterface ? ParkEvents::InterfaceMouseMove : ParkEvents::MapMouseMove, &data);
}

void CParkBoard::SendMouseUp(const Core::Vector2& position)
{
    if (m_blockFlags & ParkEvents::BlockMapInput)
        return;
    CParkBoardValueData data(position);
    SendEvent(ParkEvents::MapMouseUp, &data);
}

void CParkBoard::Update(const float& dt)
{
    if (!(m_blockFlags & ParkEvents::BlockActions))
        UpdateActions(dt);
    // Read after the actions ran, so a flag set by an action counts in this same update; one set
    // by a strategy during the loop counts from the next.
    const bool walkersOnly = (m_blockFlags & ParkEvents::BlockAllButWalkers) != 0;
    const std::vector<StrategyHolder> strategies(m_strategies.begin(), m_strategies.end());
    for (const StrategyHolder& strategy : strategies) {
        if (walkersOnly) {
            const std::string name = strategy->GetName();
            if (name != kWalkerName && name != kRailRoadName)
                continue;
        }
        strategy->Update(dt);
    }
}

void CParkBoard::AddBlockFlag(int flag)
{
    m_flagList.push_back(flag);
    m_blockFlags = 0;
    for (const int entry : m_flagList)
        m_blockFlags |= entry;
}

void CParkBoard::RemoveBlockFlag(int flag)
{
    // Takes out one entry equal to flag as a whole, not its bits. With 4 and 47 in the list,
    // removing 47 leaves a mask of 4, so map input stays blocked; removing 4 when only 47 is
    // listed changes nothing.
    const auto found = std::find(m_flagList.begin(), m_flagList.end(), flag);
    if (found != m_flagList.end())
        m_flagList.erase(found);
    m_blockFlags = 0;
    for (const int entry : m_flagList)
        m_blockFlags |= entry;
}

// With a mask of 4, asking for 6 gives false, as bit 2 is missing. Asking for 0 gives true.
bool CParkBoard::HasBlockFlags(int flags) const { return (m_blockFlags & flags) == flags; }

void CParkBoard::EnterScene(const std::wstring& sceneName)
{
    Core::THolder<Core::UI::CScreenBase> parkScreen;
    if (m_sceneRoot)
        parkScreen = m_sceneRoot->GetParent().Cast<Core::UI::CScreenBase>();
    CHOItemsData::Instance().CurrentScene() = sceneName;
    GetTransitionWorker().QueueTransitionToNew(
        parkScreen, Core::MakeFactory<CSceneLoadingScreen>(), CFadeEffect::Create(), true);
}

void CParkBoard::SetScene(Core::THolder<CParkMapScene> scene)
{
    m_scene = std::move(scene);
    m_sceneRoot = Core::THolder<Core::UI::CControlBase>(new Core::UI::CControlBase());
    if (m_scene)
        m_sceneRoot->AddChild(m_scene);
}

void CParkBoard::RemoveStrategies()
{
    // Cleared first, so events sent from OnRejected reach no strategy. The strategies themselves
    // are still listed then, and FindStrategy still finds them.
    m_subscriptions.clear();
    {
        const std::vector<StrategyHolder> strategies(m_strategies.begin(), m_strategies.end());
        for (const StrategyHolder& strategy : strategies)
            strategy->OnRejected();
    }
    while (!m_strategies.empty())
        m_strategies.pop_front();
    // Comes last, so that actions queued by an OnRejected are cleared too.
    ClearActions();
}

void CParkBoard::Shutdown()
{
    // Must precede the scene's removal: OnRejected can then still work on map objects that are in
    // place.
    RemoveStrategies();
    if (m_sceneRoot)
        m_sceneRoot->Remove(false);
    if (m_scene)
        m_scene->Remove(false);
}

CParkBoard::StrategyHolder CParkBoard::FindStrategy(const std::string& name) const
{
    for (const StrategyHolder& strategy : m_strategies) {
        if (strategy->GetName() == name)
            return strategy;
    }
    return {};
}
