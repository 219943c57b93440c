// Double clicks, pass by pass on the virtual clock: the left button's a page up, the right
// button's a page down, each acted on once.
#include "browser/actions/double_click_pages.h"

#include <gtest/gtest.h>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/browser/navigation_fixture.h"

namespace {

using namespace navigation_test;
using pass_test::passAt;
namespace headless = con::headless;

// A click pressed in one pass and released in the next, 50 ms later.
void click(int button, double pressed) {
    headless::mousePress(button);
    passAt(pressed);
    headless::mouseRelease(button);
    passAt(pressed + 0.05);
}

TEST(DoubleClickPages, DoubleClicksMoveAPage) {
    struct Case {
        const char* name;
        int button;
        double secondClick;  // the first is at 1 s
        Position from;
        Position to;
        const char* status;  // the done status shown, or none
    };
    const Case cases[] = {
        {"left", 1, 1.1, {55, 7, 49}, {7, 7, 1}, "Double_LeftClick"},
        {"right", 2, 1.1, {7, 7, 1}, {55, 7, 49}, "Double_RightClick"},
        {"left at the top", 1, 1.1, {7, 7, 1}, {7, 7, 1}, "Double_LeftClick"},
        {"right with no whole page below", 2, 1.1, {55, 7, 49}, {55, 7, 49}, "Double_RightClick"},
        {"left, too slow", 1, 1.33, {55, 7, 49}, {55, 7, 49}, nullptr},
        {"right, too slow", 2, 1.33, {7, 7, 1}, {7, 7, 1}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(100);
        placeAt(c.from);
        // On the cursor line, where the left click itself moves nothing.
        headless::mouseMove(5, static_cast<int>(c.from.row));
        passAt(0.5);
        click(c.button, 1.0);
        click(c.button, c.secondClick);
        EXPECT_EQ(position(), c.to);
        EXPECT_EQ(tl::DOUBLE_LEFTCLICK, 0);
        EXPECT_EQ(tl::DOUBLE_RIGHTCLICK, 0);
        if (c.status != nullptr) {
            EXPECT_TRUE(doneStatusShows(c.status)) << headless::rowText(49);
        } else {
            EXPECT_FALSE(headless::rowText(49).starts_with("[Status: DONE;")) << headless::rowText(49);
        }
    }
}

// The double click clears its click log: a third quick click alone is no second double click.
TEST(DoubleClickPages, AThirdClickStartsAfresh) {
    for (const int button : {1, 2}) {
        SCOPED_TRACE(button);
        listOf(300);
        placeAt(button == 1 ? Position{151, 7, 145} : Position{7, 7, 1});
        headless::mouseMove(5, 7);
        passAt(0.5);
        click(button, 1.0);
        click(button, 1.1);
        const Position once = position();
        EXPECT_NE(once, (button == 1 ? Position{151, 7, 145} : Position{7, 7, 1}));
        tl::TapLog& log = button == 1 ? tl::BUTTON1LOG_FIRSTDETECTION : tl::BUTTON2LOG_FIRSTDETECTION;
        for (int entry = 1; entry <= 4; ++entry) EXPECT_EQ(log[entry], 0) << "entry " << entry;
        click(button, 1.2);
        EXPECT_EQ(position(), once);
        click(button, 1.3);
        EXPECT_NE(position(), once) << "the fourth click makes a double click with the third";
    }
}

}  // namespace
