#pragma once
// What the park's upgrades, obstacles and castle read of the sample data: the upgrade definitions (the
// carousel and the castle's five parts), the unlock table, the first obstacle, the castle prices, and the
// carousel's third look, a looping clip.

#include <filesystem>

struct GameDatabase;

namespace SampleData {

// "Images/Videos/CarouselSpin.ogg": the carousel's third look, colour above its grey mask.
inline constexpr const char* kCarouselVideoPath = "Images/Videos/CarouselSpin.ogg";

// The carousel (id 0, bought at a level from 1 to 3 in a new profile, available with unlock entry 0), the
// castle parts 30 to 34 (each unlocked by completing the one before), the tour train (id 21, available
// with entry 5), six unlock entries (the scenes a new player starts with, then the areas that open the
// others, "TicketBooth" last), obstacle 0 ("Obstacle_01" on the map, four scenes to clear, opened by
// entry 0, opening entries 1 and 3), obstacle 2 ("Obstacle_03", two scenes, opened by entry 1, opening
// entry 4), obstacle 10 ("Obstacle_011", the tour train's track, two scenes, opened by entry 1, opening
// entry 5), obstacles 1 and 3 to 9 left empty (not on the map, nothing to clear),
// and fifteen castle prices.
void AddSampleParkUpgrades(GameDatabase& db);

// Writes kCarouselVideoPath. False when the clip cannot be encoded or written.
bool WriteSampleParkUpgradeVideo(const std::filesystem::path& output);

} // namespace SampleData
