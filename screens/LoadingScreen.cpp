/*
 * Loads scene data and the map's textures on two threads while showing a progress bar. OnAttached
 * fills the layout and then starts the worker, which parses the descriptions, queues the map's
 * images and publishes the completion event and a parsing flag. The main thread polls that flag in
 * OnUpdate, subscribes to the event and moves on once parsing, textures and the minimum time are
 * done. Progress values, event pointer and parsing flag cross the threads and are accessed
 * atomically; the subscription, the finish flags and the layout belong to the main thread.
 */
#include "screens/LoadingScreen.h"

#include "anims/menus/Loading1.h"
#include "anims/menus/Loading2.h"
#include "anims/menus/Loading3.h"
#include "anims/menus/Loading4.h"
#include "anims/menus/Loading5.h"
#include "anims/menus/Loading6.h"
#include "anims/menus/Loading7.h"
#include "anims/menus/Loading8.h"
#include "anims/menus/Loading9.h"
#include "anims/menus/LoadingLeona.h"
#include "anims/menus/LoadingProgressBar.h"
#include "anims/menus/MainMenuLogo.h"
#include "anims/menus/Place.h"
#include "anims/story/LoadingTheodore.h"
#include "app/Profile.h"
#include "app/debug/ProfilingTimers.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Event.h"
#include "core3/GameSound.h"
#include "core3/Label.h"
#include "core3/Log.h"
#include "core3/Sprite.h"
#include "core3/TextTable.h"
#include "core3/UI/InputManager.h"
#include "core3/Xml/SafePath.h"
#include "core3/Xml/SceneCache.h"
#include "core3/Xml/SceneData.h"
#include "platform/ticpp/ticpp.h"
#include "screens/MainMenuHandOver.h"
#include "screens/ParkHandOver.h"
#include "sfgfx/RenderWindow.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <functional>
#include <list>
#include <string>

namespace {

using SheetsLoadedDelegate = Core::CMethodDelegate0<CLoadingScreen, void>;

const char* const kParsingTimer = "LOAD: Parsing scenes XMLs";
// This timer is started on the worker thread and stopped on the main thread in MarkTexturesLoaded.
const char* const kLoadingTimer = "LOAD: Scenes and map Loading";
const char* const kProjectFile = "Scenes/Mdp3Project.xml";
const char* const kMapFile = "Scenes/Map/Map.xml";
const char* const kMapName = "Map";
constexpr float kSceneStep = 1.0f / 27.0f;
constexpr float kMinimumShowTime = 6.0f;
// rand() % 11 yields 0 to 10, so the text table needs LOADING.TEXT_0 to LOADING.TEXT_10.
constexpr int kTips = 11;

// The aspect state whose layout was applied last, for all loading screens of the run; the generated
// layout is the one of a mismatching aspect.
bool g_appliedLayoutMismatch = true;

using CharacterMaker = std::function<Core::THolder<Core::CContainer>()>;

// Wraps T::New in a callable of one common type, so that different character classes fit into one
// array without being created.
template <class T> CharacterMaker Maker()
{
    return [] { return Core::THolder<Core::CContainer>(T::New()); };
}

} // namespace

CLoadingScreen::CLoadingScreen()
    : m_program(Application::Instance().GetProgram())
{
}

CLoadingScreen::~CLoadingScreen()
{
    // The worker uses this object's members, so it must end before they are destroyed; destroying
    // a joinable std::thread would also terminate the program. A screen that was never attached
    // has no thread to join.
    if (m_worker.joinable())
        m_worker.join();
}

float CLoadingScreen::GetLoadProgress() const
{
    // std::atomic_ref needs a non-const object here, hence the cast; the value is only read.
    return std::atomic_ref<float>(const_cast<float&>(m_loadProgress)).load();
}

void CLoadingScreen::OnAttached()
{
    CScreenBase::OnAttached();
    SetPosition(840.0f, 525.0f);
    if (m_program == Application::Program::Screensaver) {
        // The screensaver shows no pointer: the game's own cursor is cleared and the window's
        // cursor is hidden.
        Core::CInputManager::Instance().SetCursor(Core::THolder<Core::CComponent>());
        if (sf::RenderWindow* window = Core::CDevice::Instance().GetWindow())
            window->setMouseCursorVisible(false);
    }
    if (const Core::THolder<Anims::CLoadingProgressBar> bar = GetProgress()) {
        bar->SetRange(0.0f, 1.0f);
        bar->SetValue(0.0f);
    }
    ChooseTipAndCharacter();
    Core::CGameSound::Instance().PreloadMusic(g_menuMusic);
    UpdateLayout();
    // m_program is a plain member that the worker reads, so SetProgram has to be called before
    // this point.
    m_worker = std::thread([this] { RunLoadThread(); });
}

void CLoadingScreen::ChooseTipAndCharacter()
{
    // A current profile without a name counts as the first start, which fixes the tip, the
    // character and the logo.
    const bool firstStart = CProfileManager::Instance().GetCurrentProfile().name.empty();
    const std::wstring tip
        = firstStart ? L"LOADING.FIRST" : L"LOADING.TEXT_" + std::to_wstring(rand() % kTips);
    if (const Core::THolder<Core::CLabel> text = GetTipText())
        text->SetText(Core::GetText(tip));

    if (firstStart) {
        m_character = Anims::CLoadingLeona::New();
    } else {
        const CharacterMaker makers[] = { Maker<Anims::CLoadingTheodore>(), Maker<Anims::CLoadingLeona>(),
            Maker<Anims::CLoading1>(), Maker<Anims::CLoading2>(), Maker<Anims::CLoading3>(),
            Maker<Anims::CLoading4>(), Maker<Anims::CLoading5>(), Maker<Anims::CLoading6>(),
            Maker<Anims::CLoading7>(), Maker<Anims::CLoading8>(), Maker<Anims::CLoading9>() };
        // Only the chosen one is made: the others would be removed at once.
        m_character = makers[rand() % std::size(makers)]();
    }
    const Core::THolder<Anims::CPlace> place = GetCharacter();
    if (place && m_character) {
        place->AddChild(m_character);
        const Core::Bounds bounds = m_character->GetBounds();
        m_characterHeight = bounds.bottom - bounds.top;
        // For a picture 600 high, a mismatching aspect gives y = (1050 - 600) / 2 - 100 = 125;
        // otherwise the height counts as 450 and y is 200.
        const float h
            = Core::CDevice::Instance().IsAspectMismatch() ? m_characterHeight : 0.75f * m_characterHeight;
        place->SetPosition(place->GetPosition().x - 20.0f, (1050.0f - h) * 0.5f - 100.0f);
    }
    if (const Core::THolder<Core::CSprite> logo = GetFirstLogo())
        logo->SetVisible(firstStart);
    if (const Core::THolder<Anims::CMainMenuLogo> logo = GetMainLogo())
        logo->SetVisible(!firstStart);
}

void CLoadingScreen::UpdateLayout()
{
    const bool mismatch = Core::CDevice::Instance().IsAspectMismatch();
    // This test also protects the relative move of the character below: without it the picture
    // would shift by 80 on every update.
    if (mismatch == g_appliedLayoutMismatch)
        return;
    g_appliedLayoutMismatch = mismatch;
    if (const Core::THolder<Anims::CMainMenuLogo> logo = GetMainLogo())
        logo->SetPosition(mismatch ? -486.0f : -304.0f, -328.0f);
    if (const Core::THolder<Core::CSprite> logo = GetFirstLogo())
        logo->SetPosition(mismatch ? -264.0f : -146.0f, -234.0f);
    if (const Core::THolder<Core::CLabel> text = GetTipText()) {
        text->SetPosition(mismatch ? -286.0f : -258.0f, mismatch ? 288.0f : 292.0f);
        text->SetBoxSize(mismatch ? 972.0f : 752.0f, mismatch ? 384.0f : 428.0f);
    }
    if (const Core::THolder<Anims::CPlace> place = GetCharacter()) {
        const float scale = mismatch ? 1.0f : 0.75f;
        place->SetScale(scale, scale);
        // The x shift is relative and the two directions cancel out: -400 becomes -480 on the
        // design aspect and -400 again on a mismatch. The y is computed afresh from the scaled
        // height.
        place->SetPosition(place->GetPosition().x + (mismatch ? 80.0f : -80.0f),
            (1050.0f - scale * m_characterHeight) * 0.5f - 90.0f);
    }
}

void CLoadingScreen::OnClick(const Core::Vector2&, sf::Mouse::Button) { }

void CLoadingScreen::Remove(bool force)
{
    // The handler is taken off the loader's event first, so that the event cannot call into a
    // screen that has been removed.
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
        // The false argument makes the last sibling return null, which ends the loop; by default
        // ticpp throws when there is no next element.
        for (ticpp::Element* scene = scenes->FirstChildElement("GameScene"); scene;
             scene = scene->NextSiblingElement(false)) {
            // The worker alone writes this value, so a separate load and store lose nothing. The
            // step is counted before the path check, so a skipped scene also moves the bar; after
            // 9 scenes it stands near 0.33.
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
    // Sets the full value whatever number of scenes was listed or read; in the screensaver program
    // the progress jumps here straight from 0.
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
    // The event must be stored before the flag. The release store pairs with the acquire load in
    // IsParsingDone, so whoever sees the flag also sees the event; the other way round, the main
    // thread could read null and take the textures as loaded.
    m_sheetsEvent.store(event);
    m_parsingDone.store(true, std::memory_order_release);
}

// ---- Main thread ----

void CLoadingScreen::SubscribeToLoader()
{
    // OnUpdate calls this on every frame after parsing, so the handler must be added only once.
    if (m_subscribed || m_texturesLoaded)
        return;
    Core::CEvent0* event = m_sheetsEvent.load();
    // Parsing is over at this point, so null means that nothing was queued and there is nothing to
    // wait for.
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
    // The delegate has to name the same object and method as the one added in SubscribeToLoader.
    if (Core::CEvent0* event = m_sheetsEvent.load())
        event->Remove(SheetsLoadedDelegate::Create(this, &CLoadingScreen::OnSheetsLoaded));
}

void CLoadingScreen::MarkTexturesLoaded()
{
    // The event, the progress check and an empty queue can each lead here; the guard lets only the
    // first one stop the timer.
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

    // With an empty queue nothing ever writes the load progress, so the flag has to stand in for a
    // full value.
    const float loaded = m_texturesLoaded ? 1.0f : GetLoadProgress();
    // At 3 s with parsing done and 0.4 loaded, the bar shows min(0.5, 0.7) = 0.5; at 5.4 s it
    // shows min(0.9, 0.7) = 0.7.
    m_shownProgress = std::clamp(
        std::min(m_elapsed / kMinimumShowTime, (m_parseProgress.load() + loaded) * 0.5f), 0.0f, 1.0f);
    if (const Core::THolder<Anims::CLoadingProgressBar> bar = GetProgress())
        bar->SetValue(m_shownProgress);
    UpdateLayout();

    if (!m_finished && IsParsingDone() && m_texturesLoaded && m_elapsed > kMinimumShowTime)
        OnLoadingFinished();
}

void CLoadingScreen::OnLoadingFinished()
{
    // Set before the hand-over, so that further updates of this screen during the transition do
    // not start a second one.
    m_finished = true;
    if (m_program == Application::Program::Game) {
        Core::Log("LoadingScreen:\tloading finished; on to the main menu");
        GoToMainMenu(GetSelfScreen());
        return;
    }
    Core::Log("LoadingScreen:\tloading finished; on to the park");
    GoToPark(GetSelfScreen());
}
