# The Windows scripted driver under wine on names that the listing shows cut: Unix names whose
# bytes are no UTF-8, which wine gives as U+FFFD for each byte, three bytes each, far past the 255
# bytes of a listed name. Enter on a cut file's line opens that file, on a cut folder's line enters
# that folder; two names of the same cut open neither, with the dialog.
#   cmake -DWINE=... -DDRIVER=treloom-headless.exe -DSCRATCH=FOLDER -P cut_names.cmake
# with WINEPREFIX in the environment.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/resources)
string(ASCII 255 ff)
string(REPEAT "${ff}" 200 ffs)
string(REPEAT "${ff}" 199 fewer_ffs)
# Wine lists a folder in the order of its names: ".", "..", "d...", "e...", then the file; the
# cursor starts above the first line.
file(WRITE "${SCRATCH}/cut/${ffs}" "a cut name")
file(WRITE "${SCRATCH}/cut/d${fewer_ffs}/inside.txt" "inside")
file(WRITE "${SCRATCH}/cut/e${fewer_ffs}a" "one of two")
file(WRITE "${SCRATCH}/cut/e${fewer_ffs}b" "two of two")

# run(NAME SCRIPT): the driver's standard output after SCRIPT in the variable NAME, its standard
# error (where the driver reports each error dialog) in NAME_errors.
function(run name script)
  file(WRITE ${SCRATCH}/${name}.script "${script}")
  execute_process(COMMAND ${WINE} ${DRIVER} --start cut --resources resources ${name}.script WORKING_DIRECTORY ${SCRATCH}
                  OUTPUT_FILE ${SCRATCH}/${name} ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 3)
    message(FATAL_ERROR "${name}: the driver ended with ${status}, not 3 (script done):\n${errors}")
  endif()
  file(READ ${SCRATCH}/${name} output)
  set(${name} "${output}" PARENT_SCOPE)
  set(${name}_errors "${errors}" PARENT_SCOPE)
endfunction()

set(down "tap 20480\n")
run(file "wait 1\n${down}${down}${down}${down}${down}${down}tap 13\nwait 1\ndump\n")
if(NOT file MATCHES "\na cut name +6120637574206E616D650+")
  message(FATAL_ERROR "the file of the cut name is not shown:\n${file}")
endif()
run(folder "wait 1\n${down}${down}${down}tap 13\nwait 1\ntitle\ndump\n")
string(ASCII 239 191 189 replacement)
string(REPEAT "${replacement}" 199 replaced)
if(NOT folder MATCHES "\n=== title [^\n]*; Directory: [A-Z]:[^\n]*\\\\cut\\\\d${replaced}\\\\\n")
  message(FATAL_ERROR "the folder of the cut name was not entered:\n${folder}")
endif()
if(NOT folder MATCHES "inside\\.txt")
  message(FATAL_ERROR "the folder of the cut name is not listed:\n${folder}")
endif()
run(both "wait 1\n${down}${down}${down}${down}tap 13\nwait 1\ndump\n")
if(NOT both_errors MATCHES "error dialog: File not found: " OR both MATCHES "of two")
  message(FATAL_ERROR "a cut name of two files opened one of them:\n${both_errors}\n${both}")
endif()
