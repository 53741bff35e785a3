/*
 * Builds a preview frame with a character inside it that is moved by a waypoint player. The
 * constructor creates both and ties them together; each update advances the player and then the
 * character, and the player's finished event comes back here to choose the next stretch.
 */
#include "bonus/ScreenSaverPreview.h"

#include "anims/story/BonusSetScreensaver.h"
#include "core3/Delegate.h"
#include "core3/Device.h"
#include "park/walker/WalkingCharacter.h"
#include "park/waypoints/WaypointsPlayer.h"

#include <list>
#include <string>

namespace {

using FinishedDelegate = Core::CMethodDelegate1<CScreenSaverPreviewBase, void, Core::THolder<CWaypointsPlayer>>;

} // namespace

CScreenSaverPreviewBase::CScreenSaverPreviewBase()
{
    std::list<std::string> pictures(std::begin(kPreviewPictures), std::end(kPreviewPictures));
    Core::CDevice::Instance().QueueSheetLoad(pictures, nullptr);

    m_character = Core::THolder<CWalkingCharacter>(new CWalkingCharacter(kWalkerFrames));
    AddChild(m_character->GetRoot());
    // A database without the preview graph gives a player without points: it never walks.
    m_player = CWaypointsPlayer::Create(Waypoints::GetGraph(Waypoints::PreviewGraph), m_character);
    m_player->GetFinishedEvent().Add(FinishedDelegate::Create(this, &CScreenSaverPreviewBase::OnPathFinished));
    m_player->SetOffset(8.0f, 32.0f);
    // At this pace a stretch of 100 pixels takes 6 seconds.
    m_player->SetSecondsPerPixel(0.06f);
    // Walks go over the points the player knows: all of the graph's that the profile has opened.
    m_player->RefreshAvailablePoints();
    m_character->SetDepth(kWalkerDepth);
}

CScreenSaverPreviewBase::~CScreenSaverPreviewBase()
{
    // GetWaypointsPlayer hands out holders, so the player may outlive this preview; without the
    // removal its next finished walk would call into a destroyed object. The delegate is built
    // from the same object and method as the one added in the constructor, which is how the event
    // finds it.
    if (m_player)
        m_player->GetFinishedEvent().Remove(
            FinishedDelegate::Create(this, &CScreenSaverPreviewBase::OnPathFinished));
    m_character = Core::THolder<CWalkingCharacter>();
    m_player = Core::THolder<CWaypointsPlayer>();
}

void CScreenSaverPreviewBase::Remove(bool force) { Anims::CScreensaverFrame::Remove(force); }

void CScreenSaverPreviewBase::OnUpdate(const float& dt)
{
    if (m_player)
        m_player->Update(dt);
    if (m_character)
        m_character->Update(dt);
    Anims::CScreensaverFrame::OnUpdate(dt); // the control's update event
}

void CScreenSaverPreviewBase::OnPathFinished(Core::THolder<CWaypointsPlayer> player)
{
    // Only the name decides what follows. A point other than the two below starts nothing, so the
    // walk does not loop.
    const std::string reached = player->GetCurrentPoint().name;
    if (reached == "Point_0")
        player->StartMoving("Point_0", "Point_13", false);
    else if (reached == "Point_13")
        player->StartMoving("Point_13", "Point_7", false);
}

Core::THolder<CWaypointsPlayer> CScreenSaverPreviewBase::GetWaypointsPlayer() const { return m_player; }

Core::THolder<CWalkingCharacter> CScreenSaverPreviewBase::GetWalkingCharacter() const { return m_character; }

Core::THolder<CScreenSaverPreviewBase> CreateScreenSaverPreview()
{
    // The constructor does not call Init, so code that creates the class without this function has
    // to call it itself.
    Core::THolder<CScreenSaverPreviewBase> preview(new CScreenSaverPreviewBase());
    preview->Init();
    return preview;
}
