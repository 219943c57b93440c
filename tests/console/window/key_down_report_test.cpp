// The key-down report written from two threads: the program's keeps answering keyDown() while
// another ends the program, as the window's thread does on a close request. The end line comes
// once and stays the last, and every line before it is whole.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "console/console.h"
#include "console/input.h"
#include "console/window/key_down_report.h"
#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

namespace {

std::vector<std::string> lines(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> read;
    for (std::string line; std::getline(file, line);) read.push_back(line);
    return read;
}

TEST(KeyDownReport, EndLineWrittenFromAnotherThreadStaysTheLast) {
    testing_support::TempFolder folder;
    const std::string path = folder / "keys";
    testing_support::setEnvironment("TRELOOM_KEY_DOWN_REPORT", path.c_str());
    con::startKeyDownReport();
    testing_support::setEnvironment("TRELOOM_KEY_DOWN_REPORT", nullptr);

    std::atomic<int> answers{0};
    std::atomic<bool> stop{false};
    std::thread program([&] {
        for (bool down = true; !stop; down = !down) {
            if (down) {
                con::input::keyPressed(con::key::f3, {});
            } else {
                con::input::keyReleased(con::key::f3);
            }
            con::keyDown(con::key::f3);
            ++answers;
        }
    });
    while (answers < 1000) std::this_thread::yield();
    con::noteProgramEnd();
    con::noteProgramEnd();  // a second thread's end finds the report ended
    const int atEnd = answers;
    while (answers < atEnd + 1000) std::this_thread::yield();
    stop = true;
    program.join();

    const std::vector<std::string> report = lines(path);
    ASSERT_GE(report.size(), 2u);
    EXPECT_EQ(report.back().rfind("end ", 0), 0u) << report.back();
    const std::string down = "down " + std::to_string(con::key::f3), up = "up " + std::to_string(con::key::f3);
    std::size_t whole = 0;
    while (whole + 1 < report.size() && report[whole] == (whole % 2 == 0 ? down : up)) ++whole;
    EXPECT_EQ(whole + 1, report.size()) << "line " << whole + 1 << " of " << report.size() << ": " << report[whole];
}

}  // namespace
