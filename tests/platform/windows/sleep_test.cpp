// How long the Windows build sleeps for a wait: the system's whole milliseconds, rounded up, so
// that a wait of less than one millisecond (start-up's wait for a key pauses a millisecond a poll,
// less the time the poll took) still sleeps rather than returning at once.
#include "platform/windows/sleep.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(SleepOnWindows, AWaitSleepsWholeMillisecondsRoundedUpAndNeverNone) {
    struct Case {
        long double seconds;
        std::uint32_t milliseconds;
    };
    const Case cases[] = {
        {0.0000001L, 1},  // one tick of the system clock
        {0.0005L, 1},
        {0.000999L, 1},
        {0.001, 1},  // the poll pause, a double
        {0.0010001L, 2},
        {0.00198L, 2},  // a pass of the frame limiter at its top rate
        {0.2L, 200},
        {0, 0},
        {-0.5L, 0},
        {std::numeric_limits<long double>::quiet_NaN(), 0},
        {1e12L, 0xFFFFFFFE},  // one short of the system waits' "infinite"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<double>(c.seconds));
        EXPECT_EQ(os::windows::sleepMilliseconds(c.seconds), c.milliseconds);
    }
}

}  // namespace
