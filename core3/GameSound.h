#pragma once
// The sound manager: plays sound effects from memory and streams music, ambient loops and voice-overs
// from Ogg files, all addressed by name; keeps a volume per item and per kind (both in percent; an
// item plays at kind volume x item volume / 100); pauses and resumes everything; and is the action
// worker on which the sound actions run.
//
// Kinds: 0 sound effects, 1 music, 2 ambient, 3 voice-over. Names carry no folder and no extension
// ("btnOver", "soundtracks/Reflection"). Main thread only; the audio module streams on its own thread.

#include "core3/Action.h"
#include "core3/RefCount.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace sf {
class Music;
class Sound;
class SoundBuffer;
} // namespace sf

namespace Core {

class CGameSound : public CRefCount, public CActionWorker {
public:
    enum Kind { KindSound = 0, KindMusic = 1, KindAmbient = 2, KindVoiceover = 3 };

    // The one sound manager of the process.
    static CGameSound& Instance();

    // Opens OpenAL's default output device to learn whether there is one. Without one the manager stays
    // silent: disabled, and no stream is ever opened.
    CGameSound();
    // A manager with the device decision given (tests of the no-device paths).
    explicit CGameSound(bool deviceAvailable);
    ~CGameSound() override;

    void SetFolder(const std::string& folder);
    // name + ".ogg" (unless it ends so already), under the folder when one is set.
    std::string MakeFilePath(const std::string& name) const;

    // Plays a sound effect; returns the key of the instance that plays (the name, or the name with a
    // number appended while the plain instance is busy). A new instance plays at volume 100.
    std::string PlaySound(const std::string& name, bool loop);
    // Opens the stream when needed (silent until its volume is set) and plays it.
    void PlayStream(const std::string& name, bool loop, int kind);
    void PlayMusic(const std::string& name, bool loop);
    void PlayAmbient(const std::string& name, bool loop);
    void PlayVoiceover(const std::string& name, bool loop);
    // Opens the stream at volume 0 without playing it; nothing when it is open already.
    void LoadStream(const std::string& name, int kind);
    void PreloadMusic(const std::string& name);
    void PreloadVoiceover(const std::string& name);

    // Stops the instance; it stays cached for reuse.
    void StopSound(const std::string& key);
    // Stops the stream; music stays open, ambient and voice-over streams are closed and forgotten.
    void StopStream(const std::string& name, int kind);
    void StopMusic(const std::string& name);
    void StopAmbient(const std::string& name);
    void StopVoiceover(const std::string& name);

    void SetNamedSoundVolume(const std::string& key, float volume);
    float GetNamedSoundVolume(const std::string& key) const;
    void SetStreamVolume(const std::string& name, float volume, int kind);
    void SetMusicStreamVolume(const std::string& name, float volume);
    void SetAmbientStreamVolume(const std::string& name, float volume);
    void SetVoiceoverStreamVolume(const std::string& name, float volume);
    float GetStreamVolume(const std::string& name, int kind) const;
    float GetMusicStreamVolume(const std::string& name) const;
    float GetAmbientStreamVolume(const std::string& name) const;
    float GetVoiceoverStreamVolume(const std::string& name) const;

    // Kind volumes; each change is applied to every item of the kind.
    void SetSoundVolume(float volume);
    void SetStreamsVolume(float volume, int kind);
    void SetMusicVolume(float volume);
    void SetAmbientVolume(float volume);
    void SetVoiceoverVolume(float volume);
    // 0 for a kind never set.
    float GetCategoryVolume(int kind);

    // The stream exists and is not stopped (paused counts as playing).
    bool IsPlaying(const std::string& name, int kind) const;
    // The effect instance of that key, or else the first stream of that name (kinds 1 to 3), is not
    // stopped.
    bool IsAnyPlaying(const std::string& name) const;
    // Names of the streams of every kind that are playing (not paused), kind by kind.
    std::vector<std::string> GetPlayingStreams() const;
    // The volume handed to the audio module, in percent: the effect instance of that key (kind 0) or
    // the stream; 0 when absent.
    float GetPlaybackVolume(const std::string& name, int kind) const;
    float GetMusicDuration(const std::string& name) const;
    float GetVoiceoverOffset(const std::string& name) const;

    // Pauses or resumes every kind; a kind paused on its own stays paused on resume.
    void SetPaused(bool pause);
    // Pauses or resumes the items of one kind; keepFlag leaves the kind's own paused flag alone.
    void PauseKind(int kind, bool pause, bool keepFlag);
    void ClearQueuedActions();
    // Ends the worker's actions and destroys every sound, buffer and stream.
    void ReleaseAll();

    bool IsPaused() const { return m_paused; }
    bool IsDeviceAvailable() const { return m_deviceAvailable; }
    // While set, the free sound functions and the random music player do nothing.
    bool IsDisabled() const { return m_disabled; }
    void SetDisabled(bool disabled) { m_disabled = disabled; }
    // The game program (not the screensaver) writes a "CGameSound::Play… name" line to the standard
    // output for every play call; its entry point turns this on.
    void SetReportPlays(bool report) { m_reportPlays = report; }

private:
    struct SoundEntry {
        std::unique_ptr<sf::Sound> sound;
        float volume = 100.0f;
    };
    struct StreamEntry {
        std::unique_ptr<sf::Music> music;
        float volume = 0.0f;
    };
    using StreamMap = std::unordered_map<std::string, StreamEntry>;

    // Loads the file of fileName into a buffer under key and makes an instance on it under the same
    // key; false (nothing stored) when the file cannot be loaded.
    bool CreateInstance(const std::string& key, const std::string& fileName);
    const StreamEntry* FindStream(const std::string& name, int kind) const;
    StreamEntry* FindStream(const std::string& name, int kind);
    void ReportPlay(const char* operation, const std::string& name) const;

    bool m_paused = false;
    bool m_deviceAvailable = false;
    // No device could be opened: nothing here touches the audio module.
    bool m_silent = false;
    std::map<int, float> m_categoryVolumes;
    std::string m_folder;
    std::unordered_map<std::string, SoundEntry> m_sounds;
    std::map<int, StreamMap> m_streams;
    std::unordered_map<std::string, std::unique_ptr<sf::SoundBuffer>> m_buffers;
    std::map<int, bool> m_kindPaused;
    bool m_disabled = false;
    bool m_reportPlays = false;
};

} // namespace Core
