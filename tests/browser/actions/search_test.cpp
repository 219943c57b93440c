// The backquote search, through the main loop under a script: the panel, then the cursor line
// stepping down, every step shown, to the next line that the pattern matches as a whole.
#include "browser/actions/search.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/browser/search_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using namespace search_test;

// Opens the search panel, empties its field, types the pattern and closes it; the last line waits
// for the search.
std::string searchFor(const std::string& pattern) {
    std::string text = script({"tap 96", "tap 27"});
    if (!pattern.empty()) text += "type " + pattern + "\n";
    return text + script({"tap 96", kAfterTheEditor});
}

class Search : public testing::Test {
protected:
    void SetUp() override { freshBrowser(kDirectory, smallTree()); }
};

// A name matched whole, case ignored: the cursor rests on that file's line, drawn in inverse,
// with the panel gone and the readout showing the line.
TEST_F(Search, StopsOnTheLineThatMatchesAsAWholeCaseIgnored) {
    EXPECT_EQ(browse(searchFor("*REPORT.txt")), 3);
    EXPECT_EQ(position(), (Position{7, 7, 1}));
    EXPECT_EQ(shownRows(1, 13),
              " DIRECTORY  ..............4,096  2023_01/Jan-08_17:13:21  .\n"
              " DIRECTORY  ..............4,096  2023_01/Jan-08_17:13:21  ..\n"
              " DIRECTORY  ..............4,096  2023_01/Jan-08_17:13:21  docs\n"
              " DIRECTORY  ..............4,096  2023_01/Jan-08_17:13:21  src\n"
              " FILE.....  .............12,345  2023_01/Jan-08_17:13:21  notes.txt\n"
              " FILE.....  ..........1,048,576  2023_01/Jan-08_17:13:21  Report.PDF\n"
              " FILE.....  ..................0  2023_01/Jan-08_17:13:21  report.txt\n"
              "\n"
              "Path:        /home/user/\n"
              "Directories: ..................4\n"
              "Files:       ..................3\n"
              "TotalSize:   ..........1,077,305\n"
              "\n");
    EXPECT_EQ(inverseRows(), std::vector<int>{7});
    EXPECT_NE(statusRow().find("Offset: 058%; Line: 07]"), std::string::npos) << statusRow();
    EXPECT_EQ(tl::F3PATTERN, "*REPORT.txt");
    EXPECT_EQ(tl::CURRENTWORD, "*REPORT.txt");
}

// The line under the cursor is never tested: the same search again goes on below it, and "*",
// which matches every line, moves one line a search. From the last line there is nowhere to go.
TEST_F(Search, StartsBelowTheCursorLine) {
    EXPECT_EQ(browse(searchFor("*report*") + script({"tap 96", "tap 96", kAfterTheEditor})), 3);
    EXPECT_EQ(position(), (Position{7, 7, 1}));
    EXPECT_EQ(browse(searchFor("*") + searchFor("*")), 3);
    EXPECT_EQ(position(), (Position{9, 9, 1}));
    EXPECT_EQ(browse(searchFor("*.mp3") + searchFor("*")), 3);
    EXPECT_EQ(position(), (Position{12, 12, 1}));
}

// Without a match the search runs to the last line and leaves the cursor there.
TEST_F(Search, WithoutAMatchEndsOnTheLastLine) {
    EXPECT_EQ(browse(searchFor("*.mp3")), 3);
    EXPECT_EQ(position(), (Position{12, 12, 1}));
    EXPECT_EQ(inverseRows(), std::vector<int>{12});
}

// An empty pattern matches only an empty line: the directory view's first footer line.
TEST_F(Search, AnEmptyPatternStopsOnTheEmptyFooterLine) {
    EXPECT_EQ(browse(searchFor("")), 3);
    EXPECT_EQ(position(), (Position{8, 8, 1}));
    EXPECT_EQ(tl::F3PATTERN, "");
}

// The tree of files: a match below the window scrolls the frame so that the line shows on the
// last row; an empty pattern runs to the last line, as no tree line is empty.
TEST_F(Search, FindsATreeLineBelowTheWindow) {
    showTree();
    EXPECT_EQ(browse(searchFor("*/old/*.pdf")), 3);
    EXPECT_EQ(position(), (Position{19, 14, 6}));
    EXPECT_EQ(trimmed(con::headless::rowText(14)),
              "000,000,000,019,000 [KB]  2023_01/Jan-08_17:13:21  /home/user/src/old/notes19.PDF");
    EXPECT_EQ(inverseRows(), std::vector<int>{14});
    EXPECT_EQ(browse(searchFor("")), 3);
    EXPECT_EQ(position(), (Position{20, 14, 7}));
}

// The tree of folders: the search steps through folder paths.
TEST_F(Search, FindsAFolderInTheTreeOfFolders) {
    freshBrowser(kDirectory, {std::string("/home/user/\0", 12), std::string("/home/user/docs/\0", 17),
                              std::string("/home/user/src/\0", 16), std::string("/home/user/src/old/\0", 20)});
    tl::TREEDUMPPOOLFLAG = 0;
    tl::TREEDUMPPOOL_DIRONLYFLAG = 1;
    showTree();
    EXPECT_EQ(browse(searchFor("*/OLD/")), 3);
    EXPECT_EQ(position(), (Position{4, 4, 1}));
    EXPECT_EQ(inverseRows(), std::vector<int>{4});
}

// Display requests of the search action alone, run on the tree for a pattern typed in its panel.
int displaysOfSearch(const std::string& pattern) {
    freshBrowser(kDirectory, smallTree());
    showTree();
    tl::ISTILDERELEASED = 1;
    con::headless::loadScript(script({"type " + pattern, "tap 96"}));
    const int before = con::headless::displayCount();
    EXPECT_EQ(con::headless::runProgram(tl::searchOnBackquote), 0);
    return con::headless::displayCount() - before;
}

// The search is animated: each step down is presented. A match six lines down costs five more
// display requests than one on the next line, with the same typing in the panel.
TEST_F(Search, PresentsEveryStep) {
    const int sixSteps = displaysOfSearch("*manual*");
    EXPECT_EQ(position(), (Position{7, 7, 1}));
    const int oneStep = displaysOfSearch("*file2.*");
    EXPECT_EQ(position(), (Position{2, 2, 1}));
    EXPECT_EQ(sixSteps - oneStep, 5);
}

// Any key stops a long search where it stands, and is taken.
TEST_F(Search, AnyKeyStopsTheSearch) {
    std::vector<std::string> tree;
    for (int n = 1; n <= 5000; ++n) tree.push_back(treeFileLine(n, "/home/user/file" + std::to_string(n) + ".txt"));
    freshBrowser(kDirectory, tree);
    showTree();
    // The editor's reads and the search's polls cost a virtual millisecond each; the space comes
    // while the search runs.
    EXPECT_EQ(browse(script({"tap 96", "type *.pdf", "tap 96", "wait 4", "tap 32", "wait 1"})), 3);
    EXPECT_GT(tl::CURRENTLINE, 14);
    EXPECT_LT(tl::CURRENTLINE, 5000);
    EXPECT_EQ(position().row, 14);
    EXPECT_EQ(inverseRows(), std::vector<int>{14});
    EXPECT_EQ(con::typedKey(), "");
}

// In a filtered view the search steps through the filtered lines.
TEST_F(Search, StepsThroughAFilteredView) {
    for (const std::int64_t line : {3, 5, 7}) tl::FILEARRAY_FILTERFASTER.push_back(line);
    tl::FILECOUNT = tl::FILECOUNT_FILTER = 3;
    tl::FILTER_APPLY_FLAG = 1;
    EXPECT_EQ(browse(searchFor("*.txt")), 3);
    EXPECT_EQ(position(), (Position{2, 2, 1}));
    EXPECT_EQ(inverseRows(), std::vector<int>{2});
    EXPECT_EQ(trimmed(con::headless::rowText(2)), " FILE.....  .............12,345  2023_01/Jan-08_17:13:21  notes.txt");
}

// In the file view the subject is the whole line: text, hexadecimal digits and offset.
TEST_F(Search, MatchesTheFileViewsWholeLines) {
    testing_support::TempFolder folder;
    std::string content;
    for (int line = 1; line <= 8; ++line) content += line == 2 ? std::string(62, '.') + "sp" : std::string(64, '.');
    const std::string path = folder.file("eight.bin", content);
    struct Case {
        std::string pattern;
        std::int64_t line;
    };
    for (const Case& c : {Case{"*0000000000000100", 5}, Case{"*SP 2E*", 2}, Case{"*sp", 8}}) {
        SCOPED_TRACE(c.pattern);
        freshBrowser(kDirectory, smallTree());
        showFile(path);
        EXPECT_EQ(browse(searchFor(c.pattern)), 3);
        EXPECT_EQ(tl::CURRENTLINE, c.line);
    }
}

// The cells of columns first to last of a row of a dumped screen ("=== screen" line, the rows,
// "=== end"), without trailing blanks; empty where the screen has no such row or columns.
std::string dumpedCells(const std::string& dump, int row, int first, int last) {
    std::istringstream lines(dump);
    std::string line;
    for (int n = 0; n <= row; ++n) {
        if (!std::getline(lines, line) || line.starts_with("=== end")) return "";
    }
    std::string cells;
    std::size_t at = 0;
    for (int column = 1; column <= last && at < line.size(); ++column) {
        const std::size_t begin = at;
        do ++at;
        while (at < line.size() && (static_cast<unsigned char>(line[at]) & 0xC0) == 0x80);
        if (column >= first) cells += line.substr(begin, at - begin);
    }
    return trimmed(cells);
}

// The panels stand at rows 4 to 10 and columns 3 to 91 at every size; what falls off the screen is
// left out, and the field's text slides left so that its end shows where the field runs past the
// screen. Both panels open, take a long pattern and are edited, with no error dialog at any size
// the settings accept; the filter then shows the one line the pattern matches.
TEST(SearchAndFilterPanels, StayOnTheScreenAtEverySize) {
    const std::string pattern = std::string(70, '*') + "report.txt";
    // Typed one short, mended at its end, then completed at its start: 80 characters.
    const auto editing = [](const std::string& endingKey) {
        return script({"tap " + endingKey, "tap 27", "type " + std::string(69, '*') + "report.txz", "tap 8", "type t",
                       "tap 18176", "type *", "tap 20224", "dump", "tap " + endingKey, kAfterTheEditor});
    };
    struct Case {
        int columns;
        int rows;
        std::string field;  // what row 6 shows of the field, columns 5 to 89, while it is open
    };
    const Case cases[] = {
        {1, 1, ""},
        {4, 5, ""},
        {20, 6, "*****report.txt"},
        {80, 24, std::string(65, '*') + "report.txt"},
        {186, 48, pattern},
        {1024, 512, pattern},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.columns) + "x" + std::to_string(c.rows));
        freshBrowser(kDirectory, smallTree(), c.columns, c.rows);
        std::vector<std::string> dumps;
        con::headless::setScriptOutput([&dumps](std::string_view text) {
            if (text.starts_with("=== screen")) dumps.emplace_back();
            dumps.back() += text;
        });
        EXPECT_EQ(browse(editing("96") + editing("47")), 3);
        EXPECT_TRUE(con::headless::dialogs().empty()) << con::headless::dialogs().front().message;
        ASSERT_EQ(dumps.size(), 2u);
        for (const std::string& dump : dumps) EXPECT_EQ(dumpedCells(dump, 6, 5, 89), c.field);
        EXPECT_EQ(tl::inputLineText, pattern);
        EXPECT_EQ(tl::F3PATTERN, pattern);
        const std::string line = " FILE.....  ..................0  2023_01/Jan-08_17:13:21  report.txt";
        std::string view = trimmed(line.substr(0, static_cast<std::size_t>(c.columns))) + "\n";
        view.resize(view.size() + static_cast<std::size_t>(c.rows - 1), '\n');
        EXPECT_EQ(shownRows(1, c.rows), view);
    }
}

}  // namespace
