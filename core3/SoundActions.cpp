/*
 * Turns requests to play, stop or change the volume of sounds into actions that run over time. A
 * shortcut builds an action and hands it through Run to the sound manager's worker; Start then
 * issues the first command, and Update counts the fade time down by dt and writes the interpolated
 * volume. What is playing is asked of the one CGameSound instance, while an action holds just its
 * names, volumes and remaining time. Play and stop actions fix their start volume when they are
 * built, volume actions when they start, so the moment of creation matters for the former.
 */
#include "core3/SoundActions.h"

#include "core3/GameSound.h"
#include "core3/StandardActions.h"

namespace Core {

namespace {

    CGameSound& Sound() { return CGameSound::Instance(); }

    // Starts the action on the sound manager's worker unless the manager is disabled.
    void Run(THolder<CActionBase> action)
    {
        // The action has already been constructed when this test is made. With the manager
        // disabled the holder is simply dropped, and nothing here starts the action.
        if (!Sound().IsDisabled())
            Sound().AddAction(std::move(action));
    }

    // The linear fade from start to target after remaining of total seconds are left.
    float FadeVolume(float start, float target, float remaining, float total)
    {
        // With start 20, target 100 and 1.5 of 2 seconds left this gives 20 + 80 * 0.25 = 40. A
        // total of 0 would divide by zero; the Update methods return earlier once no time is left,
        // which covers a fade time of 0.
        return start + (target - start) * (1.0f - remaining / total);
    }

    void PlayStreamOfKind(const std::string& name, bool loop, int kind)
    {
        // The named kinds have play calls of their own; any other number is passed on to
        // PlayStream unchanged.
        switch (kind) {
        case CGameSound::KindMusic:
            Sound().PlayMusic(name, loop);
            break;
        case CGameSound::KindAmbient:
            Sound().PlayAmbient(name, loop);
            break;
        case CGameSound::KindVoiceover:
            Sound().PlayVoiceover(name, loop);
            break;
        default:
            Sound().PlayStream(name, loop, kind);
            break;
        }
    }

} // namespace

// Play actions.

THolder<CActionBase> CActionsPlaySound::Create(const std::string& name, bool loop, float fadeTime)
{
    return THolder<CActionBase>(new CActionsPlaySound(name, loop, fadeTime));
}

// Without a fade the start volume is 100, the same as the target. With one, the fade begins at the
// volume the manager reports for the name at this moment, not at 0. The lookup uses the plain name
// because no instance exists before Start; until then the instance key is just that name.
CActionsPlaySound::CActionsPlaySound(const std::string& name, bool loop, float fadeTime)
    : m_name(name)
    , m_instanceKey(name)
    , m_loop(loop)
    , m_fadeTime(fadeTime)
    , m_fadeRemaining(fadeTime)
    , m_startVolume(fadeTime == 0.0f ? 100.0f : Sound().GetNamedSoundVolume(name))
{
}

void CActionsPlaySound::Start()
{
    // The returned key replaces the name from here on, so the volume, the playing test and the
    // stop all address what this call started. It has to be stored before the volume is set.
    m_instanceKey = Sound().PlaySound(m_name, m_loop);
    Sound().SetNamedSoundVolume(m_instanceKey, m_startVolume);
}

void CActionsPlaySound::Update(const float& dt)
{
    // While paused, neither the fade clock nor the finished flag changes, so a fade resumes where
    // it was and a paused sound can't end the action.
    if (Sound().IsPaused())
        return;
    // The end of the fade does not finish the action; only the end of the playback does, so a
    // looping sound keeps it running until something stops the sound.
    m_finished = !Sound().IsAnyPlaying(m_instanceKey);
    // Exactly 0 means that the fade is over or was never asked for.
    if (m_fadeRemaining == 0.0f)
        return;
    m_fadeRemaining -= dt;
    if (m_fadeRemaining <= 0.0f) {
        // Stored as exactly 0 because the test above compares with 0; a negative rest would write
        // the target volume again on every later step. With a fade of 1 second and steps of 0.4,
        // the rest goes 0.6, 0.2, then -0.2, which ends here.
        m_fadeRemaining = 0.0f;
        m_currentVolume = m_targetVolume;
        Sound().SetNamedSoundVolume(m_instanceKey, m_currentVolume);
        return;
    }
    const float v = FadeVolume(m_startVolume, m_targetVolume, m_fadeRemaining, m_fadeTime);
    // The manager is called only when the value has moved since the last step.
    if (v != m_currentVolume)
        Sound().SetNamedSoundVolume(m_instanceKey, v);
    m_currentVolume = v;
}

void CActionsPlaySound::End() { Sound().StopSound(m_instanceKey); }

// Follows the same start volume rule as the sound effect action, but asks by name and kind, the
// pair that identifies a stream throughout this class.
CActionsPlayMusicBase::CActionsPlayMusicBase(const std::string& name, bool loop, int kind, float fadeTime)
    : m_name(name)
    , m_loop(loop)
    , m_kind(kind)
    , m_fadeTime(fadeTime)
    , m_fadeRemaining(fadeTime)
    , m_startVolume(fadeTime == 0.0f ? 100.0f : Sound().GetStreamVolume(name, kind))
{
}

void CActionsPlayMusicBase::Start()
{
    // The stream has to be started before its volume is set, so that the start volume applies to
    // the stream now playing. No instance key comes back, unlike with sound effects.
    PlayStreamOfKind(m_name, m_loop, m_kind);
    Sound().SetStreamVolume(m_name, m_startVolume, m_kind);
}

void CActionsPlayMusicBase::Update(const float& dt)
{
    // Holds back the playing test as well as the fade, so a pause is not taken for the end of the
    // stream.
    if (Sound().IsPaused())
        return;
    m_finished = !Sound().IsPlaying(m_name, m_kind);
    if (m_fadeRemaining == 0.0f)
        return;
    m_fadeRemaining -= dt;
    // The last step lands on the target itself instead of an interpolated value, however far dt
    // overshoots.
    if (m_fadeRemaining <= 0.0f) {
        m_fadeRemaining = 0.0f;
        m_currentVolume = m_targetVolume;
        Sound().SetStreamVolume(m_name, m_currentVolume, m_kind);
        return;
    }
    const float v = FadeVolume(m_startVolume, m_targetVolume, m_fadeRemaining, m_fadeTime);
    if (v != m_currentVolume)
        Sound().SetStreamVolume(m_name, v, m_kind);
    m_currentVolume = v;
}

// Stops by name and kind, so it reaches whichever stream the manager holds under that pair, even
// if a later action started it.
void CActionsPlayMusicBase::End() { Sound().StopStream(m_name, m_kind); }

THolder<CActionBase> CActionsPlayMusic::Create(const std::string& name, bool loop, float fadeTime)
{
    return THolder<CActionBase>(new CActionsPlayMusic(name, loop, fadeTime));
}

CActionsPlayMusic::CActionsPlayMusic(const std::string& name, bool loop, float fadeTime)
    : CActionsPlayMusicBase(name, loop, CGameSound::KindMusic, fadeTime)
{
}

THolder<CActionBase> CActionsPlayAmbient::Create(const std::string& name, bool loop, float fadeTime)
{
    return THolder<CActionBase>(new CActionsPlayAmbient(name, loop, fadeTime));
}

CActionsPlayAmbient::CActionsPlayAmbient(const std::string& name, bool loop, float fadeTime)
    : CActionsPlayMusicBase(name, loop, CGameSound::KindAmbient, fadeTime)
{
}

THolder<CActionBase> CActionsPlayVoiceover::Create(const std::string& name, bool loop, float fadeTime)
{
    return THolder<CActionBase>(new CActionsPlayVoiceover(name, loop, fadeTime));
}

CActionsPlayVoiceover::CActionsPlayVoiceover(const std::string& name, bool loop, float fadeTime)
    : CActionsPlayMusicBase(name, loop, CGameSound::KindVoiceover, fadeTime)
{
}

// Stop actions.

THolder<CActionBase> CActionsStopSound::Create(const std::string& name, float fadeTime)
{
    return THolder<CActionBase>(new CActionsStopSound(name, fadeTime));
}

// The fade starts from the volume found at construction, so it goes down from the present level
// without a jump if the action is started right away. m_startVolume copies m_currentVolume and
// relies on that field being declared before it in the class.
CActionsStopSound::CActionsStopSound(const std::string& name, float fadeTime)
    : m_name(name)
    , m_fadeTime(fadeTime)
    , m_fadeRemaining(fadeTime)
    , m_currentVolume(Sound().GetNamedSoundVolume(name))
    , m_startVolume(m_currentVolume)
{
}

void CActionsStopSound::Start()
{
    // A playing sound is left to Update, which fades it first. Otherwise the stop is still issued,
    // and the action finishes without a fade.
    if (Sound().IsAnyPlaying(m_name))
        return;
    Sound().StopSound(m_name);
    m_finished = true;
}

void CActionsStopSound::Update(const float& dt)
{
    // There is no pause test here, unlike in the play actions: the fade advances by whatever dt it
    // is given.
    m_fadeRemaining -= dt;
    // A fade time of 0 ends here on the first step, before FadeVolume could divide by it.
    if (m_fadeRemaining <= 0.0f) {
        m_fadeRemaining = 0.0f;
        m_currentVolume = m_targetVolume;
        // The volume reaches 0 before the stop, so the sound is cut off only once it is silent.
        Sound().SetNamedSoundVolume(m_name, m_currentVolume);
        Sound().StopSound(m_name);
        m_finished = true;
        return;
    }
    const float v = FadeVolume(m_startVolume, m_targetVolume, m_fadeRemaining, m_fadeTime);
    if (v != m_currentVolume)
        Sound().SetNamedSoundVolume(m_name, v);
    m_currentVolume = v;
}

// As in the sound effect version, the start volume is read now, and the order of the two volume
// fields in the class matters.
CActionsStopMusicBase::CActionsStopMusicBase(const std::string& name, int kind, float fadeTime)
    : m_name(name)
    , m_kind(kind)
    , m_fadeTime(fadeTime)
    , m_fadeRemaining(fadeTime)
    , m_currentVolume(Sound().GetStreamVolume(name, kind))
    , m_startVolume(m_currentVolume)
{
}

void CActionsStopMusicBase::Start()
{
    // The kind is part of the question: a stream of the same name playing as another kind does not
    // count.
    if (Sound().IsPlaying(m_name, m_kind))
        return;
    Sound().StopStream(m_name, m_kind);
    m_finished = true;
}

void CActionsStopMusicBase::Update(const float& dt)
{
    m_fadeRemaining -= dt;
    // Also the path for a fade time of 0: the stream is silenced and stopped on the first step.
    if (m_fadeRemaining <= 0.0f) {
        m_fadeRemaining = 0.0f;
        m_currentVolume = m_targetVolume;
        Sound().SetStreamVolume(m_name, m_currentVolume, m_kind);
        Sound().StopStream(m_name, m_kind);
        m_finished = true;
        return;
    }
    const float v = FadeVolume(m_startVolume, m_targetVolume, m_fadeRemaining, m_fadeTime);
    if (v != m_currentVolume)
        Sound().SetStreamVolume(m_name, v, m_kind);
    m_currentVolume = v;
}

THolder<CActionBase> CActionsStopMusic::Create(const std::string& name, float fadeTime)
{
    return THolder<CActionBase>(new CActionsStopMusic(name, fadeTime));
}

CActionsStopMusic::CActionsStopMusic(const std::string& name, float fadeTime)
    : CActionsStopMusicBase(name, CGameSound::KindMusic, fadeTime)
{
}

THolder<CActionBase> CActionsStopAmbient::Create(const std::string& name, float fadeTime)
{
    return THolder<CActionBase>(new CActionsStopAmbient(name, fadeTime));
}

CActionsStopAmbient::CActionsStopAmbient(const std::string& name, float fadeTime)
    : CActionsStopMusicBase(name, CGameSound::KindAmbient, fadeTime)
{
}

THolder<CActionBase> CActionsStopVoiceover::Create(const std::string& name, float fadeTime)
{
    return THolder<CActionBase>(new CActionsStopVoiceover(name, fadeTime));
}

CActionsStopVoiceover::CActionsStopVoiceover(const std::string& name, float fadeTime)
    : CActionsStopMusicBase(name, CGameSound::KindVoiceover, fadeTime)
{
}

// Volume actions.

THolder<CActionBase> CActionsChangeSoundVolume::Create(float targetVolume, float duration)
{
    return THolder<CActionBase>(new CActionsChangeSoundVolume(targetVolume, duration));
}

// The public form is for sound effects; the derived classes use the protected constructor to pass
// their own kind.
CActionsChangeSoundVolume::CActionsChangeSoundVolume(float targetVolume, float duration)
    : CActionsChangeSoundVolume(targetVolume, duration, CGameSound::KindSound)
{
}

// The kind given here decides which volume Start reads, while the ApplyVolume override decides
// which one is written. A new derived class has to make the two agree, or the fade would start
// from another kind's level.
CActionsChangeSoundVolume::CActionsChangeSoundVolume(float targetVolume, float duration, int kind)
    : m_duration(duration)
    , m_remaining(duration)
    , m_targetVolume(targetVolume)
    , m_kind(kind)
{
}

void CActionsChangeSoundVolume::Start()
{
    // Read here and not in the constructor, so an action that waits before starting still begins
    // from the level in force at that time.
    m_startVolume = Sound().GetCategoryVolume(m_kind);
    m_currentVolume = m_startVolume;
}

void CActionsChangeSoundVolume::Update(const float& dt)
{
    m_remaining -= dt;
    // A duration of 0 or less sets the target on the first step, without any interpolation.
    if (m_remaining <= 0.0f) {
        m_remaining = 0.0f;
        m_currentVolume = m_targetVolume;
        ApplyVolume(m_targetVolume);
        m_finished = true;
        return;
    }
    // From 80 to 20 over 3 seconds, with 2 seconds left: 80 - 60 * (1 - 2/3) = 60.
    const float v = FadeVolume(m_startVolume, m_targetVolume, m_remaining, m_duration);
    // The write goes through the virtual ApplyVolume, so this one Update serves all the kinds.
    if (v != m_currentVolume)
        ApplyVolume(v);
    m_currentVolume = v;
}

void CActionsChangeSoundVolume::ApplyVolume(float volume) { Sound().SetSoundVolume(volume); }

THolder<CActionBase> CActionsChangeMusicVolume::Create(float targetVolume, float duration)
{
    return THolder<CActionBase>(new CActionsChangeMusicVolume(targetVolume, duration));
}

CActionsChangeMusicVolume::CActionsChangeMusicVolume(float targetVolume, float duration)
    : CActionsChangeSoundVolume(targetVolume, duration, CGameSound::KindMusic)
{
}

void CActionsChangeMusicVolume::ApplyVolume(float volume) { Sound().SetMusicVolume(volume); }

THolder<CActionBase> CActionsChangeAmbientVolume::Create(float targetVolume, float duration)
{
    return THolder<CActionBase>(new CActionsChangeAmbientVolume(targetVolume, duration));
}

CActionsChangeAmbientVolume::CActionsChangeAmbientVolume(float targetVolume, float duration)
    : CActionsChangeSoundVolume(targetVolume, duration, CGameSound::KindAmbient)
{
}

void CActionsChangeAmbientVolume::ApplyVolume(float volume) { Sound().SetAmbientVolume(volume); }

THolder<CActionBase> CActionsChangeVoiceoverVolume::Create(float targetVolume, float duration)
{
    return THolder<CActionBase>(new CActionsChangeVoiceoverVolume(targetVolume, duration));
}

CActionsChangeVoiceoverVolume::CActionsChangeVoiceoverVolume(float targetVolume, float duration)
    : CActionsChangeSoundVolume(targetVolume, duration, CGameSound::KindVoiceover)
{
}

void CActionsChangeVoiceoverVolume::ApplyVolume(float volume) { Sound().SetVoiceoverVolume(volume); }

// Playing from any worker.

THolder<CActionBase> CDoPlaySoundAction::Create(
    int kind, const std::string& name, bool loop, float fadeTime, bool wait)
{
    return THolder<CActionBase>(new CDoPlaySoundAction(kind, name, loop, fadeTime, wait));
}

CDoPlaySoundAction::CDoPlaySoundAction(
    int kind, const std::string& name, bool loop, float fadeTime, bool wait)
    : m_kind(kind)
    , m_name(name)
    , m_loop(loop)
    , m_wait(wait)
    , m_fadeTime(fadeTime)
{
}

// The calls below are the free shortcuts of this namespace. They put a separate action on the
// sound manager's worker, and that action does the fading, so this one may run on a different
// worker and finish earlier.
void CDoPlaySoundAction::Start()
{
    switch (m_kind) {
    case CGameSound::KindSound:
        PlaySound(m_name, m_loop, m_fadeTime);
        break;
    case CGameSound::KindMusic:
        PlayMusic(m_name, m_loop, m_fadeTime);
        break;
    case CGameSound::KindAmbient:
        PlayAmbient(m_name, m_loop, m_fadeTime);
        break;
    case CGameSound::KindVoiceover:
        PlayVoiceover(m_name, m_loop, m_fadeTime);
        break;
    default:
        break;
    }
    // Without waiting, the action is done as soon as the request is made; the sound plays on under
    // its own action.
    if (!m_wait)
        m_finished = true;
}

void CDoPlaySoundAction::Update(const float&)
{
    // Asks by the plain name, since the shortcuts return no instance key. Any other playing
    // instance of that name therefore prolongs the wait.
    if (!Sound().IsAnyPlaying(m_name))
        m_finished = true;
}

// Shortcuts.

void PlaySound(const std::string& name, bool loop, float fadeTime)
{
    Run(CActionsPlaySound::Create(name, loop, fadeTime));
}

void PlaySoundDelayed(float delay, const std::string& name, bool loop, float fadeTime)
{
    // Tested before anything is built; Run tests again when the chain is handed over.
    if (Sound().IsDisabled())
        return;
    THolder<CActionBase> wait = CWaitAction::Create(delay);
    // Only the wait is given to the worker; the play action hangs on it. It is built now, however,
    // so with a fade its start volume is the one from before the delay.
    wait->Then(CActionsPlaySound::Create(name, loop, fadeTime));
    Run(wait);
}

void PlayMusic(const std::string& name, bool loop, float fadeTime)
{
    Run(CActionsPlayMusic::Create(name, loop, fadeTime));
}

void PlayAmbient(const std::string& name, bool loop, float fadeTime)
{
    Run(CActionsPlayAmbient::Create(name, loop, fadeTime));
}

void PlayVoiceover(const std::string& name, bool loop, float fadeTime)
{
    Run(CActionsPlayVoiceover::Create(name, loop, fadeTime));
}

// Building the action already queries the present volume, which happens before Run looks at
// whether the manager is disabled.
void StopSound(const std::string& name, float fadeTime) { Run(CActionsStopSound::Create(name, fadeTime)); }

void StopMusic(const std::string& name, float fadeTime) { Run(CActionsStopMusic::Create(name, fadeTime)); }

void StopAmbient(const std::string& name, float fadeTime)
{
    Run(CActionsStopAmbient::Create(name, fadeTime));
}

void StopVoiceover(const std::string& name, float fadeTime)
{
    Run(CActionsStopVoiceover::Create(name, fadeTime));
}

void StopAllMusic(float fadeTime)
{
    if (Sound().IsDisabled())
        return;
    // Every stream gets an action of its own, so each fade starts from that stream's volume.
    for (const std::string& name : Sound().GetPlayingStreams())
        Run(CActionsStopMusic::Create(name, fadeTime));
}

void ChangeSoundVolume(float targetVolume, float duration)
{
    Run(CActionsChangeSoundVolume::Create(targetVolume, duration));
}

void ChangeMusicVolume(float targetVolume, float duration)
{
    Run(CActionsChangeMusicVolume::Create(targetVolume, duration));
}

void ChangeAmbientVolume(float targetVolume, float duration)
{
    Run(CActionsChangeAmbientVolume::Create(targetVolume, duration));
}

void ChangeVoiceoverVolume(float targetVolume, float duration)
{
    Run(CActionsChangeVoiceoverVolume::Create(targetVolume, duration));
}

} // namespace Core
