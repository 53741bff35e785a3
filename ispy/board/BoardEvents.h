#pragma once
// The vocabulary of the hidden-object board: event ids, board states, pause reasons and dispatch
// filter modes. Ids that only one strategy sends and receives are declared beside that strategy; the
// board treats every id alike.

namespace ISpy {

enum BoardEvent : int {
    BE_None = 0,
    BE_AnyEvent = 1, // subscription value: receive every event after its own subscribers; never sent
    BE_SceneClick = 3,
    BE_ItemFound = 4,
    BE_ObjectRemoved = 5,
    BE_HelpStep = 7,
    BE_HintShown = 8,
    BE_MissClick = 9,
    BE_GemFound = 10,
    BE_LockedObjectClicked = 11,
    BE_PuzzleTaken = 12,
    BE_HintPressed = 13,
    BE_ChainEnded = 14,
    BE_CardPicked = 15,
    BE_LevelComplete = 16,
    BE_GoldEarned = 18,
    BE_CardCompleted = 19,
    BE_HudClick = 20,
    BE_CardMissed = 21,
    BE_CollectAnyItem = 22,
    BE_LevelStarted = 23, // the scene is ready: sent by the game screen 0.2 s after play starts
    BE_HintUsed = 24,
    BE_SpeedyBonus = 26,
    BE_ChainBonus = 27,
    BE_MouseMove = 28,
    BE_HintChoice = 29,
    BE_HintChoiceEnd = 30,
    BE_CompleteBonus = 31,
    BE_SprintStart = 32,
    BE_LevelFinished = 33,
    BE_GoldFound = 34,
    BE_PuzzleFound = 36,
    BE_Tutorial = 40,
    BE_CloseTutorial = 41,
    BE_InteractiveClicked = 43,
    BE_HelpClick = 45,
    BE_QuestRewardItem = 46,
    BE_FinishQuest = 48,
    BE_BonusGoalAchieved = 49,
    BE_InteractiveUsed = 50,
    BE_FishHint = 51,
    BE_CollectGem = 52,
    BE_PuzzleTokensEarned = 53,
    BE_CarryStarted = 55,
    BE_CarryEnded = 56,
    BE_SprintTimeForward = 57,
    BE_BrokenItemFound = 58,
    BE_PanelGoalCompleted = 59,
    BE_CardItemsShown = 60,
    BE_MenuOpened = 61,
    BE_MenuClosed = 62,
    BE_TutorialObjectClicked = 63,
    BE_MouseUp = 64,
    BE_NetbookModeChanged = 66,
    BE_FishTargetTaken = 67,
    BE_ResetBonus = 69,
};

enum BoardState : int {
    BS_None = 0, // constructed
    BS_Play = 1, // play runs
    BS_Win = 2, // all goals are done
    BS_Lost = 3, // the seek-and-sprint time ran out
};

// Bits of the board's pause word.
enum BoardPause : int {
    BP_BoardActions = 1, // holds the board's own action queue
    BP_Help = 2, // only the board help strategy is updated
    BP_Input = 4, // the game screen holds normal mouse input
    BP_Reserved8 = 8, // set together with the others by the help pause
    BP_Hint = 32, // the hint button is held
    BP_Fish = 128, // holds the fish action queue
    BP_HelpPause = 47, // the board help strategy's pause: 1 + 2 + 4 + 8 + 32
    BP_LevelEnd = 36, // the end of a level: 4 + 32
};

// Who receives events (CISpyBoard::SetDispatchFilter).
enum BoardDispatchFilter : int {
    BF_All = 0,
    BF_CarryOnly = 1, // only the interactive item, shopper cards, rainbow fish and coins strategies
};

// Strategy names the board compares.
inline constexpr const char* kBoardHelpStrategyName = "BoardHelpStrategy";
inline constexpr const char* kInteractiveItemStrategyName = "InteractiveItemStrategy";
inline constexpr const char* kShopperCardsStrategyName = "ShopperCardsStrategy";
inline constexpr const char* kRainbowFishStrategyName = "RainbowFishStrategy";
inline constexpr const char* kCoinsStrategyName = "CoinsStrategy";

} // namespace ISpy
