/*
 * Keeps background music going by choosing tracks from a shuffled playlist that depends on how
 * many scenes are won. PlayNext starts a track and queues a wait, a stop and another PlayNext on
 * m_worker, so the chain renews itself while Update is called. The music profile, shared by the
 * whole process, remembers the last track, which serves both to avoid repeats and to know what to
 * stop.
 */
#include "core3/RandomMusicPlayer.h"

#include "core3/Delegate.h"
#include "core3/GameSound.h"
#include "core3/SoundActions.h"
#include "core3/StandardActions.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace {

// The soundtrack in the order candidates are collected; the first four belong to 0 to 3 won scenes.
const char* const kTracks[] = {
    "soundtracks/Secrets of Life",
    "soundtracks/Glowing with Hope",
    "soundtracks/Reflection",
    "soundtracks/Emotional Moment",
    "soundtracks/Waltz of the Sugar Plum Turtles",
    "soundtracks/Bubbles in the Belfry",
    "soundtracks/Lobsters Lament",
    "soundtracks/The Night Before the Jellyfish Revolt",
    "soundtracks/Carol of the Coral",
    "soundtracks/Ode to Sandy Grotto",
    "soundtracks/River Rock Walk",
    "soundtracks/Poseidons Theme",
    "soundtracks/Mermaids Melody",
};
constexpr int kProgressTracks = 4;
// Used for starting and stopping a track, and subtracted from the wait so that the fade-out fits
// inside it.
constexpr float kFadeSeconds = 2.0f;

// The record of a host without profiles.
class CMemoryMusicProfile : public IMusicProfile {
public:
    std::string GetLastMusic() override { return m_lastMusic; }
    void SetLastMusic(const std::string& name) override { m_lastMusic = name; }
    int GetWonScenes() override { return 0; }

private:
    std::string m_lastMusic;
};

CMemoryMusicProfile g_memoryProfile;
// Not owned: a profile set here must stay alive until another one or null replaces it. Null
// selects the in-memory record, whose won count of 0 allows just the first track unless all are
// requested.
IMusicProfile* g_profile = nullptr;

} // namespace

void SetMusicProfile(IMusicProfile* profile) { g_profile = profile; }

IMusicProfile& GetMusicProfile() { return g_profile ? *g_profile : g_memoryProfile; }

CRandomMusicPlayer::CRandomMusicPlayer() = default;

// The queued delegates point at this object, so they are dropped before it goes away.
CRandomMusicPlayer::~CRandomMusicPlayer() { m_worker.ClearActions(); }

void CRandomMusicPlayer::Start(bool allTracks)
{
    m_allTracks = allTracks;
    BuildPlaylist();
    // Entry 0 starts at once in PlayNext, so the two after it are preloaded. This has to come
    // before PlayNext, which removes the entry it takes and shifts the rest.
    if (m_playlist.size() > 1) {
        Core::CGameSound::Instance().PreloadMusic(m_playlist[1]);
        if (m_playlist.size() > 2)
            Core::CGameSound::Instance().PreloadMusic(m_playlist[2]);
    }
    PlayNext();
}

void CRandomMusicPlayer::BuildPlaylist()
{
    IMusicProfile& profile = GetMusicProfile();
    const int won = profile.GetWonScenes();
    // With 2 scenes won the only candidate is kTracks[2]; from 4 on all thirteen qualify.
    const bool everyTrack = m_allTracks || won >= kProgressTracks;

    std::vector<std::string> candidates;
    for (int i = 0; i < static_cast<int>(std::size(kTracks)); ++i) {
        if (everyTrack || i == won)
            candidates.emplace_back(kTracks[i]);
    }
    // Set before the removals below, so it reflects the tracks allowed and not those left over.
    m_singleTrack = candidates.size() < 2;

    // Recent tracks are removed from the full list alone; doing it to a single-track list could
    // leave nothing to play.
    if (candidates.size() == std::size(kTracks)) {
        const std::string lastMusic = profile.GetLastMusic();
        std::erase(candidates, lastMusic);
        std::erase(candidates, m_currentTrack);
    }
    m_playlist = std::move(candidates);

    // Fisher-Yates from the second position on, drawing from the process-wide generator that the
    // game's entry point seeds.
    for (std::size_t i = 1; i < m_playlist.size(); ++i) {
        const std::size_t j = static_cast<std::size_t>(std::rand()) % (i + 1);
        std::swap(m_playlist[i], m_playlist[j]);
    }
}

bool CRandomMusicPlayer::TakeNextTrack()
{
    const std::string lastMusic = GetMusicProfile().GetLastMusic();
    for (auto it = m_playlist.begin(); it != m_playlist.end(); ++it) {
        if (*it == m_currentTrack)
            continue;
        // The last entry left is accepted even if it was the last one recorded, so a single track
        // can start again in a new session.
        if (m_playlist.size() > 1 && *it == lastMusic)
            continue;
        m_currentTrack = *it;
        m_playlist.erase(it);
        return true;
    }
    return false;
}

void CRandomMusicPlayer::NextTrack()
{
    if (TakeNextTrack())
        return;
    // Won scenes are read again only on a rebuild. A single-track list is empty once its track is
    // taken, so after a win the next call moves on to the newly allowed track.
    m_playlist.clear();
    BuildPlaylist();
    // A rebuilt single-track playlist whose track already plays has nothing new to offer: the
    // current track stays.
    TakeNextTrack();
}

void CRandomMusicPlayer::PlayNext()
{
    // Returning here queues nothing, so the chain ends until PlayNext is reached again through
    // Start.
    if (Core::CGameSound::Instance().IsDisabled())
        return;
    NextTrack();
    if (!m_currentTrack.empty()) {
        // StopCurrent looks up the track to stop in the profile, so the name has to be recorded
        // for each track started.
        GetMusicProfile().SetLastMusic(m_currentTrack);
        Core::PlayMusic(m_currentTrack, true, kFadeSeconds);
    }
    if (m_singleTrack) {
        std::cout << "Play music: " << m_currentTrack << " forever" << std::endl;
        return;
    }
    // A 90-second track gives 2 * 90 - 2 = 178, so a two-second fade ends at twice the track's
    // length.
    const float delay = 2.0f * Core::CGameSound::Instance().GetMusicDuration(m_currentTrack) - kFadeSeconds;
    std::cout << "Play music: " << m_currentTrack << ", next after " << delay << std::endl;

    using Delegate = Core::CMethodDelegate0<CRandomMusicPlayer, void>;
    // The stop must precede PlayNext, which overwrites the recorded name with the new track's. The
    // cast picks the StopCurrent overload without arguments.
    m_worker.AddAction(Core::CWaitAction::Create(delay))
        ->Then(Core::Execute(Core::THolder<Core::IDelegate0<void>>(new Delegate(
            this, static_cast<void (CRandomMusicPlayer::*)()>(&CRandomMusicPlayer::StopCurrent)))))
        ->Then(Core::Execute(
            Core::THolder<Core::IDelegate0<void>>(new Delegate(this, &CRandomMusicPlayer::PlayNext))));
}

// Changes the track at once and adds nothing to the queue; any wait already running keeps its
// length.
void CRandomMusicPlayer::SwitchTrack()
{
    NextTrack();
    if (m_currentTrack.empty())
        return;
    GetMusicProfile().SetLastMusic(m_currentTrack);
    Core::PlayMusic(m_currentTrack, true, kFadeSeconds);
}

void CRandomMusicPlayer::StopCurrent() { StopCurrent(kFadeSeconds); }

void CRandomMusicPlayer::StopCurrent(float fade) { Core::StopMusic(GetMusicProfile().GetLastMusic(), fade); }

// Must be called regularly, since the queued wait advances by the dt given here.
void CRandomMusicPlayer::Update(float dt) { m_worker.UpdateActions(dt); }
