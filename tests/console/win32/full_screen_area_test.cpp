// The area that full screen covers when the monitor's own cannot be read: the primary monitor's
// whole area, never an empty rectangle.
#include <gtest/gtest.h>
#include <windows.h>

#include "console/win32/full_screen_area.h"

namespace {

TEST(FullScreenArea, IsThePrimaryMonitorsWhenTheMonitorCannotBeRead) {
    MONITORINFO primary{};
    primary.cbSize = sizeof primary;
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary));
    const HMONITOR unreadable = nullptr;
    const RECT area = con::fullScreenArea(unreadable);
    EXPECT_FALSE(IsRectEmpty(&area));
    EXPECT_TRUE(EqualRect(&area, &primary.rcMonitor))
        << area.left << "," << area.top << " to " << area.right << "," << area.bottom;
}

}  // namespace
