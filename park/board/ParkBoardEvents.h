#pragma once
// The park board's event ids and block flags. Strategies never call each other: they send these ids with
// a CParkBoardValueData payload through the board. Positions are screen coordinates for the park screen's
// own mouse events (2, 3, 5, 7, 9), camera coordinates (origin at the map centre) for the events the map
// camera forwards (4, 6, 8, 41, 44, 49, 50) and map-scene coordinates (origin at the map's top-left
// corner) for the scroll requests (10, 11).

namespace ParkEvents {

enum EParkBoardEvent : int {
    All = 1, // subscription to every event; never sent
    MapMouseDown = 2, // position (screen): pressed on the map
    InterfaceMouseDown = 3, // position (screen): pressed on the visible interface
    CameraMouseDown = 4, // position (camera): pressed on the map
    MapMouseUp = 5, // position (screen): released
    CameraMouseUp = 6, // position (camera): released on the map
    MapMouseMove = 7, // position (screen): moved over the map
    CameraMouseMove = 8, // position (camera): moved over the map
    InterfaceMouseMove = 9, // position (screen): moved over the interface
    ScrollTo = 10, // position (map scene) or object; bool: keep following; real: duration factor
    JumpTo = 11, // position (map scene)
    Follow = 12, // text (object name) or object; empty: stop following
    ObjectLeave = 13, // object, position: the pointer left a map object
    ObjectEnter = 14, // object, position: the pointer entered a map object
    ObjectClick = 15, // object, position: a map object was clicked
    Unused16 = 16,
    CameraAtRest = 17, // a tween ended or a glide came to rest
    UpgradePanelOpens = 18, // text: upgrade name
    UpgradePanelClosed = 19, // text: upgrade name, or bool true for the castle upgrade panel
    UpgradeLevelChanged = 20, // text: upgrade name; int: new level
    UpgradesChanged = 21,
    RecheckUnlocking = 22,
    ObstacleCleared = 23,
    NetbookModeChanged = 24,
    Trigger = 25, // int (trigger id) or text, position: a tutorial or dialogue trigger
    StartTutorialsUus = 26,
    Unused27 = 27,
    DesignMode = 28, // bool: on or off; text "ignore": the camera keeps its state
    Upgrades29 = 29,
    Tutorials31 = 31,
    DialogueEnded = 32, // text: dialogue id
    DialogueStarts = 33, // text: dialogue id, upper case
    StartDialogue = 34, // text: dialogue id; bool true
    Dialogues35 = 35,
    ShowNotification = 36, // object, text
    RemoveNotification = 37, // object
    EdgeIconClicked = 38,
    Tutorials39 = 39,
    CloseTutorial = 40, // int: tutorial id
    DragStarted = 41, // position: view centre
    LeaveOverview = 42,
    EnterOverview = 43, // bool: opened by the play button
    SceneEntered = 44, // position (camera)
    QuestPanelEvent = 46,
    PopupClosed = 47, // none; for the new-area pop-up text "newAreaPopup" and int (area)
    PanelOpens = 48, // the bonus screen or the decoration panel opens
    DragMoved = 49, // position: view centre
    CameraMouseMoveTutorial = 50, // position (camera)
    TutorialObjectClick = 51, // position
    HarvestPointer = 52, // text "ToMap", position
    ToggleWalkerDebug = 53,
    MapDialogue = 54, // bool: opened or closed; text: dialogue id
    UnlockUpgrades55 = 55,
    Unused56 = 56,
    SendWalkerToObstacle = 57, // int: obstacle index; bool
    ActiveObstacleCleared = 58,
    Story59 = 59,
    LockMayHaveOpened = 60,
    SceneOpened = 61, // text: scene name (UTF-8)
    ArcadeButtonClicked = 62,
    Puzzles63 = 63,
    Obstacles64 = 64,
    WalkerReachedObstacle = 65,
};

// Bits of CParkBoard's block flags.
enum EParkBlockFlag : int {
    BlockActions = 1, // the board's own action worker stands still
    BlockAllButWalkers = 2, // only "WalkingCharacter" and "RailRoad" are updated
    BlockMapInput = 4, // mouse down, move and up on the map send nothing
    BlockTutorial = 47, // 1 | 2 | 4 | 8 | 32: a tutorial step is on screen
};

} // namespace ParkEvents
