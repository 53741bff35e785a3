// CProfileManager: the sound options of the players and of the screensaver.

#include "app/ProfileCollection.h"
#include "app/profiles/ProfileManager.h"
#include "app/profiles/ProfileServices.h"
#include "core3/GameSound.h"
#include "core3/Log.h"
#include "core3/SoundActions.h"

#include <sstream>

namespace {

// The screensaver volume when its options dialog never set one (slider position 29, plus 1).
constexpr int kDefaultScreensaverVolume = 30;

} // namespace

// Pushes the stored options out to the sound system. In the screensaver one shared level goes to
// all four channels and the method returns early, so no player's own volumes, screen mode or
// cursor are applied there.
void CProfileManager::ApplyOptions(int /*reason*/)
{
    if (m_collection.profiles.empty())
        ApplyNewProfileDefaults(std::wstring());
    PlayerProfile& profile = GetCurrentProfile();
    Core::CGameSound& sound = Core::CGameSound::Instance();

    if (m_program == Program::Screensaver) {
        // The level is stored one higher than the slider position, which leaves 0 free to mean
        // never set. The default 30 therefore plays at 29, and a stored 1 plays at 0.
        if (m_collection.screensaverVolume == 0)
            m_collection.screensaverVolume = kDefaultScreensaverVolume;
        const float volume = static_cast<float>(m_collection.screensaverVolume - 1);
        sound.SetMusicVolume(volume);
        sound.SetSoundVolume(volume);
        sound.SetAmbientVolume(volume);
        sound.SetVoiceoverVolume(volume);
        return;
    }

    ApplyVolumes();
    Services().SetFullScreen(profile.fullScreen);
    Services().SetKeepAspect(profile.keepAspect);
    SetCustomCursor(profile.customCursor);
}

void CProfileManager::ApplyVolumes()
{
    const PlayerProfile& profile = GetCurrentProfile();
    Core::CGameSound& sound = Core::CGameSound::Instance();
    sound.SetMusicVolume(profile.musicVolume);
    sound.SetSoundVolume(profile.soundVolume);
    sound.SetAmbientVolume(profile.ambientVolume);
    sound.SetVoiceoverVolume(profile.voiceVolume);
}

// Writes the level to both the current profile and the sound system so that the two agree; an
// unknown kind changes neither.
void CProfileManager::SetVolume(int kind, float percent)
{
    PlayerProfile& profile = GetCurrentProfile();
    Core::CGameSound& sound = Core::CGameSound::Instance();
    switch (kind) {
    case VolumeSound:
        profile.soundVolume = percent;
        sound.SetSoundVolume(percent);
        break;
    case VolumeMusic:
        profile.musicVolume = percent;
        sound.SetMusicVolume(percent);
        // The player chose a level: that is the player's own volume from now on.
        m_ownMusicVolumes.erase(m_collection.currentPlayerName);
        break;
    case VolumeAmbient:
        profile.ambientVolume = percent;
        sound.SetAmbientVolume(percent);
        break;
    case VolumeVoiceover:
        profile.voiceVolume = percent;
        sound.SetVoiceoverVolume(percent);
        break;
    default:
        break;
    }
}

// Lowers the music for a while, or brings it back. With the music at 80, a reduce to 20 remembers
// 80 and puts 20 in the profile; the restore sees 80 above 20 and puts 80 back.
void CProfileManager::DuckMusic(bool reduce, float duration, float volume)
{
    PlayerProfile& profile = GetCurrentProfile();
    if (reduce) {
        // Set even when the reduce then does nothing, so that the matching restore compares
        // against this level and not one left from an earlier reduce.
        m_rememberedMusicVolume = profile.musicVolume;
        if (volume >= profile.musicVolume)
            return;
        // While the profile holds a lowered level, this map keeps the player's own one.
        // try_emplace leaves an existing entry alone, so a second reduce cannot replace it with
        // the lowered level.
        m_ownMusicVolumes.try_emplace(m_collection.currentPlayerName, profile.musicVolume);
        profile.musicVolume = volume;
        std::ostringstream line;
        line << "Reduce music volume, lastVolume = " << m_rememberedMusicVolume
             << ", freduceVolume = " << volume;
        Core::Log(line.str());
        Core::ChangeMusicVolume(volume, duration);
        return;
    }

    std::ostringstream line;
    line << "Rstore music volume, currVolume = " << profile.musicVolume
         << ", lastVolume = " << m_rememberedMusicVolume;
    Core::Log(line.str());
    if (m_rememberedMusicVolume <= profile.musicVolume)
        return;
    profile.musicVolume = m_rememberedMusicVolume;
    // The entry goes only once the profile is back at the player's own level or above it.
    if (const auto it = m_ownMusicVolumes.find(m_collection.currentPlayerName);
        it != m_ownMusicVolumes.end() && profile.musicVolume >= it->second)
        m_ownMusicVolumes.erase(it);
    Core::ChangeMusicVolume(profile.musicVolume, duration);
}
