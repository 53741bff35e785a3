/*
 * Runs the window, the frame and the background loaders. Init opens a window or adopts the
 * parent's, creates the device scene and starts two loader threads. RecreateWindow and
 * SwitchToWindowed check m_fullscreen first and then replace logical size, scale, view and
 * letterbox viewport together; FitViewToWindow refits the view to a changed window size. Update
 * turns finished loads into events, and DrawFrame draws the scenes. Shutdown ends the threads
 * before it releases scenes, sheets and window.
 */
#include "core3/Device.h"

#include "core3/DeviceGeometry.h"
#include "core3/Event.h"
#include "core3/Loader.h"
#include "core3/Log.h"
#include "core3/PictureFile.h"
#include "core3/Scene.h"
#include "core3/TextureResource.h"
#include "sfgfx/RenderTexture.h"
#include "sfgfx/RenderWindow.h"

#include <SFML/Graphics/Image.hpp>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale>
#include <thread>

namespace Core {

namespace {
    const char* const kIconFile = "effects/Icon.png";
    constexpr unsigned kIconSide = 64;
    constexpr float kAspectTolerance = 1.1920929e-7f;

    // NaN is the one value that differs from itself, and it gives 0. The clamp is needed because
    // converting a float outside the range of int is undefined.
    int TruncateToInt(float value)
    {
        if (!(value == value))
            return 0;
        return int(std::clamp(value, float(INT_MIN / 2), float(INT_MAX / 2)));
    }
} // namespace

// The thread works on the loader through a plain pointer, so the loader has to outlive it;
// StopLoaders keeps that order.
struct CDevice::LoaderEntry {
    std::unique_ptr<Loader> loader;
    std::unique_ptr<std::thread> thread;
    std::unique_ptr<CEvent0> completed;
};

CDevice& CDevice::Instance()
{
    static CDevice device;
    return device;
}

CDevice::CDevice() = default;

CDevice::~CDevice()
{
    // Normally Shutdown has run; the loader threads must end before their loaders go.
    StopLoaders();
}

void CDevice::Init(const CDeviceSettings& settings, bool fullscreen)
{
    m_settings = settings;
    if (!settings.parentWindow) {
        // Holds the opposite of the request so that the guards let the switch through:
        // SwitchToWindowed acts only while this is true, and RecreateWindow returns if it is true
        // on a larger desktop. A windowed request on a desktop that is not larger still ends in
        // full screen.
        m_fullscreen = !fullscreen;
        if (!fullscreen && IsDesktopLarger()) {
            SwitchToWindowed();
        } else {
            // On a larger desktop the window is first created windowed, which also sets its icon,
            // and RecreateWindow then switches that same window to full screen.
            if (IsDesktopLarger()) {
                m_fullscreen = true;
                SwitchToWindowed();
            }
            RecreateWindow();
        }
    } else {
        m_window = std::make_unique<sf::RenderWindow>(settings.parentWindow, sf::ContextSettings());
        const sf::Vector2u size = m_window->getSize();
        m_logicalSize = sf::Vector2f(float(size.x), float(size.y));
        m_view = m_window->getView();
        m_contentView = &m_view;
    }

    m_deviceScene = CScene::Create();

    // The position in m_loaders matters: QueueSheetLoad uses index 0 and QueueSheetPreload index
    // 1.
    for (int i = 0; i < 2; ++i) {
        auto entry = std::make_unique<LoaderEntry>();
        entry->completed = std::make_unique<CEvent0>();
        entry->loader = std::make_unique<Loader>(*this);
        // The thread captures the loader's own address, which stays valid when the entry is moved
        // into the list.
        Loader* loader = entry->loader.get();
        if (i == 0)
            entry->thread = std::make_unique<std::thread>([loader] { loader->Run(); });
        else
            entry->thread = std::make_unique<std::thread>([loader] { loader->RunPreload(); });
        m_loaders.push_back(std::move(entry));
    }
}

bool CDevice::IsDesktopLarger() const
{
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    // Both sides must be strictly larger: for a design of 800 x 600, a desktop of 1280 x 600 does
    // not count.
    return desktop.width > m_settings.designSize.x && desktop.height > m_settings.designSize.y;
}

bool CDevice::IsAspectMismatch() const
{
    // A zero height would mean dividing by zero, so it reports no mismatch.
    if (m_logicalSize.y == 0.0f || m_settings.narrowLogicalSize.y == 0)
        return false;
    const float aspect = m_logicalSize.x / m_logicalSize.y;
    const float narrow = float(m_settings.narrowLogicalSize.x) / float(m_settings.narrowLogicalSize.y);
    return std::fabs(aspect - narrow) > kAspectTolerance;
}

void CDevice::RecreateWindow()
{
    // On a desktop that is not larger than the design the call goes on even in full screen, and
    // the geometry is computed again.
    if (m_fullscreen && IsDesktopLarger())
        return;
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    if (!m_window)
        m_window = std::make_unique<sf::RenderWindow>(desktop, sf::String(m_settings.title, std::locale()),
            sf::Style::Fullscreen, sf::ContextSettings());
    else
        m_window->switchMode(desktop, sf::Style::Fullscreen);

    // After the switch the window's view is the whole window.
    const sf::Vector2u size = m_window->getSize();
    const sf::Vector2f viewSize(float(size.x), float(size.y));
    const DeviceGeometry g = FullscreenGeometry(m_settings, desktop, viewSize, m_letterbox);
    m_logicalSize = g.logicalSize;
    m_scale = g.scale;
    m_view = g.view;
    m_letterboxViewport = g.letterboxViewport;
    m_window->setView(m_view);
    m_fullscreen = true;
}

void CDevice::SwitchToWindowed()
{
    if (!m_fullscreen || !IsDesktopLarger())
        return;
    const WindowedChoice choice = WindowedGeometry(m_settings, sf::VideoMode::getDesktopMode());
    if (!m_window)
        m_window = std::make_unique<sf::RenderWindow>(choice.mode,
            sf::String(m_settings.title, std::locale()), sf::Style::Close, sf::ContextSettings());
    else
        m_window->switchMode(choice.mode, sf::Style::Close);
    SetWindowIcon(*m_window);

    m_logicalSize = choice.geometry.logicalSize;
    m_scale = choice.geometry.scale;
    m_view = choice.geometry.view;
    m_letterboxViewport = choice.geometry.letterboxViewport;
    m_window->setView(m_view);
    m_fullscreen = false;
}

void CDevice::FitViewToWindow()
{
    if (!m_window || m_settings.parentWindow)
        return;
    const sf::Vector2u size = m_window->getSize();
    // A window without area has no aspect to fit, so the current view stays.
    if (size.x == 0 || size.y == 0)
        return;
    if (m_fullscreen) {
        const DeviceGeometry g = FullscreenGeometry(
            m_settings, sf::VideoMode::getDesktopMode(), sf::Vector2f(float(size.x), float(size.y)), m_letterbox);
        m_logicalSize = g.logicalSize;
        m_scale = g.scale;
        m_view = g.view;
        m_letterboxViewport = g.letterboxViewport;
    } else {
        // The design area the window shows stays; it is fitted into the window's client area, centred,
        // with its aspect kept.
        const sf::Vector2f shown = m_view.getSize();
        if (shown.x <= 0.0f || shown.y <= 0.0f)
            return;
        // For a shown area of 800 x 600 in a window of 1000 x 600, the aspects are 1.33 and 1.67,
        // so w = 0.8 and h = 1. The viewport starts at 0.1 of the width, and the scale is 800 /
        // (0.8 * 1000) = 1 design unit per pixel.
        const float windowAspect = float(size.x) / float(size.y);
        const float shownAspect = shown.x / shown.y;
        float w = 1.0f, h = 1.0f;
        if (windowAspect > shownAspect)
            w = shownAspect / windowAspect;
        else
            h = windowAspect / shownAspect;
        // Whole pixels: a window of the design area's own aspect keeps the whole of it.
        w = std::round(w * float(size.x)) / float(size.x);
        h = std::round(h * float(size.y)) / float(size.y);
        m_letterboxViewport = sf::FloatRect((1.0f - w) / 2.0f, (1.0f - h) / 2.0f, w, h);
        m_view.setViewport(m_letterboxViewport);
        m_scale = shown.x / (w * float(size.x));
    }
    m_window->setView(m_view);
}

void CDevice::SetLetterbox(bool on)
{
    // Kept in windowed mode as well, where it changes nothing yet; RecreateWindow passes it to the
    // geometry on the next switch to full screen.
    m_letterbox = on;
    if (!m_fullscreen)
        return;
    m_view.setViewport(on ? m_letterboxViewport : sf::FloatRect(0.0f, 0.0f, 1.0f, 1.0f));
    if (m_window)
        m_window->setView(m_view);
}

// Only stores the view; a target gets it through ApplyView or a later setView in this class.
void CDevice::SetView(sf::View view) { m_view = view; }

void CDevice::ApplyView(sf::RenderTarget& target) { target.setView(m_view); }

void CDevice::DrawFrame(sf::RenderTarget& target)
{
    target.clear(m_clearColour);
    // A scene may leave the list while the frame draws: the entries drawn are held.
    const std::list<THolder<CScene>> scenes = m_scenes;
    for (const THolder<CScene>& scene : scenes)
        if (scene && scene->IsEnabled())
            scene->Draw(target);
    // Drawn last so that it lies on top, and without the IsEnabled check the other scenes get.
    if (m_deviceScene)
        m_deviceScene->Draw(target);
}

THolder<CScene> CDevice::GetDeviceScene() const { return m_deviceScene; }

void CDevice::AddScene(THolder<CScene> scene)
{
    // A scene already listed keeps its place, and with it its turn in the drawing order.
    if (std::find(m_scenes.begin(), m_scenes.end(), scene) == m_scenes.end())
        m_scenes.push_back(std::move(scene));
}

void CDevice::RemoveScene(THolder<CScene> scene)
{
    const auto it = std::find(m_scenes.begin(), m_scenes.end(), scene);
    if (it != m_scenes.end())
        m_scenes.erase(it);
}

void CDevice::Update()
{
    for (const std::unique_ptr<LoaderEntry>& entry : m_loaders) {
        Loader& loader = *entry->loader;
        {
            // The lock covers this block only, so it is not held while the event's handlers run
            // below.
            std::lock_guard<std::mutex> lock(loader.loadedLock);
            if (!loader.loaded.empty() && loader.loaded.front())
                loader.loaded.front()->GetTexture();
        }
        // Reads and clears the flag in one atomic step, before the handlers run, so a completion
        // set during Invoke is kept for the next Update.
        if (loader.done.exchange(false))
            entry->completed->Invoke();
    }
}

void CDevice::StopLoaders()
{
    while (!m_loaders.empty()) {
        std::unique_ptr<LoaderEntry>& entry = m_loaders.front();
        // The order is fixed: raise the stop flag, join the thread, then free the loader it was
        // using. Destroying a thread that is still joinable would end the program. With an empty
        // list nothing happens, so the destructor may call this again after Shutdown.
        entry->loader->stop.store(true);
        if (entry->thread && entry->thread->joinable())
            entry->thread->join();
        entry->loader.reset();
        entry->thread.reset();
        m_loaders.erase(m_loaders.begin());
    }
}

void CDevice::Shutdown()
{
    StopLoaders();
    m_scenes.clear();
    if (m_deviceScene)
        m_deviceScene->Clear();
    UnloadAllSheets();
    m_contentView = nullptr;
    m_window.reset();
}

void CDevice::SetWindowIcon(sf::RenderWindow& window)
{
    sf::Image icon;
    if (!ReadPicture(kIconFile, icon))
        return;
    // setIcon reads 64 * 64 * 4 bytes from the pixel pointer, so a smaller picture would be read
    // past its end.
    if (icon.getSize() != sf::Vector2u(kIconSide, kIconSide)) {
        Log(std::string("Window icon is not 64 x 64 pixels: ") + kIconFile);
        return;
    }
    window.setIcon(kIconSide, kIconSide, icon.getPixelsPtr());
}

THolder<CTextureResource> CDevice::RenderToTexture(
    THolder<CScene> scene, const std::string& name, int hitMode)
{
    if (!scene)
        return THolder<CTextureResource>();
    const Bounds b = scene->GetBounds();
    int left = TruncateToInt(b.left), right = TruncateToInt(b.right);
    int top = TruncateToInt(b.top), bottom = TruncateToInt(b.bottom);
    // Bounds from 10.7 to 300.2 truncate to 10 and 300, a width of 290, cut to the logical size if
    // that is smaller. A scene under 2 pixels in either direction gets a 2 x 2 area instead.
    if (std::abs(right - left) >= 2 && std::abs(bottom - top) >= 2) {
        right = std::min(left + TruncateToInt(m_logicalSize.x), right);
        bottom = std::min(top + TruncateToInt(m_logicalSize.y), bottom);
    } else {
        left = 0;
        right = 2;
        top = 0;
        bottom = 2;
    }
    const int w = std::abs(right - left), h = std::abs(bottom - top);

    THolder<CSheet> sheet(new CSheet());
    sheet->SetSize(unsigned(NextPowerOfTwo(w)), unsigned(NextPowerOfTwo(h)), true);
    if (auto* target = static_cast<sf::RenderTexture*>(sheet->GetImage())) {
        target->setSmooth(true);
        target->activate();
        target->clear(sf::Color(0, 0, 0, 0));
        scene->Draw(*target);
        // A render texture's content is ready for use only after display, so this follows the
        // drawing.
        target->display();
    }
    if (!name.empty())
        SetSheet(name, sheet);
    // The resource covers w x h, not the sheet's rounded-up size.
    return CTextureResource::CreateOnSheet(sheet, Bounds(0.0f, float(w), 0.0f, float(h)), hitMode);
}

CEvent0* CDevice::QueueOn(std::size_t index, std::list<std::string>& names, float* progress)
{
    if (index >= m_loaders.size())
        return nullptr;
    LoaderEntry& entry = *m_loaders[index];
    // Set before the names are added, so the output is in place when the loader starts on them.
    entry.loader->SetProgressOutput(progress);
    entry.loader->AddSheets(names);
    return entry.completed.get();
}

bool CDevice::IsLoading() const
{
    // The done flag counts too, which closes the gap between the end of the work and the event
    // fired by Update.
    for (const std::unique_ptr<LoaderEntry>& entry : m_loaders)
        if (entry->loader->queued.load() || entry->loader->done.load())
            return true;
    return false;
}

CEvent0* CDevice::QueueSheetLoad(std::list<std::string>& names, float* progress)
{
    return QueueOn(0, names, progress);
}

CEvent0* CDevice::QueueSheetPreload(std::list<std::string>& names, float* progress)
{
    return QueueOn(1, names, progress);
}

} // namespace Core
