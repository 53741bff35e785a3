# md3_generate_anims(<prefix> OUT <dir> BASES <bases.anim> TABLES <family>/<table>.anim...)
#
# Runs the generator of the scene classes over the tables; the family of a table is the folder it lies
# in, below the folder of the bases file (menus, minigames/lock), or the folder's name for a table
# outside it. Sets in the caller's scope:
#   <prefix>_GAME_SOURCES         sources of the classes of both programs, and of the resource folders
#   <prefix>_GAME_ONLY_SOURCES    sources of the classes marked game (the game program's own)
#   <prefix>_SCREENSAVER_SOURCES  sources of the classes marked screensaver
#   <prefix>_INDEX_SOURCES        the list of all generated folders (index/FolderIndex.h), for tests
#   <prefix>_HEADERS              the generated headers
#   <prefix>_INCLUDE_DIR          the folder to add to the include path ("anims/<family>/<Key>.h")
#   <prefix>_GAME_INCLUDE_DIR     the folder of the game program's own headers, added after it
#   <prefix>_SCREENSAVER_INCLUDE_DIR  the same for the screensaver program
# The set of generated files follows from the tables, so CMake configures again when a table or the
# generator changes; the build reruns the generator, which rewrites only the files whose text changed.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(MD3_ANIMS_GENERATOR ${CMAKE_CURRENT_LIST_DIR}/generator/generate_anims.py)

function(md3_generate_anims prefix)
  cmake_parse_arguments(G "" "OUT;BASES" "TABLES" ${ARGN})
  set(family_args)
  set(families)
  get_filename_component(bases_dir ${G_BASES} ABSOLUTE)
  get_filename_component(bases_dir ${bases_dir} DIRECTORY)
  foreach(table IN LISTS G_TABLES)
    get_filename_component(abs ${table} ABSOLUTE)
    get_filename_component(dir ${abs} DIRECTORY)
    # The family is the table's folder below the folder of the bases (minigames/lock), or else the
    # folder's own name.
    file(RELATIVE_PATH family ${bases_dir} ${dir})
    if(family STREQUAL "" OR family MATCHES "^\\.\\.")
      get_filename_component(family ${dir} NAME)
    endif()
    if(NOT family IN_LIST families)
      list(APPEND families ${family})
    endif()
    list(APPEND tables_of_${family} ${abs})
    list(APPEND all_tables ${abs})
  endforeach()
  foreach(family IN LISTS families)
    list(APPEND family_args --family ${family} ${tables_of_${family}})
  endforeach()
  get_filename_component(bases ${G_BASES} ABSOLUTE)
  set(command ${Python3_EXECUTABLE} ${MD3_ANIMS_GENERATOR} --bases ${bases} --out ${G_OUT} ${family_args})

  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${all_tables} ${bases} ${MD3_ANIMS_GENERATOR})
  execute_process(COMMAND ${command} --list
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The scene class tables have errors:\n${errors}")
  endif()

  string(REPLACE "\n" ";" lines "${listing}")
  set(game)
  set(game_only)
  set(screensaver)
  set(headers)
  set(index)
  foreach(line IN LISTS lines)
    if(line MATCHES "^header:(.*)$")
      list(APPEND headers ${CMAKE_MATCH_1})
    elseif(line MATCHES "^game:(.*)$")
      list(APPEND game ${CMAKE_MATCH_1})
    elseif(line MATCHES "^gameonly:(.*)$")
      list(APPEND game_only ${CMAKE_MATCH_1})
    elseif(line MATCHES "^screensaver:(.*)$")
      list(APPEND screensaver ${CMAKE_MATCH_1})
    elseif(line MATCHES "^index:(.*)$")
      list(APPEND index ${CMAKE_MATCH_1})
    endif()
  endforeach()

  set(stamp ${G_OUT}/generated.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    BYPRODUCTS ${game} ${game_only} ${screensaver} ${index} ${headers} ${G_OUT}/waiting.txt
    COMMAND ${command} --stamp ${stamp}
    DEPENDS ${all_tables} ${bases} ${MD3_ANIMS_GENERATOR}
    COMMENT "Generating scene classes (${prefix})"
    VERBATIM)
  add_custom_target(${prefix}_generate DEPENDS ${stamp})

  set(${prefix}_GAME_SOURCES ${game} PARENT_SCOPE)
  set(${prefix}_GAME_ONLY_SOURCES ${game_only} PARENT_SCOPE)
  set(${prefix}_SCREENSAVER_SOURCES ${screensaver} PARENT_SCOPE)
  set(${prefix}_INDEX_SOURCES ${index} PARENT_SCOPE)
  set(${prefix}_HEADERS ${headers} PARENT_SCOPE)
  set(${prefix}_INCLUDE_DIR ${G_OUT} PARENT_SCOPE)
  set(${prefix}_GAME_INCLUDE_DIR ${G_OUT}/game PARENT_SCOPE)
  set(${prefix}_SCREENSAVER_INCLUDE_DIR ${G_OUT}/screensaver PARENT_SCOPE)
endfunction()

# md3_anims_program_library(<target> <shared library> <include dir> <sources...>)
#
# The library of one program's own classes: its sources and its header folder, over the library of the
# classes of both programs. Without sources (no class of the tables is that program's alone) it is an
# interface library that only forwards the shared one.
function(md3_anims_program_library target shared include_dir)
  if(ARGN)
    add_library(${target} STATIC ${ARGN})
    target_include_directories(${target} PUBLIC ${include_dir})
    target_link_libraries(${target} PUBLIC ${shared})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_dir})
    target_link_libraries(${target} INTERFACE ${shared})
  endif()
endfunction()
