# Unity builds (MD3_UNITY in the top CMakeLists.txt): each target compiles its C++ sources in batches, one
# compiler run per batch. The batch sources are written here rather than by CMake's own UNITY_BUILD, because
# CMake's include each source by its absolute path: a clone in another folder then preprocesses every
# batch again before ccache finds its result. Ours include each source by its path under the source root
# (generated sources by their path from the batch), so the batch text is the same in every clone and
# ccache's direct mode hits.
#
# Sources of a batch share their file-local names: two anonymous-namespace helpers, constants, `using`
# aliases or macros of one name in one batch stop its compile with a redefinition or an ambiguity. To find
# the sources behind such an error: the failing object is <target>.dir/Unity/batch_<n>.cpp.o, and that
# file lists its sources in order; the error names the two sources and lines. Give one of the names a
# spelling of its own file; where that is awkward, add the source below (one line), or its folder to
# MD3_UNITY_OWN_FOLDERS.
#
# Sources that compile on their own instead of in a batch, by their path under the source root. Each entry
# applies wherever the source is compiled, in every target. Sources marked SKIP_UNITY_BUILD_INCLUSION (the
# generated build paths of the test programs, which differ per clone) compile on their own as well.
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
  tests/core3/ImageWriter.cpp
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
  tests/anims/hidden_object/HiddenObjectScenesTest.cpp
  tests/anims/story/StoryScenesTest.cpp
  tests/game_main/ParkProgramTest.cpp
  tests/game_main/PlaythroughTest.cpp
  tests/minigames/VizezuzevEdavirTest.cpp
  tests/ispy/screens/GameScreenWindowTest.cpp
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

# Folders whose sources share many file-local names (delegate aliases, profile helpers): their sources
# compile on their own, in every target, until those names differ.
set(MD3_UNITY_OWN_FOLDERS
  screens
  screens/story
  bonus
  ispy/screens
  ispy/strategies
  park/decor
  minigames/framework
)

# Writes the batches of one target and compiles them instead of the sources they include. Each source
# is decided alike in every target that compiles it (batched or on its own), since the property that
# takes it out of the target's own compile (HEADER_FILE_ONLY) belongs to the folder, not the target.
function(md3_unity_target target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
    return()
  endif()
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  get_target_property(sources ${target} SOURCES)
  set(by_folder OFF)
  if(target IN_LIST MD3_UNITY_FOLDER_TARGETS)
    set(by_folder ON)
  endif()
  set(batch_dir ${binary_dir}/CMakeFiles/${target}.dir/Unity)

  set(groups)
  set(batched)
  set(count 0)
  set(batch 0)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.(cpp|cc|cxx)$")
      continue()
    endif()
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${source_dir})
    if(source IN_LIST batched)
      continue()
    endif()
    get_source_file_property(skip ${source} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    file(RELATIVE_PATH under_root ${CMAKE_SOURCE_DIR} ${source})
    get_filename_component(folder ${under_root} DIRECTORY)
    if(under_root IN_LIST MD3_UNITY_OWN_SOURCES OR folder IN_LIST MD3_UNITY_OWN_FOLDERS)
      continue()
    endif()
    if(by_folder)
      string(MAKE_C_IDENTIFIER "${folder}" group)
    else()
      if(count EQUAL MD3_UNITY_BATCH)
        math(EXPR batch "${batch} + 1")
        set(count 0)
      endif()
      math(EXPR count "${count} + 1")
      set(group ${batch})
    endif()
    if(NOT group IN_LIST groups)
      list(APPEND groups ${group})
      # A fixture in an anonymous namespace is only worth a warning in a header, not in an included source.
      string(CONCAT content_${group} "// Generated: sources of ${target} compiled in one run.\n"
        "#if defined(__GNUC__) && !defined(__clang__)\n#pragma GCC diagnostic ignored \"-Wsubobject-linkage\"\n#endif\n")
    endif()
    # Sources of the tree by their path under the source root (an include directory of every target),
    # generated ones by their path from the batch.
    file(RELATIVE_PATH relative ${CMAKE_BINARY_DIR} ${source})
    if(relative MATCHES "^\\.\\./")
      set(relative ${under_root})
    else()
      file(RELATIVE_PATH relative ${batch_dir} ${source})
    endif()
    string(APPEND content_${group} "#include \"${relative}\"\n")
    list(APPEND batched ${source})
  endforeach()
  if(NOT batched)
    return()
  endif()

  set_source_files_properties(${batched} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  foreach(group IN LISTS groups)
    file(GENERATE OUTPUT ${batch_dir}/batch_${group}.cpp CONTENT "${content_${group}}")
    target_sources(${target} PRIVATE ${batch_dir}/batch_${group}.cpp)
  endforeach()
endfunction()

function(md3_unity_folder dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    md3_unity_target(${target})
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    md3_unity_folder(${subdir})
  endforeach()
endfunction()

if(MD3_UNITY)
  md3_unity_folder(${CMAKE_SOURCE_DIR})
endif()
