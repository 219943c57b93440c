// Entering in the real window: Enter on a listed folder shows that folder's listing under the new
// title, and Enter on a listed file shows its hex lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/browser_window.h"

namespace {

using e2e::BrowserWindowTest;

// The name on a listing row: from its 59th character, without the blanks after it. The scroll
// strip may stand in the last three columns.
std::string listedName(const std::string& row) {
    std::string name = row.size() > 58 ? row.substr(58, 100) : std::string();
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

// With folders only in the start folder, the first line, under the cursor line, is a folder:
// ".", ".." or "alpha", in the order the folder yields them.
TEST_F(BrowserWindowTest, EnterOnAFolderShowsItsListingAndTheNewTitle) {
    std::filesystem::remove(start_ + "/e2e-fixture.txt");
    folder_.file("start/alpha/inside-alpha.txt", "a");
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "alpha"));
    const std::string first = listedName(e2e::readScreen(e2e::takeScreenshot(*session_, window))[0]);
    ASSERT_TRUE(first == "." || first == ".." || first == "alpha") << first;
    const std::string folder = std::filesystem::canonical(start_ + "/" + first).string();
    const std::string entered = folder == "/" ? e2e::shownPath(folder) : e2e::shownFolder(folder);

    session_->focus(window);
    ASSERT_TRUE(keys_->tap({e2e::keys::enter}));

    EXPECT_TRUE(titleBecomes(window, "Treloom, 186x48, revision 7+; Directory: " + entered));
    EXPECT_TRUE(screenShows(window, "Path:        " + entered));
}

// The Down key brings the cursor line to the file's row; Enter then shows the file 64 bytes a
// line: its text, then its bytes in hexadecimal digits.
TEST_F(BrowserWindowTest, EnterOnAFileShowsItsHexLines) {
    std::filesystem::remove(start_ + "/e2e-fixture.txt");
    folder_.file("start/shown.txt", "Treloom shows this file");
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    movePointerOffTheStrip(window);  // the file's lines reach the last columns
    ASSERT_TRUE(screenShows(window, "shown.txt"));
    const std::vector<std::string> rows = e2e::readScreen(e2e::takeScreenshot(*session_, window));
    const auto row = std::find_if(rows.begin(), rows.end(), [](const std::string& r) { return listedName(r) == "shown.txt"; });
    ASSERT_NE(row, rows.end());

    session_->focus(window);
    const auto line = row - rows.begin() + 1;
    for (auto r = rows.begin(); r != row; ++r) session_->run("xdotool key Down");
    ASSERT_TRUE(screenShows(window, "Line: " + std::to_string(line) + "]"));
    ASSERT_TRUE(keys_->tap({e2e::keys::enter}));

    EXPECT_TRUE(screenShows(window, "Treloom shows this file" + std::string(41, ' ') + " 5472656C6F6F6D2073686F777320746869732066696C65" + std::string(75, '0')));
}

}  // namespace
