// Navigation with the mouse, pass by pass: the buttons with left Shift or left Ctrl, the wheel, the
// wheel with the right button held, and the plain left click and its drag.
#include "browser/actions/mouse_navigation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "browser/browser_main.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "console/key_codes.h"
#include "tests/browser/navigation_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

namespace {

using namespace navigation_test;
using pass_test::idleSince;
using pass_test::passAt;
namespace key = con::key;
namespace headless = con::headless;

constexpr int kStatusRow = 49;

// The pointer to a cell, with the message taken by a pass of its own.
void pointAt(int column, int row, double at) {
    headless::mouseMove(column, row);
    passAt(at);
}

TEST(MouseNavigation, EachRowActsOnItsButtonsAndKeys) {
    struct Case {
        const char* name;
        std::vector<con::KeyCode> held;
        int button;  // 0 none, 1 left, 2 right
        int wheel;   // -1 a notch away from the user, 1 towards, 0 none
        Position to;
        const char* status;  // the done status the row shows, or none
    };
    const Case cases[] = {
        {"left Shift, left button", {key::leftShift}, 1, 0, {65, 6, 60}, nullptr},
        {"left Shift, right button", {key::leftShift}, 2, 0, {67, 8, 60}, nullptr},
        {"left Shift and left Ctrl, left button", {key::leftShift, key::leftCtrl}, 1, 0, {1, 1, 1}, nullptr},
        {"left Shift and left Ctrl, right button", {key::leftShift, key::leftCtrl}, 2, 0, {200, 48, 153}, nullptr},
        {"left Ctrl, left button", {key::leftCtrl}, 1, 0, {18, 7, 12}, nullptr},
        {"left Ctrl, right button", {key::leftCtrl}, 2, 0, {114, 7, 108}, nullptr},
        {"wheel towards the user", {}, 0, 1, {67, 8, 60}, nullptr},
        {"wheel away from the user", {}, 0, -1, {65, 6, 60}, nullptr},
        {"right button and wheel away", {}, 2, -1, {18, 7, 12}, "Clicked 'Button2' + WheelUp"},
        {"right button and wheel towards", {}, 2, 1, {114, 7, 108}, "Clicked 'Button2' + WheelDn"},
        {"right Shift is no left Shift", {key::rightShift}, 2, 0, {66, 7, 60}, nullptr},
        {"right Ctrl is no left Ctrl", {key::rightCtrl}, 2, 0, {66, 7, 60}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(200);
        // The pointer rests on the cursor line, where a plain left click moves nothing.
        pointAt(5, 7, 0.5);
        placeAt({66, 7, 60});
        idleSince(500);
        for (const con::KeyCode k : c.held) headless::pressKey(k);
        if (c.button != 0) headless::mousePress(c.button);
        if (c.button != 0 && c.wheel != 0) passAt(1.0);
        if (c.wheel != 0) headless::mouseWheelNotch(c.wheel);
        passAt(1.1);
        EXPECT_EQ(position(), c.to);
        EXPECT_EQ(inverseRows(), std::vector<int>{static_cast<int>(c.to.row)});
        EXPECT_EQ(tl::STEPPING, 10);
        if (c.status != nullptr) {
            EXPECT_TRUE(doneStatusShows(c.status)) << headless::rowText(kStatusRow);
        }
    }
}

// The status names the chord even where the page cannot move.
TEST(MouseNavigation, WheelWithTheRightButtonReportsItselfAtTheTop) {
    listOf(200);
    headless::mousePress(2);
    passAt(1.0);
    headless::mouseWheelNotch(-1);
    passAt(1.1);
    EXPECT_EQ(position(), (Position{1, 1, 1}));
    EXPECT_TRUE(doneStatusShows("Clicked 'Button2' + WheelUp")) << headless::rowText(kStatusRow);
}

// A held button repeats its row once a pass; a wheel notch is one line.
TEST(MouseNavigation, HeldButtonsRepeatAndNotchesDoNot) {
    listOf(200);
    placeAt({66, 7, 60});
    headless::pressKey(key::leftShift);
    headless::mousePress(1);
    for (const double at : {1.0, 1.1, 1.2}) passAt(at);
    EXPECT_EQ(position(), (Position{63, 4, 60}));
    headless::mouseRelease(1);
    headless::releaseKey(key::leftShift);
    passAt(1.3);
    headless::mouseWheelNotch(1);
    for (const double at : {2.0, 2.1, 2.2}) passAt(at);
    EXPECT_EQ(position(), (Position{64, 5, 60}));
}

TEST(MouseNavigation, LeftClickPutsTheCursorLineOnTheRowClicked) {
    struct Case {
        const char* name;
        std::int64_t lines;
        Position from;
        int column;
        int row;
        std::vector<con::KeyCode> held;
        Position to;
    };
    const Case cases[] = {
        {"a row above", 100, {55, 7, 49}, 5, 3, {}, {51, 3, 49}},
        {"a row below", 100, {55, 7, 49}, 5, 20, {}, {68, 20, 49}},
        {"the last row", 100, {55, 7, 49}, 80, 48, {}, {96, 48, 49}},
        {"the status row", 100, {55, 7, 49}, 5, 49, {}, {55, 7, 49}},
        {"the last line of a short view", 10, {5, 5, 1}, 5, 10, {}, {10, 10, 1}},
        {"below the last line", 10, {5, 5, 1}, 5, 15, {}, {5, 5, 1}},
        {"with left Alt", 100, {55, 7, 49}, 5, 3, {key::leftAlt}, {51, 3, 49}},
        {"with left Ctrl: a page up, then the click", 100, {55, 7, 49}, 5, 3, {key::leftCtrl}, {3, 3, 1}},
        {"with left Shift: a line up instead", 100, {55, 7, 49}, 5, 3, {key::leftShift}, {54, 6, 49}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(c.lines);
        placeAt(c.from);
        tl::CRX = 9;
        pointAt(c.column, c.row, 0.5);
        idleSince(500);
        for (const con::KeyCode k : c.held) headless::pressKey(k);
        headless::mousePress(1);
        passAt(1.0);
        EXPECT_EQ(position(), c.to);
        EXPECT_EQ(tl::CRX, c.row == c.to.row ? c.column : 9);
        EXPECT_EQ(inverseRows(), std::vector<int>{static_cast<int>(c.to.row)});
        EXPECT_EQ(tl::CRYOLD, tl::CRY);
        EXPECT_EQ(tl::STEPPING, 10);
    }
}

// Off the list: the scroll strip, and the shown side panel's columns right of the narrowed list.
TEST(MouseNavigation, LeftClickOffTheListMovesNothing) {
    struct Case {
        const char* name;
        std::int64_t scrollStrip;
        std::int64_t panel;
        int column;
        Position to;
    };
    const Case cases[] = {
        {"on the scroll strip", 1, 0, 100, {55, 7, 49}},
        {"on the side panel", 0, -1, 150, {55, 7, 49}},
        {"on the panel's last column", 0, -1, 186, {55, 7, 49}},
        {"on the list beside the panel", 0, -1, 141, {51, 3, 49}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(100, 48, c.panel != 0 ? 141 : 186, 186);
        placeAt({55, 7, 49});
        pointAt(c.column, 3, 0.5);
        tl::SCROLLBARFLAG = c.scrollStrip;
        tl::RIGHTSIDEPANELFLAG = c.panel;
        tl::RIBBONFLAG = -c.panel;
        headless::mousePress(1);
        passAt(1.0);
        EXPECT_EQ(position(), c.to);
    }
}

// Held down, the left button drags the cursor line along with the pointer over the lines shown.
TEST(MouseNavigation, LeftDragCarriesTheCursorLine) {
    struct Step {
        int row;
        Position to;
    };
    const Step steps[] = {
        {10, {58, 10, 49}}, {14, {62, 14, 49}}, {2, {50, 2, 49}}, {49, {50, 2, 49}}, {48, {96, 48, 49}},
    };
    listOf(100);
    placeAt({55, 7, 49});
    pointAt(5, 7, 0.5);
    headless::mousePress(1);
    passAt(1.0);
    double at = 1.0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.row);
        headless::mouseMove(5, s.row);
        passAt(at += 0.1);
        EXPECT_EQ(position(), s.to);
        EXPECT_EQ(inverseRows(), std::vector<int>{static_cast<int>(s.to.row)});
    }
}

// The whole program under the scripted driver: a click with the script's pointer off the screen
// lands on the nearest cell, as in the window, and raises no error dialog. The list of 10 rows
// shows ".", "..", "a", "b" and the five footer lines; the cursor line starts on line 3.
TEST(MouseNavigationProgram, ClickOffTheScreenActsOnItsNearestCell) {
    testing_support::TempFolder start;
    testing_support::TempFolder resources;
    start.folder("a");
    start.folder("b");
    resources.file("Treloom.ini", "\n80\n10\n1\n");
    struct Case {
        const char* pointer;
        std::int64_t line;
    };
    const Case cases[] = {{"5 0", 1}, {"0 4", 4}, {"-5 -5", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        tl::resetState();
        headless::reset({.startDirectory = start.path(), .resourceDirectory = resources.path()});
        headless::loadScript("wait 1\ntap 20480\ntap 20480\nmouse " + std::string(c.pointer) + "\npress 1\nrelease 1\nwait 1\n");
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(headless::runProgram(tl::BROWSERMAIN), 3);
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        testing_support::enterFolder(std::filesystem::temp_directory_path());
        EXPECT_EQ(tl::CURRENTLINE, c.line);
        EXPECT_TRUE(headless::dialogs().empty());
    }
}

}  // namespace
