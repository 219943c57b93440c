// How long the Windows build sleeps for a wait: the system sleeps in whole milliseconds.
#pragma once

#include <cstdint>

namespace os::windows {

// The milliseconds to sleep for a wait of `seconds`: rounded up to whole ones, counted from the
// system clock's 100 ns ticks, so that a wait of less than one still sleeps one; 0 for a wait of
// 0 or less; at most 0xFFFFFFFE, one short of the "infinite" of the system's waits.
std::uint32_t sleepMilliseconds(long double seconds);

}  // namespace os::windows
