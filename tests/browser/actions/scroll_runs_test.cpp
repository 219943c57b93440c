// The scroll benchmarks through the main loop: the line run and the page run over a long list,
// their reports, Esc, a chord held for a while, both runs at once and a run across midnight.
#include "browser/actions/scroll_runs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/browser/navigation_fixture.h"
#include "tests/browser/pass_fixture.h"

namespace {

namespace headless = con::headless;
namespace key = con::key;
using navigation_test::listOf;
using pass_test::passAt;

constexpr const char* kLineRate = " LPS (Line-By-Line or Line granularity Scroll Rate; LPS stands for Lines-Per-Second)";
constexpr const char* kPageRate = " PPS (Page-By-Page or Page granularity Scroll Rate; PPS stands for Pages-Per-Second)";

std::string statusRow() { return headless::rowText(static_cast<int>(tl::YDIMROW) + 1); }

bool reportShows(const std::string& report) { return statusRow().starts_with("[" + report + " "); }
bool anyReport() {
    return statusRow().find("DOWNed") != std::string::npos || statusRow().find("PGDNed") != std::string::npos;
}

void press(con::KeyCode a, con::KeyCode b) {
    headless::pressKey(a);
    headless::pressKey(b);
}

void release(con::KeyCode a, con::KeyCode b) {
    headless::releaseKey(a);
    headless::releaseKey(b);
}

// Passes `step` seconds apart from `at` on while the run's flag stays 1, at most `limit` of them;
// the frame after each.
std::vector<std::int64_t> passWhileRunning(const std::int64_t& runFlag, double& at, double step, int limit = 2000) {
    std::vector<std::int64_t> frames;
    while (runFlag == 1 && static_cast<int>(frames.size()) < limit) {
        at += step;
        passAt(at);
        frames.push_back(tl::FILE_FRAME_Y);
    }
    return frames;
}

// 1,000 lines in 48 rows: the frame moves from 1 to 953 in 952 passes, the next pass reports.
TEST(ScrollRuns, TheLineRunScrollsToTheLastLineAndReports) {
    listOf(1000);
    press(key::leftShift, key::rightShift);
    double at = 0.3;
    passAt(at);
    release(key::leftShift, key::rightShift);
    std::vector<std::int64_t> frames = {tl::FILE_FRAME_Y};
    for (const std::int64_t frame : passWhileRunning(tl::LINESCROLLBENCHMARK, at, 0.002)) frames.push_back(frame);

    ASSERT_EQ(frames.size(), 953u);
    for (std::size_t pass = 0; pass < 952; ++pass) ASSERT_EQ(frames[pass], static_cast<std::int64_t>(pass) + 2) << pass;
    EXPECT_EQ(frames.back(), 953);
    EXPECT_EQ(tl::CURRENTLINE, 953);
    EXPECT_EQ(tl::CRY, 1);
    EXPECT_EQ(navigation_test::shownRow(1), "line 953");
    EXPECT_EQ(navigation_test::shownRow(48), "line 1000");
    // 952 passes of 2 ms from 0.3 s: from second 0 to second 2.
    EXPECT_TRUE(reportShows("DOWNed in 2 second(s), or 500" + std::string(kLineRate))) << statusRow();
    EXPECT_EQ(con::cellAt(49, 2).foreground, 4);
    EXPECT_EQ(tl::LINESCROLLBENCHMARK, 0);
}

// The page run pages to 49, 97, ... 913; from 913 a page would not be full, so lines 961 to 1,000
// are never shown by it.
TEST(ScrollRuns, ThePageRunPagesWhileAFullPageFollowsAndReports) {
    listOf(1000);
    press(key::leftCtrl, key::rightCtrl);
    double at = 0.3;
    passAt(at);
    release(key::leftCtrl, key::rightCtrl);
    std::vector<std::int64_t> frames = {tl::FILE_FRAME_Y};
    for (const std::int64_t frame : passWhileRunning(tl::PAGESCROLLBENCHMARK, at, 0.1)) frames.push_back(frame);

    std::vector<std::int64_t> expected;
    for (std::int64_t frame = 49; frame <= 913; frame += 48) expected.push_back(frame);
    expected.push_back(913);  // the pass that reports
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(tl::CURRENTLINE, 913);
    EXPECT_EQ(navigation_test::shownRow(48), "line 960");
    // 19 passes of 0.1 s from 0.3 s: 2 seconds, 1,000 / 96 pages a second.
    EXPECT_TRUE(reportShows("PGDNed in 2 second(s), or 10" + std::string(kPageRate))) << statusRow();
}

// The page run's time counts from the last pass in which both Ctrl keys were held.
TEST(ScrollRuns, APageRunCountsFromTheLastPassOfItsChord) {
    listOf(1000);
    press(key::leftCtrl, key::rightCtrl);
    double at = 0.3;
    for (; at < 2.5; at += 1.0) passAt(at);
    EXPECT_EQ(tl::FILE_FRAME_Y, 145);
    EXPECT_EQ(tl::TIMESCROLLA, 43202);
    release(key::leftCtrl, key::rightCtrl);
    at -= 1.0;
    passWhileRunning(tl::PAGESCROLLBENCHMARK, at, 0.1);
    EXPECT_EQ(tl::FILE_FRAME_Y, 913);
    EXPECT_TRUE(reportShows("PGDNed in 2 second(s), or 10" + std::string(kPageRate))) << statusRow();
}

TEST(ScrollRuns, EscStopsARunWithoutAReportAndALaterChordStartsAnew) {
    listOf(1000);
    press(key::leftShift, key::rightShift);
    passAt(0.3);
    release(key::leftShift, key::rightShift);
    for (double at = 0.4; at < 0.85; at += 0.1) passAt(at);
    EXPECT_EQ(tl::FILE_FRAME_Y, 7);
    headless::pressKey(key::esc);
    tl::STEPPING = 3;
    passAt(1.0);
    EXPECT_EQ(tl::LINESCROLLBENCHMARK, 0);
    EXPECT_EQ(tl::STEPPING, 10);
    headless::releaseKey(key::esc);
    passAt(1.1);
    passAt(1.2);
    EXPECT_EQ(tl::FILE_FRAME_Y, 7);
    EXPECT_EQ(navigation_test::shownRow(1), "line 7");
    EXPECT_FALSE(anyReport()) << statusRow();

    press(key::leftShift, key::rightShift);
    passAt(3.3);
    release(key::leftShift, key::rightShift);
    EXPECT_EQ(tl::FILE_FRAME_Y, 8);
    EXPECT_EQ(tl::TIMESCROLLA, 43203);

    // Esc stops the page run too.
    press(key::leftCtrl, key::rightCtrl);
    passAt(3.4);
    release(key::leftCtrl, key::rightCtrl);
    headless::pressKey(key::esc);
    passAt(3.5);
    EXPECT_EQ(tl::PAGESCROLLBENCHMARK, 0);
    EXPECT_EQ(tl::LINESCROLLBENCHMARK, 0);
    EXPECT_FALSE(anyReport()) << statusRow();
}

// The two runs together advance in every pass; the page run, which takes bigger steps, ends
// first, and the line run goes on to the list's end.
TEST(ScrollRuns, BothRunsAtOnceEachEndAtTheirOwnEnd) {
    listOf(1000);
    press(key::leftShift, key::rightShift);
    press(key::leftCtrl, key::rightCtrl);
    double at = 0.3;
    passAt(at);
    release(key::leftShift, key::rightShift);
    release(key::leftCtrl, key::rightCtrl);
    EXPECT_EQ(tl::FILE_FRAME_Y, 50);
    passWhileRunning(tl::PAGESCROLLBENCHMARK, at, 0.01);
    EXPECT_EQ(tl::LINESCROLLBENCHMARK, 1);
    EXPECT_TRUE(statusRow().find("PGDNed") != std::string::npos) << statusRow();
    passWhileRunning(tl::LINESCROLLBENCHMARK, at, 0.01);
    EXPECT_EQ(tl::FILE_FRAME_Y, 953);
    EXPECT_TRUE(statusRow().starts_with("[DOWNed")) << statusRow();
}

// A run that starts before midnight and ends after it reports the seconds in between.
TEST(ScrollRuns, ARunAcrossMidnight) {
    listOf(100);
    headless::setClock("2023-01-08 23:59:58.3");
    press(key::leftShift, key::rightShift);
    tl::mainLoopPass();
    release(key::leftShift, key::rightShift);
    int passes = 1;
    while (tl::LINESCROLLBENCHMARK == 1 && passes < 100) {
        headless::advanceClock(0.1);
        tl::mainLoopPass();
        ++passes;
    }
    EXPECT_EQ(passes, 53);
    // From second 86398 to second 3 of the next day.
    EXPECT_TRUE(reportShows("DOWNed in 5 second(s), or 20" + std::string(kLineRate))) << statusRow();
}

// A list that fits in the window ends the run in the pass that starts it: one second.
TEST(ScrollRuns, AListThatFitsReportsAtOnce) {
    listOf(10);
    press(key::leftShift, key::rightShift);
    passAt(0.3);
    EXPECT_EQ(tl::FILE_FRAME_Y, 1);
    EXPECT_TRUE(reportShows("DOWNed in 1 second(s), or 10" + std::string(kLineRate))) << statusRow();
    // The chord still held starts the next run, which reports again at once.
    headless::pressKey('a');
    passAt(0.4);
    EXPECT_TRUE(reportShows("DOWNed in 1 second(s), or 10" + std::string(kLineRate))) << statusRow();
    EXPECT_EQ(con::typedKey(), "") << "the report clears the key buffers";
}

// A narrow window reports the time alone.
TEST(ScrollRuns, ANarrowWindowReportsTheTimeAlone) {
    listOf(1000, 48, 130);
    press(key::leftCtrl, key::rightCtrl);
    double at = 0.3;
    passAt(at);
    release(key::leftCtrl, key::rightCtrl);
    passWhileRunning(tl::PAGESCROLLBENCHMARK, at, 0.1);
    EXPECT_TRUE(reportShows("PGDNed in 2 second(s).")) << statusRow();
}

}  // namespace
