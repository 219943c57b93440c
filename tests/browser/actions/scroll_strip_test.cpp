// The scroll strip through the main loop: shown while the pointer rests on the list's three
// rightmost columns, its groups worked with button 1, and removed when the pointer leaves.
#include "browser/actions/scroll_strip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/browser/navigation_fixture.h"
#include "tests/browser/pointer_fixture.h"

namespace {

using namespace navigation_test;
using pointer_test::colours;
using pointer_test::shownRows;
namespace headless = con::headless;

constexpr int kWidth = 60;
constexpr int kOnStrip = 59;  // the strip covers columns 58 to 60

// The strip's three columns of rows 1 to `rows`, as shown.
std::string strip(int rows) { return shownRows(1, rows, kWidth - 2, kWidth); }

// The same, one row after another on one line.
std::string stripInOneLine(int rows) {
    std::string text = strip(rows);
    std::erase(text, '\n');
    return text;
}

class ScrollStrip : public ::testing::Test {
protected:
    // A directory view of 100 numbered lines in a window of 60 columns and 48 list rows.
    void SetUp() override { listOf(100, 48, kWidth); }

    pointer_test::Passes pointer;
};

TEST_F(ScrollStrip, At48RowsItShowsEveryGroupFromTheTopAndFromTheBottom) {
    pointer.moveTo(kOnStrip, 25);
    EXPECT_EQ(tl::SCROLLBARFLAG, 1);
    EXPECT_EQ(shownRows(1, 49, kWidth - 2, kWidth),
              "[T]\n[O]\n[P]\n░░░\n"
              "[P]\n[G]\n[U]\n[P]\n░░░\n"
              "[U]\n[P]\n░░░\n"
              "[1]\n[2]\n[3]\n[4]\n░░░\n"
              "[E]\n"
              "░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n░░░\n"
              "[D]\n[N]\n░░░\n"
              "[P]\n[G]\n[D]\n[N]\n░░░\n"
              "[E]\n[N]\n[D]\n"
              "01]\n");
    for (int row = 1; row <= 48; ++row) {
        EXPECT_EQ(colours(row, kWidth - 2, kWidth), "999") << "row " << row;
        EXPECT_EQ(colours(row, kWidth - 2, kWidth, true), "000") << "row " << row;
    }
    // The list beside it is untouched.
    EXPECT_EQ(shownRows(1, 1, 1, kWidth - 3), "line 1\n");
    EXPECT_EQ(colours(1, 1, kWidth - 3, true), std::string(kWidth - 3, '3'));
}

TEST_F(ScrollStrip, TheGroupUnderThePointerIsShownInWhite) {
    pointer.moveTo(kOnStrip, 6);
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(colours(row, kWidth - 2, kWidth), row >= 5 && row <= 8 ? "777" : "999") << "row " << row;
    }
    pointer.moveTo(kOnStrip, 47);
    EXPECT_EQ(colours(6, kWidth - 2, kWidth), "999");
    EXPECT_EQ(colours(46, kWidth - 2, kWidth) + colours(47, kWidth - 2, kWidth) + colours(48, kWidth - 2, kWidth),
              "777777777");
}

TEST(ScrollStripAt29Rows, FillsEveryRowWithNoFiller) {
    listOf(100, 29, kWidth);
    pointer_test::Passes pointer;
    pointer.moveTo(kOnStrip, 1);
    EXPECT_EQ(strip(29),
              "[T]\n[O]\n[P]\n░░░\n"
              "[P]\n[G]\n[U]\n[P]\n░░░\n"
              "[U]\n[P]\n░░░\n"
              "[1]\n[2]\n[3]\n[4]\n░░░\n"
              "[E]\n"
              "[D]\n[N]\n░░░\n"
              "[P]\n[G]\n[D]\n[N]\n░░░\n"
              "[E]\n[N]\n[D]\n");
}

// Under 29 rows the groups that fit keep their own rows: the ends first, then the pages, the
// lines (both or neither), and the sort keys and Enter last. A click acts by the group shown on
// its row.
TEST(ScrollStripInShortWindows, ShowsTheGroupsThatFitEachOnItsOwnRows) {
    struct Case {
        int rows;
        std::string shown;
        int clickedRow;
        Position after;  // from line 30 on row 1
    };
    const std::string S = "░░░";
    const Case cases[] = {
        {28, "[T][O][P]" + S + "[P][G][U][P]" + S + "[U][P]" + S + "[1][2][3][4]" + S + "[D][N]" + S + "[P][G][D][N]" + S +
                 "[E][N][D]",
         18, {31, 2, 30}},
        {24, "[T][O][P]" + S + "[P][G][U][P]" + S + "[U][P]" + S + "[1][D][N]" + S + "[P][G][D][N]" + S + "[E][N][D]", 14,
         {31, 2, 30}},
        {21, "[T][O][P]" + S + "[P][G][U][P]" + S + S + S + S + "[1][P][G][D][N]" + S + "[E][N][D]", 10, {30, 1, 30}},
        {20, "[T][O][P]" + S + "[P][G][U][P]" + S + S + S + S + "[P][G][D][N]" + S + "[E][N][D]", 13, {50, 1, 50}},
        {12, "[T][O][P]" + S + "[P][G][U][P]" + S + "[E][N][D]", 10, {100, 12, 89}},
        {6, "[T][O][P][E][N][D]", 4, {100, 6, 95}},
        {4, "[T][O][P]" + S, 4, {30, 1, 30}},
        {2, S + S, 1, {30, 1, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        listOf(100, c.rows, kWidth);
        placeAt({30, 1, 30});
        pointer_test::Passes pointer;
        pointer.click(kOnStrip, c.clickedRow);
        EXPECT_EQ(position(), c.after);
        EXPECT_EQ(tl::ISENTERRELEASED_FLAG + tl::ISF1RELEASED_FLAG + tl::ISF2RELEASED_FLAG, 0);
        pointer.pass();  // a move of the frame repaints the list over the strip until the next pass
        EXPECT_EQ(stripInOneLine(c.rows), c.shown);
    }
}

// The strip has one armed flag for all its groups: the group under the release acts.
TEST_F(ScrollStrip, APressOnOneGroupAndAReleaseOnAnotherCarriesOutTheSecond) {
    pointer.moveTo(kOnStrip, 2);
    pointer.press();
    pointer.moveTo(kOnStrip, 30);
    pointer.moveTo(kOnStrip, 47);
    EXPECT_EQ(colours(2, kWidth - 2, kWidth), "999");
    EXPECT_EQ(colours(47, kWidth - 2, kWidth), "777");
    pointer.release();
    EXPECT_EQ(position(), (Position{100, 48, 53}));
}

TEST_F(ScrollStrip, ClicksOffTheGroupsDoNothing) {
    placeAt({60, 12, 49});
    for (const int row : {4, 9, 25, 40, 49}) {
        SCOPED_TRACE(row);
        pointer.click(kOnStrip, row);
        EXPECT_EQ(tl::SCROLLBARFLAG, 1);
        EXPECT_EQ(strip(3), "[T]\n[O]\n[P]\n");
        EXPECT_EQ(position(), (Position{60, 12, 49}));
        EXPECT_EQ(tl::ISENTERRELEASED_FLAG + tl::ISF1RELEASED_FLAG, 0);
    }
}

TEST_F(ScrollStrip, LeavingItRepaintsTheListTheCursorLineAndTheReadout) {
    placeAt({60, 12, 49});
    pointer.moveTo(kOnStrip, 12);
    pointer.moveTo(20, 12);
    EXPECT_EQ(tl::SCROLLBARFLAG, 0);
    EXPECT_EQ(strip(48), std::string(48, '\n'));
    EXPECT_EQ(shownRows(49, 49, 1, kWidth), std::string(36, ' ') + "Offset: 060%; Line: 060]\n");
    EXPECT_EQ(colours(12, kWidth - 2, kWidth, true), "333");
    EXPECT_EQ(colours(11, kWidth - 2, kWidth, true), "000");
}

// A press on a group released on a row of no group (a shade, the filler, the status row) does
// nothing, then or later: the pointer passing over a group afterwards, button 1 up, does not act.
TEST_F(ScrollStrip, AReleaseOffTheGroupsDisarmsIt) {
    struct Case {
        const char* name;
        int pressed;
        int released;
        int passedOver;
    };
    const Case cases[] = {
        {"top, released on a shade, passing over top", 2, 4, 2},
        {"page down, released on the filler, passing over line up", 42, 25, 11},
        {"line up, released on the status row, passing over F1", 10, 49, 13},
        {"page up, released on a shade, passing over end", 6, 9, 47},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        placeAt({60, 12, 49});
        pointer.moveTo(kOnStrip, c.pressed);
        pointer.press();
        pointer.moveTo(kOnStrip, c.released);
        pointer.release();
        pointer.moveTo(kOnStrip, c.passedOver);
        pointer.pass();
        EXPECT_EQ(position(), (Position{60, 12, 49}));
        EXPECT_EQ(tl::WHICHCOLUMNISSORTED, 0);
        EXPECT_EQ(tl::B1WASDOWN, 0);
    }
}

// Carried off the strip, a press is cancelled: coming back with the button up does nothing.
TEST_F(ScrollStrip, APressCarriedOffTheStripIsCancelled) {
    pointer.moveTo(kOnStrip, 11);
    pointer.press();
    pointer.moveTo(30, 11);
    EXPECT_EQ(tl::B1WASDOWN, 0);
    pointer.release();
    const Position released = position();
    pointer.moveTo(kOnStrip, 11);
    pointer.pass();
    EXPECT_EQ(position(), released);
}

TEST(ScrollStripBesideThePanel, StandsLeftOfThePanelAndGoesWhenThePointerEntersThePanel) {
    listOf(100, 48, 186);
    tl::SHOWRIGHTSIDEPANEL = 1;
    pointer_test::Passes pointer;
    pointer.pass();
    pointer.moveTo(140, 5);
    EXPECT_EQ(shownRows(5, 5, 139, 142), "[P]│\n");
    EXPECT_EQ(colours(5, 139, 141), "777");
    pointer.moveTo(150, 5);
    EXPECT_EQ(tl::SCROLLBARFLAG, 0);
    EXPECT_EQ(shownRows(5, 5, 139, 142), "   │\n");
}

// Double clicks do not count on the strip, nor once the pointer has left it.
TEST_F(ScrollStrip, QuickClicksOnItNeverPairIntoADoubleClick) {
    struct Case {
        const char* name;
        int first;
        int second;
        Position after;
    };
    const Case cases[] = {
        {"line up twice", 10, 11, {58, 10, 49}},
        {"F1 then F2", 13, 14, {60, 12, 49}},
        {"two shade rows", 4, 9, {60, 12, 49}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        placeAt({60, 12, 49});
        pointer.click(kOnStrip, c.first);
        pointer.click(kOnStrip, c.second);
        pointer.moveTo(30, 30);
        for (int i = 0; i < 3; ++i) pointer.pass();
        EXPECT_EQ(position(), c.after);
        EXPECT_FALSE(doneStatusShows("Double_LeftClick"));
    }
}

TEST(ScrollStripInANarrowList, IsNotShownBelowThreeColumns) {
    listOf(10, 6, 2);
    pointer_test::Passes pointer;
    pointer.moveTo(1, 1);
    pointer.moveTo(2, 3);
    EXPECT_EQ(tl::SCROLLBARFLAG, 0);
    EXPECT_EQ(shownRows(1, 3), "li\nli\nli\n");
}

// Resting on the strip is no input; a press or a release on a group is.
TEST_F(ScrollStrip, OnlyButton1OnAGroupIsActivity) {
    pointer.moveTo(kOnStrip, 10);
    pass_test::idleSince(500);
    const std::uint64_t idleSince = tl::LASTHIT;
    pointer.pass();
    EXPECT_EQ(tl::LASTHIT, idleSince);
    EXPECT_LT(tl::STEPPING, 10);
    pointer.press();
    EXPECT_GT(tl::LASTHIT, idleSince);
    EXPECT_EQ(tl::STEPPING, 10);
}

}  // namespace
