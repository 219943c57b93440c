// Quitting in the real window ends the process within a second: the half-second pause of the busy
// status, where there is one, and nothing after it that the user has to sit through.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/e2e/browser_window.h"

namespace {

using e2e::BrowserWindowTest;

// How a way of quitting is asked for once the listing is shown.
struct Quit {
    const char* name;
    bool closeRequest;      // the window manager's close request; else the keys below, held
    const char* keys[2];
};

class QuitTest : public BrowserWindowTest, public ::testing::WithParamInterface<Quit> {};

TEST_P(QuitTest, EndsTheProcessWithinASecond) {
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
        session_->run("xdotool keydown " + std::to_string(session_->keyCode(quit.keys[0])) + " keydown " +
                      std::to_string(session_->keyCode(quit.keys[1])));
    }
    EXPECT_EQ(browser_->waitForExit(std::chrono::seconds(1)), 0) << browser_->errors();
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitTest,
                         ::testing::Values(Quit{"CloseButton", true, {"", ""}}, Quit{"CtrlQ", false, {"Control_L", "q"}},
                                           Quit{"RightAltX", false, {"Alt_R", "x"}}),
                         [](const ::testing::TestParamInfo<Quit>& info) { return std::string(info.param.name); });

}  // namespace
