// StampText from the C library's time text, and the local seconds count from the console's clock.

#include "core/date_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "console/headless/headless.h"

namespace tl {
namespace {

// MONTH2NUM matches exactly and case-sensitively: only the twelve three-letter names with their
// first letter capitalised give a two-digit number, while other case, a longer or shorter name and
// the empty text all give the empty text.
TEST(DateTexts, MonthNamesToNumbers) {
    const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const char* numbers[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(MONTH2NUM(names[i]), numbers[i]);
    for (const char* other : {"jan", "JAN", "Janu", "Ja", ""}) EXPECT_EQ(MONTH2NUM(other), "") << other;
}

TEST(DateTexts, TimeTextBecomesStampText) {
    struct Case {
        const char* timeText;
        const char* stamp;
    };
    // Each time text is "Www Mmm dd hh:mm:ss yyyy"; its stamp drops the weekday, puts the year and
    // the month's number first, and pads a one-digit day with a zero, so "Jan  8" becomes
    // "Jan-08".
    const Case cases[] = {
        {"Sun Jan  8 17:13:21 2023", "2023_01/Jan-08_17:13:21"},
        {"Mon Dec 25 09:05:00 2023", "2023_12/Dec-25_09:05:00"},
        {"Thu Jan  1 00:00:00 1970", "1970_01/Jan-01_00:00:00"},
        {"Thu Feb 29 23:59:59 2024", "2024_02/Feb-29_23:59:59"},
    };
    for (const Case& c : cases) EXPECT_EQ(SWAPANDREMOVE(c.timeText), c.stamp) << c.timeText;
}

// Year, month number and padded day lead, so plain string order is time order, even across a year
// end: "2022_12/..." sorts before "2023_01/...".
TEST(DateTexts, StampTextsOrderChronologically) {
    EXPECT_LT(SWAPANDREMOVE("Sun Jan  8 17:13:21 2023"), SWAPANDREMOVE("Fri Jan 20 08:00:00 2023"));
    EXPECT_LT(SWAPANDREMOVE("Sat Dec 31 23:59:59 2022"), SWAPANDREMOVE("Sun Jan  1 00:00:00 2023"));
}

class EpochTime : public ::testing::Test {
protected:
    // Each test starts from a reset headless console, whose clock setClock then sets from a
    // "YYYY-MM-DD hh:mm:ss" text.
    void SetUp() override { con::headless::reset(); }
};

TEST_F(EpochTime, CountsLocalSecondsSince1970) {
    struct Case {
        const char* clock;
        std::int64_t seconds;
    };
    // 1972-02-29 is 365 * 2 days for 1970 and 1971, 31 for January and 28 whole February days,
    // that is 789 days after the epoch; 1 March is 790.
    const Case cases[] = {
        {"1970-01-01 00:00:00", 0},
        {"1970-12-31 23:59:59", 365 * 86400 - 1},
        {"1971-01-01 00:00:00", 365 * 86400},
        {"1972-02-29 00:00:00", (365 * 2 + 31 + 28) * 86400},
        {"1972-03-01 00:00:00", (365 * 2 + 31 + 29) * 86400},  // the leap day counted
        {"2023-01-08 17:13:21", 1673198001},
    };
    for (const Case& c : cases) {
        con::headless::setClock(c.clock);
        EXPECT_EQ(EPOCHTIME(), c.seconds) << c.clock;
    }
}

TEST_F(EpochTime, RunsOnAcrossMidnightAndLeapDays) {
    for (const char* before : {"2023-01-08 23:59:59", "2024-02-28 23:59:59", "2024-02-29 23:59:59", "2023-12-31 23:59:59"}) {
        con::headless::setClock(before);
        const std::int64_t first = EPOCHTIME();
        // From 23:59:59 one second crosses into the next day, from 28 February into the leap day,
        // from the leap day into March, and from 31 December into a new year; each must add
        // exactly one second, and a further 86400 exactly one day.
        con::headless::advanceClock(1);
        EXPECT_EQ(EPOCHTIME(), first + 1) << before;
        con::headless::advanceClock(86400);
        EXPECT_EQ(EPOCHTIME(), first + 86401) << before;
    }
}

}  // namespace
}  // namespace tl
