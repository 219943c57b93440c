// Raised and sunken boxes, the captioned box and the panel shadow, on small pages read back as
// text and colours.
#include "screen/boxes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screen/screen_test_support.h"

namespace {

using screen_test::colours;
using screen_test::dottedPage;
using screen_test::placePrintPosition;
using screen_test::printPositionIs;
using screen_test::recordListRows;
using screen_test::repeated;
using screen_test::rows;

// ---------------------------------------------------------------------------------------------
// Raised and sunken boxes
// ---------------------------------------------------------------------------------------------

TEST(DrawButton, RaisedBoxHasLightTopAndLeftEdgesAndDarkRightAndBottomEdges) {
    dottedPage(10, 4);
    placePrintPosition(5, 3);

    tl::DRAWBUTTONHI(5, 1, 2, 3, 9);

    EXPECT_EQ(rows(1, 5),
              ".┌──────┐.\n"
              ".│      │.\n"
              ".└──────┘.\n"
              "..........\n"
              "..........\n");
    EXPECT_EQ(colours(1), "E77777770E");
    EXPECT_EQ(colours(2), "E77777770E");
    EXPECT_EQ(colours(3), "E70000000E");
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(colours(row, true), "1555555551") << "row " << row;
    EXPECT_EQ(colours(4), repeated(10, 'E'));
    EXPECT_EQ(con::foreground(), 0);
    EXPECT_EQ(con::background(), 5);
    EXPECT_TRUE(printPositionIs(5, 3));
    EXPECT_EQ(con::headless::displayCount(), 0);
}

// A side panel's button pressed: the same characters in the same place, light and dark swapped.
TEST(DrawButton, SunkenBoxOverARaisedOneKeepsItsCharactersAndExchangesLightAndDark) {
    dottedPage(10, 4);
    tl::DRAWBUTTONHI(5, 1, 2, 3, 9);
    const std::string raised = rows(1, 5);
    placePrintPosition(2, 4);

    tl::DRAWBUTTONLO(5, 1, 2, 3, 9);

    EXPECT_EQ(rows(1, 5), raised);
    EXPECT_EQ(colours(1), "E00000007E");
    EXPECT_EQ(colours(2), "E00000007E");
    EXPECT_EQ(colours(3), "E07777777E");
    for (int row = 1; row <= 3; ++row) EXPECT_EQ(colours(row, true), "1555555551") << "row " << row;
    EXPECT_EQ(con::foreground(), 7);
    EXPECT_EQ(con::background(), 5);
    EXPECT_TRUE(printPositionIs(2, 4));
}

// A box of one row is its bottom edge; one of two rows has no sides; one of two columns has
// nothing between its corners.
TEST(DrawButton, TinyBoxesDrawTheirEdgesInTheirOrder) {
    struct Case {
        std::int64_t top, left, bottom, right;
        std::string text, foreground;
    };
    const std::vector<Case> cases = {
        {2, 2, 2, 6, "......\n.└───┘\n......\n......\n", "E70000"},
        {1, 2, 2, 5, ".┌──┐.\n.└──┘.\n......\n......\n", "E7000E"},
        {1, 3, 3, 4, "..┌┐..\n..││..\n..└┘..\n......\n", "EE70EE"},
        {2, 5, 2, 6, "......\n....└┘\n......\n......\n", "EEEE70"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dottedPage(6, 3);
        tl::DRAWBUTTONHI(3, c.top, c.left, c.bottom, c.right);
        EXPECT_EQ(rows(1, 4), c.text);
        EXPECT_EQ(colours(static_cast<int>(c.bottom)), c.foreground);
    }
}

// The bottom-right corner in the page's last cell must not scroll the page.
TEST(DrawButton, BoxOverTheWholePageEndsInItsLastCellWithoutScrolling) {
    dottedPage(6, 3);
    placePrintPosition(2, 2);
    tl::DRAWBUTTONLO(4, 1, 1, 4, 6);
    EXPECT_EQ(rows(1, 4),
              "┌────┐\n"
              "│    │\n"
              "│    │\n"
              "└────┘\n");
    EXPECT_EQ(colours(4), "077777");
    EXPECT_TRUE(printPositionIs(2, 2));
    EXPECT_TRUE(con::headless::dialogs().empty());
}

TEST(DrawButton, BoxReachingPastThePageShowsOnlyItsCellsOnThePage) {
    struct Case {
        std::int64_t top, left, bottom, right;
        std::string text;
        int row;
        std::string background;
    };
    const std::vector<Case> cases = {
        {2, 4, 9, 14, "..........\n...┌──────\n...│\n...│\n", 4, "1112222222"},
        {-1, -3, 2, 3, "  │.......\n──┘.......\n..........\n..........\n", 1, "2221111111"},
        {4, 10, 4, 11, "..........\n..........\n..........\n.........└\n", 4, "1111111112"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dottedPage(10, 3);
        placePrintPosition(1, 1);
        tl::DRAWBUTTONHI(2, c.top, c.left, c.bottom, c.right);
        EXPECT_EQ(rows(1, 4), c.text);
        EXPECT_EQ(colours(c.row, true), c.background);
        EXPECT_TRUE(con::headless::dialogs().empty());
        EXPECT_TRUE(printPositionIs(1, 1));
    }
}

TEST(DrawButton, BoxWithoutTwoColumnsOrWithItsBottomAboveItsTopDrawsNothing) {
    struct Case {
        std::int64_t top, left, bottom, right;
    };
    for (const Case& c : std::vector<Case>{{1, 3, 3, 3}, {1, 4, 3, 2}, {3, 1, 2, 5}}) {
        SCOPED_TRACE(testing::Message() << c.top << "," << c.left << "," << c.bottom << "," << c.right);
        dottedPage(6, 3);
        const std::string page = rows(1, 4);
        tl::DRAWBUTTONHI(2, c.top, c.left, c.bottom, c.right);
        tl::DRAWBUTTONLO(2, c.top, c.left, c.bottom, c.right);
        tl::drawCaptionedBox(2, c.top, c.left, c.bottom, c.right, "x");
        EXPECT_EQ(rows(1, 4), page);
        EXPECT_TRUE(con::headless::dialogs().empty());
    }
}

// ---------------------------------------------------------------------------------------------
// Captioned box
// ---------------------------------------------------------------------------------------------

TEST(DrawCaptionedBox, BracketsTheCaptionOnTheTopEdgeInLightEvenWhenItIsEmpty) {
    struct Case {
        std::string caption, top;
    };
    const std::vector<Case> cases = {
        {"Stats", ".┌─[ Stats ]──┐."},
        {"", ".┌─[  ]───────┐."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        dottedPage(16, 3);
        placePrintPosition(4, 16);
        tl::drawCaptionedBox(2, 1, 2, 3, 15, c.caption);
        EXPECT_EQ(rows(1, 3), c.top + "\n.│            │.\n.└────────────┘.\n");
        EXPECT_EQ(colours(1), "E" + repeated(13, '7') + "0E");
        EXPECT_EQ(con::foreground(), 0);
        EXPECT_EQ(con::background(), 2);
        EXPECT_TRUE(printPositionIs(4, 16));
    }
}

// Written after the top edge and before the rest: a box of one row ends with its bottom edge.
TEST(DrawCaptionedBox, CaptionLongerThanTheBoxRunsOverTheCornerToThePagesEdge) {
    dottedPage(10, 3);
    tl::drawCaptionedBox(2, 2, 1, 3, 6, "Long caption");
    EXPECT_EQ(rows(2, 3), "┌─[ Long c\n└────┘....\n");
    EXPECT_EQ(rows(4, 4), "..........\n");
}

// ---------------------------------------------------------------------------------------------
// Panel shadow
// ---------------------------------------------------------------------------------------------

TEST(DrawPanelShadow, ReprintsTheListUnderThePanelAndItsBandDimmed) {
    dottedPage(12, 5);
    recordListRows(5, 12);
    tl::FILECOUNT = 40;
    placePrintPosition(6, 12);

    tl::drawPanelShadow(1, 2, 3, 6);

    EXPECT_EQ(rows(1, 6),
              "............\n"
              "..abcde.....\n"
              "..abcde.....\n"
              "..abcde.....\n"
              "............\n"
              "............\n");
    for (int row = 2; row <= 4; ++row) {
        EXPECT_EQ(colours(row), "EE88888EEEEE") << "row " << row;
        EXPECT_EQ(colours(row, true), "110000011111") << "row " << row;
    }
    EXPECT_EQ(con::foreground(), 8);
    EXPECT_EQ(con::background(), 0);
    EXPECT_TRUE(printPositionIs(6, 12));
}

// Below the list's last line the screen keeps what it held.
TEST(DrawPanelShadow, StopsAtTheListsLastLine) {
    dottedPage(12, 5);
    recordListRows(5, 12);
    tl::FILECOUNT = 3;
    tl::drawPanelShadow(1, 2, 4, 6);
    EXPECT_EQ(rows(1, 6),
              "............\n"
              "..abcde.....\n"
              "..abcde.....\n"
              "............\n"
              "............\n"
              "............\n");
}

// The shadow comes from the recorded rows alone: past a row's text, past the list window's last
// column or row, and past the page, it prints nothing, and it never scrolls.
TEST(DrawPanelShadow, AtTheEdgesOfTheListAndThePagePrintsOnlyWhatTheRowsHold) {
    struct Case {
        int columns, pageColumns, width;
        std::int64_t top, left, bottom, right;
        std::string text;
    };
    const std::vector<Case> cases = {
        // Right edge of the page and last list row: no column 13, no status row.
        {12, 12, 12, 3, 8, 5, 12, "............\n............\n............\n........ghij\n........ghij\n............\n"},
        // Rows shorter than the panel's band.
        {12, 12, 9, 0, 4, 1, 11, "....cdefg...\n....cdefg...\n............\n............\n............\n............\n"},
        // The list narrowed beside the side panel: its rows end in column 7.
        {7, 12, 7, 2, 3, 3, 9, "............\n............\n...bcde.....\n...bcde.....\n............\n............\n"},
        // A panel whose shadow would start right of the page.
        {12, 12, 12, 1, 12, 2, 20, "............\n............\n............\n............\n............\n............\n"},
        // A panel starting left of the page: character i still stands in column i.
        {12, 12, 12, -3, -5, 0, 2, "1:a.........\n............\n............\n............\n............\n............\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dottedPage(c.columns, 5, c.pageColumns);
        recordListRows(5, c.width);
        tl::FILECOUNT = 5;
        tl::drawPanelShadow(c.top, c.left, c.bottom, c.right);
        EXPECT_EQ(rows(1, 6), c.text);
        EXPECT_TRUE(con::headless::dialogs().empty());
    }
}

}  // namespace
