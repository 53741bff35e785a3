/*
 * Drives one park walker through the states in m_state, drawn either from video clips or from a
 * flip-book. OnPointReached decides whether he stops; BeginStop then runs out the walk clip,
 * OnClipFinished steps through the stop clip into the talk, and OnViewerFinished sets him walking
 * again. CanMove reads the same state, so changing m_state also holds or frees whoever moves him.
 * A clip comes paused from CreateClipVideo and is started by SwitchVideo; looping and the end
 * listener belong to the video, so they must be set again after each switch. The profile keeps his
 * stop counts and the lines already used.
 */
#include "park/walker/WalkingCharacter.h"

#include "anims/park/TheodoreShadow.h"
#include "app/GameDatabase.h"
#include "app/Profile.h"
#include "app/gamedata/StaticDefaults.h"
#include "app/profiles/ProfileManager.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/Log.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"
#include "core3/StringUtils.h"
#include "platform/theora/TheoraVideoClip.h"
#include "story/map/TheoDialogViewer.h"

#include <cstdlib>
#include <cstdio>
#include <iostream>

namespace {

using ClipDelegate = Core::CMethodDelegate1<CWalkingCharacter, void, Core::THolder<Core::CVideoPlayer>>;

const AD::PointData* FindEntry(const std::string& key)
{
    const auto it = g_gameDatabase.points.find(key);
    return it == g_gameDatabase.points.end() ? nullptr : &it->second;
}

std::string ReplaceArgument(std::string text, const std::string& placeholder, const std::string& value)
{
    return ReplaceAll(text, placeholder, value);
}

} // namespace

bool RandomChance(int percent)
{
    // r runs from 0 to 32767, so 30 percent succeeds for r up to 9830 (9830 / 32767 is just under
    // 0.3), and 0 percent never does because the comparison is strict.
    const int r = std::rand() % 32768;
    return static_cast<float>(percent) / 100.0f > static_cast<float>(r) / 32767.0f;
}

std::string FormatIntString(std::string format, int a0, std::string a1)
{
    return ReplaceArgument(ReplaceArgument(std::move(format), "{0}", std::to_string(a0)), "{1}", a1);
}

std::string FormatIntStringString(std::string format, int a0, std::string a1, std::string a2)
{
    return ReplaceArgument(FormatIntString(std::move(format), a0, std::move(a1)), "{2}", a2);
}

CWalkingCharacter::CWalkingCharacter()
    : m_root(Core::CContainer::Create())
{
    m_viewer = CTheoDialogViewer::New();
    m_viewer->GetFinishedEvent().Add(
        Core::CMethodDelegate0<CWalkingCharacter, void>::Create(this, &CWalkingCharacter::OnViewerFinished));
    m_viewer->GetLineEvent().Add(Core::CMethodDelegate1<CWalkingCharacter, void, std::string>::Create(
        this, &CWalkingCharacter::OnAnimationEvent));
    m_root->AddChild(m_viewer);
    m_shadow = Anims::CTheodoreShadow::New();
    m_shadow->SetDepth(-1);
    m_root->AddChild(m_shadow);
    m_viewer->SetDepth(1000);
}

CWalkingCharacter::CWalkingCharacter(const std::string& framesFile)
    : CWalkingCharacter()
{
    // Set before the frame list is checked: even when it could not be read, CreateClipVideo sees
    // the flag and makes no clip.
    m_framed = true;
    m_frames = CFramedAnimation::Create(framesFile, 0);
    if (!m_frames)
        return; // logged by the frame list's reader; he walks unseen
    if (!m_frames->PlaySequence(kFramesSequence, false))
        Core::Log(std::string("WalkingCharacter:\tthe frame list ") + framesFile + " has no sequence \""
            + kFramesSequence + "\"");
    m_root->AddChild(m_frames);
    m_frames->SetDepth(kFirstVideoDepth);
}

// Pending actions go first, because a delayed BeginStop among them would call this object. The
// viewer and the video are handed out by GetViewer and GetVideo and may outlive him, so his
// delegates are taken off both.
CWalkingCharacter::~CWalkingCharacter()
{
    ClearActions();
    if (m_frames)
        m_frames->Remove(false);
    if (m_viewer) {
        m_viewer->GetFinishedEvent().Clear();
        m_viewer->GetLineEvent().Clear();
        m_viewer->Remove(false);
    }
    if (m_video) {
        m_video->GetPlayer()->OnFinished.Remove(ClipDelegate::Create(this, &CWalkingCharacter::OnClipFinished));
        m_video->Remove(false);
    }
    if (m_root)
        m_root->Remove(false);
}

// The last part of the clip name is both folder and file name. Camera 6 with "basic" gives
// Images/Videos/Theodore/cam6/basic/basic.ogg, and with "run/stop"
// Images/Videos/Theodore/cam6/run/stop/stop.ogg.
std::string CWalkingCharacter::ClipFile(int camera, const std::string& clip)
{
    const std::vector<std::string> parts = SplitString(clip, "/", -1);
    const std::string folder = std::string("Images/Videos/") + kFolder;
    if (parts.size() == 1)
        return FormatIntString(folder + "/cam{0}/{1}/{1}.ogg", camera, clip);
    return FormatIntStringString(folder + "/cam{0}/{1}/{2}/{2}.ogg", camera, parts[0],
        parts.size() > 1 ? parts[1] : std::string());
}

// Tries 0, 45 and so on up to 315 and keeps the smallest difference. For 100 degrees, 90 is 10
// away and 135 is 35 away, so 90 wins and 90 / 45 + 1 gives camera 3.
int CWalkingCharacter::CameraForDirection(int degrees)
{
    int best = 0;
    int bestDifference = 1 << 30;
    for (int angle = 0; angle < 360; angle += 45) {
        const int difference = std::abs(degrees - angle);
        if (difference < bestDifference) {
            best = angle;
            bestDifference = difference;
        }
    }
    return best / 45 + 1;
}

Core::Vector2 CWalkingCharacter::ClipOffset(int camera)
{
    static const Core::Vector2 offsets[8] = { { 5.5f, -1.5f }, { 0.5f, -2.0f }, { 1.5f, -1.5f }, { 1.0f, 4.0f },
        { -1.5f, 4.0f }, { -6.0f, -1.5f }, { -6.5f, 0.0f }, { -6.0f, 1.0f } };
    // Cameras outside 1 to 8 have no offset.
    if (camera < 1 || camera > 8)
        return Core::Vector2(0, 0);
    return offsets[camera - 1];
}

Core::THolder<Core::CVideo> CWalkingCharacter::CreateClipVideo(int camera, std::string clip)
{
    // The empty holder is an expected answer: SwitchVideo and OnAnimationEvent return on it, so a
    // frame-list walker passes through the same states without a video.
    if (m_framed)
        return {};
    const Core::THolder<Core::CVideo> video = Core::CVideo::Create(ClipFile(camera, clip));
    const Core::THolder<Core::CVideoPlayer> player = video->GetPlayer();
    player->SetFrameLayout(Core::CVideoPlayer::LayoutMaskBelow);
    video->SetScale(100, 100);
    if (TheoraVideoClip* c = player->GetClip())
        c->setPlaybackSpeed(1.2f);
    player->ShowFirstFrame();
    player->Pause();
    return video;
}

bool CWalkingCharacter::SwitchVideo(Core::THolder<Core::CVideo> video)
{
    if (!video)
        return false;
    // Asking for the file already on show leaves it running where it is. SetDirection relies on
    // this: otherwise the run clip would jump back to its first frame at each small turn within
    // one camera.
    if (m_video && m_video->GetPlayer()->GetFileName() == video->GetPlayer()->GetFileName()) {
        video->Remove(false);
        return false;
    }
    int depth = kFirstVideoDepth;
    // The new video takes over the old depth, so layering set through SetDepth survives a change
    // of clip. The old player loses the delegate, since its end must not push the state on after
    // the switch.
    if (m_video) {
        depth = m_video->GetDepth();
        m_video->GetPlayer()->OnFinished.Remove(ClipDelegate::Create(this, &CWalkingCharacter::OnClipFinished));
        m_video->Remove(false);
    }
    m_video = video;
    m_video->GetPlayer()->Play();
    m_root->AddChild(m_video);
    m_video->SetDepth(depth);
    return true;
}

void CWalkingCharacter::SetLooping(bool loop)
{
    if (!m_video)
        return;
    if (TheoraVideoClip* clip = m_video->GetPlayer()->GetClip())
        clip->setAutoRestart(loop);
}

bool CWalkingCharacter::HasClipEnded() const
{
    // A clip that could not be opened counts as ended.
    const TheoraVideoClip* clip = m_video ? m_video->GetPlayer()->GetClip() : nullptr;
    return !clip || clip->isDone();
}

void CWalkingCharacter::ListenForClipEnd()
{
    if (!m_video)
        return;
    // A clip that cannot be played (its file is missing or damaged) never ends by itself: it is over at
    // once, so he does not stand still for good.
    if (!m_video->GetPlayer()->GetClip()) {
        OnClipFinished({});
        return;
    }
    m_video->GetPlayer()->OnFinished.Add(ClipDelegate::Create(this, &CWalkingCharacter::OnClipFinished));
}

void CWalkingCharacter::PlayWalk()
{
    SwitchVideo(CreateClipVideo(m_walkCamera, "run/run"));
    SetLooping(true);
}

void CWalkingCharacter::SetPosition(float x, float y) { m_root->SetPosition(x - 5, y - 30); }

void CWalkingCharacter::SetDirection(int degrees)
{
    const int camera = CameraForDirection(degrees);
    std::cout << camera << std::endl;
    // Stored even while he may not move, so that the next PlayWalk uses the latest direction.
    m_walkCamera = camera;
    if (CanMove()) {
        SwitchVideo(CreateClipVideo(camera, "run/run"));
        SetLooping(true);
    }
}

bool CWalkingCharacter::CanMove() { return m_state == 0 || m_state == 1 || m_state == 9; }

void CWalkingCharacter::SetDepth(int depth)
{
    const Core::THolder<Core::CComponent> figure
        = m_frames ? Core::THolder<Core::CComponent>(m_frames) : Core::THolder<Core::CComponent>(m_video);
    if (!figure)
        return;
    figure->SetDepth(depth);
    m_shadow->SetDepth(depth - 1);
}

void CWalkingCharacter::PlayClip(int camera, std::string clip, int state, bool loop)
{
    m_viewer->Stop();
    if (m_video)
        m_video->GetPlayer()->Pause();
    // State and camera must be in place before OnAnimationEvent, which shows a clip only in states
    // 5, 8 and 10 and takes the view from m_dialogueCamera. Looping comes last because it applies
    // to whichever video is then current.
    m_state = state;
    m_dialogueCamera = camera;
    OnAnimationEvent(clip);
    SetLooping(loop);
}

void CWalkingCharacter::BeginStop()
{
    // The strategy's StopCount reads these counts to prefer points with few stops. The first stop
    // stores 1, the next one 2.
    auto& counts = CProfileManager::Instance().GetCurrentProfile().namedNumbers;
    auto [it, inserted] = counts.try_emplace(m_pointName);
    it->second.name = m_pointName;
    it->second.value = inserted ? 1 : it->second.value + 1;
    m_state = 3;
    if (m_video && !HasClipEnded()) {
        TheoraVideoClip* clip = m_video->GetPlayer()->GetClip();
        // Only the last twentieth of the walk clip is still played, so he comes to a halt soon
        // after the point and not a whole clip later.
        clip->seek(clip->getDuration() * 0.95f);
        clip->setAutoRestart(false);
        ListenForClipEnd();
        return;
    }
    // With an ended video the stop clip is skipped: state 4 makes OnClipFinished start the talk
    // now. With no video, state 3 stays and OnClipFinished takes itself through 3 and 4 to the
    // same talk.
    if (m_video)
        m_state = 4;
    OnClipFinished({});
}

// Moves the stop sequence on when a clip ends; an empty player means that no end signal is coming
// and the step is taken directly. The holder keeps him alive until the call returns, and the
// delegate is removed on entry so that one ListenForClipEnd answers one end.
void CWalkingCharacter::OnClipFinished(Core::THolder<Core::CVideoPlayer> player)
{
    const Core::THolder<CWalkingCharacter> self(this);
    if (player)
        player->OnFinished.Remove(ClipDelegate::Create(this, &CWalkingCharacter::OnClipFinished));
    switch (m_state) {
    case 6:
        SwitchVideo(CreateClipVideo(m_dialogueCamera, "run/stop"));
        SetLooping(false);
        break;
    case 3:
        m_state = 4;
        if (SwitchVideo(CreateClipVideo(m_dialogueCamera, "run/stop"))) {
            SetLooping(false);
            ListenForClipEnd();
        } else {
            // No new video came (a frame-list walker, or the stop clip is already on show), so no
            // end will be signalled and state 4 is handled at once.
            OnClipFinished({});
        }
        break;
    case 4:
        m_state = 5;
        if (const AD::PointData* entry = FindEntry(ToUpperString(m_pointName)))
            ShowRandomAction(*entry);
        break;
    default:
        break;
    }
}

void CWalkingCharacter::OnViewerFinished()
{
    switch (m_state) {
    case 1:
        m_state = 0;
        break;
    case 5:
        m_state = 0;
        PlayWalk();
        break;
    case 6: {
        // The trip ended during a walking line. One second after that line BeginStop counts the
        // stop and leads him into the talk of the point he stands at.
        const Core::THolder<Core::CActionBase> wait = Core::CWaitAction::Create(1.0f);
        wait->Then(Core::Execute(Core::CMethodDelegate0<CWalkingCharacter, void>::Create(this, &CWalkingCharacter::BeginStop)));
        AddAction(wait);
        break;
    }
    default:
        break;
    }
}

void CWalkingCharacter::OnAnimationEvent(std::string clip)
{
    if (m_state != 5 && m_state != 8 && m_state != 10)
        return;
    const Core::THolder<Core::CVideo> video = CreateClipVideo(m_dialogueCamera, clip);
    if (!video)
        return;
    if (clip != "fist_pump" && clip != "laughing")
        video->SetPosition(ClipOffset(m_dialogueCamera));
    SwitchVideo(video);
}

void CWalkingCharacter::OnPointReached(const AD::WaypointData& reached, bool isLast)
{
    if (reached.name == m_pointName)
        return;
    const AD::WaypointData point = reached;
    m_pointName = point.name;
    m_dialogueCamera = m_walkCamera;
    for (const AD::WaypointAttribute& property : point.attributes) {
        if (property.key == "DialogCamera")
            m_dialogueCamera = Waypoints::ReadDecimal(property.value);
    }
    const AD::PointData* entry = FindEntry(ToUpperString(point.name));
    // The trip ends at a talk point while he is still speaking: state 6 holds him, the walk clip
    // runs out, and the talk waits for OnViewerFinished. The state check below then ends this
    // call.
    if (m_state == 1 && isLast && entry) {
        m_state = 6;
        if (m_video) {
            SetLooping(false);
            ListenForClipEnd();
        }
    }
    if (m_state != 0)
        return;
    if (!entry) {
        if (static_cast<float>(std::rand() % 32768) / 32767.0f < 0.1f) {
            // He walks on saying a line; with no walking line to say he walks on as before, free to stop at
            // the next talk point (only the end of a line would free him from saying one).
            const AD::PointData* walking = FindEntry("WALKING");
            if (ShowRandomAction(walking ? *walking : AD::PointData { {}, "WALKING" }))
                m_state = 1;
        }
        return;
    }
    bool talk = false;
    const float r = static_cast<float>(std::rand() % 32768) / 32767.0f;
    // He stops on a 10 percent draw, or when the previous draw failed, which gives runs such as
    // pass, stop, pass, stop. A frame-list walker has no video, so talk stays false and only a
    // dead end or 45 seconds without a talk can make him stop.
    if (r < 0.1f || m_alternation) {
        m_alternation = false;
        talk = m_video.IsValid();
    } else {
        m_alternation = true;
    }
    if (!talk) {
        const bool deadEnd = point.names.size() == 1;
        if (!deadEnd && m_timeSinceLastTalk <= 45.0f)
            return;
    }
    if (m_bubblesAllowed) {
        m_timeSinceLastTalk = 0;
        BeginStop();
    }
}

void CWalkingCharacter::PauseForDialogue()
{
    // Work at an obstacle and scripted poses go on through a map dialogue. ResumeAfterDialogue
    // makes the same test, so it does not overwrite those states with 0.
    if (m_state == 8 || m_state == 10)
        return;
    if (m_bubblesAllowed)
        AddAction(Core::CFlyAction::CreateFade(
            m_viewer, 1.0f, Core::DoLineStrategy<float>::Create(m_viewer->GetOpacity(), 0.0f), false));
    m_state = 7;
    SwitchVideo(CreateClipVideo(m_dialogueCamera, "run/stop"));
    SetLooping(false);
}

void CWalkingCharacter::ResumeAfterDialogue()
{
    if (m_state == 8 || m_state == 10)
        return;
    if (m_bubblesAllowed)
        AddAction(Core::CFlyAction::CreateFade(
            m_viewer, 1.0f, Core::DoLineStrategy<float>::Create(m_viewer->GetOpacity(), 1.0f), false));
    m_state = 0;
    PlayWalk();
}

void CWalkingCharacter::StopTalkingAndWalk()
{
    m_viewer->Stop();
    m_state = 9;
}

// Besides hiding the bubble this bars new stops, because OnPointReached calls BeginStop only while
// bubbles are allowed.
void CWalkingCharacter::SetBubblesVisible(bool visible)
{
    m_viewer->SetOpacity(visible ? 1.0f : 0.0f);
    m_bubblesAllowed = visible;
}

void CWalkingCharacter::NextLine() { m_viewer->ShowNextLine(); }

void CWalkingCharacter::SkipLine()
{
    if (m_state != 10)
        m_viewer->SkipLine();
}

void CWalkingCharacter::ShowActionByKey(std::string key, bool autoAdvance)
{
    const AD::PointData* entry = FindEntry(ToUpperString(key));
    if (entry && !entry->actions.empty())
        m_viewer->SetScript(entry->actions.front(), autoAdvance);
}

// Draws from the actions not yet recorded in the profile under the entry's name. Once all are
// used, the full list comes back without the latest ones, five for "WALKING" and one otherwise, so
// that a line is not repeated at once. With ids 1, 2, 3 and the history 2, 3, 1 the draw is
// between 2 and 3, and the history then holds just the chosen id. One candidate is always kept, so
// an entry with a single action repeats it.
bool CWalkingCharacter::ShowRandomAction(const AD::PointData& entry)
{
    auto& lists = CProfileManager::Instance().GetCurrentProfile().namedIntLists;
    NamedIntList& used = lists[entry.name];
    used.name = entry.name;
    auto removeById = [](std::vector<AD::PointAction>& actions, int id) {
        for (auto it = actions.begin(); it != actions.end(); ++it) {
            if (it->id == id) {
                actions.erase(it);
                return;
            }
        }
    };
    std::vector<AD::PointAction> candidates = entry.actions;
    for (int id : used.values)
        removeById(candidates, id);
    if (candidates.empty()) {
        candidates = entry.actions;
        const int keep = entry.name == "WALKING" ? 5 : 1;
        for (int i = 1; i <= keep && candidates.size() > 1 && static_cast<std::size_t>(i) <= used.values.size(); ++i)
            removeById(candidates, used.values[used.values.size() - static_cast<std::size_t>(i)]);
        used.values.clear();
    }
    if (candidates.empty())
        return false;
    const AD::PointAction& chosen = candidates[static_cast<std::size_t>(std::rand()) % candidates.size()];
    m_viewer->SetScript(chosen, true);
    used.values.push_back(chosen.id);
    return true;
}

void CWalkingCharacter::Update(const float& dt)
{
    const Core::THolder<CWalkingCharacter> self(this);
    UpdateActions(dt);
    if (m_frames)
        m_frames->Update(dt);
    m_viewer->Update(dt);
    m_timeSinceLastTalk += dt;
    // The idle timer runs only while no line is showing. Every 5 seconds of it give a 30 percent
    // chance of a remark, and a failed draw waits another 5.
    if (m_state == 8 && !m_viewer->IsShowing()) {
        m_idleTimer += dt;
        if (m_idleTimer >= 5.0f) {
            m_idleTimer = 0;
            if (RandomChance(30)) {
                const AD::PointData* entry = FindEntry("CLEARING DEBRIS");
                ShowRandomAction(entry ? *entry : AD::PointData { {}, "CLEARING DEBRIS" });
            }
        }
    }
}
