#pragma once
// The walking character of the park map: a small video of him (one clip folder per facing camera and
// animation, colour above and alpha below in each frame), his shadow, and a speech bubble with his lines
// from the points table. A waypoint player moves him; at each point he decides whether to stop and talk,
// and while he stops, talks or works he holds the player back (CanMove).
//
// States: 0 walking, 1 walking and saying a "WALKING" line, 3 coming to a halt (the walk clip runs out),
// 4 the stop clip plays, 5 standing and talking, 6 the trip ended while he talked, 7 paused for a map
// dialogue, 8 working at an obstacle, 9 walking to an obstacle (points ignored), 10 scripted pose.
// Cameras 1 to 8 face (camera - 1) x 45 degrees, 0 up and 90 right; camera 6 is the resting view.

#include "app/ParkRecords.h"
#include "core3/Action.h"
#include "core3/Container.h"
#include "core3/FrameAnimations.h"
#include "core3/TextureResource.h"
#include "core3/Video.h"
#include "story/map/TheoDialogViewer.h"
#include "park/waypoints/WaypointsPlayer.h"

#include <string>


// True with a chance of percent in a hundred, from the standard pseudo-random generator.
bool RandomChance(int percent);
// "{0}" replaced by a0 in decimal, "{1}" by a1 (and "{2}" by a2).
std::string FormatIntString(std::string format, int a0, std::string a1);
std::string FormatIntStringString(std::string format, int a0, std::string a1, std::string a2);

class CWalkingCharacter : public CWpMovingObject, public Core::CActionWorker {
public:
    // The folder of his clips under "Images/Videos/".
    static constexpr const char* kFolder = "Theodore";
    static constexpr int kRestingCamera = 6;
    static constexpr int kFirstVideoDepth = 6100;

    // The sequence a walker drawn from a frame list plays.
    static constexpr const char* kFramesSequence = "Walking";

    CWalkingCharacter();
    // A walker drawn from the frame list at framesFile (a flip-book playing its "Walking" sequence) in
    // place of the clips: he moves, faces, stops and talks as the clip walker does, but shows no clip.
    explicit CWalkingCharacter(const std::string& framesFile);
    ~CWalkingCharacter() override;

    void SetPosition(float x, float y) override;
    void SetDirection(int degrees) override;
    void OnPointReached(const AD::WaypointData& point, bool isLast) override;
    bool CanMove() override;

    Core::THolder<Core::CContainer> GetRoot() const { return m_root; }
    void Update(const float& dt);
    void SetDepth(int depth);
    void SetState(int state) { m_state = state; }
    int GetState() const { return m_state; }
    void PlayClip(int camera, std::string clip, int state, bool loop);
    void PlayWalk();
    void PauseForDialogue();
    void ResumeAfterDialogue();
    void StopTalkingAndWalk();
    void SetBubblesVisible(bool visible);
    void NextLine();
    void SkipLine();
    void ShowActionByKey(std::string key, bool autoAdvance);
    // One of the entry's actions not shown lately to the viewer; an entry without actions shows nothing.
    // Whether a line was handed to the viewer.
    bool ShowRandomAction(const AD::PointData& entry);

    void BeginStop();
    void OnClipFinished(Core::THolder<Core::CVideoPlayer> player);
    void OnViewerFinished();
    void OnAnimationEvent(std::string clip);

    // The clip's video, paused on its first frame and not yet in the scene.
    Core::THolder<Core::CVideo> CreateClipVideo(int camera, std::string clip);
    // Shows the video unless it plays the file already shown (then it is dropped): true when switched.
    bool SwitchVideo(Core::THolder<Core::CVideo> video);

    static std::string ClipFile(int camera, const std::string& clip);
    // The camera facing the direction (the nearest of the eight, the smaller angle on a tie).
    static int CameraForDirection(int degrees);
    static Core::Vector2 ClipOffset(int camera);

    Core::THolder<Core::CVideo> GetVideo() const { return m_video; }
    // The flip-book of a walker made from a frame list; empty for the clip walker (and when the frame
    // list could not be read).
    Core::THolder<CFramedAnimation> GetFrames() const { return m_frames; }
    Core::THolder<CTheoDialogViewer> GetViewer() const { return m_viewer; }
    Core::THolder<Core::CContainer> GetShadow() const { return m_shadow; }
    int GetWalkCamera() const { return m_walkCamera; }
    int GetDialogueCamera() const { return m_dialogueCamera; }
    const std::string& GetPointName() const { return m_pointName; }
    bool AreBubblesAllowed() const { return m_bubblesAllowed; }
    float GetTimeSinceLastTalk() const { return m_timeSinceLastTalk; }
    bool GetAlternation() const { return m_alternation; }

private:
    void SetLooping(bool loop);
    bool HasClipEnded() const;
    void ListenForClipEnd();

    std::string m_pointName;
    Core::THolder<Core::CVideo> m_video;
    // Drawn from a frame list: no clip is ever made.
    bool m_framed = false;
    Core::THolder<CFramedAnimation> m_frames;
    int m_walkCamera = kRestingCamera;
    float m_idleTimer = 0;
    int m_state = 0;
    Core::THolder<CTheoDialogViewer> m_viewer;
    Core::THolder<Core::CContainer> m_root;
    Core::THolder<Core::CContainer> m_shadow;
    int m_dialogueCamera = kRestingCamera;
    bool m_alternation = false;
    float m_timeSinceLastTalk = 0;
    bool m_bubblesAllowed = true;
};
