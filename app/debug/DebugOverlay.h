#pragma once
// The debug overlay: text labels drawn above every screen while cheat mode has switched them visible
// (F4) — the frame rate, the word "CHEATMODE", the version text and a few figures of the current
// player's profile. A plain container of labels: it takes no input. The application creates it at
// start-up hidden, and steps it every frame; while it is hidden the step does nothing.
//
// Main thread only.

#include "core3/Container.h"

#include <string>
#include <vector>

namespace Core {
class CFontBase;
class CLabel;
} // namespace Core

class CProfileManager;

class CDebugInfo : public Core::CContainer {
public:
    // A new overlay without labels; Init builds them.
    static Core::THolder<CDebugInfo> Create();

    CDebugInfo();
    ~CDebugInfo() override;

    // Wiring before Init: the desktop width in pixels the labels on the right are placed from, and the
    // manager whose current profile the figures come from (null: the program's manager).
    void SetScreenWidth(float width) { m_screenWidth = width; }
    void SetProfileManager(CProfileManager* manager) { m_manager = manager; }

    // Builds the five labels (fonts "Fonts/Tahoma_25.bin" and "Fonts/Tahoma_16.bin"; a missing font
    // draws nothing) and the list of character ids.
    void Init() override;
    // One frame of dt seconds. While visible: counts the frame, shows the frames of each full second as
    // "FPS: n", and refreshes the profile figures.
    void Update(float& dt);
    // Leaves the parent, with the labels.
    virtual void Detach();

    // The program-wide frame count and time of the frame-rate interval go back to 0.
    static void ResetFrameCounter();

    // The two profile texts the overlay shows for the current profile. The statistics list the character
    // ids not yet in the profile's list of characters met (word list 3).
    std::wstring ProgressText();
    std::wstring StatisticsText();

    Core::THolder<Core::CLabel> GetFpsLabel() const;
    Core::THolder<Core::CLabel> GetVersionLabel() const;
    Core::THolder<Core::CLabel> GetCheatModeLabel() const;
    Core::THolder<Core::CLabel> GetProgressLabel() const;
    Core::THolder<Core::CLabel> GetStatsLabel() const;
    const std::vector<std::wstring>& GetCharacterIds() const { return m_characterIds; }

private:
    CProfileManager& Manager();

    Core::THolder<Core::CFontBase> m_font;
    Core::THolder<Core::CLabel> m_fpsLabel;
    Core::THolder<Core::CLabel> m_versionLabel;
    Core::THolder<Core::CLabel> m_cheatModeLabel;
    Core::THolder<Core::CLabel> m_progressLabel;
    Core::THolder<Core::CLabel> m_statsLabel;
    std::vector<std::wstring> m_characterIds;
    float m_screenWidth = 0;
    CProfileManager* m_manager = nullptr;
};
