// Browsing in the real window: the cursor line drawn in the scheme's inverse colour and moved by
// the Down key, a double tap of left Shift switching to the tree of files, and Alt+X ending the
// program at once.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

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

    EXPECT_TRUE(e2e::eventually([&] {
        const e2e::Screenshot shot = e2e::takeScreenshot(*session_, window);
        return cellBackgrounds(shot, 1) == std::vector<unsigned>(186, kCursorLineColour) &&
               cellBackgrounds(shot, 2) == std::vector<unsigned>(186, 0x000000u);
    }));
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
    EXPECT_TRUE(e2e::eventually([&] {
        const e2e::Screenshot shot = e2e::takeScreenshot(*session_, window);
        return cellBackgrounds(shot, 3) == inverse && cellBackgrounds(shot, 1) == normal &&
               cellBackgrounds(shot, 2) == normal;
    }));
}

TEST_F(BrowserWindowTest, DoubleTapOfLeftShiftShowsTheTreeOfFiles) {
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));
    const std::vector<std::string> listing = e2e::readScreen(e2e::takeScreenshot(*session_, window));

    session_->focus(window);
    const std::string shift = std::to_string(session_->keyCode("Shift_L"));
    session_->run("xdotool key --delay 80 " + shift + " " + shift);

    // The tree shows each file by its whole path, where the listing shows its name.
    EXPECT_TRUE(screenShows(window, e2e::shownPath(start_ + "/e2e-fixture.txt")));
    EXPECT_NE(e2e::readScreen(e2e::takeScreenshot(*session_, window)), listing);
}

TEST_F(BrowserWindowTest, F4SortsTheListingByName) {
    folder_.file("start/zz-last.txt", "z");
    folder_.file("start/aa-first.txt", "a");
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));

    session_->focus(window);
    session_->run("xdotool key F4");

    // Names start in column 59; the entries come first, the footer after them. The pointer may
    // rest on the scroll strip in the last three columns.
    const std::vector<std::string> sorted = {".", "..", "aa-first.txt", "e2e-fixture.txt", "zz-last.txt"};
    EXPECT_TRUE(e2e::eventually([&] {
        const std::vector<std::string> rows = e2e::readScreen(e2e::takeScreenshot(*session_, window));
        std::vector<std::string> names;
        for (std::size_t row = 0; row < sorted.size(); ++row) {
            std::string name = rows[row].substr(58, 100);
            name.erase(name.find_last_not_of(' ') + 1);
            names.push_back(name);
        }
        return names == sorted;
    }));
}

TEST_F(BrowserWindowTest, AltXEndsTheProgramWithinASecond) {
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));

    session_->focus(window);
    session_->run("xdotool keydown " + std::to_string(session_->keyCode("Alt_L")) + " keydown " +
                  std::to_string(session_->keyCode("x")));
    EXPECT_EQ(browser_->waitForExit(std::chrono::seconds(1)), 0) << browser_->errors();
}

}  // namespace
