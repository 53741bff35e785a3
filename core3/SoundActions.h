#pragma once
// Sound actions and the sound shortcuts. The shortcuts (Core::PlaySound, Core::StopMusic, ...) start
// an action on the sound manager's own worker, which the application steps every frame; the actions
// fade sounds in and out, watch whether a sound still plays and stop what they started when they are
// ended. The classes' Create functions place the same actions on any other worker. Volumes are
// percentages (0 to 100) of an item's own volume, or of a kind's volume for the volume actions.

#include "core3/Action.h"

#include <string>

namespace Core {

// Plays a sound effect, fading its own volume from the start volume to 100, and finishes once the
// instance it plays has stopped. Ending it stops that instance.
class CActionsPlaySound : public CActionBase {
public:
    static THolder<CActionBase> Create(const std::string& name, bool loop, float fadeTime);

    CActionsPlaySound(const std::string& name, bool loop, float fadeTime);
    void Start() override;
    void Update(const float& dt) override;
    void End() override;

    const std::string& GetInstanceKey() const { return m_instanceKey; }

private:
    std::string m_name;
    std::string m_instanceKey;
    bool m_loop;
    float m_fadeTime;
    float m_fadeRemaining;
    float m_currentVolume = 100.0f;
    float m_startVolume;
    float m_targetVolume = 100.0f;
};

// The same for a stream of one kind (1 music, 2 ambient, 3 voice-over).
class CActionsPlayMusicBase : public CActionBase {
public:
    CActionsPlayMusicBase(const std::string& name, bool loop, int kind, float fadeTime);
    void Start() override;
    void Update(const float& dt) override;
    void End() override;

private:
    std::string m_name;
    bool m_loop;
    int m_kind;
    float m_fadeTime;
    float m_fadeRemaining;
    float m_currentVolume = 100.0f;
    float m_startVolume;
    float m_targetVolume = 100.0f;
};

class CActionsPlayMusic : public CActionsPlayMusicBase {
public:
    static THolder<CActionBase> Create(const std::string& name, bool loop, float fadeTime);
    CActionsPlayMusic(const std::string& name, bool loop, float fadeTime);
};

class CActionsPlayAmbient : public CActionsPlayMusicBase {
public:
    static THolder<CActionBase> Create(const std::string& name, bool loop, float fadeTime);
    CActionsPlayAmbient(const std::string& name, bool loop, float fadeTime);
};

class CActionsPlayVoiceover : public CActionsPlayMusicBase {
public:
    static THolder<CActionBase> Create(const std::string& name, bool loop, float fadeTime);
    CActionsPlayVoiceover(const std::string& name, bool loop, float fadeTime);
};

// Fades a sound effect's own volume to 0 and then stops it; finishes at once when it is not playing.
class CActionsStopSound : public CActionBase {
public:
    static THolder<CActionBase> Create(const std::string& name, float fadeTime);

    CActionsStopSound(const std::string& name, float fadeTime);
    void Start() override;
    void Update(const float& dt) override;

private:
    std::string m_name;
    float m_fadeTime;
    float m_fadeRemaining;
    float m_currentVolume;
    float m_startVolume;
    float m_targetVolume = 0.0f;
};

// The same for a stream of one kind.
class CActionsStopMusicBase : public CActionBase {
public:
    CActionsStopMusicBase(const std::string& name, int kind, float fadeTime);
    void Start() override;
    void Update(const float& dt) override;

private:
    std::string m_name;
    int m_kind;
    float m_fadeTime;
    float m_fadeRemaining;
    float m_currentVolume;
    float m_startVolume;
    float m_targetVolume = 0.0f;
};

class CActionsStopMusic : public CActionsStopMusicBase {
public:
    static THolder<CActionBase> Create(const std::string& name, float fadeTime);
    CActionsStopMusic(const std::string& name, float fadeTime);
};

class CActionsStopAmbient : public CActionsStopMusicBase {
public:
    static THolder<CActionBase> Create(const std::string& name, float fadeTime);
    CActionsStopAmbient(const std::string& name, float fadeTime);
};

class CActionsStopVoiceover : public CActionsStopMusicBase {
public:
    static THolder<CActionBase> Create(const std::string& name, float fadeTime);
    CActionsStopVoiceover(const std::string& name, float fadeTime);
};

// Moves a kind's volume linearly from its present value to the target over the duration.
class CActionsChangeSoundVolume : public CActionBase {
public:
    static THolder<CActionBase> Create(float targetVolume, float duration);

    CActionsChangeSoundVolume(float targetVolume, float duration);
    void Start() override;
    void Update(const float& dt) override;
    // Writes the kind's volume through the sound manager.
    virtual void ApplyVolume(float volume);

protected:
    CActionsChangeSoundVolume(float targetVolume, float duration, int kind);

private:
    float m_duration;
    float m_remaining;
    float m_currentVolume = 0.0f;
    float m_startVolume = 0.0f;
    float m_targetVolume;
    int m_kind;
};

class CActionsChangeMusicVolume : public CActionsChangeSoundVolume {
public:
    static THolder<CActionBase> Create(float targetVolume, float duration);
    CActionsChangeMusicVolume(float targetVolume, float duration);
    void ApplyVolume(float volume) override;
};

class CActionsChangeAmbientVolume : public CActionsChangeSoundVolume {
public:
    static THolder<CActionBase> Create(float targetVolume, float duration);
    CActionsChangeAmbientVolume(float targetVolume, float duration);
    void ApplyVolume(float volume) override;
};

class CActionsChangeVoiceoverVolume : public CActionsChangeSoundVolume {
public:
    static THolder<CActionBase> Create(float targetVolume, float duration);
    CActionsChangeVoiceoverVolume(float targetVolume, float duration);
    void ApplyVolume(float volume) override;
};

// For any worker: starts the play shortcut of its kind (0 to 3; others play nothing) in Start; with
// wait it finishes once the sound no longer plays, otherwise at once.
class CDoPlaySoundAction : public CActionBase {
public:
    static THolder<CActionBase> Create(
        int kind, const std::string& name, bool loop, float fadeTime, bool wait);

    CDoPlaySoundAction(int kind, const std::string& name, bool loop, float fadeTime, bool wait);
    void Start() override;
    void Update(const float& dt) override;

private:
    int m_kind;
    std::string m_name;
    bool m_loop;
    bool m_wait;
    float m_fadeTime;
};

// Shortcuts: each starts its action on the sound manager's worker; all do nothing while the sound
// manager is disabled.
void PlaySound(const std::string& name, bool loop, float fadeTime);
void PlaySoundDelayed(float delay, const std::string& name, bool loop, float fadeTime);
void PlayMusic(const std::string& name, bool loop, float fadeTime);
void PlayAmbient(const std::string& name, bool loop, float fadeTime);
void PlayVoiceover(const std::string& name, bool loop, float fadeTime);
void StopSound(const std::string& name, float fadeTime);
void StopMusic(const std::string& name, float fadeTime);
void StopAmbient(const std::string& name, float fadeTime);
void StopVoiceover(const std::string& name, float fadeTime);
// A music stop for every stream that is playing.
void StopAllMusic(float fadeTime);
void ChangeSoundVolume(float targetVolume, float duration);
void ChangeMusicVolume(float targetVolume, float duration);
void ChangeAmbientVolume(float targetVolume, float duration);
void ChangeVoiceoverVolume(float targetVolume, float duration);

} // namespace Core
