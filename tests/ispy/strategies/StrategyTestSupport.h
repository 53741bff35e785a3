#pragma once
// A hidden-object board for strategy tests: a hand-made scene of tagged objects (each a unit picture
// that hit-tests as a rectangle), the strategies under test initialised as the scene loading screen
// does, a recorder that notes every event the board delivers with the board time, the strategies' log
// lines, and a fresh current profile and game database per test.

#include "anims/images/ImageCatalogue.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Container.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/UI/InputManager.h"
#include "ispy/board/ISpyBoard.h"
#include "ispy/strategies/StrategyHelpers.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace StrategyTestSupport {

using Core::THolder;
using ISpy::CBoardValueData;
using ISpy::CISpyBoard;

struct Seen {
    int id;
    float value;
    std::string name;
    CISpyGameObject* object;
    Core::Vector2 position;
    float time;
    std::size_t parts;
};

// Subscribed to every event (after the strategies added before it); notes what arrives. It carries the
// name of a strategy that the board still serves while a movable is carried, so it sees what those see.
class CRecorder : public ISpy::CBoardStrategyBase {
public:
    std::list<int> GetEventIds() override { return { ISpy::BE_AnyEvent }; }
    void OnEvent(int id, CBoardValueData& data) override
    {
        seen.push_back({ id, data.value, data.name, data.object.Get(), data.position, *clock, data.parts.size() });
    }
    std::string GetName() override { return ISpy::kCoinsStrategyName; }

    std::vector<Seen> Of(int id) const
    {
        std::vector<Seen> found;
        for (const Seen& s : seen)
            if (s.id == id)
                found.push_back(s);
        return found;
    }
    int Count(int id) const { return static_cast<int>(Of(id).size()); }

    std::vector<Seen> seen;
    const float* clock = nullptr;
};

class BoardFixture : public UiTest::UiFixture {
protected:
    static void SetUpTestSuite() { InitImageCatalogue(); }

    void SetUp() override
    {
        UiFixture::SetUp();
        now = 0.0f;
        Profile() = PlayerProfile();
        g_gameDatabase = GameDatabase();
        log.str(std::string());
        ISpy::SetStrategyLog(&log);
        scene = THolder<ISpy::CISpyScene>(new ISpy::CISpyScene());
        board = THolder<CISpyBoard>(new CISpyBoard(L"Hall"));
        recorder = THolder<CRecorder>(new CRecorder());
        recorder->clock = &now;
    }

    void TearDown() override
    {
        if (board) {
            board->Shutdown();
            board = THolder<CISpyBoard>();
        }
        if (stage) {
            stage->Remove(false);
            stage = THolder<Core::CContainer>();
        }
        ISpy::SetStrategyLog(nullptr);
        Profile() = PlayerProfile();
        g_gameDatabase = GameDatabase();
        UiFixture::TearDown();
    }

    static PlayerProfile& Profile() { return CProfileManager::Instance().GetCurrentProfile(); }

    // A scene object named name at (x, y) of the scene picture, w x h pixels, with the tags.
    THolder<CISpyGameObject> AddObject(const std::string& name, float x, float y, std::initializer_list<const char*> tags,
        float w = 40.0f, float h = 40.0f, int depth = 1)
    {
        const THolder<CISpyGameObject> object(new CISpyGameObject());
        std::unordered_set<std::string> attributes;
        for (const char* tag : tags)
            attributes.insert(tag);
        object->SetAttributes(attributes);
        object->SetObjectName(name);
        const THolder<Core::CContainer> visual = Core::CContainer::Create();
        const THolder<Core::CSprite> picture
            = Core::CSprite::Create(Core::CTextureResource::Create(name + ".png", Core::Bounds(), 1), sf::Color::White, 0);
        picture->SetScale(w, h);
        visual->AddChild(picture);
        object->SetVisual(visual);
        object->AddChild(visual);
        object->SetPosition(x, y);
        object->SetDepth(depth);
        scene->AddChild(object);
        scene->GetObjects().push_back(object);
        return object;
    }

    // A findable item: clickable, a game object, active.
    THolder<CISpyGameObject> AddItem(const std::string& name, float x, float y)
    {
        const THolder<CISpyGameObject> item = AddObject(name, x, y, { "ClickableObject", "GameObject" });
        item->SetInactive(false);
        return item;
    }

    // The scene to the board, the strategies and then the recorder added and initialised, play started.
    void Start(std::initializer_list<THolder<ISpy::CBoardStrategyBase>> strategies, bool clutter = false)
    {
        // A scene visited once before is never mirrored.
        Profile().puzzleLevelStates[L"Hall"].value3 = mirrored ? 2 : 1;
        Profile().sceneTable[L"Hall"].MirrorChance = mirrored ? 100 : 0;
        board->SetClutterScene(clutter);
        board->SetScene(scene);
        for (const THolder<ISpy::CBoardStrategyBase>& strategy : strategies)
            board->AddStrategy(strategy);
        board->AddStrategy(recorder);
        while (!board->InitNextStrategy()) {
        }
        board->SetBoardState(ISpy::BS_Play);
        // The game screen's origin: the design centre, so scene and world coordinates agree.
        stage = Core::CContainer::Create();
        stage->SetPosition(840.0f, 525.0f);
        stage->AddChild(board->GetRootControl());
    }

    // The pointer moves to a world (design) point and the input manager samples it.
    void MouseAt(Core::Vector2 point)
    {
        MoveTo(point.x, point.y);
        Input().UpdateMousePosition();
    }

    void Send(int id, CBoardValueData data = CBoardValueData()) { board->SendEvent(id, data); }
    void SendObject(int id, const THolder<CISpyGameObject>& object) { Send(id, CBoardValueData(object)); }

    // Board frames of dt until seconds have passed.
    void Run(float seconds, float dt = 0.05f)
    {
        const float end = now + seconds - dt * 0.5f;
        while (now < end) {
            board->Update(dt);
            for (Core::CActionWorker* worker : workers)
                worker->UpdateActions(dt);
            now += dt;
        }
    }

    bool Logged(const std::string& line) const { return log.str().find(line) != std::string::npos; }

    std::ostringstream log;
    THolder<ISpy::CISpyScene> scene;
    THolder<CISpyBoard> board;
    THolder<Core::CContainer> stage;
    THolder<CRecorder> recorder;
    float now = 0.0f;
    bool mirrored = false;
    // Further action workers that run with the board (a screen's, for instance).
    std::vector<Core::CActionWorker*> workers;
};

} // namespace StrategyTestSupport
