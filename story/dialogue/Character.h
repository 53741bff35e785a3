#pragma once
// The base of the dialogue figures: a character's painted body beside the dialogue panel, with a face
// (the emotion portrait) that changes with a short cross-fade and an anchor at which the speech bubble
// hangs. The generated figures (Characters folder) supply the anchors; the figure of Nana and Paps has a
// second pair. The panel sets where the figure stands, how long it waits before coming in and whether it
// is on screen yet, and updates the figure's own action queue every frame.

#include "core3/Action.h"
#include "core3/Container.h"
#include "core3/MathTypes.h"

#include <string>

class CCharacter : public Core::CContainer, public Core::CActionWorker {
public:
    CCharacter();
    ~CCharacter() override;

    // The figure of that name in the Characters folder (names exact: "LEONA", "NANAPAPS"), or empty.
    static Core::THolder<CCharacter> CreateByName(const std::string& name);
    // The portrait of that name in the Emotions folder ("LEONA_3"), or empty.
    static Core::THolder<Core::CContainer> CreatePortraitByName(const std::string& name);

    virtual Core::THolder<Core::CComponent> GetBubbleAnchor() = 0;
    virtual Core::THolder<Core::CComponent> GetBubbleAnchor2() { return {}; }
    virtual Core::THolder<Core::CComponent> GetEmotionPlace() = 0;
    virtual Core::THolder<Core::CComponent> GetEmotionPlace2() { return {}; }

    // 1 faces normally; any other side mirrors the figure.
    void SetSide(int side);
    int GetSide() const { return m_side; }
    void SetSpeakerId(const std::string& id) { m_speakerId = id; }
    std::string GetSpeakerId() const { return m_speakerId; }
    void SetHomePosition(float x, float y) { m_homePosition = Core::Vector2(x, y); }
    Core::Vector2 GetHomePosition() const { return m_homePosition; }
    void SetShowDelay(float seconds) { m_showDelay = seconds; }
    float GetShowDelay() const { return m_showDelay; }
    void SetHidden(bool hidden) { m_hidden = hidden; }
    bool IsHidden() const { return m_hidden; }

    // Shows the speaker's portrait of that emotion in the emotion place: at once the first time, else
    // fading in over 0.2 s while the old one stays 0.2 s, fades out over 0.1 s and is removed. The same
    // emotion again does nothing. A speaker without that portrait shows none (the old one goes as usual).
    void SetEmotion(int emotion);
    // The same for the second portrait ("PAPS_<n>") in the second emotion place; nothing on a figure
    // without one.
    void SetSecondEmotion(int emotion);
    int GetEmotion() const { return m_emotion; }
    int GetSecondEmotion() const { return m_secondEmotion; }
    Core::THolder<Core::CContainer> GetPortrait() const { return m_portrait; }
    Core::THolder<Core::CContainer> GetSecondPortrait() const { return m_secondPortrait; }

    // Runs the figure's own action queue once.
    void Update(float dt);

private:
    void ChangePortrait(int emotion, int& current, Core::THolder<Core::CContainer>& portrait,
        const std::string& name, Core::THolder<Core::CComponent> place);

    std::string m_speakerId;
    Core::Vector2 m_homePosition;
    int m_side = 0;
    int m_emotion = -1;
    int m_secondEmotion = -1;
    Core::THolder<Core::CContainer> m_portrait;
    Core::THolder<Core::CContainer> m_secondPortrait;
    float m_showDelay = 0.0f;
    bool m_hidden = true;
};
