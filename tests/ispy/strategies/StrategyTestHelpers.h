#pragma once
// A hidden-object board for strategy tests, without a window: a scene of hand-made objects (each a
// picture of a given size that is hit anywhere in its rectangle), the strategies under test, an event
// recorder that sees every event, presses given in scene coordinates, and frames of a given length.
// The profile collection is emptied before and after each test; the scene is never mirrored.

#include "app/Profile.h"
#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Log.h"
#include "core3/Sprite.h"
#include "core3/TextureResource.h"
#include "core3/UI/ControlBase.h"
#include "ispy/board/ISpyBoard.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace StrategyTest {

using Core::THolder;
using Core::Vector2;
using ISpy::CBoardValueData;
using ISpy::CISpyBoard;
using ISpy::CISpyScene;

// Receives every event and keeps the ids with the payloads' objects and values.
class CRecorder : public ISpy::CBoardStrategyBase {
public:
    struct Entry {
        int id;
        THolder<CISpyGameObject> object;
        float value;
        std::string name;
        size_t parts;
    };

    std::list<int> GetEventIds() override { return { ISpy::BE_AnyEvent }; }
    void OnEvent(int eventId, CBoardValueData& data) override
    {
        events.push_back({ eventId, data.object, data.value, data.name, data.parts.size() });
    }
    std::string GetName() override { return "Recorder"; }

    std::vector<int> Ids() const
    {
        std::vector<int> ids;
        for (const Entry& e : events)
            ids.push_back(e.id);
        return ids;
    }
    int Count(int id) const
    {
        int n = 0;
        for (const Entry& e : events)
            n += e.id == id ? 1 : 0;
        return n;
    }
    const Entry* Last(int id) const
    {
        for (auto e = events.rbegin(); e != events.rend(); ++e)
            if (e->id == id)
                return &*e;
        return nullptr;
    }

    std::vector<Entry> events;
};

class BoardFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Profiles().GetCollection() = ProfileCollection {};
        Core::SetLogStream(&log);
        // Location counter 1: the board never mirrors the scene.
        Profile().puzzleLevelStates[sceneName].value3 = 1;
        scene = THolder<CISpyScene>(new CISpyScene());
    }

    void TearDown() override
    {
        if (board) {
            // The root control and its overlay hold each other until the root is removed, as the game
            // screen does when it closes.
            const THolder<Core::UI::CControlBase> root = board->GetRootControl();
            board->Shutdown();
            if (root)
                root->Remove(true);
        }
        board = THolder<CISpyBoard>();
        // The objects and their pictures hold each other until the scene takes them apart.
        scene->Remove(true);
        Core::SetLogStream(nullptr);
        Profiles().GetCollection() = ProfileCollection {};
    }

    static CProfileManager& Profiles() { return CProfileManager::Instance(); }
    static PlayerProfile& Profile() { return Profiles().GetCurrentProfile(); }

    // An object of the scene: centred at (x, y) in scene coordinates, a picture of w x h, its tags.
    THolder<CISpyGameObject> Add(const std::string& name, std::unordered_set<std::string> tags, float x, float y,
        float w = 40.0f, float h = 40.0f, int depth = 10)
    {
        THolder<CISpyGameObject> object(new CISpyGameObject());
        object->SetObjectName(name);
        object->SetAttributes(std::move(tags));
        THolder<Core::CContainer> visual = Core::CContainer::Create();
        visual->SetName(L"object");
        THolder<Core::CSprite> picture
            = Core::CSprite::Create(Core::CTextureResource::CreateEmpty(), sf::Color::White, 0);
        picture->SetScale(w, h);
        visual->AddChild(picture);
        object->SetVisual(visual);
        object->AddChild(visual);
        object->SetPosition(x, y);
        scene->AddChild(object);
        object->SetDepth(depth);
        scene->GetObjects().push_back(object);
        return object;
    }

    // A board of the scene with the strategies, each initialised, then play.
    void Start(std::initializer_list<THolder<ISpy::CBoardStrategyBase>> strategies, bool clutter = false)
    {
        board = THolder<CISpyBoard>(new CISpyBoard(sceneName));
        board->SetClutterScene(clutter);
        board->SetScene(scene);
        recorder = THolder<CRecorder>(new CRecorder());
        for (const THolder<ISpy::CBoardStrategyBase>& s : strategies)
            board->AddStrategy(s);
        board->AddStrategy(recorder);
        while (!board->InitNextStrategy()) {
        }
        board->SetBoardState(ISpy::BS_Play);
    }

    // A press and a release at a point of the scene (scene coordinates: the scene's top-left corner at 0, 0).
    void Click(float x, float y)
    {
        const Vector2 world(x - 840.0f, y - 525.0f);
        board->OnMouseDown(world);
        board->OnMouseUp(world);
    }

    // Frames of dt until seconds have passed.
    void Run(float seconds, float dt = 0.05f)
    {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt)
            board->Update(dt);
    }

    bool InScene(const THolder<CISpyGameObject>& object) const
    {
        for (const THolder<CISpyGameObject>& each : scene->GetObjects())
            if (each == object)
                return true;
        return false;
    }

    std::wstring sceneName = L"Hall";
    std::ostringstream log;
    THolder<CISpyScene> scene;
    THolder<CISpyBoard> board;
    THolder<CRecorder> recorder;
};

} // namespace StrategyTest
