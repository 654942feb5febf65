# Lists a gtest program's tests after each build and writes the ctest
# entries that run them: one entry per suite, one program start each, since
# starting the program costs more than most tests (several times more under
# the sanitizers). Suites named in SPLIT run in entries of the given number
# of tests, so that no entry runs long; an entry of a single test is named
# after the test. Tests named in EXCLUDE are not run.
#
# Run as: cmake -DARGS_FILE=<file> -P gtest_groups.cmake, where the file sets
#   TEST_EXECUTABLE  the program
#   WORKING_DIR      where it runs
#   OUT_FILE         the ctest file written
#   ENVIRONMENT      the entries' environment (a list of NAME=VALUE)
#   EXCLUDE          full test names left out
#   SPLIT            pairs: suite, tests per entry
#   LIST_TIMEOUT     seconds the listing may take
include(${ARGS_FILE})

execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests
  WORKING_DIRECTORY ${WORKING_DIR}
  TIMEOUT ${LIST_TIMEOUT}
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "listing the tests of ${TEST_EXECUTABLE} failed (${rc}):\n${listing}\n${errors}")
endif()

# The listing: "Suite." on a line of its own, then "  Test" lines; a
# parameterised or typed one carries a "  # ..." comment after its name.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "  #.*" "" line "${line}")
  if(line MATCHES "^  ([^ ]+)")
    if(suite STREQUAL "")
      message(FATAL_ERROR "a test before any suite in the listing: ${line}")
    endif()
    set(name "${suite}.${CMAKE_MATCH_1}")
    list(FIND EXCLUDE "${name}" excluded)
    if(excluded EQUAL -1)
      list(APPEND "tests_${suite}" "${name}")
    endif()
  elseif(line MATCHES "^([^ ]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    list(APPEND suites "${suite}")
  elseif(NOT line STREQUAL "" AND NOT line MATCHES "^Running main")
    message(FATAL_ERROR "unexpected line in the test listing: ${line}")
  endif()
endforeach()
if(suites STREQUAL "")
  message(FATAL_ERROR "${TEST_EXECUTABLE} lists no tests")
endif()

set(env "")
foreach(e IN LISTS ENVIRONMENT)
  string(APPEND env " [==[${e}]==]")
endforeach()

set(out "# Written by gtest_groups.cmake after each build of ${TEST_EXECUTABLE}.\n")
set(entries 0)
function(add_entry name tests)
  list(JOIN tests ":" filter)
  string(APPEND out "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${filter}]==])\n")
  string(APPEND out "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKING_DIR}]==] ENVIRONMENT${env})\n")
  set(out "${out}" PARENT_SCOPE)
  math(EXPR entries "${entries} + 1")
  set(entries ${entries} PARENT_SCOPE)
endfunction()

foreach(suite IN LISTS suites)
  set(tests ${tests_${suite}})
  list(LENGTH tests count)
  if(count EQUAL 0)
    continue()
  endif()
  list(FIND SPLIT "${suite}" at)
  if(at EQUAL -1)
    add_entry("${suite}" "${tests}")
    continue()
  endif()
  math(EXPR at "${at} + 1")
  list(GET SPLIT ${at} per)
  set(part 0)
  while(tests)
    set(chunk "")
    foreach(i RANGE 1 ${per})
      if(NOT tests)
        break()
      endif()
      list(POP_FRONT tests t)
      list(APPEND chunk "${t}")
    endforeach()
    math(EXPR part "${part} + 1")
    if(per EQUAL 1)
      add_entry("${chunk}" "${chunk}")
    else()
      add_entry("${suite}-part${part}" "${chunk}")
    endif()
  endwhile()
endforeach()

file(WRITE "${OUT_FILE}.new" "${out}")
file(RENAME "${OUT_FILE}.new" "${OUT_FILE}")
message(STATUS "${entries} test entries for ${TEST_EXECUTABLE}")
