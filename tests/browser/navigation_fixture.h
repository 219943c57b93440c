// What the navigation tests share: a directory view of numbered lines in a list window of a chosen
// size, painted as start-up leaves it, and the cursor line's position read back from the state
// and from the screen.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/date_texts.h"
#include "screen/list_window.h"
#include "tests/browser/pass_fixture.h"

namespace navigation_test {

using pass_test::Position;
using pass_test::position;

// The cursor line put at a position, the window painted from its frame, as a pass would leave it.
inline void placeAt(const Position& p) {
    tl::CURRENTLINE = p.line;
    tl::CRY = tl::CRYOLD = p.row;
    tl::FILE_FRAME_Y = p.frame;
    tl::UPDATEWINDOWFRAME(tl::NORMALFRGR, tl::NORMALBCKGR);
    tl::UPDATECLINE(tl::CRY, 1, tl::INVERSEFRGR, tl::INVERSEBCKGR, tl::CRY);
}

// A fresh console and state: the directory view holds "line 1" to "line `lines`", shown in a list
// window of `columns` x `rows` (on a page `pageColumns` wide, wider while the side panel is
// shown) from line 1, with the cursor line on row 1. The clock is at noon of the passes' day.
inline void listOf(std::int64_t lines, int rows = 48, int columns = 186, int pageColumns = 0) {
    con::headless::reset({.startTime = std::string(pass_test::kDay) + "12:00:00"});
    tl::resetState();
    con::newScreen(pageColumns > 0 ? pageColumns : columns, rows + 1);
    tl::XDIMCOL = columns;
    tl::YDIMROW = rows;
    tl::FILEARRAYWINDOW.resize(rows);
    tl::FILEARRAY.resize(lines);
    for (std::int64_t i = 1; i <= lines; ++i) tl::FILEARRAY[i] = "line " + std::to_string(i);
    tl::FILECOUNT = tl::FILECOUNT_DIR = lines;
    tl::FIELDLINENUM = tl::FIELDLINENUM_DIR = static_cast<std::int64_t>(std::to_string(lines).size());
    tl::LASTHIT = static_cast<std::uint64_t>(tl::EPOCHTIME());
    placeAt({1, 1, 1});
    con::display();
}

// The text of a screen row without its trailing blanks.
inline std::string shownRow(int row) { return pass_test::trimmed(con::headless::rowText(row)); }

// The window rows drawn in the inverse colours (judged by their first cell).
inline std::vector<int> inverseRows() {
    std::vector<int> rows;
    for (int row = 1; row <= tl::YDIMROW; ++row) {
        const con::Cell cell = con::cellAt(row, 1);
        if (cell.foreground == tl::INVERSEFRGR && cell.background == tl::INVERSEBCKGR) rows.push_back(row);
    }
    return rows;
}

// The status row begins with the done status of that text.
inline bool doneStatusShows(const std::string& text) {
    const std::string row = con::headless::rowText(static_cast<int>(tl::YDIMROW) + 1);
    return row.starts_with("[Status: DONE; LastKeyMouseInput: " + text + ";");
}

// Every cell of the window overwritten with '#', so that a repaint shows.
inline void scribbleOverWindow() {
    con::setColor(7, 0);
    for (int row = 1; row <= tl::YDIMROW; ++row) {
        con::locate(row, 1, 0, 30, 31);
        con::print(std::string(static_cast<std::size_t>(tl::XDIMCOL), '#'));
    }
}

}  // namespace navigation_test
