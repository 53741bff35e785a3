#pragma once
// The story on the park map: a park-board strategy that decides from the current player's progress which
// story dialogue is due, plays it in a dialogue panel over the park screen, reacts when one ends (the
// interface appears after the second, the outro follows the last), plays the dialogues of newly opened
// areas, shows one idle hint per visit and tells the other strategies when dialogues start and end
// (events 32, 33, 35 and 54). Only the game program's park map has it.

#include "app/SceneRecords.h"
#include "core3/Action.h"
#include "core3/MathTypes.h"
#include "park/board/ParkBoardStrategyBase.h"
#include "sfgfx/Mouse.h"
#include "story/dialogue/DialogContainer.h"

#include <string>

class CParkScreen;
class CNewPlayerScreen;

class CDialogsStrategy : public CParkBoardStrategyBase, public Core::CActionWorker {
public:
    explicit CDialogsStrategy(Core::THolder<CParkScreen> parkScreen);
    ~CDialogsStrategy() override;

    void OnAllStarted() override;
    std::list<int> GetEvents() override;
    void OnEvent(int id, CParkBoardValueData* data) override;
    void OnRejected() override;
    void Update(const float& dt) override;
    bool Init() override;

    Core::THolder<CDialogContainer> GetDialogPanel() const { return m_dialogPanel; }
    bool IsDialogueRunning() const { return m_dialogueRunning; }

private:
    void PlayStoryDialogue(std::string id, bool unused);
    void RequestDialogue(std::string id, Core::Vector2 position);
    void QueueAreaDialogue(const std::string& id, const Core::Vector2& position);
    void RunStoryCheck();
    void PollStoryCheck();
    void CheckFinalDialogue();
    void ShowIdleHint();
    void StartIntroPan();
    void PlayStoryDialogue5();
    void ShowQuestCompletedBanner();
    void CreateNameEntryScreen();

    void OnDialogClosed(AD::Dialog dialog);
    void OnLineAction(AD::DialogAction action, Core::THolder<CCharacter> figure);
    void OnFigureShown(bool shown);
    void OnNameEntryClosed(Core::THolder<Core::UI::CControlBase> screen);
    void OnPlayButtonClick(
        Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position, sf::Mouse::Button button);

    void Send(int id, CParkBoardValueData data);
    Core::THolder<Core::UI::CControlBase> Ui() const;
    Core::THolder<Core::UI::CControlBase> PlayButton() const;

    float m_idleTimer = -1.0f;
    Core::CActionWorker m_extraWorker;
    bool m_figureShown = false;
    bool m_introPending = true;
    Core::THolder<CParkScreen> m_parkScreen;
    Core::THolder<CDialogContainer> m_dialogPanel;
    Core::THolder<CNewPlayerScreen> m_nameEntryScreen;
    bool m_introPanStarted = false;
    bool m_savedUiEnabled = true;
    bool m_dialogueRunning = false;
    bool m_storyIdleSent = false;
    bool m_obstaclesSettled = false;
    std::string m_pendingDialogue;
    Core::THolder<Core::CContainer> m_hintArrow;
};
