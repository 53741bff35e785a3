#pragma once
// The screensaver preview of the bonus screen: the generated preview frame with its set-screensaver
// button, and inside it the park's walking character, drawn from his frame list, led along the preview
// graph of the game database (the third waypoint graph). A finished walk to "Point_0" goes on to
// "Point_13", one to "Point_13" on to "Point_7", where the walk ends. Nothing starts the first walk:
// showing the preview only calls StartPreview, which does nothing.

#include "anims/extras/bonus/ScreensaverFrame.h"

class CWaypointsPlayer;
class CWalkingCharacter;

class CScreenSaverPreviewBase : public Anims::CScreensaverFrame {
public:
    // The two pictures of the preview, handed to the device's background loader on construction.
    static constexpr const char* kPreviewPictures[] = { "Images/Bonus/ScreenSaverPreviewButtom.png",
        "Images/Bonus/ScreenSaverPreviewUp.png" };
    static constexpr int kWalkerDepth = 6;
    // The frame list the walker is drawn from.
    static constexpr const char* kWalkerFrames = "Images/FramedAnimations/Theodore/Theodore.xml";

    CScreenSaverPreviewBase();
    ~CScreenSaverPreviewBase() override;

    void Remove(bool force) override;
    // Moves the character along its walk, then updates the character.
    void OnUpdate(const float& dt) override;

    void StartPreview() { }
    void OnPathFinished(Core::THolder<CWaypointsPlayer> player);

    Core::THolder<CWaypointsPlayer> GetWaypointsPlayer() const;
    Core::THolder<CWalkingCharacter> GetWalkingCharacter() const;

private:
    Core::THolder<CWaypointsPlayer> m_player;
    Core::THolder<CWalkingCharacter> m_character;
};

// A new preview, initialised (its button a child control), in a holder.
Core::THolder<CScreenSaverPreviewBase> CreateScreenSaverPreview();
