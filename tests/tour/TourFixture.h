#pragma once
// The whole game program run inside the test process on a copy of the sample data folder (its folders
// and files linked, a save folder of its own), fed by a hand: the pointer glides in small steps through
// the input manager and the buttons go down and up in frames of their own, as the window's events bring
// them. Each frame is one pass of the program's loop (input, update, draw; the frames of a wait are not
// drawn). At every place the player stops to look, the screen rules (tests/support/ScreenRules.h) are
// applied to every screen on the stack.

#include "app/Application.h"
#include "app/ProfileCollection.h"
#include "app/ProfileWiring.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Component.h"
#include "core3/Container.h"
#include "core3/Device.h"
#include "core3/GameSound.h"
#include "core3/Label.h"
#include "core3/Layout1D.h"
#include "core3/Scene.h"
#include "core3/StringUtils.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/ControlBase.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"
#include "core3/UI/ScreenManager.h"
#include "core3/Xml/SceneCache.h"
#include "game_main/GameParts.h"
#include "game_main/GameStartup.h"
#include "ispy/board/LevelStatisticStrategy.h"
#include "park/board/ParkBoard.h"
#include "park/camera/ScrollMapStrategy.h"
#include "park/screen/ParkScreen.h"
#include "platform/d3d9/D3D9Ext.h"
#include "sfgfx/Device.h"
#include "sfgfx/Event.h"
#include "sfgfx/RenderWindow.h"
#include "tests/core3/DeviceScreenshot.h"
#include "tests/platform/d3d9/GlDriverPin.h"
#include "tests/support/ScreenRules.h"
#include "tests/support/TestPaths.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <sys/resource.h>
#include <thread>
#include <typeinfo>
#include <vector>

namespace Tour {

using Core::THolder;

// The game on the sample data, booted once for the suite's one process (the application is one object
// of the process): each suite of the tour is a process of its own.
class TourFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!std::getenv("DISPLAY"))
            return;
        // The tour keeps a core busy from its start to its end, where the suites that play the real game
        // program beside it run in real time and rest between frames: it gives way to them. Set before the
        // game starts its threads, which take the priority with them.
        setpriority(PRIO_PROCESS, 0, 5);
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "md3-tour-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            return;
        s_root = pattern;
        s_data = s_root / "game";
        fs::create_directories(s_data);
        fs::create_directories(s_root / "save");
        for (const fs::directory_entry& entry : fs::directory_iterator(MD3_GAME_DIR)) {
            const std::string name = entry.path().filename().string();
            if (name == "game.log" || name.rfind("marrowdeep3", 0) == 0)
                continue;
            if (entry.is_directory())
                fs::create_directory_symlink(entry.path(), s_data / name);
            else
                fs::create_symlink(entry.path(), s_data / name);
        }
        s_previous = fs::current_path();
        CProfileManager::Instance().SetSaveFolder((s_root / "save").wstring() + L"/");
        testsupport::pinGlDriver();
        // As the program sets itself up before its start-up.
        sf::priv::setDeviceOptions({ false, true });
        Core::CGameSound::Instance().SetReportPlays(true);
        Core::CLayout1D<Core::LayoutAnimTrait>::SetGameProgramRules(true);
        ISpy::CLevelStatisticStrategy::SetGameProgramRules(true);
        Core::Xml::CSceneCache::Instance().SetRandomClutterPlacement(true);
        Application& application = Application::Instance();
        OpenGameLog(s_data, "");
        application.SetParts(&Parts());
        application.Init(GameDeviceSettings(), s_data, Application::Program::Game);
        // The window stays a 1280 x 800 window, whatever a player's options ask: the rules measure the
        // design screen in that window's pixels.
        CProfileManager::Instance().SetServices(&Windowed());
        Core::CDevice::Instance().SwitchToWindowed();
        Core::CInputManager::Instance().SetWindow(&s_pointer);
        s_pointer.SetPointerPixel({ 5, 5 });
        // The rules tell a text on its way in or out from one that holds still by the opacities each
        // frame noted.
        VisibleTexts::OpacityWatch::Current() = &s_opacities;
    }

    static void TearDownTestSuite()
    {
        if (s_root.empty())
            return;
        s_closed.Forget();
        VisibleTexts::OpacityWatch::Current() = nullptr;
        Core::CInputManager::Instance().SetWindow(nullptr);
        Application::Instance().Shutdown();
        Application::Instance().SetParts(nullptr);
        // Every picture the tour's screens asked for loaded: a missing one showed as nothing.
        std::ifstream log(s_data / "game.log");
        for (std::string line; std::getline(log, line);)
            if (line.find("Can't load picture: ") != std::string::npos)
                ADD_FAILURE() << "the game logged: " << line;
        std::filesystem::current_path(s_previous);
        std::error_code ignored;
        std::filesystem::remove_all(s_root, ignored);
    }

    void SetUp() override
    {
        if (!Window())
            GTEST_SKIP() << "needs an X display";
    }

    // The program's profile services, but for the window, which full screen leaves as it is.
    class WindowedServices : public CApplicationProfileServices {
    public:
        using CApplicationProfileServices::CApplicationProfileServices;
        void SetFullScreen(bool) override { Core::CDevice::Instance().SwitchToWindowed(); }
    };
    static WindowedServices& Windowed()
    {
        static WindowedServices services(Parts());
        return services;
    }

    static CGameParts& Parts()
    {
        static CGameParts parts;
        return parts;
    }
    static sf::RenderWindow* Window() { return Core::CDevice::Instance().GetWindow(); }
    static const std::list<THolder<Core::UI::CScreenBase>>& Screens()
    {
        return Core::UI::CScreenManager::Instance().GetScreens();
    }

    // ---- The program's loop ----

    static void Draw()
    {
        sf::RenderWindow& window = *Window();
        window.activate();
        Core::CDevice::Instance().ApplyView(window);
        Core::CDevice::Instance().DrawFrame(window);
        window.display();
    }

    // The frame as drawn now, without moving the game on (the rules' draw).
    static DeviceShot::Frame Shot()
    {
        Draw();
        DeviceShot::Frame f;
        d3d9ext::readBackBuffer(sf::priv::deviceState().device, f.rgba, f.width, f.height);
        return f;
    }

    // One pass of the loop: the window's own events dropped (the hand's come through the input
    // manager), the given button events handed in, the game updated and, unless told not to, drawn.
    static void Frame(const std::vector<sf::Event>& events = {}, float dt = 1.0f / 30.0f, bool draw = true)
    {
        sf::Event dropped;
        while (Window()->pollEvent(dropped)) { }
        std::vector<THolder<Core::CContainer>> roots;
        for (const THolder<Core::UI::CScreenBase>& screen : Screens())
            roots.push_back(THolder<Core::CContainer>(screen));
        s_opacities.Note(roots);
        Core::CInputManager& input = Core::CInputManager::Instance();
        input.BeginFrame();
        for (const sf::Event& event : events)
            input.HandleEvent(event);
        Application::Instance().Update(dt);
        if (draw)
            Draw();
    }

    // The waits' frames are not drawn: no rule looks at them (a stop draws its own frame, and the hand's
    // glides and clicks draw theirs), and drawing is most of what a frame costs. A frame of a wait adds
    // its 1/30 s to the wait's game time, but none while the game loads: a loading screen is on top or
    // the device's loaders have pictures to read. That work runs on the game's own threads in real time,
    // however little the frames cost, so meanwhile a frame takes its 1/30 s of real time too, as in the
    // program, and a slow load on a busy machine does not use the wait up (for ten minutes at most).
    class Wait {
    public:
        bool Over(float seconds) const { return m_time >= seconds; }
        void Step()
        {
            Frame({}, 1.0f / 30.0f, false);
            if (Loading() && std::chrono::steady_clock::now() - m_began < std::chrono::minutes(10)) {
                std::this_thread::sleep_for(std::chrono::microseconds(33333));
                return;
            }
            m_time += 1.0f / 30.0f;
        }

    private:
        static bool Loading()
        {
            const std::string top = Top();
            return top == "CLoadingScreen" || top == "CSceneLoadingScreen" || Core::CDevice::Instance().IsLoading();
        }
        std::chrono::steady_clock::time_point m_began = std::chrono::steady_clock::now();
        float m_time = 0.0f;
    };

    static void Frames(float seconds)
    {
        for (Wait wait; !wait.Over(seconds);)
            wait.Step();
    }

    // Frames until the condition holds, at most that many seconds of the wait's game time; whether it held.
    static bool Until(const std::function<bool()>& condition, float seconds = 20.0f)
    {
        for (Wait wait; !wait.Over(seconds); wait.Step())
            if (condition())
                return true;
        return condition();
    }

    // ---- The hand ----

    // The pointer glides from where it is to a design point, about 12 window pixels a frame.
    static void GlideTo(float x, float y)
    {
        const sf::Vector2i from = s_pointer.GetPointerPixel();
        const float tx = x * DeviceShot::kPixelsPerUnit, ty = y * DeviceShot::kPixelsPerUnit;
        const float dx = tx - float(from.x), dy = ty - float(from.y);
        const int steps = std::max(1, int(std::ceil(std::hypot(dx, dy) / 12.0f)));
        for (int i = 1; i <= steps; ++i) {
            const float f = float(i) / float(steps);
            s_pointer.SetPointerPixel({ int(float(from.x) + dx * f), int(float(from.y) + dy * f) });
            Frame();
        }
    }

    static sf::Event Button(sf::Event::EventType type)
    {
        sf::Event event;
        event.type = type;
        event.mouseButton.button = sf::Mouse::Left;
        const sf::Vector2i at = s_pointer.GetPointerPixel();
        event.mouseButton.x = at.x;
        event.mouseButton.y = at.y;
        return event;
    }

    // A click where the pointer is: the button down in one frame, up in the next.
    static void Click()
    {
        Frame({ Button(sf::Event::MouseButtonPressed) });
        Frame({ Button(sf::Event::MouseButtonReleased) });
    }

    static void ClickAt(float x, float y)
    {
        GlideTo(x, y);
        Frame();
        Click();
    }

    // ---- The way in ----

    // From the start: the splash pictures skipped by clicks, a new player of that name made in the
    // new-player dialog (unless the player is there already), the main menu come in. Looks at the
    // new-player dialog on the way.
    static void ToTheMainMenu(const std::string& name)
    {
        ASSERT_TRUE(Until([] { return Top() == "CSplashScreen"; }, 30.0f)) << Controls();
        for (int i = 0; i < 6 && Top() == "CSplashScreen"; ++i) {
            ClickAt(840.0f, 525.0f);
            Frames(1.5f);
        }
        ASSERT_TRUE(Until([] { return Top() == "CNewPlayerScreen" || Top() == "CMainMenuScreen"; }, 60.0f))
            << Controls();
        if (Top() == "CMainMenuScreen" && CProfileManager::Instance().GetCollection().currentPlayerName == Utf8ToWString(name)) {
            Frames(3.0f);
            return; // the player was there before
        }
        ASSERT_TRUE(UntilTop("CNewPlayerScreen")) << Controls();
        Look("the new-player dialog");
        for (const char c : name) {
            sf::Event typed;
            typed.type = sf::Event::TextEntered;
            typed.text.unicode = sf::Uint32(c);
            Frame({ typed });
        }
        ClickOn(Named(L"OkButton"));
        ASSERT_TRUE(UntilTop("CMainMenuScreen")) << Controls();
        Frames(3.0f);
    }

    // ---- The rules ----

    // Every screen on the stack held to the screen rules, and what the screens and panels seen at the
    // stops before showed and have closed since, gone; where names the stop. Labels let off reading at
    // full contrast (they must still show) are named with their reasons; a camera, for the trees that the
    // game draws through one (the park's map), maps their scene points to the design screen.
    static void Look(const std::string& where, const std::vector<ScreenRules::Exempt>& exempt = {})
    {
        // The hand's cursor, drawn over everything where the pointer rests, is not what is looked at.
        const THolder<Core::CComponent> cursor = Core::CInputManager::Instance().GetCursor();
        const bool cursorShown = cursor && cursor->IsVisible();
        if (cursor)
            cursor->SetVisible(false);
        // Each screen on its own grounds: the screens above it (a dialog over the menu, a question over
        // a dialogue) are put aside while it is looked at, as they may cover it on purpose. Hiding a
        // container hides all it holds, and showing it again would show what the game keeps hidden
        // there (a clutter scene's counter in any other scene): each part gets its own state back.
        std::vector<THolder<Core::CContainer>> roots;
        std::vector<std::pair<THolder<Core::CComponent>, bool>> above;
        std::size_t judged = 0;
        for (const THolder<Core::UI::CScreenBase>& screen : Screens()) {
            roots.push_back(THolder<Core::CContainer>(screen));
            const std::string what = where + ", " + ScreenName(*screen);
            const std::vector<ScreenRules::Camera> cameras = CamerasOf(*screen);
            judged += JudgedTexts(roots.back(), cameras);
            ScreenRules::CheckScreen(roots.back(), [] { return Shot(); }, what, exempt, cameras);
            RememberShown(THolder<Core::CComponent>(screen), above);
            screen->SetVisible(false);
        }
        ExpectATextJudged(where, judged);
        // Outer parts first, so that each part's own state stands over what its container gave it.
        for (const auto& [part, visible] : above)
            part->SetVisible(visible);
        for (const std::string& line : s_closed.Look(roots))
            ADD_FAILURE() << where << ": " << line;
        if (cursor)
            cursor->SetVisible(cursorShown);
        ++s_stops;
        // MD3_TOUR_SHOTS=1 keeps every stop's picture, to look the tour over by eye.
        if (HasFailureNow() || std::getenv("MD3_TOUR_SHOTS"))
            DeviceShot::SavePng(Shot(), ShotFolder(), "tour-" + std::to_string(s_stops) + ".png");
    }

    // The shown texts that the rules judge on a screen: its own, less the trees seen through a camera,
    // and those of each camera's tree.
    static std::size_t JudgedTexts(const THolder<Core::CContainer>& screen, const std::vector<ScreenRules::Camera>& cameras)
    {
        std::set<const Core::CContainer*> leftOut;
        for (const ScreenRules::Camera& camera : cameras)
            leftOut.insert(camera.tree.Get());
        std::size_t judged = VisibleTexts::ShownLabels(screen, {}, leftOut).size();
        for (const ScreenRules::Camera& camera : cameras)
            judged += VisibleTexts::ShownLabels(camera.tree, camera.toScreen).size();
        return judged;
    }

    // Expects a stop to have judged at least one shown text: a stop whose screens show none (a screen
    // that never came, a page not drawn) would pass whatever is wrong with it.
    static void ExpectATextJudged(const std::string& where, std::size_t judged)
    {
        if (judged == 0)
            ADD_FAILURE() << where << ": no shown text to judge on the screens:\n" << Controls();
    }

    // The shown texts under a part of a screen that the rules judge (as ExpectATextJudged counts them),
    // less those held still too faint to see.
    static std::size_t OwnTexts(const THolder<Core::CContainer>& part)
    {
        std::size_t own = 0;
        for (const VisibleTexts::Shown& shown : VisibleTexts::ShownLabels(part))
            if (ScreenRules::detail::Shows(*shown.label)
                && VisibleTexts::SeenOpacity(*shown.label) >= VisibleTexts::kTooFaint)
                ++own;
        return own;
    }

    // Looks (as Look) where a click has turned to a page, a tab's page or a panel (what names it): what
    // it turned to must show texts of its own. The stop's count of judged texts runs over every screen on
    // the stack, where the texts of a frame round a page that never showed would make it up.
    static void LookAtTurned(const std::string& where, const THolder<Core::CContainer>& turnedTo,
        const std::string& what, const std::vector<ScreenRules::Exempt>& exempt = {})
    {
        if (!turnedTo)
            ADD_FAILURE() << where << ": " << what << " is not on the screens\n" << Controls();
        else if (OwnTexts(turnedTo) == 0)
            ADD_FAILURE() << where << ": " << what << " shows no text of its own\n" << Controls();
        Look(where, exempt);
    }

    // Expects a label that a panel fills with a value (a price, a count, a name; what names it) to show
    // it: the text given, or any text where none is given. A value missing (its text left empty) or hidden
    // leaves the rules nothing to judge, and would pass them.
    static void ExpectValueShown(const std::string& where, const THolder<Core::CLabel>& label,
        const std::string& what, const std::wstring& value = {})
    {
        if (!label) {
            ADD_FAILURE() << where << ": no label for " << what << "\n" << Controls();
            return;
        }
        bool shown = false;
        if (const THolder<Core::CContainer> parent = label->GetParent())
            for (const VisibleTexts::Shown& s : VisibleTexts::ShownLabels(parent))
                shown = shown || s.label == label
                    || std::find(s.copies.begin(), s.copies.end(), label) != s.copies.end();
        shown = shown && ScreenRules::detail::Shows(*label)
            && VisibleTexts::SeenOpacity(*label) >= VisibleTexts::kTooFaint;
        const std::wstring text = label->GetText();
        const bool filled
            = text.find_first_not_of(L" ") != std::wstring::npos && (value.empty() || text == value);
        EXPECT_TRUE(shown && filled)
            << where << ": " << what << " (label \"" << Core::WideToUtf8(label->GetName()) << "\") "
            << (shown ? "shows" : "does not show its text") << " \"" << Core::WideToUtf8(text) << "\""
            << (value.empty() ? std::string() : ", where it must show \"" + Core::WideToUtf8(value) + "\"");
    }

    // Each part of a tree with whether it shows of itself, outer parts before the parts they hold.
    static void RememberShown(const THolder<Core::CComponent>& part,
        std::vector<std::pair<THolder<Core::CComponent>, bool>>& states)
    {
        states.push_back({ part, part->IsVisible() });
        if (const THolder<Core::CContainer> container = part.Cast<Core::CContainer>())
            for (const THolder<Core::CComponent>& child : container->GetChildren())
                RememberShown(child, states);
    }

    static bool HasFailureNow() { return ::testing::Test::HasFailure(); }

    static std::string ShotFolder()
    {
        return (std::filesystem::path(MD3_SCREENSHOT_DIR) / "tour").string();
    }

    // A screen's class, as the failures name it.
    static std::string ScreenName(Core::UI::CScreenBase& screen)
    {
        std::string name = typeid(screen).name();
        const std::size_t at = name.find_first_not_of("0123456789");
        return at == std::string::npos ? name : name.substr(at);
    }

    // The trees of a screen drawn through a camera of their own: the park's map.
    static std::vector<ScreenRules::Camera> CamerasOf(Core::UI::CScreenBase& screen)
    {
        auto* park = dynamic_cast<CParkScreen*>(&screen);
        if (!park || !park->GetBoard())
            return {};
        for (const auto& strategy : park->GetBoard()->GetStrategies())
            if (auto* camera = dynamic_cast<CScrollMapStrategy*>(strategy.Get()))
                return { { THolder<Core::CContainer>(park->GetBoard()->GetSceneRoot()),
                    VisibleTexts::ThroughCamera(park->GetBoard()->GetViewPosition(), camera->GetZoom()) } };
        return {};
    }

    // ---- The scene tree ----

    // The first component under root (in build order) that the test accepts.
    static THolder<Core::CComponent> Find(const THolder<Core::CContainer>& root,
        const std::function<bool(Core::CComponent&)>& accept)
    {
        if (!root)
            return {};
        for (const THolder<Core::CComponent>& child : root->GetChildren()) {
            if (accept(*child))
                return child;
            if (const THolder<Core::CContainer> inner = child.Cast<Core::CContainer>())
                if (THolder<Core::CComponent> found = Find(inner, accept))
                    return found;
        }
        return {};
    }

    static THolder<Core::CComponent> Named(const std::wstring& name)
    {
        for (auto it = Screens().begin(); it != Screens().end(); ++it)
            if (THolder<Core::CComponent> found
                = Find(THolder<Core::CContainer>(*it), [&](Core::CComponent& c) { return c.GetName() == name; }))
                return found;
        return {};
    }

    // Whether a component of that name is on a screen and shows.
    static bool Shown(const std::wstring& name)
    {
        const THolder<Core::CComponent> found = Named(name);
        return found && VisibleTexts::detail::ShowsWithParents(*found) && found->GetGlobalOpacity() > 0.9f;
    }

    // The middle of a component where it shows on the design screen.
    static Core::Vector2 MiddleOf(const THolder<Core::CComponent>& component)
    {
        const Core::Bounds b = component->GetBounds();
        return Core::Vector2((b.left + b.right) / 2.0f, (b.top + b.bottom) / 2.0f);
    }

    static void ClickOn(const THolder<Core::CComponent>& component)
    {
        ASSERT_TRUE(component) << "not on the screens:\n" << Controls();
        const Core::Vector2 at = MiddleOf(component);
        ClickAt(at.x, at.y);
    }

    template <class T> static THolder<T> TopScreen()
    {
        for (auto it = Screens().begin(); it != Screens().end(); ++it)
            if (THolder<T> screen = THolder<Core::UI::CScreenBase>(*it).Cast<T>())
                return screen;
        return {};
    }

    // The shown controls of the screens, top first, for a failure's report.
    static std::string Controls()
    {
        std::ostringstream out;
        const std::function<void(const THolder<Core::CContainer>&)> visit = [&](const THolder<Core::CContainer>& c) {
            for (const THolder<Core::CComponent>& child : c->GetChildren()) {
                const THolder<Core::CContainer> inner = child.Cast<Core::CContainer>();
                if (!inner || !VisibleTexts::detail::ShowsWithParents(*inner))
                    continue;
                if (inner.Cast<Core::UI::CControlBase>()) {
                    const Core::Bounds b = inner->GetBounds();
                    out << "  " << typeid(*inner.Get()).name() << " \"" << Core::WideToUtf8(inner->GetName()) << "\" ["
                        << b.left << "," << b.top << " " << b.right << "," << b.bottom << "]\n";
                }
                visit(inner);
            }
        };
        for (const THolder<Core::UI::CScreenBase>& screen : Screens()) {
            out << ScreenName(*screen) << "\n";
            visit(THolder<Core::CContainer>(screen));
        }
        return out.str();
    }

    // The top screen's class name (the debug cheat screen, slid out of sight, passed over); empty for none.
    static std::string Top()
    {
        for (const THolder<Core::UI::CScreenBase>& screen : Screens())
            if (ScreenName(*screen) != "CCheatScreen")
                return ScreenName(*screen);
        return {};
    }

    // Frames until the top screen is of that class (its name as ScreenName gives it), then until its
    // coming in has played out; whether it came.
    static bool UntilTop(const std::string& screen, float seconds = 20.0f)
    {
        const bool came = Until([&] { return Top() == screen; }, seconds);
        Frames(2.0f);
        return came && Top() == screen;
    }

    inline static std::filesystem::path s_root, s_data, s_previous;
    inline static ScreenRules::ClosedPanels s_closed;
    inline static VisibleTexts::OpacityWatch s_opacities;
    inline static int s_stops = 0;
    inline static DeviceShot::OwnPointerWindow s_pointer;
};

} // namespace Tour
