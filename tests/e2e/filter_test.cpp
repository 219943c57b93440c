// The filter in the real window: "/" opens the filter panel, the typed pattern shows in its field,
// and once "/" is released again the listing shows only the lines that match.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/browser_window.h"

namespace {

using e2e::BrowserWindowTest;

// True when any row contains `text` anywhere in it; an empty list of rows gives false.
bool anyRowHolds(const std::vector<std::string>& rows, const std::string& text) {
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

// Of the three files in the start folder, only Report.PDF matches "*.pdf" without regard to case,
// so notes.txt and e2e-fixture.txt must drop out of the listing.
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

    // The second slash press closes the panel and applies the typed pattern; the status line
    // naming the released '/' confirms the program has seen it.
    session_->run("xdotool key slash");
    EXPECT_TRUE(screenShows(window, "[Status: DONE; LastKeyMouseInput: Released '/';"));
    const std::vector<std::string> rows = e2e::readScreen(e2e::takeScreenshot(*session_, window));
    // Report.PDF holds the three bytes "pdf", so its line shows the size 3; row 0 is printed on
    // failure.
    EXPECT_TRUE(anyRowHolds(rows, " FILE.....  ..................3  ")) << rows[0];
    EXPECT_TRUE(anyRowHolds(rows, "Report.PDF"));
    EXPECT_FALSE(anyRowHolds(rows, "notes.txt"));
    EXPECT_FALSE(anyRowHolds(rows, "e2e-fixture.txt"));
    EXPECT_FALSE(anyRowHolds(rows, "Case-Insensitive Filter Panel"));
}

}  // namespace
