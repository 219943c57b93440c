// The window thread: freeglut's window and event loop on the initial thread, showing the page and
// feeding the input tables until the process ends.
#pragma once

namespace con {

// Runs the window until the process ends. `keyboardDisplay` is the X connection that the keyboard
// is read on (see keyboard.h).
[[noreturn]] void runWindow(void* keyboardDisplay);

}  // namespace con
