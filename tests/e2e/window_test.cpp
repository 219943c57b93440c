// The program treloom in a real window under Xvfb: the title after start-up, a window of its size
// in cells times the font's cell size, the start-up's wait with its resize text ended by a key,
// and the window manager's close request ending the process with status 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/e2e/screen_reader.h"
#include "tests/support/temp_folder.h"
#include "tests/e2e/x_session.h"

namespace {

namespace fs = std::filesystem;

class BrowserWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string missing = e2e::missingTools();
        if (!missing.empty()) GTEST_SKIP() << "missing: " << missing;
        session_ = std::make_unique<e2e::XSession>();
        // The resource folder is the executable's: a copy of the program, with no font files.
        resources_ = folder_.folder("resources");
        fs::copy_file(TRELOOM_PROGRAM, resources_ + "/treloom");
        start_ = fs::canonical(folder_.folder("start")).string();
        folder_.file("start/e2e-fixture.txt", "listed\n");
    }

    // Starts the browser in the start folder, with a settings file that gives the list's size
    // (186 columns, 48 rows) or with none; the window once its title is set.
    unsigned long startBrowser(bool withSettings) {
        if (withSettings) folder_.file("resources/Treloom.ini", "\n186\n48\n1\n");
        browser_ = std::make_unique<e2e::Process>(session_->display(), resources_ + "/treloom", start_, folder_ / "output.txt");
        return session_->findWindow("^Treloom, ");
    }

    std::string finalTitle() const { return "Treloom, 186x49, revision 7+; Directory: " + start_ + "/"; }

    bool titleBecomes(unsigned long window, const std::string& title) const {
        return e2e::eventually([&] { return session_->windowTitle(window) == title; });
    }

    // True once a row of the window, read as text, contains `text`.
    bool screenShows(unsigned long window, const std::string& text) const {
        return e2e::eventually([&] {
            const std::vector<std::string> rows = e2e::readScreen(e2e::takeScreenshot(*session_, window));
            return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.find(text) != std::string::npos; });
        });
    }

    testing_support::TempFolder folder_;
    std::unique_ptr<e2e::XSession> session_;
    std::string resources_;
    std::string start_;
    std::unique_ptr<e2e::Process> browser_;
};

TEST_F(BrowserWindowTest, WithSettingsTheWindowShowsTheListingWithItsTitleAndSize) {
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();

    EXPECT_TRUE(titleBecomes(window, finalTitle())) << session_->windowTitle(window);
    EXPECT_TRUE(screenShows(window, "e2e-fixture.txt"));
    const e2e::Screenshot shot = e2e::takeScreenshot(*session_, window);
    EXPECT_EQ(shot.width, 186 * 8);
    EXPECT_EQ(shot.height, 49 * 16);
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

TEST_F(BrowserWindowTest, CloseRequestEndsTheProgramWithStatusZero) {
    const unsigned long window = startBrowser(true);
    ASSERT_NE(window, 0u) << browser_->errors();
    ASSERT_TRUE(titleBecomes(window, finalTitle()));

    session_->requestClose(window);
    EXPECT_EQ(browser_->waitForExit(std::chrono::seconds(10)), 0) << browser_->errors();
}

}  // namespace
