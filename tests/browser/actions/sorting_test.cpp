// Sorting the directory view by F1 to F4, pass by pass on the headless console, over folders
// that the tests make: the orders, the exact names, the footer, the marker and when nothing happens.
#include "browser/actions/sorting.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "browser/listing_model.h"
#include "browser/main_loop.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/date_texts.h"
#include "core/number_texts.h"
#include "tests/browser/pass_fixture.h"
#include "tests/support/temp_folder.h"
#include "platform/separators.h"
#include "tests/support/working_folder.h"

namespace {

namespace fs = std::filesystem;
namespace key = con::key;
namespace headless = con::headless;
using testing_support::TempFolder;
using Names = std::vector<std::string>;

constexpr int kColumns = 80;
constexpr int kRows = 12;
constexpr con::KeyCode kFunctionKeys[] = {key::f1, key::f2, key::f3, key::f4};

// What the tests read of an entry on the disk, by its name in the browsed folder, which on Windows
// is the program's own working folder, not the process's.
struct OnDisk {
    bool folder;
    std::int64_t size;
    std::time_t time;
};

OnDisk onDisk(const std::string& name) {
    const std::string path = testing_support::workingFolder() + tl::kSeparator + name;
    struct stat status {};
    EXPECT_EQ(stat(path.c_str(), &status), 0) << "\"" << path << "\"";
    return {S_ISDIR(status.st_mode), status.st_size, status.st_mtime};
}

std::string padded(std::string row) {
    row.resize(kColumns, ' ');
    return row;
}

// The state text at the left of the status row.
std::string stateShown() { return headless::rowText(kRows + 1).substr(0, 46); }
std::string done(const std::string& input) { return "[Status: DONE; LastKeyMouseInput: " + input + ";"; }

class Sorting : public ::testing::Test {
protected:
    void SetUp() override {
        headless::reset({.startTime = std::string(pass_test::kDay) + "12:00:00"});
        tl::resetState();
        con::newScreen(kColumns, kRows + 1);
        tl::XDIMCOL = kColumns;
        tl::YDIMROW = kRows;
        tl::FILEARRAYWINDOW.resize(kRows);
        pool.assign(1 << 20, 0);
        tl::MHANDLEXMM = pool.data();
        tl::POOLTOHOUSEPATHS_MAXSIZE = static_cast<std::int64_t>(pool.size());
        view = root.folder("view");
    }

    void TearDown() override { testing_support::enterFolder(fs::temp_directory_path()); }

    // A file of `size` bytes, or a folder, in the browsed folder, modified at `time`.
    void file(const std::string& name, std::size_t size, const std::string& time) {
        root.file("view/" + name, std::string(size, 'x'));
        root.touch("view/" + name, time);
    }
    void folder(const std::string& name, const std::string& time) {
        root.folder("view/" + name);
        root.touch("view/" + name, time);
    }

    // The browsed folder read and shown from its first line, as start-up leaves it; "." modified
    // at 09:00 on 6 January 2023, ".." at 08:00 on the 5th.
    void load() {
        root.touch("view", "2023-01-06 09:00:00");
        root.touch(".", "2023-01-05 08:00:00");
        tl::PATHTOENGAGE = view + tl::kSeparator;
        testing_support::enterFolder(view);
        tl::directoryRead();
        tl::listingBuild();
        tl::DIRORTREE_FLAG = -1;
        tl::TREEDUMPPOOLFLAG = 1;
        tl::viewReset();
        tl::LASTHIT = static_cast<std::uint64_t>(tl::EPOCHTIME());
    }

    // One pass a second of virtual time.
    void pass() {
        now += 1.0;
        pass_test::passAt(now);
    }

    // The function key of `column` (1 to 4) pressed in one pass and released in the next.
    void sortBy(int column) {
        headless::pressKey(kFunctionKeys[column - 1]);
        pass();
        headless::releaseKey(kFunctionKeys[column - 1]);
        pass();
    }

    std::vector<std::string> lines() const { return tl::FILEARRAY.items(); }
    std::vector<std::string> footerLines() const {
        const std::vector<std::string>& all = tl::FILEARRAY.items();
        return {all.end() - 5, all.end()};
    }

    Names names() const {
        Names all;
        for (std::int64_t k = 1; k <= tl::POSIX_FILEDIRCOUNT; ++k) all.emplace_back(tl::FILENA[k]);
        return all;
    }

    Names namesOfFiles() const {
        Names files;
        for (std::int64_t k = 1; k <= tl::POSIX_FILEDIRCOUNT; ++k) {
            if (tl::FILETY[k] == " FILE.....") files.emplace_back(tl::FILENA[k]);
        }
        return files;
    }

    // Every entry line is 315 characters: the entry's columns where the listing has them, its
    // name padded with blanks to 256 characters, a zero character; and every entry's columns
    // still belong to the name on the disk.
    void expectEntriesWhole() const {
        for (std::int64_t k = 1; k <= tl::POSIX_FILEDIRCOUNT; ++k) {
            const std::string name(tl::FILENA[k]);
            SCOPED_TRACE("entry " + std::to_string(k) + " \"" + name + "\"");
            std::string padded = name;
            padded.resize(256, ' ');
            EXPECT_EQ(tl::FILEARRAY[k],
                      std::string(tl::FILETY[k]) + "  " + std::string(tl::FILESI[k]) + "  " + std::string(tl::FILETM[k]) +
                          "  " + padded + '\0');
            const OnDisk entry = onDisk(name);
            EXPECT_EQ(tl::FILETY[k], entry.folder ? " DIRECTORY" : " FILE.....");
            EXPECT_EQ(tl::FILESI[k], tl::ADDCOMMASPADDEDLEN(entry.size));
        }
    }

    TempFolder root;
    std::string view;
    std::vector<std::uint8_t> pool;
    double now = 0;
};

// ---------------------------------------------------------------------------------------------
// The orders
// ---------------------------------------------------------------------------------------------

// Names below ".", sizes 999 and 1,000, upper before lower case, a name before its extension,
// a month of two digits, and ties broken by the columns after the key.
class SortingAMixedFolder : public Sorting {
protected:
    void SetUp() override {
        Sorting::SetUp();
        folder("sub", "2023-01-04 07:00:00");
        for (const char* name : {" lead", "!bang", "-dash"}) file(name, 1, "2023-01-03 06:00:00");
        file("Zeta", 5, "2022-12-31 23:59:59");
        file("alpha", 5, "2023-02-01 00:00:00");
        file("b999", 999, "2023-10-01 12:00:00");
        file("a1000", 1000, "2023-01-01 00:00:00");
        file("readme", 10, "2023-01-02 00:00:00");
        file("readme.txt", 10, "2023-01-02 00:00:00");
        load();
        footer = footerLines();
    }

    // The folders by size, then time (as they were made), as F1 and F2 order them: their sizes
    // depend on the file system.
    Names foldersBySize() const {
        Names folders = {"sub", "..", "."};
        std::stable_sort(folders.begin(), folders.end(),
                         [](const std::string& a, const std::string& b) { return onDisk(a).size < onDisk(b).size; });
        return folders;
    }

    std::vector<std::string> footer;
};

TEST_F(SortingAMixedFolder, TypeSortsFoldersFirstThenBySizeTimeAndName) {
    sortBy(1);
    Names expected = foldersBySize();
    for (const char* name : {" lead", "!bang", "-dash", "Zeta", "alpha", "readme", "readme.txt", "b999", "a1000"})
        expected.push_back(name);
    EXPECT_EQ(names(), expected);
    expectEntriesWhole();
}

TEST_F(SortingAMixedFolder, SizeSortsSmallestFirstWith999Before1000) {
    sortBy(2);
    EXPECT_EQ(namesOfFiles(), (Names{" lead", "!bang", "-dash", "Zeta", "alpha", "readme", "readme.txt", "b999", "a1000"}));
    // Each folder stands among the files by its size, before a file of the same size.
    const Names all = names();
    for (std::size_t k = 1; k < all.size(); ++k) {
        const OnDisk before = onDisk(all[k - 1]);
        const OnDisk after = onDisk(all[k]);
        EXPECT_TRUE(before.size < after.size || (before.size == after.size && before.folder >= after.folder))
            << "\"" << all[k - 1] << "\" before \"" << all[k] << "\"";
    }
    expectEntriesWhole();
}

TEST_F(SortingAMixedFolder, TimeSortsOldestFirstThenByTypeSizeAndName) {
    sortBy(3);
    EXPECT_EQ(names(), (Names{"Zeta", "a1000", "readme", "readme.txt", " lead", "!bang", "-dash", "sub", "..", ".",
                              "alpha", "b999"}));
    expectEntriesWhole();
}

TEST_F(SortingAMixedFolder, NameSortsByByteValueWithANameBeforeItsLongerForms) {
    sortBy(4);
    EXPECT_EQ(names(), (Names{" lead", "!bang", "-dash", ".", "..", "Zeta", "a1000", "alpha", "b999", "readme",
                              "readme.txt", "sub"}));
    expectEntriesWhole();
}

// The result depends only on the key: a sort after any other sort, or after itself, gives the
// lines of that sort alone, and the footer stays the last five lines as they were.
TEST_F(SortingAMixedFolder, ASortAfterASortGivesTheLinesOfTheLastSortAlone) {
    std::map<int, std::vector<std::string>> alone;
    for (int column = 1; column <= 4; ++column) {
        SetUp();
        sortBy(column);
        alone[column] = lines();
    }
    for (int first = 1; first <= 4; ++first) {
        for (int then = 1; then <= 4; ++then) {
            SCOPED_TRACE("F" + std::to_string(first) + " then F" + std::to_string(then));
            SetUp();
            sortBy(first);
            sortBy(then);
            EXPECT_EQ(lines(), alone[then]);
            EXPECT_EQ(tl::WHICHCOLUMNISSORTED, then);
            EXPECT_EQ(tl::FILECOUNT, 17);
            EXPECT_EQ(footerLines(), footer);
        }
    }
}

// "." and ".." alone: each key sorts them without a fault.
TEST_F(Sorting, AnEmptyFolderSortsItsTwoDotEntries) {
    load();
    const std::vector<std::string> footer = footerLines();
    for (int column = 1; column <= 4; ++column) {
        SCOPED_TRACE("F" + std::to_string(column));
        sortBy(column);
        EXPECT_EQ(tl::POSIX_FILEDIRCOUNT, 2);
        const Names sorted = names();
        EXPECT_TRUE(sorted == (Names{".", ".."}) || sorted == (Names{"..", "."}));
        expectEntriesWhole();
        EXPECT_EQ(footerLines(), footer);
    }
    // By name "." comes first; by time ".." does, being older here.
    sortBy(4);
    EXPECT_EQ(names(), (Names{".", ".."}));
    sortBy(3);
    EXPECT_EQ(names(), (Names{"..", "."}));
}

// ---------------------------------------------------------------------------------------------
// Exact names
// ---------------------------------------------------------------------------------------------

// Windows names cannot end in blanks.
#ifndef _WIN32

// Names that differ only in blanks at their end have the same name field; each entry keeps its
// own name, type and size, so it can still be entered or opened. "same", "same " and "same  "
// have records equal byte for byte.
TEST_F(Sorting, NamesEndingInBlanksStayExactAfterEverySort) {
    for (const char* name : {"same", "same ", "same  "}) file(name, 3, "2023-01-02 00:00:00");
    file("x", 7, "2023-01-02 00:00:00");
    folder("x ", "2023-01-02 00:00:00");
    file("tail ", 12, "2023-01-03 00:00:00");
    load();
    Names before = names();
    std::sort(before.begin(), before.end());
    for (int column : {4, 1, 2, 3, 4}) {
        SCOPED_TRACE("F" + std::to_string(column));
        sortBy(column);
        Names after = names();
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
        expectEntriesWhole();
    }
    // By name the padding breaks no tie: the folder "x " comes before the file "x" by its type,
    // since their name fields are equal.
    const Names sorted = names();
    const auto x = std::find(sorted.begin(), sorted.end(), "x ") - sorted.begin();
    EXPECT_EQ(sorted[x + 1], "x");
}

#endif

// A line that shows its name cut keeps its entry's whole name beside the listing (on Windows
// only, where a name may pass 255 bytes): every sort carries the whole names along with their
// lines, and lines without one get none. Here two lines of short names stand for cut ones.
TEST_F(Sorting, TheWholeNamesOfCutLinesFollowTheirLinesThroughEverySort) {
    file("b", 30, "2023-01-01 00:00:00");
    file("c", 10, "2023-01-03 00:00:00");
    file("a", 20, "2023-01-02 00:00:00");
    folder("d", "2023-01-04 00:00:00");
    load();
    const std::map<std::string, std::string> wholeOf = {{"c", "c and the rest of its name"}, {"d", "d and the rest of its name"}};
    for (std::int64_t k = 1; k <= tl::POSIX_FILEDIRCOUNT; ++k) {
        const auto whole = wholeOf.find(std::string(tl::FILENA[k]));
        if (whole != wholeOf.end()) tl::wholeNamesOfCutLines[k] = whole->second;
    }
    for (int column : {1, 2, 3, 4, 2}) {
        SCOPED_TRACE("F" + std::to_string(column));
        sortBy(column);
        std::map<std::string, std::string> shown;
        for (const auto& [line, whole] : tl::wholeNamesOfCutLines) shown[std::string(tl::FILENA[line])] = whole;
        EXPECT_EQ(shown, wholeOf);
    }
}

// ---------------------------------------------------------------------------------------------
// The step: statuses, marker, the view from its first line
// ---------------------------------------------------------------------------------------------

TEST_F(Sorting, ASortShowsBusyThenDoneAndTheViewFromItsFirstLineWithTheColumnMarked) {
    file("b999", 999, "2023-01-07 10:00:00");
    file("a1000", 1000, "2023-01-07 10:00:00");
    file("Zeta", 5, "2023-01-07 10:00:00");
    load();
    // The cursor line down on line 3 of the view, the user idle for a while.
    tl::CRY = tl::CRYOLD = tl::CURRENTLINE = 3;
    tl::CRX = 7;
    pass_test::idleSince(500);

    headless::pressKey(key::f4);
    pass();
    headless::releaseKey(key::f4);
    now += 1.0;
    pass_test::clockAt(now);
    const long double start = headless::clockSeconds();
    tl::mainLoopPass();
    EXPECT_NEAR(static_cast<double>(headless::clockSeconds() - start), 0.5, 1e-6) << "the busy status's pause";
    EXPECT_EQ(tl::ISF4RELEASED_FLAG, 0);
    EXPECT_EQ(tl::WHICHCOLUMNISSORTED, 4);
    EXPECT_EQ(tl::STEPPING, 10);
    EXPECT_EQ(tl::LASTHIT, static_cast<std::uint64_t>(tl::EPOCHTIME()));
    EXPECT_EQ(tl::CURRENTLINE, 1);
    EXPECT_EQ(tl::CRY, 1);
    EXPECT_EQ(tl::CRX, 1);
    EXPECT_EQ(tl::CRYOLD, 1);
    EXPECT_EQ(tl::CRXOLD, 1);
    EXPECT_EQ(tl::FILE_FRAME_Y, 1);
    EXPECT_EQ(tl::FILE_FRAME_X, 1);
    EXPECT_EQ(headless::paletteDump().substr(0, 30), "=== palette\n0 000000\n1 944000\n") << "the scheme is back";
    pass();

    // The sizes of the two folders depend on the file system.
    const auto folderRow = [](const std::string& name, const std::string& stamp) {
        return padded(" DIRECTORY  " + tl::ADDCOMMASPADDEDLEN(onDisk(name).size) + "  " + stamp + "  " + name);
    };
    const std::string total = tl::ADDCOMMASPADDEDLEN(onDisk(".").size + onDisk("..").size + 999 + 1000 + 5);
    const std::vector<std::string> screen = {
        folderRow(".", "2023_01/Jan-06_09:00:00"),
        folderRow("..", "2023_01/Jan-05_08:00:00"),
        padded(" FILE.....  ..................5  2023_01/Jan-07_10:00:00  Zeta"),
        padded(" FILE.....  ..............1,000  2023_01/Jan-07_10:00:00  a1000"),
        padded(" FILE.....  ................999  2023_01/Jan-07_10:00:00  b999"),
        padded(""),
        padded("Path:        " + view + tl::kSeparator),
        padded("Directories: ..................2"),
        padded("Files:       ..................3"),
        padded("TotalSize:   " + total),
        padded(""),
        padded(""),
        pass_test::withReadout(padded(done("F4 released")), "Offset: 010%; Line: 01]"),
    };
    // The cursor line in the inverse colours, its name column in colour 11; the other rows plain.
    const std::string plainFg(kColumns, '3');
    const std::string plainBg(kColumns, '0');
    std::string expected = "=== screen 80x13\n";
    for (std::size_t row = 0; row < screen.size(); ++row) {
        std::string fg = plainFg;
        std::string bg = plainBg;
        if (row == 0) {
            fg = std::string(58, '0') + std::string(kColumns - 58, 'B');
            bg = std::string(kColumns, '3');
        } else if (row == screen.size() - 1) {
            fg = std::string(kColumns, '9');
        }
        expected += screen[row] + "\nfg " + fg + "\nbg " + bg + "\n";
    }
    EXPECT_EQ(headless::screenDump(true), expected + "=== end\n");
}

// The marker covers the sorted column of the cursor line: type, size, time or the name to the
// window's right edge.
TEST_F(Sorting, TheCursorLineMarksTheColumnOfTheLastSort) {
    file("a", 1, "2023-01-07 10:00:00");
    load();
    const std::string inverse(kColumns, '0');
    const std::vector<std::string> marks = {
        std::string(10, 'B') + std::string(70, '0'),
        std::string(12, '0') + std::string(19, 'B') + std::string(49, '0'),
        std::string(33, '0') + std::string(23, 'B') + std::string(24, '0'),
        std::string(58, '0') + std::string(22, 'B'),
    };
    for (int column = 1; column <= 4; ++column) {
        sortBy(column);
        pass();
        const std::string dump = headless::screenDump(true);
        const std::size_t fg = dump.find("\nfg ") + 4;
        EXPECT_EQ(dump.substr(fg, kColumns), marks[column - 1]) << "F" << column;
    }
}

// F1 and F3 released in one pass: the F1 block, then the F3 block.
TEST_F(SortingAMixedFolder, F1AndF3InOnePassEndSortedByTime) {
    sortBy(3);
    const std::vector<std::string> byTime = lines();
    SetUp();
    headless::pressKey(key::f1);
    headless::pressKey(key::f3);
    pass();
    headless::releaseKey(key::f1);
    headless::releaseKey(key::f3);
    now += 1.0;
    pass_test::clockAt(now);
    const long double start = headless::clockSeconds();
    tl::mainLoopPass();
    EXPECT_NEAR(static_cast<double>(headless::clockSeconds() - start), 1.0, 1e-6) << "two busy statuses";
    EXPECT_EQ(lines(), byTime);
    EXPECT_EQ(tl::WHICHCOLUMNISSORTED, 3);
    EXPECT_EQ(tl::ISF1RELEASED_FLAG, 0);
    EXPECT_EQ(tl::ISF3RELEASED_FLAG, 0);
    EXPECT_EQ(stateShown(), done("F3 released"));
}

// The side panel and the scroll strip set the same flag earlier in the pass: the status names
// the key whatever set it.
TEST_F(Sorting, AFlagSetEarlierInThePassSortsWithTheKeysStatus) {
    file("b", 2, "2023-01-07 10:00:00");
    file("a", 1, "2023-01-07 10:00:00");
    load();
    tl::ISF2RELEASED_FLAG = 1;
    tl::sortOnFunctionKeys();
    EXPECT_EQ(tl::ISF2RELEASED_FLAG, 0);
    EXPECT_EQ(namesOfFiles(), (Names{"a", "b"}));
    EXPECT_EQ(stateShown(), done("F2 released"));
}

// ---------------------------------------------------------------------------------------------
// When nothing happens
// ---------------------------------------------------------------------------------------------

struct Situation {
    const char* what;
    con::KeyCode functionKey;
    std::vector<con::KeyCode> held;  // pressed before the function key, released after
    std::int64_t filter;            // FILTER_APPLY_FLAG
    std::int64_t dirOrTree;         // DIRORTREE_FLAG
    std::int64_t filesTree;         // TREEDUMPPOOLFLAG
    bool sorts;
};

TEST_F(SortingAMixedFolder, OnlyTheDirectoryViewWithoutAFilterAndWithoutAltIsSorted) {
    const std::vector<Situation> situations = {
        {"left Alt with F2", key::f2, {key::leftAlt}, 0, -1, 1, false},
        {"right Alt with F2", key::f2, {key::rightAlt}, 0, -1, 1, false},
        {"left Alt with F4", key::f4, {key::leftAlt}, 0, -1, 1, false},
        {"F1 under a filter", key::f1, {}, 1, -1, 1, false},
        {"F4 in the tree of files", key::f4, {}, 0, 0, 1, false},
        {"F2 in the file view", key::f2, {}, 0, 0, 0, false},
        {"right Shift with F3", key::f3, {key::rightShift}, 0, -1, 1, true},
        {"left Shift with F1", key::f1, {key::leftShift}, 0, -1, 1, true},
        {"left Ctrl with F4", key::f4, {key::leftCtrl}, 0, -1, 1, true},
    };
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.what);
        SetUp();
        tl::FILTER_APPLY_FLAG = s.filter;
        tl::DIRORTREE_FLAG = s.dirOrTree;
        tl::TREEDUMPPOOLFLAG = s.filesTree;
        tl::CURRENTLINE = 2;
        const std::vector<std::string> before = lines();
        for (const con::KeyCode k : s.held) headless::pressKey(k);
        headless::pressKey(s.functionKey);
        pass();
        headless::releaseKey(s.functionKey);
        const std::string stateBefore = stateShown();
        now += 1.0;
        pass_test::clockAt(now);
        const long double start = headless::clockSeconds();
        tl::mainLoopPass();
        const int column = static_cast<int>(std::find(std::begin(kFunctionKeys), std::end(kFunctionKeys), s.functionKey) -
                                            std::begin(kFunctionKeys)) + 1;
        std::int64_t* const flags[] = {&tl::ISF1RELEASED_FLAG, &tl::ISF2RELEASED_FLAG, &tl::ISF3RELEASED_FLAG,
                                       &tl::ISF4RELEASED_FLAG};
        if (s.sorts) {
            EXPECT_NE(lines(), before);
            EXPECT_EQ(tl::WHICHCOLUMNISSORTED, column);
            EXPECT_EQ(*flags[column - 1], 0);
            EXPECT_EQ(tl::CURRENTLINE, 1);
        } else {
            EXPECT_EQ(lines(), before);
            EXPECT_EQ(tl::WHICHCOLUMNISSORTED, 0);
            EXPECT_EQ(tl::CURRENTLINE, 2);
            EXPECT_LT(static_cast<double>(headless::clockSeconds() - start), 0.5) << "no busy status";
            EXPECT_EQ(stateShown(), stateBefore);
            // The flag is left for the next pass's release detection, which clears it.
            EXPECT_EQ(*flags[column - 1], 1);
            pass();
            EXPECT_EQ(*flags[column - 1], 0);
            EXPECT_EQ(lines(), before);
        }
        for (const con::KeyCode k : s.held) headless::releaseKey(k);
    }
}

// Left Shift with F3 is the clipboard search, and left Alt with F3 the search for the last
// pattern: each waits in its pass for F3 to be let go, and that release sorts nothing, whether the
// modifier is let go a second later or at once (seen a pass later, the release would otherwise
// find it up). The cursor stays on the line the search found.
TEST_F(SortingAMixedFolder, TheReleaseOfF3ThatEndsASearchSortsNothing) {
    const std::vector<std::string> before = lines();
    const auto files = std::find_if(before.begin(), before.end(), [](const std::string& line) { return line.starts_with("Files:"); });
    for (const std::string modifier : {"100304", "100308"}) {
        for (const std::string pause : {"wait 1\n", ""}) {
            SCOPED_TRACE(modifier + " " + pause);
            SetUp();
            tl::CURRENTWORD = "Files:";
            headless::loadScript("clipboard Files:\ndown " + modifier + "\ndown 15616\nup 15616\n" + pause + "up " + modifier + "\n");
            EXPECT_EQ(headless::runProgram([] {
                          for (;;) tl::mainLoopPass();
                      }),
                      3);
            EXPECT_EQ(lines(), before);
            EXPECT_EQ(tl::WHICHCOLUMNISSORTED, 0);
            EXPECT_EQ(tl::CURRENTLINE, files - before.begin() + 1);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Failures
// ---------------------------------------------------------------------------------------------

// With fewer than two entries the statuses and the marker show, and nothing else changes.
TEST_F(Sorting, FewerThanTwoEntriesShowTheStatusesAndTheMarkerButSortNothing) {
    struct Case {
        const char* what;
        std::int64_t poolSize;
        std::int64_t entries;
    };
    for (const Case& c : {Case{"a pool with room for no record", 289, 0}, Case{"a pool with room for one record", 289 + 1, 1}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        file("a", 1, "2023-01-07 10:00:00");
        tl::POOLTOHOUSEPATHS_MAXSIZE = c.poolSize;
        load();
        ASSERT_EQ(tl::POSIX_FILEDIRCOUNT, c.entries);
        tl::CURRENTLINE = tl::CRY = tl::CRYOLD = 2;
        const std::vector<std::string> before = lines();
        sortBy(4);
        EXPECT_EQ(lines(), before);
        EXPECT_EQ(tl::WHICHCOLUMNISSORTED, 4);
        EXPECT_EQ(tl::CURRENTLINE, 2);
        EXPECT_EQ(tl::CRY, 2);
        EXPECT_EQ(stateShown(), done("F4 released"));
    }
}

// A sort block that cannot be made: the console's error dialog; on "continue" the view stays as
// it was, sorted by the column it was sorted by, with the done status; on "end" the program ends.
TEST_F(SortingAMixedFolder, ABlockThatCannotBeMadeLeavesTheViewAsItWas) {
    sortBy(2);
    const std::vector<std::string> bySize = lines();
    tl::CURRENTLINE = tl::CRY = tl::CRYOLD = 3;
    headless::refuseMemoryAbove(12 * 315 - 1);
    sortBy(4);
    ASSERT_EQ(headless::dialogs().size(), 1u);
    EXPECT_EQ(headless::dialogs()[0].message, "Out of memory: no memory block to sort 12 entries");
    EXPECT_EQ(lines(), bySize);
    EXPECT_EQ(tl::WHICHCOLUMNISSORTED, 2);
    EXPECT_EQ(tl::CURRENTLINE, 3);
    EXPECT_EQ(stateShown(), done("F4 released"));
    EXPECT_EQ(headless::paletteDump().substr(0, 30), "=== palette\n0 000000\n1 944000\n");

    headless::answerNextDialog(headless::Answer::End);
    headless::pressKey(key::f4);
    pass();
    headless::releaseKey(key::f4);
    EXPECT_THROW(pass(), headless::ProgramEnd);
    EXPECT_EQ(lines(), bySize);
}

}  // namespace
