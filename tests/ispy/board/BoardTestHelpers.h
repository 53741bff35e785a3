#pragma once
// Pieces the board tests share: a strategy that writes what reaches it into a log, and scene objects
// made by hand (a name, tags and a square picture that takes hit tests).

#include "core3/Container.h"
#include "ispy/board/ISpyBoard.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace BoardTest {

using Core::THolder;

// Logs "<name> <event id>" for each event and "<name> update" for each update.
class CRecordingStrategy : public ISpy::CBoardStrategyBase {
public:
    CRecordingStrategy(std::string name, std::list<int> ids, std::vector<std::string>& log, bool initResult = true)
        : m_name(std::move(name))
        , m_ids(std::move(ids))
        , m_log(log)
        , m_initResult(initResult)
    {
    }
    std::list<int> GetEventIds() override { return m_ids; }
    void OnEvent(int eventId, ISpy::CBoardValueData& data) override
    {
        m_log.push_back(m_name + " " + std::to_string(eventId));
        if (onEvent)
            onEvent(eventId, data);
    }
    void Update(float) override
    {
        if (logUpdates)
            m_log.push_back(m_name + " update");
    }
    void Shutdown() override { m_log.push_back(m_name + " shutdown"); }
    std::string GetName() override { return m_name; }
    bool Init() override { return m_initResult; }

    std::function<void(int, ISpy::CBoardValueData&)> onEvent;
    bool logUpdates = true;

private:
    std::string m_name;
    std::list<int> m_ids;
    std::vector<std::string>& m_log;
    bool m_initResult;
};

// A scene object named name with the tags, whose picture is a w x h square at (x, y) of the scene.
inline THolder<CISpyGameObject> MakeObject(const std::string& name, std::initializer_list<std::string> tags,
    float x = 0.0f, float y = 0.0f, float w = 10.0f, float h = 10.0f)
{
    const THolder<CISpyGameObject> object(new CISpyGameObject());
    object->SetObjectName(name);
    object->SetName(std::wstring(name.begin(), name.end()));
    object->SetAttributes(std::unordered_set<std::string>(tags));
    const THolder<Core::CContainer> visual = Core::CContainer::Create();
    visual->SetName(L"object");
    visual->AddChild(UiTest::CPad::Create(0.0f, 0.0f, w, h));
    object->SetVisual(visual);
    object->AddChild(visual);
    object->SetPosition(x, y);
    return object;
}

// A scene holding the objects, in order.
inline THolder<ISpy::CISpyScene> MakeScene(std::initializer_list<THolder<CISpyGameObject>> objects)
{
    const THolder<ISpy::CISpyScene> scene(new ISpy::CISpyScene());
    for (const THolder<CISpyGameObject>& object : objects) {
        scene->AddChild(object);
        scene->GetObjects().push_back(object);
    }
    return scene;
}

} // namespace BoardTest
