#include "core3/UI/ScreenManager.h"

#include "core3/Device.h"
#include "core3/Scene.h"
#include "core3/TransitionQueue.h"
#include "core3/UI/InputManager.h"
#include "core3/UI/ScreenBase.h"

#include <iterator>
#include <utility>

namespace Core::UI {

CScreenManager& CScreenManager::Instance()
{
    // Constructed first so that they outlive the screens released at exit: buttons leave the input
    // manager's key event when they go, and top-level screens leave the device.
    CInputManager::Instance();
    CDevice::Instance();
    static CScreenManager manager;
    return manager;
}

CScreenManager::CScreenManager()
    : m_cursor(m_screens.end())
{
}

CScreenManager::~CScreenManager() = default;

void CScreenManager::EraseEntry(ScreenList::iterator entry)
{
    if (m_cursor == entry)
        ++m_cursor;
    const THolder<CScreenBase> removed = std::move(*entry);
    m_screens.erase(entry);
}

void CScreenManager::AddScreen(THolder<CScreenBase> screen)
{
    if (!screen)
        return;
    m_screens.push_front(screen);
    if (THolder<CScene> scene = screen->GetScene())
        CDevice::Instance().AddScene(scene);
}

void CScreenManager::RemoveScreen(THolder<CScreenBase> screen)
{
    if (!screen)
        return;
    for (auto it = m_screens.begin(); it != m_screens.end();) {
        const auto next = std::next(it);
        if (*it == screen)
            EraseEntry(it);
        it = next;
    }
    if (!screen->GetParentScreen()) {
        if (THolder<CScene> scene = screen->GetScene())
            CDevice::Instance().RemoveScene(scene);
    }
}

void CScreenManager::Update(float dt)
{
    m_cursor = m_screens.begin();
    while (m_cursor != m_screens.end()) {
        const THolder<CScreenBase> screen = *m_cursor;
        screen->HandleInput(CInputManager::Instance().m_mousePosition);
        screen->Update(dt);
        if (m_cursor == m_screens.end())
            break;
        // A screen removed meanwhile has already moved the cursor on.
        if (*m_cursor == screen)
            ++m_cursor;
    }
    m_cursor = m_screens.end();
}

void CScreenManager::CloseAllScreens()
{
    // Screen changes still queued would bring a screen back (a fade that ends by creating the next
    // screen): they go first, so that nothing stands on the stack afterwards.
    GetTransitionWorker().ClearActions();
    m_cursor = m_screens.begin();
    while (!m_screens.empty()) {
        const THolder<CScreenBase> front = m_screens.front();
        front->Remove(false);
        if (!m_screens.empty() && m_screens.front() == front)
            EraseEntry(m_screens.begin());
    }
    m_cursor = m_screens.end();
}

} // namespace Core::UI
