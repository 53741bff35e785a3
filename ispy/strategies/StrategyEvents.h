#pragma once
// Board event ids that only a few strategies send and receive (the board's shared ids are in
// ispy/board/BoardEvents.h). Kept in a namespace of their own, so that strategies declaring the same
// id under their own name do not clash.

namespace ISpy::StrategyEvent {

inline constexpr int HintRecharged = 17; // the hint button is ready again
inline constexpr int SceneStarted = 23; // the scene is ready (queued by the game screen)
inline constexpr int SpecialItemClicked = 25; // a quest or clutter special item was clicked
inline constexpr int TutorialHidden = 35; // value: the hidden tutorial's id
inline constexpr int FishTutorialClosed = 37;
inline constexpr int FishHit = 38; // object: the rainbow fish
inline constexpr int FishRequest = 42; // name "start" or empty; position: the fish
inline constexpr int ItemGlow = 44; // object: the item to mark with the hint glow
inline constexpr int HintCursor = 54; // value 1: the hint cursor is on; -1: off
inline constexpr int ActivateBonusGoal = 68;
inline constexpr int BlockTargetCompletion = 70;

} // namespace ISpy::StrategyEvent
