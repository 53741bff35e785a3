#pragma once
// The strategy behind the hint button. In an ordinary scene a press on the ready button enters a
// choosing mode (the card panel glows, an arrow points at it, the pointer becomes the hint cursor);
// the card the player then picks sends a particle to one of its items. In a clutter scene the press
// sends the particle straight to a random item and on to its twin. A spent hint empties the button's
// fill, which refills over the recharge time; every hint adds 30 s to the next recharge. All timed
// steps run on the strategy's own action worker.

#include "core3/Action.h"
#include "core3/Component.h"
#include "core3/MathTypes.h"
#include "ispy/board/BoardStrategyBase.h"

class CISpyGameObject;

namespace Anims {
class CISpyScreenUI;
class CHoHintButton;
class CUI_HO_List_Glow;
} // namespace Anims

namespace Core {
class CContainer;
class CEmitter;
} // namespace Core

namespace ISpy {

// Drives the progress of a container's animator from one value to another over a time (the hint
// button's fill). A duration of 0 ends at the end value in the first update.
class CSetNormAction : public Core::CActionBase {
public:
    static Core::THolder<Core::CActionBase> Create(
        Core::THolder<Core::CContainer> target, float from, float to, float duration);

    CSetNormAction(Core::THolder<Core::CContainer> target, float from, float to, float duration);
    ~CSetNormAction() override;
    void Update(const float& dt) override;
    void End() override;

private:
    Core::THolder<Core::CContainer> m_target;
    float m_from;
    float m_to;
    float m_value;
    float m_duration;
    float m_elapsed = 0.0f;
};

class CHintStrategy : public CBoardStrategyBase {
public:
    enum class State { Idle = 0, Choosing = 2 };

    explicit CHintStrategy(Core::THolder<Anims::CISpyScreenUI> panel);
    ~CHintStrategy() override;

    std::list<int> GetEventIds() override;
    void OnEvent(int eventId, CBoardValueData& data) override;
    void Shutdown() override;
    void Update(float dt) override;
    std::string GetName() override { return "HintStrategy"; }
    bool Init() override;

    State GetState() const { return m_state; }
    float GetCharge() const { return m_charge; }
    float GetRechargeTime() const { return m_rechargeTime; }
    bool IsChoosingPending() const { return m_choosingPending; }
    Core::CActionWorker& GetWorker() { return m_worker; }

    void StartHint();
    void SpendHint();
    void UndoHint();
    void EnterHintCursor();
    void EndChoosing();
    void ShowHintArrow();
    void FlyHint(Core::THolder<CISpyGameObject> target, float x, float y);
    void OnFlightDone();
    void OnRecharged();
    void ShowReadyGlow();
    void ShowItemGlow(Core::THolder<CISpyGameObject> object);
    void RemoveEmitter(Core::THolder<Core::CEmitter> emitter);

private:
    void SendSimple(int eventId, float value);
    Core::THolder<Core::CActionBase> Flight(const Core::Vector2& from, const Core::Vector2& to, const char* path);
    Core::THolder<Core::CActionBase> GlowAfter(float wait, Core::THolder<CISpyGameObject> object);
    Core::THolder<Core::CActionBase> Fade(Core::THolder<Core::CComponent> target, float to, float duration);
    bool IsCurrentVariantItem(const CISpyGameObject& object);

    Core::THolder<Anims::CISpyScreenUI> m_panel;
    Core::CActionWorker m_worker;
    State m_state = State::Idle;
    Core::THolder<Anims::CHoHintButton> m_hintButton;
    float m_charge = 100.0f;
    bool m_cursorSwapped = false;
    bool m_choosingPending = false;
    Core::THolder<Anims::CUI_HO_List_Glow> m_listGlow;
    Core::THolder<Core::CEmitter> m_flyEmitter;
    float m_rechargeTime = 0.0f;
    float m_rechargeStep = 30.0f;
    bool m_hintTutorialShown = false;
    bool m_cardChoiceBlocked = false;
};

} // namespace ISpy
