// Printing on the text page: wrapping, the last-cell rule, scrolling and line breaks.
#include <gtest/gtest.h>

#include "console/console.h"
#include "console/headless/headless.h"

namespace {

using con::headless::rowText;

// Every test here gets a page 5 columns wide and 3 rows high, with rows and columns counted from
// 1.
class PageTest : public ::testing::Test {
protected:
    void SetUp() override {
        con::headless::reset();
        con::newScreen(5, 3);
    }
};

// Seven characters on a 5-wide page: "abcde" fills row 1, "fg" goes to row 2, and the cursor stops
// at column 3 just after them.
TEST_F(PageTest, TextLongerThanTheRowContinuesOnTheNext) {
    con::print("abcdefg");
    EXPECT_EQ(rowText(1), "abcde");
    EXPECT_EQ(rowText(2), "fg   ");
    EXPECT_EQ(con::cursorRow(), 2);
    EXPECT_EQ(con::cursorColumn(), 3);
}

// Filling cell (3, 5) leaves the cursor parked on that cell instead of scrolling, so "top" is
// still on row 1.
TEST_F(PageTest, TextEndingInTheLastCellOfTheLastRowDoesNotScroll) {
    con::locate(1, 1, 0, 30, 31);
    con::print("top");
    con::locate(3, 1, 0, 30, 31);
    con::print("12345");
    EXPECT_EQ(rowText(1), "top  ");
    EXPECT_EQ(rowText(3), "12345");
}

// The wrap that was held back happens on the next print, and it scrolls once. Row 2, which was
// blank, moves up to row 1 and pushes "top" off the page. "12345" moves up to row 2, "6" lands at
// (3, 1), and the cursor ends at column 2.
TEST_F(PageTest, NextTextAfterTheLastCellOfTheLastRowScrollsOnce) {
    con::locate(1, 1, 0, 30, 31);
    con::print("top");
    con::locate(3, 1, 0, 30, 31);
    con::print("12345");
    EXPECT_EQ(con::cursorRow(), 3);
    EXPECT_EQ(con::cursorColumn(), 5);
    con::print("6");
    EXPECT_EQ(rowText(1), "     ");
    EXPECT_EQ(rowText(2), "12345");
    EXPECT_EQ(rowText(3), "6    ");
    EXPECT_EQ(con::cursorRow(), 3);
    EXPECT_EQ(con::cursorColumn(), 2);
}

// Each line break on row 3 scrolls the page, so after three lines "one" is gone and the cursor
// waits at column 1 of a blank row 3.
TEST_F(PageTest, LineBreakOnTheLastRowScrolls) {
    con::printLine("one");
    con::printLine("two");
    con::printLine("three");
    EXPECT_EQ(rowText(1), "two  ");
    EXPECT_EQ(rowText(2), "three");
    EXPECT_EQ(rowText(3), "     ");
    EXPECT_EQ(con::cursorRow(), 3);
    EXPECT_EQ(con::cursorColumn(), 1);
}

// A full row and then a line break move down only one row: the held-back wrap and the break count
// once together.
TEST_F(PageTest, FullRowFollowedByLineBreakAdvancesOneRow) {
    con::printLine("12345");
    con::print("x");
    EXPECT_EQ(rowText(2), "x    ");
}

// setForeground changes only the foreground, so "b" keeps the background 1 that setColor set.
TEST_F(PageTest, CellsTakeTheCurrentColours) {
    con::setColor(3, 1);
    con::print("a");
    con::setForeground(14);
    con::print("b");
    EXPECT_EQ(con::cellAt(1, 1).foreground, 3);
    EXPECT_EQ(con::cellAt(1, 1).background, 1);
    EXPECT_EQ(con::cellAt(1, 2).foreground, 14);
    EXPECT_EQ(con::cellAt(1, 2).background, 1);
}

// In glyph mode, bytes 1, 13 and 127 each fill one cell with a symbol.
TEST_F(PageTest, ControlCodesAreGlyphsOnceAsked) {
    con::controlCodesAsGlyphs(true);
    con::print(std::string("\x01\x0d\x7f", 3));
    EXPECT_EQ(rowText(1), "☺♪⌂  ");
}

// Row 4 is past the 3-row page. The failure shows up as exactly one recorded dialog whose message
// names the error.
TEST_F(PageTest, LocateOutsideThePageRaisesTheErrorDialog) {
    con::locate(4, 1, 0, 30, 31);
    ASSERT_EQ(con::headless::dialogs().size(), 1u);
    EXPECT_NE(con::headless::dialogs()[0].message.find("Illegal function call"), std::string::npos);
}

}  // namespace
