# Imported targets for the Debian packages the project links. Each is found once here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(utf8cpp REQUIRED) # target: utf8cpp

find_package(SFML 2.5 REQUIRED COMPONENTS system window audio graphics)

pkg_check_modules(TINYXML REQUIRED IMPORTED_TARGET tinyxml)
pkg_check_modules(THEORA REQUIRED IMPORTED_TARGET ogg theoradec vorbis)
pkg_check_modules(THEORAENC REQUIRED IMPORTED_TARGET ogg theoraenc) # the video writer (tests, sample data)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
find_package(JPEG REQUIRED)
find_package(OpenGL REQUIRED)
find_package(X11 REQUIRED)
# The monitor list (the screensaver fits its picture to the primary monitor).
if(NOT TARGET X11::Xrandr)
  message(FATAL_ERROR "libXrandr was not found: install libxrandr-dev")
endif()
# The tests of the game program play it through the X server's test input.
if(MD3_TESTS AND NOT TARGET X11::Xtst)
  message(FATAL_ERROR "libXtst was not found: install libxtst-dev")
endif()

find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(stb INTERFACE)
target_include_directories(stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

find_path(RAPIDXML_INCLUDE_DIR rapidxml.hpp PATH_SUFFIXES rapidxml REQUIRED)
add_library(rapidxml INTERFACE)
target_include_directories(rapidxml SYSTEM INTERFACE ${RAPIDXML_INCLUDE_DIR})

find_path(LOKI_INCLUDE_DIR loki/TypeManip.h REQUIRED)
add_library(loki INTERFACE)
target_include_directories(loki SYSTEM INTERFACE ${LOKI_INCLUDE_DIR})
