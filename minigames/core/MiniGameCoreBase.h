#pragma once
// The base of every minigame core: one minigame's board, rules and pieces for one level. The minigame
// screen (minigames/framework/MiniGameScreen.h) creates one core per level, hands it an empty container
// to build its board in, feeds it the frame time and the mouse, listens to its message and lost events
// and reads its state after every frame. A core queues its animations and deferred steps on its own
// action worker (this class's second base): the screen starts the win only once that worker is idle.

#include "app/MinigameLevels.h"
#include "core3/Action.h"
#include "core3/Container.h"
#include "core3/Event.h"
#include "core3/Format.h"
#include "core3/MathTypes.h"
#include "core3/RefCount.h"
#include "sfgfx/Mouse.h"

#include <string>

// The reward record at the end of every level record: value8 is the reward amount, value9 its kind.
using MiniGameRewardData = AD::MinigameLevelCommonData;

class CMiniGameCoreBase : public Core::CRefCount, public Core::CActionWorker {
public:
    using MessageEvent = Core::CEvent2<std::string, Core::Vector2>;
    using LostEvent = Core::CEvent1<bool>;

    // Input blocked and state 0 until StartLevel.
    CMiniGameCoreBase(int level, Core::THolder<Core::CContainer> container);
    ~CMiniGameCoreBase() override;

    // Every frame while input is open.
    virtual void Update(float dt);
    // Every frame, also after the level ended.
    virtual void UpdateAlways(float dt);
    // Right before the screen leaves the minigame.
    virtual void OnLeave();
    // Rebuilds the board of the same level, state 0, input open.
    virtual void Reset() = 0;
    virtual void OnScreenClick() = 0;
    // Opens input; called once by the screen right after construction.
    virtual void StartLevel();
    // A press on the screen, in the container's coordinates (origin at the design centre).
    virtual void OnMouseDown(Core::Vector2 position, sf::Mouse::Button button) = 0;
    // Every release over the screen, whether input is open or not.
    virtual void OnMouseUp(Core::Vector2 position, sf::Mouse::Button button);
    // A press and release over the screen while input is open.
    virtual void OnClick(Core::Vector2 position);
    // The level is solved: input blocked, state 1; true.
    virtual bool Finish();
    virtual void Solve();
    virtual int GetType() = 0;
    virtual MiniGameRewardData GetLevelRecord();
    // Advances the second action worker.
    virtual void UpdateActions(float dt);
    // The player gave up a lost level.
    virtual void Skip();
    // The player confirmed leaving the minigame.
    virtual void OnExit();
    // Raises the lost event with true; set the lose text first.
    virtual void RaiseLost();
    virtual void SetLoseText(std::wstring text);
    virtual void ReleaseHolder(Core::THolder<Core::CRefCount> holder);
    // The quest window the core asked for has closed.
    virtual void OnQuestWindowClosed();

    Core::THolder<Core::CContainer> GetContainer() const { return m_container; }
    // 10 for a level solved before; else 50 + 10 x level for levels 0 to 14, 777 for any other level.
    int GetBaseReward() const;
    int GetReward() const { return GetBaseReward() + m_bonus; }

    MessageEvent& GetMessageEvent() { return m_messageEvent; }
    LostEvent& GetLostEvent() { return m_lostEvent; }
    const std::wstring& GetLoseText() const { return m_loseText; }
    int GetState() const { return m_state; }
    int GetLevel() const { return m_level; }
    int GetBonus() const { return m_bonus; }
    bool IsInputBlocked() const { return m_inputBlocked; }
    void SetInputBlocked(bool blocked) { m_inputBlocked = blocked; }
    bool IsSolvedBefore() const { return m_solvedBefore; }
    void SetSolvedBefore(bool solved) { m_solvedBefore = solved; }

protected:
    int m_state = 0;
    MiniGameRewardData m_levelRecord;
    MessageEvent m_messageEvent;
    int m_bonus = 0;
    bool m_inputBlocked = true;
    Core::THolder<Core::CContainer> m_container;
    int m_level = 0;
    Core::CActionWorker m_secondWorker;
    LostEvent m_lostEvent;
    std::wstring m_loseText;
    bool m_solvedBefore = false;
};
