// The side panel, the statistics panel and the sample panel as whole screens.
#include "screen/box_panels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/screen/screen_test_support.h"

namespace {

using screen_test::colours;
using screen_test::dottedPage;
using screen_test::horizontal;
using screen_test::placePrintPosition;
using screen_test::printPositionIs;
using screen_test::recordListRows;
using screen_test::repeated;
using screen_test::rows;

// ---------------------------------------------------------------------------------------------
// Side panel
// ---------------------------------------------------------------------------------------------

// The side panel as shown beside a list narrowed to 6 columns: 48 list rows and the status row,
// the panel's 45 columns from column 7. The list shows a directory of two lines.
class SidePanel : public testing::Test {
protected:
    // Each test starts from this same page, list and print position, so nothing one test changes
    // carries into the next.
    void SetUp() override {
        // The arguments match the class comment: a list 6 columns wide over 48 rows on a page 51
        // columns across. The panel's 45 columns therefore run from 7 to 51, and its bottom edge
        // lands on row 49, the status row, whose list cells stay dotted.
        dottedPage(6, 48, 51);
        tl::FILEARRAY.resize(2);
        // The list's lines sit at entries 1 and 2, and FILECOUNT gives their number. The repaint
        // shows "first line" cut to the list's 6 columns as "first ", and "second" as it is.
        tl::FILEARRAY[1] = "first line";
        tl::FILEARRAY[2] = "second";
        tl::FILECOUNT = 2;
        // A print position away from the panel, checked afterwards to prove the drawing puts it
        // back.
        placePrintPosition(20, 3);
    }
    // 5 is the background every panel cell shows in the colour test, then top row 1, left column
    // 7, bottom row 49, right column 51. sidePanelButtonPlace below takes the same corners, so a
    // layout change must move both alike.
    static void draw(std::string_view caption) { tl::DRAWBOXCAPTION(5, 1, 7, 49, 51, caption); }
};

TEST_F(SidePanel, HoldsThirteenRaisedButtonsBesideTheRepaintedListAndEndsInTheLastCell) {
    draw("Rightside Panel, use MouseButton 1");

    // The buttons fall in three groups: three at rows 3 to 11, seven from row 13 to 33 after one
    // blank row, and three against the bottom edge at rows 40 to 48. Blank rows 34 to 39 lie
    // between the second and third groups.
    EXPECT_EQ(rows(1, 49),
              "first ┌─[ Rightside Panel, use MouseButton 1 ]────┐\n"
              "second│                                           │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ Top - Ctrl+Home                       │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ PgUp                                  │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ Up                                    │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │                                           │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ F1 - Sort by FileType i.e. Column #1  │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ F2 - Sort by FileSize i.e. Column #2  │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ F3 - Sort by FileTime i.e. Column #3  │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ F4 - Sort by FileName i.e. Column #4  │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ Enter - enters the DIRECTORY          │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ DoubleTap LShift/RShift - toggle mode │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ Alt+X or Alt+Q - quit to the system   │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │                                           │\n"
              "      │                                           │\n"
              "      │                                           │\n"
              "      │                                           │\n"
              "      │                                           │\n"
              "      │                                           │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ Dn                                    │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ PgDn                                  │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ End - Ctrl+End                        │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "......└───────────────────────────────────────────┘\n");
    EXPECT_TRUE(con::headless::dialogs().empty());
    // The window row holds the line cut to the 6 columns the list is repainted at beside the
    // panel.
    EXPECT_EQ(tl::FILEARRAYWINDOW[1], "first ");
    // One display for the whole drawing, not one per button or row.
    EXPECT_EQ(con::headless::displayCount(), 1);
    EXPECT_TRUE(printPositionIs(20, 3));
    // The list's repaint comes last: its normal colours stay in force.
    EXPECT_EQ(con::foreground(), 3);
    EXPECT_EQ(con::background(), 0);
}

// Light frame and button edges at the top and left, dark ones at the right and bottom; the
// caption in light, the labels in dark; every cell of the panel on the panel's background.
TEST_F(SidePanel, DrawsEdgesCaptionAndLabelsInTheirColours) {
    draw("Rightside Panel, use MouseButton 1");

    // Top row: light all along, save the dark top-right corner.
    EXPECT_EQ(colours(1), "333333" + repeated(44, '7') + "0");
    EXPECT_EQ(colours(3), "333333" + repeated(42, '7') + "070");
    // Worked row 4: 6 list cells in 3; frame, gap, button edge and gap in light 7; the 15 label
    // cells in dark 0; 23 light cells; then the button's dark right edge, a light gap and the
    // frame's dark right side. That gives 6 + 4 + 15 + 23 + 3 = 51.
    EXPECT_EQ(colours(4), "3333337777" + repeated(15, '0') + repeated(23, '7') + "070");
    // A button's bottom edge is dark from column 10 to its corner at 49, while its bottom-left
    // corner at 9 stays light with the frame's left side.
    EXPECT_EQ(colours(5), "333333777" + repeated(40, '0') + "70");
    EXPECT_EQ(colours(47), "3333337777" + repeated(14, '0') + repeated(24, '7') + "070");
    // On the status row the dots left of the panel keep colour E, and only the panel's bottom-left
    // corner is light.
    EXPECT_EQ(colours(49), "EEEEEE7" + repeated(44, '0'));
    for (int row = 1; row <= 49; ++row) {
        // substr(6) skips the six list columns, which keep the list's own background.
        EXPECT_EQ(colours(row, true).substr(6), repeated(45, '5')) << "row " << row;
    }
}

TEST_F(SidePanel, EmptyCaptionLeavesTheTopEdgeWhole) {
    draw("");
    // An empty caption draws no brackets at all, just 43 plain edge cells between the corners.
    EXPECT_EQ(rows(1, 1), "first ┌" + horizontal(43) + "┐\n");
}

// The places that the pointer step tests are the places drawn: each button's corners, and its
// label from the label's cell.
TEST_F(SidePanel, ButtonPlacesAreWhereTheBoxesAndLabelsAreDrawn) {
    draw("Rightside Panel, use MouseButton 1");
    struct Expected {
        tl::SidePanelButton button;
        int labelRow;
        std::string_view label;
    };
    const Expected buttons[] = {
        {tl::SidePanelButton::top, 4, "Top - Ctrl+Home"},
        {tl::SidePanelButton::pageUp, 7, "PgUp"},
        {tl::SidePanelButton::lineUp, 10, "Up"},
        {tl::SidePanelButton::sortByType, 14, "F1 - Sort by FileType i.e. Column #1"},
        {tl::SidePanelButton::sortBySize, 17, "F2 - Sort by FileSize i.e. Column #2"},
        {tl::SidePanelButton::sortByTime, 20, "F3 - Sort by FileTime i.e. Column #3"},
        {tl::SidePanelButton::sortByName, 23, "F4 - Sort by FileName i.e. Column #4"},
        {tl::SidePanelButton::enter, 26, "Enter - enters the DIRECTORY"},
        {tl::SidePanelButton::viewToggle, 29, "DoubleTap LShift/RShift - toggle mode"},
        {tl::SidePanelButton::quit, 32, "Alt+X or Alt+Q - quit to the system"},
        {tl::SidePanelButton::lineDown, 41, "Dn"},
        {tl::SidePanelButton::pageDown, 44, "PgDn"},
        {tl::SidePanelButton::end, 47, "End - Ctrl+End"},
    };
    for (const Expected& e : buttons) {
        // The place comes from the panel's frame alone, the same corners draw() was given.
        const tl::SidePanelButtonPlace place = tl::sidePanelButtonPlace(e.button, 1, 7, 49, 51);
        SCOPED_TRACE(std::string(e.label));
        EXPECT_EQ(place.label, e.label);
        EXPECT_EQ(place.labelRow, e.labelRow);
        // Every button spans columns 9 to 49 and three rows centred on its label, which begins at
        // column 11. For example, the PgUp box covers rows 6 to 8 with its label on row 7.
        EXPECT_EQ((std::vector<std::int64_t>{place.top, place.left, place.bottom, place.right, place.labelColumn}),
                  (std::vector<std::int64_t>{e.labelRow - 1, 9, e.labelRow + 1, 49, 11}));
        // The place's corners must hold the drawn box's corner cells, not merely lie inside the
        // panel.
        EXPECT_EQ(con::cellAt(static_cast<int>(place.top), static_cast<int>(place.left)).code, 0xDA);
        EXPECT_EQ(con::cellAt(static_cast<int>(place.bottom), static_cast<int>(place.right)).code, 0xD9);
        std::string drawn;
        // Reading the label back cell by cell from labelColumn catches a place one column off even
        // when the box matches.
        for (std::size_t i = 0; i < e.label.size(); ++i) {
            drawn += static_cast<char>(
                con::cellAt(static_cast<int>(place.labelRow), static_cast<int>(place.labelColumn + i)).code);
        }
        EXPECT_EQ(drawn, e.label);
    }
}

// On a page of 12 rows the bottom group's boxes fall on the first group's, and the other groups
// lie below the page: they are left out, nothing wraps or scrolls.
TEST(SidePanelOnAShortPage, DrawsWhatFitsWithoutScrollingOrErrors) {
    // 11 list rows and a status row: the panel spans rows 1 to 12, so only one group of three
    // boxes, rows 3 to 11, fits.
    dottedPage(6, 11, 51);
    // With no lines to show, the repaint leaves the list's six columns blank on rows 1 to 11; only
    // the status row keeps its dots.
    tl::FILECOUNT = 0;
    tl::DRAWBOXCAPTION(5, 1, 7, 12, 51, "Panel");
    EXPECT_EQ(rows(1, 12),
              "      ┌─[ Panel ]─────────────────────────────────┐\n"
              "      │                                           │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ Dn                                    │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ PgDn                                  │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "      │ ┌───────────────────────────────────────┐ │\n"
              "      │ │ End - Ctrl+End                        │ │\n"
              "      │ └───────────────────────────────────────┘ │\n"
              "......└───────────────────────────────────────────┘\n");
    // A page too short for the layout raises no dialog.
    EXPECT_TRUE(con::headless::dialogs().empty());
}

// ---------------------------------------------------------------------------------------------
// Statistics panel
// ---------------------------------------------------------------------------------------------

TEST(DrawBoxShadowInfo, DrawsTheShadowTheCaptionedBoxAndTheSunkenWellAndDisplays) {
    struct Case {
        std::string caption, top;
    };
    const std::vector<Case> cases = {
        {"Hi", ".┌─[ Hi ]─┐..."},
        {"", ".┌─[  ]───┐..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // The page is set again for each case, so the second caption draws on an untouched page.
        dottedPage(14, 7);
        // The list text seen under the shadow comes from these recorded list rows: "j" at column
        // 12 and "abcdefghij" along row 7.
        recordListRows(7, 14);
        tl::FILECOUNT = 7;
        placePrintPosition(1, 14);

        // Background 2, top row 2, left column 2, bottom row 6, right column 11. The band then
        // takes column 12 from row 3 and row 7 from column 3, one cell past each edge.
        tl::DRAWBOXSHADOWINFO(2, 2, 2, 6, 11, c.caption);

        EXPECT_EQ(rows(1, 8),
                  "..............\n" +
                  c.top + "\n"
                  ".│┌──────┐│j..\n"
                  ".││      ││j..\n"
                  ".│└──────┘│j..\n"
                  ".└────────┘j..\n"
                  "..abcdefghij..\n"
                  "..............\n");
        EXPECT_EQ(colours(2), "E7777777770EEE");
        // Inside the frame the well is sunken: dark at its top and left, its top-right corner at
        // column 10 light. Then comes the frame's dark right side and the band's 8.
        EXPECT_EQ(colours(3), "E70000000708EE");
        EXPECT_EQ(colours(4), "E70000000708EE");
        // The well's bottom row is light from column 4 to 10, while its bottom-left corner stays
        // dark.
        EXPECT_EQ(colours(5), "E70777777708EE");
        EXPECT_EQ(colours(6), "E70000000008EE");
        // The band repaints the list's characters in 8, on the background 0 seen in the rows that
        // follow.
        EXPECT_EQ(colours(7), "EE8888888888EE");
        // Page cells keep background 1; the panel's ten columns take 2.
        EXPECT_EQ(colours(2, true), "12222222222111");
        for (int row = 3; row <= 6; ++row) EXPECT_EQ(colours(row, true), "12222222222011") << row;
        EXPECT_EQ(colours(7, true), "11000000000011");
        // Unlike the side panel, this drawing leaves its own colours, 7 on 2, in force.
        EXPECT_EQ(con::foreground(), 7);
        EXPECT_EQ(con::background(), 2);
        EXPECT_TRUE(printPositionIs(1, 14));
        EXPECT_EQ(con::headless::displayCount(), 1);
    }
}

// As the file-type statistics draw it over a 48-row list: the panel over rows 3 to 46 and
// columns 3 to 65, the band in column 66 and row 47, the well's inside rows 5 to 44, columns 5
// to 63.
TEST(DrawBoxShadowInfo, StatisticsPanelCoversItsRowsAndColumnsWithTheBandBesideAndBelow) {
    dottedPage(186, 48);
    // Every window row is filled with L, so each L that appears is a cell where the band shows the
    // list through.
    for (int row = 1; row <= 48; ++row) tl::FILEARRAYWINDOW[row] = repeated(186, 'L');
    tl::FILECOUNT = 1000;

    tl::DRAWBOXSHADOWINFO(2, 3, 3, 46, 65, "Popular File Types Statistics (within the whole list)");

    const std::string rest = repeated(120, '.');
    // Row 3 has no L because the band starts one row below the panel's top.
    EXPECT_EQ(rows(3, 3), "..┌─[ Popular File Types Statistics (within the whole list) ]───┐" + repeated(121, '.') + "\n");
    EXPECT_EQ(rows(4, 4), "..│┌" + horizontal(59) + "┐│L" + rest + "\n");
    for (int row = 5; row <= 44; ++row) {
        EXPECT_EQ(rows(row, row), "..││" + repeated(59, ' ') + "││L" + rest + "\n") << row;
        // Background 2 over columns 3 to 65, and 0 in column 66, the band.
        EXPECT_EQ(colours(row, true), "11" + repeated(63, '2') + "0" + repeated(120, '1')) << row;
    }
    EXPECT_EQ(rows(45, 45), "..│└" + horizontal(59) + "┘│L" + rest + "\n");
    EXPECT_EQ(rows(46, 46), "..└" + horizontal(61) + "┘L" + rest + "\n");
    // The bottom band runs from column 4 to 66, 63 cells, in colour 8, with page colour E on each
    // side.
    EXPECT_EQ(rows(47, 47), "..." + repeated(63, 'L') + rest + "\n");
    EXPECT_EQ(colours(47), "EEE" + repeated(63, '8') + repeated(120, 'E'));
    // Rows 48 and 49 stay dotted though the list's 48th row holds L. Only the band's cells take
    // list text; the rest of the page is not repainted.
    EXPECT_EQ(rows(48, 49), repeated(186, '.') + "\n" + repeated(186, '.') + "\n");
}

// ---------------------------------------------------------------------------------------------
// Sample panel
// ---------------------------------------------------------------------------------------------

TEST(DrawBoxShadowDummy, DrawsTheSearchPanelsLayoutWithTheEditKeysAndTheColourLegend) {
    dottedPage(72, 10);
    for (int row = 1; row <= 10; ++row) tl::FILEARRAYWINDOW[row] = repeated(72, 'r');
    tl::FILECOUNT = 10;
    placePrintPosition(10, 1);

    // Background 6, rows 2 to 9, columns 2 to 70. With no key typed the call returns an empty
    // string.
    const std::string key = tl::DRAWBOXSHADOWDUMMY(6, 2, 2, 9, 70, "Sample");

    EXPECT_EQ(key, "");
    const std::string block = "██";
    std::string legend;
    // Each of the 16 samples takes four cells: two blocks, its digit and a blank. The legend thus
    // fills 64 cells from column 4 to 67, leaving two blanks before the right edge at 70.
    for (char digit : std::string("0123456789ABCDEF")) legend += block + digit + " ";
    EXPECT_EQ(rows(1, 11),
              repeated(72, '.') + "\n" +
              ".┌─[ Sample ]" + horizontal(56) + "┐..\n" +
              ".│┌" + horizontal(65) + "┐│r.\n" +
              ".││" + repeated(65, ' ') + "││r.\n" +
              ".│└" + horizontal(65) + "┘│r.\n" +
              ".│ Edit keys, allowed: Home, Left, Right, End, Backspace, Del, Esc" + repeated(3, ' ') + "│r.\n" +
              ".│ " + legend + repeated(2, ' ') + "│r.\n" +
              ".│" + repeated(67, ' ') + "│r.\n" +
              ".└" + horizontal(67) + "┘r.\n" +
              ".." + repeated(69, 'r') + ".\n" +
              repeated(72, '.') + "\n");
    // Each sample in its colour on the panel's background, its digit in 7.
    std::string legendColours;
    for (char digit : std::string("0123456789ABCDEF")) legendColours += std::string(2, digit) + "77";
    // substr(3, 64) starts at column 4, the first block.
    EXPECT_EQ(colours(7).substr(3, 64), legendColours);
    // Background 6 from column 2 to 70 across the legend row, whatever each sample's foreground.
    EXPECT_EQ(colours(7, true).substr(1, 69), repeated(69, '6'));
    // The edit-key line is drawn in 7.
    EXPECT_EQ(colours(6).substr(3, 63), repeated(63, '7'));
    EXPECT_EQ(con::foreground(), 7);
    EXPECT_EQ(con::background(), 6);
    EXPECT_TRUE(printPositionIs(10, 1));
    EXPECT_EQ(con::headless::displayCount(), 1);
}

// One typed key, taken without waiting: the next stays in the buffer for its reader.
TEST(DrawBoxShadowDummy, ReturnsOneTypedKeyWithoutWaiting) {
    dottedPage(72, 10);
    // An ordinary key and an extended key wait in the buffer before any drawing.
    con::headless::typeCharacter('q');
    con::headless::typeExtended(75);
    const auto before = con::headless::clockSeconds();

    // Each call reads one key: the ordinary key as itself, the extended one as a NUL followed by
    // its code as a character, and nothing once the buffer is empty.
    EXPECT_EQ(tl::DRAWBOXSHADOWDUMMY(6, 2, 2, 9, 70, ""), "q");
    EXPECT_EQ(tl::DRAWBOXSHADOWDUMMY(6, 2, 2, 9, 70, ""), std::string("\0K", 2));
    EXPECT_EQ(tl::DRAWBOXSHADOWDUMMY(6, 2, 2, 9, 70, ""), "");
    // The headless clock has not moved across three calls, so an empty buffer gives back "" at
    // once rather than polling.
    EXPECT_EQ(con::headless::clockSeconds(), before);
    // Each call redraws the panel, and the empty caption shows as "[  ]".
    EXPECT_EQ(rows(2, 2), ".┌─[  ]" + horizontal(62) + "┐..\n");
}

}  // namespace
