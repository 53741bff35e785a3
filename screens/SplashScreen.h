#pragma once
// The game program's first screen: the pictures listed in "./images/splashes/splashdata.xml", one after
// another, each fading in for 0.5 s, staying its time (a click ends it early where its entry allows) and
// fading out, optionally with the two splash texts over it; then the loading screen. The main-menu music
// starts with the screen and keeps playing into the loading screen.

#include "core3/UI/ScreenBase.h"

#include <SFML/Graphics/Color.hpp>
#include <string>
#include <vector>

namespace Core {
class CLabel;
class CSprite;
} // namespace Core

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

    // For tests: the entry being shown, and whether it is fully shown (its time running, clicks counted).
    std::size_t GetCurrentIndex() const { return m_index; }
    bool IsShowingFully() const { return m_timerOn; }
    bool IsLeaving() const { return m_leaving; }
    Core::THolder<Core::CSprite> GetPicture() const;
    Core::THolder<Core::CLabel> GetText1() const;

private:
    void ShowCurrentSplash();
    void EndCurrentSplash();
    void OnSplashShown();
    void OnSplashHidden();
    void GoToLoadingScreen();
    Core::THolder<Core::CLabel> MakeText(const wchar_t* id, sf::Color colour, int depth, float x, float y);

    std::vector<SplashEntry> m_entries;
    Core::THolder<Core::CSprite> m_picture;
    std::size_t m_index = 0;
    float m_elapsed = 0.0f;
    bool m_timerOn = false;
    bool m_leaving = false;
    Core::THolder<Core::CLabel> m_text1;
    Core::THolder<Core::CLabel> m_text2;
    Core::THolder<Core::CLabel> m_shadow1;
    Core::THolder<Core::CLabel> m_shadow2;
};
