#pragma once
// The obstacle rules of the park map that the park, the hidden-object game, the dialogues and the rail road
// share: whether an obstacle is cleared, whether the player may start clearing it, and what clearing it
// opens. Obstacle numbers count from 0 (the game database's obstacle list).

// The obstacle's progress in the profile's short list 6 equals its target or 1000; a number outside the
// lists is not cleared.
bool IsObstacleCleared(int obstacle);

// One of its unlock entries has been granted (entry 3 does not count for obstacle 10); obstacle 11 also
// needs "CastleUpgradePack2_3" applied or obstacle 6 cleared.
bool CanClearObstacle(int obstacle);

// Opens the obstacle's scene and grants its unlock entries, whose names join the profile's unlock
// summaries; unless keepTexts the summaries are emptied first.
void ApplyObstacleRewards(int obstacle, bool keepTexts);
