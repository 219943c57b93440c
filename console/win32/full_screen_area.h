// The area that a full-screen window covers, in the screen's pixels.
#pragma once

#include <windows.h>

namespace con {

// The monitor's whole area; the primary screen's when the monitor's cannot be had, so that full
// screen never shrinks the window to nothing.
RECT fullScreenArea(HMONITOR monitor);

}  // namespace con
