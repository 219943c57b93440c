// The length of a timed run on the clock of whole seconds since midnight, in the 64-bit count
// and in the 16-bit one that the readouts keep.

#include "core/elapsed_seconds.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tl {
namespace {

TEST(ElapsedSeconds, CountsAcrossMidnightAndNeverZero) {
    struct Case {
        std::int64_t start;
        std::int64_t end;
        std::int64_t seconds;
    };
    const Case cases[] = {
        {100, 107, 7},
        {86399, 2, 3},        // across midnight: a day's seconds added
        {500, 500, 1},        // within one second: one
        {0, 86399, 86399},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(elapsedSeconds<std::int64_t>(c.start, c.end), c.seconds) << c.start << " to " << c.end;
        if (c.seconds <= INT16_MAX) {
            EXPECT_EQ(elapsedSeconds<std::int16_t>(c.start, c.end), c.seconds) << c.start << " to " << c.end;
        }
    }
}

// Past nine hours the 16-bit count wraps as the readouts always have; the 64-bit count does not.
TEST(ElapsedSeconds, SixteenBitsWrapPastNineHours) {
    EXPECT_EQ(elapsedSeconds<std::int64_t>(0, 40000), 40000);
    EXPECT_EQ(elapsedSeconds<std::int16_t>(0, 40000), -4672);
    EXPECT_EQ(elapsedSeconds<std::int16_t>(0, 65536), 1);
}

}  // namespace
}  // namespace tl
