// The main loop: after start-up, one pass after another until the program ends.
#pragma once

namespace tl {

// One pass: every step in its fixed order; each does nothing unless its condition holds.
void mainLoopPass();

// Runs passes until an action ends the program.
[[noreturn]] void mainLoop();

}  // namespace tl
