// What the main-loop tests share: a fresh console and state as start-up leaves them for the first
// pass, over a small list window, and passes run at chosen times of the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "browser/main_loop.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/date_texts.h"
#include "state/state.h"
#include "tests/support/trimmed.h"

namespace pass_test {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 6;
inline constexpr const char* kDay = "2023-01-08 ";
inline constexpr double kNoon = 43200.0;

// Where the cursor line is: the list line, the window row and the list line on row 1.
struct Position {
    std::int64_t line;
    std::int64_t row;
    std::int64_t frame;
    bool operator==(const Position&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Position& p) {
    return out << "{line " << p.line << ", row " << p.row << ", frame " << p.frame << "}";
}

inline Position position() { return {tl::CURRENTLINE, tl::CRY, tl::FILE_FRAME_Y}; }

// The list window shows rows "row 1" to "row 6" of a six-line view; the cursor line is row 1.
inline void freshBrowser() {
    con::headless::reset({.startTime = std::string(kDay) + "12:00:00"});
    tl::resetState();
    con::newScreen(kColumns, kRows + 1);
    tl::XDIMCOL = kColumns;
    tl::YDIMROW = kRows;
    tl::FILEARRAYWINDOW.resize(kRows);
    for (int row = 1; row <= kRows; ++row) {
        tl::FILEARRAYWINDOW[row] = "row " + std::to_string(row);
        con::locate(row, 1, 0, 30, 31);
        con::print(tl::FILEARRAYWINDOW[row]);
    }
    tl::FILECOUNT = kRows;
    tl::FIELDLINENUM = 1;
    tl::LASTHIT = static_cast<std::uint64_t>(tl::EPOCHTIME());
    con::display();
}

// Tests that start from freshBrowser().
class FreshBrowser : public ::testing::Test {
protected:
    void SetUp() override { freshBrowser(); }
};

// The virtual clock at noon of the test's day plus `seconds`; the runtime's timer() then reads
// 43200 + seconds, to the millisecond.
inline void clockAt(double seconds) {
    con::headless::setClock(std::string(kDay) + "12:00:00");
    con::headless::advanceClock(seconds);
}

inline void passAt(double seconds) {
    clockAt(seconds);
    tl::mainLoopPass();
}

using testing_support::trimmed;

inline std::string statusRow() { return trimmed(con::headless::rowText(kRows + 1)); }

// The status row of a busy or done line: "[Status: BUSY; LastKeyMouseInput: text;", blanks, "]".
inline std::string stateLine(const std::string& state, const std::string& text) {
    std::string line = "[Status: " + state + "; LastKeyMouseInput: " + text + ";";
    line.resize(kColumns - 1, ' ');
    return line + "]";
}

// A status row whose right end the pass's position readout has overwritten.
inline std::string withReadout(std::string row, const std::string& readout) {
    return row.replace(row.size() - readout.size(), readout.size(), readout);
}

// The position readout of the fixture's cursor line: line 1 of 6.
inline const std::string kReadout = "Offset: 017%; Line: 1]";

// Left idle for a while, so that the activity mark shows.
inline void idleSince(std::int64_t seconds) {
    tl::LASTHIT = static_cast<std::uint64_t>(tl::EPOCHTIME() - seconds);
    tl::STEPPING = 3;
}

// A double tap from `at`: press, release, press, release, one pass each, 50 ms apart.
inline void doubleTap(con::KeyCode k, double at) {
    con::headless::pressKey(k);
    passAt(at);
    con::headless::releaseKey(k);
    passAt(at + 0.05);
    con::headless::pressKey(k);
    passAt(at + 0.1);
    con::headless::releaseKey(k);
    passAt(at + 0.15);
}

}  // namespace pass_test
