# The prefix's making, with a stand-in for wine that notes the environment it is started in, from
# a desktop session (DISPLAY set, no DLL overrides): wine starts without the display and with its
# add-ons declined, so that it cannot wait on a window of its own.
#   cmake -DPREFIX_SCRIPT=<prefix.cmake> -DSCRATCH=<folder to use> -P prefix_test.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/wine)
file(WRITE ${SCRATCH}/wine/wine64 [=[#!/bin/sh
mkdir -p "$WINEPREFIX/dosdevices"
echo "DISPLAY=${DISPLAY-none} WINEDLLOVERRIDES=${WINEDLLOVERRIDES-none} $*" >> "$WINEPREFIX/../started"
]=])
file(WRITE ${SCRATCH}/wine/wineserver "#!/bin/sh\n")
file(CHMOD ${SCRATCH}/wine/wine64 ${SCRATCH}/wine/wineserver PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=WINEDLLOVERRIDES DISPLAY=:0
                        ${CMAKE_COMMAND} -DWINE=${SCRATCH}/wine/wine64 -DPREFIX=${SCRATCH}/prefix -DDRIVE=t:
                        -DDRIVE_FOLDER=${SCRATCH}/drive -P ${PREFIX_SCRIPT}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the prefix is not made: ${result}\n${errors}")
endif()
file(READ ${SCRATCH}/started started)
if(NOT started STREQUAL "DISPLAY=none WINEDLLOVERRIDES=mscoree,mshtml= cmd /c exit\n")
  message(FATAL_ERROR "wine's first start is not kept off the desktop:\n${started}")
endif()
if(NOT IS_SYMLINK ${SCRATCH}/prefix/dosdevices/t:)
  message(FATAL_ERROR "the prefix has no drive t:")
endif()
