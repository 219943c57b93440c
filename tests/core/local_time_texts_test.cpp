// Modification times as the C library's time text and as StampText, in the local zone.

#include "core/local_time_texts.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "core/date_texts.h"
#include "tests/core/fixture_folders.h"

namespace tl {
namespace {

using testing_fixtures::FixedZone;

std::string timeText(std::time_t time) {
    char text[kTimeTextSize];
    writeTimeText(time, text);
    return std::string(text, kTimeTextSize);
}

std::string stampText(std::time_t time) {
    char stamp[kStampTextSize];
    writeStampText(time, stamp);
    return std::string(stamp, kStampTextSize);
}

TEST(LocalTimeTexts, WriteBothLayoutsInLocalTime) {
    const FixedZone zone;  // UTC + 3 h
    struct Case {
        std::time_t time;
        const char* timeText;
        const char* stamp;
    };
    const Case cases[] = {
        {0, "Thu Jan  1 03:00:00 1970", "1970_01/Jan-01_03:00:00"},
        {1673187201, "Sun Jan  8 17:13:21 2023", "2023_01/Jan-08_17:13:21"},
        {1703484300, "Mon Dec 25 09:05:00 2023", "2023_12/Dec-25_09:05:00"},
        {1709251199, "Fri Mar  1 02:59:59 2024", "2024_03/Mar-01_02:59:59"},
#ifdef _WIN32
        // The Windows C runtime converts times up to the end of the year 3000, UTC.
        {32535205199, "Wed Dec 31 23:59:59 3000", "3000_12/Dec-31_23:59:59"},
        {32566752000, "Thu Jan  1 03:00:00 1970", "1970_01/Jan-01_03:00:00"},  // a year beyond: shown as the epoch
#else
        {253402289999, "Fri Dec 31 23:59:59 9999", "9999_12/Dec-31_23:59:59"},
        {253402290000, "Thu Jan  1 03:00:00 1970", "1970_01/Jan-01_03:00:00"},  // year 10000: shown as the epoch
#endif
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timeText(c.time), c.timeText) << c.time;
        EXPECT_EQ(stampText(c.time), c.stamp) << c.time;
    }
}

TEST(LocalTimeTexts, DayEightHasABlankBeforeItsDigit) {
    const FixedZone zone;
    const std::string text = timeText(1673187201);
    EXPECT_EQ(text[8], ' ');
    EXPECT_EQ(text[9], '8');
}

TEST(LocalTimeTexts, StampIsTheStampTextOfTheTimeText) {
    const FixedZone zone;
    for (std::time_t time = 0; time < 4'200'000'000; time += 9'876'541) {
        EXPECT_EQ(stampText(time), SWAPANDREMOVE(timeText(time))) << time;
    }
}

}  // namespace
}  // namespace tl
