/*
 * Holds what lies on one board cell: a piece with its picture and track connections, and the stone
 * that may appear on it. The connections are a track number per side and decide where a vehicle
 * can go; the picture is turned to match them. A click changes the connections at once and lets
 * the picture catch up through queued actions. TracksOf does the same turning without a picture,
 * so the load-time check and the live board agree. A stone goes through PlaceStone, TakeStone and,
 * after a delay, ReleaseStone, and it occupies the slot until the last of these.
 */
#include "minigames/train_tracks/TrainTracksSlot.h"

#include "anims/minigames/train_tracks/TrainBox0.h"
#include "anims/minigames/train_tracks/TrainBox1.h"
#include "anims/minigames/train_tracks/TrainPipe0.h"
#include "anims/minigames/train_tracks/TrainPipe1.h"
#include "anims/minigames/train_tracks/TrainPipe2.h"
#include "anims/minigames/train_tracks/TrainPipe3.h"
#include "anims/minigames/train_tracks/TrainRock0.h"
#include "anims/minigames/train_tracks/TrainRock1.h"
#include "anims/minigames/train_tracks/TrainRock2.h"
#include "anims/minigames/train_tracks/TrainSign0.h"
#include "anims/minigames/train_tracks/TrainSign1.h"
#include "anims/menus/TrainTracksSlot.h"
#include "anims/minigames3/folders/TrainTracksPipes.h"
#include "core3/Delegate.h"
#include "core3/FlyActions.h"
#include "core3/StandardActions.h"
#include "core3/Strategies.h"

#include <iterator>
#include <numbers>
#include <utility>

namespace {

constexpr float kQuarter = std::numbers::pi_v<float> / 2.0f;
constexpr float kTurnTime = 0.2f;

// The tracks of each kind before any turn: left, up, down, right.
constexpr TrainTrackIds kTracks[CTrainTracksPipe::kTrackKinds] = {
    { 0, 1, 1, 0 }, // straight, up-down
    { 0, 0, 1, 1 }, // curve, down-right
    { 1, 1, 2, 2 }, // two curves, left-up and down-right
    { 1, 2, 2, 1 }, // crossing, left-right and up-down
};

} // namespace

// Sides with the same number are joined. 0 means no track on that side, and is also the answer for
// anything but a single step along an axis.
int TrainTrackIds::Side(int dx, int dy) const
{
    if (dx == 0 && dy == -1)
        return up;
    if (dx == 0 && dy == 1)
        return down;
    if (dx == -1 && dy == 0)
        return left;
    if (dx == 1 && dy == 0)
        return right;
    return 0;
}

// State 1 is the piece as listed in kTracks, and each state above it adds a quarter turn. States
// beyond 4 just go round again, which the load-time check relies on.
TrainTrackIds CTrainTracksPipe::TracksOf(int kind, int rotationState)
{
    if (!IsTrackKind(kind))
        return {};
    TrainTrackIds tracks = kTracks[kind];
    for (int n = rotationState - 1; n > 0; --n)
        tracks = tracks.Turned();
    return tracks;
}

Core::THolder<CTrainTracksPipe> CTrainTracksPipe::Create(int kind, int rotationState)
{
    return Core::THolder<CTrainTracksPipe>(new CTrainTracksPipe(kind, rotationState));
}

CTrainTracksPipe::CTrainTracksPipe(int kind, int rotationState)
{
    CreateVisual(std::to_string(kind));
    if (!m_rotatable)
        return;
    m_rotationState = rotationState;
    // Picture and connections get the same number of turns, or the train would follow other tracks
    // than the ones seen: state 3 means two turns, half a circle, for both.
    m_quarterTurns = static_cast<float>(rotationState - 1);
    if (m_picture)
        m_picture->SetRotation(m_quarterTurns * kQuarter);
    RotateConnections(rotationState - 1);
}

CTrainTracksPipe::~CTrainTracksPipe()
{
    ClearActions();
    if (m_picture)
        m_picture->Remove(false);
    m_picture = {};
}

void CTrainTracksPipe::CreateVisual(const std::string& kind)
{
    m_kindText = kind;
    static const std::pair<const char*, Core::THolder<CTrainPipeAnim> (*)()> kPictures[] = {
        { "0", [] { return Core::THolder<CTrainPipeAnim>(Anims::CTrainPipe0::New()); } },
        { "1", [] { return Core::THolder<CTrainPipeAnim>(Anims::CTrainPipe1::New()); } },
        { "2", [] { return Core::THolder<CTrainPipeAnim>(Anims::CTrainPipe2::New()); } },
        { "3", [] { return Core::THolder<CTrainPipeAnim>(Anims::CTrainPipe3::New()); } },
        { "4", [] { return Core::THolder<CTrainPipeAnim>(Anims::CTrainRock0::New()); } },
        { "5", [] { return Core::THolder<CTrainPipeAnim>(Anims::CTrainRock1::New()); } },
        { "6", [] { return Core::THolder<CTrainPipeAnim>(Anims::CTrainRock2::New()); } },
        { "7", [] { return Core::THolder<CTrainPipeAnim>(Anims::CTrainSign0::New()); } },
        { "8", [] { return Core::THolder<CTrainPipeAnim>(Anims::CTrainSign1::New()); } },
        { "9", [] { return Core::THolder<CTrainPipeAnim>(Anims::CTrainBox0::New()); } },
        { "10", [] { return Core::THolder<CTrainPipeAnim>(Anims::CTrainBox1::New()); } },
    };
    // The row number doubles as the kind, so the rows have to stay in order with the track kinds
    // first, matching kTracks. An unknown kind falls through and sets neither picture nor tracks.
    for (std::size_t i = 0; i < std::size(kPictures); ++i) {
        if (kind != kPictures[i].first)
            continue;
        m_picture = kPictures[i].second();
        if (static_cast<int>(i) < kTrackKinds) {
            m_tracks = kTracks[i];
            m_rotatable = 1;
        }
        return;
    }
}

void CTrainTracksPipe::RotateConnections(int n)
{
    for (; n > 0; --n)
        m_tracks = m_tracks.Turned();
}

void CTrainTracksPipe::Rotate()
{
    m_rotationState = m_rotationState >= 4 ? 1 : m_rotationState + 1;
    // Unlike the state, this count does not wrap, so the picture keeps turning clockwise: from
    // state 4 it goes from 3 to 4 quarter turns, 270 to 360 degrees, rather than back to 0.
    m_quarterTurns += 1.0f;
    if (m_picture) {
        const Core::Vector2 normal(1.0f, 1.0f), swollen(1.1f, 1.1f);
        QueueAction(Core::CFlyAction::Create(m_picture, kTurnTime, Core::DoNothingStrategy<Core::Vector2>::Create(),
            Core::DoLineStrategy<Core::Vector2>::Create(normal, swollen),
            Core::DoLineStrategy<float>::Create((m_quarterTurns - 1.0f) * kQuarter, m_quarterTurns * kQuarter),
            Core::DoNothingStrategy<float>::Create(), false))
            ->Then(Core::CFlyAction::CreateScale(m_picture, kTurnTime, Core::DoLineStrategy<Core::Vector2>::Create(swollen, normal), false));
    }
    // Does not wait for the animation, so a path traced right after the click already follows the
    // new track.
    RotateConnections(1);
}

void CTrainTracksPipe::SetGlow(bool on, int track)
{
    if (!m_picture)
        return;
    const Core::THolder<Core::CComponent> glows[] = { m_picture->GetFirstPart(), m_picture->GetSecondPart() };
    if (on) {
        // Lights one track and leaves the other as it is, so a piece passed twice can have both
        // lit. Switching off ignores the number and darkens both.
        if (track >= 1 && track <= 2 && glows[track - 1])
            glows[track - 1]->SetOpacity(1.0f);
        return;
    }
    for (const Core::THolder<Core::CComponent>& glow : glows)
        if (glow)
            glow->SetOpacity(0.0f);
}

Core::THolder<CTrainTracksSlot> CTrainTracksSlot::Create(float x, float y, float column, float row)
{
    return Core::THolder<CTrainTracksSlot>(new CTrainTracksSlot(x, y, column, row));
}

CTrainTracksSlot::CTrainTracksSlot(float x, float y, float column, float row)
    : m_column(column)
    , m_row(row)
    , m_x(x)
    , m_y(y)
{
    m_picture = Anims::CTrainTracksSlot::New();
    m_picture->SetPosition(x, y);
}

CTrainTracksSlot::~CTrainTracksSlot()
{
    // Goes first: the delayed ReleaseStone that TakeStone sets up is bound to this slot and must
    // not run once it is gone.
    ClearActions();
    m_pipe = {};
    ReleaseStone();
    if (m_picture)
        m_picture->Remove(false);
    m_picture = {};
}

bool CTrainTracksSlot::PlaceStone(int kind)
{
    // A stone that was taken still blocks the slot until ReleaseStone empties m_stone.
    if (m_stone || !m_pipe || !m_pipe->IsRotatable())
        return false;
    const Core::THolder<Core::IContainerR> factory = GetTrainTracksPipesFactory("TStone" + std::to_string(kind));
    if (!factory)
        return false;
    m_stoneKind = kind;
    m_stone = factory->Create();
    m_picture->AddChild(m_stone);
    m_stone->SetDepth(m_stone->GetDepth() + kStoneDepthAbove);
    m_stone->SetOpacity(0.0f);
    AddAction(Core::CFlyAction::CreateFade(m_stone, kStoneFadeTime, Core::DoLineStrategy<float>::Create(0.0f, 1.0f), false));
    return true;
}

int CTrainTracksSlot::TakeStone()
{
    if (!m_stone || m_stoneKind < 0)
        return -1;
    const int kind = m_stoneKind;
    // Marks the stone as taken, so a second call during the delay returns -1. m_stone itself is
    // kept until the delay is over, which leaves time for the stone to get a new parent.
    m_stoneKind = -1;
    m_picture->RemoveChild(m_stone);
    AddAction(Core::CWaitAction::Create(kReleaseDelay))
        ->Then(Core::Execute(Core::CMethodDelegate0<CTrainTracksSlot, void>::Create(this, &CTrainTracksSlot::ReleaseStone)));
    return kind;
}

void CTrainTracksSlot::ReleaseStone()
{
    // A stone that nobody took into a picture of theirs still has its own children linked to it.
    if (m_stone && !m_stone->GetParent())
        m_stone->Remove(false);
    m_stone = {};
}

Core::THolder<Core::IContainerR> GetTrainTracksPipesFactory(const std::string& name)
{
    return Anims::TrainTracksPipes::Get(name);
}
