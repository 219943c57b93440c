// The window taken away from outside while the listing is shown: another client destroys it
// (xdotool windowclose), which ends the program as its close button does, or the X server drops
// the program's connection (xdotool windowkill, as when the session ends), which ends the process
// at once with a failure that standard error names in one line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/e2e/browser_window.h"

namespace {

struct Gone {
    const char* name;
    const char* command;  // the xdotool command given the window
    int status;
    bool lostDisplay;     // standard error names the lost display; else it stays empty
};
// Named by its way alone: the listed test names hold no addresses.
void PrintTo(const Gone& gone, std::ostream* out) { *out << gone.name; }

class WindowGoneTest : public e2e::BrowserWindowTest, public ::testing::WithParamInterface<Gone> {};

TEST_P(WindowGoneTest, EndsTheProcess) {
    const Gone& gone = GetParam();
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));

    session_->run(std::string("xdotool ") + gone.command + " " + std::to_string(window));
    EXPECT_EQ(browser_->waitForExit(e2e::patience), gone.status) << browser_->errors();
    const std::string expected = gone.lostDisplay ? "treloom: lost the connection to the X display \"" + session_->display() + "\"\n" : "";
    EXPECT_EQ(browser_->errors(), expected);
    // Quitting writes the key-down report's end line; a lost display ends before any of that.
    const std::string report = browser_->keyDownReport();
    EXPECT_EQ(report.rfind("end ", 0) == 0 || report.find("\nend ") != std::string::npos, !gone.lostDisplay) << report;
}

INSTANTIATE_TEST_SUITE_P(Ways, WindowGoneTest,
                         ::testing::Values(Gone{"Destroyed", "windowclose", 0, false}, Gone{"DisplayLost", "windowkill", 1, true}),
                         [](const ::testing::TestParamInfo<Gone>& info) { return std::string(info.param.name); });

}  // namespace
