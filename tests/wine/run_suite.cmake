# A test program run whole, as one test, whose skips stay in sight: after the program's own
# output, one line of GoogleTest's summary, "NAME: N passed, M skipped: A.B, C.D". When every test
# was skipped the line reads "NAME: all N tests skipped", which the test's SKIP_REGULAR_EXPRESSION
# turns into CTest's skipped; a program that runs no test at all fails.
#   cmake [-DEMULATOR=wine] -DPROGRAM=program -DNAME=name -P run_suite.cmake
execute_process(COMMAND ${EMULATOR} ${PROGRAM} OUTPUT_VARIABLE output ERROR_VARIABLE output
                ECHO_OUTPUT_VARIABLE ECHO_ERROR_VARIABLE RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NAME}: the test program ended with ${status}")
endif()
# Under wine the lines end with CR LF.
string(REPLACE "\r" "" output "${output}")
if(NOT output MATCHES "\n\\[  PASSED  \\] ([0-9]+) tests?\\.")
  message(FATAL_ERROR "${NAME}: no summary of GoogleTest's in the output")
endif()
set(passed ${CMAKE_MATCH_1})
# The summary lists each skipped test by its bare name; the run's own lines add the time taken.
string(REGEX MATCHALL "\\[  SKIPPED \\] [^ \n]+\n" lines "${output}\n")
set(skipped)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^\\[  SKIPPED \\] ([^ \n]+)\n$" "\\1" test "${line}")
  list(APPEND skipped ${test})
endforeach()
list(LENGTH skipped skips)
if(passed EQUAL 0 AND skips EQUAL 0)
  message(FATAL_ERROR "${NAME}: no test ran")
elseif(passed EQUAL 0)
  message(NOTICE "${NAME}: all ${skips} tests skipped")
elseif(skips GREATER 0)
  list(JOIN skipped ", " names)
  message(NOTICE "${NAME}: ${passed} passed, ${skips} skipped: ${names}")
else()
  message(NOTICE "${NAME}: ${passed} passed")
endif()
