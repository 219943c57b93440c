# The include check on a small tree of its own: every upward include is named by file and line,
# includes that point down or sideways pass, and a tree without upward includes passes.
#   cmake -DCHECK=<include_check.cmake> -DSCRATCH=<folder to use> -P include_check_test.cmake
file(REMOVE_RECURSE "${SCRATCH}")

# Each case: a file, what it holds, and the line of it that the check must name (none: 0).
set(cases
  "core/walker.h|// purpose\n#include <vector>\n#include \"browser/main_loop.h\"\n|3"
  "state/view.h|#pragma once\n#include \"console/console.h\"\n|2"
  "console/page.cpp|#include \"console/page.h\"\n#include \"state/listing.h\"\n|2"
  "platform/folders.cpp|\n\n\n#include \"core/paths.h\"\n|4"
  "browser/actions/sort.cpp|#include \"tests/support/temp_folder.h\"\n|1"
  "screen/status_row.cpp|#include \"screen/status_row.h\"\n#include \"core/digits.h\"\n#include \"state/view.h\"\n#include \"console/console.h\"\n#include \"platform/separators.h\"\n|0"
  "state/listing.h|#include \"state/one_based.h\"\n|0"
  "console/window/renderer.cpp|#include <GL/glew.h>\n#include \"console/page.h\"\n#include \"platform/time.h\"\n|0"
)

set(expected "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 path)
  list(GET fields 1 text)
  list(GET fields 2 line)
  string(REPLACE "\\n" "\n" text "${text}")
  file(WRITE "${SCRATCH}/upward/${path}" "${text}")
  if(line GREATER 0)
    list(APPEND expected "${path}:${line}:")
  else()
    list(APPEND clean "${path}")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${SCRATCH}/upward -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree with upward includes:\n${output}")
endif()
foreach(named IN LISTS expected)
  string(FIND "${output}" "${named}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check did not name ${named}:\n${output}")
  endif()
endforeach()
foreach(path IN LISTS clean)
  string(FIND "${output}" "${path}:" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check named ${path}, whose includes point down:\n${output}")
  endif()
endforeach()

file(REMOVE_RECURSE "${SCRATCH}/upward/core" "${SCRATCH}/upward/state/view.h" "${SCRATCH}/upward/console/page.cpp"
     "${SCRATCH}/upward/platform" "${SCRATCH}/upward/browser")
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${SCRATCH}/upward -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the check failed a tree whose includes all point down:\n${output}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
