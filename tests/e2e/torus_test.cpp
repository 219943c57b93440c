// The torus screen in the real window: F12 released shows it with its status lines, and Esc
// brings the listing back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/browser_window.h"

namespace {

using e2e::BrowserWindowTest;

TEST_F(BrowserWindowTest, F12ShowsTheTorusAndEscLeavesIt) {
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));

    session_->focus(window);
    ASSERT_TRUE(keys_->tap({e2e::keys::f12}));
    EXPECT_TRUE(screenShows(window, "HorSize x VerSize (use Up and Down): 42 x 90"));
    EXPECT_TRUE(screenShows(window, "Frames-Per-Second (real-time rendering):"));

    // By its name: xdotool takes a one-digit number, such as Escape's key code, for a digit.
    session_->run("xdotool key Escape");
    EXPECT_TRUE(screenShows(window, "e2e-fixture.txt"));
    const std::vector<std::string> rows = e2e::readScreen(e2e::takeScreenshot(*session_, window));
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const std::string& row) {
        return row.find("Frames-Per-Second") != std::string::npos;
    }));
}

}  // namespace
