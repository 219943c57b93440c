// Quitting, full screen, the cursor shape and the chords that report themselves, run pass by pass.
#include "browser/quitting_and_chords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/main_loop.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/date_texts.h"
#include "pass_fixture.h"

namespace {

using namespace pass_test;
using con::KeyCode;
namespace key = con::key;
namespace headless = con::headless;

class Quitting : public ::testing::Test {
protected:
    void SetUp() override { freshBrowser(); }
};

// The position readout of the fixture's cursor line: line 1 of 6.
const std::string kReadout = "Offset: 017%; Line: 1]";

// Left idle for a while, so that the activity mark shows.
void idleSince(std::int64_t seconds) {
    // LASTHIT is put the given number of seconds in the past, so a pass that counts input as
    // activity visibly moves it back to now; STEPPING is set to 3, a value that no pass in these
    // tests leaves behind, so its change shows.
    tl::LASTHIT = static_cast<std::uint64_t>(tl::EPOCHTIME() - seconds);
    tl::STEPPING = 3;
}

// ---------------------------------------------------------------------------------------------
// The cursor shape
// ---------------------------------------------------------------------------------------------

TEST_F(Quitting, InsertReleasesSwitchTheCursorShape) {
    idleSince(500);
    // A press with no release yet: CURSORS keeps its starting 30 while STEPPING drops to 2.
    headless::pressKey(key::ins);
    passAt(1.0);
    EXPECT_EQ(tl::CURSORS, 30) << "a press alone changes nothing";
    EXPECT_EQ(tl::STEPPING, 2);
    headless::releaseKey(key::ins);
    passAt(2.0);
    EXPECT_EQ(tl::CURSORS, 0);
    EXPECT_EQ(tl::CURSORE, 31);
    EXPECT_EQ(tl::STEPPING, 10);
    EXPECT_EQ(tl::LASTHIT, static_cast<std::uint64_t>(tl::EPOCHTIME()));
    // Every placement of the cursor carries the shape in force.
    EXPECT_EQ(con::cursorFirstScanLine(), 0);
    EXPECT_EQ(con::cursorLastScanLine(), 31);
    // Press and release are both queued before one pass, and the shape is checked only after the
    // following pass, by which time it is back at 30.
    headless::pressKey(key::ins);
    headless::releaseKey(key::ins);
    passAt(3.0);
    passAt(4.0);
    EXPECT_EQ(tl::CURSORS, 30);
    EXPECT_EQ(con::cursorFirstScanLine(), 30);
    // A further pass with no new key leaves the shape alone, so one release switches it once.
    passAt(5.0);
    EXPECT_EQ(tl::CURSORS, 30);
}

// ---------------------------------------------------------------------------------------------
// The quitting keys
// ---------------------------------------------------------------------------------------------

TEST_F(Quitting, AltOrCtrlWithQOrXEndsTheProgram) {
    // Four modifiers times four letters give 16 chords, each tried on a fresh browser so that one
    // program end does not carry into the next.
    const KeyCode modifiers[] = {key::leftAlt, key::rightAlt, key::leftCtrl, key::rightCtrl};
    const KeyCode letters[] = {key::upperQ, key::lowerQ, key::upperX, key::lowerX};
    for (const KeyCode modifier : modifiers) {
        for (const KeyCode letter : letters) {
            SCOPED_TRACE(testing::Message() << modifier << " with " << letter);
            freshBrowser();
            headless::pressKey(modifier);
            headless::pressKey(letter);
            // The headless runtime ends the program by throwing ProgramEnd out of the pass; the
            // status row is then left reading BUSY "Terminating...".
            EXPECT_THROW(passAt(1.0), headless::ProgramEnd);
            EXPECT_EQ(statusRow(), stateLine("BUSY", "Terminating..."));
        }
    }
}

TEST_F(Quitting, OtherKeysDoNotQuit) {
    // Each set leaves out half of a quitting chord or swaps its part: a letter alone, a modifier
    // alone, Shift with a letter, Alt with Enter. Two passes each, so an end that came a pass late
    // would show as well.
    const std::vector<std::vector<KeyCode>> held = {
        {key::upperQ}, {key::lowerX}, {key::leftAlt}, {key::rightCtrl},
        {key::leftShift, key::upperQ}, {key::rightShift, key::lowerX}, {key::leftAlt, key::enter},
    };
    for (const std::vector<KeyCode>& keys : held) {
        freshBrowser();
        for (const KeyCode k : keys) headless::pressKey(k);
        EXPECT_NO_THROW(passAt(1.0)) << keys.front();
        EXPECT_NO_THROW(passAt(2.0)) << keys.front();
    }
}

// ---------------------------------------------------------------------------------------------
// Both Alt keys
// ---------------------------------------------------------------------------------------------

TEST_F(Quitting, BothAltKeysReportThemselvesInEveryPassWhileHeld) {
    idleSince(500);
    headless::pressKey(key::leftAlt);
    headless::pressKey(key::rightAlt);
    // Both keys stay held across two passes, two seconds apart, and each pass reports the chord
    // again and clears LALT_RALT.
    for (const double at : {1.0, 3.0}) {
        clockAt(at);
        const double start = headless::clockSeconds();
        tl::MAINLOOPPASS();
        EXPECT_EQ(statusRow(), withReadout(stateLine("DONE", "Pressed 'LeftALTkey+RightALTkey'"), kReadout)) << at;
        EXPECT_EQ(tl::LALT_RALT, 0);
        EXPECT_EQ(tl::STEPPING, 10);
        // The busy status pauses half a second; the limiter then finds the slot overrun.
        EXPECT_NEAR(headless::clockSeconds() - start, 0.5, 1e-6) << at;
    }
    // With right Alt up and the status row blanked by hand, the next pass writes only the position
    // readout, so the chord is no longer reported.
    headless::releaseKey(key::rightAlt);
    con::locate(kRows + 1, 1, 0, 30, 31);
    con::print(std::string(kColumns, ' '));
    passAt(5.0);
    EXPECT_EQ(statusRow(), withReadout(std::string(kColumns, ' '), kReadout));
}

// The chord's status comes first and the program then ends in the same pass.
TEST_F(Quitting, BothAltKeysWithQReportThenEnd) {
    headless::pressKey(key::leftAlt);
    headless::pressKey(key::rightAlt);
    headless::pressKey(key::upperQ);
    // The elapsed time is measured from the clock as the pass begins, so the two busy statuses
    // (chord, then terminating) add up to 1.0 s.
    clockAt(1.0);
    const double start = headless::clockSeconds();
    EXPECT_THROW(tl::MAINLOOPPASS(), headless::ProgramEnd);
    EXPECT_EQ(tl::LALT_RALT, 0);
    EXPECT_EQ(statusRow(), stateLine("BUSY", "Terminating..."));
    // Two busy statuses, half a second each.
    EXPECT_NEAR(headless::clockSeconds() - start, 1.0, 1e-6);
}

// ---------------------------------------------------------------------------------------------
// Double taps of left Alt, right Alt and right Ctrl
// ---------------------------------------------------------------------------------------------

// A double tap from `at`: press, release, press, release, one pass each, 50 ms apart.
void doubleTap(KeyCode k, double at) {
    // From at = 1.0 the passes fall at 1.0, 1.05, 1.1 and 1.15.
    headless::pressKey(k);
    passAt(at);
    headless::releaseKey(k);
    passAt(at + 0.05);
    headless::pressKey(k);
    passAt(at + 0.1);
    headless::releaseKey(k);
    passAt(at + 0.15);
}

TEST_F(Quitting, DoubleLeftAltTogglesFullScreen) {
    struct Expected {
        con::FullScreenMode mode;
        bool smooth;
        std::int64_t flag;
    };
    // Three double taps toggle Window to Stretch (smooth, FULLS_FLAG -1), back to Window
    // (FULLS_FLAG 0), then to Stretch again.
    const Expected sequence[] = {{con::FullScreenMode::Stretch, true, -1},
                                 {con::FullScreenMode::Window, false, 0},
                                 {con::FullScreenMode::Stretch, true, -1}};
    // Sequences start 2 s apart, so a tap of one double tap cannot pair with a tap of the next.
    double at = 1.0;
    for (const Expected& e : sequence) {
        SCOPED_TRACE(at);
        doubleTap(key::leftAlt, at);
        EXPECT_EQ(con::fullScreenMode(), e.mode);
        EXPECT_EQ(con::fullScreenSmooth(), e.smooth);
        EXPECT_EQ(tl::FULLS_FLAG, e.flag);
        EXPECT_EQ(tl::DOUBLE_LALTKEY, 0);
        // After a double tap is detected, entries 1 to 4 of both tap logs are zero, so the next
        // double tap is counted from scratch.
        for (int entry = 1; entry <= 4; ++entry) {
            EXPECT_EQ(tl::KEYTAP_BUTTON3LOG_FIRSTDETECTION[entry], 0);
            EXPECT_EQ(tl::KEYTAP_BUTTON3LOG_FORHOWLONGHOLDED[entry], 0);
        }
        EXPECT_EQ(statusRow(), withReadout(stateLine("DONE", "Pressed 'Double_LeftALTkey'"), kReadout));
        at += 2.0;
    }
}

// A third quick tap after a double tap is only a first tap again: nothing happens.
TEST_F(Quitting, TripleLeftAltSwitchesOnce) {
    // The third press, at 1.8, comes 0.65 s after the double tap's last release; its pass and the
    // release at 1.85 leave the mode and FULLS_FLAG as the double tap set them.
    doubleTap(key::leftAlt, 1.0);
    headless::pressKey(key::leftAlt);
    passAt(1.8);
    headless::releaseKey(key::leftAlt);
    passAt(1.85);
    EXPECT_EQ(con::fullScreenMode(), con::FullScreenMode::Stretch);
    EXPECT_EQ(tl::FULLS_FLAG, -1);
}

TEST_F(Quitting, DoubleRightAltAndRightCtrlOnlyReport) {
    struct Case {
        KeyCode key;
        const char* status;
        tl::TapLog* log;
    };
    // Each case names the tap log whose entry 4 must be zero once the double tap has been
    // reported.
    const Case cases[] = {{key::rightAlt, "Pressed 'Double_RightALTkey'", &tl::KEYTAP_BUTTON4LOG_FIRSTDETECTION},
                          {key::rightCtrl, "Pressed 'Double_RightCTRLkey'", &tl::KEYTAP_BUTTON6LOG_FIRSTDETECTION}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        freshBrowser();
        idleSince(500);
        doubleTap(c.key, 1.0);
        EXPECT_EQ(statusRow(), withReadout(stateLine("DONE", c.status), kReadout));
        EXPECT_EQ(tl::DOUBLE_RALTKEY, 0);
        EXPECT_EQ(tl::DOUBLE_RCTRLKEY, 0);
        EXPECT_EQ((*c.log)[4], 0);
        EXPECT_EQ(tl::STEPPING, 10);
        // Full screen, cursor shape and DIRORTREE_FLAG are expected at the values shown, so these
        // double taps do nothing beyond the status report.
        EXPECT_EQ(con::fullScreenMode(), con::FullScreenMode::Window);
        EXPECT_EQ(tl::FULLS_FLAG, 0);
        EXPECT_EQ(tl::CURSORS, 30);
        EXPECT_EQ(tl::DIRORTREE_FLAG, -1);
    }
}

}  // namespace
