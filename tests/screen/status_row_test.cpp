// The status row's writers: position readout, busy and done lines with their palettes, the
// progress bar and the scroll benchmark's report.
#include "screen/status_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screen/screen_test_support.h"

namespace {

using screen_test::colours;
using screen_test::fillPage;
using screen_test::freshWindow;
using screen_test::repeated;
using screen_test::rows;

// The status row is the page's last, one below the window's YDIMROW rows, since freshWindow makes
// the page rows + 1 high.
std::string statusRow() { return con::headless::rowText(static_cast<int>(tl::YDIMROW) + 1); }
std::string statusColours(bool background = false) {
    return colours(static_cast<int>(tl::YDIMROW) + 1, background);
}

// The print position that every writer must put back, away from the status row.
void placePrintPosition() { con::locate(2, 5, 0, 30, 31); }

// Each writer must move the print position back to row 2, column 5, where placePrintPosition left
// it, and leave the cursor hidden.
void expectPrintPositionPutBack() {
    EXPECT_EQ(con::cursorRow(), 2);
    EXPECT_EQ(con::cursorColumn(), 5);
    EXPECT_FALSE(con::cursorVisible());
}

// ---------------------------------------------------------------------------------------------
// Position readout
// ---------------------------------------------------------------------------------------------

TEST(UpdateCll, ShowsTheRoundedPercentageAndTheLineNumberEndingInTheLastColumn) {
    struct Case {
        std::int64_t line, count, width;
        std::string readout;
    };
    // The percentage is line / count * 100, with halves going to the even number: 1 of 8 is 12.5
    // and shows 012, while 3 of 8 is 37.5 and shows 038. The line number fills `width` characters,
    // its thousands commas among them, so width 5 gives 0,001. A count of 0 shows 000% and raises
    // no error.
    const std::vector<Case> cases = {
        {1, 8, 1, "Offset: 012%; Line: 1]"},           {3, 8, 1, "Offset: 038%; Line: 3]"},
        {5, 8, 1, "Offset: 062%; Line: 5]"},           {8, 8, 1, "Offset: 100%; Line: 8]"},
        {1, 1000, 5, "Offset: 000%; Line: 0,001]"},    {999, 1000, 5, "Offset: 100%; Line: 0,999]"},
        {7, 20, 2, "Offset: 035%; Line: 07]"},         {0, 0, 1, "Offset: 000%; Line: 0]"},
        {1, 1, 15, "Offset: 100%; Line: 000,000,000,001]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.readout);
        freshWindow(186, 48);
        tl::FILECOUNT = c.count;
        tl::FIELDLINENUM = c.width;
        placePrintPosition();

        tl::UPDATECLL(c.line);

        // The readout is right-aligned. With 186 columns and 22 characters it starts in column 165
        // and its "]" stands in column 186. The blanks before it are the fresh page's, not the
        // writer's.
        EXPECT_EQ(statusRow(), repeated(186 - c.readout.size(), ' ') + c.readout);
        // Only the readout's own cells are checked for colour 9.
        EXPECT_EQ(statusColours().substr(186 - c.readout.size()), repeated(c.readout.size(), '9'));
        expectPrintPositionPutBack();
        // The writer leaves 9 on 0 as the current colours.
        EXPECT_EQ(con::foreground(), 9);
        EXPECT_EQ(con::background(), 0);
        // The readout is drawn without the page being shown.
        EXPECT_EQ(con::headless::displayCount(), 0);
    }
}

// With the side panel shown the window is 45 columns narrower than the page.
TEST(UpdateCll, EndsInTheWindowsLastColumnOverTheStateLine) {
    // The window is 141 columns on a 186-column page, so the readout ends in column 141. The 45
    // panel columns keep the fill's x in its colour 7.
    freshWindow(141, 48, 186);
    fillPage('x');
    tl::FILECOUNT = 8;
    tl::FIELDLINENUM = 1;
    tl::UPDATENEXTTOCCL_DONE("F2 released");
    tl::UPDATECLL(3);
    const std::string state = "[Status: DONE; LastKeyMouseInput: F2 released;";
    const std::string readout = "Offset: 038%; Line: 3]";
    // The readout leaves the state line left of it in place and lays its "]" over the state line's
    // own closing one.
    EXPECT_EQ(statusRow(), state + repeated(141 - state.size() - readout.size(), ' ') + readout + repeated(45, 'x'));
    EXPECT_EQ(statusColours(), repeated(141, '9') + repeated(45, '7'));
}

// The side panel's bottom edge stands right of the list's status row; a state line longer than
// the list keeps to the list's columns.
TEST(UpdateNextToCclDone, LongerThanTheNarrowedWindowKeepsOffThePanel) {
    // The state line is cut after its 40th character, "Presse", where the 40-column window ends.
    freshWindow(40, 48, 85);
    fillPage('x');
    tl::UPDATENEXTTOCCL_DONE("Pressed 'Double_LeftSHIFTkey'");
    EXPECT_EQ(statusRow(), "[Status: DONE; LastKeyMouseInput: Presse" + repeated(45, 'x'));
}

// ---------------------------------------------------------------------------------------------
// Busy and done
// ---------------------------------------------------------------------------------------------

TEST(UpdateNextToCclBusy, EmptyTextShowsTwoQuotesAndChangesTheCallersVariable) {
    freshWindow(60, 3);
    fillPage('x');
    placePrintPosition();
    const auto before = con::headless::clockSeconds();
    std::string text;

    // Busy takes the text by reference and, when it is empty, writes two quotes into it before
    // drawing.
    tl::UPDATENEXTTOCCL_BUSY(text);

    EXPECT_EQ(text, "\"\"");
    // The 37 characters of the line, 22 blanks and the "]" fill the 60 columns exactly.
    EXPECT_EQ(statusRow(), "[Status: BUSY; LastKeyMouseInput: \"\";" + repeated(22, ' ') + "]");
    EXPECT_EQ(statusColours(), repeated(60, '9'));
    EXPECT_EQ(statusColours(true), repeated(60, '0'));
    // Only the status row changes; row 1 keeps the fill.
    EXPECT_EQ(rows(1, 1), repeated(60, 'x') + "\n");
    expectPrintPositionPutBack();
    EXPECT_EQ(con::foreground(), 9);
    EXPECT_EQ(con::background(), 0);
    // Shown, then half a second of pause.
    EXPECT_EQ(con::headless::displayCount(), 1);
    // The dump taken after the call holds the busy line, so the page was shown before the pause.
    EXPECT_NE(con::headless::screenDump(false).find("[Status: BUSY; LastKeyMouseInput: \"\";"), std::string::npos);
    // The headless clock advances by exactly the pause instead of waiting.
    EXPECT_DOUBLE_EQ(con::headless::clockSeconds() - before, 0.5);
}

TEST(UpdateNextToCclDone, ShowsTheInputAndRestoresTheSchemeWithoutAPause) {
    freshWindow(60, 3);
    placePrintPosition();
    std::string text = "Enter released";
    // Busy runs first, so that done can be seen to undo its greying of the palette.
    tl::UPDATENEXTTOCCL_BUSY(text);
    const auto before = con::headless::clockSeconds();
    tl::UPDATENEXTTOCCL_DONE(text);

    EXPECT_EQ(text, "Enter released");
    EXPECT_EQ(statusRow(), "[Status: DONE; LastKeyMouseInput: Enter released;" + repeated(10, ' ') + "]");
    EXPECT_EQ(statusColours(), repeated(60, '9'));
    expectPrintPositionPutBack();
    // Two showings: busy's and done's.
    EXPECT_EQ(con::headless::displayCount(), 2);
    // Done adds no time to the clock.
    EXPECT_EQ(con::headless::clockSeconds(), before);
    // After busy greyed the palette, entries 1 and 3 hold values whose channels differ again, not
    // greys.
    EXPECT_EQ(con::paletteEntry(1), 0x944000u);
    EXPECT_EQ(con::paletteEntry(3), 0x009E9Eu);
}

TEST(UpdateNextToCclDone, EmptyTextShowsTwoQuotesAndChangesTheCallersVariable) {
    freshWindow(60, 3);
    std::string text;
    tl::UPDATENEXTTOCCL_DONE(text);
    EXPECT_EQ(text, "\"\"");
    EXPECT_EQ(statusRow(), "[Status: DONE; LastKeyMouseInput: \"\";" + repeated(22, ' ') + "]");
}

// The greys of the system's scheme; greying them again reads them back through 6-bit levels.
TEST(UpdateNextToCclBusy, GreysTheSchemeAndASecondCallDarkensSomeGreys) {
    freshWindow(60, 3);
    // Done comes first so that the palette holds the system's scheme for busy to grey.
    tl::UPDATENEXTTOCCL_DONE("start");
    tl::UPDATENEXTTOCCL_BUSY("first");
    EXPECT_EQ(con::headless::paletteDump(),
              "=== palette\n"
              "0 000000\n1 464646\n2 353535\n3 686868\n4 2C2C2C\n5 525252\n6 545454\n7 A8A8A8\n"
              "8 3C3C3C\n9 8C8C8C\n10 616161\n11 C4C4C4\n12 585858\n13 7E7E7E\n14 767676\n15 FCFCFC\n");
    // A second busy greys values that are already grey. Each level comes back as a multiple of 4:
    // 46 hex (70) becomes 44 (68) and 35 hex (53) becomes 34 (52), while 68 hex (104) stays.
    tl::UPDATENEXTTOCCL_BUSY("second");
    EXPECT_EQ(con::headless::paletteDump(),
              "=== palette\n"
              "0 000000\n1 444444\n2 343434\n3 686868\n4 2C2C2C\n5 505050\n6 545454\n7 A8A8A8\n"
              "8 3C3C3C\n9 8C8C8C\n10 606060\n11 C4C4C4\n12 585858\n13 7C7C7C\n14 747474\n15 FCFCFC\n");
}

// ---------------------------------------------------------------------------------------------
// Progress bar
// ---------------------------------------------------------------------------------------------

// A 60-column window: the bar fills at most 44 columns, 16 to 59; the hint ends in column 59.
TEST(UpdateNextToCclProgressBar, GrowsOverTheHintFromNothingToTheWholeBar) {
    const std::string shade = "\u2591";
    struct Case {
        std::int64_t done, total;
        std::string row;
    };
    auto shades = [&](int count) {
        std::string bar;
        for (int i = 0; i < count; ++i) bar += shade;
        return bar;
    };
    // The bar is done / total of 44 columns, cut down. 5 of 10 gives 22 shades in columns 16 to
    // 37, and 9 of 10 gives 39.6 and so 39. The hint starts in column 17 and the shades replace
    // its cells, so at 5 of 10 it shows from its 22nd character, "ss". A rate of 1234 shows as
    // 001,234.
    const std::vector<Case> cases = {
        {0, 10, "[Status: BUSY;  To skip the rest, press 'Esc', 001,234 KB/s "},
        {5, 10, "[Status: BUSY; " + shades(22) + "ss 'Esc', 001,234 KB/s "},
        {9, 10, "[Status: BUSY; " + shades(39) + " KB/s "},
        {10, 10, "[Status: BUSY; " + shades(44) + " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.done << " of " << c.total);
        freshWindow(60, 3);
        placePrintPosition();

        tl::UPDATENEXTTOCCL_PROGRESSBAR(c.done, c.total, 1234);

        EXPECT_EQ(statusRow(), c.row);
        // Column 16 is the hint's or the bar's once either reaches it.
        const std::string printed = statusColours();
        // Columns 1 to 15 and 17 to 59 are checked for colour 9; column 16 is skipped.
        EXPECT_EQ(printed.substr(0, 15), repeated(15, '9'));
        EXPECT_EQ(printed.substr(16, 43), repeated(43, '9'));
        expectPrintPositionPutBack();
        // The bar shows the page once.
        EXPECT_EQ(con::headless::displayCount(), 1);
    }
}

// Over a busy line the bar's blank column keeps the state line's character, and its "]" stays.
TEST(UpdateNextToCclProgressBar, LeavesTheRestOfTheRowAsItWas) {
    freshWindow(60, 3);
    tl::UPDATENEXTTOCCL_BUSY("/ released");
    // The busy line leaves "L" in column 16 and "]" in column 60, and the bar at 0 of 3 writes
    // neither cell. A rate of 1234567 shows only its last six digits, 234,567.
    tl::UPDATENEXTTOCCL_PROGRESSBAR(0, 3, 1234567);
    EXPECT_EQ(statusRow(), "[Status: BUSY; LTo skip the rest, press 'Esc', 234,567 KB/s]");
}

TEST(UpdateNextToCclProgressBar, TotalOfNoLinesRaisesTheDivisionErrorAndDrawsNoBar) {
    freshWindow(60, 3);
    // With a total of 0, a dialog reports the division, and the prefix and the hint are still
    // drawn with a rate of 000,000.
    tl::UPDATENEXTTOCCL_PROGRESSBAR(0, 0, 0);
    ASSERT_EQ(con::headless::dialogs().size(), 1u);
    EXPECT_NE(con::headless::dialogs()[0].message.find("Division by zero"), std::string::npos);
    EXPECT_EQ(statusRow(), "[Status: BUSY;  To skip the rest, press 'Esc', 000,000 KB/s ");
}

// ---------------------------------------------------------------------------------------------
// Scroll benchmark report
// ---------------------------------------------------------------------------------------------

TEST(ReportTimeToScroll, ReportsTheSecondsAndInAWideWindowTheRate) {
    struct Case {
        std::int64_t start, end, columns, lineRun, pageRun, lines;
        std::string report;
    };
    // Seconds are end minus start, counted across midnight when end is smaller: from 86390 to 5 is
    // 86400 - 86390 + 5 = 15. Equal times count as 1 second. The rate rounds halves to the even
    // number: 5 lines in 2 seconds is 2.5 and shows 2, while 7 lines is 3.5 and shows 4. From 131
    // columns on the rate follows the seconds; at 130 only the seconds and a full stop show.
    const std::vector<Case> cases = {
        {86390, 5, 131, 1, 0, 3000,
         "DOWNed in 15 second(s), or 200 LPS (Line-By-Line or Line granularity Scroll Rate; LPS stands for "
         "Lines-Per-Second)"},
        {86390, 5, 130, 1, 0, 3000, "DOWNed in 15 second(s)."},
        {43200, 43200, 131, 0, 1, 3000,
         "PGDNed in 1 second(s), or 1,000 PPS (Page-By-Page or Page granularity Scroll Rate; PPS stands for "
         "Pages-Per-Second)"},
        {43200, 43200, 130, 0, 1, 3000, "PGDNed in 1 second(s)."},
        {100, 102, 131, 1, 0, 5,
         "DOWNed in 2 second(s), or 2 LPS (Line-By-Line or Line granularity Scroll Rate; LPS stands for "
         "Lines-Per-Second)"},
        {100, 102, 131, 1, 0, 7,
         "DOWNed in 2 second(s), or 4 LPS (Line-By-Line or Line granularity Scroll Rate; LPS stands for "
         "Lines-Per-Second)"},
        {0, 30000, 131, 1, 0, 123456789,
         "DOWNed in 30000 second(s), or 4,115 LPS (Line-By-Line or Line granularity Scroll Rate; LPS stands for "
         "Lines-Per-Second)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        freshWindow(static_cast<int>(c.columns), 3);
        tl::TIMESCROLLA = c.start;
        tl::TIMESCROLLB = c.end;
        tl::LINESCROLLBENCHMARK = c.lineRun;
        tl::PAGESCROLLBENCHMARK = c.pageRun;
        tl::FILECOUNT = c.lines;
        placePrintPosition();

        tl::REPORTTIMETOSCROLL();

        const std::size_t columns = static_cast<std::size_t>(c.columns);
        // The report sits inside brackets in the first and last columns, with blanks between.
        EXPECT_EQ(statusRow(), "[" + c.report + repeated(columns - 2 - c.report.size(), ' ') + "]");
        // Only the report's characters are in colour 4; the brackets and blanks are in 9.
        EXPECT_EQ(statusColours(), "9" + repeated(c.report.size(), '4') + repeated(columns - 1 - c.report.size(), '9'));
        expectPrintPositionPutBack();
        // This writer leaves 4 on 0 as the current colours, unlike the other writers' 9.
        EXPECT_EQ(con::foreground(), 4);
        EXPECT_EQ(con::background(), 0);
        EXPECT_EQ(con::headless::displayCount(), 0);
    }
}

TEST(ReportTimeToScroll, WithNoRunGoingDrawsOnlyTheFrame) {
    freshWindow(140, 3);
    tl::TIMESCROLLA = 10;
    tl::TIMESCROLLB = 20;
    // Neither benchmark flag is set after the reset, so only the brackets are drawn and the
    // foreground stays 9.
    tl::REPORTTIMETOSCROLL();
    EXPECT_EQ(statusRow(), "[" + repeated(138, ' ') + "]");
    EXPECT_EQ(con::foreground(), 9);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Narrow windows
// ---------------------------------------------------------------------------------------------

// The status row is the screen's last: a text that ran past its end would scroll the whole
// screen up a row, and one that began left of column 1 could not be placed at all.
TEST(StatusRowInANarrowWindow, BusyLineLongerThanTheRowKeepsToItAndScrollsNothing) {
    // The busy line is cut at column 40, so the rows above keep their x and nothing scrolls.
    freshWindow(40, 3);
    fillPage('x');
    tl::UPDATENEXTTOCCL_BUSY("Pressed 'Double_LeftSHIFTkey'");
    EXPECT_EQ(rows(1, 4), repeated(40, 'x') + "\n" + repeated(40, 'x') + "\n" + repeated(40, 'x') + "\n" +
                              "[Status: BUSY; LastKeyMouseInput: Presse\n");
    EXPECT_TRUE(con::headless::dialogs().empty());
}

TEST(StatusRowInANarrowWindow, ReadoutWiderThanTheRowShowsItsEndInTheLastColumn) {
    // A 22-character readout in 16 columns would start 6 columns left of column 1, so only its
    // last 16 characters show.
    freshWindow(16, 3);
    tl::FILECOUNT = 8;
    tl::FIELDLINENUM = 1;
    placePrintPosition();
    tl::UPDATECLL(3);
    EXPECT_EQ(statusRow(), ": 038%; Line: 3]");
    // Rows 1 to 3 stay empty, so the page did not scroll.
    EXPECT_EQ(rows(1, 3), "\n\n\n");
    EXPECT_TRUE(con::headless::dialogs().empty());
    expectPrintPositionPutBack();
}

TEST(StatusRowInANarrowWindow, ProgressBarAndReportDrawWhatFits) {
    freshWindow(10, 3);
    // In 10 columns the bar shows only the first ten characters of its prefix.
    tl::UPDATENEXTTOCCL_PROGRESSBAR(5, 10, 1);
    EXPECT_EQ(statusRow(), "[Status: B");
    freshWindow(1, 3);
    tl::LINESCROLLBENCHMARK = 1;
    // In a 1-column window the report shows only its "[".
    tl::REPORTTIMETOSCROLL();
    EXPECT_EQ(statusRow(), "[");
    EXPECT_EQ(rows(1, 3), "\n\n\n");
    EXPECT_TRUE(con::headless::dialogs().empty());
}
