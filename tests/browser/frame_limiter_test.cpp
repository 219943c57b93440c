// The frame limiter on the virtual clock: the pass rate for each idle time, and a clock set back.
#include "browser/frame_limiter.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "browser/main_loop.h"
#include "console/headless/headless.h"
#include "console/key_codes.h"
#include "core/date_texts.h"
#include "state/state.h"
#include "tests/browser/pass_fixture.h"

namespace {

using namespace pass_test;
namespace headless = con::headless;

using FrameLimiter = FreshBrowser;

// How long a pass lasts on the virtual clock, the limiter's first call having set its rhythm.
double slotOfOneLimitedPass() {
    tl::limitFrameRate();
    const double before = headless::clockSeconds();
    tl::limitFrameRate();
    return headless::clockSeconds() - before;
}

TEST_F(FrameLimiter, IdleTimeChoosesTheActivityLevelAndRate) {
    struct Case {
        std::int64_t idle;
        std::int64_t steppingBefore;
        std::int64_t steppingAfter;
        int passesPerSecond;
    };
    const Case cases[] = {
        {0, 10, 10, 505},   {60, 10, 10, 505},  {61, 10, 9, 455},   {120, 10, 9, 455}, {121, 10, 8, 405},
        {180, 10, 8, 405},  {181, 10, 7, 355},  {241, 10, 6, 305},  {301, 10, 5, 255}, {361, 10, 4, 205},
        {421, 10, 3, 155},  {481, 10, 2, 105},  {540, 10, 2, 105},  {541, 10, 1, 55},  {780, 10, 1, 55},
        {781, 10, 0, 5},    {86400, 10, 0, 5},
        // Within the first minute nothing is raised: only handled input brings back the full rate.
        {0, 3, 3, 155},     {60, 0, 0, 5},
        // Nor does a shorter idle time raise a level that a longer one had lowered.
        {200, 2, 7, 355},
    };
    for (const Case& c : cases) {
        freshBrowser();
        tl::LASTHIT = static_cast<std::uint64_t>(tl::EPOCHTIME() - c.idle);
        tl::STEPPING = c.steppingBefore;
        const double slot = slotOfOneLimitedPass();
        EXPECT_EQ(tl::STEPPING, c.steppingAfter) << "idle " << c.idle;
        EXPECT_NEAR(slot, 1.0 / c.passesPerSecond, 1e-6) << "idle " << c.idle;
    }
}

// EPOCHTIME below LASTHIT reads as a huge idle time: the slowest rate until the next input.
TEST_F(FrameLimiter, ClockSetBackSlowsTheLoopUntilTheNextInput) {
    tl::LASTHIT = static_cast<std::uint64_t>(tl::EPOCHTIME() + 3600);
    for (const double at : {1.0, 2.0, 3.0}) {
        passAt(at);
        EXPECT_EQ(tl::STEPPING, 0) << at;
    }
    headless::pressKey(con::key::ins);
    headless::releaseKey(con::key::ins);
    passAt(4.0);
    passAt(5.0);
    EXPECT_EQ(tl::STEPPING, 10);
    EXPECT_EQ(tl::LASTHIT, static_cast<std::uint64_t>(tl::EPOCHTIME()));
    EXPECT_NEAR(slotOfOneLimitedPass(), 1.0 / 505, 1e-6);
}

// Whole passes of an idle loop on the virtual clock: 505 a second at first, 5 after 13 minutes.
TEST_F(FrameLimiter, IdleLoopHoldsItsRate) {
    struct Case {
        std::int64_t idle;
        int passes;
    };
    for (const Case& c : {Case{0, 505}, Case{61, 455}, Case{781, 5}}) {
        freshBrowser();
        tl::LASTHIT = static_cast<std::uint64_t>(tl::EPOCHTIME() - c.idle);
        tl::mainLoopPass();
        const double start = headless::clockSeconds();
        int passes = 0;
        while (headless::clockSeconds() < start + 1.0) {
            tl::mainLoopPass();
            ++passes;
        }
        // The clock counts seconds since 1970, so the last slot may end a hair either side.
        EXPECT_NEAR(passes, c.passes, 1) << "idle " << c.idle;
    }
}

}  // namespace
