#pragma once
// Screens that write what a transition does to them into a shared log ("A disabled", "A hidden",
// "A removed", "B enabled", "B shown"), the factory that makes them and a fixture that leaves the
// screen stack and the transition worker empty.

#include "../UI/UiTestHelpers.h"
#include "core3/Action.h"
#include "core3/Registry/ContainerR.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/ScreenBase.h"

#include <string>
#include <utility>
#include <vector>

namespace TransitionTest {

using Core::THolder;
using Core::UI::CScreenBase;
using Lines = std::vector<std::string>;

class CLogScreen : public CScreenBase {
public:
    // The name of the next constructed screen, and the log all screens write to.
    inline static std::wstring s_nextName = L"new";
    inline static Lines* s_log = nullptr;

    CLogScreen() { SetName(std::exchange(s_nextName, L"new")); }

    void SetEnabled(bool enabled) override
    {
        Log(enabled ? "enabled" : "disabled");
        CScreenBase::SetEnabled(enabled);
    }
    void OnShown() override
    {
        Log("shown");
        CScreenBase::OnShown();
    }
    void OnHidden() override
    {
        Log("hidden");
        CScreenBase::OnHidden();
    }
    void Remove(bool force) override
    {
        Log("removed");
        CScreenBase::Remove(force);
    }

private:
    void Log(const char* what)
    {
        if (s_log)
            s_log->push_back(std::string(GetName().begin(), GetName().end()) + " " + what);
    }
};

inline THolder<Core::IContainerR> LogScreens() { return new Core::ContainerRImplement<CLogScreen>(); }

class TransitionFixture : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        CLogScreen::s_log = &log;
    }

    void TearDown() override
    {
        GetTransitionWorker().ClearActions();
        UiFixture::TearDown();
        CLogScreen::s_log = nullptr;
    }

    // A screen on the stack, enabled, its opening not logged.
    THolder<CScreenBase> Open(const std::wstring& name)
    {
        CLogScreen::s_nextName = name;
        THolder<CScreenBase> screen = CScreenBase::Create(LogScreens());
        log.clear();
        return screen;
    }

    // The factory's next screen is called name.
    THolder<Core::IContainerR> Factory(const std::wstring& name)
    {
        CLogScreen::s_nextName = name;
        return LogScreens();
    }

    // The first open screen of that name, or empty.
    static THolder<CScreenBase> Find(const std::wstring& name)
    {
        for (const THolder<CScreenBase>& s : Screens().GetScreens())
            if (s->GetName() == name)
                return s;
        return THolder<CScreenBase>();
    }

    static bool OnStack(const THolder<CScreenBase>& screen)
    {
        for (const THolder<CScreenBase>& s : Screens().GetScreens())
            if (s == screen)
                return true;
        return false;
    }

    // Steps the worker frame by frame until the condition holds; the seconds it took, or -1.
    template <class TCondition>
    static float RunUntil(Core::CActionWorker& worker, float dt, float limit, const TCondition& done)
    {
        float t = 0.0f;
        while (t < limit) {
            worker.UpdateActions(dt);
            t += dt;
            if (done())
                return t;
        }
        return -1.0f;
    }

    Lines TakeLog() { return std::exchange(log, {}); }

    Lines log;
};

} // namespace TransitionTest
