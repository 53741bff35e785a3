#pragma once
// The screen stack: the open screens, most recently added first. Once per frame the application asks it
// to give every screen, newest first, the world mouse position (HandleInput) and then the frame time
// (Update). The stack blocks nothing: the screens below a dialog still get input. Main thread only.

#include "core3/RefCount.h"

#include <list>

namespace Core::UI {

class CScreenBase;

class CScreenManager {
public:
    using ScreenList = std::list<THolder<CScreenBase>>;

    static CScreenManager& Instance();

    CScreenManager();
    CScreenManager(const CScreenManager&) = delete;
    CScreenManager& operator=(const CScreenManager&) = delete;
    // Only releases what is left; CloseAllScreens removes the screens.
    virtual ~CScreenManager();

    // At the front of the list; its scene is registered with the device.
    void AddScreen(THolder<CScreenBase> screen);
    // Takes it out of the list; a top-level screen's scene also leaves the device.
    void RemoveScreen(THolder<CScreenBase> screen);
    // Input and update of every screen, newest first. A screen opened during the pass waits for the
    // next frame; one removed during the pass is not visited again.
    void Update(float dt);
    // Removes every screen (their Remove), newest first, after dropping the screen changes still queued
    // on the transition worker.
    void CloseAllScreens();

    const ScreenList& GetScreens() const { return m_screens; }

private:
    // Takes the entry out, moving the update cursor past it first.
    void EraseEntry(ScreenList::iterator entry);

    ScreenList m_screens;
    ScreenList::iterator m_cursor;
};

} // namespace Core::UI
