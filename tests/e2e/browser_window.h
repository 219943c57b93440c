// The browser in a real window under a private Xvfb: a copy of the program in a resource folder
// of its own, started in a fixture folder, read back from screenshots.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/polled_keys.h"
#include "tests/e2e/program_under_test.h"
#include "tests/e2e/screen_reader.h"
#include "tests/e2e/x_session.h"
#include "tests/support/temp_folder.h"

namespace e2e {

class BrowserWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string missing = e2e::missingTools();
        if (!missing.empty()) GTEST_SKIP() << "missing: " << missing;
        session_ = std::make_unique<e2e::XSession>();
        // The resource folder is the executable's: a copy of the program, with no font files.
        resources_ = folder_.folder("resources");
        program_ = resources_ + "/" + e2e::browserFileName();
        std::filesystem::copy_file(e2e::browserProgram(), program_);
        start_ = std::filesystem::canonical(folder_.folder("start")).string();
        folder_.file("start/e2e-fixture.txt", "listed\n");
    }

    // Starts the browser in the start folder, with a settings file that gives the list's size
    // (186 columns, 48 rows) or with none; the window once its title is set.
    unsigned long startBrowser(bool withSettings) {
        if (withSettings) folder_.file("resources/Treloom.ini", "\n186\n48\n1\n");
        browser_ = std::make_unique<e2e::Process>(session_->display(), program_, start_, folder_ / "output.txt");
        keys_ = std::make_unique<e2e::PolledKeys>(*session_, *browser_);
        return session_->findWindow("^Treloom, ");
    }

    std::string finalTitle() const { return "Treloom, 186x49, revision 7+; Directory: " + e2e::shownFolder(start_); }

    ::testing::AssertionResult titleBecomes(unsigned long window, const std::string& title) const {
        std::string shown;
        if (e2e::eventually([&] { return (shown = session_->windowTitle(window)) == title; })) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the title stayed \"" << shown << "\"";
    }

    // Once a screenshot of the window meets `condition`; a failure names what was awaited and
    // shows the screen read last.
    ::testing::AssertionResult screenMeets(unsigned long window, const std::function<bool(const e2e::Screenshot&)>& condition,
                                           const std::string& awaited) const {
        e2e::Screenshot shot;
        if (e2e::eventually([&] { return condition(shot = e2e::takeScreenshot(*session_, window)); })) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the window never showed " << awaited << "; it showed last:\n"
                                             << e2e::printedScreen(e2e::readScreen(shot));
    }

    // Once a row of the window, read as text, contains `text`.
    ::testing::AssertionResult screenShows(unsigned long window, const std::string& text) const {
        return screenMeets(window, [&](const e2e::Screenshot& shot) {
            const std::vector<std::string> rows = e2e::readScreen(shot);
            return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) { return row.find(text) != std::string::npos; });
        }, "\"" + text + "\"");
    }

    // Start-up leaves the pointer on the scroll strip, which covers the list's last three columns
    // while the pointer rests there: the pointer to the list's middle.
    void movePointerOffTheStrip(unsigned long window) const {
        session_->run("xdotool mousemove --window " + std::to_string(window) + " 400 300");
    }

    testing_support::TempFolder folder_;
    std::unique_ptr<e2e::XSession> session_;
    std::string resources_;
    std::string program_;    // the copy of the program in the resource folder
    std::string start_;
    std::unique_ptr<e2e::Process> browser_;
    std::unique_ptr<e2e::PolledKeys> keys_;  // the keys that the browser started last reads once a pass
};

}  // namespace e2e
