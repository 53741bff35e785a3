/*
 * Plays sounds, music, ambients and voice-overs through SFML. Sounds are loaded whole and kept by
 * instance key, while the other three kinds are streams kept by kind and name. Every item has its
 * own volume and every kind a category volume, and the volume setters give SFML their product
 * divided by 100. Pausing works per kind or for everything at once, and a kind paused by itself
 * stays paused when the whole is resumed. Without an output device the play calls return before
 * touching an audio object.
 */
#include "core3/GameSound.h"

#include "core3/Log.h"

#include <AL/alc.h>
#include <SFML/Audio/InputSoundFile.hpp>
#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <iostream>

namespace Core {

namespace {

    // A default device is named even where it cannot be opened (no sound card, a sound server that is
    // not running): only opening it tells. Closed again at once; the audio module opens its own.
    bool DefaultOutputDeviceOpens()
    {
        const ALCchar* name = alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER);
        if (!name || name[0] == '\0')
            return false;
        // A null name asks OpenAL for the default device.
        ALCdevice* device = alcOpenDevice(nullptr);
        if (!device)
            return false;
        alcCloseDevice(device);
        return true;
    }

    // Opens a sound file of the data folder to look at its header. A file that declares no channels or
    // no sample rate is refused: the audio module opens it, but a stream on it divides by zero when it
    // stops (its destructor stops it).
    bool CheckSoundFile(const std::string& path)
    {
        sf::InputSoundFile file;
        if (!file.openFromFile(path))
            return false;
        if (file.getChannelCount() == 0 || file.getSampleRate() == 0) {
            Log("Damaged sound file: " + path);
            return false;
        }
        return true;
    }

    bool EndsWith(const std::string& text, const std::string& suffix)
    {
        // The length test must come first: for a text shorter than the suffix the subtraction
        // would wrap around. The comparison is case-sensitive.
        return text.size() >= suffix.size()
            && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
    }

} // namespace

// The instance is built on the first call, and the output device is tested then.
CGameSound& CGameSound::Instance()
{
    static CGameSound instance;
    return instance;
}

CGameSound::CGameSound()
    : CGameSound(DefaultOutputDeviceOpens())
{
    if (m_deviceAvailable)
        return;
    // Every sound or stream object of the audio module asks OpenAL for a source, and every query on one
    // fails without a device (an error line each time, every frame): the game runs silent instead.
    m_silent = true;
    m_disabled = true;
    Log("No sound output device can be opened: the game runs without sound.");
}

// Takes the answer about the device instead of testing for one, and starts with no kind paused.
CGameSound::CGameSound(bool deviceAvailable)
    : m_deviceAvailable(deviceAvailable)
{
    for (int kind = KindSound; kind <= KindVoiceover; ++kind)
        m_kindPaused[kind] = false;
}

CGameSound::~CGameSound()
{
    // The sound actions call back into the manager when they are ended, so they go while it is whole.
    ClearActions();
    ReleaseAll();
}

void CGameSound::SetFolder(const std::string& folder) { m_folder = folder; }

// With the folder "audio", both "door" and "door.ogg" give "audio/door.ogg"; with no folder set
// the name stays relative to the working directory.
std::string CGameSound::MakeFilePath(const std::string& name) const
{
    std::string path = name;
    if (!EndsWith(path, ".ogg"))
        path += ".ogg";
    if (!m_folder.empty())
        path = m_folder + "/" + path;
    return path;
}

void CGameSound::ReportPlay(const char* operation, const std::string& name) const
{
    if (m_reportPlays)
        std::cout << "CGameSound::" << operation << ' ' << name << std::endl;
}

// Makes or replaces the sound under key. The buffer is kept by instance key, not by file name, so
// "step" and "step0" each load step.ogg once and keep it for later calls.
bool CGameSound::CreateInstance(const std::string& key, const std::string& fileName)
{
    std::unique_ptr<sf::SoundBuffer>& buffer = m_buffers[key];
    if (!buffer) {
        auto loaded = std::make_unique<sf::SoundBuffer>();
        const std::string path = MakeFilePath(fileName);
        if (!CheckSoundFile(path) || !loaded->loadFromFile(path)) {
            // The lookup above has already added an empty entry; removing it leaves no trace of
            // the failed load, and the reference to it must not be used afterwards.
            m_buffers.erase(key);
            return false;
        }
        buffer = std::move(loaded);
    }
    SoundEntry entry;
    // The sound refers to the buffer without owning it. The buffer lives on the heap, so its
    // address holds while the map grows.
    entry.sound = std::make_unique<sf::Sound>(*buffer);
    entry.volume = entry.sound->getVolume();
    m_sounds[key] = std::move(entry);
    return true;
}

// Returns the key of the instance used, which StopSound and SetNamedSoundVolume expect. The key
// also comes back when nothing could be played; those methods ignore a key they do not know.
std::string CGameSound::PlaySound(const std::string& name, bool loop)
{
    ReportPlay("PlaySound", name);
    std::string key = name;
    if (!m_deviceAvailable)
        return key;

    auto it = m_sounds.find(name);
    if (it == m_sounds.end()) {
        if (!CreateInstance(name, name))
            return key;
    } else if (IsAnyPlaying(name) && !loop) {
        // The plain instance is busy: the first numbered instance that is stopped, or a new one.
        for (unsigned i = 0;; ++i) {
            // If "step" and "step0" are busy, "step1" is tried next. A paused instance counts as
            // busy, so its playback is not lost.
            key = name + std::to_string(i);
            auto numbered = m_sounds.find(key);
            if (numbered == m_sounds.end()) {
                if (!CreateInstance(key, name))
                    return key;
                break;
            }
            if (numbered->second.sound->getStatus() == sf::SoundSource::Stopped)
                break;
        }
    }

    sf::Sound& sound = *m_sounds[key].sound;
    // Set on every play because a reused instance still carries the flag of its previous use.
    sound.setLoop(loop);
    sound.play();
    return key;
}

// Shared by music, ambient and voice-over. The request is reported before the device test, so it
// can be printed on a silent run too.
void CGameSound::PlayStream(const std::string& name, bool loop, int kind)
{
    static const char* const operations[] = { "PlaySound", "PlayMusic", "PlayAmbient", "PlayVoiceover" };
    // The table is indexed by kind, so the range test also guards the access.
    if (kind >= KindMusic && kind <= KindVoiceover)
        ReportPlay(operations[kind], name);
    if (!m_deviceAvailable)
        return;
    // Does nothing for a stream that is already loaded; a failed load shows as a missing entry in
    // the lookup that follows.
    LoadStream(name, kind);
    StreamEntry* entry = FindStream(name, kind);
    if (!entry)
        return;
    entry->music->setLoop(loop);
    entry->music->play();
}

void CGameSound::PlayMusic(const std::string& name, bool loop) { PlayStream(name, loop, KindMusic); }

void CGameSound::PlayAmbient(const std::string& name, bool loop) { PlayStream(name, loop, KindAmbient); }

void CGameSound::PlayVoiceover(const std::string& name, bool loop) { PlayStream(name, loop, KindVoiceover); }

void CGameSound::LoadStream(const std::string& name, int kind)
{
    if (m_silent || FindStream(name, kind))
        return;
    const std::string path = MakeFilePath(name);
    if (!CheckSoundFile(path))
        return;
    auto music = std::make_unique<sf::Music>();
    if (!music->openFromFile(path))
        return;
    // A new stream starts at volume 0, and changing the category volume keeps it there, since the
    // product stays 0. It is heard once its own stream volume is set.
    music->setVolume(0.0f);
    // The entry is added only after the file has opened, so every stored stream has a music object
    // and the other methods use it without a test.
    StreamEntry& entry = m_streams[kind][name];
    entry.music = std::move(music);
    entry.volume = 0.0f;
}

void CGameSound::PreloadMusic(const std::string& name) { LoadStream(name, KindMusic); }

void CGameSound::PreloadVoiceover(const std::string& name) { LoadStream(name, KindVoiceover); }

// Searches without the index operator, so asking for an unknown kind or name adds nothing to the
// maps.
const CGameSound::StreamEntry* CGameSound::FindStream(const std::string& name, int kind) const
{
    const auto streams = m_streams.find(kind);
    if (streams == m_streams.end())
        return nullptr;
    const auto it = streams->second.find(name);
    return it == streams->second.end() ? nullptr : &it->second;
}

CGameSound::StreamEntry* CGameSound::FindStream(const std::string& name, int kind)
{
    // Casting const away is allowed here because this overload runs on a non-const manager.
    return const_cast<StreamEntry*>(static_cast<const CGameSound*>(this)->FindStream(name, kind));
}

// The stopped sound stays in the map, ready for PlaySound to use again.
void CGameSound::StopSound(const std::string& key)
{
    const auto it = m_sounds.find(key);
    if (it != m_sounds.end())
        it->second.sound->stop();
}

void CGameSound::StopStream(const std::string& name, int kind)
{
    StreamEntry* entry = FindStream(name, kind);
    if (!entry)
        return;
    entry->music->stop();
    // Stopped music stays loaded with its volume. An ambient or voice-over is dropped, so playing
    // it again reopens the file and starts from volume 0. The entry pointer is dead after this
    // line.
    if (kind != KindMusic)
        m_streams[kind].erase(name);
}

void CGameSound::StopMusic(const std::string& name) { StopStream(name, KindMusic); }

void CGameSound::StopAmbient(const std::string& name) { StopStream(name, KindAmbient); }

void CGameSound::StopVoiceover(const std::string& name) { StopStream(name, KindVoiceover); }

void CGameSound::SetNamedSoundVolume(const std::string& key, float volume)
{
    const auto it = m_sounds.find(key);
    if (it == m_sounds.end())
        return;
    // The item's own volume is kept apart from the scaled one: with a category volume of 50 and an
    // own volume of 80, SFML gets 40 and GetNamedSoundVolume still returns 80.
    it->second.volume = volume;
    it->second.sound->setVolume(GetCategoryVolume(KindSound) * volume / 100.0f);
}

float CGameSound::GetNamedSoundVolume(const std::string& key) const
{
    const auto it = m_sounds.find(key);
    return it == m_sounds.end() ? 0.0f : it->second.volume;
}

void CGameSound::SetStreamVolume(const std::string& name, float volume, int kind)
{
    StreamEntry* entry = FindStream(name, kind);
    if (!entry)
        return;
    entry->volume = volume;
    entry->music->setVolume(GetCategoryVolume(kind) * volume / 100.0f);
}

void CGameSound::SetMusicStreamVolume(const std::string& name, float volume)
{
    SetStreamVolume(name, volume, KindMusic);
}

void CGameSound::SetAmbientStreamVolume(const std::string& name, float volume)
{
    SetStreamVolume(name, volume, KindAmbient);
}

void CGameSound::SetVoiceoverStreamVolume(const std::string& name, float volume)
{
    SetStreamVolume(name, volume, KindVoiceover);
}

float CGameSound::GetStreamVolume(const std::string& name, int kind) const
{
    const StreamEntry* entry = FindStream(name, kind);
    return entry ? entry->volume : 0.0f;
}

float CGameSound::GetMusicStreamVolume(const std::string& name) const
{
    return GetStreamVolume(name, KindMusic);
}

float CGameSound::GetAmbientStreamVolume(const std::string& name) const
{
    return GetStreamVolume(name, KindAmbient);
}

float CGameSound::GetVoiceoverStreamVolume(const std::string& name) const
{
    return GetStreamVolume(name, KindVoiceover);
}

void CGameSound::SetSoundVolume(float volume)
{
    m_categoryVolumes[KindSound] = volume;
    // Scales from the stored own volume rather than the current SFML volume, so repeated changes
    // do not build up: going to 50 and back to 100 restores an 80 to 80.
    for (auto& [key, entry] : m_sounds)
        entry.sound->setVolume(volume / 100.0f * entry.volume);
}

void CGameSound::SetStreamsVolume(float volume, int kind)
{
    // Stored before the early return, so the volume also holds for streams of this kind that are
    // loaded later.
    m_categoryVolumes[kind] = volume;
    const auto streams = m_streams.find(kind);
    if (streams == m_streams.end())
        return;
    for (auto& [name, entry] : streams->second)
        entry.music->setVolume(volume / 100.0f * entry.volume);
}

void CGameSound::SetMusicVolume(float volume) { SetStreamsVolume(volume, KindMusic); }

void CGameSound::SetAmbientVolume(float volume) { SetStreamsVolume(volume, KindAmbient); }

void CGameSound::SetVoiceoverVolume(float volume) { SetStreamsVolume(volume, KindVoiceover); }

float CGameSound::GetCategoryVolume(int kind) { return m_categoryVolumes[kind]; }

// A paused stream counts as playing; only a stopped or unknown one does not.
bool CGameSound::IsPlaying(const std::string& name, int kind) const
{
    const StreamEntry* entry = FindStream(name, kind);
    return entry && entry->music->getStatus() != sf::SoundSource::Stopped;
}

// The first entry found under the name decides: a sound before any stream, then the stream kinds
// in order.
bool CGameSound::IsAnyPlaying(const std::string& name) const
{
    const auto it = m_sounds.find(name);
    if (it != m_sounds.end())
        return it->second.sound->getStatus() != sf::SoundSource::Stopped;
    for (int kind = KindMusic; kind <= KindVoiceover; ++kind) {
        if (const StreamEntry* entry = FindStream(name, kind))
            return entry->music->getStatus() != sf::SoundSource::Stopped;
    }
    return false;
}

std::vector<std::string> CGameSound::GetPlayingStreams() const
{
    std::vector<std::string> names;
    for (const auto& [kind, streams] : m_streams) {
        for (const auto& [name, entry] : streams) {
            // Unlike IsPlaying, this leaves out paused streams. A name that plays under two kinds
            // is listed twice.
            if (entry.music->getStatus() == sf::SoundSource::Playing)
                names.push_back(name);
        }
    }
    return names;
}

// Returns the volume SFML plays at, category included, where the other getters return the item's
// own volume.
float CGameSound::GetPlaybackVolume(const std::string& name, int kind) const
{
    if (kind == KindSound) {
        const auto it = m_sounds.find(name);
        return it == m_sounds.end() ? 0.0f : it->second.sound->getVolume();
    }
    const StreamEntry* entry = FindStream(name, kind);
    return entry ? entry->music->getVolume() : 0.0f;
}

// Known only for music that is loaded; otherwise 0.
float CGameSound::GetMusicDuration(const std::string& name) const
{
    const StreamEntry* entry = FindStream(name, KindMusic);
    return entry ? entry->music->getDuration().asSeconds() : 0.0f;
}

float CGameSound::GetVoiceoverOffset(const std::string& name) const
{
    const StreamEntry* entry = FindStream(name, KindVoiceover);
    return entry ? entry->music->getPlayingOffset().asSeconds() : 0.0f;
}

void CGameSound::SetPaused(bool pause)
{
    // A kind with its own pause flag gets a pause here even when the whole is resumed: after
    // SetPaused(false), music that was paused by itself stays silent while the others go on. The
    // last argument protects those flags from being overwritten by the global state.
    for (int kind = KindSound; kind <= KindVoiceover; ++kind)
        PauseKind(kind, pause || m_kindPaused[kind], true);
    m_paused = pause;
}

void CGameSound::PauseKind(int kind, bool pause, bool keepFlag)
{
    if (!m_deviceAvailable)
        return;
    if (!keepFlag)
        m_kindPaused[kind] = pause;

    // Resuming starts only what the pause stopped: items that had ended stay stopped.
    if (kind == KindSound) {
        for (auto& [key, entry] : m_sounds) {
            // Pausing needs no status test, because SFML leaves a stopped sound stopped.
            if (pause)
                entry.sound->pause();
            else if (entry.sound->getStatus() == sf::SoundSource::Paused)
                entry.sound->play();
        }
        return;
    }
    const auto streams = m_streams.find(kind);
    if (streams == m_streams.end())
        return;
    for (auto& [name, entry] : streams->second) {
        if (pause)
            entry.music->pause();
        else if (entry.music->getStatus() == sf::SoundSource::Paused)
            entry.music->play();
    }
}

void CGameSound::ClearQueuedActions() { ClearActions(); }

void CGameSound::ReleaseAll()
{
    ClearActions();
    // Sounds go before the buffers they play from.
    m_sounds.clear();
    m_buffers.clear();
    for (auto& [kind, streams] : m_streams)
        streams.clear();
    m_streams.clear();
}

} // namespace Core
