// The moves of the cursor line: a line or a page up or down, the first and the last line, at the
// edges of short, long and empty views; and the repaint of the row the cursor line has left.
#include "browser/cursor_moves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "state/state.h"
#include "tests/browser/navigation_fixture.h"

namespace {

using navigation_test::inverseRows;
using navigation_test::listOf;
using navigation_test::placeAt;
using navigation_test::position;
using navigation_test::Position;
using navigation_test::scribbleOverWindow;
using navigation_test::shownRow;

struct MoveCase {
    const char* name;
    std::int64_t lines;
    void (*move)();
    Position from;
    Position to;
    bool repainted;  // the whole window painted anew
};

TEST(CursorMoves, EachMoveAtTheEdgesOfTheView) {
    using namespace tl;
    const MoveCase cases[] = {
        // Ten lines in 48 rows: the cursor stops on the last line; no page moves.
        {"down in a short view", 10, moveLineDown, {9, 9, 1}, {10, 10, 1}, false},
        {"down on a short view's last line", 10, moveLineDown, {10, 10, 1}, {10, 10, 1}, false},
        {"page down in a short view", 10, movePageDown, {4, 4, 1}, {4, 4, 1}, false},
        {"page up in a short view", 10, movePageUp, {4, 4, 1}, {4, 4, 1}, false},
        {"end of a short view", 10, moveToLastLine, {3, 3, 1}, {10, 10, 1}, true},
        // A hundred lines in 48 rows: a page up needs a whole page above the frame.
        {"page up from frame 30", 100, movePageUp, {35, 6, 30}, {35, 6, 30}, false},
        {"page up from frame 49", 100, movePageUp, {55, 7, 49}, {7, 7, 1}, true},
        {"page down from frame 1", 100, movePageDown, {5, 5, 1}, {53, 5, 49}, true},
        {"page down to the last whole page", 100, movePageDown, {10, 6, 5}, {58, 6, 53}, true},
        {"page down from frame 49", 100, movePageDown, {55, 7, 49}, {55, 7, 49}, false},
        {"down on the last row", 100, moveLineDown, {48, 48, 1}, {49, 48, 2}, true},
        {"down on the last row of the last frame", 100, moveLineDown, {100, 48, 53}, {100, 48, 53}, true},
        {"down inside the window", 100, moveLineDown, {20, 10, 11}, {21, 11, 11}, false},
        {"up on row 1 of the first frame", 100, moveLineUp, {1, 1, 1}, {1, 1, 1}, true},
        {"up on row 1", 100, moveLineUp, {10, 1, 10}, {9, 1, 9}, true},
        {"up inside the window", 100, moveLineUp, {14, 5, 10}, {13, 4, 10}, false},
        {"home", 100, moveToFirstLine, {70, 20, 51}, {1, 1, 1}, true},
        {"end", 100, moveToLastLine, {5, 5, 1}, {100, 48, 53}, true},
        {"end of a view of exactly one window", 48, moveToLastLine, {1, 1, 1}, {48, 48, 1}, true},
        {"page down in a view of exactly one window", 48, movePageDown, {1, 1, 1}, {1, 1, 1}, false},
        // An empty view (a filter that matched nothing).
        {"end of an empty view", 0, moveToLastLine, {1, 1, 1}, {0, 1, 1}, true},
        {"down in an empty view", 0, moveLineDown, {0, 1, 1}, {0, 1, 1}, false},
        {"up in an empty view", 0, moveLineUp, {0, 1, 1}, {0, 1, 1}, true},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(c.lines);
        placeAt(c.from);
        scribbleOverWindow();
        c.move();
        EXPECT_EQ(position(), c.to);
        EXPECT_EQ(shownRow(1) != std::string(static_cast<std::size_t>(tl::XDIMCOL), '#'), c.repainted);
        if (c.repainted && c.lines > 0) {
            EXPECT_EQ(shownRow(1), "line " + std::to_string(c.to.frame));
            EXPECT_EQ(shownRow(static_cast<int>(c.to.row)), "line " + std::to_string(c.to.line));
        }
    }
}

// Home and End put the text cursor on the new row's first column, the list lines from their first
// character, and leave no old row to unmark.
TEST(CursorMoves, HomeAndEndStartFromTheFirstColumn) {
    struct Case {
        const char* name;
        std::int64_t lines;
        void (*move)();
        std::int64_t row;
    };
    const Case cases[] = {
        {"home", 100, tl::moveToFirstLine, 1},
        {"end", 100, tl::moveToLastLine, 48},
        {"end of ten lines", 10, tl::moveToLastLine, 10},
        {"end of an empty view", 0, tl::moveToLastLine, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(c.lines);
        placeAt({std::min<std::int64_t>(c.lines, 5), 5, 1});
        tl::CRX = tl::CRXOLD = 7;
        tl::FILE_FRAME_X = 3;
        c.move();
        EXPECT_EQ(tl::CRY, c.row);
        EXPECT_EQ(tl::CRX, 1);
        EXPECT_EQ(tl::CRXOLD, 1);
        EXPECT_EQ(tl::CRYOLD, c.row);
        EXPECT_EQ(tl::FILE_FRAME_X, 1);
    }
}

// Any run of moves keeps the line under the cursor row and the frame inside the view.
TEST(CursorMoves, AnyRunOfMovesKeepsTheLineUnderTheCursorRow) {
    void (*const moves[])() = {tl::moveLineUp, tl::moveLineDown, tl::movePageUp, tl::movePageDown,
                               tl::moveToFirstLine, tl::moveToLastLine};
    std::mt19937 random(20230108);
    for (const std::int64_t lines : {1, 2, 9, 10, 47, 48, 49, 95, 96, 97, 100, 1000}) {
        SCOPED_TRACE(lines);
        listOf(lines, 10, 30);
        for (int step = 0; step < 2000; ++step) {
            const std::size_t choice = std::uniform_int_distribution<std::size_t>(0, 5)(random);
            moves[choice]();
            const std::int64_t lastFrame = std::max<std::int64_t>(1, lines - tl::YDIMROW + 1);
            ASSERT_EQ(tl::CURRENTLINE, tl::FILE_FRAME_Y + tl::CRY - 1) << "after move " << choice << ", step " << step;
            ASSERT_GE(tl::FILE_FRAME_Y, 1);
            ASSERT_LE(tl::FILE_FRAME_Y, lastFrame);
            ASSERT_GE(tl::CRY, 1);
            ASSERT_LE(tl::CRY, std::min<std::int64_t>(tl::YDIMROW, lines));
        }
    }
}

TEST(CursorMoves, TheRowTheCursorLineLeftReturnsToNormalColours) {
    listOf(10, 4, 20);
    placeAt({3, 3, 1});
    tl::CRY = 1;
    tl::repaintOldCursorRow();
    EXPECT_EQ(tl::CRYOLD, 1);
    EXPECT_EQ(shownRow(3), "line 3");
    EXPECT_EQ(inverseRows(), std::vector<int>{}) << "the inverse line is the pass's to draw";

    // Where the cursor line has not moved, its row stays as drawn.
    placeAt({3, 3, 1});
    tl::repaintOldCursorRow();
    EXPECT_EQ(inverseRows(), std::vector<int>{3});
}

}  // namespace
