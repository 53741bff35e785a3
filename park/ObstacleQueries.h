#pragma once
// Minimal stand-in of the obstacle queries of the park's obstacles, to be completed (and taken over)
// with the park obstacles: whether an obstacle of the park map is cleared in the current profile.

// Obstacle numbers count from 0 (the game database's obstacle list). An obstacle is cleared when its
// progress in the profile's short list 6 equals its target or 1000; a number outside the lists is not
// cleared.
bool IsObstacleCleared(int obstacle);
