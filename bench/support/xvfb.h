// An X server of the benchmark's own (Xvfb) for the benchmarks that open a window, when DISPLAY
// names none.
#pragma once

namespace bench {

// Starts Xvfb on a free display number and points DISPLAY at it, unless DISPLAY is set already;
// the server is stopped at exit. False when there is no display and Xvfb cannot be started.
bool ensureDisplay();

}  // namespace bench
