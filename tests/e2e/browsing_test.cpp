// Browsing in the real window: the cursor line drawn in the scheme's inverse colour and moved by
// the Down key, a double tap of left Shift switching to the tree of files, F4's sort, and Alt+X
// ending the program.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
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

// F4 pressed while the program runs, or while it is stopped across the whole press and release,
// as a loaded machine may hold it up for longer than a keystroke lasts.
class F4SortTest : public BrowserWindowTest {
protected:
    void sortsByName(bool heldUp) {
        folder_.file("start/zz-last.txt", "z");
        folder_.file("start/aa-first.txt", "a");
        const unsigned long window = startBrowser(true);
        ASSERT_NE(window, 0u) << browser_->errors();
        ASSERT_TRUE(titleBecomes(window, finalTitle()));
        ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));

        session_->focus(window);
        if (heldUp) browser_->suspend();
        std::thread goOn([&] {
            if (!heldUp) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            browser_->resume();
        });
        const ::testing::AssertionResult tapped = keys_->tap({e2e::keys::f4});
        goOn.join();
        ASSERT_TRUE(tapped);

        const std::vector<std::string> sorted = {".", "..", "aa-first.txt", "e2e-fixture.txt", "zz-last.txt"};
        EXPECT_TRUE(screenMeets(window, [&](const e2e::Screenshot& shot) { return firstNames(shot, sorted.size()) == sorted; },
                                "the names sorted"));
    }
};

TEST_F(F4SortTest, F4SortsTheListingByName) { sortsByName(false); }
TEST_F(F4SortTest, F4SortsTheListingWhenTheProgramIsHeldUpAcrossThePress) { sortsByName(true); }

// Once the program has seen both keys down it ends with status 0. That it does so within a second
// is the quitting pass's own timing, checked on the virtual clock: an end seen from here also
// holds the system's teardown of the process, which took seconds on a loaded machine.
TEST_F(BrowserWindowTest, AltXEndsTheProgram) {
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));
    ASSERT_TRUE(screenShows(window, "e2e-fixture.txt"));

    session_->focus(window);
    ASSERT_TRUE(keys_->press(e2e::keys::leftAlt));
    ASSERT_TRUE(keys_->press(e2e::keys::lowerX));
    EXPECT_EQ(browser_->waitForExit(e2e::patience), 0) << browser_->errors();
}

}  // namespace
