#pragma once
// The frames of a hidden-object visit as a player plays it, for the tests that open a scene through the
// scene loading screen: a loading screen that reads the scene's pictures at once, frames of input, screens
// and screen changes, and clicks where the pointer is moved to.

#include "core3/Device.h"
#include "core3/TextureResource.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/ControlBase.h"
#include "core3/UI/InputManager.h"
#include "screens/SceneLoadingScreen.h"
#include "tests/core3/UI/UiTestHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <list>
#include <string>

namespace IspyVisit {

// The scene loading screen without a texture loader and with a steady clock: the scene's pictures are
// read at once (a player's loader has read them before play starts), so the scene's objects are
// hit-tested by their pictures.
class CQuickSceneLoading : public CSceneLoadingScreen {
public:
    Core::CEvent0* QueueImages(std::list<std::string>& names, float*) override
    {
        for (const std::string& name : names)
            if (const Core::THolder<Core::CSheet> sheet = Core::CDevice::Instance().GetSheet(name))
                sheet->Load();
        return nullptr;
    }
    float RestartClock() override { return 0.02f; }
};

class VisitFixture : public UiTest::UiFixture {
protected:
    // A new player's defaults and a visit's placement draw from the C library's generator: the same
    // draws whatever ran before in the process, as in a fresh one (which starts as seed 1). The items a
    // test finds at their places are those the placement keeps with these draws.
    void SetUp() override
    {
        UiFixture::SetUp();
        std::srand(1);
    }
    // One frame of the game loop: input and the screen stack, then the transitions.
    void Step(std::initializer_list<sf::Event> events = {}, float dt = 0.02f)
    {
        Frame(events, dt);
        GetTransitionWorker().UpdateActions(dt);
    }
    void Settle(int frames = 60)
    {
        for (int i = 0; i < frames; ++i)
            Step();
    }
    void ClickAt(Core::Vector2 at)
    {
        MoveTo(at.x, at.y);
        Step();
        Step({ UiTest::Press(), UiTest::Release() });
    }
    // The pointer glides from where it is to the point, a few pixels a frame, as a hand moves it, and
    // clicks there.
    void GlideAndClickAt(Core::Vector2 to)
    {
        const Core::Vector2 from = Core::CInputManager::Instance().m_mousePosition;
        const int steps = std::max(1, int(std::ceil(std::hypot(to.x - from.x, to.y - from.y) / 16.0f)));
        for (int i = 1; i <= steps; ++i) {
            MoveTo(from.x + (to.x - from.x) * float(i) / float(steps), from.y + (to.y - from.y) * float(i) / float(steps));
            Step();
        }
        Step({ UiTest::Press(), UiTest::Release() });
    }
    // A click on the middle of the part of the control that reacts to the mouse; buttons report the
    // click when their release clip has played.
    void ClickOn(const Core::THolder<Core::UI::CControlBase>& control)
    {
        ASSERT_TRUE(control);
        const Core::THolder<Core::CComponent> self = control->GetSelf();
        ASSERT_TRUE(self);
        ClickAt(self->LocalToGlobal(Core::Vector2(0.0f, 0.0f)));
        Settle(30);
    }
};

} // namespace IspyVisit
