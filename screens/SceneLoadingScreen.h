#pragma once
// The screen through which every hidden-object scene is entered. The opener sets the scene name
// (CHOItemsData::CurrentScene) and fades over to a new screen of this class
// (Core::MakeFactory<CSceneLoadingScreen>()). The screen creates the hidden-object screen, has it build
// its board and read its scene, hands the scene's images to the background texture loader, initialises
// the board's strategies one per frame once the images are loaded, and after at least 1.1 seconds fades
// over to the hidden-object screen. It shows no tip, logo or character; its bar appears only while a
// load that has taken 2 seconds is still less than half done.

#include "anims/menus/LoadingScreen.h"
#include "core3/RefCount.h"

#include <SFML/System/Clock.hpp>
#include <atomic>
#include <list>
#include <string>

namespace Core {
class CEvent0;
}
namespace ISpy {
class CGameScreen;
}
struct SprintRounds;

class CSceneLoadingScreen : public Anims::CLoadingScreen {
public:
    // The shortest time the screen stays, in seconds of the screen's own updates.
    static constexpr float kMinimumShowTime = 1.1f;
    // The frames after the images are loaded that fill the step half of the bar.
    static constexpr int kStepCount = 20;
    // After this many seconds of real time the bar shows while the value is below one half.
    static constexpr float kSlowLoadTime = 2.0f;

    CSceneLoadingScreen();
    ~CSceneLoadingScreen() override;

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    // Also lets go of the texture loader when the screen leaves before its images are loaded.
    void Remove(bool force) override;

    // Main thread, from the device's per-frame step: the loader has worked through the scene's images.
    void OnSceneTexturesLoaded();
    // The fade's out half has ended: the hidden-object screen goes on the screen stack.
    void OnFadedOut();

    // The scene a sprint round opens: in seek-and-sprint mode, the last name of the current round's list
    // when that round exists and its list is not empty; otherwise current.
    static std::wstring SprintSceneName(
        bool seekAndSprint, const SprintRounds& rounds, const std::wstring& current);

    const std::wstring& GetSceneName() const { return m_sceneName; }
    float GetTextureProgress() const;
    // The bar's value of the last update.
    float GetBarValue() const { return m_barValue; }
    float GetElapsed() const { return m_elapsed; }
    bool IsWaiting() const { return m_waiting; }
    bool AreTexturesLoaded() const { return m_texturesLoaded; }
    bool IsBoardReady() const { return m_boardReady; }
    int GetStepCount() const { return m_steps; }
    bool HasHandedOver() const { return m_handedOver; }
    Core::THolder<ISpy::CGameScreen> GetGameScreen() const;

protected:
    // Hands the names to the background texture loader with the progress output; the loader's done
    // event, null when no loader runs.
    virtual Core::CEvent0* QueueImages(std::list<std::string>& names, float* progress);
    // The real time since the last call (or since construction), in seconds; restarts the clock.
    virtual float RestartClock();

private:
    void QueueSceneImages();
    void MarkTexturesLoaded();
    void Unsubscribe();
    void HandOver();

    // Written by the texture loader thread through std::atomic_ref, read here the same way (relaxed).
    alignas(std::atomic_ref<float>::required_alignment) float m_textureProgress = 0.0f;
    bool m_waiting = true;
    bool m_texturesLoaded = false;
    bool m_boardReady = false;
    int m_steps = 0;
    Core::THolder<ISpy::CGameScreen> m_gameScreen;
    sf::Clock m_clock;
    float m_elapsed = 0.0f;

    std::wstring m_sceneName;
    float m_barValue = 0.0f;
    // The loader's done event while OnSceneTexturesLoaded is subscribed to it.
    Core::CEvent0* m_loaderEvent = nullptr;
    bool m_handedOver = false;
    // Set when OnFadedOut has put the hidden-object screen on the screen stack.
    bool m_gameScreenAdded = false;
};
