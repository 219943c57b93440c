// The filter and the clipboard search in the real window: "/" opens the filter panel, the typed
// pattern shows in its field, and once "/" is released again the listing shows only the lines that
// match; left Shift with F3 goes on when no clipboard owner answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/browser_window.h"

// Last: its macros (None, Status) would collide with names in the headers above.
#include <X11/Xlib.h>

namespace {

using e2e::BrowserWindowTest;

bool anyRowHolds(const std::vector<std::string>& rows, const std::string& text) {
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

TEST_F(BrowserWindowTest, SlashFiltersTheListingByThePatternTyped) {
    folder_.file("start/Report.PDF", "pdf");
    folder_.file("start/notes.txt", "text");
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "notes.txt"));

    session_->focus(window);
    session_->run("xdotool key slash");
    EXPECT_TRUE(screenShows(window, "[ /(released): Case-Insensitive Filter Panel, only matching lines to be shown ]"));
    session_->run("xdotool type --delay 80 '*.pdf'");
    EXPECT_TRUE(screenShows(window, "*.pdf"));

    session_->run("xdotool key slash");
    EXPECT_TRUE(screenShows(window, "[Status: DONE; LastKeyMouseInput: Released '/';"));
    const std::vector<std::string> rows = e2e::readScreen(e2e::takeScreenshot(*session_, window));
    EXPECT_TRUE(anyRowHolds(rows, " FILE.....  ..................3  ")) << rows[0];
    EXPECT_TRUE(anyRowHolds(rows, "Report.PDF"));
    EXPECT_FALSE(anyRowHolds(rows, "notes.txt"));
    EXPECT_FALSE(anyRowHolds(rows, "e2e-fixture.txt"));
    EXPECT_FALSE(anyRowHolds(rows, "Case-Insensitive Filter Panel"));
}

// A clipboard owner that never answers a request for its text: the clipboard search takes an
// empty text after its wait, which is found in the next line that is not empty.
TEST_F(BrowserWindowTest, LeftShiftF3GoesOnWhenNoClipboardOwnerAnswers) {
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "Line: 1]"));

    Display* silent = XOpenDisplay(session_->display().c_str());
    ASSERT_NE(silent, nullptr);
    const Window owner = XCreateSimpleWindow(silent, DefaultRootWindow(silent), 0, 0, 1, 1, 0, 0, 0);
    for (const char* selection : {"CLIPBOARD", "PRIMARY"}) XSetSelectionOwner(silent, XInternAtom(silent, selection, False), owner, CurrentTime);
    XSync(silent, False);

    session_->focus(window);
    ASSERT_TRUE(keys_->tap({e2e::keys::leftShift, e2e::keys::f3}));
    EXPECT_TRUE(screenShows(window, "Line: 2]"));
    XCloseDisplay(silent);
}

}  // namespace
