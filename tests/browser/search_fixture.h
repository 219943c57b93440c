// What the search and filter tests share: a directory view and a tree of known lines in a list
// window of 100 x 14, and the main loop run pass after pass under a headless script until the
// script has run out.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "browser/main_loop.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/date_texts.h"
#include "core/number_texts.h"
#include "screen/list_window.h"
#include "screen/status_row.h"
#include "state/state.h"
#include "tests/browser/pass_fixture.h"
#include "tests/support/trimmed.h"

namespace search_test {

inline constexpr int kColumns = 100;
inline constexpr int kRows = 14;

// A directory of two folders besides "." and "..", and three files, with its five footer lines.
inline const std::vector<std::string> kDirectory = {
    " DIRECTORY  ..............4,096  2023_01/Jan-08_17:13:21  .",
    " DIRECTORY  ..............4,096  2023_01/Jan-08_17:13:21  ..",
    " DIRECTORY  ..............4,096  2023_01/Jan-08_17:13:21  docs",
    " DIRECTORY  ..............4,096  2023_01/Jan-08_17:13:21  src",
    " FILE.....  .............12,345  2023_01/Jan-08_17:13:21  notes.txt",
    " FILE.....  ..........1,048,576  2023_01/Jan-08_17:13:21  Report.PDF",
    " FILE.....  ..................0  2023_01/Jan-08_17:13:21  report.txt",
    "",
    "Path:        /home/user/",
    "Directories: ..................4",
    "Files:       ..................3",
    "TotalSize:   ..........1,077,305",
};

// A tree line of a file, as the walker writes it: size, unit, stamp and path, ending with a zero.
inline std::string treeFileLine(std::int64_t size, const std::string& path) {
    const std::string digits = std::to_string(size);
    const char* unit = digits.size() <= 3 ? " [B]" : digits.size() <= 6 ? "[KB]" : "[MB]";
    std::string text = "000,000,000,000,000";
    const std::string grouped = tl::ADDCOMMAS(size);
    text.replace(text.size() - grouped.size(), grouped.size(), grouped);
    return text + " " + unit + "  2023_01/Jan-08_17:13:21  " + path + '\0';
}

// Twenty files below /home/user, in a tree of three folders; the seventh and the nineteenth are
// pdfs.
inline std::vector<std::string> smallTree() {
    std::vector<std::string> lines;
    for (int n = 1; n <= 20; ++n) {
        const std::string folder = n <= 8 ? "docs" : n <= 16 ? "src" : "src/old";
        const std::string name = n == 7 ? "Manual.pdf" : n == 19 ? "notes" + std::to_string(n) + ".PDF"
                                                                 : "file" + std::to_string(n) + ".txt";
        lines.push_back(treeFileLine(n * 1000, "/home/user/" + folder + "/" + name));
    }
    return lines;
}

// The view shown as start-up leaves it: the directory view from its first line, the cursor line
// on row 1; the tree of files loaded in the tree slot. The list window is 100 x 14 unless asked
// otherwise.
inline void freshBrowser(const std::vector<std::string>& directory, const std::vector<std::string>& tree,
                         int columns = kColumns, int rows = kRows) {
    con::headless::reset({.startTime = "2023-01-08 12:00:00"});
    tl::resetState();
    con::newScreen(columns, rows + 1);
    tl::XDIMCOL = columns;
    tl::YDIMROW = rows;
    tl::FILEARRAYWINDOW.resize(rows);
    tl::FILEARRAY.items() = directory;
    tl::FILECOUNT = tl::FILECOUNT_DIR = tl::FILEARRAY.size();
    tl::FIELDLINENUM = tl::FIELDLINENUM_DIR = static_cast<std::int64_t>(tl::ADDCOMMAS(tl::FILECOUNT).size());
    tl::FILEARRAY_TREE.assign(tree);
    tl::FILECOUNT_TREE = tl::FILEARRAY_TREE.size();
    tl::FIELDLINENUM_TREE = static_cast<std::int64_t>(tl::ADDCOMMAS(tl::FILECOUNT_TREE).size());
    tl::LASTHIT = static_cast<std::uint64_t>(tl::EPOCHTIME());
    tl::UPDATEWINDOWFRAME(tl::NORMALFRGR, tl::NORMALBCKGR);
    tl::UPDATECLINE(1, 1, tl::INVERSEFRGR, tl::INVERSEBCKGR, 1);
    tl::UPDATECLL(1);
    con::display();
}

// The tree slot shown instead, as a tree load leaves it.
inline void showTree() {
    tl::DIRORTREE_FLAG = 0;
    tl::FILECOUNT = tl::FILECOUNT_TREE;
    tl::FIELDLINENUM = tl::FIELDLINENUM_TREE;
    tl::UPDATEWINDOWFRAME(tl::NORMALFRGR, tl::NORMALBCKGR);
    tl::UPDATECLINE(1, 1, tl::INVERSEFRGR, tl::INVERSEBCKGR, 1);
    tl::UPDATECLL(1);
    con::display();
}

// The file view of the file at `path` shown instead, from its first line, as opening it leaves
// the view: 64 bytes a line, at least one line.
inline void showFile(const std::string& path) {
    tl::FFF = con::freeFile();
    ASSERT_TRUE(con::openBinary(path, tl::FFF));
    tl::DIRORTREE_FLAG = 0;
    tl::TREEDUMPPOOLFLAG = 0;
    tl::TREEDUMPPOOL_DIRONLYFLAG = 0;
    tl::FILECOUNT_TREE = std::max<std::int64_t>((con::fileLength(tl::FFF) + 63) / 64, 1);
    tl::FIELDLINENUM_TREE = static_cast<std::int64_t>(tl::ADDCOMMAS(tl::FILECOUNT_TREE).size());
    showTree();
}

// The main loop, pass after pass, until the script has run out and 5 more virtual seconds passed.
inline int browse(const std::string& script) {
    con::headless::loadScript(script);
    return con::headless::runProgram([] {
        for (;;) tl::mainLoopPass();
    });
}

using testing_support::trimmed;

// Window rows first to last as shown, each without its trailing blanks, one per line.
inline std::string shownRows(int first, int last) {
    std::string text;
    for (int row = first; row <= last; ++row) text += trimmed(con::headless::rowText(row)) + "\n";
    return text;
}

inline std::string statusRow() { return trimmed(con::headless::rowText(kRows + 1)); }

// The window rows drawn in the inverse colours, judged by their first cell.
inline std::vector<int> inverseRows() {
    std::vector<int> rows;
    for (int row = 1; row <= kRows; ++row) {
        const con::Cell cell = con::cellAt(row, 1);
        if (cell.foreground == tl::INVERSEFRGR && cell.background == tl::INVERSEBCKGR) rows.push_back(row);
    }
    return rows;
}

using pass_test::Position;
using pass_test::position;

// A script of one command a line.
inline std::string script(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The pattern editors end on their key's release, then read on for some 3.3 virtual seconds;
// this holds the script's next line until they are done.
inline const std::string kAfterTheEditor = "wait 4";

}  // namespace search_test
