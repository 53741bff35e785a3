# Sources that compile on their own instead of in their target's unity batch (see MD3_UNITY in the top
# CMakeLists.txt). Each entry applies wherever the source is compiled, in every folder.
#  - X11's headers define macros (None, Status, Bool, Success) that break the headers of the sources after them.
#  - Single-header libraries' implementations (stb) define the same functions in each source that holds one.
#  - Sources with file-local names (helpers, delegate aliases) that other sources of the batch use as well.
set(MD3_UNITY_OWN_SOURCES
  # X11
  platform/window/DisplayConnection.cpp
  platform/window/NativeWindow.cpp
  game_main/WindowState.cpp
  app/screensaver/OptionsWindow.cpp
  app/screensaver/PreviewWindow.cpp
  app/screensaver/X11Support.cpp
  tests/platform/window/DisplayConnectionTest.cpp
  tests/game_main/WindowStateTest.cpp
  tests/game_main/X11Windows.cpp
  tests/app/screensaver/ScreenSaverProgramTest.cpp
  tests/app/application/StartupTest.cpp
  tests/core3/RenderTestHelpers.cpp
  # stb implementations
  core3/PictureFile.cpp
  tools/sampledata/writers/FontRasteriser.cpp
  tests/game_main/ProgramPlay.cpp
  tests/app/debug/DebugOverlayTest.cpp
  tests/fuzz/SeedWriter.cpp
  # File-local names
  story/TutorialScreen.cpp
  story/map/TutorialsStrategy.cpp
  ispy/board/LevelProgresStrategy.cpp
  park/obstacles/ObstaclesStrategy.cpp
  park/screen/ParkCheatCommands.cpp
  park/upgrades/ParkCastleUpgradePanel.cpp
  park/upgrades/UpgradeParkMapStrategy.cpp
  minigames/power/PowerMoves.cpp
  minigames/rune_matching/RuneMatchingPlay.cpp
  minigames/space_saver/SpaceSaverMoves.cpp
  tools/sampledata/writers/SampleHiddenObjectKeyFrames.cpp
  tools/sampledata/writers/SampleParkKeyFrames.cpp
  tools/sampledata/writers/SampleMinigameKeyFrames.cpp
  tools/sampledata/writers/SampleMinigameBoardKeyFrames.cpp
  tools/sampledata/writers/SampleFourElementsLevels.cpp
  tools/sampledata/writers/SampleStoryKeyFrames.cpp
  tools/sampledata/writers/SampleExtrasKeyFrames.cpp
  tests/core3/LabelTest.cpp
  tests/core3/EventTest.cpp
  tests/core3/QuaternionTest.cpp
  tests/core3/GeometryTest.cpp
  tests/core3/AnimatorTest.cpp
  tests/core3/StrategiesTest.cpp
  tests/anims/park/ParkScenesTest.cpp
  tests/anims/extras/ExtrasScenesTest.cpp
  tests/ispy/board/PlacementGroupStrategyTest.cpp
  tests/ispy/cards/ShopperCardsTest.cpp
  tests/ispy/strategies/ClutterStrategyTest.cpp
  tests/ispy/strategies/CoinsGemsStrategyTest.cpp
  tests/ispy/strategies/CollectItemStrategyTest.cpp
  tests/ispy/strategies/RainbowFishStrategyTest.cpp
  tests/park/screen/ParkScreenshotTest.cpp
)

# Targets whose sources come from many folders of their own: one batch per folder, so that a folder's
# file-local names only need to differ from those of its neighbours in the same folder.
set(MD3_UNITY_FOLDER_TARGETS md3_screens)

# Folders of those targets whose sources share many file-local names (delegate aliases, profile helpers):
# their sources compile on their own until those names differ.
set(MD3_UNITY_OWN_FOLDERS
  screens
  screens/story
  bonus
  ispy/screens
  ispy/strategies
  park/decor
  minigames/framework
)

function(md3_unity_exclusions dir)
  list(TRANSFORM MD3_UNITY_OWN_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/ OUTPUT_VARIABLE sources)
  set_source_files_properties(${sources} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    md3_unity_exclusions(${subdir})
  endforeach()
endfunction()

if(MD3_UNITY)
  md3_unity_exclusions(${CMAKE_SOURCE_DIR})
  foreach(target IN LISTS MD3_UNITY_FOLDER_TARGETS)
    if(NOT TARGET ${target})
      continue()
    endif()
    get_target_property(target_dir ${target} SOURCE_DIR)
    get_target_property(target_sources ${target} SOURCES)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
    foreach(source IN LISTS target_sources)
      if(source MATCHES "\\.cpp$")
        get_filename_component(source ${source} ABSOLUTE BASE_DIR ${target_dir})
        get_filename_component(folder ${source} DIRECTORY)
        file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${folder})
        if(folder IN_LIST MD3_UNITY_OWN_FOLDERS)
          continue()
        endif()
        string(MAKE_C_IDENTIFIER "${folder}" group)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
      endif()
    endforeach()
  endforeach()
endif()
