#include "ispy/GameScreen.h"

#include "app/profiles/ProfileManager.h"
#include "core3/Log.h"
#include "core3/StringUtils.h"
#include "core3/Xml/GameObject.h"
#include "core3/Xml/SceneCache.h"
#include "core3/Xml/SceneData.h"
#include "ispy/HOItemsData.h"
#include "ispy/board/ISpyBoard.h"
#include "screens/MainMenuHandOver.h"

#include <exception>

namespace ISpy {

namespace {

    constexpr float kDesignWidth = 1680.0f;
    constexpr float kDesignHeight = 1050.0f;
    // The stand-in takes a click anywhere.
    constexpr float kEverywhere = 100000.0f;

    // The scene name as the scene cache keys it; empty when it cannot be written as UTF-8.
    std::string CacheName(const std::wstring& sceneName)
    {
        try {
            return Core::WideToUtf8(sceneName);
        } catch (const std::exception&) {
            return std::string();
        }
    }

    // A layer name as a component name; empty when it is not valid UTF-8.
    std::wstring ComponentName(const std::string& layerName)
    {
        try {
            return Utf8ToWString(layerName);
        } catch (const std::exception&) {
            return std::wstring();
        }
    }

} // namespace

CGameScreen::CGameScreen() = default;

CGameScreen::~CGameScreen() = default;

void CGameScreen::OnAttached()
{
    CScreenBase::OnAttached();
    SetPosition(kDesignWidth * 0.5f, kDesignHeight * 0.5f);
    SetHitRect(-kEverywhere, kEverywhere, -kEverywhere, kEverywhere);
}

void CGameScreen::Remove(bool force)
{
    if (m_view && !m_view->GetParent())
        m_view->Remove(false);
    CScreenBase::Remove(force);
}

void CGameScreen::OnClick(const Core::Vector2& position, sf::Mouse::Button button)
{
    CScreenBase::OnClick(position, button);
    // Minimal stand-in, to be completed with the hidden-object game: there is nothing to play yet, so a
    // click takes the player back to a new main menu.
    if (m_leaving)
        return;
    m_leaving = true;
    GoToMainMenu(GetSelfScreen());
}

void CGameScreen::CreateBoard()
{
    m_sceneName = CHOItemsData::Instance().CurrentScene();
    // The view's origin is the design area's top-left corner, the screen's origin its centre.
    const Core::THolder<Core::CContainer> view = Core::CContainer::Create();
    view->SetName(L"ContentView");
    view->SetPosition(-kDesignWidth * 0.5f, -kDesignHeight * 0.5f);
    m_view = view;
    m_board = Core::THolder<CISpyBoard>(new CISpyBoard(m_sceneName));
}

void CGameScreen::LoadSceneObjects()
{
    if (!m_board)
        return;
    const std::string name = CacheName(m_sceneName);
    Core::Log("Ispy start: " + name);
    Core::Xml::CSceneCache& cache = Core::Xml::CSceneCache::Instance();
    if (name.empty() || !cache.LoadSceneByName(name))
        return;
    const Core::Xml::CSceneDescription& scene = cache.FindScene(name);
    const Core::THolder<Core::CContainer> view = m_view;
    for (const Core::Xml::CLayerData& layer : scene.layers) {
        const Core::THolder<Core::Xml::CGameObject> object(new Core::Xml::CGameObject());
        object->SetName(ComponentName(layer.name));
        object->SetObjectName(layer.name);
        object->CreateFromData(layer, nullptr, scene.kind);
        object->AddChild(object->GetVisual());
        object->SetPosition(layer.posX + layer.layerwidth * 0.5f, layer.posY + layer.layerheight * 0.5f);
        object->SetDepth(layer.layer);
        view->AddChild(object);
    }
}

void CGameScreen::StartBoard()
{
    if (!m_board)
        return;
    if (m_view)
        AddChild(m_view);
    m_board->SetBoardState(BS_Play);
}

void CGameScreen::ShowSprintTimer()
{
    if (CProfileManager::Instance().IsSeekAndSprintMode())
        m_sprintTimerShown = true;
}

Core::THolder<CISpyBoard> CGameScreen::GetBoard() const { return m_board; }

} // namespace ISpy
