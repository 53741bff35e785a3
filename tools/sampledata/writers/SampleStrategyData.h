#pragma once
// What the hidden-object scene's hint, interactive-item and bonus-goal strategies read of the sample data:
// the bonus-goal table, the hint's flight paths, the interactive items' definitions, and the video that
// the camera item of the scene "SuvenirShop" plays.

#include <filesystem>

struct GameDatabase;

namespace SampleData {

// "Images/Videos/IItems/old_camera.ogg": the camera item's reaction, colour left and alpha right.
inline constexpr const char* kInteractiveVideoPath = "Images/Videos/IItems/old_camera.ogg";

// Adds the bonus-goal table (twenty goals, one per rule), the paths "HintMove" and "HintMove2" and the
// definitions of the interactive items "revolver" (scene animation), "old_camera" (video) and
// "gramophone", "scale" and "turnstile" (a target shown for each movable placed).
void AddSampleStrategyData(GameDatabase& db);

// Writes output/kInteractiveVideoPath: a second of a picture that grows from the middle, its grey mask
// beside it. False when the video cannot be encoded or written.
bool WriteSampleInteractiveVideo(const std::filesystem::path& output);

} // namespace SampleData
