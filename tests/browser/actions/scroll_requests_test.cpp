// The scroll step: the moves that the side panel's and the scroll strip's clicks ask for, what
// they show, and what they leave for the click detection.
#include "browser/actions/scroll_requests.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/browser/navigation_fixture.h"
#include "tests/browser/pointer_fixture.h"

namespace {

using namespace navigation_test;
namespace headless = con::headless;

TEST(ScrollRequests, ANothingToMoveStillClearsItselfAndShowsItsStatus) {
    struct Case {
        const char* name;
        std::int64_t* request;
        bool repainted;      // the window, even though nothing moved
        const char* status;  // the done status, or none
    };
    const Case cases[] = {
        {"line up on the first line", &tl::SCROLLRIBBONUP, true, nullptr},
        {"page up near the top", &tl::SCROLLRIBBONPGUP, false, "PgUp"},
        {"top", &tl::SCROLLRIBBONTOP, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(100, 48, 60);
        scribbleOverWindow();
        *c.request = 1;
        tl::carryOutScrollRequests();
        EXPECT_EQ(*c.request, 0);
        EXPECT_EQ(position(), (Position{1, 1, 1}));
        EXPECT_EQ(shownRow(2), c.repainted ? "line 2" : std::string(60, '#'));
        if (c.status != nullptr) {
            EXPECT_TRUE(doneStatusShows(c.status));
        } else {
            EXPECT_FALSE(headless::rowText(49).starts_with("[Status")) << "no status at all";
        }
    }
}

// The click that asked is never the second click of a double click, and the left button's hold
// to quit stays disarmed.
TEST(ScrollRequests, TheClickThatAskedCannotCompleteADoubleClickOrAHold) {
    listOf(100, 48, 60);
    tl::BUTTON1LOG_FIRSTDETECTION = {0, 0, 43201.0, 43201.1};
    tl::SHUTDOWNISNOLONGER = 0;
    tl::SCROLLRIBBONDN = 1;
    pass_test::idleSince(500);
    tl::carryOutScrollRequests();
    EXPECT_EQ(tl::BUTTON1LOG_FIRSTDETECTION[3], 0);
    EXPECT_EQ(tl::BUTTON1LOG_FIRSTDETECTION[4], 43201.1);
    EXPECT_EQ(tl::SHUTDOWNISNOLONGER, 1);
    EXPECT_EQ(tl::STEPPING, 10);
    EXPECT_EQ(position(), (Position{2, 2, 1}));
}

TEST(ScrollRequests, EveryPassPresentsTheScreenWhetherOrNotARequestIsPending) {
    listOf(100, 48, 60);
    pass_test::idleSince(500);
    con::locate(5, 1, 0, 30, 31);
    con::print("printed");
    const int before = headless::displayCount();
    tl::carryOutScrollRequests();
    EXPECT_EQ(headless::displayCount(), before + 1);
    EXPECT_EQ(pointer_test::shownRows(5, 5), "printed\n");
    EXPECT_EQ(tl::STEPPING, 3) << "nothing pending, no activity";
}

}  // namespace
