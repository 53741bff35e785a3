#pragma once
// The counter of gold coins and puzzle tokens on the game screens. It watches the current player's
// balances and, on every change, counts the shown number towards the new value over one second and lets
// a "+25"-style label rise from the number and fade away. The generated counter panel builds the board
// and supplies the two anchor places; the screen showing the counter calls Update every frame.

#include "core3/Action.h"
#include "core3/Container.h"
#include "core3/Label.h"

namespace Core {
class CLabel;
}

class CMoneyCounter : public Core::CContainer, public Core::CActionWorker {
public:
    static constexpr float kCountTime = 1.0f;
    static constexpr int kGoldLabelDepth = 8000;
    static constexpr int kTokenLabelDepth = 25000;

    // Starts from the current profile's balances.
    CMoneyCounter();
    ~CMoneyCounter() override;

    // Creates the two number labels in the places and shows the current values.
    void Init() override;
    // Ends the counts and rising labels (they hold the labels) before the counter leaves its parent.
    void Remove(bool unload) override;

    virtual Core::THolder<Core::CComponent> GetMoneyPlace() = 0;
    virtual Core::THolder<Core::CComponent> GetPuzzlePlace() = 0;
    // Runs the counter's actions and animates any change of the profile's balances.
    virtual void Update(float dt);

    // Animate a change of the shown number by amount; 0 does nothing.
    void AddGold(int amount);
    void AddPuzzleTokens(int amount);
    // For a screen that announced gold with AddGold before paying it into the profile: once it is paid,
    // the number counts from what it shows to the balance, and the payment is not counted again.
    void ShowBalance();

    Core::THolder<Core::CLabel> GetGoldLabel() const { return m_goldLabel; }
    Core::THolder<Core::CLabel> GetTokenLabel() const { return m_tokenLabel; }
    int GetShownGold() const { return m_shownGold; }
    int GetShownTokens() const { return m_shownTokens; }

private:
    void Rise(Core::THolder<Core::CComponent> place, const char* icon, int amount, int depth);

    Core::THolder<Core::CLabel> m_goldLabel;
    Core::THolder<Core::CLabel> m_tokenLabel;
    int m_shownGold = 0;
    int m_lastSeenGold = 0;
    int m_shownTokens = 0;
    int m_lastSeenTokens = 0;
    Core::THolder<Core::CActionBase> m_goldCount;
    Core::THolder<Core::CActionBase> m_tokenCount;
};
