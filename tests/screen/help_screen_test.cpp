// The help screen at the default window size, and wrapped and scrolled in a small window.
#include "screen/help_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/screen/screen_test_support.h"

namespace {

using screen_test::colours;
using screen_test::repeated;
using screen_test::rows;

// As the initial load calls it: the hidden cursor at row 1, column 1, in colour 9 on 0.
void showHelp(int columns, int screenRows) {
    // Resets both the headless console and the program state so each test starts from a blank
    // page. The revision and date are set before SHOWF1 because it prints them in the identity
    // line.
    con::headless::reset();
    tl::resetState();
    tl::REVISION = "7+";
    tl::REVDATE = "2023-Jan-08";
    con::newScreen(columns, screenRows);
    con::locate(1, 1, 0, 30, 31);
    con::setColor(9, 0);
    tl::SHOWF1();
}

// Rows 1 to 34 as expected, with trailing blanks trimmed and each row ended by a line break. They
// are six banner rows, the identity line, then the Mouse, Mouse+Keyboard, Keyboard and Notes
// headings with their indented lines. The ~ delimiter lets quotes, backslashes and parentheses
// stand as printed. Every line is narrower than 186 columns, so none wraps.
const char* const kHelpAt186 = R"~(     _________                  __
    |___   ___|                |  |
        | |     _  ___   ____  |  |  ____     ____    _________
        | |    | |/ __) / __ \ |  | / __ \   / __ \  |  _   _  \
        | |    | |     |  ___/ |  |( (__) ) ( (__) ) | | | | | |
        |_|    |_|      \____> |__| \____/   \____/  |_| |_| |_|
'Treloom' - Linux/Windows simplistic directory browser, revision 7+, 2023-Jan-08
Mouse:
    Button 1 - sets the cursor and the inverse line to the chosen position; hold (without moving for 4 seconds) to quit
    Button 2 - [when held] Draws; hold (without moving for 4 seconds) - toggles Directory/TreeFILE mode; it is as Double-LShift but shows also 'stats' in TREE mode
    Button 3 - [when released] - enters the DIRECTORY; Wheel Up/Dn - Up/Dn; Button 2 + Wheel Up/Dn - same as PgUp/PgDn
    Button 2 + dragging (sideways) for at least 3/4 of all columns/cells (within 2 seconds) - same as Alt+X, Alt+Q
    Button 2 + dragging (from top to bottom) for at least 7 lines/cells (within 2 seconds) - same as PgUp
    Button 2 + dragging (from bottom to top) for at least 7 lines/cells (within 2 seconds) - same as PgDn
    Button 2 + dragging (from left to right) for at least 1/4 of all columns/cells (within 2 seconds) - hides RightsidePanel
    Button 2 + dragging (from right to left) for at least 1/4 of all columns/cells (within 2 seconds) - shows RightsidePanel
    Button 1 + Button 1 (within 0.33 seconds) - Double-Left-Click - PgUp
    Button 2 + Button 2 (within 0.33 seconds) - Double-Right-Click - PgDn
Mouse+Keyboard:
    LShift + Button 1/2 - Burst Up/Dn; LCtrl + Button 1/2 - Burst PgUp/PgDn
    LShift + LCtrl + Button 1/2 = LCtrl+Home - going to the top left position / LCtrl+End - going to the bottom left position
Keyboard:
    Double-LShift - toggles Directory/TreeFILE mode; Double-RShift - toggles Directory/TreeDIRECTORY mode; Double-LCtrl or Enter(released) - enters the DIRECTORY
    F1(released), F2(released), F3(released), F4(released) sorts the respective FileType/FileSize/FileModifiedTime/FileName column, F12(released) Torus
    Ctrl+Home/End - going to the top/bottom left position; Up/Dn/PgUp/PgDn; Ins - toggles low/high cursor
    Double-LAlt or Alt+Enter - toggles window/fullscreen mode; Alt+X, Ctrl+X, Alt+Q or Ctrl+Q - quit to the system, without demanding keypress
    LCtrl+RCtrl - Reporting (in status line in red color) the time for PgDn-ing (page-by-page) the entire directory
    LShift+RShift - Reporting (in status line in red color) the time for Down-ing (line-by-line) the entire directory
    Esc - Stops the auto-scrolling started with LCtrl+RCtrl or LShift+RShift; `(released) - Wildcard Case-Insensitive Animated Search, under the INVERSE one, downward
    /(released) - Wildcard Case-Insensitive Filter for currently loaded list
Notes:
    During the auto-scroll, you can still press PgUp, PgDn, Ctrl+Home, Ctrl+End, Esc; Move mouse cursor within 3 most right columns to unhide the ScrollBar/ToolRibbon
    For font, hit '4' 16x32 Cordata, 'T' 2x(8x16) Toshiba, 'F' 8x16 Fujitsu, 'D' 16x16 Fujitsu, 'S' 8x16 Stingray, 'C' 8x16 CompaqThin, 'V' 6x12 DOS-V, '8' 8x8 Toshiba, 'J' 12x24 DOS-V
    Writing (in APPEND mode) each visited DIRECTORY to 'Treloom.log.txt', located in the invoking (home to the binary) folder
)~";

TEST(ShowF1, PrintsThirtyFourLinesThatEachFitTheDefaultWindow) {
    showHelp(186, 49);
    // The 34 printed rows plus 15 empty ones fill the window's 49 rows, so nothing scrolled.
    EXPECT_EQ(rows(1, 49), kHelpAt186 + std::string(15, '\n'));
    // Printed in the colours in force.
    for (int row = 1; row <= 34; ++row) {
        // The trimmed length is the number of printed characters in the row. Only those cells are
        // checked for foreground 9 and background 0; the blanks after them are left unchecked.
        const std::size_t printed = screen_test::trimmed(con::headless::rowText(row)).size();
        EXPECT_EQ(colours(row).substr(0, printed), repeated(printed, '9')) << "row " << row;
        EXPECT_EQ(colours(row, true).substr(0, printed), repeated(printed, '0')) << "row " << row;
    }
    // The break after the last line leaves the cursor at the start of row 35, the first row after
    // the text.
    EXPECT_EQ(con::cursorRow(), 35);
    EXPECT_EQ(con::cursorColumn(), 1);
}

// Six rows of 68 characters drawn only with the characters that large letters are built from.
TEST(ShowF1, BannerKeepsToItsWidthAndCharacters) {
    showHelp(186, 49);
    for (int row = 1; row <= 6; ++row) {
        const std::string text = con::headless::rowText(row);
        // rowText gives all 186 columns, so the search also covers the padding, and everything
        // from column 69 on must be blanks.
        EXPECT_EQ(text.find_first_not_of(" _/\\|()<>`"), std::string::npos) << "row " << row;
        EXPECT_EQ(text.substr(68), repeated(186 - 68, ' ')) << "row " << row;
    }
}

// Builds its own 40-row screen to use another revision and date. The identity line stays on row 7,
// under the six banner rows, with both values put in as set.
TEST(ShowF1, IdentityLineCarriesTheRevisionAndItsDate) {
    con::headless::reset();
    tl::resetState();
    tl::REVISION = "8";
    tl::REVDATE = "2024-Feb-29";
    con::newScreen(186, 40);
    tl::SHOWF1();
    EXPECT_EQ(rows(7, 7), "'Treloom' - Linux/Windows simplistic directory browser, revision 8, 2024-Feb-29\n");
}

// Long lines continue on the next rows and the first lines scroll off the top; the last line
// break leaves the bottom row empty.
TEST(ShowF1, WrapsAndScrollsInANarrowShortWindow) {
    // At 60 columns a long line breaks after its 60th character and goes on at column 1 of the
    // next row without its indent, as in 'Trel' and 'oom.log.txt'. The text needs far more than 20
    // rows, so its start has scrolled away and row 1 holds the tail of a wrapped LCtrl+RCtrl line.
    showHelp(60, 20);
    EXPECT_EQ(rows(1, 20), R"~(e time for PgDn-ing (page-by-page) the entire directory
    LShift+RShift - Reporting (in status line in red color)
the time for Down-ing (line-by-line) the entire directory
    Esc - Stops the auto-scrolling started with LCtrl+RCtrl
or LShift+RShift; `(released) - Wildcard Case-Insensitive An
imated Search, under the INVERSE one, downward
    /(released) - Wildcard Case-Insensitive Filter for curre
ntly loaded list
Notes:
    During the auto-scroll, you can still press PgUp, PgDn,
Ctrl+Home, Ctrl+End, Esc; Move mouse cursor within 3 most ri
ght columns to unhide the ScrollBar/ToolRibbon
    For font, hit '4' 16x32 Cordata, 'T' 2x(8x16) Toshiba, '
F' 8x16 Fujitsu, 'D' 16x16 Fujitsu, 'S' 8x16 Stingray, 'C' 8
x16 CompaqThin, 'V' 6x12 DOS-V, '8' 8x8 Toshiba, 'J' 12x24 D
OS-V
    Writing (in APPEND mode) each visited DIRECTORY to 'Trel
oom.log.txt', located in the invoking (home to the binary) f
older

)~");
    // The final line break leaves the cursor at column 1 of the empty bottom row, not below the
    // last row.
    EXPECT_EQ(con::cursorRow(), 20);
    EXPECT_EQ(con::cursorColumn(), 1);
}

}  // namespace
