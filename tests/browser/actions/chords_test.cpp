// The chords that only report themselves, run pass by pass: both Alt keys, and the double taps
// of right Alt and right Ctrl.
#include "browser/actions/chords.h"

#include <gtest/gtest.h>

#include <string>

#include "browser/main_loop.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/browser/pass_fixture.h"

namespace {

using namespace pass_test;
using con::KeyCode;
namespace key = con::key;
namespace headless = con::headless;

using Chords = FreshBrowser;

TEST_F(Chords, BothAltKeysReportThemselvesInEveryPassWhileHeld) {
    idleSince(500);
    headless::pressKey(key::leftAlt);
    headless::pressKey(key::rightAlt);
    for (const double at : {1.0, 3.0}) {
        clockAt(at);
        const double start = headless::clockSeconds();
        tl::mainLoopPass();
        EXPECT_EQ(statusRow(), withReadout(stateLine("DONE", "Pressed 'LeftALTkey+RightALTkey'"), kReadout)) << at;
        EXPECT_EQ(tl::LALT_RALT, 0);
        EXPECT_EQ(tl::STEPPING, 10);
        // The busy status pauses half a second; the limiter then finds the slot overrun.
        EXPECT_NEAR(headless::clockSeconds() - start, 0.5, 1e-6) << at;
    }
    headless::releaseKey(key::rightAlt);
    con::locate(kRows + 1, 1, 0, 30, 31);
    con::print(std::string(kColumns, ' '));
    passAt(5.0);
    EXPECT_EQ(statusRow(), withReadout(std::string(kColumns, ' '), kReadout));
}

// The chord's status comes first and the program then ends in the same pass.
TEST_F(Chords, BothAltKeysWithQReportThenEnd) {
    headless::pressKey(key::leftAlt);
    headless::pressKey(key::rightAlt);
    headless::pressKey(key::upperQ);
    clockAt(1.0);
    const double start = headless::clockSeconds();
    EXPECT_THROW(tl::mainLoopPass(), headless::ProgramEnd);
    EXPECT_EQ(tl::LALT_RALT, 0);
    EXPECT_EQ(statusRow(), stateLine("BUSY", "Terminating..."));
    // Two busy statuses, half a second each.
    EXPECT_NEAR(headless::clockSeconds() - start, 1.0, 1e-6);
}

TEST_F(Chords, DoubleRightAltAndRightCtrlOnlyReport) {
    struct Case {
        KeyCode key;
        const char* status;
        tl::TapLog* log;
    };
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
        EXPECT_EQ(con::fullScreenMode(), con::FullScreenMode::Window);
        EXPECT_EQ(tl::FULLS_FLAG, 0);
        EXPECT_EQ(tl::CURSORS, 30);
        EXPECT_EQ(tl::DIRORTREE_FLAG, -1);
    }
}

}  // namespace
