#pragma once
// A debug screen of the screensaver program for trying story dialogues by id: a text box holding the
// id ("StoryDialogue 3" to begin with); Return plays the dialogue of that id (looked up upper-cased) in
// a dialogue panel over the screen, replacing the one playing. It can also show the walking character's
// two videos of a camera, one over the other. No screen of either program opens it.

#include "anims/story/DialogTestScreen.h"
#include "core3/RefCount.h"
#include "story/dialogue/DialogContainer.h"

#include <SFML/Window/Keyboard.hpp>
#include <string>

class CDialogContainer;
namespace Core {
class CComponent;
}

class CDialogTestScreen : public Anims::CDialogTestScreen {
public:
    // A new screen, constructed only.
    static Core::THolder<CDialogTestScreen> Create();

    CDialogTestScreen();
    ~CDialogTestScreen() override;

    // Centres the screen, fills the text box and listens for Return.
    void OnAttached() override;
    // Stops listening and takes the dialogue panel away.
    void OnClosed() override;
    // Return plays the dialogue whose id is in the text box; other keys do nothing.
    void OnKeyPressed(sf::Keyboard::Key key) override;

    // The video of the walking character's clip (a "folder/clip" name or a plain one) for the camera,
    // stopped on its first frame unless it is "run/stop".
    Core::THolder<Core::CComponent> MakeVideo(const std::string& name, int camera);
    // The "run/stop" video of the camera, and over it the action video at half opacity.
    void ShowVideos(int camera);

    Core::THolder<CDialogContainer> GetDialogue() const { return m_dialogue; }
    Core::THolder<Core::CComponent> GetLoopVideo() const { return m_loopVideo; }
    Core::THolder<Core::CComponent> GetActionVideo() const { return m_actionVideo; }

private:
    void StopListening();

    Core::THolder<CDialogContainer> m_dialogue;
    Core::THolder<Core::CComponent> m_loopVideo;
    Core::THolder<Core::CComponent> m_actionVideo;
    std::string m_actionName;
    bool m_listening = false;
};
