// The file-type tally over tree lines that the walkers wrote for small fixture trees: counts and
// byte totals per pattern, files whose length must come from their status alone, and lines that
// hold no file.
#include "core/file_type_tally.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "core/tree_walkers.h"
#include "tests/core/fixture_folders.h"
#include "tests/support/file_override.h"
#include "tests/support/folder_chain.h"
#include "tests/support/temp_folder.h"
#include "tests/support/working_folder.h"

namespace tl {

bool operator==(const FileTypeTally& a, const FileTypeTally& b) { return a.files == b.files && a.bytes == b.bytes; }
std::ostream& operator<<(std::ostream& out, const FileTypeTally& t) {
    return out << t.files << " files in " << t.bytes << " bytes";
}

namespace {

using testing_support::TempFolder;

// The lines of one walk of the tree of files (or of folders) below start, as the browser keeps
// them: each with its zero byte.
std::vector<std::string> treeLines(const std::string& start, bool folders = false) {
    std::vector<std::uint8_t> pool(1 << 20);
    const std::int64_t capacity = static_cast<std::int64_t>(pool.size());
    std::int64_t count = 0, used = 0;
    if (folders) {
        treedumpPOOL_DIRonly(start.c_str(), 0, 0, count, pool.data(), capacity, used);
    } else {
        treedumpPOOL(start.c_str(), 0, 0, count, pool.data(), capacity, used);
    }
    std::vector<std::string> lines;
    const auto* text = reinterpret_cast<const char*>(pool.data());
    for (std::int64_t at = 0; at < used;) {
        const std::string line(text + at);
        lines.push_back(line + '\0');
        at += static_cast<std::int64_t>(line.size()) + 1;
    }
    return lines;
}

std::vector<FileTypeTally> tally(const std::vector<std::string>& lines, const std::vector<std::string>& patterns) {
    std::vector<FileTypeTally> tallies(patterns.size(), FileTypeTally{99, 99});
    OneBasedLines treeLines;
    treeLines.assign(lines);
    tallyFileTypes(treeLines, patterns, tallies);
    return tallies;
}

TEST(FileTypeTally, CountsTheWholePathsThatEachPatternMatchesAndAddsTheirLengths) {
    TempFolder tree;
    tree.file("report.pdf", "123");
    tree.file("sub/SCAN.PDF", "12345");
    tree.file("sub/deeper/notes.pdf.txt", "1234567");
    tree.file("sub/page.htm", "12");
    tree.file("main.h", "1");
    tree.file("pdf", "1234");
    const std::vector<std::string> patterns = {"*.PDF", "*.TXT", "*.H", "*.HTM", "*.HTML", "*.MP3"};

    EXPECT_EQ(tally(treeLines(tree.path()), patterns),
              (std::vector<FileTypeTally>{{2, 8}, {1, 7}, {1, 1}, {1, 2}, {0, 0}, {0, 0}}));
}

TEST(FileTypeTally, APathThatTwoPatternsMatchCountsForBoth) {
    TempFolder tree;
    tree.file("a.tar.gz", "12");
    EXPECT_EQ(tally(treeLines(tree.path()), {"*.GZ", "*.TAR*", "*.TAR"}),
              (std::vector<FileTypeTally>{{1, 2}, {1, 2}, {0, 0}}));
}

// Named pipes, permission bits that bind the superuser and paths past the system's length are
// POSIX systems' alone.
#ifndef _WIN32

// A file whose path is longer than the system looks up at once gives its length all the same.
TEST(FileTypeTally, AFilePastTheSystemsPathLengthGivesItsLength) {
    TempFolder tree;
    tree.file("near.pdf", std::string(500, 'n'));
    const std::string deepest = testing_support::folderChain(tree.folder("deep"), 24, 200);
    ASSERT_GT(deepest.size(), 4800u);
    const std::string previous = testing_support::workingFolder();
    testing_support::enterFolder(deepest);
    std::FILE* far = std::fopen("far.pdf", "wb");
    ASSERT_NE(far, nullptr);
    std::fputs(std::string(1000, 'f').c_str(), far);
    std::fclose(far);
    testing_support::enterFolder(previous);

    EXPECT_EQ(tally(treeLines(tree.path()), {"*.PDF"}), (std::vector<FileTypeTally>{{2, 1500}}));
    testing_support::removeTree(tree / "deep");
}

// A named pipe opened for its length would wait for a writer for ever; its status says it holds
// nothing, and it counts as a file of that name.
TEST(FileTypeTally, ANamedPipeCountsWithoutBeingOpened) {
    TempFolder tree;
    testing_fixtures::namedPipe(tree / "song.mp3");
    tree.file("tune.mp3", "1234");
    EXPECT_EQ(tally(treeLines(tree.path()), {"*.MP3"}), (std::vector<FileTypeTally>{{2, 4}}));
}

// Permission bits bind here as for any user: the file cannot be opened, yet its length counts.
TEST(FileTypeTally, AFileWithoutReadPermissionStillGivesItsLength) {
    TempFolder tree;
    const std::string locked = tree.file("locked.pdf", "123456");
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    const testing_support::WithoutFileOverride asAnyUser;
    ASSERT_EQ(open(locked.c_str(), O_RDONLY), -1) << "the fixture file must not be readable";

    EXPECT_EQ(tally(treeLines(tree.path()), {"*.PDF"}), (std::vector<FileTypeTally>{{1, 6}}));
}

TEST(FileTypeTally, APathWithoutALengthCountsWithNoBytes) {
    TempFolder tree;
    const std::string gone = tree.file("gone.pdf", "123");
    tree.file("kept.pdf", "12");
    const std::string folder = tree.folder("locked.pdf");  // unreadable, so a leaf of the tree
    tree.file("locked.pdf/inside.pdf", "1234");
    ASSERT_EQ(chmod(folder.c_str(), 0), 0);
    std::vector<std::string> lines;
    {
        const testing_support::WithoutFileOverride asAnyUser;
        lines = treeLines(tree.path());
    }
    ASSERT_EQ(std::remove(gone.c_str()), 0);

    EXPECT_EQ(tally(lines, {"*.PDF"}), (std::vector<FileTypeTally>{{3, 2}}));
}

#endif

// Folder lines end with the separator, which no file pattern ends with; a folder named like a
// file is no match either.
TEST(FileTypeTally, TheTreeOfFoldersMatchesNothing) {
    TempFolder tree;
    tree.file("docs.pdf/a.pdf", "123");
#ifdef _WIN32
    tree.file("x_y/b.txt", "12");  // no colon in a Windows name; the drive's starts every line
#else
    tree.file("x:y/b.txt", "12");
#endif
    EXPECT_EQ(tally(treeLines(tree.path(), true), {"*.PDF", "*.TXT", "*"}),
              (std::vector<FileTypeTally>{{0, 0}, {0, 0}, {3, 0}}));
}

TEST(FileTypeTally, WhereTheLinePathBegins) {
    struct Case {
        std::string line;
        std::string path;
    };
    const Case cases[] = {
        {"000,000,000,000,003  [B]  2023_01/Jan-08_17:13:21  /tmp/t/a.pdf" + std::string(1, '\0'), "/tmp/t/a.pdf"},
        {"/tmp/t/sub/" + std::string(1, '\0'), "sub/"},
        {"/tmp/t:x/sub/deeper/" + std::string(1, '\0'), "eeper/"},
        {" Empty List", "List"},
        {"short", ""},
        {"ab:", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(treeLinePath(c.line), c.path) << c.line;
}

}  // namespace
}  // namespace tl
