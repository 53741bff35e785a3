#pragma once
// The loading screen shown once per run after start-up (after the splash screen in the game program,
// as the first screen in the screensaver program). Its worker thread parses the scene descriptions into
// the scene cache and hands the park map's images to the background texture loader; the screen shows
// the progress, at least 6 seconds long, and moves on when parsing is done and the textures are loaded.
//
// The generated layout shows a tip, a character picture, the game logo (or the first-start logo) and the
// bar. Once everything is loaded the game program goes on to the main menu, the screensaver program to
// the park map.

#include "anims/menus/LoadingScreen.h"
#include "app/Application.h"

#include <atomic>
#include <thread>

namespace Core {
class CEvent0;
class CContainer;
} // namespace Core

class CLoadingScreen : public Anims::CLoadingScreen {
public:
    CLoadingScreen();
    ~CLoadingScreen() override;

    // Sets up the bar, the tip, the character and the logos, then starts the worker thread.
    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    // Clicks do nothing here.
    void OnClick(const Core::Vector2& position, sf::Mouse::Button button) override;
    void Remove(bool force) override;

    // The worker thread's body, run once. The game program first parses every scene that
    // "Scenes/Mdp3Project.xml" lists (each adds 1/27 to the parse progress); both programs then parse
    // "Scenes/Map/Map.xml" as "Map" and queue the map's images on the first texture loader.
    void RunLoadThread();
    // Main thread: the texture loader has worked through the map's images.
    void OnSheetsLoaded();

    // What the worker does: the game program's work or the screensaver program's. Taken from the
    // application at construction.
    void SetProgram(Application::Program program) { m_program = program; }

    // The bar's value: the mean of the parse and load progress, but never more than elapsed / 6 s.
    float GetShownProgress() const { return m_shownProgress; }
    float GetParseProgress() const { return m_parseProgress.load(); }
    float GetLoadProgress() const;
    bool IsParsingDone() const { return m_parsingDone.load(std::memory_order_acquire); }
    bool AreTexturesLoaded() const { return m_texturesLoaded; }
    // True once parsing, loading and the minimum showing time are over.
    bool IsFinished() const { return m_finished; }

private:
    void ParseSceneProject();
    void SubscribeToLoader();
    void Unsubscribe();
    void MarkTexturesLoaded();
    void OnLoadingFinished();
    void ChooseTipAndCharacter();
    // Applies the layout of the current aspect state when it changed since the last call.
    void UpdateLayout();

    Application::Program m_program;
    std::thread m_worker;
    std::atomic<float> m_parseProgress { 0.0f };
    // Written by the texture loader through std::atomic_ref; read the same way.
    alignas(std::atomic_ref<float>::required_alignment) float m_loadProgress = 0.0f;
    std::atomic<bool> m_parsingDone { false };
    // The texture loader's completion event, published by the worker with m_parsingDone; null when
    // nothing was queued (no images, or no loader).
    std::atomic<Core::CEvent0*> m_sheetsEvent { nullptr };
    bool m_subscribed = false;
    bool m_texturesLoaded = false;
    bool m_finished = false;
    float m_elapsed = 0.0f;
    float m_shownProgress = 0.0f;
    Core::THolder<Core::CContainer> m_character;
    float m_characterHeight = 0.0f;
};
