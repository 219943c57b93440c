// Browsing in the real window: the cursor line drawn in the scheme's inverse colour and moved by
// the Down key, a double tap of left Shift switching to the tree of files, and F4's sort.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/browser_window.h"

namespace {

using e2e::BrowserWindowTest;

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr unsigned kCursorLineColour = 0x009E9E;  // palette entry 3 of the colour scheme

// The top-left pixel of every cell of a row, where no glyph of the built-in font draws.
std::vector<unsigned> cellBackgrounds(const e2e::Screenshot& shot, int row) {
    std::vector<unsigned> colours;
    for (int x = 0; x < shot.width; x += kCellWidth) colours.push_back(shot.pixels[(row - 1) * kCellHeight * shot.width + x]);
    return colours;
}

TEST_F(BrowserWindowTest, CursorLineIsDrawnInTheInverseColourAcrossRowOne) {
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));
    movePointerOffTheStrip(window);

    EXPECT_TRUE(screenMeets(window, [](const e2e::Screenshot& shot) {
        return cellBackgrounds(shot, 1) == std::vector<unsigned>(186, kCursorLineColour) &&
               cellBackgrounds(shot, 2) == std::vector<unsigned>(186, 0x000000u);
    }, "the cursor line on row 1 alone"));
}

TEST_F(BrowserWindowTest, DownKeysMoveTheCursorLine) {
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));

    movePointerOffTheStrip(window);
    session_->focus(window);
    session_->run("xdotool key --delay 80 Down Down");

    const std::vector<unsigned> inverse(186, kCursorLineColour);
    const std::vector<unsigned> normal(186, 0x000000u);
    EXPECT_TRUE(screenMeets(window, [&](const e2e::Screenshot& shot) {
        return cellBackgrounds(shot, 3) == inverse && cellBackgrounds(shot, 1) == normal &&
               cellBackgrounds(shot, 2) == normal;
    }, "the cursor line on row 3 alone"));
}

TEST_F(BrowserWindowTest, DoubleTapOfLeftShiftShowsTheTreeOfFiles) {
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));
    const std::vector<std::string> listing = e2e::readScreen(e2e::takeScreenshot(*session_, window));

    session_->focus(window);
    ASSERT_TRUE(keys_->tap({e2e::keys::leftShift}));
    ASSERT_TRUE(keys_->tap({e2e::keys::leftShift}));

    // The tree shows each file by its whole path, where the listing shows its name.
    EXPECT_TRUE(screenShows(window, e2e::shownPath(start_ + "/e2e-fixture.txt")));
    EXPECT_NE(e2e::readScreen(e2e::takeScreenshot(*session_, window)), listing);
}

// The listing's first names, read from the screen: names start in column 59, the entries come
// first, the footer after them. The pointer may rest on the scroll strip in the last three columns.
std::vector<std::string> firstNames(const e2e::Screenshot& shot, std::size_t count) {
    const std::vector<std::string> rows = e2e::readScreen(shot);
    std::vector<std::string> names;
    for (std::size_t row = 0; row < count && row < rows.size(); ++row) {
        std::string name = rows[row].size() > 58 ? rows[row].substr(58, 100) : std::string();
        name.erase(name.find_last_not_of(' ') + 1);
        names.push_back(name);
    }
    return names;
}

// F4 sorts the listing by name. The key is held until the program has seen it down, then up, as
// every key that the program reads once a pass is here: so it reaches a program that a loaded
// machine holds up. A press and release that both fell within one held-up pass would go unseen,
// as they would by any key read once a pass, so no test asks for that.
TEST_F(BrowserWindowTest, F4SortsTheListingByName) {
    folder_.file("start/zz-last.txt", "z");
    folder_.file("start/aa-first.txt", "a");
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));

    session_->focus(window);
    ASSERT_TRUE(keys_->tap({e2e::keys::f4}));

    const std::vector<std::string> sorted = {".", "..", "aa-first.txt", "e2e-fixture.txt", "zz-last.txt"};
    EXPECT_TRUE(screenMeets(window, [&](const e2e::Screenshot& shot) { return firstNames(shot, sorted.size()) == sorted; },
                            "the names sorted"));
}

}  // namespace
