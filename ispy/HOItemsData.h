#pragma once
// Minimal stand-in of the hidden-object item data, to be completed with the hidden-object game: only the
// name of the hidden-object scene to open next, which the screen that opens a scene sets before it
// queues the scene loading screen.

#include <string>

class CHOItemsData {
public:
    static CHOItemsData& Instance()
    {
        static CHOItemsData data;
        return data;
    }

    // The name of the hidden-object scene to open next (a scene folder under "Scenes/").
    std::wstring& CurrentScene() { return m_currentScene; }

private:
    CHOItemsData() = default;

    std::wstring m_currentScene;
};
