// Cursor placement with its shape and the graphic-screen outline, and the pointer's cell.
#include "screen/cursor_placement.h"

#include <gtest/gtest.h>

#include <vector>

#include "console/page.h"
#include "tests/screen/screen_test_support.h"

namespace {

using screen_test::freshWindow;

// Outlines pile up in the page's list of rectangles, so the tests read its size and entries right
// after each placement; freshWindow empties it for each case, as the counts of 0 after a case of 1
// show.
const std::vector<con::Rectangle>& rectangles() { return con::page().rectangles; }

TEST(LocateTextGraphCursor, PlacesTheCursorWithTheGivenVisibilityAndShape) {
    freshWindow(40, 10);
    tl::LOCATETEXTGRAPHCURSOR(4, 9, 1, 0, 31);
    EXPECT_EQ(con::cursorRow(), 4);
    EXPECT_EQ(con::cursorColumn(), 9);
    EXPECT_TRUE(con::cursorVisible());
    EXPECT_EQ(con::cursorFirstScanLine(), 0);
    EXPECT_EQ(con::cursorLastScanLine(), 31);
}

// Only a visible cursor on a screen of kind exactly 1 gets an outline.
TEST(LocateTextGraphCursor, DrawsAnOutlineOnlyForAVisibleCursorOnAGraphicScreen) {
    struct Case {
        std::int64_t kind;
        std::int64_t visible;
        bool outlined;
    };
    // Kinds 0, 1 and 2 are each tried hidden and visible. Only kind 1 with visible 1 expects an
    // outline, while visibility follows the flag in all six cases.
    for (const Case& c : {Case{0, 0, false}, Case{0, 1, false}, Case{1, 0, false}, Case{1, 1, true},
                          Case{2, 0, false}, Case{2, 1, false}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", visible " << c.visible);
        freshWindow(40, 10);
        tl::GRAPHICORTEXTFLAG = c.kind;
        tl::LOCATETEXTGRAPHCURSOR(1, 1, c.visible, 30, 31);
        EXPECT_EQ(rectangles().size(), c.outlined ? 1u : 0u);
        EXPECT_EQ(con::cursorVisible(), c.visible != 0);
    }
}

// The built-in font's cells are 8 x 16 pixels; the colour follows the clock's whole seconds.
TEST(LocateTextGraphCursor, OutlinesTheCellInTheColourOfTheSecond) {
    struct Case {
        std::int64_t row, column;
        double extraSeconds;  // after 12:00:00, an even second
        con::Rectangle outline;
    };
    // Corners come from the cell: row 3, column 5 gives x1 = (5 - 1) * 8 = 32, y1 = (3 - 1) * 16 =
    // 32, x2 = 39, y2 = 47. Colour 9 marks an even second and 7 an odd one: 0.999 s stays even,
    // 1.0 is odd, 2.5 is even.
    for (const Case& c : {Case{1, 1, 0.0, {0, 0, 7, 15, 9}}, Case{3, 5, 0.999, {32, 32, 39, 47, 9}},
                          Case{3, 5, 1.0, {32, 32, 39, 47, 7}}, Case{10, 40, 2.5, {312, 144, 319, 159, 9}}}) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << ", column " << c.column << ", +" << c.extraSeconds);
        freshWindow(40, 10);
        tl::GRAPHICORTEXTFLAG = 1;
        con::headless::advanceClock(c.extraSeconds);
        tl::LOCATETEXTGRAPHCURSOR(c.row, c.column, 1, 30, 31);
        ASSERT_EQ(rectangles().size(), 1u);
        const con::Rectangle& drawn = rectangles()[0];
        EXPECT_EQ(drawn.x1, c.outline.x1);
        EXPECT_EQ(drawn.y1, c.outline.y1);
        EXPECT_EQ(drawn.x2, c.outline.x2);
        EXPECT_EQ(drawn.y2, c.outline.y2);
        EXPECT_EQ(drawn.colour, c.outline.colour);
    }
}

// A hidden placement draws nothing and removes nothing, so the two earlier outlines stay in the
// list.
TEST(LocateTextGraphCursor, KeepsTheOutlinesItDrew) {
    freshWindow(40, 10);
    tl::GRAPHICORTEXTFLAG = 1;
    tl::LOCATETEXTGRAPHCURSOR(1, 1, 1, 30, 31);
    tl::LOCATETEXTGRAPHCURSOR(1, 2, 1, 30, 31);
    tl::LOCATETEXTGRAPHCURSOR(1, 3, 0, 30, 31);
    EXPECT_EQ(rectangles().size(), 2u);
}

// With the CURSORS value freshWindow leaves, the first scan line is 30. After CURSORS becomes 0,
// the next call gives 0 to 31, so the shape is read again at each call.
TEST(LocateHidden, ReappliesTheUsersShapeAtEveryPlacement) {
    freshWindow(40, 10);
    tl::locateHidden(2, 3);
    EXPECT_EQ(con::cursorFirstScanLine(), 30);
    tl::CURSORS = 0;
    tl::locateHidden(5, 6);
    EXPECT_FALSE(con::cursorVisible());
    EXPECT_EQ(con::cursorRow(), 5);
    EXPECT_EQ(con::cursorColumn(), 6);
    EXPECT_EQ(con::cursorFirstScanLine(), 0);
    EXPECT_EQ(con::cursorLastScanLine(), 31);
}

// The pointer comes in cells on a text screen and in pixels on a graphic one (any kind but 0).
TEST(PointerCell, IsTheMessagesPositionInCells) {
    struct Case {
        std::int64_t kind;
        int x, y;
        std::int16_t column, row;
    };
    // In pixels a cell is 8 by 16, counted from 1: x 7, y 15 is still cell 1, 1; x 8, y 16 starts
    // cell 2, 2; x 319, y 175 gives 319 / 8 + 1 = 40 and 175 / 16 + 1 = 11. Kind 2 converts like
    // kind 1.
    for (const Case& c : {Case{0, 5, 7, 5, 7}, Case{0, 40, 11, 40, 11}, Case{1, 0, 0, 1, 1}, Case{1, 7, 15, 1, 1},
                          Case{1, 8, 16, 2, 2}, Case{1, 15, 31, 2, 2}, Case{1, 319, 175, 40, 11},
                          Case{2, 8, 16, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", x " << c.x << ", y " << c.y);
        freshWindow(40, 10);
        tl::GRAPHICORTEXTFLAG = c.kind;
        con::headless::mouseMove(c.x, c.y);
        ASSERT_TRUE(con::nextMouseMessage());
        EXPECT_EQ(tl::MOUSEXFUN(), c.column);
        EXPECT_EQ(tl::MOUSEYFUN(), c.row);
    }
}

// Two moves are queued but only one message is taken, so the result is the first move, 3 and 4, as
// it came in.
TEST(PointerCell, ReadsTheMessageTakenLastNotThePointerSinceThen) {
    freshWindow(40, 10);
    con::headless::mouseMove(3, 4);
    con::headless::mouseMove(9, 8);
    ASSERT_TRUE(con::nextMouseMessage());
    EXPECT_EQ(tl::MOUSEXFUN(), 3);
    EXPECT_EQ(tl::MOUSEYFUN(), 4);
}

}  // namespace
