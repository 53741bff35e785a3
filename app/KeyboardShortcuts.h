#pragma once
// The hidden cheat mode: typing the code word anywhere in the game switches it on or off. While it is
// on, F4 shows or hides the debug panel (here) and F3 slides the cheat screen in or out (the
// application's key handler). Other parts read the cheat-mode flag and the debug fast-mode flag.

#include <SFML/Window/Keyboard.hpp>
#include <string>

class CCheatClass {
public:
    // The one detector of the program, constructed before the program starts.
    static CCheatClass& Instance();

    CCheatClass();

    bool IsCheatMode() const { return m_cheatMode; }
    // The debug fast mode, read and toggled by other parts.
    bool& FastModeFlag() { return m_fastMode; }

    // Text-entered handler: the word detector. Letters a to z count as upper case; a character that
    // does not continue the word resets the match and does not begin a new one.
    void OnChar(wchar_t c);
    // Key-pressed handler: F4 toggles the debug panel of the application while cheat mode is on.
    void OnKeyPressed(sf::Keyboard::Key key);

    int GetMatched() const { return m_matched; }

private:
    std::wstring m_word;
    bool m_cheatMode = false;
    bool m_fastMode = false;
    int m_matched = 0;
};
