// The virtual clock, the date and time texts, the rate limiter, and scripts applied one line
// per wait, run through the driver's entry.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/headless/headless.h"
#include "console/headless/script.h"

namespace {

class ClockTest : public ::testing::Test {
protected:
    void SetUp() override { con::headless::reset({.startTime = "2023-01-08 23:59:59.5"}); }
};

TEST_F(ClockTest, TextsAndTimerFollowTheVirtualClock) {
    EXPECT_EQ(con::dateText(), "01-08-2023");
    EXPECT_EQ(con::timeText(), "23:59:59");
    EXPECT_DOUBLE_EQ(con::timer(), 86399.5);
    con::delay(0.75);
    EXPECT_EQ(con::dateText(), "01-09-2023");
    EXPECT_EQ(con::timeText(), "00:00:00");
    EXPECT_NEAR(con::timer(), 0.25, 1e-6);
}

TEST_F(ClockTest, CoarseTimerStepsEighteenPointTwoTimesASecond) {
    con::headless::setClock("2023-01-08 00:00:01.00");
    EXPECT_NEAR(con::coarseTimer(), 18 / 18.2, 1e-9);
}

TEST_F(ClockTest, LimiterHoldsThePassRateAndSurvivesAClockSetBack) {
    const long double start = con::headless::clockSeconds();
    for (int pass = 0; pass < 100; ++pass) con::limit(50);
    EXPECT_NEAR(static_cast<double>(con::headless::clockSeconds() - start), 99 * 0.02, 1e-6);
    con::headless::setClock("2023-01-08 10:00:00");
    const long double setBack = con::headless::clockSeconds();
    con::limit(50);
    con::limit(50);
    EXPECT_NEAR(static_cast<double>(con::headless::clockSeconds() - setBack), 0.02, 1e-6);
}

// A program that reports, at every pass, what the script has done to the input so far.
std::string* trace = nullptr;

void tracingProgram() {
    con::newScreen(10, 2);
    for (;;) {
        int event = 0;
        while ((event = con::nextKeyEvent()) != 0) *trace += std::to_string(event) + " ";
        if (con::keyDown('q') != 0) con::endProgram();
        *trace += "|";
        con::limit(10);
    }
}

class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        con::headless::reset();
        trace = &passes;
        con::headless::setScriptOutput([this](std::string_view text) { output += text; });
    }
    std::string passes;
    std::string output;
};

TEST_F(ScriptTest, EachLineTakesEffectAtTheNextWait) {
    con::headless::loadScript("# taps\ndown 65\n\nup 65\ntap 66\ndown 113\n");
    EXPECT_EQ(con::headless::runProgram(tracingProgram), 0);
    EXPECT_EQ(passes, "|65 |-65 |66 |-66 |113 ");
}

// A repeat hands over the release and the new press in one wait: the release is taken while the
// key is down again.
TEST_F(ScriptTest, ARepeatReleasesAndPressesAgainAtOnce) {
    con::headless::loadScript("down 65\nrepeat 65\nup 65\ndown 113\n");
    EXPECT_EQ(con::headless::runProgram(tracingProgram), 0);
    EXPECT_EQ(passes, "|65 |-65 65 |-65 |113 ");
}

// A loop that only redraws, waiting for a key to be let go, still sees the script go on.
TEST_F(ScriptTest, ADisplayRequestCountsAsAPoll) {
    con::headless::loadScript("down 65\nup 65\n");
    con::headless::runProgram([] {
        con::newScreen(3, 1);
        while (con::keyDown(65) == 0) con::display();
        while (con::keyDown(65) != 0) con::display();
    });
    EXPECT_TRUE(con::headless::scriptDone());
}

TEST_F(ScriptTest, ExhaustedScriptEndsTheRunFiveVirtualSecondsLater) {
    con::headless::loadScript("wait 1\ntap 65\n");
    const long double start = con::headless::clockSeconds();
    EXPECT_EQ(con::headless::runProgram(tracingProgram), 3);
    EXPECT_NEAR(static_cast<double>(con::headless::clockSeconds() - start), 6.1, 1e-6);
}

TEST_F(ScriptTest, DumpAndTitlePrintTheScreenShown) {
    con::headless::loadScript("dump colours\ntitle\n");
    con::headless::runProgram([] {
        con::newScreen(3, 1);
        con::setTitle("T");
        con::setColor(14, 1);
        con::print("\x01" "a");
        con::display();
        for (;;) con::limit(10);
    });
    EXPECT_EQ(output, "=== screen 3x1\n☺a \nfg EE7\nbg 110\n=== end\n=== title T\n");
}

// A script's pointer cell off the screen shown lands on the nearest cell of it, as the window's
// pointer does: the program sees only cells of its 10 x 4 screen.
TEST_F(ScriptTest, PointerStaysOnTheScreenShown) {
    struct Case {
        const char* line;
        int column, row;
    };
    const Case cases[] = {
        {"mouse 5 0", 5, 1},    {"mouse 0 3", 1, 3},     {"mouse 11 3", 10, 3},
        {"mouse 5 5", 5, 4},    {"mouse 10 4", 10, 4},   {"mouse -2147483648 2147483647", 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        con::headless::reset();
        con::headless::loadScript(std::string(c.line) + "\n");
        con::headless::runProgram([] {
            con::newScreen(10, 4);
            con::display();
            while (!con::nextMouseMessage()) con::limit(10);
            con::endProgram();
        });
        EXPECT_EQ(con::mouseColumn(), c.column);
        EXPECT_EQ(con::mouseRow(), c.row);
    }
}

TEST_F(ScriptTest, BadLinesAreRefusedByName) {
    for (const char* line : {"down", "repeat x", "press 4", "wheel 2", "mouse 3", "jump 1", "answer maybe"}) {
        EXPECT_THROW(con::headless::loadScript(line), std::invalid_argument) << line;
    }
}

TEST_F(ScriptTest, ClipboardKeepsItsBlanksAndEscapes) {
    con::headless::loadScript("clipboard  two words\\nline\n");
    con::delay(0);
    EXPECT_EQ(con::clipboardText(), " two words\nline");
}

TEST_F(ScriptTest, TypedTextKeepsItsLastBlankAndCrLfEndsAreNotText) {
    using Kind = con::headless::ScriptStep::Kind;
    std::vector<std::pair<Kind, int>> keys;
    for (const con::headless::ScriptStep& step : con::headless::parseScript("type a \r\n")) keys.emplace_back(step.kind, step.a);
    EXPECT_EQ(keys, (std::vector<std::pair<Kind, int>>{{Kind::KeyDown, 'a'}, {Kind::KeyUp, 'a'}, {Kind::KeyDown, ' '}, {Kind::KeyUp, ' '}}));

    con::headless::loadScript("clipboard x \r\n");
    con::delay(0);
    EXPECT_EQ(con::clipboardText(), "x ");
}

}  // namespace
