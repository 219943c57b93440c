# The scripted driver built for Windows, run under wine on a small tree: its standard output
# holds the counting walk with the Windows build's paths and its dump, every line ended by a bare
# line feed, as the Linux driver prints them.
#   cmake -DWINE=... -DDRIVER=treloom-headless.exe -DSCRATCH=FOLDER -P driver_output.cmake
# with WINEPREFIX in the environment.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/start/sub ${SCRATCH}/resources)
file(WRITE ${SCRATCH}/start/sub/f.txt "four")
file(WRITE ${SCRATCH}/script "wait 1\ntap 13\nwait 1\ndump\n")
# Into a file: execute_process would drop carriage returns from a variable.
execute_process(COMMAND ${WINE} ${DRIVER} --start start --resources resources script WORKING_DIRECTORY ${SCRATCH}
                OUTPUT_FILE ${SCRATCH}/output ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 3)
  message(FATAL_ERROR "the driver ended with ${status}, not 3 (script done):\n${errors}")
endif()
# Carriage returns are sought byte by byte: a text read drops them.
file(READ ${SCRATCH}/output bytes HEX)
file(READ ${SCRATCH}/output output)
if(bytes MATCHES "^(..)*0d")
  message(FATAL_ERROR "a line ends with a carriage return:\n${output}")
endif()
# The start folder as the driver names it, e.g. Z:\tmp\scratch\start, in a pattern.
set(start "[A-Z]:[^\n]*\\\\start")
set(expected "^FLDR:${start}\\\\\nFLDR:${start}\\\\sub\\\\\nFILE:${start}\\\\sub\\\\f\\.txt\n=== screen 186x49\n")
if(NOT output MATCHES "${expected}")
  message(FATAL_ERROR "the output does not begin with the counting walk and the screen:\n${output}")
endif()
if(NOT output MATCHES "\nPath: +${start}\\\\ ")
  message(FATAL_ERROR "the dump names no browsed folder with its backslash:\n${output}")
endif()
