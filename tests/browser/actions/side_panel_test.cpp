// The side panel through the main loop: shown by a leftward right-button drag and hidden by a
// rightward one, and its buttons worked with button 1, pass by pass on the virtual clock.
#include "browser/actions/side_panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "browser/actions/filter.h"
#include "browser/actions/right_hold.h"
#include "browser/actions/search.h"
#include "browser/listing_model.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/browser/navigation_fixture.h"
#include "tests/browser/pointer_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

namespace {

using namespace navigation_test;
using pointer_test::colours;
using pointer_test::shownRows;
namespace headless = con::headless;

constexpr int kWidth = 186;      // the window's columns
constexpr int kListWidth = 141;  // the list's beside the shown panel
constexpr int kOnButtons = 160;  // a column inside every button's box (144 to 184)
constexpr const char* kTitle = "Treloom, 186x49, revision 7+; Directory: /browsed/";

// The label rows of the buttons.
constexpr int kTop = 4, kPgUp = 7, kUp = 10, kF1 = 14, kF2 = 17, kF4 = 23, kEnter = 26, kToggle = 29, kQuit = 32,
              kDn = 41, kPgDn = 44, kEnd = 47;

class SidePanel : public ::testing::Test {
protected:
    // A directory view of 100 numbered lines in a window of 186 columns and 48 list rows, with
    // the pointer resting on the list.
    void SetUp() override {
        listOf(100, 48, kWidth);
        con::setTitle(kTitle);
        pointer.moveTo(20, 30);
    }

    // A leftward drag asks for the panel; the pass after it shows it. The pointer ends on the list.
    void showPanel() {
        pointer.dragRight(170, 120, 30);
        pointer.moveTo(20, 30);
    }

    // How the button of a label row looks: "raised" (light top and left edges, dark right and
    // bottom ones) or "sunken" (the other way round), and the colour of its label, from the
    // foregrounds of the box's edges and the label's cells.
    static std::string look(int labelRow, int labelLength) {
        const std::string top = colours(labelRow - 1, 144, 184);
        const std::string sides = colours(labelRow, 144, 144) + colours(labelRow, 184, 184);
        const std::string bottom = colours(labelRow + 1, 144, 184);
        std::string box = "neither";
        if (top == std::string(40, '7') + "0" && sides == "70" && bottom == "7" + std::string(40, '0')) box = "raised";
        if (top == std::string(40, '0') + "7" && sides == "07" && bottom == "0" + std::string(40, '7')) box = "sunken";
        const std::string label = colours(labelRow, 146, 145 + labelLength);
        const bool oneColour = label.find_first_not_of(label[0]) == std::string::npos;
        return box + ", label " + (oneColour ? label.substr(0, 1) : label);
    }

    pointer_test::Passes pointer;
};

TEST_F(SidePanel, ALeftwardDragShowsThePanelBesideTheNarrowedList) {
    tl::CRX = tl::CRXOLD = 170;  // the text cursor moved right with the Right key
    showPanel();
    EXPECT_EQ(tl::XDIMCOL, kListWidth);
    EXPECT_EQ(tl::CRX, kListWidth) << "the text cursor stays within the list";
    EXPECT_EQ(tl::RIGHTSIDEPANELFLAG, -1);
    EXPECT_EQ(tl::RIBBONFLAG, 1);
    EXPECT_EQ(shownRows(1, 49, kListWidth + 1),
              "┌─[ Rightside Panel, use MouseButton 1 ]────┐\n"
              "│                                           │\n"
              "│ ┌───────────────────────────────────────┐ │\n"
              "│ │ Top - Ctrl+Home                       │ │\n"
              "│ └───────────────────────────────────────┘ │\n"
              "│ ┌───────────────────────────────────────┐ │\n"
              "│ │ PgUp                                  │ │\n"
              "│ └───────────────────────────────────────┘ │\n"
              "│ ┌───────────────────────────────────────┐ │\n"
              "│ │ Up                                    │ │\n"
              "│ └───────────────────────────────────────┘ │\n"
              "│                                           │\n"
              "│ ┌───────────────────────────────────────┐ │\n"
              "│ │ F1 - Sort by FileType i.e. Column #1  │ │\n"
              "│ └───────────────────────────────────────┘ │\n"
              "│ ┌───────────────────────────────────────┐ │\n"
              "│ │ F2 - Sort by FileSize i.e. Column #2  │ │\n"
              "│ └───────────────────────────────────────┘ │\n"
              "│ ┌───────────────────────────────────────┐ │\n"
              "│ │ F3 - Sort by FileTime i.e. Column #3  │ │\n"
              "│ └───────────────────────────────────────┘ │\n"
              "│ ┌───────────────────────────────────────┐ │\n"
              "│ │ F4 - Sort by FileName i.e. Column #4  │ │\n"
              "│ └───────────────────────────────────────┘ │\n"
              "│ ┌───────────────────────────────────────┐ │\n"
              "│ │ Enter - enters the DIRECTORY          │ │\n"
              "│ └───────────────────────────────────────┘ │\n"
              "│ ┌───────────────────────────────────────┐ │\n"
              "│ │ DoubleTap LShift/RShift - toggle mode │ │\n"
              "│ └───────────────────────────────────────┘ │\n"
              "│ ┌───────────────────────────────────────┐ │\n"
              "│ │ Alt+X or Alt+Q - quit to the system   │ │\n"
              "│ └───────────────────────────────────────┘ │\n"
              "│                                           │\n"
              "│                                           │\n"
              "│                                           │\n"
              "│                                           │\n"
              "│                                           │\n"
              "│                                           │\n"
              "│ ┌───────────────────────────────────────┐ │\n"
              "│ │ Dn                                    │ │\n"
              "│ └───────────────────────────────────────┘ │\n"
              "│ ┌───────────────────────────────────────┐ │\n"
              "│ │ PgDn                                  │ │\n"
              "│ └───────────────────────────────────────┘ │\n"
              "│ ┌───────────────────────────────────────┐ │\n"
              "│ │ End - Ctrl+End                        │ │\n"
              "│ └───────────────────────────────────────┘ │\n"
              "└───────────────────────────────────────────┘\n");
    std::string listSide;
    for (int row = 1; row <= 48; ++row) listSide += "line " + std::to_string(row) + "\n";
    listSide += std::string(117, ' ') + "Offset: 001%; Line: 001]\n";
    EXPECT_EQ(shownRows(1, 49, 1, kListWidth), listSide);
    // The cursor line and the list's rows end where the list does.
    EXPECT_EQ(colours(1, 1, 142, true), std::string(141, '3') + "5");
    EXPECT_EQ(tl::FILEARRAYWINDOW[2].size(), 141u);
    EXPECT_EQ(con::title(), kTitle);
}

TEST_F(SidePanel, ARightwardDragHidesItAndTheListTakesTheWholeWidth) {
    showPanel();
    pointer.dragRight(90, 140, 30);
    pointer.moveTo(20, 30);
    EXPECT_EQ(tl::XDIMCOL, kWidth);
    EXPECT_EQ(tl::RIGHTSIDEPANELFLAG, 0);
    EXPECT_EQ(tl::RIBBONFLAG, 0);
    std::string expected;
    for (int row = 1; row <= 48; ++row) expected += "line " + std::to_string(row) + "\n";
    expected += "[Status: DONE;" + std::string(148, ' ') + "Offset: 001%; Line: 001]\n";
    EXPECT_EQ(shownRows(1, 49), expected);
    EXPECT_EQ(colours(1, 1, kWidth, true), std::string(kWidth, '3'));
    EXPECT_EQ(colours(49, 1, kWidth), std::string(kWidth, '9'));
    EXPECT_EQ(tl::FILEARRAYWINDOW[2].size(), static_cast<std::size_t>(kWidth));
    EXPECT_EQ(con::title(), kTitle);
}

// The list must keep at least the three columns of the scroll strip beside the panel.
TEST(SidePanelInNarrowWindows, IsShownOnlyWithThreeListColumnsLeft) {
    struct Case {
        int columns;
        std::int64_t listColumns;  // after the drag
        std::int64_t shown;
    };
    for (const Case& c : {Case{48, 3, -1}, Case{47, 47, 0}}) {
        SCOPED_TRACE(c.columns);
        listOf(100, 48, c.columns);
        pointer_test::Passes pointer;
        pointer.dragRight(c.columns - 2, c.columns - 22, 30);
        pointer.pass();
        EXPECT_EQ(tl::XDIMCOL, c.listColumns);
        EXPECT_EQ(tl::RIGHTSIDEPANELFLAG, c.shown);
        EXPECT_EQ(tl::SHOWRIGHTSIDEPANEL, 0);
    }
}

TEST_F(SidePanel, TheLabelUnderThePointerIsHighlighted) {
    showPanel();
    pointer.moveTo(kOnButtons, kPgUp - 1);
    EXPECT_EQ(look(kPgUp, 4), "raised, label 7");
    EXPECT_EQ(colours(kPgUp, 146, 149, true), "5555");
    EXPECT_EQ(look(kTop, 15), "raised, label 0");
    pointer.moveTo(kOnButtons, kPgUp + 2);  // between two buttons: no label is highlighted
    EXPECT_EQ(look(kPgUp, 4), "raised, label 0");
    pointer.moveTo(kOnButtons, kEnd);
    EXPECT_EQ(look(kEnd, 14), "raised, label 7");
    pointer.moveTo(20, kEnd);  // off the panel: the highlight goes too
    EXPECT_EQ(look(kEnd, 14), "raised, label 0");
}

TEST_F(SidePanel, AClickSinksTheButtonThenRaisesItAndCarriesItOut) {
    showPanel();
    pointer.moveTo(kOnButtons, kDn);
    pointer.press();
    EXPECT_EQ(look(kDn, 2), "sunken, label 7");
    EXPECT_EQ(colours(kDn, 144, 184, true), std::string(41, '5'));
    EXPECT_EQ(position(), (Position{1, 1, 1}));
    pointer.release();
    EXPECT_EQ(look(kDn, 2), "raised, label 7");
    EXPECT_EQ(position(), (Position{2, 2, 1}));
    pointer.pass();
    EXPECT_EQ(inverseRows(), std::vector<int>{2});
    EXPECT_EQ(tl::B1WASDOWN_OVERDN, 0);
}

TEST_F(SidePanel, EachScrollButtonMovesAsItsKeyDoes) {
    struct Case {
        const char* name;
        int labelRow;
        Position from;
        Position to;
        const char* status;  // the done status shown, or none
    };
    const Case cases[] = {
        {"top", kTop, {60, 12, 49}, {1, 1, 1}, nullptr},
        {"page up", kPgUp, {60, 12, 49}, {12, 12, 1}, "PgUp"},
        {"line up", kUp, {60, 12, 49}, {59, 11, 49}, nullptr},
        {"line down", kDn, {60, 12, 49}, {61, 13, 49}, nullptr},
        {"page down", kPgDn, {5, 5, 1}, {53, 5, 49}, "PgDn"},
        {"end", kEnd, {5, 5, 1}, {100, 48, 53}, nullptr},
        {"page up near the top: nothing moves", kPgUp, {5, 5, 1}, {5, 5, 1}, "PgUp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        showPanel();
        placeAt(c.from);
        pointer.click(kOnButtons, c.labelRow);
        EXPECT_EQ(position(), c.to);
        if (c.status != nullptr) {
            EXPECT_TRUE(doneStatusShows(c.status));
        } else {
            EXPECT_FALSE(headless::rowText(49).starts_with("[Status")) << "no status at all";
        }
    }
}

TEST_F(SidePanel, SortButtonsSortByTheirColumnInTheSamePass) {
    const int rows[] = {kF1, kF2, 20, kF4};
    for (std::int64_t column = 1; column <= 4; ++column) {
        SCOPED_TRACE(column);
        SetUp();
        showPanel();
        pointer.click(kOnButtons, rows[column - 1]);
        EXPECT_EQ(tl::WHICHCOLUMNISSORTED, column);
        EXPECT_TRUE(doneStatusShows("F" + std::to_string(column) + " released"));
        EXPECT_EQ(tl::ISF1RELEASED_FLAG + tl::ISF2RELEASED_FLAG + tl::ISF3RELEASED_FLAG + tl::ISF4RELEASED_FLAG, 0);
    }
}

// A folder read from the disk and listed, with the panel shown beside it.
class SidePanelOnAFolder : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"b.txt", "a.txt", "C.txt", "inner/deep.txt"}) folder.file(name, "x");
        listOf(0, 48, kWidth);
        tl::REVISION = "7+";
        tl::MHANDLEXMM = pool.data();
        tl::POOLTOHOUSEPATHS_MAXSIZE = static_cast<std::int64_t>(pool.size());
        tl::PATHTOENGAGE = folder.path() + tl::kSeparator;
        testing_support::enterFolder(folder.path());
        tl::directoryRead();
        tl::listingBuild();
        tl::viewReset();
        tl::SHOWRIGHTSIDEPANEL = 1;
        pointer.pass();
    }
    void TearDown() override { testing_support::enterFolder(std::filesystem::temp_directory_path()); }

    testing_support::TempFolder folder;
    std::vector<std::uint8_t> pool = std::vector<std::uint8_t>(1 << 20);
    pointer_test::Passes pointer;
};

// Sorted by name: the entries in byte order of their names under the narrowed list's cursor
// line, which marks the column.
TEST_F(SidePanelOnAFolder, TheF4ButtonSortsTheListingByName) {
    pointer.click(kOnButtons, kF4);
    pointer.moveTo(20, 30);
    EXPECT_EQ(tl::WHICHCOLUMNISSORTED, 4);
    EXPECT_EQ(shownRows(1, 7, 59, kListWidth), ".\n..\nC.txt\na.txt\nb.txt\ninner\n\n");
    EXPECT_EQ(colours(1, 59, 61), "BBB");
}

// The new title counts the list's columns, which the panel has narrowed.
TEST_F(SidePanelOnAFolder, TheEnterButtonEntersTheFolderUnderTheCursorLine) {
    std::int64_t inner = 1;
    while (tl::FILENA[inner] != "inner") ++inner;
    placeAt({inner, inner, 1});
    pointer.click(kOnButtons, kEnter);
    const std::string entered = std::filesystem::canonical(folder / "inner").string() + tl::kSeparator;
    EXPECT_EQ(tl::PATHTOENGAGE, entered);
    EXPECT_EQ(con::title(), "Treloom, 141x48, revision 7+; Directory: " + entered);
    EXPECT_TRUE(doneStatusShows("Enter released"));
    EXPECT_EQ(tl::POSIX_FILEDIRCOUNT, 3);
    EXPECT_EQ(tl::RIGHTSIDEPANELFLAG, -1);
    EXPECT_EQ(tl::FILEARRAYWINDOW[1].size(), 141u);
}

TEST_F(SidePanel, TheModeButtonFlipsBetweenTheDirectoryViewAndTheTreeSlot) {
    std::vector<std::string> tree;
    for (int i = 1; i <= 30; ++i) tree.push_back("tree " + std::to_string(i));
    tl::FILEARRAY_TREE.assign(tree);
    tl::FILECOUNT_TREE = 30;
    tl::FIELDLINENUM_TREE = 2;
    tl::FILTER_APPLY_FLAG = 1;
    showPanel();
    placeAt({60, 12, 49});
    pointer.click(kOnButtons, kToggle);
    EXPECT_EQ(tl::DIRORTREE_FLAG, 0);
    EXPECT_EQ(tl::FILTER_APPLY_FLAG, 0);
    EXPECT_EQ(tl::FILECOUNT, 30);
    EXPECT_EQ(position(), (Position{1, 1, 1}));
    EXPECT_TRUE(doneStatusShows("Pressed 'Double_LeftSHIFTkey'"));
    pointer.pass();
    EXPECT_EQ(shownRows(1, 3, 1, kListWidth), "tree 1\ntree 2\ntree 3\n");
    EXPECT_EQ(shownRows(49, 49, 1, kListWidth), "[Status: DONE; LastKeyMouseInput: Pressed 'Double_LeftSHIFTkey';" +
                                                    std::string(54, ' ') + "Offset: 003%; Line: 01]\n");
    pointer.wait(1);
    pointer.click(kOnButtons, kToggle);
    EXPECT_EQ(tl::DIRORTREE_FLAG, -1);
    EXPECT_EQ(tl::FILECOUNT, 100);
    EXPECT_EQ(shownRows(1, 1, 1, kListWidth), "line 1\n");
}

TEST_F(SidePanel, TheQuitButtonEndsTheProgramOnItsRelease) {
    showPanel();
    pointer.moveTo(kOnButtons, kQuit);
    pointer.press();
    EXPECT_THROW(pointer.release(), headless::ProgramEnd);
    EXPECT_EQ(shownRows(49, 49, 1, kListWidth),
              "[Status: BUSY; LastKeyMouseInput: Terminating...;" + std::string(91, ' ') + "]\n");
}

// The first button rises as soon as the pointer is seen off it; the second sinks and acts.
TEST_F(SidePanel, PressOnOneButtonSlideToAnotherAndReleaseThere) {
    showPanel();
    pointer.moveTo(kOnButtons, kDn);
    pointer.press();
    pointer.moveTo(kOnButtons, kPgDn);
    EXPECT_EQ(look(kDn, 2), "raised, label 0");
    EXPECT_EQ(look(kPgDn, 4), "sunken, label 7");
    pointer.release();
    EXPECT_EQ(position(), (Position{49, 1, 49}));
    EXPECT_TRUE(doneStatusShows("PgDn"));
}

TEST_F(SidePanel, APressMovedOffTheButtonWithinThePanelDoesNothing) {
    showPanel();
    pointer.moveTo(kOnButtons, kDn);
    pointer.press();
    pointer.moveTo(kOnButtons, 36);
    pointer.release();
    pointer.moveTo(kOnButtons, kDn);
    EXPECT_EQ(look(kDn, 2), "raised, label 7");
    EXPECT_EQ(position(), (Position{1, 1, 1}));
}

// Carried off the panel, a press is cancelled: the button rises at once, and coming back with
// the button up does nothing.
TEST_F(SidePanel, APressCarriedOffThePanelIsCancelled) {
    showPanel();
    pointer.moveTo(kOnButtons, kDn);
    pointer.press();
    pointer.moveTo(30, kDn);
    EXPECT_EQ(look(kDn, 2), "raised, label 0");
    EXPECT_EQ(tl::B1WASDOWN_OVERDN, 0);
    pointer.release();
    pointer.moveTo(kOnButtons, kDn);
    pointer.pass();
    EXPECT_EQ(position(), (Position{41, 41, 1})) << "only the left drag on the list moved the cursor line";
}

TEST_F(SidePanel, APressOnTheListDraggedOntoAButtonActsThere) {
    showPanel();
    pointer.moveTo(20, 20);
    pointer.press();
    pointer.moveTo(kOnButtons, kPgDn);
    pointer.release();
    EXPECT_EQ(position(), (Position{68, 20, 49}));
}

// A press that the hiding cut short is not carried out when the panel comes back.
TEST_F(SidePanel, HidingThePanelCancelsAPress) {
    showPanel();
    // The right button goes down on the list and button 1 on the line-down button; the right
    // button comes up 47 columns on, still on that button, with button 1 still down.
    pointer.moveTo(100, kDn);
    headless::mousePress(2);
    pointer.pass();
    pointer.wait(0.3);
    pointer.moveTo(146, kDn);
    pointer.press();
    pointer.moveTo(147, kDn);
    headless::mouseRelease(2);
    pointer.pass();
    EXPECT_EQ(tl::B1WASDOWN_OVERDN, 1);
    pointer.pass();
    EXPECT_EQ(tl::RIGHTSIDEPANELFLAG, 0);
    // The list now reaches the pointer, and button 1 held there moves the cursor line.
    pointer.release();
    const Position released = position();
    pointer.dragRight(170, 120, 30);
    pointer.moveTo(kOnButtons, kDn);
    pointer.pass();
    EXPECT_EQ(tl::RIGHTSIDEPANELFLAG, -1);
    EXPECT_EQ(position(), released);
}

// Double clicks do not count while the panel is shown, nor once it is hidden again.
TEST_F(SidePanel, ClicksMadeWhileThePanelWasShownNeverPairIntoADoubleClick) {
    showPanel();
    placeAt({60, 12, 49});
    pointer.click(20, 12);
    pointer.click(20, 12);
    pointer.dragRight(20, 100, 30);
    for (int i = 0; i < 3; ++i) pointer.pass();
    EXPECT_EQ(tl::RIGHTSIDEPANELFLAG, 0);
    EXPECT_EQ(position(), (Position{60, 12, 49}));
    EXPECT_FALSE(doneStatusShows("Double_LeftClick"));
}

// In a window of 100 columns the search and filter panels, the statistics panel of a right hold
// into the tree and a drag's trail reach onto the shown panel; once they are gone the panel looks
// as it did, while the list beside it is repainted by its own rules.
TEST(SidePanelInA100ColumnWindow, LooksAsItDidOnceWhatWasDrawnOverItIsGone) {
    struct Case {
        const char* name;
        std::function<void(pointer_test::Passes&)> drawOver;
    };
    const auto panelAction = [](void (*action)(), std::int64_t& released, const char* script) {
        released = 1;
        headless::loadScript(script);
        EXPECT_EQ(headless::runProgram(action), 0);
    };
    const Case cases[] = {
        {"the search panel",
         [&](pointer_test::Passes&) { panelAction(tl::searchOnBackquote, tl::ISTILDERELEASED, "type *\ntap 96\n"); }},
        {"the filter panel",
         [&](pointer_test::Passes&) { panelAction(tl::filterOnSlash, tl::ISSLASHRELEASED, "type *\ntap 47\n"); }},
        {"the statistics panel",
         [&](pointer_test::Passes&) { panelAction(tl::flipViewOnRightHold, tl::rightHoldFired, "wait 1\ntap 32\n"); }},
        {"a drag's trail",
         [](pointer_test::Passes& pointer) {
             pointer.moveTo(50, 10);
             headless::mousePress(2);
             pointer.pass();
             pointer.moveTo(70, 10);
             pointer.moveTo(90, 30);
             pointer.moveTo(40, 30);
             headless::mouseRelease(2);
             pointer.pass();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(100, 48, 100);
        pointer_test::Passes pointer;
        tl::SHOWRIGHTSIDEPANEL = 1;
        pointer.moveTo(20, 30);
        ASSERT_EQ(tl::XDIMCOL, 55);
        const auto panel = [] {
            std::string look = shownRows(1, 49, 56, 100);
            for (int row = 1; row <= 49; ++row) look += colours(row, 56, 100) + colours(row, 56, 100, true) + "\n";
            return look;
        };
        const std::string drawn = panel();
        c.drawOver(pointer);
        EXPECT_TRUE(headless::dialogs().empty());
        EXPECT_EQ(panel(), drawn);
        EXPECT_EQ(tl::RIGHTSIDEPANELFLAG, -1);
    }
}

}  // namespace
