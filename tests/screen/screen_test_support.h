// What the screen tests share: a fresh console and state with a list window of a chosen size,
// and the page read back as text and colour digits.
#pragma once

#include <string>

#include "console/console.h"
#include "console/headless/headless.h"
#include "state/state.h"
#include "tests/support/trimmed.h"

namespace screen_test {

// A fresh runtime and state: a list window of columns x rows with the status row below it, on a
// page `pageColumns` wide (wider than the window while the side panel is shown), and the colours,
// cursor shape and first shown line that start-up gives.
inline void freshWindow(int columns, int rows, int pageColumns = 0) {
    con::headless::reset();
    tl::resetState();
    con::newScreen(pageColumns > 0 ? pageColumns : columns, rows + 1);
    tl::XDIMCOL = columns;
    tl::YDIMROW = rows;
    tl::FILEARRAYWINDOW.resize(rows);
}

// Every cell of the page set to `code`, so that what a procedure leaves alone shows.
inline void fillPage(char code) {
    for (int row = 1; row <= con::screenRows(); ++row) {
        con::locate(row, 1, 0, 30, 31);
        con::print(std::string(static_cast<std::size_t>(con::screenColumns()), code));
    }
}

using testing_support::trimmed;

// Rows first to last of the page, each without its trailing blanks, one per line.
inline std::string rows(int first, int last) {
    std::string text;
    for (int row = first; row <= last; ++row) text += trimmed(con::headless::rowText(row)) + "\n";
    return text;
}

// The foreground (or background) of each cell of a row, as one hex digit a cell.
inline std::string colours(int row, bool background = false) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string digits;
    for (int column = 1; column <= con::screenColumns(); ++column) {
        const con::Cell cell = con::cellAt(row, column);
        digits += hex[(background ? cell.background : cell.foreground) & 15];
    }
    return digits;
}

inline std::string repeated(std::size_t count, char c) { return std::string(count, c); }

// A fresh window on a page of dots in yellow on blue, so that every cell a procedure leaves
// alone shows.
inline void dottedPage(int columns, int rows, int pageColumns = 0) {
    freshWindow(columns, rows, pageColumns);
    con::setColor(14, 1);
    fillPage('.');
}

// The print position a procedure is handed, and the check that it was put back.
inline void placePrintPosition(int row, int column) { con::locate(row, column, 0, 30, 31); }
inline bool printPositionIs(int row, int column) { return con::cursorRow() == row && con::cursorColumn() == column; }

// n of code page 437's horizontal line, as a row reads back.
inline std::string horizontal(int n) {
    std::string line;
    for (int i = 0; i < n; ++i) line += "\u2500";
    return line;
}

// List rows 1 to count as the window recorded them, `width` characters each: the row's number,
// a colon and letters, so that a cell tells which row and which character of it it shows.
inline void recordListRows(int count, int width) {
    for (int row = 1; row <= count; ++row) {
        std::string text = std::to_string(row) + ":abcdefghijklmnopqrstuvwxyz";
        text.resize(static_cast<std::size_t>(width), ' ');
        tl::FILEARRAYWINDOW[row] = text;
    }
}

}  // namespace screen_test
