// Local time through the platform seam: the fields of a moment in the zone loaded last.
#include "platform/system.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "tests/support/environment.h"

namespace {

class LocalTimeTest : public ::testing::Test {
protected:
    void TearDown() override {
        testing_support::setEnvironment("TZ", hadZone ? savedZone.c_str() : nullptr);
        os::loadTimeZone();
    }
    void zone(const char* name) {
        testing_support::setEnvironment("TZ", name);
        os::loadTimeZone();
    }
    const bool hadZone = std::getenv("TZ") != nullptr;
    const std::string savedZone = hadZone ? std::getenv("TZ") : "";
};

TEST_F(LocalTimeTest, GivesTheFieldsInTheZoneLoadedLast) {
    struct Case {
        const char* zone;
        std::int64_t seconds;
        os::LocalTime time;
    };
    // POSIX zone names count hours west of UTC: "XXX-3" is three hours east.
    const Case cases[] = {
        {"XXX-3", 0, {1970, 1, 1, 4, 3, 0, 0}},
        {"UTC0", 0, {1970, 1, 1, 4, 0, 0, 0}},
        {"XXX-3", 1673187201, {2023, 1, 8, 0, 17, 13, 21}},
        {"XXX+5", 1709251199, {2024, 2, 29, 4, 18, 59, 59}},
#ifdef _WIN32
        {"UTC0", 32535215999, {3000, 12, 31, 3, 23, 59, 59}},  // the Windows C runtime's last second
#else
        {"UTC0", 253402300799, {9999, 12, 31, 5, 23, 59, 59}},
#endif
    };
    for (const Case& c : cases) {
        zone(c.zone);
        os::LocalTime time{};
        ASSERT_TRUE(os::localTime(c.seconds, time)) << c.zone << " " << c.seconds;
        const os::LocalTime& e = c.time;
        EXPECT_EQ((std::array{time.year, time.month, time.day, time.weekday, time.hour, time.minute, time.second}),
                  (std::array{e.year, e.month, e.day, e.weekday, e.hour, e.minute, e.second}))
            << c.zone << " " << c.seconds;
    }
}

// Windows' clock counts in the system's zone, which a test cannot set.
#ifndef _WIN32

long double secondsSinceEpoch() {
    return std::chrono::duration<long double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

TEST_F(LocalTimeTest, TheClockCountsSecondsInTheZoneLoadedLast) {
    for (const auto& [name, offset] : {std::pair{"XXX-3", 3 * 3600}, std::pair{"XXX+5", -5 * 3600}}) {
        zone(name);
        // Read as the clock reads the time: time() takes the coarse clock, which can still show the
        // second before while the fine one has passed into the next.
        const long double before = std::floor(secondsSinceEpoch());
        const long double clock = os::localClock();
        const long double after = std::ceil(secondsSinceEpoch());
        EXPECT_GE(clock, before + offset) << name;
        EXPECT_LE(clock, after + offset) << name;
    }
}

#endif

}  // namespace
