// The report of what the program has seen of the keyboard, for the window tests: with the
// environment variable TRELOOM_KEY_DOWN_REPORT naming a file, each change of keyDown()'s answer
// for a key is written there at once as "down N" or "up N". A test then holds a key that the
// program reads once a pass until the program has seen it, however slow the pass.
#pragma once

namespace con {

// Starts the report when the environment names its file; before the program's thread starts.
void startKeyDownReport();

}  // namespace con
