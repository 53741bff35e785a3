#include "screens/SceneLoadingScreen.h"

#include "anims/menus/LoadingProgressBar.h"
#include "anims/menus/MainMenuLogo.h"
#include "app/Profile.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "core3/Event.h"
#include "core3/Label.h"
#include "core3/Scene.h"
#include "core3/Sprite.h"
#include "core3/StandardActions.h"
#include "core3/StringUtils.h"
#include "core3/TransitionQueue.h"
#include "core3/Transitions.h"
#include "core3/UI/ScreenManager.h"
#include "core3/Xml/SceneCache.h"
#include "ispy/screens/GameScreen.h"
#include "ispy/HOItemsData.h"
#include "ispy/board/ISpyBoard.h"

#include <algorithm>
#include <exception>

namespace {

using ScreenCall = Core::CMethodDelegate0<CSceneLoadingScreen, void>;

// The scene name as the scene cache keys it; empty when it cannot be written as UTF-8.
std::string CacheName(const std::wstring& sceneName)
{
    try {
        return Core::WideToUtf8(sceneName);
    } catch (const std::exception&) {
        return std::string();
    }
}

} // namespace

CSceneLoadingScreen::CSceneLoadingScreen() = default;

CSceneLoadingScreen::~CSceneLoadingScreen()
{
    // A screen that never left the stack through Remove must not stay on the loader's event.
    Unsubscribe();
}

std::wstring CSceneLoadingScreen::SprintSceneName(
    bool seekAndSprint, const SprintRounds& rounds, const std::wstring& current)
{
    if (!seekAndSprint || rounds.activeRound < 0)
        return current;
    const std::size_t round = static_cast<std::size_t>(rounds.activeRound);
    if (round >= rounds.rounds.size() || rounds.rounds[round].scenes.empty())
        return current;
    return rounds.rounds[round].scenes.back();
}

float CSceneLoadingScreen::GetTextureProgress() const
{
    return std::atomic_ref<float>(const_cast<float&>(m_textureProgress)).load(std::memory_order_relaxed);
}

Core::THolder<ISpy::CGameScreen> CSceneLoadingScreen::GetGameScreen() const { return m_gameScreen; }

void CSceneLoadingScreen::OnAttached()
{
    CScreenBase::OnAttached();
    SetPosition(840.0f, 525.0f);
    const Core::THolder<Anims::CLoadingProgressBar> bar = GetProgress();
    if (bar) {
        bar->SetRange(0.0f, 1.0f);
        bar->SetValue(0.0f);
    }

    CProfileManager& profiles = CProfileManager::Instance();
    std::wstring& current = CHOItemsData::Instance().CurrentScene();
    if (profiles.IsSeekAndSprintMode())
        current = SprintSceneName(true, profiles.GetCurrentProfile().sprintRounds, current);
    m_sceneName = current;

    std::atomic_ref<float>(m_textureProgress).store(0.0f, std::memory_order_relaxed);
    m_waiting = true;
    m_texturesLoaded = false;

    // No tip, no logo and no character here; the bar shows only on a slow load.
    if (const Core::THolder<Core::CLabel> tip = GetTipText())
        tip->Remove(false);
    if (const Core::THolder<Core::CSprite> logo = GetFirstLogo())
        logo->Remove(false);
    if (const Core::THolder<Anims::CMainMenuLogo> logo = GetMainLogo())
        logo->Remove(false);
    if (bar)
        bar->SetOpacity(0.0f);

    m_gameScreen = Core::THolder<ISpy::CGameScreen>(new ISpy::CGameScreen());
    m_gameScreen->SetScene(Core::CScene::Create());
    m_gameScreen->Init();
    m_gameScreen->CreateViewsAndBoard();
    m_gameScreen->LoadScene();

    QueueSceneImages();

    m_elapsed = 0.0f;
    m_steps = 0;
    m_boardReady = false;

    const Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(kMinimumShowTime);
    wait->Then(Core::CSetValueAction<bool>::Create(&m_waiting, false));
    AddAction(wait);
}

void CSceneLoadingScreen::QueueSceneImages()
{
    std::list<std::string> names;
    const std::string name = CacheName(m_sceneName);
    if (!name.empty())
        Core::Xml::CSceneCache::Instance().CollectSceneImages(name, names);
    // A loader never reports an empty queue done, so nothing is queued then; without a loader the
    // pictures are loaded when they are first drawn. Either way there is nothing to wait for.
    Core::CEvent0* event = names.empty() ? nullptr : QueueImages(names, &m_textureProgress);
    if (!event) {
        std::atomic_ref<float>(m_textureProgress).store(1.0f, std::memory_order_relaxed);
        MarkTexturesLoaded();
        return;
    }
    // The event fires on the main thread (the device's per-frame step), so subscribing here is safe.
    m_loaderEvent = event;
    event->Add(ScreenCall::Create(this, &CSceneLoadingScreen::OnSceneTexturesLoaded));
}

Core::CEvent0* CSceneLoadingScreen::QueueImages(std::list<std::string>& names, float* progress)
{
    return Core::CDevice::Instance().QueueSheetLoad(names, progress);
}

float CSceneLoadingScreen::RestartClock() { return m_clock.restart().asSeconds(); }

void CSceneLoadingScreen::Unsubscribe()
{
    if (Core::CEvent0* event = std::exchange(m_loaderEvent, nullptr))
        event->Remove(ScreenCall::Create(this, &CSceneLoadingScreen::OnSceneTexturesLoaded));
}

void CSceneLoadingScreen::MarkTexturesLoaded() { m_texturesLoaded = true; }

void CSceneLoadingScreen::OnSceneTexturesLoaded()
{
    Unsubscribe();
    MarkTexturesLoaded();
}

void CSceneLoadingScreen::Remove(bool force)
{
    if (m_loaderEvent) {
        // Leaving before the images are loaded: the loader must stop writing into this screen. Pointing
        // its output elsewhere waits for the pass that is running, so no write is still under way.
        Unsubscribe();
        std::list<std::string> none;
        QueueImages(none, nullptr);
    }
    // A hidden-object screen that never reached the screen stack is taken down with this one (its scene
    // would otherwise keep it alive).
    if (m_gameScreen && !m_gameScreenAdded)
        m_gameScreen->Remove(false);
    CScreenBase::Remove(force);
}

void CSceneLoadingScreen::OnUpdate(const float& dt)
{
    CScreenBase::OnUpdate(dt);

    m_barValue = std::clamp(
        (static_cast<float>(m_steps) / static_cast<float>(kStepCount) + GetTextureProgress()) * 0.5f, 0.0f,
        1.0f);
    if (const Core::THolder<Anims::CLoadingProgressBar> bar = GetProgress()) {
        bar->SetValue(m_barValue);
        bar->SetOpacity(m_elapsed >= kSlowLoadTime && m_barValue < 0.5f ? 1.0f : 0.0f);
    }
    m_elapsed += RestartClock();

    if (!m_texturesLoaded)
        return;
    if (!m_boardReady) {
        const Core::THolder<ISpy::CISpyBoard> board
            = m_gameScreen ? m_gameScreen->GetBoard() : Core::THolder<ISpy::CISpyBoard>();
        m_boardReady = !board || board->InitNextStrategy();
    }
    m_steps = std::min(m_steps + 1, kStepCount);
    if (!m_waiting && m_boardReady)
        HandOver();
}

void CSceneLoadingScreen::HandOver()
{
    m_waiting = true;
    m_handedOver = true;
    if (!m_gameScreen)
        return;
    if (CProfileManager::Instance().IsSeekAndSprintMode())
        m_gameScreen->ShowSprintTimer();
    m_gameScreen->StartLevel();
    m_gameScreen->OnAttached();

    const Core::THolder<CTransitionEffect> effect = CFadeEffect::Create();
    effect->GetOutFinishedEvent().Add(ScreenCall::Create(this, &CSceneLoadingScreen::OnFadedOut));
    GetTransitionWorker().QueueTransition(GetSelfScreen(), m_gameScreen, effect, true, true);
}

void CSceneLoadingScreen::OnFadedOut()
{
    if (!m_gameScreen || m_gameScreenAdded)
        return;
    m_gameScreenAdded = true;
    Core::UI::CScreenManager::Instance().AddScreen(m_gameScreen);
}
