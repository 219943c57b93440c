// What the side panel and scroll strip tests share: the pointer moved and the buttons pressed and
// released, each taken by a pass of the main loop of its own on the virtual clock, and the screen
// read back as text and colour digits.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/browser/pass_fixture.h"

namespace pointer_test {

namespace headless = con::headless;

// Passes 10 ms apart of virtual time, from noon + 1 s: quick enough for every click and drag.
class Passes {
public:
    void pass() {
        now_ += 0.01;
        pass_test::passAt(now_);
    }
    void wait(double seconds) { now_ += seconds; }

    void moveTo(int column, int row) {
        headless::mouseMove(column, row);
        pass();
    }
    void press() {
        headless::mousePress(1);
        pass();
    }
    void release() {
        headless::mouseRelease(1);
        pass();
    }
    void click(int column, int row) {
        moveTo(column, row);
        press();
        release();
    }

    // A quick sideways drag with the right button along `row`: down at one column, up at another.
    void dragRight(int fromColumn, int toColumn, int row) {
        moveTo(fromColumn, row);
        headless::mousePress(2);
        pass();
        wait(0.3);
        moveTo(toColumn, row);
        headless::mouseRelease(2);
        pass();
    }

private:
    double now_ = 1.0;
};

// Columns fromColumn to toColumn of rows first to last of the screen shown, each row without its
// trailing blanks, one per line.
inline std::string shownRows(int first, int last, int fromColumn = 1, int toColumn = 1 << 20) {
    std::istringstream dump(headless::screenDump(false));
    std::string line;
    std::getline(dump, line);  // "=== screen COLSxROWS"
    std::string text;
    for (int row = 1; row <= last && std::getline(dump, line); ++row) {
        if (row < first) continue;
        // Cells are UTF-8 sequences of one to three bytes.
        std::string cells;
        std::size_t at = 0;
        for (int column = 1; column <= toColumn && at < line.size(); ++column) {
            const std::size_t begin = at;
            do ++at;
            while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80);
            if (column >= fromColumn) cells += line.substr(begin, at - begin);
        }
        text += pass_test::trimmed(cells) + "\n";
    }
    return text;
}

// The foreground (or background) of cells first to last of a row, one hex digit a cell.
inline std::string colours(int row, int first, int last, bool background = false) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string digits;
    for (int column = first; column <= last; ++column) {
        const con::Cell cell = con::cellAt(row, column);
        digits += hex[(background ? cell.background : cell.foreground) & 15];
    }
    return digits;
}

}  // namespace pointer_test
