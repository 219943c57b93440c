// The program treloom in a real window under Xvfb: the title after start-up, a window of its size
// in cells times the font's cell size, the start-up's wait with its resize text ended by a key or
// a wheel notch, folders of any name, and a standard output that nobody reads. Full screen and
// quitting are tested in resize_test.cpp and quit_test.cpp.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "tests/e2e/browser_window.h"

namespace {

using e2e::BrowserWindowTest;

TEST_F(BrowserWindowTest, WithSettingsTheWindowShowsTheListingWithItsTitleAndSize) {
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();

    EXPECT_TRUE(titleBecomes(window, finalTitle())) << session_->windowTitle(window);
    EXPECT_TRUE(screenShows(window, "e2e-fixture.txt"));
    const e2e::Screenshot shot = e2e::takeScreenshot(*session_, window);
    EXPECT_EQ(shot.width, 186 * 8);
    EXPECT_EQ(shot.height, 49 * 16);
}

// Folders whose names no ANSI code page holds: the program finds its settings beside it in one
// (they give the window its size), and the title names the other in UTF-8, as on Linux.
TEST_F(BrowserWindowTest, FoldersOfAnyNameAreFoundAndNamedInUtf8) {
    start_ = std::filesystem::canonical(folder_.folder("start/\xCE\xA9mega_\xE6\x97\xA5\xE6\x9C\xAC")).string();
    resources_ = folder_.folder("\xD0\x96_resources");
    program_ = resources_ + "/" + e2e::browserFileName();
    std::filesystem::copy_file(e2e::browserProgram(), program_);
    folder_.file("\xD0\x96_resources/Treloom.ini", "\n120\n30\n1\n");
    browser_ = std::make_unique<e2e::Process>(session_->display(), program_, start_, folder_ / "output.txt");
    const unsigned long window = session_->findWindow("^Treloom, ");
    ASSERT_NE(window, 0u) << browser_->errors();

    EXPECT_TRUE(titleBecomes(window, "Treloom, 120x31, revision 7+; Directory: " + e2e::shownFolder(start_)))
        << session_->windowTitle(window);
}

// Started with its standard output a pipe that nobody reads, as in `treloom | head -1` once head
// has ended, the program loses the start-up walk's lines and nothing else: its window shows the
// listing under the final title.
TEST_F(BrowserWindowTest, WithItsOutputUnreadTheWindowShowsTheListing) {
    folder_.file("resources/Treloom.ini", "\n186\n48\n1\n");
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    close(ends[0]);
    browser_ = std::make_unique<e2e::Process>(session_->display(), program_, start_, folder_ / "output.txt", ends[1]);
    close(ends[1]);
    const unsigned long window = session_->findWindow("^Treloom, ");
    ASSERT_NE(window, 0u) << browser_->errors();

    EXPECT_TRUE(titleBecomes(window, finalTitle())) << session_->windowTitle(window);
    EXPECT_TRUE(screenShows(window, "e2e-fixture.txt"));
}

TEST_F(BrowserWindowTest, WithoutSettingsTheWaitShowsTheResizeTextUntilAKey) {
    const unsigned long window = startBrowser(false);
    ASSERT_NE(window, 0u) << browser_->errors();

    EXPECT_TRUE(screenShows(window, " You can resize the window (_ResizeWidth\\_FontWidth=186 x "
                                    "_ResizeHeight\\_FontHeight=49), waiting for a KeyPress/WheelTurn/TwoFingersOnPad..."));
    EXPECT_NE(session_->windowTitle(window), finalTitle());
    session_->focus(window);
    session_->run("xdotool key space");
    EXPECT_TRUE(titleBecomes(window, finalTitle())) << session_->windowTitle(window);
}

TEST_F(BrowserWindowTest, WithoutSettingsAWheelNotchEndsTheWait) {
    const unsigned long window = startBrowser(false);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(screenShows(window, "waiting for a KeyPress/WheelTurn/TwoFingersOnPad..."));

    session_->focus(window);
    session_->run("xdotool mousemove --window " + std::to_string(window) + " 100 100 click 5");
    EXPECT_TRUE(titleBecomes(window, finalTitle())) << session_->windowTitle(window);
}

}  // namespace
