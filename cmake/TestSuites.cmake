# Run by ctest before it runs anything (see md3_add_test in tests/CMakeLists.txt): lists the test
# program's tests and registers one ctest test per GoogleTest suite, which runs that suite's tests in
# one process. Inputs: MD3_EXE (the program), MD3_DIR (its working folder), MD3_TARGET (its name),
# MD3_PROPERTIES (extra test properties as a list of name/value pairs), MD3_LAUNCHER (a program each
# suite's process is started through, given the test program and its arguments; empty for none),
# MD3_LONGEST (suites that start before the other long ones and may take longer), MD3_LONGER (suites that
# start after those, before the other long ones) and MD3_SHARDS (pairs of a suite and the number of
# processes its tests are dealt out to).
if(NOT EXISTS "${MD3_EXE}")
  add_test("${MD3_TARGET}_NOT_BUILT" "${MD3_TARGET}_NOT_BUILT")
  return()
endif()
execute_process(COMMAND "${MD3_EXE}" --gtest_list_tests
  WORKING_DIRECTORY "${MD3_DIR}" TIMEOUT 60
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(WARNING "${MD3_TARGET}: listing its tests failed (${result}): ${errors}")
  add_test("${MD3_TARGET}_CANNOT_LIST" "${MD3_EXE}" --gtest_list_tests)
  return()
endif()
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite line is its name and a dot, at the start of the line, maybe followed by a comment
  # ("Suite.  # TypeParam = int"); the suite's tests follow it, indented.
  if(line MATCHES "^([A-Za-z_0-9/]+)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "^DISABLED_")
      continue()
    endif()
    list(FIND MD3_SHARDS "${suite}" sharded)
    if(sharded GREATER -1)
      math(EXPR at "${sharded} + 1")
      list(GET MD3_SHARDS ${at} count)
      math(EXPR last "${count} - 1")
      list(FIND MD3_LONGEST "${suite}" longest)
      list(FIND MD3_LONGER "${suite}" longer)
      foreach(index RANGE ${last})
        add_test("${suite}/${index}" ${MD3_LAUNCHER} "${MD3_EXE}" "--gtest_filter=${suite}.*")
        set_tests_properties("${suite}/${index}" PROPERTIES WORKING_DIRECTORY "${MD3_DIR}" ${MD3_PROPERTIES}
          ENVIRONMENT "GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${index}")
        if(longest GREATER -1)
          set_tests_properties("${suite}/${index}" PROPERTIES COST 2000 TIMEOUT 2700)
        elseif(longer GREATER -1)
          set_tests_properties("${suite}/${index}" PROPERTIES COST 1500)
        endif()
      endforeach()
      continue()
    endif()
    add_test("${suite}" ${MD3_LAUNCHER} "${MD3_EXE}" "--gtest_filter=${suite}.*")
    set_tests_properties("${suite}" PROPERTIES WORKING_DIRECTORY "${MD3_DIR}" ${MD3_PROPERTIES})
    list(FIND MD3_LONGEST "${suite}" longest)
    list(FIND MD3_LONGER "${suite}" longer)
    if(longest GREATER -1)
      set_tests_properties("${suite}" PROPERTIES COST 2000 TIMEOUT 2700)
    elseif(longer GREATER -1)
      set_tests_properties("${suite}" PROPERTIES COST 1500)
    endif()
  endif()
endforeach()
