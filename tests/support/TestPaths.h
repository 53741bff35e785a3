// Paths of this build that test programs need: the sample data folder, programs they start, folders they
// write. A test program that needs some names them with md3_test_paths (tests/CMakeLists.txt), which
// links a small generated source holding their values; its code reads them through MD3_<NAME> macros.
// Keeping the paths off the compile lines lets a clone in another folder reuse every cached object.
#pragma once

extern const char* const md3_test_path_GAME_DIR;
extern const char* const md3_test_path_SCREENSHOT_DIR;
extern const char* const md3_test_path_SAMPLE_DATA;
extern const char* const md3_test_path_SOURCE_DIR;
extern const char* const md3_test_path_IMAGE_CATALOGUE_TSV;
extern const char* const md3_test_path_FIXTURE_GENERATED;
extern const char* const md3_test_path_SCREENSAVER_SCRATCH;
extern const char* const md3_test_path_SCREENSAVER_PROGRAM;
extern const char* const md3_test_path_LSAN_SUPPRESSIONS;
extern const char* const md3_test_path_GAME_BINARY;
extern const char* const md3_test_path_GAME_LSAN_SUPPRESSIONS;
