#pragma once
// Background music for the hidden-object scenes and the minigames: the soundtrack in shuffled order,
// each track twice through, cross-faded to the next, never starting with the track that played last.
// Before the player has won 4 scenes (and unless told to use all tracks) it loops the one track that
// belongs to the player's progress.

#include "core3/Action.h"

#include <string>
#include <vector>

// What the player reads and writes of the current player profile.
//
// The profile manager wires the current player's record here with SetMusicProfile; a host without
// profiles (tools, tests) gets an in-memory record (no scenes won, no last music).
class IMusicProfile {
public:
    virtual ~IMusicProfile() = default;
    // The track last started by a random music player (empty when none).
    virtual std::string GetLastMusic() = 0;
    virtual void SetLastMusic(const std::string& name) = 0;
    // The number of hidden-object scenes won.
    virtual int GetWonScenes() = 0;
};

// Sets the profile access of every player; nullptr restores the in-memory record. Not owned.
void SetMusicProfile(IMusicProfile* profile);
IMusicProfile& GetMusicProfile();

class CRandomMusicPlayer {
public:
    CRandomMusicPlayer();
    CRandomMusicPlayer(const CRandomMusicPlayer&) = delete;
    CRandomMusicPlayer& operator=(const CRandomMusicPlayer&) = delete;
    // Drops a pending track change; the music itself plays on until someone stops it.
    ~CRandomMusicPlayer();

    // Builds the playlist (all 13 tracks when allTracks is set or 4 scenes are won), preloads the
    // second and third tracks and plays the first.
    void Start(bool allTracks);
    void BuildPlaylist();
    // Takes the next track off the playlist into the current track, rebuilding it when it runs out.
    void NextTrack();
    // Plays the next track and schedules the change after it.
    void PlayNext();
    // Plays the next track without scheduling anything.
    void SwitchTrack();
    // Fades out the track that the profile names as the last music.
    void StopCurrent();
    void StopCurrent(float fade);
    void Update(float dt);

    const std::string& GetCurrentTrack() const { return m_currentTrack; }
    const std::vector<std::string>& GetPlaylist() const { return m_playlist; }
    bool IsSingleTrack() const { return m_singleTrack; }

private:
    // The first playlist entry that may play next; false when there is none.
    bool TakeNextTrack();

    std::string m_currentTrack;
    std::vector<std::string> m_playlist;
    Core::CActionWorker m_worker;
    bool m_singleTrack = false;
    bool m_allTracks = false;
};
