# Readies wine for the Windows test programs: makes the prefix PREFIX (wine's first start there
# takes some seconds) and maps the drive DRIVE ("t:") to the empty folder DRIVE_FOLDER. The wine
# server that the start left running is stopped, so that the next start sees the new drive.
#   cmake -DWINE=... -DPREFIX=... -DDRIVE=... -DDRIVE_FOLDER=... -P prefix.cmake
# The first start has no display and declines wine's add-ons (Mono, Gecko): on a desktop it would
# otherwise offer to install them in a window and wait for an answer that no test gives.
set(ENV{WINEPREFIX} ${PREFIX})
set(ENV{WINEDEBUG} -all)
set(ENV{WINEDLLOVERRIDES} "mscoree,mshtml=")
unset(ENV{DISPLAY})
execute_process(COMMAND ${WINE} cmd /c exit RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "wine does not start in ${PREFIX}: ${result}\n${errors}")
endif()
file(REMOVE_RECURSE ${DRIVE_FOLDER})
file(MAKE_DIRECTORY ${DRIVE_FOLDER})
file(CREATE_LINK ${DRIVE_FOLDER} ${PREFIX}/dosdevices/${DRIVE} SYMBOLIC)
get_filename_component(wine_folder ${WINE} DIRECTORY)
execute_process(COMMAND ${wine_folder}/wineserver -k)
