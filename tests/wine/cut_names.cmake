# The Windows scripted driver under wine on names that the listing shows cut: Unix names whose
# bytes are no UTF-8, which wine gives as U+FFFD for each byte, three bytes each, far past the 255
# bytes of a listed name. Enter on a cut file's line opens that file, on a cut folder's line enters
# that folder; two names of the same cut each open their own. A whole name that wine itself
# resolves to another entry (it cuts the Unix name at 255 bytes, where another entry's name may
# end) is listed with its own size and kind, and opens nothing but the dialog.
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
# 200 letters, 20 bytes FF and "x1", whose 262 bytes as wine gives them wine cuts at 254, beside
# the entry whose whole name is that cut: 200 letters and 18 U+FFFD.
string(REPEAT "A" 200 letters)
string(REPEAT "${ff}" 20 twenty_ffs)
string(ASCII 239 191 189 replacement)
string(REPEAT "${replacement}" 18 eighteen_replaced)
set(long_name "${letters}${twenty_ffs}x1")
set(short_name "${letters}${eighteen_replaced}")
string(REPEAT "L" 1000 thousand)
file(WRITE "${SCRATCH}/files/${long_name}" "${thousand}")
file(WRITE "${SCRATCH}/files/${short_name}" "SHORT")
file(WRITE "${SCRATCH}/folders/${long_name}/long.txt" "long")
file(WRITE "${SCRATCH}/folders/${short_name}/short.txt" "short")
file(WRITE "${SCRATCH}/mixed/${long_name}" "${thousand}")
file(WRITE "${SCRATCH}/mixed/${short_name}/short.txt" "short")

# run(NAME SCRIPT [START]): the driver's standard output after SCRIPT, started in START (cut
# unless given), in the variable NAME, its standard error (where the driver reports each error
# dialog) in NAME_errors.
function(run name script)
  set(start cut)
  if(ARGC GREATER 2)
    set(start ${ARGV2})
  endif()
  file(WRITE ${SCRATCH}/${name}.script "${script}")
  execute_process(COMMAND ${WINE} ${DRIVER} --start ${start} --resources resources ${name}.script WORKING_DIRECTORY ${SCRATCH}
                  OUTPUT_FILE ${SCRATCH}/${name} ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 3)
    message(FATAL_ERROR "${name}: the driver ended with ${status}, not 3 (script done):\n${errors}")
  endif()
  file(READ ${SCRATCH}/${name} output)
  set(${name} "${output}" PARENT_SCOPE)
  # The screen dumped last, without the start-up walk's lines of the whole tree.
  string(FIND "${output}" "=== screen" last REVERSE)
  string(SUBSTRING "${output}" ${last} -1 screen)
  set(${name}_screen "${screen}" PARENT_SCOPE)
  set(${name}_errors "${errors}" PARENT_SCOPE)
endfunction()

set(down "tap 20480\n")
run(file "wait 1\n${down}${down}${down}${down}${down}${down}tap 13\nwait 1\ndump\n")
if(NOT file MATCHES "\na cut name +6120637574206E616D650+")
  message(FATAL_ERROR "the file of the cut name is not shown:\n${file}")
endif()
run(folder "wait 1\n${down}${down}${down}tap 13\nwait 1\ntitle\ndump\n")
string(REPEAT "${replacement}" 199 replaced)
if(NOT folder MATCHES "\n=== title [^\n]*; Directory: [A-Z]:[^\n]*\\\\cut\\\\d${replaced}\\\\\n")
  message(FATAL_ERROR "the folder of the cut name was not entered:\n${folder}")
endif()
if(NOT folder MATCHES "inside\\.txt")
  message(FATAL_ERROR "the folder of the cut name is not listed:\n${folder}")
endif()
# Two names of the same cut: each line opens its own file.
run(first "wait 1\n${down}${down}${down}${down}tap 13\nwait 1\ndump\n")
run(second "wait 1\n${down}${down}${down}${down}${down}tap 13\nwait 1\ndump\n")
if(NOT first MATCHES "\none of two +6F6E65206F662074776F0+" OR NOT second MATCHES "\ntwo of two +74776F206F662074776F0+")
  message(FATAL_ERROR "the two lines of one cut do not open their own files:\n${first_errors}\n${first}\n${second_errors}\n${second}")
endif()

# Wine lists the shorter name first, as it begins the longer, after "." and "..".
# The long file is listed with its own size, 1,000 bytes, and opens nothing; the short one opens.
run(listed "wait 1\n${down}wait 1\ndump\n" files)
if(NOT listed MATCHES "\n FILE\\.\\.\\.\\.\\. +\\.+5 [^\n]*\n FILE\\.\\.\\.\\.\\. +\\.+1,000 ")
  message(FATAL_ERROR "the two files are not listed with their own sizes:\n${listed}")
endif()
run(short_file "wait 1\n${down}${down}${down}tap 13\nwait 1\ndump\n" files)
if(NOT short_file MATCHES "\nSHORT +53484F52540+")
  message(FATAL_ERROR "the short name does not open its file:\n${short_file_errors}\n${short_file}")
endif()
run(long_file "wait 1\n${down}${down}${down}${down}tap 13\nwait 1\ndump\n" files)
if(NOT long_file_errors MATCHES "error dialog: File not found: " OR long_file_screen MATCHES "SHORT|LLLL")
  message(FATAL_ERROR "the long name opened a file:\n${long_file_errors}\n${long_file}")
endif()
# The tree of files, walked anew by a double tap of left Shift, shows each file with the size
# listed with its own name, not one read again by a name that wine takes for the other's.
run(tree "wait 1\n${down}wait 1\ntap 100304\ntap 100304\nwait 1\ndump\n" files)
if(NOT tree_screen MATCHES "000,000,000,000,005  \\[B\\]  [^\n]*\n[^\n]*000,000,000,001,000 \\[KB\\]  " OR tree_screen MATCHES "1970_")
  message(FATAL_ERROR "the tree does not show each file with its own size:\n${tree_errors}\n${tree}")
endif()
# The same with two folders: the short one is entered, the long one is not, nor the short one in
# its place.
run(short_folder "wait 1\n${down}${down}${down}tap 13\nwait 1\ndump\n" folders)
if(NOT short_folder_screen MATCHES "short\\.txt")
  message(FATAL_ERROR "the short name does not enter its folder:\n${short_folder_errors}\n${short_folder}")
endif()
run(long_folder "wait 1\n${down}${down}${down}${down}tap 13\nwait 1\ndump\n" folders)
if(NOT long_folder_errors MATCHES "error dialog: Path not found: " OR long_folder_screen MATCHES "short\\.txt|long\\.txt")
  message(FATAL_ERROR "the long name entered a folder:\n${long_folder_errors}\n${long_folder}")
endif()
# A long file beside a short folder is listed as the file it is, and entering it enters nothing.
run(beside "wait 1\n${down}wait 1\ndump\n${down}${down}${down}tap 13\nwait 1\ndump\n" mixed)
if(NOT beside MATCHES "\n DIRECTORY +\\.+0 [^\n]*\n FILE\\.\\.\\.\\.\\. +\\.+1,000 ")
  message(FATAL_ERROR "the long file is not listed as a file of its own size:\n${beside}")
endif()
if(NOT beside_errors MATCHES "error dialog: File not found: " OR beside_screen MATCHES "short\\.txt|LLLL")
  message(FATAL_ERROR "the long file opened another entry:\n${beside_errors}\n${beside}")
endif()
