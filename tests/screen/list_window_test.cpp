// The list window painted from the view shown, and the cursor line with its sorted column.
#include "screen/list_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "tests/screen/screen_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

using screen_test::colours;
using screen_test::fillPage;
using screen_test::freshWindow;
using screen_test::repeated;
using screen_test::rows;

void setLines(tl::OneBased<std::string>& lines, const std::vector<std::string>& texts) {
    lines.resize(static_cast<std::int64_t>(texts.size()));
    for (std::size_t i = 0; i < texts.size(); ++i) lines[static_cast<std::int64_t>(i) + 1] = texts[i];
}

// ---------------------------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------------------------

// A window of 40 columns on a page of 50: the side panel's columns are never the list's.
TEST(UpdateWindowFrame, FewerLinesThanRowsBlanksTheWindowFirstAndKeepsOlderRecords) {
    freshWindow(40, 6, 50);
    fillPage('x');
    setLines(tl::FILEARRAYWINDOW, {"old 1", "old 2", "old 3", "old 4", "old 5", "old 6"});
    setLines(tl::FILEARRAY, {" DIRECTORY  one", " FILE.....  two", "", "Path:        /home/"});
    tl::FILECOUNT = 4;

    tl::UPDATEWINDOWFRAME(3, 0);

    EXPECT_EQ(rows(1, 7),
              " DIRECTORY  one                         xxxxxxxxxx\n"
              " FILE.....  two                         xxxxxxxxxx\n"
              "                                        xxxxxxxxxx\n"
              "Path:        /home/                     xxxxxxxxxx\n"
              "                                        xxxxxxxxxx\n"
              "                                        xxxxxxxxxx\n"
              "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\n");
    EXPECT_EQ(tl::FILEARRAYWINDOW[1], " DIRECTORY  one" + repeated(25, ' '));
    EXPECT_EQ(tl::FILEARRAYWINDOW[3], repeated(40, ' '));
    EXPECT_EQ(tl::FILEARRAYWINDOW[5], "old 5");
    EXPECT_EQ(tl::FILEARRAYWINDOW[6], "old 6");
    for (int row = 1; row <= 6; ++row) {
        EXPECT_EQ(colours(row).substr(0, 40), repeated(40, '3')) << "row " << row;
        EXPECT_EQ(colours(row, true).substr(0, 40), repeated(40, '0')) << "row " << row;
        EXPECT_EQ(colours(row).substr(40), repeated(10, '7')) << "row " << row;
    }
    // The status row and the panel's columns keep the page's older colours.
    EXPECT_EQ(colours(7), repeated(50, '7'));
    EXPECT_EQ(con::foreground(), 3);
    EXPECT_EQ(con::background(), 0);
}

TEST(UpdateWindowFrame, EnoughLinesPaintEveryRowFromTheFirstShownLineAndBlankNothing) {
    freshWindow(12, 3, 16);
    fillPage('x');
    setLines(tl::FILEARRAY, {"line 1", "line 2", "line 3", "line 4", "line 5", "line 6"});
    tl::FILECOUNT = 6;
    tl::FILE_FRAME_Y = 3;

    tl::UPDATEWINDOWFRAME(3, 0);

    EXPECT_EQ(rows(1, 4),
              "line 3      xxxx\n"
              "line 4      xxxx\n"
              "line 5      xxxx\n"
              "xxxxxxxxxxxxxxxx\n");
    EXPECT_EQ(tl::FILEARRAYWINDOW[3], "line 5      ");
    // The print position is left after the last painted row.
    EXPECT_EQ(con::cursorRow(), 3);
    EXPECT_EQ(con::cursorColumn(), 13);
}

// A line as wide as the window or wider shows the window's width from FILE_FRAME_X; a shorter
// one is padded and never shifted.
TEST(UpdateWindowFrame, CutsOrPadsEachLineToTheWindowsWidth) {
    struct Case {
        std::string line;
        std::int64_t firstColumn;
        std::string row;  // the record of window row 1
    };
    const std::vector<Case> cases = {
        {"abcdefghijklmnopqrst", 1, "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrstu", 1, "abcdefghijklmnopqrst"},
        {"abcdefghijklmnopqrstuvwxyz", 3, "cdefghijklmnopqrstuv"},
        {"abcdefghijklmnopqrstu", 3, "cdefghijklmnopqrstu"},
        {"abcdefghijklmnopqrs", 3, "abcdefghijklmnopqrs "},
        {"abc", 1, "abc                 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line + " from column " + std::to_string(c.firstColumn));
        freshWindow(20, 2);
        fillPage('x');
        setLines(tl::FILEARRAY, {c.line, "second"});
        tl::FILECOUNT = 2;
        tl::FILE_FRAME_X = c.firstColumn;

        tl::UPDATEWINDOWFRAME(3, 0);

        EXPECT_EQ(tl::FILEARRAYWINDOW[1], c.row);
        // A row text that ends sooner leaves the rest of the row as it was.
        EXPECT_EQ(con::headless::rowText(1), c.row + repeated(20 - c.row.size(), 'x'));
    }
}

// The tree views take their count from FILECOUNT_TREE, whichever tree is loaded.
TEST(UpdateWindowFrame, TreeSlotShowsTheTreeLines) {
    for (const std::int64_t filesTree : {1, 0}) {
        SCOPED_TRACE(filesTree != 0 ? "files tree" : "folders tree");
        freshWindow(30, 4);
        setLines(tl::FILEARRAY, {"dir 1", "dir 2", "dir 3", "dir 4", "dir 5", "dir 6"});
        tl::FILECOUNT = 6;
        tl::FILEARRAY_TREE.assign({std::string_view("./a/b.txt\0", 10), std::string_view("./c.txt\0", 8)});
        tl::FILECOUNT_TREE = 2;
        tl::DIRORTREE_FLAG = 0;
        tl::TREEDUMPPOOLFLAG = filesTree;
        tl::TREEDUMPPOOL_DIRONLYFLAG = 1 - filesTree;

        tl::UPDATEWINDOWFRAME(3, 0);

        EXPECT_EQ(rows(1, 4), "./a/b.txt\n./c.txt\n\n\n");
        EXPECT_EQ(tl::FILEARRAYWINDOW[2], std::string("./c.txt\0", 8) + repeated(22, ' '));
    }
}

// A filter shows the lines of the view under it that its index names, from FILE_FRAME_Y of the
// filtered view; the count is the filter's.
TEST(UpdateWindowFrame, AFilterShowsTheIndexedLinesOfTheViewUnderIt) {
    freshWindow(30, 3);
    setLines(tl::FILEARRAY, {"dir 1", "dir 2", "dir 3", "dir 4", "dir 5", "dir 6"});
    tl::FILECOUNT = 3;
    tl::FILEARRAY_TREE.assign({std::string_view("./a\0", 4), std::string_view("./b\0", 4), std::string_view("./c\0", 4)});
    tl::FILECOUNT_TREE = 3;
    for (const std::int64_t line : {2, 4, 5}) tl::FILEARRAY_FILTERFASTER.push_back(line);
    tl::FILECOUNT_FILTER = 3;
    tl::FILTER_APPLY_FLAG = 1;

    tl::UPDATEWINDOWFRAME(3, 0);
    EXPECT_EQ(rows(1, 3), "dir 2\ndir 4\ndir 5\n");

    tl::FILE_FRAME_Y = 2;
    tl::UPDATEWINDOWFRAME(3, 0);
    EXPECT_EQ(rows(1, 3), "dir 4\ndir 5\n\n");

    tl::FILE_FRAME_Y = 1;
    tl::FILEARRAY_FILTERFASTER.clear();
    tl::FILEARRAY_FILTERFASTER.push_back(3);
    tl::FILECOUNT_FILTER = 1;
    tl::DIRORTREE_FLAG = 0;
    tl::UPDATEWINDOWFRAME(3, 0);
    EXPECT_EQ(rows(1, 3), "./c\n\n\n");
}

// A filter that matched nothing: every row blank but the first, " Empty List".
TEST(UpdateWindowFrame, AFilterThatMatchedNothingShowsAnEmptyList) {
    freshWindow(20, 3, 24);
    fillPage('x');
    setLines(tl::FILEARRAY, {"dir 1", "dir 2", "dir 3", "dir 4"});
    tl::FILECOUNT = 0;
    tl::FILECOUNT_FILTER = 0;
    tl::FILTER_APPLY_FLAG = 1;

    tl::UPDATEWINDOWFRAME(3, 0);

    EXPECT_EQ(rows(1, 4),
              " Empty List         xxxx\n"
              "                    xxxx\n"
              "                    xxxx\n"
              "xxxxxxxxxxxxxxxxxxxxxxxx\n");
    EXPECT_EQ(tl::FILEARRAYWINDOW[1], " Empty List" + repeated(9, ' '));
    EXPECT_EQ(colours(1).substr(0, 20), repeated(20, '3'));
}

// With neither tree loaded the tree slot is the file view: each row is made from the open file,
// from the line the frame starts at, and cut to the window like any long line.
TEST(UpdateWindowFrame, FileViewRowsComeFromTheOpenFile) {
    freshWindow(40, 3);
    testing_support::TempFolder folder;
    std::string content;
    for (char c = 'a'; c <= 'e'; ++c) content += std::string(64, c);
    tl::FFF = con::freeFile();
    ASSERT_TRUE(con::openBinary(folder.file("five.bin", content), tl::FFF));
    tl::FILECOUNT_TREE = 5;
    tl::DIRORTREE_FLAG = 0;
    tl::TREEDUMPPOOLFLAG = 0;
    tl::TREEDUMPPOOL_DIRONLYFLAG = 0;
    tl::FILE_FRAME_Y = 3;

    tl::UPDATEWINDOWFRAME(3, 0);

    EXPECT_EQ(rows(1, 3), repeated(40, 'c') + "\n" + repeated(40, 'd') + "\n" + repeated(40, 'e') + "\n");
    EXPECT_EQ(tl::FILEARRAYWINDOW[2], repeated(40, 'd'));
}

// ---------------------------------------------------------------------------------------------
// The cursor line
// ---------------------------------------------------------------------------------------------

const std::string kDirectoryLine =
    " DIRECTORY  ..............4,096  2023_01/Jan-08_17:13:21  projects";
const std::string kFileLine = " FILE.....  .........12,345,678  2022_12/Dec-31_23:59:59  report.txt";

// An 80-column window of two entries and a footer line.
void paintListing(int columns = 80) {
    freshWindow(columns, 3);
    setLines(tl::FILEARRAY, {kDirectoryLine, kFileLine, "Files:       ..................1"});
    tl::FILECOUNT = 3;
    tl::UPDATEWINDOWFRAME(tl::NORMALFRGR, tl::NORMALBCKGR);
}

// Foreground digits of a row: `base` everywhere, 11 (B) in columns first to last (none when
// first is 0).
std::string marked(char base, int first, int last, int width = 80) {
    std::string digits = repeated(static_cast<std::size_t>(width), base);
    for (int column = std::max(first, 1); column <= last; ++column) digits[static_cast<std::size_t>(column - 1)] = 'B';
    return digits;
}

TEST(UpdateCLine, InverseCursorLineMarksTheSortedColumn) {
    struct Case {
        std::int16_t sorted;
        int first, last;  // the columns shown in colour 11; none when first is 0
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 10}, Case{2, 13, 31}, Case{3, 34, 56}, Case{4, 59, 80},
                          Case{5, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "sorted column " << c.sorted);
        paintListing();
        tl::WHICHCOLUMNISSORTED = c.sorted;

        tl::UPDATECLINE(2, 1, tl::INVERSEFRGR, tl::INVERSEBCKGR, 2);

        EXPECT_EQ(con::headless::rowText(2), kFileLine + repeated(80 - kFileLine.size(), ' '));
        EXPECT_EQ(colours(2), marked('0', c.first, c.last));
        EXPECT_EQ(colours(2, true), repeated(80, '3'));
        EXPECT_EQ(colours(1), repeated(80, '3'));
        EXPECT_EQ(con::foreground(), c.first != 0 ? 11 : 0);
        EXPECT_EQ(con::background(), 3);
    }
}

TEST(UpdateCLine, NormalColoursReprintTheSortedColumnUnchanged) {
    paintListing();
    tl::WHICHCOLUMNISSORTED = 2;
    tl::UPDATECLINE(1, 1, tl::INVERSEFRGR, tl::INVERSEBCKGR, 1);
    tl::UPDATECLINE(1, 1, tl::NORMALFRGR, tl::NORMALBCKGR, 1);
    EXPECT_EQ(colours(1), repeated(80, '3'));
    EXPECT_EQ(colours(1, true), repeated(80, '0'));
}

TEST(UpdateCLine, FooterLineIsAPlainInverseRow) {
    paintListing();
    tl::WHICHCOLUMNISSORTED = 2;
    tl::UPDATECLINE(3, 1, tl::INVERSEFRGR, tl::INVERSEBCKGR, 3);
    EXPECT_EQ(rows(3, 3), "Files:       ..................1\n");
    EXPECT_EQ(colours(3), repeated(80, '0'));
    EXPECT_EQ(colours(3, true), repeated(80, '3'));
}

// Only the record is printed: what the lists hold now does not matter.
TEST(UpdateCLine, PrintsTheRecordedRowNotTheList) {
    paintListing();
    tl::FILEARRAY[1] = "changed";
    tl::UPDATECLINE(1, 1, tl::INVERSEFRGR, tl::INVERSEBCKGR, 1);
    EXPECT_EQ(rows(1, 1), kDirectoryLine + "\n");
}

TEST(UpdateCLine, PutsThePrintPositionBackHiddenInTheUsersShape) {
    paintListing();
    tl::WHICHCOLUMNISSORTED = 3;
    tl::CURSORS = 0;
    con::locate(3, 7, 1, 30, 31);
    tl::UPDATECLINE(1, 1, tl::INVERSEFRGR, tl::INVERSEBCKGR, 1);
    EXPECT_EQ(con::cursorRow(), 3);
    EXPECT_EQ(con::cursorColumn(), 7);
    EXPECT_FALSE(con::cursorVisible());
    EXPECT_EQ(con::cursorFirstScanLine(), 0);
    EXPECT_EQ(con::foreground(), 11);
    EXPECT_EQ(con::background(), 3);
}

// A window narrower than the sorted column marks only what of it is shown, and nothing when it
// shows none of it.
TEST(UpdateCLine, NarrowWindowMarksOnlyTheShownPartOfTheSortedColumn) {
    struct Case {
        std::int16_t sorted;
        int first, last;
    };
    for (const Case& c : {Case{3, 34, 40}, Case{4, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "sorted column " << c.sorted);
        paintListing(40);
        tl::WHICHCOLUMNISSORTED = c.sorted;
        tl::UPDATECLINE(1, 1, tl::INVERSEFRGR, tl::INVERSEBCKGR, 1);
        EXPECT_EQ(colours(1), marked('0', c.first, c.last, 40));
        EXPECT_TRUE(con::headless::dialogs().empty());
    }
}

}  // namespace
