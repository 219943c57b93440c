// Double taps of left Alt switch full screen on and off, pass by pass.
#include "browser/actions/full_screen.h"

#include <gtest/gtest.h>

#include "browser/main_loop.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/browser/pass_fixture.h"

namespace {

using namespace pass_test;
namespace key = con::key;
namespace headless = con::headless;

using FullScreen = FreshBrowser;

// Three double taps, at 1, 3 and 5 seconds, alternate between smooth stretched full screen with
// FULLS_FLAG at -1 and a plain window with FULLS_FLAG at 0, ending back in full screen.
TEST_F(FullScreen, DoubleLeftAltTogglesFullScreen) {
    struct Expected {
        con::FullScreenMode mode;
        bool smooth;
        std::int64_t flag;
    };
    const Expected sequence[] = {{con::FullScreenMode::Stretch, true, -1},
                                 {con::FullScreenMode::Window, false, 0},
                                 {con::FullScreenMode::Stretch, true, -1}};
    double at = 1.0;
    for (const Expected& e : sequence) {
        SCOPED_TRACE(at);
        doubleTap(key::leftAlt, at);
        EXPECT_EQ(con::fullScreenMode(), e.mode);
        EXPECT_EQ(con::fullScreenSmooth(), e.smooth);
        EXPECT_EQ(tl::FULLS_FLAG, e.flag);
        // Once a double tap is acted on, its detection state is cleared: DOUBLE_LALTKEY returns to
        // 0, and entries 1 to 4 of both logs return to 0, so the next pair starts from nothing.
        EXPECT_EQ(tl::DOUBLE_LALTKEY, 0);
        for (int entry = 1; entry <= 4; ++entry) {
            EXPECT_EQ(tl::KEYTAP_BUTTON3LOG_FIRSTDETECTION[entry], 0);
            EXPECT_EQ(tl::KEYTAP_BUTTON3LOG_FORHOWLONGHOLDED[entry], 0);
        }
        // Each switch shows the done status naming the double tap, with the readout kReadout on
        // the same row.
        EXPECT_EQ(statusRow(), withReadout(stateLine("DONE", "Pressed 'Double_LeftALTkey'"), kReadout));
        at += 2.0;
    }
}

// A third quick tap after a double tap is only a first tap again: nothing happens.
TEST_F(FullScreen, TripleLeftAltSwitchesOnce) {
    doubleTap(key::leftAlt, 1.0);
    headless::pressKey(key::leftAlt);
    // The third press at 1.8 comes after the pair at 1.0 has been acted on, so it starts a new
    // pair instead of toggling again.
    passAt(1.8);
    headless::releaseKey(key::leftAlt);
    passAt(1.85);
    EXPECT_EQ(con::fullScreenMode(), con::FullScreenMode::Stretch);
    EXPECT_EQ(tl::FULLS_FLAG, -1);
}

}  // namespace
