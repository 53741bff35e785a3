#pragma once
// A park board with a small hand-made map scene for the strategies' tests: map objects with a hit pad
// each, a recorder strategy that notes the board events it sees, the waypoint graphs and points table
// of the game database, and the input manager on a stand-in window so the pointer moves as a player's.
// Map-scene, camera and world coordinates coincide here (the scene root stands at the origin).

#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Device.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/ControlBase.h"
#include "core3/UpdaterList.h"
#include "core3/Xml/SceneCache.h"
#include "park/board/ParkBoard.h"
#include "park/screen/ParkScreen.h"
#include "park/waypoints/WaypointRecords.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace ParkTest {

using Core::THolder;

// The frames of a game on the park screen as a player plays it: input, screens, screen changes and
// animators each frame, and clicks where the pointer is moved to.
class ParkPlayFixture : public UiTest::UiFixture {
protected:
    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    void Tick(std::initializer_list<sf::Event> events = {}, float dt = 0.02f)
    {
        Frame(events, dt);
        GetTransitionWorker().UpdateActions(dt);
        Core::CUpdaterList::Instance().Update(dt);
    }
    void Wait(float seconds)
    {
        for (float t = 0; t < seconds; t += 0.02f)
            Tick();
    }
    void Hover(const Core::Vector2& world)
    {
        MoveTo(world.x, world.y);
        Tick();
        Tick();
    }
    void ClickAt(const Core::Vector2& world)
    {
        Hover(world);
        Tick({ UiTest::Press() });
        Tick({ UiTest::Release() });
        // A button raises its click a moment (0.1 s) after the release.
        Wait(0.16f);
    }

    // The park screen in the game's set-up, the window showing the design screen (through which the
    // camera turns pointer positions into map positions), and a map scene of the test's own layers only
    // (AddMapLayer); EndParkMap ends the screens, transitions and animators and puts view and map back.
    void BeginParkMap()
    {
        CParkScreen::SetSetUp(CParkScreen::SetUp::Game);
        m_savedView = Core::CDevice::Instance().GetView();
        Core::CDevice::Instance().SetView(sf::View(sf::FloatRect(0, 0, 1680, 1050)));
        Core::Xml::CSceneDescription& map = Core::Xml::CSceneCache::Instance().FindScene("Map");
        m_savedLayers = map.layers;
        map.layers.clear();
    }
    static void AddMapLayer(const char* name, float x, float y)
    {
        Core::Xml::CLayerData data;
        data.name = name;
        data.posX = x;
        data.posY = y;
        data.layerwidth = 10;
        data.layerheight = 10;
        data.layer = 5;
        Core::Xml::CSceneCache::Instance().FindScene("Map").layers.push_back(data);
    }
    void EndParkMap()
    {
        Screens().CloseAllScreens();
        GetTransitionWorker().ClearActions();
        Core::CUpdaterList::Instance().Clear();
        Core::Xml::CSceneCache::Instance().FindScene("Map").layers = m_savedLayers;
        Core::CDevice::Instance().SetView(m_savedView);
    }

private:
    std::vector<Core::Xml::CLayerData> m_savedLayers;
    sf::View m_savedView;
};

// Notes every event of its ids as "<id> <object name or text>".
class CRecorder : public CParkBoardStrategyBase {
public:
    explicit CRecorder(std::list<int> ids)
        : m_ids(std::move(ids))
    {
    }
    std::list<int> GetEvents() override { return m_ids; }
    void OnEvent(int id, CParkBoardValueData* data) override
    {
        std::ostringstream line;
        line << id;
        if (data->object)
            line << " " << data->object->GetObjectName();
        if (!data->text.empty())
            line << " " << data->text;
        lines.push_back(line.str());
        payloads.push_back(*data);
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    std::vector<std::string> lines;
    std::vector<CParkBoardValueData> payloads;

private:
    std::list<int> m_ids;
};

inline AD::WaypointData Point(std::string name, int x, int y, std::vector<std::string> neighbours,
    std::vector<AD::WaypointAttribute> properties = {})
{
    AD::WaypointData p;
    p.name = std::move(name);
    p.timing.first = x;
    p.timing.second = y;
    p.names = std::move(neighbours);
    p.attributes = std::move(properties);
    return p;
}

inline AD::PointData Lines(std::string key, std::vector<std::pair<int, std::wstring>> actions)
{
    AD::PointData entry;
    entry.name = std::move(key);
    for (auto& [id, text] : actions) {
        AD::PointAction action;
        action.id = id;
        action.Lines.push_back(AD::PointActionLine { "", text });
        entry.actions.push_back(action);
    }
    return entry;
}

class ParkBoardFixture : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        UiTest::UiFixture::SetUp();
        Profile() = PlayerProfile();
        Profile().statisticCounters.assign(60, 0);
        Profile().obstacleBeingCleared = -1;
        g_gameDatabase.waypointGraphs.assign(3, AD::WaypointGraph {});
        g_gameDatabase.points.clear();
        g_gameDatabase.parkMap.obstacles.assign(12, AD::ObstacleData {});
        scene = THolder<CParkMapScene>(new CParkMapScene());
        board = THolder<CParkBoard>(new CParkBoard());
        board->SetScene(scene);
    }

    void TearDown() override
    {
        if (board)
            board->Shutdown();
        board = {};
        scene = {};
        g_gameDatabase.waypointGraphs.clear();
        g_gameDatabase.points.clear();
        g_gameDatabase.parkMap.obstacles.clear();
        Profile() = PlayerProfile();
        // The generated scenes' running animators.
        Core::CUpdaterList::Instance().Clear();
        UiTest::UiFixture::TearDown();
    }

    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    // A map object centred at (x, y) whose picture is a w x h pad; a place holder has an empty picture.
    THolder<CParkObject> AddObject(const std::string& name, float x, float y, float w, float h, int depth = 0)
    {
        THolder<CParkObject> object(new CParkObject());
        object->SetObjectName(name);
        object->SetPosition(x, y);
        object->SetDepth(depth);
        const THolder<Core::CContainer> visual = Core::CContainer::Create();
        visual->SetName(L"object");
        if (w > 0)
            visual->AddChild(UiTest::CPad::Create(0, 0, w, h));
        object->AddChild(visual);
        object->SetVisual(visual);
        scene->AddChild(object);
        scene->AppendObject(object);
        return object;
    }

    THolder<CRecorder> Record(std::list<int> ids)
    {
        THolder<CRecorder> recorder(new CRecorder(std::move(ids)));
        board->AddStrategy(recorder);
        return recorder;
    }

    void Start(THolder<CParkBoardStrategyBase> strategy)
    {
        board->AddStrategy(strategy);
        board->StartStrategies();
    }

    void Send(int id, CParkBoardValueData data = {}) { board->SendEvent(id, &data); }
    void SendAt(int id, float x, float y)
    {
        CParkBoardValueData data;
        data.position = Core::Vector2(x, y);
        board->SendEvent(id, &data);
    }
    void SendText(int id, const std::string& text)
    {
        CParkBoardValueData data(text);
        board->SendEvent(id, &data);
    }
    void SendObject(int id, const THolder<CParkObject>& object)
    {
        CParkBoardValueData data(object);
        board->SendEvent(id, &data);
    }

    // Frames of the board and of the global updater list (animators), dt each.
    void Run(float seconds, float dt = 0.02f)
    {
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            Core::CUpdaterList::Instance().Update(dt);
            board->Update(dt);
        }
    }

    bool InObjectList(const THolder<CParkObject>& object) const
    {
        for (const auto& o : scene->GetObjects())
            if (o == object)
                return true;
        return false;
    }

    THolder<CParkMapScene> scene;
    THolder<CParkBoard> board;
};

} // namespace ParkTest
