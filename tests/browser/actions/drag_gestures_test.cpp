// Drags with the right button, pass by pass on the virtual clock: the trail of shades, and on a
// quick release the sideways gestures (quit, show or hide the side panel) and the page moves.
#include "browser/actions/drag_gestures.h"

#include <gtest/gtest.h>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/browser/navigation_fixture.h"

namespace {

using namespace navigation_test;
using pass_test::idleSince;
using pass_test::passAt;
namespace headless = con::headless;

// The right button pressed at one cell and dragged to another, each step taken by a pass of its
// own: the press at `pressed` seconds, the move halfway to `released`. The button is still down.
void dragRight(int fromColumn, int fromRow, int toColumn, int toRow, double pressed, double released) {
    headless::mouseMove(fromColumn, fromRow);
    passAt(pressed - 0.01);
    headless::mousePress(2);
    passAt(pressed);
    headless::mouseMove(toColumn, toRow);
    passAt((pressed + released) / 2);
}

// The button comes up where the drag ended, taken by the pass at `released` seconds.
void releaseRight(double released) {
    headless::mouseRelease(2);
    passAt(released);
}

TEST(DragGestures, TheDragLeavesATrailOfShadesOnTheListRows) {
    listOf(20, 6, 30);
    dragRight(20, 2, 15, 3, 1.0, 1.2);
    for (const auto& [column, row] : {std::pair{10, 4}, std::pair{10, 7}}) {
        headless::mouseMove(column, row);
        passAt(1.3);
    }
    releaseRight(1.4);
    EXPECT_EQ(headless::screenDump(false),
              "=== screen 30x7\n"
              "line 1                        \n"
              "line 2             \u2591          \n"
              "line 3        \u2591               \n"
              "line 4   \u2591                    \n"
              "line 5                        \n"
              "line 6                        \n"
              "       Offset: 005%; Line: 01]\n"
              "=== end\n");
    EXPECT_EQ(position(), (Position{1, 1, 1}));
    EXPECT_EQ(tl::SHOWRIGHTSIDEPANEL, 0);
}

TEST(DragGestures, SidewaysDragsQuitOrAskForTheSidePanel) {
    struct Case {
        const char* name;
        int rows;
        int columns;  // of the list, on a page of `window` columns
        bool panelShown;
        int from;
        int to;
        std::int64_t request;  // SHOWRIGHTSIDEPANEL after the release
        bool quits;
        int window = 186;
    };
    const Case cases[] = {
        // 186 columns with the panel hidden: a quarter is 47 columns, three quarters 140.
        {"50 to the left", 48, 186, false, 170, 120, 1, false},
        {"50 to the left in 47 rows", 47, 186, false, 170, 120, 0, false},
        {"47 to the left", 48, 186, false, 170, 123, 1, false},
        {"46 to the left", 48, 186, false, 170, 124, 0, false},
        {"139 to the left", 48, 186, false, 170, 31, 1, false},
        {"140 to the left", 48, 186, false, 170, 30, 0, true},
        {"140 to the right", 48, 186, false, 10, 150, 0, true},
        {"50 to the right with the panel hidden", 48, 186, false, 10, 60, 0, false},
        // 141 columns beside the shown panel: the quarters are still those of 186 columns.
        {"47 to the right", 48, 141, true, 10, 57, -1, false},
        {"46 to the right", 48, 141, true, 10, 56, 0, false},
        {"139 to the right", 48, 141, true, 10, 149, -1, false},
        {"140 to the right", 48, 141, true, 10, 150, 0, true},
        {"140 to the left", 48, 141, true, 150, 10, 0, true},
        {"50 to the left with the panel shown", 48, 141, true, 120, 70, 0, false},
        // 55 columns beside the panel in a window of 100: a quarter is 25 columns, three quarters 75.
        {"50 to the right in 100 columns", 48, 55, true, 20, 70, -1, false, 100},
        {"25 to the right in 100 columns", 48, 55, true, 20, 45, -1, false, 100},
        {"24 to the right in 100 columns", 48, 55, true, 20, 44, 0, false, 100},
        {"74 to the right in 100 columns", 48, 55, true, 10, 84, -1, false, 100},
        {"75 to the right in 100 columns", 48, 55, true, 10, 85, 0, true, 100},
        // 5 columns beside the panel in a window of 50: a quarter is 13 columns, three quarters 38.
        {"4 to the right in 50 columns", 48, 5, true, 2, 6, 0, false, 50},
        {"13 to the right in 50 columns", 48, 5, true, 2, 15, -1, false, 50},
        {"37 to the right in 50 columns", 48, 5, true, 2, 39, -1, false, 50},
        {"38 to the right in 50 columns", 48, 5, true, 2, 40, 0, true, 50},
        // 184 columns: exactly a quarter (46) and exactly three quarters (138) count.
        {"exactly a quarter", 48, 184, false, 170, 124, 1, false},
        {"just under three quarters", 48, 184, false, 170, 33, 1, false},
        {"exactly three quarters", 48, 184, false, 170, 32, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(100, c.rows, c.columns, c.window);
        tl::RIGHTSIDEPANELFLAG = c.panelShown ? -1 : 0;
        tl::RIBBONFLAG = c.panelShown ? 1 : 0;
        dragRight(c.from, 10, c.to, 10, 1.0, 1.5);
        if (c.quits) {
            EXPECT_THROW(releaseRight(1.5), headless::ProgramEnd);
            continue;
        }
        releaseRight(1.5);
        EXPECT_EQ(tl::SHOWRIGHTSIDEPANEL, c.request);
        EXPECT_EQ(position(), (Position{1, 1, 1}));
    }
}

// The times are those of the coarse clock, in steps of 1/18.2 s: a drag counts from one step to
// a later one less than 2 s on.
TEST(DragGestures, OnlyAQuickDragIsAGesture) {
    struct Case {
        const char* name;
        double released;
        std::int64_t request;
    };
    const Case cases[] = {
        {"within the press's step of the clock", 1.03, 0},
        {"a step later", 1.06, 1},
        {"1.98 s later", 3.0, 1},
        {"2.09 s later", 3.1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(100);
        dragRight(170, 10, 120, 10, 1.0, c.released);
        releaseRight(c.released);
        EXPECT_EQ(tl::SHOWRIGHTSIDEPANEL, c.request);
    }
}

TEST(DragGestures, UpAndDownDragsMoveAPage) {
    struct Case {
        const char* name;
        Position from;
        int fromColumn;
        int fromRow;
        int toColumn;
        int toRow;
        double released;
        Position to;
        std::int64_t request;
    };
    const Case cases[] = {
        {"6 rows up", {5, 5, 1}, 50, 30, 50, 24, 1.5, {53, 5, 49}, 0},
        {"5 rows up", {5, 5, 1}, 50, 30, 50, 25, 1.5, {5, 5, 1}, 0},
        {"6 rows up with no whole page below", {55, 7, 49}, 50, 30, 50, 24, 1.5, {55, 7, 49}, 0},
        {"6 rows down", {55, 7, 49}, 50, 20, 50, 26, 1.5, {7, 7, 1}, 0},
        {"5 rows down", {55, 7, 49}, 50, 20, 50, 25, 1.5, {55, 7, 49}, 0},
        {"6 rows up, slowly", {5, 5, 1}, 50, 30, 50, 24, 3.1, {5, 5, 1}, 0},
        {"diagonal: 50 to the left and 6 rows up", {5, 5, 1}, 170, 30, 120, 24, 1.5, {53, 5, 49}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(100);
        placeAt(c.from);
        dragRight(c.fromColumn, c.fromRow, c.toColumn, c.toRow, 1.0, c.released);
        releaseRight(c.released);
        EXPECT_EQ(position(), c.to);
        EXPECT_EQ(tl::SHOWRIGHTSIDEPANEL, c.request);
    }
}

// A slow drag is forgotten: the next quick one counts from its own start cell.
TEST(DragGestures, EachDragCountsFromItsOwnStart) {
    listOf(100);
    dragRight(170, 10, 120, 10, 1.0, 3.5);
    releaseRight(3.5);
    EXPECT_EQ(tl::SHOWRIGHTSIDEPANEL, 0);
    EXPECT_EQ(tl::WIDENESSINIT, 0);
    EXPECT_EQ(tl::HIGHNESSINIT, 0);
    dragRight(120, 10, 110, 10, 5.0, 5.3);
    releaseRight(5.3);
    EXPECT_EQ(tl::SHOWRIGHTSIDEPANEL, 0) << "10 columns from its start, 60 from the slow drag's";
    dragRight(120, 10, 70, 10, 7.0, 7.3);
    releaseRight(7.3);
    EXPECT_EQ(tl::SHOWRIGHTSIDEPANEL, 1);
}

// When the right hold fires the drag step sees the button up: more than 2 s after the press, no
// gesture. Still held and moved on, the button starts a drag of its own from there.
TEST(DragGestures, ARightHoldIsNoGesture) {
    listOf(100);
    headless::mouseMove(170, 10);
    passAt(0.5);
    headless::mousePress(2);
    for (const double at : {1.0, 3.0}) passAt(at);
    // The hold flips into the tree slot and shows the statistics, whose wait a key ends.
    headless::loadScript("wait 1\ntype x\n");
    EXPECT_EQ(headless::runProgram([] { passAt(5.5); }), 0);
    EXPECT_EQ(tl::rightHoldFired, 1);
    EXPECT_EQ(tl::BUTTON2DOWN, 0);
    EXPECT_EQ(tl::WIDENESSINIT, 0);
    headless::mouseMove(120, 10);
    passAt(5.6);
    EXPECT_EQ(tl::WIDENESSINIT, 120);
    releaseRight(5.8);
    EXPECT_EQ(tl::SHOWRIGHTSIDEPANEL, 0);
}

// The drag counts as activity while the button is down; the release alone does not.
TEST(DragGestures, OnlyTheHeldButtonIsActivity) {
    listOf(100);
    dragRight(170, 10, 160, 10, 1.0, 1.5);
    idleSince(500);
    headless::mouseMove(150, 10);
    passAt(1.4);
    EXPECT_EQ(tl::STEPPING, 10);
    idleSince(500);
    releaseRight(1.5);
    EXPECT_NE(tl::STEPPING, 10);
    EXPECT_EQ(tl::BUTTON2DOWN, 0);
}

}  // namespace
