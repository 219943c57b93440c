// The filter, through the main loop under a script: the panel, then the view shown as the lines
// of the view under it that match the pattern as a whole, case ignored.
#include "browser/actions/filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/shown_view.h"
#include "tests/browser/search_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace search_test;

// Opens the filter panel, empties its field, types the pattern and closes it; the last line
// waits for the filter.
std::string filterBy(const std::string& pattern) {
    std::string text = script({"tap 47", "tap 27"});
    if (!pattern.empty()) text += "type " + pattern + "\n";
    return text + script({"tap 47", kAfterTheEditor});
}

std::vector<std::int64_t> recorded() { return tl::FILEARRAY_FILTERFASTER.items(); }

std::string doneStatus() {
    std::string line = "[Status: DONE; LastKeyMouseInput: Released '/';";
    line.resize(kColumns - 1, ' ');
    return line + "]";
}

class Filter : public testing::Test {
protected:
    void SetUp() override { freshBrowser(kDirectory, smallTree()); }
};

// A name matched whole, case ignored: the view is that one line, from the top, with the cursor
// line on it; the counts and the readout are the filter's.
TEST_F(Filter, ANameShowsThatOneLine) {
    EXPECT_EQ(browse(filterBy("REPORT.txt")), 3);
    EXPECT_EQ(recorded(), std::vector<std::int64_t>{});
    EXPECT_EQ(browse(filterBy("*REPORT.txt")), 3);
    EXPECT_EQ(recorded(), std::vector<std::int64_t>{7});
    EXPECT_EQ(tl::FILTER_APPLY_FLAG, 1);
    EXPECT_EQ(tl::FILECOUNT, 1);
    EXPECT_EQ(tl::FILECOUNT_FILTER, 1);
    EXPECT_EQ(tl::FIELDLINENUM, 1);
    EXPECT_EQ(tl::FIELDLINENUM_FILTER, 1);
    EXPECT_EQ(tl::CURRENTWORD, "*REPORT.txt");
    EXPECT_EQ(shownRows(1, 14),
              " FILE.....  ..................0  2023_01/Jan-08_17:13:21  report.txt\n" + std::string(13, '\n'));
    EXPECT_EQ(inverseRows(), std::vector<int>{1});
    EXPECT_EQ(statusRow(), doneStatus().substr(0, kColumns - 22) + "Offset: 100%; Line: 1]");
    EXPECT_EQ((Position{tl::CURRENTLINE, tl::CRY, tl::FILE_FRAME_Y}), (Position{1, 1, 1}));
}

// "*" keeps every line, the footer lines included; a pattern that matches nothing leaves an
// empty view; an empty pattern removes the filter and shows the view under it again.
TEST_F(Filter, EverythingNothingAndNoFilter) {
    EXPECT_EQ(browse(filterBy("*")), 3);
    EXPECT_EQ(recorded(), (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(tl::FIELDLINENUM, 2);

    EXPECT_EQ(browse(filterBy("*.mp3")), 3);
    EXPECT_EQ(tl::FILECOUNT, 0);
    EXPECT_EQ(tl::FILTER_APPLY_FLAG, 1);
    EXPECT_EQ(shownRows(1, 3), " Empty List\n\n\n");
    EXPECT_EQ(tl::CURRENTLINE, 1);

    EXPECT_EQ(browse(filterBy("")), 3);
    EXPECT_EQ(tl::FILTER_APPLY_FLAG, 0);
    EXPECT_EQ(tl::FILECOUNT, 12);
    EXPECT_EQ(tl::FIELDLINENUM, 2);
    // An empty pattern is no pattern applied: left Alt+F3 still seeks the last one.
    EXPECT_EQ(tl::CURRENTWORD, "*.mp3");
    EXPECT_EQ(trimmed(con::headless::rowText(12)), "TotalSize:   ..........1,077,305");
    EXPECT_EQ(statusRow(), doneStatus().substr(0, kColumns - 23) + "Offset: 008%; Line: 01]");
}

// A new filter walks the view under the filter, not the filtered one, so it replaces the last.
TEST_F(Filter, ANewFilterReplacesTheLast) {
    EXPECT_EQ(browse(filterBy("*.txt") + filterBy("*report*")), 3);
    EXPECT_EQ(recorded(), (std::vector<std::int64_t>{6, 7}));
}

// After a sort a name is padded with blanks to 256 characters and ends with a zero character, so
// a pattern for a name's end must end in "*"; the matcher reads up to the zero.
TEST_F(Filter, ASortedLineEndsWithTheBlanksOfItsName) {
    std::string sorted = kDirectory[6];
    sorted.append(256 - std::string("report.txt").size(), ' ');
    sorted += std::string(1, '\0') + "after the zero";
    tl::FILEARRAY[7] = sorted;
    EXPECT_EQ(browse(filterBy("*report.txt")), 3);
    EXPECT_EQ(recorded(), std::vector<std::int64_t>{});
    EXPECT_EQ(browse(filterBy("*report.txt*")), 3);
    EXPECT_EQ(recorded(), std::vector<std::int64_t>{7});
    EXPECT_EQ(browse(filterBy("*zero*")), 3);
    EXPECT_EQ(recorded(), std::vector<std::int64_t>{});
}

// The tree of files: the matching tree lines, whatever the case of their names.
TEST_F(Filter, TheTreeShowsItsMatchingLines) {
    showTree();
    EXPECT_EQ(browse(filterBy("*.pdf")), 3);
    EXPECT_EQ(recorded(), (std::vector<std::int64_t>{7, 19}));
    EXPECT_EQ(shownRows(1, 3),
              "000,000,000,007,000 [KB]  2023_01/Jan-08_17:13:21  /home/user/docs/Manual.pdf\n"
              "000,000,000,019,000 [KB]  2023_01/Jan-08_17:13:21  /home/user/src/old/notes19.PDF\n"
              "\n");
    EXPECT_EQ(inverseRows(), std::vector<int>{1});
    EXPECT_EQ(statusRow(), doneStatus().substr(0, kColumns - 22) + "Offset: 050%; Line: 1]");
    // The tree slot stays loaded under the filter; an empty pattern shows it again.
    EXPECT_EQ(browse(filterBy("")), 3);
    EXPECT_EQ(tl::FILECOUNT, 20);
    EXPECT_EQ(tl::FIELDLINENUM, 2);
}

// The tree of folders: its lines are folder paths, each ending with the separator.
TEST_F(Filter, TheTreeOfFoldersShowsItsMatchingLines) {
    freshBrowser(kDirectory, {std::string("/home/user/\0", 12), std::string("/home/user/docs/\0", 17),
                              std::string("/home/user/src/\0", 16), std::string("/home/user/src/old/\0", 20)});
    tl::TREEDUMPPOOLFLAG = 0;
    tl::TREEDUMPPOOL_DIRONLYFLAG = 1;
    showTree();
    // "/" ends the filter editor, so no filter pattern holds it.
    EXPECT_EQ(browse(filterBy("*SRC*")), 3);
    EXPECT_EQ(recorded(), (std::vector<std::int64_t>{3, 4}));
    EXPECT_EQ(shownRows(1, 3), "/home/user/src/\n/home/user/src/old/\n\n");
}

// A long tree: the walk shows its progress every 8192 lines, in KB a second of 64-byte lines,
// and Esc stops it, keeping the matches so far as a complete filter.
TEST_F(Filter, EscStopsALongTreeFilterKeepingItsMatches) {
    std::vector<std::string> tree;
    for (int n = 1; n <= 100000; ++n) {
        tree.push_back(treeFileLine(n, "/home/user/file" + std::to_string(n) + (n % 1000 == 0 ? ".pdf" : ".txt")));
    }
    freshBrowser(kDirectory, tree);
    showTree();
    std::string output;
    con::headless::setScriptOutput([&output](std::string_view text) { output += text; });
    // The walk costs a virtual millisecond a line: some 10 s in, the screen is dumped and Esc
    // typed.
    EXPECT_EQ(browse(script({"tap 47", "type *.PDF", "tap 47", "wait 14", "dump", "tap 27", "wait 1"})), 3);

    const std::vector<std::int64_t> lines = recorded();
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.back(), 20000);
    for (std::size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], 1000 * static_cast<std::int64_t>(k + 1));
    EXPECT_EQ(tl::FILECOUNT, static_cast<std::int64_t>(lines.size()));
    EXPECT_EQ(tl::FILTER_APPLY_FLAG, 1);
    EXPECT_EQ(statusRow().substr(0, 48), doneStatus().substr(0, 48));

    // The dump, taken while the walk went on, shows the bar after 8192 lines of 100,000 in 8 s.
    const std::string bar = "[Status: BUSY; " + std::string(static_cast<std::size_t>(8192 * 84 / 100000), '\xB0');
    std::string shown;
    for (const char c : bar) shown += c == '\xB0' ? "\u2591" : std::string(1, c);
    const std::string hint = "To skip the rest, press 'Esc', 000,064 KB/s";
    const std::size_t status = output.rfind('\n', output.rfind("=== end") - 2) + 1;
    const std::string row = output.substr(status, output.find('\n', status) - status);
    EXPECT_EQ(row.substr(0, shown.size()), shown) << row;
    EXPECT_EQ(row.substr(row.size() - hint.size() - 1), hint + "]");
}

// ---------------------------------------------------------------------------------------------
// The file view
// ---------------------------------------------------------------------------------------------

// A line of the file: `text` at `at` in 64 dots.
std::string fileLine(const std::string& text = "", std::size_t at = 0) {
    std::string line(64, '.');
    line.replace(at, text.size(), text);
    return line;
}

// Twelve lines, the last cut short: words spanning one break (2 and 3) and two breaks (5, 6 and
// 7), a word that the next line also holds whole (10 and 11), zero bytes (8) and a short end.
std::string twelveLines() {
    return fileLine() + fileLine("sp", 62) + fileLine("an") + fileLine() + fileLine("tw", 62) +
           fileLine("o") .replace(62, 2, "tw") + fileLine("o") + std::string(64, '\0') + fileLine("alone", 30) +
           fileLine("ke", 62) + fileLine("y").replace(40, 3, "key") + "end";
}

// The file view of the twelve lines; a run of the program closes its files at its end, so each
// run opens the file anew.
class FileViewFilter : public Filter {
protected:
    void SetUp() override {
        Filter::SetUp();
        path = folder.file("twelve.bin", twelveLines());
        showFile(path);
    }
    testing_support::TempFolder folder;
    std::string path;
};

// Each line is matched by its 64 text characters, a zero byte (or a byte past the end) as a
// blank; a pattern that matches neither of two lines alone but their texts joined keeps both, each
// line once; a line whose next line matches alone is not joined to it.
TEST_F(FileViewFilter, MatchesLinesAloneAndAcrossTheirBreaks) {
    struct Case {
        std::string pattern;
        std::vector<std::int64_t> lines;
    };
    const Case cases[] = {
        {"*SPAN*", {2, 3}},
        {"*two*", {5, 6, 7}},
        {"*key*", {11}},
        {"*alone*", {9}},
        {"*end*", {12}},
        {"* *", {8, 12}},
        {"*", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"*spa*", {2, 3}},
        {"*sp#an*", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        showFile(path);
        EXPECT_EQ(browse(filterBy(c.pattern)), 3);
        EXPECT_EQ(recorded(), c.lines);
        EXPECT_EQ(tl::FILECOUNT, static_cast<std::int64_t>(c.lines.size()));
    }
}

// The filtered file view shows the whole lines, each with the offset of its place in the file.
TEST_F(FileViewFilter, ShowsTheLinesWithTheirOwnOffsets) {
    EXPECT_EQ(browse(filterBy("*two*")), 3);
    const std::string dots = std::string(62, '.');
    const std::string hexDots = [] {
        std::string hex;
        for (int i = 0; i < 17; ++i) hex += "2E";
        return hex;
    }();
    EXPECT_EQ(shownRows(1, 4),
              dots + "tw " + hexDots + "2\n" +
              "o" + std::string(61, '.') + "tw 6F" + hexDots.substr(0, 33) + "\n" +
              "o" + std::string(63, '.') + " 6F" + hexDots.substr(0, 33) + "\n\n");
    EXPECT_EQ(tl::FILEARRAYWINDOW[1].size(), 100u);
    // Line i of the filtered view is the file's line with its own offset, beyond the window.
    EXPECT_EQ(tl::FILEARRAY_FILTERFUNCTION(1).substr(194), "0000000000000100");
    EXPECT_EQ(tl::FILEARRAY_FILTERFUNCTION(3).substr(194), "0000000000000180");
    EXPECT_EQ(inverseRows(), std::vector<int>{1});
}

// A pattern spanning the break between lines 1000 and 1001, where the line cache reads its next
// 1000 lines.
TEST_F(Filter, MatchesAcrossTheLineCachesBlocks) {
    std::string content;
    for (int line = 1; line <= 1500; ++line) content += line == 1000 ? fileLine("sp", 62) : line == 1001 ? fileLine("an") : fileLine();
    testing_support::TempFolder folder;
    showFile(folder.file("blocks.bin", content));
    EXPECT_EQ(browse(filterBy("*span*")), 3);
    EXPECT_EQ(recorded(), (std::vector<std::int64_t>{1000, 1001}));
}

}  // namespace
