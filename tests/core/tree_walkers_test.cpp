// The tree walkers: their lines, counters and order on small fixture trees; unreadable folders,
// links, cycles, the root folder, the pool's overflow, few descriptors, deep trees and long paths,
// and folders renamed or removed while the walk is below them.

#include "core/tree_walkers.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/tree_walk.h"
#include "platform/system.h"
#include "tests/core/fixture_folders.h"
#include "tests/support/file_override.h"
#include "tests/support/folder_chain.h"
#include "tests/support/temp_folder.h"

namespace tl {
namespace {

using testing_fixtures::FixedZone;
using testing_fixtures::yieldOrder;

struct Counts {
    std::int64_t entries = 0;
    std::int64_t folders = 0;
    std::int64_t files = 0;
    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& c) {
    return out << "entries " << c.entries << ", folders " << c.folders << ", files " << c.files;
}

std::string consoleWalk(const std::string& path, std::int32_t separatorFlag, Counts& counts) {
    ::testing::internal::CaptureStdout();
    treedumpMORE(path.c_str(), 0, separatorFlag, counts.entries, counts.folders, counts.files);
    return ::testing::internal::GetCapturedStdout();
}

struct Pool {
    explicit Pool(std::int64_t size) : bytes(static_cast<std::size_t>(size)), capacity(size) {}

    // The used part cut after each zero byte, the zeros dropped.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::string line;
        for (std::int64_t i = 0; i < used; ++i) {
            if (bytes[static_cast<std::size_t>(i)] == 0) {
                result.push_back(line);
                line.clear();
            } else {
                line += static_cast<char>(bytes[static_cast<std::size_t>(i)]);
            }
        }
        EXPECT_TRUE(line.empty()) << "the used part ends inside a line";
        return result;
    }

    std::vector<std::uint8_t> bytes;
    std::int64_t capacity;
    std::int64_t used = 0;
    std::int64_t count = 0;
};

enum class Writer { Files, Folders, Paths };

Pool poolWalk(Writer writer, const std::string& path, std::int32_t separatorFlag, std::int64_t capacity = 1 << 20) {
    Pool pool(capacity);
    switch (writer) {
    case Writer::Files:
        treedumpPOOL(path.c_str(), 0, separatorFlag, pool.count, pool.bytes.data(), pool.capacity, pool.used);
        break;
    case Writer::Folders:
        treedumpPOOL_DIRonly(path.c_str(), 0, separatorFlag, pool.count, pool.bytes.data(), pool.capacity, pool.used);
        break;
    case Writer::Paths:
        treedumpPOOL_FILonly(path.c_str(), 0, separatorFlag, pool.count, pool.bytes.data(), pool.capacity, pool.used);
        break;
    }
    return pool;
}

std::int64_t countingWalk(const std::string& path) {
    std::int64_t entries = 0;
    treedump(path.c_str(), 0, 0, entries);
    return entries;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class TreeWalkers : public ::testing::Test {
protected:
    // S holds a file a of 1234 bytes and an empty folder s.
    std::string smallFolder() {
        const std::string start = fixture.folder("S");
        fixture.file("S/a", std::string(1234, 'x'));
        fixture.folder("S/s");
        fixture.touch("S/a", "2023-01-08 17:13:21");
        return start;
    }

    FixedZone zone;
    testing_support::TempFolder fixture;
};

TEST_F(TreeWalkers, SmallFolderOnStandardOutput) {
    const std::string start = smallFolder();
    for (const std::int32_t flag : {0, -1}) {
        const std::string separator = flag == 0 ? "/" : "\\";
        std::string expected = "FLDR:" + start + separator + "\n";
        for (const std::string& name : yieldOrder(start, false)) {
            expected += name == "a" ? "FILE:" + start + separator + "a\n" : "FLDR:" + start + separator + "s" + separator + "\n";
        }
        Counts counts;
        EXPECT_EQ(consoleWalk(start, flag, counts), expected);
        EXPECT_EQ(counts, (Counts{2, 2, 1}));
    }
}

TEST_F(TreeWalkers, SmallFolderInThePool) {
    const std::string start = smallFolder();
    for (const std::int32_t flag : {0, -1}) {
        const std::string separator = flag == 0 ? "/" : "\\";
        const std::string fileLine = "000,000,000,001,234 [KB]  2023_01/Jan-08_17:13:21  " + start + separator + "a";

        const Pool files = poolWalk(Writer::Files, start, flag);
        EXPECT_EQ(files.lines(), std::vector<std::string>{fileLine});
        EXPECT_EQ(files.count, 1);
        EXPECT_EQ(files.used, static_cast<std::int64_t>(fileLine.size()) + 1);

        const Pool folders = poolWalk(Writer::Folders, start, flag);
        EXPECT_EQ(folders.lines(), (std::vector<std::string>{start + separator, start + separator + "s" + separator}));
        EXPECT_EQ(folders.count, 2);

        const Pool paths = poolWalk(Writer::Paths, start, flag);
        EXPECT_EQ(paths.lines(), std::vector<std::string>{start + separator + "a"});
        EXPECT_EQ(paths.count, 1);
    }
    EXPECT_EQ(countingWalk(start), 2);
}

TEST_F(TreeWalkers, UnitTagLabelsTheSizesDigitCount) {
    struct Case {
        long long size;
        const char* sizeAndTag;
    };
    const Case cases[] = {
        {0, "000,000,000,000,000  [B]"},
        {999, "000,000,000,000,999  [B]"},
        {1000, "000,000,000,001,000 [KB]"},
        {999999, "000,000,000,999,999 [KB]"},
        {1000000, "000,000,001,000,000 [MB]"},
        {999999999, "000,000,999,999,999 [MB]"},
        {1000000000, "000,001,000,000,000 [GB]"},
        {999999999999, "000,999,999,999,999 [GB]"},
        {1000000000000, "001,000,000,000,000 [TB]"},
    };
    const std::string start = fixture.folder("sizes");
    for (const Case& c : cases) {
        const std::string name = "sizes/" + std::to_string(c.size);
        testing_fixtures::sizedFile(fixture.file(name), c.size);
        fixture.touch(name, "2024-02-29 23:59:59");
    }
    const Pool pool = poolWalk(Writer::Files, start, 0);
    EXPECT_EQ(pool.count, 9);
    for (const Case& c : cases) {
        const std::string line = std::string(c.sizeAndTag) + "  2024_02/Feb-29_23:59:59  " + start + "/" + std::to_string(c.size);
        EXPECT_TRUE(contains(pool.lines(), line)) << line;
    }
}

// The size column and unit tag of a tree line, for sizes below 10^15.
std::string sizeAndTag(long long size) {
    const std::string digits = std::to_string(size);
    const std::string padded = std::string(15 - digits.size(), '0') + digits;
    std::string field;
    for (std::size_t group = 0; group < 15; group += 3) field += (group > 0 ? "," : "") + padded.substr(group, 3);
    const char* tags[] = {" [B]", "[KB]", "[MB]", "[GB]", "[TB]"};
    return field + " " + tags[std::min<std::size_t>((digits.size() - 1) / 3, 4)];
}

// Statuses are taken side by side while the walk goes on; every line must still carry its own
// file's size, across folders large and small, nested, and across overflows of the pool.
TEST_F(TreeWalkers, EveryLineCarriesItsOwnFilesStatus) {
    const std::string start = fixture.folder("T");
    long long size = 0;
    std::vector<std::string> expected;
    for (const auto& [folder, files] : std::vector<std::pair<std::string, int>>{
             {"T", 40}, {"T/a", 700}, {"T/a/x", 3}, {"T/b", 1}, {"T/b/y/z", 300}, {"T/c", 90}}) {
        if (folder != "T") fixture.folder(folder);
        for (int i = 0; i < files; ++i, ++size) {
            const std::string name = folder + "/" + std::to_string(size);
            testing_fixtures::sizedFile(fixture.file(name), size);
            fixture.touch(name, "2024-02-29 23:59:59");
        }
    }
    const auto checkLines = [&](const Pool& pool) {
        for (const std::string& line : pool.lines()) {
            const std::string name = line.substr(line.find_last_of('/') + 1);
            EXPECT_EQ(line.substr(0, 51), sizeAndTag(std::stoll(name)) + "  2024_02/Feb-29_23:59:59  ") << line;
        }
    };
    const Pool whole = poolWalk(Writer::Files, start, 0);
    EXPECT_EQ(whole.count, size);
    EXPECT_EQ(static_cast<long long>(whole.lines().size()), size);
    checkLines(whole);
    // A pool of about 100 lines overflows about ten times.
    const Pool overflowing = poolWalk(Writer::Files, start, 0, 100 * 80);
    EXPECT_EQ(overflowing.count, size);
    EXPECT_FALSE(overflowing.lines().empty());
    checkLines(overflowing);
}

// Permission bits and symbolic links are POSIX systems' alone.
#ifndef _WIN32

TEST_F(TreeWalkers, UnreadableSubFolderIsALeaf) {
    const std::string start = fixture.folder("S");
    const std::string locked = fixture.folder("S/locked");
    fixture.file("S/locked/inside", "x");
    fixture.touch("S/locked", "2022-07-04 10:00:00");
    struct stat status;
    ASSERT_EQ(stat(locked.c_str(), &status), 0);
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    const testing_support::WithoutFileOverride asAnyUser;

    Counts counts;
    EXPECT_EQ(consoleWalk(start, 0, counts), "FLDR:" + start + "/\nFILE:" + locked + "\n");
    EXPECT_EQ(counts, (Counts{1, 1, 1}));

    const Pool files = poolWalk(Writer::Files, start, 0);
    EXPECT_EQ(files.lines(), std::vector<std::string>{sizeAndTag(status.st_size) + "  2022_07/Jul-04_10:00:00  " + locked});

    EXPECT_EQ(poolWalk(Writer::Folders, start, 0).lines(), std::vector<std::string>{start + "/"});
    EXPECT_EQ(poolWalk(Writer::Paths, start, 0).lines(), std::vector<std::string>{locked});
}

TEST_F(TreeWalkers, LinkToASubFolderIsWalkedLikeIt) {
    const std::string start = fixture.folder("S");
    fixture.file("S/s/x", "12345");
    fixture.link("S/l", "s");
    const std::vector<std::string> paths = poolWalk(Writer::Paths, start, 0).lines();
    EXPECT_TRUE(contains(paths, start + "/s/x"));
    EXPECT_TRUE(contains(paths, start + "/l/x"));
    EXPECT_EQ(paths.size(), 2u);
    const std::vector<std::string> folders = poolWalk(Writer::Folders, start, 0).lines();
    EXPECT_EQ(folders.size(), 3u);
    EXPECT_TRUE(contains(folders, start + "/l/"));
    Counts counts;
    consoleWalk(start, 0, counts);
    EXPECT_EQ(counts, (Counts{4, 3, 2}));
}

TEST_F(TreeWalkers, LinkBackToAnAncestorIsALeaf) {
    const std::string start = fixture.folder("S");
    fixture.folder("S/s");
    fixture.link("S/s/up", "..");
    fixture.link("S/self", ".");
    fixture.touch("S", "2021-05-06 07:08:09");
    struct stat status;
    ASSERT_EQ(stat(start.c_str(), &status), 0);

    Counts counts;
    const std::string output = consoleWalk(start, 0, counts);
    EXPECT_EQ(counts, (Counts{3, 2, 2}));
    EXPECT_NE(output.find("FILE:" + start + "/s/up\n"), std::string::npos);
    EXPECT_NE(output.find("FILE:" + start + "/self\n"), std::string::npos);

    const Pool files = poolWalk(Writer::Files, start, 0);
    ASSERT_EQ(files.lines().size(), 2u);
    for (const std::string& line : files.lines()) {
        EXPECT_EQ(line.substr(26, 23), "2021_05/May-06_07:08:09") << line;  // the start folder's own status
    }
    EXPECT_EQ(poolWalk(Writer::Folders, start, 0).lines(), (std::vector<std::string>{start + "/", start + "/s/"}));
    EXPECT_EQ(countingWalk(start), 3);
}

#endif

TEST_F(TreeWalkers, EmptyStartFolder) {
    const std::string start = fixture.folder("E");
    Counts counts;
    EXPECT_EQ(consoleWalk(start, 0, counts), "FLDR:" + start + "/\n");
    EXPECT_EQ(counts, (Counts{0, 1, 0}));
    const Pool files = poolWalk(Writer::Files, start, 0);
    EXPECT_EQ(files.used, 0);
    EXPECT_EQ(files.count, 0);
    EXPECT_EQ(poolWalk(Writer::Folders, start, 0).lines(), std::vector<std::string>{start + "/"});
    EXPECT_EQ(poolWalk(Writer::Paths, start, 0).used, 0);
    EXPECT_EQ(countingWalk(start), 0);
}

TEST_F(TreeWalkers, StartPathThatDoesNotOpen) {
    const std::string plain = fixture.file("plain", "abc");
    fixture.touch("plain", "2020-02-02 02:02:02");
    const std::string missing = fixture / "missing";
    for (const std::string& path : {plain, missing}) {
        Counts counts;
        EXPECT_EQ(consoleWalk(path, 0, counts), "FILE:" + path + "\n");
        EXPECT_EQ(counts, (Counts{0, 0, 1}));
        EXPECT_EQ(poolWalk(Writer::Folders, path, 0).used, 0);
        EXPECT_EQ(poolWalk(Writer::Paths, path, 0).used, 0);
        EXPECT_EQ(countingWalk(path), 0);
    }
    EXPECT_EQ(poolWalk(Writer::Files, plain, 0).lines(),
              std::vector<std::string>{"000,000,000,000,003  [B]  2020_02/Feb-02_02:02:02  " + plain});
    // No status to read: size 0 and the epoch in local time, never another path's values.
    EXPECT_EQ(poolWalk(Writer::Files, missing, 0).lines(),
              std::vector<std::string>{"000,000,000,000,000  [B]  1970_01/Jan-01_03:00:00  " + missing});
}

#ifndef _WIN32

TEST_F(TreeWalkers, DanglingLinkShowsSizeZeroAndTheEpoch) {
    const std::string start = fixture.folder("S");
    fixture.file("S/real", std::string(5000, 'r'));
    fixture.link("S/dangling", "gone");
    const std::vector<std::string> lines = poolWalk(Writer::Files, start, 0).lines();
    EXPECT_TRUE(contains(lines, "000,000,000,000,000  [B]  1970_01/Jan-01_03:00:00  " + start + "/dangling"));
    EXPECT_EQ(lines.size(), 2u);
}

#endif

// A chain of folders deeper than a walk holds folders open: going down, the walk gives back the
// shallowest; coming back up, it opens each again through ".." of the folder it leaves. Every
// walker still lists every folder and file of the chain, each file with its own size, in each
// folder's own order.
TEST_F(TreeWalkers, ChainDeeperThanTheFoldersHeldOpenIsWalkedWhole) {
    constexpr int kLevels = 90;  // paths stay within what the Windows C runtime opens
    const std::string start = fixture.folder("C");
    std::string relative = "C";
    for (int level = 0; level < kLevels; ++level) {
        testing_fixtures::sizedFile(fixture.file(relative + "/f"), level);
        relative += "/d";
        fixture.folder(relative);
    }
    std::vector<std::string> paths{start};
    for (int level = 0; level < kLevels; ++level) paths.push_back(paths.back() + "/d");
    std::vector<std::string> folders;
    std::vector<std::string> files;
    for (int level = 0; level <= kLevels; ++level) {
        folders.push_back(paths[level] + "/");
        if (level < kLevels) files.push_back(sizeAndTag(level).substr(0, 19) + "|" + paths[level] + "/f");
    }
    // Built from the deepest folder up: each folder's file comes before or after everything below
    // it, as the folder yields it.
    std::string ordered = "FLDR:" + paths[kLevels] + "/\n";
    for (int level = kLevels - 1; level >= 0; --level) {
        const std::string file = "FILE:" + paths[level] + "/f\n";
        const bool fileFirst = yieldOrder(paths[level], false).front() == "f";
        ordered = "FLDR:" + paths[level] + "/\n" + (fileFirst ? file + ordered : ordered + file);
    }

    Counts counts;
    EXPECT_TRUE(consoleWalk(start, 0, counts) == ordered);
    EXPECT_EQ(counts, (Counts{2 * kLevels, kLevels + 1, kLevels}));
    std::vector<std::string> walkedFolders = poolWalk(Writer::Folders, start, 0).lines();
    EXPECT_TRUE(walkedFolders == folders);
    std::vector<std::string> walkedFiles;
    for (const std::string& line : poolWalk(Writer::Files, start, 0, 1 << 22).lines()) {
        walkedFiles.push_back(line.substr(0, 19) + "|" + line.substr(51));
    }
    std::sort(walkedFiles.begin(), walkedFiles.end());
    std::sort(files.begin(), files.end());
    EXPECT_TRUE(walkedFiles == files);
    EXPECT_EQ(countingWalk(start), 2 * kLevels);
}

TEST_F(TreeWalkers, PoolTooSmallForAnyLine) {
    const std::string start = smallFolder();
    const Pool files = poolWalk(Writer::Files, start, 0, 10);
    EXPECT_EQ(files.used, 0);
    EXPECT_EQ(files.count, 1);
    const Pool folders = poolWalk(Writer::Folders, start, 0, 10);
    EXPECT_EQ(folders.used, 0);
    EXPECT_EQ(folders.count, 1);  // the start folder counted, its children not visited
    const Pool paths = poolWalk(Writer::Paths, start, 0, 10);
    EXPECT_EQ(paths.used, 0);
    EXPECT_EQ(paths.count, 1);
}

TEST_F(TreeWalkers, LeafWritersStartAgainAfterAnOverflow) {
    const std::string start = fixture.folder("O");
    for (const char* name : {"f1", "f2", "f3", "f4"}) fixture.file(std::string("O/") + name, "data");
    for (const char* name : {"f1", "f2", "f3", "f4"}) fixture.touch(std::string("O/") + name, "2023-01-08 17:13:21");
    const std::string last = yieldOrder(start, false).back();
    struct Case {
        Writer writer;
        std::string lastLine;
    };
    const Case cases[] = {
        {Writer::Files, "000,000,000,000,004  [B]  2023_01/Jan-08_17:13:21  " + start + "/" + last},
        {Writer::Paths, start + "/" + last},
    };
    for (const Case& c : cases) {
        const auto lineSize = static_cast<std::int64_t>(c.lastLine.size()) + 1;
        // Two lines fit, the third overflows, the fourth is stored at the pool's start.
        const Pool pool = poolWalk(c.writer, start, 0, 2 * lineSize + 1);
        EXPECT_EQ(pool.count, 4);
        EXPECT_EQ(pool.lines(), std::vector<std::string>{c.lastLine});
    }
}

TEST_F(TreeWalkers, FolderWriterSkipsTheChildrenOfAFolderThatOverflows) {
    const std::string start = fixture.folder("S");
    for (const char* path : {"S/d1/k/z", "S/d2/k/z"}) fixture.folder(path);
    const std::string second = yieldOrder(start, false).back();
    const auto startLine = static_cast<std::int64_t>(start.size()) + 2;  // "S/" and its zero
    // S/ and S/dN/ fit; S/dN/k/ overflows each time, and the z below it is never visited.
    const Pool pool = poolWalk(Writer::Folders, start, 0, startLine + (startLine + 3) + 1);
    EXPECT_EQ(pool.count, 5);
    EXPECT_EQ(pool.used, 0);
    const std::string secondLine = start + "/" + second + "/";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(pool.bytes.data())), secondLine);
}

// chroot, and paths this long, are POSIX systems' alone.
#ifndef _WIN32

TEST_F(TreeWalkers, RootFolderIsTheEmptyPath) {
    // The walk runs in a child process whose root is a small fixture folder.
    const std::string start = smallFolder();
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(channel[0]);
        if (chroot(start.c_str()) != 0 || chdir("/") != 0) _exit(2);
        dup2(channel[1], STDOUT_FILENO);
        Counts counts;
        treedumpMORE("", 0, 0, counts.entries, counts.folders, counts.files);
        Pool folders = poolWalk(Writer::Folders, "", 0);
        Pool files = poolWalk(Writer::Files, "", 0);
        std::string report = "counts " + std::to_string(counts.entries) + " " + std::to_string(counts.folders) + " " +
                             std::to_string(counts.files) + "\n";
        for (const std::string& line : folders.lines()) report += "folder " + line + "\n";
        for (const std::string& line : files.lines()) report += "file " + line + "\n";
        if (write(STDOUT_FILENO, report.data(), report.size()) != static_cast<ssize_t>(report.size())) _exit(3);
        _exit(0);
    }
    close(channel[1]);
    std::string output;
    char chunk[4096];
    for (ssize_t n; (n = read(channel[0], chunk, sizeof chunk)) > 0;) output.append(chunk, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2) GTEST_SKIP() << "changing the root folder needs the superuser";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::string expected = "FLDR:/\n";
    std::string folderLines = "folder /\n";
    for (const std::string& name : yieldOrder(start, false)) {
        expected += name == "a" ? "FILE:/a\n" : "FLDR:/s/\n";
        if (name == "s") folderLines += "folder /s/\n";
    }
    expected += "counts 2 2 1\n" + folderLines + "file 000,000,000,001,234 [KB]  2023_01/Jan-08_17:13:21  /a\n";
    EXPECT_EQ(output, expected);
}

// ---------------------------------------------------------------------------------------------
// Few descriptors
// ---------------------------------------------------------------------------------------------

// Six files and, below depth levels, five folders filled the same way, in every folder.
void fillTree(testing_support::TempFolder& fixture, const std::string& folder, int depth) {
    for (int i = 0; i < 6; ++i) fixture.file(folder + "/f" + std::to_string(i), std::string(static_cast<std::size_t>(i), 'x'));
    if (depth == 0) return;
    for (int i = 0; i < 5; ++i) fillTree(fixture, folder + "/s" + std::to_string(i), depth - 1);
}

// The start-up walk and the files walk under low limits of open descriptors: the status workers
// never keep the walk out of a folder, so that every path is printed and every file line written,
// every time.
TEST_F(TreeWalkers, EveryPathIsWalkedUnderALowDescriptorLimit) {
    fillTree(fixture, "T", 4);
    const std::string start = fixture / "T";
    struct Walked {
        std::string console;
        std::vector<std::string> startLines;  // the pool lines of the start-up walk
        std::vector<std::string> fileLines;   // those of the files walk
        bool operator==(const Walked&) const = default;
    };
    const auto walkAll = [&start](unsigned limit) {
        Pool startup(1 << 21);
        Pool files(1 << 21);
        Counts counts;
        ::testing::internal::CaptureStdout();
        {
            std::optional<testing_fixtures::DescriptorLimit> limited;
            if (limit != 0) limited.emplace(limit);
            treedumpMOREandPOOL(start.c_str(), 0, 0, counts.entries, counts.folders, counts.files, startup.count,
                                startup.bytes.data(), startup.capacity, startup.used, nullptr);
            treedumpPOOL(start.c_str(), 0, 0, files.count, files.bytes.data(), files.capacity, files.used);
        }
        return Walked{::testing::internal::GetCapturedStdout(), startup.lines(), files.lines()};
    };
    const Walked whole = walkAll(0);
    ASSERT_EQ(whole.fileLines.size(), 4686u);
    for (const unsigned limit : {16u, 32u, 64u}) {
        for (int round = 0; round < 3; ++round) {
            const Walked walked = walkAll(limit);
            EXPECT_EQ(std::count(walked.console.begin(), walked.console.end(), '\n'), 5467) << limit;
            EXPECT_EQ(walked.fileLines.size(), whole.fileLines.size()) << limit;
            EXPECT_TRUE(walked == whole) << limit;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Deep trees and long paths
// ---------------------------------------------------------------------------------------------

// What a command prints on its standard output.
std::string commandOutput(const std::string& command) {
    std::string output;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, n);
    pclose(pipe);
    return output;
}

// find's own listing of a tree, which reaches every depth: each path with its kind, d for a folder.
struct Found {
    std::string console;  // as the start-up walk prints it
    std::vector<std::string> folders;
    std::vector<std::string> files;
};

Found findTree(const std::string& start) {
    Found found;
    const std::string listing = commandOutput("find '" + start + "' -printf '%y%p\\n'");
    for (std::size_t at = 0; at < listing.size();) {
        const std::size_t end = listing.find('\n', at);
        const std::string path = listing.substr(at + 1, end - at - 1);
        if (listing[at] == 'd') {
            found.console += "FLDR:" + path + "/\n";
            found.folders.push_back(path + "/");
        } else {
            found.console += "FILE:" + path + "\n";
            found.files.push_back(path);
        }
        at = end + 1;
    }
    return found;
}

// The paths of file lines, after their 51 columns of size, unit and stamp.
std::vector<std::string> pathsOfFileLines(const std::vector<std::string>& lines) {
    std::vector<std::string> paths;
    for (const std::string& line : lines) paths.push_back(line.substr(51));
    return paths;
}

// What the walkers left in a child process (see walkInChild).
struct ChildWalk {
    std::string console;                   // the start-up walk's standard output
    std::vector<std::string> startupLines;  // its pool lines
    std::vector<std::string> folderLines;   // the folders walk's
    std::vector<std::string> fileLines;     // the files walk's
    Counts counts;                          // the start-up walk's
    std::int64_t entries = 0;               // the counting walk's
    LeftOut leftOut;                        // the start-up walk's
    std::int64_t otherLeftOut = 0;          // folders the other three walks left out, together
};

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t at = 0;
    for (std::size_t end; (end = text.find(separator, at)) != std::string::npos; at = end + 1) parts.push_back(text.substr(at, end - at));
    parts.push_back(text.substr(at));
    return parts;
}

// The four walkers used on one tree, in a child process that holds no descriptor but its
// standard three and may hold at most `descriptorLimit` (no limit set when 0), each walk on a
// thread of a 256 KB stack. The walks' pools hold `poolBytes` each.
ChildWalk walkInChild(const std::string& start, unsigned descriptorLimit, std::int64_t poolBytes) {
    struct Walks {
        const std::string* start;
        std::int64_t poolBytes;
    };
    const auto walks = [](void* argument) -> void* {
        const Walks& w = *static_cast<Walks*>(argument);
        const char* path = w.start->c_str();
        Pool startup(w.poolBytes);
        Pool folders(w.poolBytes);
        Pool files(w.poolBytes);
        Counts counts;
        std::int64_t entries = 0;
        LeftOut leftOut;
        LeftOut other;
        treedumpMOREandPOOL(path, 0, 0, counts.entries, counts.folders, counts.files, startup.count, startup.bytes.data(),
                            startup.capacity, startup.used, nullptr, &leftOut);
        treedumpPOOL_DIRonly(path, 0, 0, folders.count, folders.bytes.data(), folders.capacity, folders.used, &other);
        treedumpPOOL(path, 0, 0, files.count, files.bytes.data(), files.capacity, files.used, &other);
        treedump(path, 0, 0, entries, &other);
        const auto joined = [](const std::vector<std::string>& lines) {
            std::string text;
            for (const std::string& line : lines) text += line + "\n";
            return text;
        };
        const std::string report = "\x01" + joined(startup.lines()) + "\x01" + joined(folders.lines()) + "\x01" +
                                   joined(files.lines()) + "\x01" + std::to_string(counts.entries) + " " +
                                   std::to_string(counts.folders) + " " + std::to_string(counts.files) + " " +
                                   std::to_string(entries) + " " + std::to_string(leftOut.folders) + " " +
                                   std::to_string(other.folders) + "\x01" + leftOut.first;
        for (std::size_t done = 0; done < report.size();) {
            const ssize_t n = write(STDOUT_FILENO, report.data() + done, report.size() - done);
            if (n <= 0) _exit(3);
            done += static_cast<std::size_t>(n);
        }
        return nullptr;
    };
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        if (dup2(channel[1], STDOUT_FILENO) < 0) _exit(2);
        close_range(3, ~0u, 0);
        if (descriptorLimit != 0) {
            rlimit limit;
            getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = descriptorLimit;
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(2);
        }
        Walks w{&start, poolBytes};
        pthread_attr_t attributes;
        pthread_attr_init(&attributes);
        pthread_attr_setstacksize(&attributes, 256 * 1024);
        pthread_t thread;
        if (pthread_create(&thread, &attributes, +walks, &w) != 0) _exit(2);
        pthread_join(thread, nullptr);
        _exit(0);
    }
    close(channel[1]);
    std::string output;
    char chunk[65536];
    for (ssize_t n; (n = read(channel[0], chunk, sizeof chunk)) > 0;) output.append(chunk, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the walks' process ended with status " << status;
    const std::vector<std::string> parts = splitAt(output, '\x01');
    if (parts.size() != 6) {
        ADD_FAILURE() << "the walks' process left " << parts.size() << " parts of its report";
        return {};
    }
    const auto lines = [](const std::string& text) {
        std::vector<std::string> result = splitAt(text, '\n');
        result.pop_back();
        return result;
    };
    ChildWalk walked;
    walked.console = parts[0];
    walked.startupLines = lines(parts[1]);
    walked.folderLines = lines(parts[2]);
    walked.fileLines = lines(parts[3]);
    std::istringstream numbers(parts[4]);
    numbers >> walked.counts.entries >> walked.counts.folders >> walked.counts.files >> walked.entries >>
        walked.leftOut.folders >> walked.otherLeftOut;
    walked.leftOut.first = parts[5];
    return walked;
}

// Every walk lists what find lists, in find's order, at any depth and path length and under any
// limit of open descriptors with one to spare (the three standard ones held), on a small stack:
// deeper than one stack frame per folder could reach; the folders tree and the files tree list
// the same folders and files.
TEST_F(TreeWalkers, DeepChainsAreWalkedWholeUnderAnyDescriptorLimit) {
    struct Case {
        int levels;
        std::size_t nameLength;
        unsigned descriptorLimit;  // 0 leaves the limit as it is
    };
    const Case cases[] = {
        {3000, 1, 1024},  // paths of up to 6,000 bytes, far deeper than the walk holds folders open
        {300, 1, 4},      // one descriptor to spare: a folder at a time
        {300, 1, 5},      // two
        {300, 1, 8},      // five
        {120, 1, 16},
        {30, 200, 0},  // paths of up to 6,000 bytes
        {60, 200, 5},  // both, two descriptors to spare
        {60, 200, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.levels) + " levels of " + std::to_string(c.nameLength) + "-byte names, limit " +
                     std::to_string(c.descriptorLimit));
        const std::string start = fixture.folder("chain");
        testing_support::folderChain(start, c.levels, c.nameLength);
        const Found found = findTree(start);
        ASSERT_EQ(found.folders.size(), static_cast<std::size_t>(c.levels) + 1);
        ASSERT_EQ(found.files.size(), static_cast<std::size_t>(c.levels));

        // Room for every file line with the longest path.
        const auto poolBytes = static_cast<std::int64_t>(c.levels * (60 + found.folders.back().size()));
        const ChildWalk walked = walkInChild(start, c.descriptorLimit, poolBytes);

        EXPECT_TRUE(walked.console == found.console) << "the start-up walk printed "
                                                     << std::count(walked.console.begin(), walked.console.end(), '\n')
                                                     << " lines of find's " << found.folders.size() + found.files.size();
        const std::int64_t below = 2 * c.levels;
        EXPECT_EQ(walked.counts, (Counts{below, c.levels + 1, c.levels}));
        EXPECT_EQ(walked.entries, below);
        EXPECT_EQ(walked.leftOut.folders + walked.otherLeftOut, 0);
        EXPECT_TRUE(pathsOfFileLines(walked.startupLines) == found.files);
        EXPECT_TRUE(walked.folderLines == found.folders);
        EXPECT_TRUE(pathsOfFileLines(walked.fileLines) == found.files);
        // Each file's status is its own: file fN holds N bytes.
        std::vector<std::string> sizes;
        for (const std::string& line : walked.fileLines) sizes.push_back(line.substr(0, 19));
        std::vector<std::string> expectedSizes;
        for (const std::string& path : found.files) {
            const unsigned size = static_cast<unsigned>(std::stoi(path.substr(path.rfind("/f") + 2))) % 1000000;
            char field[24];
            std::snprintf(field, sizeof field, "000,000,000,%03u,%03u", size / 1000, size % 1000);
            expectedSizes.push_back(field);
        }
        EXPECT_EQ(sizes, expectedSizes);
        testing_support::removeTree(start);
    }
}

// Whether every line that the start-up walk printed is one of find's, of the same kind.
::testing::AssertionResult eachLineIsFinds(const std::string& console, const Found& found) {
    const std::vector<std::string> expected = splitAt(found.console, '\n');
    std::vector<std::string> printed = splitAt(console, '\n');
    printed.pop_back();
    for (const std::string& line : printed) {
        if (std::find(expected.begin(), expected.end(), line) == expected.end()) {
            return ::testing::AssertionFailure() << "find lists no " << line.substr(0, 200);
        }
    }
    return ::testing::AssertionSuccess();
}

// A folder that does not open because the process has no descriptor to spare is left out of
// every walk, never taken for a file, and the walk says how many and which came first: with
// none spare the start folder itself; with one, the first folder whose path is too long to open
// at once (which takes two descriptors).
TEST_F(TreeWalkers, FoldersThatNeedMoreDescriptorsAreLeftOutAndCounted) {
    const std::string start = fixture.folder("chain");
    const std::string deepest = testing_support::folderChain(start, 60, 200);
    const Found found = findTree(start);
    std::string firstTooLong;
    for (const std::string& folder : found.folders) {
        if (folder.size() > 4096) {
            firstTooLong = folder.substr(0, folder.size() - 1);
            break;
        }
    }
    ASSERT_FALSE(firstTooLong.empty());
    struct Case {
        unsigned descriptorLimit;
        std::string firstLeftOut;
    };
    const Case cases[] = {{3, start}, {4, firstTooLong}};
    for (const Case& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.descriptorLimit));
        const ChildWalk walked = walkInChild(start, c.descriptorLimit, 1 << 24);
        EXPECT_EQ(walked.leftOut.folders, 1);
        EXPECT_EQ(walked.otherLeftOut, 3);
        EXPECT_EQ(walked.leftOut.first, c.firstLeftOut);
        EXPECT_TRUE(eachLineIsFinds(walked.console, found));
        EXPECT_EQ(walked.counts.entries, walked.counts.folders + walked.counts.files - (walked.counts.folders > 0 ? 1 : 0));
        EXPECT_EQ(walked.console.find("FILE:" + c.firstLeftOut + "\n"), std::string::npos);
    }
    testing_support::removeTree(start);
}

// ---------------------------------------------------------------------------------------------
// Folders changed under the walk
// ---------------------------------------------------------------------------------------------

// The start-up walk's lines, as its steps make them, with a change made to the tree once the walk
// enters a folder at the depth given below the start.
struct ChangingSteps {
    static constexpr bool kStartMayBeLeaf = true;
    std::size_t startLength;        // of the start's path
    std::size_t triggerDepth;       // separators below the start
    std::function<void()> change;   // made once
    std::vector<std::string> lines;

    void child() {}
    bool folder(const char* path, std::size_t length, char separator) {
        lines.push_back("FLDR:" + std::string(path, length) + separator);
        if (change && std::count(path + startLength, path + length, separator) == static_cast<std::ptrdiff_t>(triggerDepth)) {
            std::exchange(change, nullptr)();
        }
        return true;
    }
    void leaf(os::Folder, std::size_t, const char* path, std::size_t length, const ListedEntry*) {
        lines.push_back("FILE:" + std::string(path, length));
    }
};

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// S/A holds three folders, each above a chain of folders. Once the walk is deep in the first,
// S/A is renamed S/A2: the walk still walks A's other folders whole, under the paths it walked A
// by. Or S/A is removed: A's folders still to visit are left out. Either way nothing comes out as
// a file that is a folder. The chains are deeper than the walk holds folders open, so that A's
// handle was given back, or shallow, so that it is held.
TEST_F(TreeWalkers, AnAncestorRenamedOrRemovedDuringTheWalk) {
    struct Case {
        int chainLevels;
        std::size_t triggerDepth;  // separators below S: A, its first folder and that one's chain
        bool remove;
    };
    const Case cases[] = {{80, 75, false}, {80, 75, true}, {5, 4, false}, {5, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.chainLevels) + " levels, " + (c.remove ? "removed" : "renamed"));
        const std::string start = fixture.folder("S");
        const std::string a = fixture.folder("S/A");
        for (const char* name : {"x", "y", "z"}) {
            testing_support::folderChain(fixture.folder(std::string("S/A/") + name), c.chainLevels, 1);
        }
        const Found found = findTree(start);
        const std::vector<std::string> order = yieldOrder(a, false);
        const std::function<void()> change = [&] {
            if (c.remove) {
                testing_support::removeTree(a);
            } else {
                ASSERT_EQ(std::rename(a.c_str(), (a + "2").c_str()), 0);
            }
        };
        ChangingSteps steps{start.size(), c.triggerDepth, change, {}};
        Walk<ChangingSteps>(steps, 0, nullptr, nullptr, nullptr).run(start.c_str());
        const std::string console = joinedLines(steps.lines);
        if (c.remove) {
            EXPECT_TRUE(eachLineIsFinds(console, found));
            for (std::size_t i = 1; i < order.size(); ++i) {
                EXPECT_EQ(console.find(a + "/" + order[i]), std::string::npos) << order[i];
            }
        } else {
            EXPECT_TRUE(console == found.console)
                << "printed " << steps.lines.size() << " lines of find's " << found.folders.size() + found.files.size();
        }
        testing_support::removeTree(start);
    }
}

// The two tree views of a folder whose path is longer than the system looks up at once list its
// folder and its file, with the file's own status.
TEST_F(TreeWalkers, TreeViewsOfAFolderBeyondTheSystemsPathLength) {
    const std::string deepest = testing_support::folderChain(fixture.folder("deep"), 30, 200);
    const std::string start = deepest.substr(0, deepest.rfind('/'));  // holds f29, of 29 bytes, and deepest
    ASSERT_GT(start.size(), 5800u);

    EXPECT_EQ(poolWalk(Writer::Folders, start, 0).lines(), (std::vector<std::string>{start + "/", deepest + "/"}));
    const std::vector<std::string> lines = poolWalk(Writer::Files, start, 0).lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].substr(0, 26), "000,000,000,000,029  [B]  ");
    EXPECT_EQ(lines[0].substr(51), start + "/f29");
    testing_support::removeTree(fixture / "deep");
}

// Lines longer than the start-up walk's output buffer of a mebibyte go out whole, in their place.
TEST_F(TreeWalkers, LinesLongerThanTheOutputBufferArePrintedWhole) {
    const std::string deepest = testing_support::folderChain(fixture.folder("deep"), 4200, 250);
    const std::string start = deepest.substr(0, deepest.rfind('/'));  // holds f4199 and deepest
    ASSERT_GT(start.size(), std::size_t{1} << 20);
    // find cannot take a path this long; the start's entries are read through a descriptor.
    const os::Folder opened = os::openFolder(start.c_str());
    ASSERT_TRUE(opened.isOpen());
    std::string expected = "FLDR:" + start + "/\n";
    for (const std::string& name : yieldOrder("/proc/self/fd/" + std::to_string(opened.handle), false)) {
        expected += name == "f4199" ? "FILE:" + start + "/f4199\n" : "FLDR:" + start + "/" + name + "/\n";
    }
    os::closeFolder(opened);
    Counts counts;
    EXPECT_TRUE(consoleWalk(start, 0, counts) == expected);
    EXPECT_EQ(counts, (Counts{2, 2, 1}));
    testing_support::removeTree(fixture / "deep");
}

#endif

}  // namespace
}  // namespace tl
