// Ctrl+Home and Ctrl+End, pass by pass: by either Ctrl key or by the mouse chords of left Shift,
// left Ctrl and a button, in long, short and empty views.
#include "browser/actions/ctrl_home_end.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "console/key_codes.h"
#include "tests/browser/navigation_fixture.h"

namespace {

using namespace navigation_test;
using pass_test::idleSince;
using pass_test::passAt;
namespace key = con::key;
namespace headless = con::headless;

TEST(CtrlHomeEnd, KeysAndMouseChordsGoToTheFirstOrLastLine) {
    struct Case {
        const char* name;
        std::int64_t lines;
        std::vector<con::KeyCode> held;
        int button;  // 0 none, 1 left, 2 right
        Position to;
    };
    const Case cases[] = {
        {"left Ctrl and Home", 100, {key::leftCtrl, key::home}, 0, {1, 1, 1}},
        {"right Ctrl and Home", 100, {key::rightCtrl, key::home}, 0, {1, 1, 1}},
        {"left Ctrl and End", 100, {key::leftCtrl, key::end}, 0, {100, 48, 53}},
        {"right Ctrl and End", 100, {key::rightCtrl, key::end}, 0, {100, 48, 53}},
        {"left Shift, left Ctrl and the left button", 100, {key::leftShift, key::leftCtrl}, 1, {1, 1, 1}},
        {"left Shift, left Ctrl and the right button", 100, {key::leftShift, key::leftCtrl}, 2, {100, 48, 53}},
        {"Ctrl+End in ten lines", 10, {key::leftCtrl, key::end}, 0, {10, 10, 1}},
        {"Ctrl+Home in ten lines", 10, {key::leftCtrl, key::home}, 0, {1, 1, 1}},
        {"Home alone", 100, {key::home}, 0, {30, 6, 25}},
        {"End alone", 100, {key::end}, 0, {30, 6, 25}},
        {"left Alt and End", 100, {key::leftAlt, key::end}, 0, {30, 6, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listOf(c.lines);
        const Position from = c.lines == 10 ? Position{6, 6, 1} : Position{30, 6, 25};
        placeAt(from);
        idleSince(500);
        for (const con::KeyCode k : c.held) headless::pressKey(k);
        if (c.button != 0) headless::mousePress(c.button);
        passAt(1.0);
        EXPECT_EQ(position(), c.to);
        EXPECT_EQ(shownRow(1), "line " + std::to_string(c.to.frame));
        EXPECT_EQ(inverseRows(), std::vector<int>{static_cast<int>(c.to.row)});
        if (c.to != from) {
            EXPECT_EQ(tl::STEPPING, 10);
        }
    }
}

// A filter that matched nothing: the last line is line 0, on row 1.
TEST(CtrlHomeEnd, CtrlEndInAnEmptyView) {
    listOf(0);
    tl::FILEARRAYWINDOW[1] = " Empty List" + std::string(175, ' ');
    headless::pressKey(key::leftCtrl);
    headless::pressKey(key::end);
    passAt(1.0);
    EXPECT_EQ(position(), (Position{0, 1, 1}));
    EXPECT_EQ(tl::CRX, 1);
    EXPECT_EQ(con::cursorRow(), 1);
    EXPECT_EQ(con::cursorColumn(), 1);
    EXPECT_EQ(inverseRows(), std::vector<int>{1});
}

// Held, the chord acts in every pass: a line moved away from is taken back in the same pass.
TEST(CtrlHomeEnd, AHeldChordActsEveryPass) {
    listOf(100);
    headless::pressKey(key::leftCtrl);
    headless::pressKey(key::end);
    passAt(1.0);
    headless::typeExtended(key::up / 256);
    passAt(1.1);
    EXPECT_EQ(position(), (Position{100, 48, 53}));
    headless::releaseKey(key::end);
    headless::typeExtended(key::up / 256);
    passAt(1.2);
    EXPECT_EQ(position(), (Position{99, 47, 53}));
}

// A mouse chord asks for its move for one pass only; the button held keeps asking.
TEST(CtrlHomeEnd, AMouseChordAsksOnlyWhileItsButtonIsDown) {
    listOf(100);
    headless::pressKey(key::leftShift);
    headless::pressKey(key::leftCtrl);
    headless::mousePress(2);
    passAt(1.0);
    EXPECT_EQ(position(), (Position{100, 48, 53}));
    headless::mouseRelease(2);
    headless::releaseKey(key::leftShift);
    passAt(1.1);
    EXPECT_EQ(tl::LCTRL_END, 0);
    headless::typeExtended(key::up / 256);
    passAt(1.2);
    EXPECT_EQ(position(), (Position{99, 47, 53}));
}

}  // namespace
