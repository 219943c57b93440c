# The Windows scripted driver under wine and the Linux one on the same folder of names that no
# ANSI code page holds, of names that Windows' usual rules would rewrite (a trailing dot or blank,
# a device's name), and of a chain of folders whose full path passes 1,000 characters: the
# counting walk's lines, the directory view's lines of files and its counts, and the tree of files
# are the same, with the paths of each system. Both drivers take relative arguments as the program
# takes names: `--start d.` browses "d." beside "d", a script "scr." is read. Names that wine lists
# but cannot hand back to Windows (a*b, q?x, pi|pe, a folder f*) are left out of the Windows
# driver's walk, listing and trees alike. Wine lists a folder in the order of its names,
# Linux in the file system's, so lines are compared in sorted order; a name whose bytes are no
# UTF-8 reaches Windows from wine as U+FFFD for each byte, and is compared in that form. Then the
# Windows driver enters the chain down to its end and shows the file there.
#   cmake -DWINE=... -DDRIVER=treloom-headless.exe -DLINUX_DRIVER=treloom-headless -DSCRATCH=FOLDER
#         -P same_as_linux.cmake
# with WINEPREFIX in the environment.
cmake_policy(SET CMP0007 NEW)  # a list keeps its empty rows
file(REMOVE_RECURSE ${SCRATCH})
set(start ${SCRATCH}/start)
file(MAKE_DIRECTORY ${start} ${SCRATCH}/resources)
# 1024 columns, so that the compared paths are shown whole; 60 rows for every line.
file(WRITE ${SCRATCH}/resources/Treloom.ini "\n1024\n60\n")

string(ASCII 255 254 bad_bytes)
string(ASCII 239 191 189 239 191 189 bad_as_wine_gives)
# The same bytes as the screen shows them, a code page 437 glyph each.
set(bad_glyphs " ■")
set(bad_as_wine_gives_glyphs "∩┐╜∩┐╜")
set(names "日本.txt" "Ωmega_Ж.txt" "😀.txt" "café.txt" "bad${bad_bytes}.txt")
set(size 1)
foreach(name IN LISTS names)
  string(REPEAT "x" ${size} content)
  file(WRITE "${start}/${name}" "${content}")
  math(EXPR size "${size} * 10 + 3")
endforeach()
file(WRITE "${start}/a." "dot")
file(WRITE "${start}/b " "blank")
file(WRITE "${start}/CON" "con")
file(WRITE "${start}/nul.txt" "nul")
file(WRITE "${start}/d./inner.txt" "inner")
set(chain ${start}/chain)
string(REPEAT "d" 50 long)
foreach(level RANGE 5)
  set(chain "${chain}/level${level}_${long}")
endforeach()
set(chain_top "${chain}")
set(chain "${chain}/Ж日本")
file(MAKE_DIRECTORY "${chain}")
file(WRITE "${chain}/end.txt" "at the end of the chain")
file(WRITE "${chain}/😀.txt" "")
string(LENGTH "${chain}" length)
if(length LESS 300)
  message(FATAL_ERROR "the chain's path has only ${length} bytes")
endif()
# Both programs show the same times.
execute_process(COMMAND find ${start} -exec touch -h -d "2023-01-08 17:13:21" {} +)

# run(NAME COMMAND...): the driver's standard output in ${SCRATCH}/NAME; it must end with the script.
function(run name)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SCRATCH} OUTPUT_FILE ${SCRATCH}/${name}
                  ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 3)
    message(FATAL_ERROR "${name}: the driver ended with ${status}, not 3 (script done):\n${errors}")
  endif()
endfunction()

# The counting walk, the directory view, then the tree of files by a double tap of left Shift.
file(WRITE ${SCRATCH}/compared "wait 1\ndump\ntap 100304\ntap 100304\nwait 1\ndump\n")
run(linux ${LINUX_DRIVER} --start start --resources resources compared)
run(windows ${WINE} ${DRIVER} --start start --resources resources compared)

# lines(NAME OUT): NAME's output in the Linux form, sorted, each run of blanks as one (the paths
# of the two systems differ in length); the Windows driver's paths turned into Linux ones.
function(lines name out)
  file(READ ${SCRATCH}/${name} text)
  if(name STREQUAL "windows")
    string(REPLACE "${bad_as_wine_gives}" "${bad_bytes}" text "${text}")
    string(REPLACE "${bad_as_wine_gives_glyphs}" "${bad_glyphs}" text "${text}")
    string(REPLACE "\\" "/" text "${text}")
    string(REGEX REPLACE "[A-Z]:/[^\n]*/start" "${start}" text "${text}")
  endif()
  # The scroll strip, in the last three columns, stands beside other rows in the other order.
  string(REGEX REPLACE "(\\[.\\]|░░░)\n" "\n" text "${text}")
  string(REGEX REPLACE " +" " " text "${text}")
  # A list's separators and brackets would be taken as its own.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  string(REPLACE "\n" ";" rows "${text}")
  list(SORT rows)
  set(${out} "${rows}" PARENT_SCOPE)
endfunction()

lines(linux linux_rows)
lines(windows windows_rows)
# What each system has of its own: a folder's size (4,096 on Linux, 0 on Windows), and so the
# total; the status row's readout of the window.
list(FILTER linux_rows EXCLUDE REGEX " DIRECTORY|^TotalSize:|^<open>Status")
list(FILTER windows_rows EXCLUDE REGEX " DIRECTORY|^TotalSize:|^<open>Status")
if(NOT linux_rows STREQUAL windows_rows)
  string(REPLACE ";" "\n" linux_text "${linux_rows}")
  string(REPLACE ";" "\n" windows_text "${windows_rows}")
  message(FATAL_ERROR "the Windows driver's lines differ from the Linux driver's\nLinux:\n${linux_text}\nWindows:\n${windows_text}")
endif()
foreach(expected "^FILE:${start}/日本\\.txt$" "^FILE:${chain}/end\\.txt$" "^FILE:${start}/d\\./inner\\.txt$"
                 "^FLDR:${start}/d\\./$" "^FILE:${start}/CON$" "^FILE:${start}/a\\.$" "^Files: \\.+9 " "^Directories: \\.+4 ")
  set(found ${windows_rows})
  list(FILTER found INCLUDE REGEX "${expected}")
  if(NOT found)
    message(FATAL_ERROR "the Windows driver shows no line ${expected}")
  endif()
endforeach()

# The chain made deeper, past 1,000 characters, for the Windows driver alone: its end moves down.
foreach(level RANGE 6 16)
  set(chain_top "${chain_top}/level${level}_${long}")
endforeach()
file(MAKE_DIRECTORY "${chain_top}")
file(RENAME "${chain}" "${chain_top}/Ж日本")
set(chain "${chain_top}/Ж日本")
string(LENGTH "${chain}" length)
if(length LESS 1000)
  message(FATAL_ERROR "the deeper chain's path has only ${length} bytes")
endif()

# Relative arguments, from a folder that holds them: each names the entry of that very name.
set(args ${SCRATCH}/args)
foreach(folder "d" "d." "e " "e" "CON")
  file(WRITE "${args}/${folder}/in ${folder}.txt" "in")
endforeach()
file(WRITE "${args}/scr." "wait 1\ndump\n")
file(WRITE "${args}/scr" "wait 1\n")
foreach(folder "d." "e " "CON")
  foreach(system linux windows)
    if(system STREQUAL "linux")
      set(command ${LINUX_DRIVER})
    else()
      set(command ${WINE} ${DRIVER})
    endif()
    execute_process(COMMAND ${command} --start ${folder} --resources ../resources scr. WORKING_DIRECTORY ${args}
                    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
    string(REPLACE "." "\\." pattern "${folder}")
    if(NOT status EQUAL 3 OR NOT output MATCHES "\nPath: +[^\n]*[/\\]args[/\\]${pattern}[/\\] [^\n]*\n"
       OR NOT output MATCHES "  in ${pattern}\\.txt")
      message(FATAL_ERROR "${system}: --start \"${folder}\" with the script scr. does not browse ${folder}:\n${status} ${errors}\n${output}")
    endif()
  endforeach()
endforeach()

# Unix names that wine lists but cannot hand back to Windows: the Linux driver shows them, the
# Windows driver leaves them out of its walk, its listing and its tree of files.
set(unheld ${SCRATCH}/unheld)
foreach(name "a*b" "q?x" "pi|pe" "f*/inside.txt" "kept.txt")
  file(WRITE "${unheld}/${name}" "${name}")
endforeach()
foreach(system linux windows)
  if(system STREQUAL "linux")
    set(command ${LINUX_DRIVER})
  else()
    set(command ${WINE} ${DRIVER})
  endif()
  execute_process(COMMAND ${command} --start unheld --resources resources compared WORKING_DIRECTORY ${SCRATCH}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 3)
    message(FATAL_ERROR "${system}: the driver ended with ${status}, not 3 (script done):\n${errors}")
  endif()
  # The lines of each name on Linux: the walk's, the listing's and the tree of files'; the folder's
  # file is in the walk and the tree, under the folder, whose name is so in four lines.
  foreach(name_count "a\\*b:3" "q\\?x:3" "pi\\|pe:3" "f\\*:4" "inside\\.txt:2" "kept\\.txt:3")
    string(REGEX REPLACE ":.*" "" name "${name_count}")
    string(REGEX REPLACE ".*:" "" expected "${name_count}")
    string(REGEX MATCHALL "(FILE:|FLDR:|  )[^\n]*${name}" found "${output}")
    list(LENGTH found count)
    if(system STREQUAL "windows" AND NOT name MATCHES "kept")
      set(expected 0)
    endif()
    if(NOT count EQUAL expected)
      message(FATAL_ERROR "${system} shows ${count} lines of ${name}, not ${expected}:\n${output}")
    endif()
  endforeach()
endforeach()

# Down the chain from its top: each folder lists ".", ".." and the one below it, in this order
# under wine, so two lines down and Enter enter it; at the end, end.txt is the third line too.
set(entering "wait 1\n")
foreach(level RANGE 17)
  string(APPEND entering "tap 20480\ntap 20480\ntap 13\nwait 1\n")
endforeach()
string(APPEND entering "title\ndump\ntap 20480\ntap 20480\ntap 13\nwait 1\ndump\n")
file(WRITE ${SCRATCH}/entering "${entering}")
run(entered ${WINE} ${DRIVER} --start start/chain --resources resources entering)
file(READ ${SCRATCH}/entered output)
string(REPLACE "/" "\\\\" chain_pattern "${chain}")
string(REPLACE "." "\\." chain_pattern "${chain_pattern}")
if(NOT output MATCHES "\n=== title Treloom, 1024x60, revision 7\\+; Directory: [A-Z]:${chain_pattern}\\\\\n")
  message(FATAL_ERROR "the deepest folder was not entered:\n${output}")
endif()
# The path row, wider than the screen, is cut; the counts below it are the deepest folder's.
if(NOT output MATCHES "\nPath: +[A-Z]:[^\n]*\nDirectories: \\.+2 [^\n]*\nFiles: +\\.+2 ")
  message(FATAL_ERROR "the deepest folder is not listed:\n${output}")
endif()
if(NOT output MATCHES "\nat the end of the chain +61742074686520656E64206F662074686520636861696E0+ ")
  message(FATAL_ERROR "the file at the end of the chain is not shown:\n${output}")
endif()
