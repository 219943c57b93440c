// The report of what the program has seen of the keyboard, for the window tests: with the
// environment variable TRELOOM_KEY_DOWN_REPORT naming a file, each change of keyDown()'s answer
// for a key is written there at once as "down N" or "up N". A test then holds a key that the
// program reads once a pass until the program has seen it, however slow the pass. When the program
// ends, "end N" follows: N milliseconds since the report's last change, so that a test times the
// program's own part of quitting apart from the system's teardown of the process.
#pragma once

namespace con {

// Starts the report when the environment names its file; before the program's thread starts.
void startKeyDownReport();

// Writes the end line, from whichever thread ends the program, once; nothing is written after it,
// and nothing at all without a report.
void noteProgramEnd();

}  // namespace con
