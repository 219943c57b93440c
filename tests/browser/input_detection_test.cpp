// The main loop's input detection: releases, release flags, double taps, the mouse message,
// clicks and holds, and the cursor line, readout and pointer cell of every pass.
#include "browser/input_detection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "browser/main_loop.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "state/state.h"
#include "tests/browser/pass_fixture.h"

namespace {

using namespace pass_test;
namespace key = con::key;
namespace headless = con::headless;

using InputDetection = FreshBrowser;

// ---------------------------------------------------------------------------------------------
// Key events and release flags
// ---------------------------------------------------------------------------------------------

TEST_F(InputDetection, BackquoteAndSlashReleasesLastOnePass) {
    struct Case {
        con::KeyCode key;
        std::int64_t* released;
    };
    for (const Case& c : {Case{key::backquote, &tl::ISTILDERELEASED}, Case{key::slash, &tl::ISSLASHRELEASED}}) {
        SCOPED_TRACE(c.key);
        headless::pressKey(c.key);
        headless::releaseKey(c.key);
        tl::takeKeyEvent();
        EXPECT_EQ(tl::MUSTBELONGSSIGNED, c.key);
        EXPECT_EQ(tl::X, c.key);
        EXPECT_EQ(*c.released, 0);
        tl::takeKeyEvent();
        EXPECT_EQ(tl::MUSTBELONGSSIGNED, -c.key);
        EXPECT_EQ(tl::X, c.key);
        EXPECT_EQ(*c.released, 1);
        tl::takeKeyEvent();
        EXPECT_EQ(tl::MUSTBELONGSSIGNED, 0);
        EXPECT_EQ(tl::X, 0);
        EXPECT_EQ(*c.released, 0);
    }
}

// A release whose key is already down again by the time it is taken is not a release.
TEST_F(InputDetection, ReleaseOfAKeyHeldAgainIsNotFlagged) {
    headless::pressKey(key::backquote);
    headless::releaseKey(key::backquote);
    headless::pressKey(key::backquote);
    tl::takeKeyEvent();
    tl::takeKeyEvent();
    EXPECT_EQ(tl::MUSTBELONGSSIGNED, -key::backquote);
    EXPECT_EQ(tl::ISTILDERELEASED, 0);
}

TEST_F(InputDetection, FunctionKeyReleaseFlagsAreOneForOnePass) {
    struct Case {
        con::KeyCode key;
        std::int64_t* flag;
    };
    const Case cases[] = {{key::f12, &tl::ISF12RELEASED_FLAG},
                          {key::f1, &tl::ISF1RELEASED_FLAG},
                          {key::f2, &tl::ISF2RELEASED_FLAG},
                          {key::f3, &tl::ISF3RELEASED_FLAG},
                          {key::f4, &tl::ISF4RELEASED_FLAG}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        headless::pressKey(c.key);
        std::vector<std::int64_t> seen;
        for (int pass = 0; pass < 2; ++pass) {
            tl::updateReleaseFlags();
            seen.push_back(*c.flag);
        }
        headless::releaseKey(c.key);
        for (int pass = 0; pass < 2; ++pass) {
            tl::updateReleaseFlags();
            seen.push_back(*c.flag);
        }
        EXPECT_EQ(seen, (std::vector<std::int64_t>{-1, -1, 1, 0}));
        // A 1 asked for by the side panel or the strip and left unconsumed is gone a pass later.
        *c.flag = 1;
        tl::updateReleaseFlags();
        EXPECT_EQ(*c.flag, 0);
    }
}

TEST_F(InputDetection, EnterReleaseFlagFollowsRightAlt) {
    struct Case {
        bool enter;
        bool rightAlt;
        std::int64_t before;
        std::int64_t after;
    };
    const Case cases[] = {
        {true, false, 0, -1},  {true, false, 1, -1},  {true, false, -1, -1},  //
        {true, true, 0, 0},    {true, true, 1, 1},    {true, true, -1, -1},   //
        {false, false, -1, 1}, {false, true, -1, -1},                         //
        {false, false, 0, 0},  {false, false, 1, 0},  {false, true, 0, 0},  {false, true, 1, 0},
    };
    for (const Case& c : cases) {
        freshBrowser();
        if (c.enter) headless::pressKey(key::enter);
        if (c.rightAlt) headless::pressKey(key::rightAlt);
        tl::ISENTERRELEASED_FLAG = c.before;
        tl::updateReleaseFlags();
        EXPECT_EQ(tl::ISENTERRELEASED_FLAG, c.after)
            << "Enter " << c.enter << ", right Alt " << c.rightAlt << ", before " << c.before;
    }
}

TEST_F(InputDetection, EnterReleasedUnderRightAltIsReleasedWithRightAlt) {
    struct Step {
        std::function<void()> input;
        std::int64_t flag;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const auto down = [](con::KeyCode k) { return [k] { headless::pressKey(k); }; };
    const auto up = [](con::KeyCode k) { return [k] { headless::releaseKey(k); }; };
    const Case cases[] = {
        {"Enter, right Alt, Enter up, right Alt up",
         {{down(key::enter), -1}, {down(key::rightAlt), -1}, {up(key::enter), -1}, {up(key::rightAlt), 1}, {[] {}, 0}}},
        {"right Alt, Enter, Enter up, right Alt up",
         {{down(key::rightAlt), 0}, {down(key::enter), 0}, {up(key::enter), 0}, {up(key::rightAlt), 0}}},
        {"Enter, Enter up",
         {{down(key::enter), -1}, {up(key::enter), 1}, {[] {}, 0}}},
    };
    for (const Case& c : cases) {
        freshBrowser();
        std::vector<std::int64_t> seen, expected;
        for (const Step& step : c.steps) {
            step.input();
            tl::updateReleaseFlags();
            seen.push_back(tl::ISENTERRELEASED_FLAG);
            expected.push_back(step.flag);
        }
        EXPECT_EQ(seen, expected) << c.name;
    }
}

// The middle button's flag reads the message that the previous pass took.
TEST_F(InputDetection, MiddleButtonReleaseFlagFollowsTheMessages) {
    headless::mousePress(3);
    headless::mouseRelease(3);
    std::vector<std::int64_t> seen;
    for (int pass = 0; pass < 4; ++pass) {
        tl::updateReleaseFlags();
        tl::takeMouseMessage();
        seen.push_back(tl::ISBUTTON3RELEASED_FLAG);
    }
    EXPECT_EQ(seen, (std::vector<std::int64_t>{0, -1, 1, 0}));
}

// ---------------------------------------------------------------------------------------------
// Double taps
// ---------------------------------------------------------------------------------------------

void tapsAt(double time) {
    clockAt(time);
    tl::detectDoubleTaps();
}

// A tap: pressed at one time and released at another, each seen by a pass.
void tap(con::KeyCode k, double pressed, double released) {
    headless::pressKey(k);
    tapsAt(pressed);
    headless::releaseKey(k);
    tapsAt(released);
}

TEST_F(InputDetection, ThreeQuickTapsOfLeftShiftMakeOneDoubleTap) {
    tap(key::leftShift, 0.0, 0.05);
    EXPECT_EQ(tl::DOUBLE_LSHIFTKEY, 0);
    tap(key::leftShift, 0.1, 0.15);
    EXPECT_EQ(tl::DOUBLE_LSHIFTKEY, 1);
    EXPECT_DOUBLE_EQ(tl::KEYTAP_BUTTON1LOG_FIRSTDETECTION[3], 43200.0);
    EXPECT_DOUBLE_EQ(tl::KEYTAP_BUTTON1LOG_FIRSTDETECTION[4], 43200.1);
    EXPECT_DOUBLE_EQ(tl::KEYTAP_BUTTON1LOG_FORHOWLONGHOLDED[4], 0.0);
    // The press pass and the release pass see the key at different times, but the hold time
    // is measured only while the key is down, so both taps show 0 s held.
    EXPECT_DOUBLE_EQ(tl::KEYTAP_BUTTON1LOG_FORHOWLONGHOLDED[3], 0.0);
    tapsAt(0.2);
    EXPECT_EQ(tl::DOUBLE_LSHIFTKEY, 1);
    // The files-tree load consumes the double tap by clearing its flag and both logs.
    tl::DOUBLE_LSHIFTKEY = 0;
    tl::KEYTAP_BUTTON1LOG_FIRSTDETECTION.fill(0);
    tl::KEYTAP_BUTTON1LOG_FORHOWLONGHOLDED.fill(0);
    tap(key::leftShift, 0.25, 0.3);
    EXPECT_EQ(tl::DOUBLE_LSHIFTKEY, 0);
}

TEST_F(InputDetection, HoldTimeIsLoggedWithTheTap) {
    headless::pressKey(key::rightCtrl);
    tapsAt(0.0);
    tapsAt(0.12);
    headless::releaseKey(key::rightCtrl);
    tapsAt(0.2);
    EXPECT_DOUBLE_EQ(tl::KEYTAP_BUTTON6LOG_FIRSTDETECTION[4], 43200.0);
    EXPECT_DOUBLE_EQ(tl::KEYTAP_BUTTON6LOG_FORHOWLONGHOLDED[4], 0.12);
    EXPECT_EQ(tl::KEYTAP_PREVCLICK6, 0);
}

// Presses must begin less than 0.33 s apart. The times are chosen where a plain subtraction of
// the two clock readings gives 0.32999..., so only a difference taken to the millisecond holds.
TEST_F(InputDetection, DoubleTapNeedsPressesLessThanADoubleClickTimeApart) {
    struct Case {
        double first;
        double second;
        std::int64_t doubleTap;
    };
    const Case cases[] = {
        {0.01, 0.34, 0},
        {0.01, 0.339, 1},
        {0.0, 0.33, 0},
        {0.0, 0.5, 0},
    };
    for (const Case& c : cases) {
        freshBrowser();
        tap(key::leftAlt, c.first, c.first + 0.005);
        tap(key::leftAlt, c.second, c.second + 0.05);
        EXPECT_EQ(tl::DOUBLE_LALTKEY, c.doubleTap) << c.first << " and " << c.second;
    }
}

TEST_F(InputDetection, DoubleTapAcrossMidnight) {
    headless::setClock("2023-01-08 23:59:59.900");
    headless::pressKey(key::rightShift);
    tl::detectDoubleTaps();
    headless::setClock("2023-01-08 23:59:59.950");
    headless::releaseKey(key::rightShift);
    tl::detectDoubleTaps();
    headless::setClock("2023-01-09 00:00:00.100");
    headless::pressKey(key::rightShift);
    tl::detectDoubleTaps();
    headless::setClock("2023-01-09 00:00:00.150");
    headless::releaseKey(key::rightShift);
    tl::detectDoubleTaps();
    EXPECT_EQ(tl::DOUBLE_RSHIFTKEY, 1);
}

// A double tap that no action consumes stays 1 in every pass, and a later tap moves it on.
TEST_F(InputDetection, UnconsumedDoubleTapStaysUntilTheLogMovesOn) {
    tap(key::leftCtrl, 0.0, 0.05);
    tap(key::leftCtrl, 0.1, 0.15);
    for (const double later : {1.0, 2.0, 3.0}) {
        tapsAt(later);
        EXPECT_EQ(tl::DOUBLE_LCTRLKEY, 1) << later;
    }
    tap(key::leftCtrl, 4.0, 4.05);
    EXPECT_EQ(tl::DOUBLE_LCTRLKEY, 0);
}

// Each modifier has its own log: taps of two different modifiers make no double tap.
TEST_F(InputDetection, TapsOfDifferentModifiersDoNotPair) {
    tap(key::leftShift, 0.0, 0.05);
    tap(key::rightShift, 0.1, 0.15);
    tap(key::leftAlt, 0.2, 0.25);
    tap(key::rightAlt, 0.3, 0.35);
    for (const std::int64_t flag : {tl::DOUBLE_LSHIFTKEY, tl::DOUBLE_RSHIFTKEY, tl::DOUBLE_LALTKEY, tl::DOUBLE_RALTKEY,
                                    tl::DOUBLE_LCTRLKEY, tl::DOUBLE_RCTRLKEY})
        EXPECT_EQ(flag, 0);
}

// A tap that begins and ends between two polls is not seen.
TEST_F(InputDetection, TapBetweenTwoPollsIsLost) {
    tap(key::rightAlt, 0.0, 0.05);
    headless::pressKey(key::rightAlt);
    headless::releaseKey(key::rightAlt);
    tapsAt(0.1);
    EXPECT_EQ(tl::DOUBLE_RALTKEY, 0);
    EXPECT_EQ(tl::KEYTAP_BUTTON4LOG_FIRSTDETECTION[3], 0);
}

// ---------------------------------------------------------------------------------------------
// The mouse message, clicks and holds (through whole passes)
// ---------------------------------------------------------------------------------------------

TEST_F(InputDetection, OneWheelNotchLastsOnePass) {
    for (const int direction : {-1, 1}) {
        freshBrowser();
        headless::mouseWheelNotch(direction);
        std::vector<std::int64_t> seen;
        for (const double time : {1.0, 2.0, 3.0}) {
            passAt(time);
            seen.push_back(tl::MWHEEL);
        }
        EXPECT_EQ(seen, (std::vector<std::int64_t>{direction, 0, 0}));
    }
}

TEST_F(InputDetection, MessageStatesStayUntilTheNextMessage) {
    headless::mousePress(1);
    headless::mousePress(2);
    passAt(1.0);
    EXPECT_EQ(tl::ASIFITISINKEY, -1);
    EXPECT_EQ(tl::BUTTONDOWN1, -1);
    EXPECT_EQ(tl::BUTTONDOWN2, 0);
    passAt(2.0);
    EXPECT_EQ(tl::BUTTONDOWN2, -1);
    passAt(3.0);
    EXPECT_EQ(tl::ASIFITISINKEY, 0);
    EXPECT_EQ(tl::BUTTONDOWN1, -1);
    EXPECT_EQ(tl::BUTTONDOWN2, -1);
}

// The pointer goes to (5, 3) at noon + 1 s and the left button down there at noon + 2 s; a case
// may act at noon + 3 s; the hold is then checked 4 s after the press and 1 ms later.
TEST_F(InputDetection, LeftHoldQuitsOnlyWhenHeldStillAndArmed) {
    struct Case {
        const char* name;
        std::function<void()> before;  // before the press
        std::function<void()> at3;     // input taken by the pass at noon + 3 s
        bool quits;
        int column = 5;                // where the button is held
    };
    const auto holdKey = [](con::KeyCode k) {
        return [k] {
            headless::pressKey(k);
            passAt(3.0);
            headless::releaseKey(k);
        };
    };
    const Case cases[] = {
        {"held still", [] {}, [] {}, true},
        {"moved away and back", [] {},
         [] {
             headless::mouseMove(6, 3);
             passAt(3.0);
             headless::mouseMove(5, 3);
             passAt(3.5);
         },
         false},
        {"left Shift", [] {}, holdKey(key::leftShift), false},
        {"left Ctrl", [] {}, holdKey(key::leftCtrl), false},
        {"left Alt", [] {}, holdKey(key::leftAlt), false},
        {"right Shift", [] {}, holdKey(key::rightShift), true},
        {"right Ctrl", [] {}, holdKey(key::rightCtrl), true},
        {"side panel shown", [] { tl::RIBBONFLAG = 1; }, [] {}, false},
        {"on the scroll strip", [] {}, [] {}, false, kColumns - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshBrowser();
        c.before();
        headless::mouseMove(c.column, 3);
        passAt(1.0);
        headless::mousePress(1);
        passAt(2.0);
        ASSERT_EQ(tl::BUTTONDOWN1, -1);
        c.at3();
        EXPECT_NO_THROW(passAt(6.0));
        if (c.quits) {
            EXPECT_THROW(passAt(6.001), headless::ProgramEnd);
            EXPECT_EQ(statusRow(), stateLine("BUSY", "Terminating..."));
        } else {
            EXPECT_NO_THROW(passAt(6.001));
            EXPECT_NO_THROW(passAt(30.0));
        }
    }
}

// A hold that the panel kept from firing cannot fire after the button is up and the panel gone.
TEST_F(InputDetection, LeftHoldDoesNotFireAfterTheRelease) {
    tl::RIBBONFLAG = 1;
    headless::mousePress(1);
    passAt(1.0);
    passAt(6.0);
    headless::mouseRelease(1);
    passAt(7.0);
    tl::RIBBONFLAG = 0;
    EXPECT_NO_THROW(passAt(8.0));
    EXPECT_NO_THROW(passAt(9.0));
}

// The right hold clears BUTTONDOWN2, so the next pass records a release.
TEST_F(InputDetection, RightHoldClearsTheButtonState) {
    for (const std::int64_t ribbon : {0, 1}) {
        SCOPED_TRACE(ribbon);
        freshBrowser();
        tl::RIBBONFLAG = ribbon;
        headless::mouseMove(10, 4);
        passAt(1.0);
        headless::mousePress(2);
        passAt(2.0);
        passAt(6.0);
        EXPECT_EQ(tl::BUTTONDOWN2, -1);
        passAt(6.001);
        EXPECT_EQ(tl::BUTTONDOWN2, 0);
        EXPECT_EQ(tl::SHUTDOWNISNOLONGERR, 1);
        passAt(7.0);
        EXPECT_EQ(tl::PREVCLICK2, 0);
        EXPECT_DOUBLE_EQ(tl::BUTTON2LOG_FIRSTDETECTION[4], 43202.0);
        EXPECT_DOUBLE_EQ(tl::BUTTON2LOG_FORHOWLONGHOLDED[4], 4.001);
        // Still held: the next message shows it down, and that is a new press.
        headless::mouseMove(11, 4);
        passAt(8.0);
        EXPECT_EQ(tl::BUTTONDOWN2, -1);
        EXPECT_DOUBLE_EQ(tl::PREVCLICK2, 43208.0);
        EXPECT_EQ(tl::SAVEMOUSEXR, 11);
        EXPECT_EQ(tl::SHUTDOWNISNOLONGERR, 0);
    }
}

// The hold's signal is 1 in the pass that fires it and in no other: not while it builds up, not
// while the button stays held after it, not for a press that moved; a new press fires anew.
TEST_F(InputDetection, RightHoldSignalLastsTheFiringPassOnly) {
    const auto signalAt = [](double at) {
        passAt(at);
        return tl::rightHoldFired;
    };
    headless::mouseMove(10, 4);
    EXPECT_EQ(signalAt(1.0), 0);
    headless::mousePress(2);
    EXPECT_EQ(signalAt(2.0), 0);
    EXPECT_EQ(signalAt(6.0), 0) << "exactly 4 s is not yet a hold";
    EXPECT_EQ(signalAt(6.001), 1);
    EXPECT_EQ(signalAt(6.002), 0);
    EXPECT_EQ(signalAt(9.0), 0);
    // Still held: the next message shows the button down, and that press fires once more.
    headless::mouseMove(11, 4);
    EXPECT_EQ(signalAt(10.0), 0);
    EXPECT_EQ(signalAt(14.5), 1);
    EXPECT_EQ(signalAt(15.0), 0);

    freshBrowser();
    headless::mouseMove(10, 4);
    EXPECT_EQ(signalAt(1.0), 0);
    headless::mousePress(2);
    EXPECT_EQ(signalAt(2.0), 0);
    headless::mouseMove(11, 4);
    for (const double at : {3.0, 6.5, 9.0}) EXPECT_EQ(signalAt(at), 0) << "moved away, at " << at;
}

// A pass's mouse detection alone, at a time of the virtual clock: the double click's consumer, a
// later step of the pass, is left out, so its flag stays to be read.
void detectMouseAt(double seconds) {
    clockAt(seconds);
    tl::takeMouseMessage();
    tl::detectClicksAndHolds();
}

// A click pressed in one pass and released in the next.
void click(int button, double pressed, double released) {
    headless::mousePress(button);
    detectMouseAt(pressed);
    headless::mouseRelease(button);
    detectMouseAt(released);
}

TEST_F(InputDetection, DoubleClicks) {
    struct Case {
        const char* name;
        int button;
        std::int64_t scrollBar;
        std::int64_t ribbon;
        double secondPress;
        std::int64_t left;
        std::int64_t right;
    };
    const Case cases[] = {
        {"left", 1, 0, 0, 1.3, 1, 0},
        {"left, too slow", 1, 0, 0, 1.33, 0, 0},
        {"left on the strip", 1, 1, 0, 1.3, 0, 0},
        {"left with the panel", 1, 0, 1, 1.3, 0, 0},
        {"right", 2, 0, 0, 1.3, 0, 1},
        {"right with the panel", 2, 0, 1, 1.3, 0, 1},
        {"right, too slow", 2, 0, 0, 1.4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshBrowser();
        tl::SCROLLBARFLAG = c.scrollBar;
        tl::RIBBONFLAG = c.ribbon;
        click(c.button, 1.0, 1.1);
        click(c.button, c.secondPress, 1.45);
        EXPECT_EQ(tl::DOUBLE_LEFTCLICK, c.left);
        EXPECT_EQ(tl::DOUBLE_RIGHTCLICK, c.right);
    }
}

// Over the strip or the panel a left double click leaves the flag as it was.
TEST_F(InputDetection, LeftDoubleClickKeepsItsFlagOverTheStrip) {
    click(1, 1.0, 1.1);
    click(1, 1.2, 1.3);
    ASSERT_EQ(tl::DOUBLE_LEFTCLICK, 1);
    tl::SCROLLBARFLAG = 1;
    detectMouseAt(2.0);
    EXPECT_EQ(tl::DOUBLE_LEFTCLICK, 1);
    tl::DOUBLE_LEFTCLICK = 0;
    detectMouseAt(3.0);
    EXPECT_EQ(tl::DOUBLE_LEFTCLICK, 0);
}

// ---------------------------------------------------------------------------------------------
// The repaint of every pass
// ---------------------------------------------------------------------------------------------

TEST_F(InputDetection, EveryPassDrawsTheCursorLineReadoutAndPointerCell) {
    tl::CRY = 3;
    tl::CURRENTLINE = 3;
    headless::mouseMove(17, 5);
    const int displays = headless::displayCount();
    passAt(1.0);
    EXPECT_GT(headless::displayCount(), displays);
    const std::string shown = headless::screenDump(true);
    EXPECT_NE(shown.find("row 3"), std::string::npos);
    for (int column = 1; column <= 5; ++column) {
        EXPECT_EQ(con::cellAt(3, column).foreground, 0);
        EXPECT_EQ(con::cellAt(3, column).background, 3);
    }
    EXPECT_EQ(con::cellAt(2, 1).background, 0);
    EXPECT_EQ(statusRow(), std::string(kColumns - 22, ' ') + "Offset: 050%; Line: 3]");
    EXPECT_EQ(tl::HORMP, 17);
    EXPECT_EQ(tl::VERMP, 5);
    EXPECT_EQ(con::cursorRow(), 3);
    EXPECT_EQ(con::cursorColumn(), 1);
    EXPECT_FALSE(con::cursorVisible());
}

}  // namespace
