#pragma once
// The screen in which every puzzle minigame is played. StartGame creates the minigame core for a type
// and level in a fresh container; the screen then drives the core every frame, forwards the mouse to
// it, frames it with the back and reset buttons, the help text and the money counter, asks before it
// leaves or resets, and runs the end of the level: the lost dialog (retry or exit), and on a win the
// reward dialog and the records in the player's profile (MiniGameScreenEnd.cpp).

#include "anims/minigames/common/MiniGameScreenParent.h"
#include "anims/story/QuestList.h"
#include "core3/RandomMusicPlayer.h"
#include "minigames/core/MiniGameCoreBase.h"
#include "minigames/framework/LooseScreen.h"
#include "screens/CardsPopupScreen.h"
#include "screens/ConfirmScreen.h"
#include "ispy/strategies/QuestsStrategy.h"
#include "story/quests/QuestScreen.h"
#include "story/dialogue/DialogContainer.h"
#include "story/rewards/RewardScreen.h"
#include "story/TutorShow.h"
#include "story/TutorialScreen.h"
#include "anims/menus/ControlPlace.h"
#include "sfgfx/Mouse.h"

#include <string>

struct PuzzleLevelState;

class CMiniGameScreen : public Anims::CMiniGameScreenParent {
public:
    // A new top-level screen on the screen stack, initialised and attached.
    static Core::THolder<CMiniGameScreen> Create();

    CMiniGameScreen();
    ~CMiniGameScreen() override;

    // Creates the core of the type for the level. False, logged, when the type has no core or the
    // level's record does not make a board: the screen then holds no core and the caller drops it.
    bool StartGame(int type, int level);

    void OnAttached() override;
    void OnUpdate(const float& dt) override;
    void Update(const float& dt) override;
    void OnMouseDown(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnMouseUp(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnClick(const Core::Vector2& position, sf::Mouse::Button button) override;
    void OnClosed() override;
    void OnChildScreenClosed(Core::THolder<Core::UI::CControlBase> closedScreen) override;
    // Takes the visit's puzzle token (the one held by the puzzle selection, or one of the profile's).
    void OnShown() override;
    // The cheat keys: '1' to '8' restart at that level, 'w' wins, 't' takes a token.
    void OnTextEntered(wchar_t character) override;

    void OnScreenClick(Core::THolder<Core::UI::CControlBase> control);
    void OnBackClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);
    void OnResetClicked(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);
    void OnCoreMessage(std::string name, Core::Vector2 position);
    // The scroll's "OpenAll": the tutorial book over the screen at the page of the tutorial on show.
    void OnTutorialOpenAll(Core::THolder<Core::UI::CControlBase> sender, const Core::Vector2& position,
        sf::Mouse::Button button);
    // The quest window over the screen for a core's request: the quest of that key, near the position.
    void ShowQuestWindow(const std::string& name, Core::Vector2 position);

    // "{0}_{1}": the name of the minigame entry of the core's type and the core's level.
    std::wstring GetLevelKey() const;

    // ---- the end of a level (MiniGameScreenEnd.cpp) ----
    void OnLost(bool lost);
    void SkipLevel();
    void StartWin();
    // The dialogue of a level's first win, when the story holds it and it has not been played yet; its
    // end opens the reward.
    void PlayWinDialogue();
    void OnWinDialogueFinished(AD::Dialog dialog);
    void ScheduleRewardScreen();
    void ShowRewardScreen();
    void OnRewardContinue(std::string text, int amount);
    void RecordWin();
    void FadeOutFader();
    // Back to the screen below, else to the puzzle selection while tokens remain, else to the main menu
    // or the park.
    void Leave();

    Core::THolder<CMiniGameCoreBase> GetCore() const { return m_core; }
    Core::THolder<CLooseScreen> GetLostScreen() const { return m_lostScreen; }
    Core::THolder<CRewardScreen> GetRewardScreen() const { return m_rewardScreen; }
    Core::THolder<CQuestScreen> GetQuestScreen() const { return m_questScreen; }
    Core::THolder<CConfirmScreen> GetExitConfirm() const { return m_exitConfirm; }
    Core::THolder<CConfirmScreen> GetResetConfirm() const { return m_resetConfirm; }
    bool IsWinStarted() const { return m_winStarted; }
    Core::THolder<CTutorShow> GetTutorShow() const { return m_tutorShow; }
    Core::THolder<CTutorialScreen> GetTutorialScreen() const { return m_tutorialScreen; }
    Core::THolder<ISpy::CQuestsStrategy> GetQuestPanel() const { return m_questPanel; }
    bool IsDialogueAfterWin() const { return m_dialogueAfterWin; }
    Core::THolder<CDialogContainer> GetWinDialogue() const { return m_dialogue; }
    const std::string& GetDialogueKey() const { return m_dialogueKey; }

private:
    PuzzleLevelState& LevelResult() const;
    void SetFrameButtonsEnabled(bool enabled);
    // Opens a dialog of that kind over this screen with the rubber effect; its closing comes to
    // OnChildScreenClosed.
    template <class T> Core::THolder<T> OpenOver();

    bool m_winStarted = false;
    Core::THolder<CMiniGameCoreBase> m_core;
    Core::THolder<CConfirmScreen> m_resetConfirm;
    Core::THolder<CConfirmScreen> m_exitConfirm;
    Core::THolder<CLooseScreen> m_lostScreen;
    Core::THolder<CRewardScreen> m_rewardScreen;
    Core::THolder<CQuestScreen> m_questScreen;
    Core::THolder<CCardsPopupScreen> m_cardsPopup;
    bool m_solvedBefore = false;
    Core::THolder<CTutorShow> m_tutorShow;
    Core::THolder<CTutorialScreen> m_tutorialScreen;
    Core::THolder<Anims::CControlPlace> m_tutorialPlace;
    Core::THolder<CDialogContainer> m_dialogue;
    bool m_dialoguePlaying = false;
    bool m_savedInputBlocked = false;
    bool m_dialogueAfterWin = false;
    std::string m_dialogueKey;
    // The quest list of the left side: the quests strategy on "QuestList", without a board.
    Core::THolder<ISpy::CQuestsStrategy> m_questPanel;
    CRandomMusicPlayer m_music;
    bool m_leaving = false;
    bool m_tokenTaken = false;
};
