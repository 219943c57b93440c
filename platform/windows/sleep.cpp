// Sleeping on Windows, in the system's whole milliseconds. The C runtime's own sleeps cut a wait
// to whole milliseconds downwards: a wait of less than one would not sleep at all, and a loop that
// pauses a millisecond a turn would spin.
#include "platform/windows/sleep.h"

#include <windows.h>

#include <algorithm>
#include <cmath>

#include "platform/system.h"

namespace os {

namespace windows {

std::uint32_t sleepMilliseconds(long double seconds) {
    constexpr std::uint32_t longest = 0xFFFFFFFE;
    if (!(seconds > 0)) return 0;
    if (seconds >= longest / 1000.0L) return longest;
    constexpr long long ticksPerMillisecond = 10'000;
    const long long ticks = std::max(std::llround(seconds * 1e7L), 1LL);
    return static_cast<std::uint32_t>((ticks + ticksPerMillisecond - 1) / ticksPerMillisecond);
}

}  // namespace windows

void sleepFor(long double seconds) {
    const std::uint32_t milliseconds = windows::sleepMilliseconds(seconds);
    if (milliseconds > 0) Sleep(milliseconds);
}

}  // namespace os
