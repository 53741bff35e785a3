#pragma once
// The engine's render device: the game window and its geometry (windowed or full screen, the logical
// layout size, the view mapping the design area onto the window), the cache of image sheets, the scenes
// drawn each frame with the device's own scene on top, and the two background sheet loaders.
// One process-wide instance (Instance); everything but the loaders' loops runs on the main thread.

#include "core3/RefCount.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/WindowHandle.hpp>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace sf {
inline namespace md3 {
    class RenderTarget;
    class RenderWindow;
}
} // namespace sf

namespace Core {

class CEvent0;
class CScene;
class CSheet;
class CTextureResource;
class Loader;

// The start-up description the application fills.
struct CDeviceSettings {
    // 0: the device opens its own window; otherwise it draws into this window (the screensaver's).
    sf::WindowHandle parentWindow = 0;
    std::string title;
    sf::Vector2u designSize;
    sf::Vector2u narrowWindowSize;
    sf::Vector2u wideLogicalSize;
    sf::Vector2u narrowLogicalSize;
    // Read by the scrolled content views: size themselves on wideLogicalSize rather than logicalSize.
    bool contentViewsUseWideSize = false;
};

class CDevice {
public:
    static CDevice& Instance();

    CDevice();
    CDevice(const CDevice&) = delete;
    CDevice& operator=(const CDevice&) = delete;
    ~CDevice();

    // Start, geometry and frame.
    void Init(const CDeviceSettings& settings, bool fullscreen);
    void RecreateWindow();
    void SwitchToWindowed();
    bool IsFullscreen() const { return m_fullscreen; }
    bool IsDesktopLarger() const;
    bool IsAspectMismatch() const;
    // After the window's size changed (a window manager may impose one): the view shows the whole
    // design area in the window again, which the pointer's mapping follows.
    void FitViewToWindow();
    void SetLetterbox(bool on);
    void SetView(sf::View view);
    const sf::View& GetView() const { return m_view; }
    void ApplyView(sf::RenderTarget& target);
    void DrawFrame(sf::RenderTarget& target);
    THolder<CScene> GetDeviceScene() const;
    void AddScene(THolder<CScene> scene);
    void RemoveScene(THolder<CScene> scene);
    void Update();
    void Shutdown();
    void SetWindowIcon(sf::RenderWindow& window);

    sf::RenderWindow* GetWindow() const { return m_window.get(); }
    float GetScale() const { return m_scale; }
    const sf::Vector2f& GetLogicalSize() const { return m_logicalSize; }
    // The screensaver sets it to its primary monitor's size once the window is up.
    void SetLogicalSize(const sf::Vector2f& size) { m_logicalSize = size; }
    const sf::FloatRect& GetLetterboxViewport() const { return m_letterboxViewport; }
    const CDeviceSettings& GetSettings() const { return m_settings; }
    const std::list<THolder<CScene>>& GetScenes() const { return m_scenes; }
    void SetClearColor(sf::Color colour) { m_clearColour = colour; }

    // The view clip rectangles give back after clipping; null: the device's view. The scrolled content
    // views set it while they draw and clear it when destroyed.
    void SetContentView(sf::View* view) { m_contentView = view; }
    sf::View* GetContentView() const { return m_contentView; }

    // The sheet cache; every operation holds the cache lock for its whole duration. Any thread.
    THolder<CSheet> GetSheet(const std::string& name);
    THolder<CSheet> FindSheet(const std::string& name);
    THolder<CSheet> CreateBlankSheet(unsigned width, unsigned height);
    THolder<CSheet> CreateNamedBlankSheet(unsigned width, unsigned height, const std::string& name);
    void SetSheet(const std::string& name, THolder<CSheet> sheet);
    void UnloadSheets(const std::list<std::string>& names, bool fully);
    void UnloadAllSheets();

    // Draws the scene into a new render-target sheet (outside a window frame).
    THolder<CTextureResource> RenderToTexture(THolder<CScene> scene, const std::string& name, int hitMode);

    // Hands copies of the names to the registering / preloading loader; progress (may be null) receives
    // the fraction done and must outlive the work. The returned event (null before Init) fires on the
    // main thread, from Update, once the loader has worked through its queue.
    CEvent0* QueueSheetLoad(std::list<std::string>& names, float* progress);
    CEvent0* QueueSheetPreload(std::list<std::string>& names, float* progress);
    // Whether a loader has names to work through, or has worked through them and its event is still to
    // fire. Main thread.
    bool IsLoading() const;

private:
    struct LoaderEntry;

    CEvent0* QueueOn(std::size_t index, std::list<std::string>& names, float* progress);
    void StopLoaders();

    std::unique_ptr<sf::RenderWindow> m_window;
    float m_scale = 0.0f;
    sf::Vector2f m_logicalSize;
    std::unordered_map<std::string, THolder<CSheet>> m_sheets;
    std::mutex m_sheetLock;
    std::list<THolder<CScene>> m_scenes;
    THolder<CScene> m_deviceScene;
    bool m_fullscreen = false;
    bool m_letterbox = true;
    sf::View m_view;
    sf::View* m_contentView = nullptr;
    sf::FloatRect m_letterboxViewport;
    CDeviceSettings m_settings;
    std::vector<std::unique_ptr<LoaderEntry>> m_loaders;
    sf::Color m_clearColour = sf::Color(0, 0, 0, 255);
};

} // namespace Core
