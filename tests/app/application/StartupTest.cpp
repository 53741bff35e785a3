// Start-up, frames and shutdown of the whole application on a small data folder, in a real window.

#include "app/ProfileCollection.h"
#include "app/profiles/SettingsFile.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/UI/InputManager.h"
#include "platform/window/DisplayConnection.h"
#include "tests/app/application/ApplicationTestSupport.h"
#include "tests/support/TestDisplay.h"

#include <X11/Xlib.h>

#include <fstream>
#include <iterator>

namespace AppTest {
namespace {

    using ClosedRecorder = Core::CMethodDelegate1<class ClosedLog, void, THolder<Core::UI::CControlBase>>;

    class ClosedLog {
    public:
        void OnClosed(THolder<Core::UI::CControlBase> screen)
        {
            Trace().push_back("closed " + std::string(screen->GetName().begin(), screen->GetName().end()));
        }
    };

    std::vector<std::string> LoadLines(const std::filesystem::path& log)
    {
        std::vector<std::string> lines;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("LOAD: ", 0) == 0)
                lines.push_back(line);
        }
        return lines;
    }

    // A data folder of the test's own (nothing in it but what a test writes) and a save folder.
    class Startup : public ApplicationFixture {
    protected:
        void SetUp() override
        {
            ASSERT_NE(getenv("DISPLAY"), nullptr) << "needs an X display (Xvfb)";
            ApplicationFixture::SetUp();
            std::string pattern = (std::filesystem::temp_directory_path() / "md3-startup-XXXXXX").string();
            ASSERT_TRUE(mkdtemp(pattern.data()));
            root = pattern;
            data = root / "data folder";
            save = root / "save";
            std::filesystem::create_directories(data / "Data");
            std::filesystem::create_directories(save);
            // A broken item file: its error is logged and the start-up goes on.
            std::ofstream(data / "Data" / "HOItemsData.xml") << "<Items><Item name=\"a\"";
            CProfileManager::Instance().SetSaveFolder(save.wstring() + L"/");
            previous = std::filesystem::current_path();
        }
        void TearDown() override
        {
            std::filesystem::current_path(previous);
            ApplicationFixture::TearDown();
            std::filesystem::remove_all(root);
        }

        // "Setting" whose current profile asks for full screen, in the given format.
        void WriteSettings(uint32_t format)
        {
            ProfileCollection collection;
            collection.currentPlayerName = L"Ann";
            collection.profiles[L"Ann"].name = L"Ann";
            collection.profiles[L"Ann"].fullScreen = true;
            const std::filesystem::path path = save / "Setting";
            ASSERT_TRUE(WriteSettingsFile(path.wstring(), collection));
            std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
            const char bytes[4] = { char(format & 0xFF), char(format >> 8), 0, 0 };
            file.write(bytes, 4);
        }

        static Core::CDeviceSettings Descriptor()
        {
            Core::CDeviceSettings settings;
            settings.title = "Marrowdeep 3";
            settings.designSize = { 1680, 1050 };
            settings.narrowWindowSize = { 1024, 768 };
            settings.wideLogicalSize = { 1680, 1050 };
            settings.narrowLogicalSize = { 1400, 1050 };
            settings.contentViewsUseWideSize = true;
            return settings;
        }

        std::filesystem::path root, data, save, previous;
    };

    TEST_F(Startup, RunsEveryStepInOrderThenFramesThenAnOrderlyEnd)
    {
        // Another format: the start-up copy reads nothing either, so the window opens as a window.
        WriteSettings(19);
        app->Init(Descriptor(), data);

        EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(data));
        EXPECT_FALSE(Core::CDevice::Instance().IsFullscreen());
        ASSERT_NE(Core::CDevice::Instance().GetWindow(), nullptr);
        const std::vector<std::string> lines = LoadLines(TempLog("md3-app"));
        const std::vector<std::string> steps = { "LOAD: Starting the video manager",
            "LOAD: Loading user settings - ", "LOAD: Creating the window and device",
            "LOAD: Starting input and sound", "LOAD: Loading textures data and texts - ",
            "LOAD: Loading gamedata and XML files - ", "LOAD: Creating the debug panel",
            "LOAD: Loading particles - ", "LOAD: Showing the first screen", "LOAD: Start-up finished" };
        std::size_t at = 0;
        for (const std::string& line : lines)
            if (at < steps.size() && line.rfind(steps[at], 0) == 0)
                ++at;
        EXPECT_EQ(at, steps.size()) << "missing or out of order: " << (at < steps.size() ? steps[at] : "");
        std::ifstream logIn(TempLog("md3-app"));
        const std::string log((std::istreambuf_iterator<char>(logIn)), std::istreambuf_iterator<char>());
        EXPECT_NE(log.find("HOItemsData.xml"), std::string::npos);
        EXPECT_TRUE(app->GetDebugPanel());
        EXPECT_FALSE(app->IsDebugPanelVisible());

        // The first screen comes up through the transition worker.
        for (int frame = 0; frame < 5; ++frame)
            EXPECT_FALSE(app->Update(0.05f));
        ASSERT_FALSE(Screens().empty());
        EXPECT_TRUE(dynamic_cast<StartScreen*>(Screens().front().Get()));

        // A game screen with a cheat screen over it; both report their closing.
        const THolder<ProbeScreen> game = OpenTop<ProbeScreen>();
        game->SetName(L"Game");
        const THolder<CScreenBase> cheat = app->ShowCheatScreen();
        ASSERT_TRUE(cheat);
        ClosedLog closed;
        game->GetClosedEvent().Add(ClosedRecorder::Create(&closed, &ClosedLog::OnClosed));
        cheat->GetClosedEvent().Add(ClosedRecorder::Create(&closed, &ClosedLog::OnClosed));
        Trace().clear();

        app->Shutdown();
        // The cheat screen goes before the screens are closed.
        EXPECT_EQ(Trace(), (std::vector<std::string> { "closed CheatScreen", "closed Game" }));
        EXPECT_TRUE(Screens().empty());
        EXPECT_FALSE(app->GetDebugPanel());
        EXPECT_EQ(Core::CDevice::Instance().GetWindow(), nullptr);
        // The profiles were saved, in the current format.
        ProfileCollection saved;
        EXPECT_EQ(ReadSettingsFile((save / "Setting").wstring(), saved).result, SettingsReadResult::Read);

        // Keys no longer reach the application or the cheat object; typed characters still do.
        Core::CInputManager& input = Core::CInputManager::Instance();
        SetCheatMode(false);
        for (wchar_t c : std::wstring(L"quillkap"))
            input.GetCharDelegates().Invoke(c);
        EXPECT_TRUE(CCheatClass::Instance().IsCheatMode());
        input.GetKeyDownDelegates().Invoke(sf::Keyboard::F4);
        EXPECT_FALSE(app->GetDebugPanel());
    }

    TEST_F(Startup, TheCurrentProfilesFullScreenOptionOpensTheWindowFullScreen)
    {
        WriteSettings(kSettingsFormat);
        app->Init(Descriptor(), data);
        EXPECT_TRUE(Core::CDevice::Instance().IsFullscreen());
        app->Shutdown();
    }

    TEST_F(Startup, TheScreensaverInAHostsWindowTakesThePrimaryMonitorsSizeAsItsLogicalSize)
    {
        Display* display = testsupport::OpenTestDisplay();
        ASSERT_NE(display, nullptr);
        const Window host = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 640, 480, 0, 0, 0);
        XMapWindow(display, host);
        XSync(display, False);
        platform::MonitorRect primary;
        ASSERT_TRUE(platform::PrimaryMonitorOf(display, primary));

        Core::CDeviceSettings settings = Descriptor();
        settings.parentWindow = host;
        app->Init(settings, data, Application::Program::Screensaver);
        const Core::CDevice& device = Core::CDevice::Instance();
        EXPECT_EQ(device.GetLogicalSize(), sf::Vector2f(float(primary.width), float(primary.height)));
        // The picture is the design size, fitted to the monitor's part of the host's window.
        EXPECT_EQ(device.GetView().getSize(), sf::Vector2f(1680.0f, 1050.0f));
        app->Shutdown();

        XDestroyWindow(display, host);
        XCloseDisplay(display);
    }

} // namespace
} // namespace AppTest
