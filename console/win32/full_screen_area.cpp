// The area that a full-screen window covers: its monitor's, or else the primary screen's.
#include "console/win32/full_screen_area.h"

namespace con {

RECT fullScreenArea(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info)) return info.rcMonitor;
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

}  // namespace con
