#include "screens/LoadingScreen.h"

#include "app/debug/ProfilingTimers.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Event.h"
#include "core3/Log.h"
#include "core3/Sprite.h"
#include "core3/Xml/SafePath.h"
#include "core3/Xml/SceneCache.h"
#include "core3/Xml/SceneData.h"
#include "platform/ticpp/ticpp.h"
#include "screens/PlainSprite.h"

#include <algorithm>
#include <exception>
#include <list>
#include <string>

namespace {

using SheetsLoadedDelegate = Core::CMethodDelegate0<CLoadingScreen, void>;

const char* const kParsingTimer = "LOAD: Parsing scenes XMLs";
const char* const kLoadingTimer = "LOAD: Scenes and map Loading";
const char* const kProjectFile = "Scenes/Mdp3Project.xml";
const char* const kMapFile = "Scenes/Map/Map.xml";
const char* const kMapName = "Map";
constexpr float kSceneStep = 1.0f / 27.0f;
constexpr float kMinimumShowTime = 6.0f;

// The bar, in design pixels relative to the screen's centre.
constexpr float kBarWidth = 900.0f;
constexpr float kBarHeight = 36.0f;
constexpr float kBarY = 300.0f;
constexpr float kBarBorder = 4.0f;

} // namespace

CLoadingScreen::CLoadingScreen()
    : m_program(Application::Instance().GetProgram())
{
}

CLoadingScreen::~CLoadingScreen()
{
    if (m_worker.joinable())
        m_worker.join();
}

float CLoadingScreen::GetLoadProgress() const
{
    return std::atomic_ref<float>(const_cast<float&>(m_loadProgress)).load();
}

void CLoadingScreen::OnAttached()
{
    CScreenBase::OnAttached();
    SetPosition(840.0f, 525.0f);

    AddChild(CreatePlainSprite(sf::Color(24, 20, 40), 0.0f, 0.0f, 1680.0f, 1050.0f));
    AddChild(CreatePlainSprite(
        sf::Color(200, 170, 90), 0.0f, kBarY, kBarWidth + 2 * kBarBorder, kBarHeight + 2 * kBarBorder));
    AddChild(CreatePlainSprite(sf::Color(40, 32, 60), 0.0f, kBarY, kBarWidth, kBarHeight));
    m_barFill = CreatePlainSprite(sf::Color(250, 210, 80), -kBarWidth / 2, kBarY, 0.0f, kBarHeight);
    AddChild(m_barFill);

    m_worker = std::thread([this] { RunLoadThread(); });
}

void CLoadingScreen::OnClick(const Core::Vector2&, sf::Mouse::Button) { }

void CLoadingScreen::Remove(bool force)
{
    Unsubscribe();
    CScreenBase::Remove(force);
}

// ---- Worker thread ----

void CLoadingScreen::ParseSceneProject()
{
    Core::Xml::CSceneCache& cache = Core::Xml::CSceneCache::Instance();
    try {
        ticpp::Document project(kProjectFile);
        project.LoadFile();
        ticpp::Element* root = project.FirstChildElement("RootDocument");
        ticpp::Element* scenes = root->FirstChildElement("Scenes");
        for (ticpp::Element* scene = scenes->FirstChildElement("GameScene"); scene;
             scene = scene->NextSiblingElement(false)) {
            m_parseProgress.store(m_parseProgress.load() + kSceneStep);
            const std::string name = scene->GetAttribute("SceneName");
            const std::string file = scene->GetAttribute("XMLFileName");
            if (!Core::Xml::IsSafeDataPath(file)) {
                Core::Log("LoadingScreen:\tscene \"" + name + "\" not loaded: its file \"" + file
                    + "\" is not a path inside the data folder");
                continue;
            }
            cache.LoadScene(name, "Scenes/" + file, Core::Xml::SceneKindHiddenObject);
        }
    } catch (const std::exception& error) {
        // The map is still read, so that the loading screen can finish.
        Core::Log(std::string("LoadingScreen:\tthe scene project \"") + kProjectFile
            + "\" was not read completely: " + error.what());
    }
}

void CLoadingScreen::RunLoadThread()
{
    CProfilingTimers& timers = CProfilingTimers::Instance();
    Core::Xml::CSceneCache& cache = Core::Xml::CSceneCache::Instance();

    timers.Start(kParsingTimer);
    if (m_program == Application::Program::Game)
        ParseSceneProject();
    cache.LoadScene(kMapName, kMapFile, Core::Xml::SceneKindCutMap);
    m_parseProgress.store(1.0f);
    timers.Stop(kParsingTimer);

    std::list<std::string> names;
    cache.CollectSceneImages(kMapName, names);
    Application::Instance().Log("LOAD: Total files to load %zu\n", names.size());

    timers.Start(kLoadingTimer);
    // The completion handler is subscribed on the main thread, where the event fires (see
    // SubscribeToLoader). A loader never reports an empty queue as done: nothing is queued then.
    Core::CEvent0* event = nullptr;
    if (!names.empty())
        event = Core::CDevice::Instance().QueueSheetLoad(names, &m_loadProgress);
    m_sheetsEvent.store(event);
    m_parsingDone.store(true, std::memory_order_release);
}

// ---- Main thread ----

void CLoadingScreen::SubscribeToLoader()
{
    if (m_subscribed || m_texturesLoaded)
        return;
    Core::CEvent0* event = m_sheetsEvent.load();
    if (!event) {
        MarkTexturesLoaded();
        return;
    }
    event->Add(SheetsLoadedDelegate::Create(this, &CLoadingScreen::OnSheetsLoaded));
    m_subscribed = true;
}

void CLoadingScreen::Unsubscribe()
{
    if (!m_subscribed)
        return;
    m_subscribed = false;
    if (Core::CEvent0* event = m_sheetsEvent.load())
        event->Remove(SheetsLoadedDelegate::Create(this, &CLoadingScreen::OnSheetsLoaded));
}

void CLoadingScreen::MarkTexturesLoaded()
{
    if (m_texturesLoaded)
        return;
    Unsubscribe();
    m_texturesLoaded = true;
    CProfilingTimers::Instance().Stop(kLoadingTimer);
}

void CLoadingScreen::OnSheetsLoaded() { MarkTexturesLoaded(); }

void CLoadingScreen::OnUpdate(const float& dt)
{
    m_elapsed += dt;
    CScreenBase::OnUpdate(dt);

    if (IsParsingDone()) {
        SubscribeToLoader();
        // The event may have fired before the subscription: the loader writes its last progress
        // before it reports the queue done.
        if (!m_texturesLoaded && GetLoadProgress() >= 1.0f)
            MarkTexturesLoaded();
    }

    const float loaded = m_texturesLoaded ? 1.0f : GetLoadProgress();
    m_shownProgress = std::clamp(
        std::min(m_elapsed / kMinimumShowTime, (m_parseProgress.load() + loaded) * 0.5f), 0.0f, 1.0f);
    if (m_barFill) {
        const float width = kBarWidth * m_shownProgress;
        m_barFill->SetScale(width, kBarHeight);
        m_barFill->SetPosition(-kBarWidth / 2 + width / 2, kBarY);
    }

    if (!m_finished && IsParsingDone() && m_texturesLoaded && m_elapsed > kMinimumShowTime)
        OnLoadingFinished();
}

void CLoadingScreen::OnLoadingFinished()
{
    m_finished = true;
    // Minimal stand-in: the main menu (game) and the park screen (screensaver) that follow this screen
    // are not built yet, so the screen stays with its bar full.
    Core::Log(m_program == Application::Program::Game
            ? "LoadingScreen:\tloading finished; the main menu is not built yet, the loading screen stays"
            : "LoadingScreen:\tloading finished; the park screen is not built yet, the loading screen stays");
}
