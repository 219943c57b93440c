// Quitting in the real window ends the program within a second and the process with status 0.
// The keys are timed on the program's own clock, up to its end: from the pass that saw the last of
// them, as its key-down report's end line tells. The close request, which the window's thread takes
// and the report does not see, is timed on this process's clock, from the moment the server has it
// until the end line is read here, and so its second is scaled with the build under test, as the
// waits are. The system's teardown of the process after that took up to a second more on a loaded
// machine, so it is only awaited.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>

#include "tests/e2e/browser_window.h"

namespace {

using e2e::BrowserWindowTest;
using std::chrono::milliseconds;

constexpr milliseconds kQuitBound{1000};

// The milliseconds of the report's end line, once it is written; negative until then.
long long reportedEnd(const std::string& report) {
    const std::size_t at = report.rfind("end ");
    if (at == std::string::npos || (at > 0 && report[at - 1] != '\n')) return -1;
    return std::atoll(report.c_str() + at + 4);
}

// How a way of quitting is asked for once the listing is shown.
struct Quit {
    const char* name;
    bool closeRequest;      // the window manager's close request; else the keys below, held
    e2e::PolledKey keys[2];
};
// Named by its way alone: the listed test names hold no addresses.
void PrintTo(const Quit& quit, std::ostream* out) { *out << quit.name; }

class QuitTest : public BrowserWindowTest, public ::testing::WithParamInterface<Quit> {};

TEST_P(QuitTest, EndsTheProcess) {
    const Quit& quit = GetParam();
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));

    std::chrono::steady_clock::time_point asked;
    if (quit.closeRequest) {
        session_->requestClose(window);
        asked = std::chrono::steady_clock::now();
    } else {
        session_->focus(window);
        // Held until the program ends: it tests the keys as held, once a pass.
        for (const e2e::PolledKey& key : quit.keys) ASSERT_TRUE(keys_->press(key));
    }
    long long sinceLastKey = -1;
    ASSERT_TRUE(e2e::eventually([&] { return (sinceLastKey = reportedEnd(browser_->keyDownReport())) >= 0; }))
        << "no end line; the key-down report:\n" << browser_->keyDownReport();
    if (quit.closeRequest) {
        const auto took = std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - asked);
        EXPECT_LE(took.count(), (kQuitBound * e2e::slowdown).count());
    } else {
        EXPECT_LE(sinceLastKey, kQuitBound.count());
    }
    EXPECT_EQ(browser_->waitForExit(e2e::patience), 0) << browser_->errors();
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitTest,
                         ::testing::Values(Quit{"CloseButton", true, {}},
                                           Quit{"CtrlQ", false, {e2e::keys::leftCtrl, e2e::keys::lowerQ}},
                                           Quit{"RightAltX", false, {e2e::keys::rightAlt, e2e::keys::lowerX}}),
                         [](const ::testing::TestParamInfo<Quit>& info) { return std::string(info.param.name); });

}  // namespace
