#pragma once
// The game program's first screen: the pictures listed in "./images/splashes/splashdata.xml", one after
// another, then the loading screen.
//
// Minimal stand-in, to be completed with the game screens: the pictures are shown without their fades,
// the two text lines and the main-menu music; a click skips a picture whose entry allows it.

#include "core3/UI/ScreenBase.h"

#include <string>
#include <vector>

namespace Core {
class CSprite;
}

struct SplashEntry {
    std::string filename; // inside "./images/splashes/"
    int timeToShow = 0; // whole seconds
    bool skip = false; // a click ends the picture early
    bool showText = false;
};

// Reads the splash list: every child element of the document's first element is one entry, with the
// attributes "filename", "timeToShow", "skip" and "showText" (missing ones keep the defaults). False for
// a missing or malformed file or a value that does not convert; entries read so far stay in out.
bool ReadSplashList(const std::string& path, std::vector<SplashEntry>& out);

class CSplashScreen : public Core::UI::CScreenBase {
public:
    CSplashScreen();
    ~CSplashScreen() override;

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void OnClick(const Core::Vector2& position, sf::Mouse::Button button) override;

private:
    void ShowCurrentSplash();
    void EndCurrentSplash();
    void GoToLoadingScreen();

    std::vector<SplashEntry> m_entries;
    Core::THolder<Core::CSprite> m_picture;
    std::size_t m_index = 0;
    float m_elapsed = 0.0f;
    bool m_timerOn = false;
    bool m_leaving = false;
};
