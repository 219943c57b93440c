// Quitting in the real window ends the process with status 0. That the keys end it within a second
// is the quitting pass's timing, checked on the virtual clock: an end seen from here also holds
// the system's teardown of the process, which took seconds on a loaded machine.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/browser_window.h"

namespace {

using e2e::BrowserWindowTest;

// How a way of quitting is asked for once the listing is shown.
struct Quit {
    const char* name;
    bool closeRequest;      // the window manager's close request; else the keys below, held
    e2e::PolledKey keys[2];
};

class QuitTest : public BrowserWindowTest, public ::testing::WithParamInterface<Quit> {};

TEST_P(QuitTest, EndsTheProcess) {
    const Quit& quit = GetParam();
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));

    if (quit.closeRequest) {
        session_->requestClose(window);
    } else {
        session_->focus(window);
        // Held until the program ends: it tests the keys as held, once a pass.
        for (const e2e::PolledKey& key : quit.keys) ASSERT_TRUE(keys_->press(key));
    }
    EXPECT_EQ(browser_->waitForExit(e2e::patience), 0) << browser_->errors();
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitTest,
                         ::testing::Values(Quit{"CloseButton", true, {}},
                                           Quit{"CtrlQ", false, {e2e::keys::leftCtrl, e2e::keys::lowerQ}},
                                           Quit{"RightAltX", false, {e2e::keys::rightAlt, e2e::keys::lowerX}}),
                         [](const ::testing::TestParamInfo<Quit>& info) { return std::string(info.param.name); });

}  // namespace
