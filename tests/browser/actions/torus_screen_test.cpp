// The torus screen on the headless console: what its rows show of the frame, its two status
// lines, the size keys and their limits, the frame rate, the angles' wrap and the key that leaves.
#include "browser/actions/torus_screen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/headless/headless.h"
#include "core/torus.h"
#include "state/state.h"
#include "tests/browser/pass_fixture.h"
#include "tests/screen/screen_test_support.h"

namespace {

namespace headless = con::headless;
namespace key = con::key;
using pass_test::clockAt;

constexpr const char* kSizeLabel = "HorSize x VerSize (use Up and Down):";
constexpr const char* kRateLabel = "Frames-Per-Second (real-time rendering):";

// A list window of columns x rows over a listing of `rows` lines, the status row below it
// holding a mark of its own.
void freshWindow(int columns, int rows) {
    screen_test::freshWindow(columns, rows);
    tl::FILEARRAY.resize(rows);
    for (int line = 1; line <= rows; ++line) tl::FILEARRAY[line] = "line " + std::to_string(line);
    tl::FILECOUNT = rows;
    con::locate(rows + 1, 1, 0, 30, 31);
    con::print("[status row]");
}

std::string row(int r) { return headless::rowText(r); }
std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The frame that the renderer draws from the opening values at the angle a.
std::string openingFrame(float a) {
    std::string frame(100 * 302, ' ');
    tl::Torus(frame.data(), 100, 302, a, a, 32, 68, 90, 42);
    return frame;
}

TEST(TorusScreen, EachRowShowsItsFrameRowFromColumnOne) {
    struct Case {
        int columns, rows;
    };
    // A window wider than a frame row runs on into the next; rows past the frame stay blank.
    for (const Case c : {Case{186, 48}, Case{310, 102}}) {
        SCOPED_TRACE(c.columns);
        freshWindow(c.columns, c.rows);
        tl::TorusScreen torus;
        tl::openTorusScreen(torus);
        tl::drawTorusFrame(torus);

        const std::string frame = openingFrame(0.0f);
        for (int r = 1; r <= c.rows - 2; ++r) {
            const std::string shown = r < 100 ? frame.substr(static_cast<std::size_t>(302 * r + 1), static_cast<std::size_t>(c.columns)) : "";
            EXPECT_EQ(row(r), padded(shown, static_cast<std::size_t>(c.columns))) << "row " << r;
            EXPECT_EQ(con::cellAt(r, 1).foreground, 9);
            EXPECT_EQ(con::cellAt(r, c.columns).background, 0);
        }
        EXPECT_NE(row(20).find_first_not_of(' '), std::string::npos) << "the torus shows on row 20";
    }
}

TEST(TorusScreen, StatusLinesOverwriteTheStartOfTheLastTwoRows) {
    freshWindow(186, 48);
    clockAt(0.3);
    tl::TorusScreen torus;
    tl::openTorusScreen(torus);
    const int displays = headless::displayCount();
    tl::drawTorusFrame(torus);

    const std::string size = std::string(kSizeLabel) + " 42 x 90 ";
    const std::string rate = std::string(kRateLabel) + " 1 ";
    const std::string frame = openingFrame(0.0f);
    EXPECT_EQ(row(47), size + frame.substr(302 * 47 + 1 + size.size(), 186 - size.size()));
    EXPECT_EQ(row(48), rate + frame.substr(302 * 48 + 1 + rate.size(), 186 - rate.size()));
    EXPECT_EQ(pass_test::trimmed(row(49)), "[status row]");
    EXPECT_EQ(headless::displayCount(), displays + 1);
}

// The first status line shows this size; what follows it is the torus.
bool showsSize(int horSize, int verSize) {
    return row(static_cast<int>(tl::YDIMROW - 1))
        .starts_with(std::string(kSizeLabel) + " " + std::to_string(horSize) + " x " + std::to_string(verSize) + " ");
}

// Each press is the frame's one key event. From 42 x 90, Up can be taken 18 times and Down 5.
TEST(TorusScreen, UpAndDownChangeTheSizeWithinItsLimits) {
    freshWindow(186, 48);
    tl::TorusScreen torus;
    tl::openTorusScreen(torus);
    for (int up = 1; up <= 20; ++up) {
        headless::pressKey(key::up);
        tl::drawTorusFrame(torus);
        const int steps = std::min(up, 18);
        EXPECT_TRUE(showsSize(42 + 2 * steps, 90 + 3 * steps)) << up;
    }
    for (int down = 1; down <= 25; ++down) {
        headless::pressKey(key::down);
        tl::drawTorusFrame(torus);
        const int steps = std::min(down, 23);
        EXPECT_TRUE(showsSize(78 - 2 * steps, 144 - 3 * steps)) << down;
    }
    // The torus drawn is the one of that size.
    std::string frame(100 * 302, ' ');
    tl::Torus(frame.data(), 100, 302, torus.a - 0.01f, torus.b - 0.01f, 32, 68, 75, 32);
    EXPECT_EQ(row(20), frame.substr(302 * 20 + 1, 186));

    // The next opening starts again from 42 x 90.
    tl::openTorusScreen(torus);
    tl::drawTorusFrame(torus);
    EXPECT_TRUE(showsSize(42, 90));
}

// A size step drops what was queued behind its key; a key at its limit changes nothing and
// drops nothing, so an Esc queued behind it still ends the screen.
TEST(TorusScreen, ASizeStepDropsTheQueuedKeys) {
    struct Case {
        std::int16_t horSize;
        con::KeyCode key;
        bool secondFrameGoesOn;
    };
    const Case cases[] = {
        {42, key::up, true},
        {78, key::up, false},
        {42, key::down, true},
        {32, key::down, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.horSize) + " " + std::to_string(c.key));
        freshWindow(186, 48);
        tl::TorusScreen torus;
        tl::openTorusScreen(torus);
        torus.rowScale = c.horSize;
        headless::pressKey(c.key);
        headless::pressKey(key::esc);
        EXPECT_TRUE(tl::drawTorusFrame(torus));
        EXPECT_EQ(tl::drawTorusFrame(torus), c.secondFrameGoesOn);
    }
}

TEST(TorusScreen, OtherKeyEventsAreTakenOneAFrameAndIgnored) {
    freshWindow(186, 48);
    tl::TorusScreen torus;
    tl::openTorusScreen(torus);
    headless::pressKey('a');
    headless::releaseKey('a');
    headless::pressKey(key::left);
    headless::pressKey(key::esc);
    const std::vector<bool> goesOn = {tl::drawTorusFrame(torus), tl::drawTorusFrame(torus),
                                      tl::drawTorusFrame(torus), tl::drawTorusFrame(torus)};
    EXPECT_EQ(goesOn, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(torus.rowScale, 42);
    EXPECT_EQ(torus.columnScale, 90);
}

// Frames drawn divided by the whole seconds since the screen opened, a half to the even number;
// the first second counts as one. Whole seconds are the coarse clock rounded.
TEST(TorusScreen, FrameRateIsTheAverageSinceOpening) {
    struct Frame {
        double at;  // seconds after noon
        const char* rate;
    };
    const Frame frames[] = {
        {0.4, "1"}, {0.9, "2"}, {1.3, "3"}, {2.3, "2"}, {2.3, "2"}, {2.3, "3"}, {2.3, "4"}, {3.3, "3"},
    };
    freshWindow(186, 48);
    clockAt(0.3);
    tl::TorusScreen torus;
    tl::openTorusScreen(torus);
    for (const Frame& f : frames) {
        clockAt(f.at);
        tl::drawTorusFrame(torus);
        EXPECT_TRUE(row(48).starts_with(std::string(kRateLabel) + " " + f.rate + " ")) << torus.renderedFrames;
    }
}

TEST(TorusScreen, FrameRateAcrossMidnight) {
    freshWindow(186, 48);
    headless::setClock("2023-01-08 23:59:58.3");
    tl::TorusScreen torus;
    tl::openTorusScreen(torus);
    headless::setClock("2023-01-09 00:00:01.3");
    for (int frame = 0; frame < 7; ++frame) tl::drawTorusFrame(torus);
    EXPECT_EQ(tl::ELAPSEDTIME, 3);
    EXPECT_EQ(torus.framesPerSecond, 2);
}

// Past 8 PI both angles start again from 0, and the torus is drawn as it was first.
TEST(TorusScreen, AnglesWrapTogetherPastEightPi) {
    freshWindow(186, 48);
    tl::TorusScreen torus;
    tl::openTorusScreen(torus);
    tl::drawTorusFrame(torus);
    const std::string first = torus.frame;

    const float nearlyEightPi = 8 * tl::kPi - 0.015f;
    torus.a = nearlyEightPi;
    torus.b = nearlyEightPi;
    tl::drawTorusFrame(torus);
    EXPECT_FLOAT_EQ(torus.a, nearlyEightPi + 0.01f);
    EXPECT_EQ(torus.b, torus.a);
    tl::drawTorusFrame(torus);
    EXPECT_EQ(torus.a, 0.0f);
    EXPECT_EQ(torus.b, 0.0f);
    tl::drawTorusFrame(torus);
    EXPECT_EQ(torus.frame, first);
}

// F12 released opens the screen in that pass; an Esc press ends it after the frame that took it,
// and the list window is repainted from its lines, the status row untouched.
TEST(TorusScreen, F12ReleasedOpensItAndEscLeavesIt) {
    pass_test::freshBrowser();
    tl::FILEARRAY.resize(pass_test::kRows);
    for (int line = 1; line <= pass_test::kRows; ++line) tl::FILEARRAY[line] = "entry " + std::to_string(line);
    tl::STEPPING = 3;
    headless::pressKey(key::f12);
    pass_test::passAt(1.0);
    headless::releaseKey(key::f12);
    headless::pressKey(key::esc);
    const int displays = headless::displayCount();
    EXPECT_EQ(headless::runProgram([] { pass_test::passAt(1.1); }), 0);

    // The torus frame and the pass's own display.
    EXPECT_EQ(headless::displayCount(), displays + 2);
    for (int r = 1; r <= pass_test::kRows; ++r) EXPECT_TRUE(row(r).starts_with("entry " + std::to_string(r))) << r;
    EXPECT_EQ(tl::ISF12RELEASED_FLAG, 1);
    EXPECT_EQ(tl::STEPPING, 10);
    pass_test::passAt(1.2);
    EXPECT_EQ(tl::ISF12RELEASED_FLAG, 0);
}

TEST(TorusScreen, NothingWithoutARelease) {
    for (const std::int64_t flag : {0, -1}) {
        freshWindow(80, 6);
        tl::ISF12RELEASED_FLAG = flag;
        const int displays = headless::displayCount();
        tl::showTorusOnF12();
        EXPECT_EQ(headless::displayCount(), displays);
        EXPECT_EQ(pass_test::trimmed(row(1)), "");
    }
}

}  // namespace
