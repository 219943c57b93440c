// The listing model: the directory view's lines and footer, the tree walk, the initial load's
// tree print, and what a full pool leaves.
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "browser/listing_model.h"
#include "browser/startup.h"
#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "core/number_texts.h"
#include "tests/browser/listing_fixture.h"
#include "tests/support/folder_chain.h"
#include "tests/support/temp_folder.h"

#ifndef _WIN32
#include <sys/wait.h>

#include "tests/support/child_process.h"
#endif

namespace {

// The names of a folder in the order the folder yields them.
std::vector<std::string> directoryOrder(const std::string& path) {
    std::vector<std::string> names;
    DIR* folder = opendir(path.c_str());
    while (const dirent* entry = readdir(folder)) names.emplace_back(entry->d_name);
    closedir(folder);
    return names;
}

std::int64_t sizeOf(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_size;
}

using ListingModelTest = listing_test::ListingFixture;

TEST_F(ListingModelTest, DirectoryViewListsEntriesInFolderOrderWithTheFooter) {
    folder.file("a.txt", "0123456789");
    folder.folder("sub");
    folder.touch("a.txt", "2023-01-08 17:13:21");
    browse(folder.path());
    loadDirectory();

    const std::vector<std::string> order = directoryOrder(folder.path());
    ASSERT_EQ(tl::POSIX_FILEDIRCOUNT, 4);
    EXPECT_EQ(tl::FILECOUNT, 9);
    EXPECT_EQ(tl::FILECOUNT_DIR, 9);
    EXPECT_EQ(tl::FIELDLINENUM, 1);
    std::int64_t total = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string& line = tl::FILEARRAY[static_cast<std::int64_t>(i) + 1];
        EXPECT_EQ(line.substr(58), order[i]);
        EXPECT_EQ(line.substr(0, 10), order[i] == "a.txt" ? " FILE....." : " DIRECTORY");
        total += sizeOf(folder / order[i]);
        if (order[i] == "a.txt") {
            EXPECT_EQ(line, " FILE.....  .................10  2023_01/Jan-08_17:13:21  a.txt");
        }
    }
    EXPECT_EQ(tl::FILEARRAY[5], "");
    EXPECT_EQ(tl::FILEARRAY[6], "Path:        " + folder.path() + tl::kSeparator);
    EXPECT_EQ(tl::FILEARRAY[7], "Directories: ..................3");
    EXPECT_EQ(tl::FILEARRAY[8], "Files:       ..................1");
    EXPECT_EQ(tl::FILEARRAY[9], "TotalSize:   " + tl::ADDCOMMASPADDEDLEN(total));
    EXPECT_EQ(tl::TOTALSIZE, total);
}

// A folder of thousands of entries lists each one in full, however its records are read.
TEST_F(ListingModelTest, FolderOfThousandsListsEveryEntryInFolderOrder) {
    constexpr int kFiles = 9000;
    for (int i = 0; i < kFiles; ++i) folder.file("entry_" + std::to_string(i), std::string(i % 7, 'x'));
    pool.assign(8 << 20, 0);
    tl::MHANDLEXMM = pool.data();
    tl::treeLinesPool = pool.data() + (4 << 20);
    tl::POOLTOHOUSEPATHS_MAXSIZE = 4 << 20;
    browse(folder.path());
    loadDirectory();

    const std::vector<std::string> order = directoryOrder(folder.path());
    ASSERT_EQ(tl::POSIX_FILEDIRCOUNT, kFiles + 2);
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        const std::string& line = tl::FILEARRAY[static_cast<std::int64_t>(i) + 1];
        ASSERT_EQ(line.substr(58), order[i]);
        EXPECT_EQ(line.substr(0, 10), order[i].starts_with("entry_") ? " FILE....." : " DIRECTORY");
        EXPECT_EQ(line.substr(12, 19), tl::ADDCOMMASPADDEDLEN(sizeOf(folder / order[i])));
    }
}

TEST_F(ListingModelTest, FolderOfOnlyDotEntriesListsThemAndTheFooter) {
    browse(folder.path());
    loadDirectory();
    EXPECT_EQ(tl::FILECOUNT, 7);
    EXPECT_EQ(tl::FILEARRAY[5], "Directories: ..................2");
    EXPECT_EQ(tl::FILEARRAY[6], "Files:       ..................0");
    EXPECT_EQ(tl::TOTALSIZE, sizeOf(folder / ".") + sizeOf(folder / ".."));
}

// Sparse files can claim sizes whose sum passes 2^63 - 1; the total stops there.
TEST(TotalSize, SumsExactlyAndHoldsAtTheLargestValue) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kFiveEB = std::int64_t{5} << 60;
    struct Case {
        std::vector<std::int64_t> sizes;
        std::int64_t total;
    };
    const Case cases[] = {
        {{}, 0},
        {{4096, 4096, 10}, 8202},
        {{kFiveEB}, kFiveEB},
        {{kFiveEB, kFiveEB}, kMax},
        {{kFiveEB, kFiveEB, 4096}, kMax},
        {{kMax - 1, 1}, kMax},
        {{kMax, 1}, kMax},
        {{kMax, kMax, kMax}, kMax},
    };
    for (const Case& c : cases) {
        std::int64_t total = 0;
        for (const std::int64_t size : c.sizes) total = tl::addToTotalSize(total, size);
        EXPECT_EQ(total, c.total) << testing::PrintToString(c.sizes);
    }
}

TEST_F(ListingModelTest, FooterTotalOfTwoHugeSparseFilesDoesNotWrap) {
    const std::string fiveEB = std::to_string(std::int64_t{5} << 60);
    tl::POSIX_FILEDIRCOUNT = 2;
    for (tl::OneBasedLines* column : {&tl::FILETY, &tl::FILESI, &tl::FILETM, &tl::FILENA}) column->assign({"", ""});
    tl::FILESIRAW.assign({fiveEB, fiveEB});
    tl::listingBuild();
    EXPECT_EQ(tl::TOTALSIZE, std::numeric_limits<std::int64_t>::max());
    // 9,223,372,036,854,775,807 in the 19-character field keeps its rightmost characters.
    EXPECT_EQ(tl::FILEARRAY[7], "TotalSize:   372,036,854,775,807");
}

// Windows keeps a folder that is in use from removal.
#ifndef _WIN32

TEST_F(ListingModelTest, FolderThatCannotBeReadListsOnlyTheFooter) {
    const std::string gone = folder.folder("gone");
    browse(gone);
    std::filesystem::remove(gone);
    loadDirectory();
    EXPECT_EQ(tl::FILECOUNT, 5);
    EXPECT_EQ(tl::FILEARRAY[1], "");
    EXPECT_EQ(tl::FILEARRAY[3], "Directories: ..................0");
    EXPECT_EQ(tl::FILEARRAY[5], "TotalSize:   ..................0");
}

#endif

TEST_F(ListingModelTest, DirectoryReadStopsWhereThePoolIsFull) {
    for (const char* name : {"a", "b", "c", "d"}) folder.file(name);
    browse(folder.path());
    tl::POOLTOHOUSEPATHS_MAXSIZE = 289 * 3 + 1;
    loadDirectory();
    EXPECT_EQ(tl::POSIX_FILEDIRCOUNT, 3);
    EXPECT_EQ(tl::POOLTOHOUSEPATHS_REALSIZE, 0);
    EXPECT_EQ(tl::FILECOUNT, 8);
}

TEST_F(ListingModelTest, TreeWithoutFilesIsTheEmptyListLine) {
    folder.folder("only/folders");
    browse(folder.path());
    tl::treeWalkAndParse(false);
    EXPECT_EQ(tl::FILECOUNT_TREE, 1);
    EXPECT_EQ(tl::FIELDLINENUM_TREE, 1);
    EXPECT_EQ(tl::FILEARRAY_TREE[1], " Empty List");
}

// Entering a folder reads only that folder: the tree loaded before still shows the same lines
// when the view flips back to it.
TEST_F(ListingModelTest, DirectoryReadLeavesTheTreeLinesAsTheyWere) {
    folder.file("a/one", "1");
    folder.file("a/two", "22");
    folder.file("b/three", "333");
    browse(folder.path());
    tl::treeWalkAndParse(false);
    std::vector<std::string> tree;
    for (std::int64_t i = 1; i <= tl::FILECOUNT_TREE; ++i) tree.emplace_back(tl::FILEARRAY_TREE[i]);
    ASSERT_EQ(tree.size(), 3u);
    for (const char* entered : {"a", "b"}) {
        browse(folder.path() + "/" + entered);
        loadDirectory();
        ASSERT_EQ(tl::FILEARRAY_TREE.size(), 3);
        for (std::int64_t i = 1; i <= 3; ++i) EXPECT_EQ(tl::FILEARRAY_TREE[i], tree[i - 1]) << entered << " " << i;
    }
}

TEST_F(ListingModelTest, FullPoolLeavesOnlyWholeLinesAndCountsEveryPath) {
    for (int i = 0; i < 50; ++i) folder.file("file" + std::to_string(i));
    browse(folder.path());
    for (bool folders : {false, true}) {
        tl::POOLTOHOUSEPATHS_MAXSIZE = 100;
        tl::treeWalkAndParse(folders);
        EXPECT_EQ(tl::ENTRIES, folders ? 1 : 50);
        EXPECT_GE(tl::FILECOUNT_TREE, 1);
        for (std::int64_t i = 1; i <= tl::FILECOUNT_TREE; ++i) {
            const std::string_view line = tl::FILEARRAY_TREE[i];
            EXPECT_TRUE(line == " Empty List" || line.back() == '\0') << line;
        }
    }
}

TEST_F(ListingModelTest, InitialLoadPrintsTheCountingWalkAndShowsTheListing) {
    folder.file("s/b", "bytes");
    browse(folder.path());
    tl::LINE4 = "1";
    testing::internal::CaptureStdout();
    tl::initialLoad();
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "FLDR:" + folder.path() + tl::kSeparator + "\nFLDR:" + (folder / "s") + tl::kSeparator + "\nFILE:" +
                           (folder / "s/b") + "\n");
    EXPECT_EQ(tl::DIRORTREE_FLAG, -1);
    EXPECT_EQ(tl::FILECOUNT, 8);
    EXPECT_EQ(tl::FILECOUNT_TREE, 1);
    EXPECT_EQ(tl::GETCL, con::cursorRow());
    std::string screen;
    for (int row = 1; row <= 49; ++row) screen += con::headless::rowText(row) + "\n";
    EXPECT_NE(screen.find(" Allocating 1GB for minimum 1GB/4096 =~ .25+ Million MaxLength filepaths (or more likely "
                          "1GB/256 =~ 4+ Million)..."),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find(" All Directories-and-Files in the current TREE (not counting '.' and '..'): 2 where 1/1 "
                          "Directories/Files"),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find(" Done Parsing."), std::string::npos);
}

// Start-up makes the files tree in the same walk as the count, with the statuses that the
// directory read found for the start folder's own entries: its lines are those that a files-tree
// load makes, for entries the directory read lists and for those it skips (links that lead
// nowhere, named pipes: POSIX systems' alone).
TEST_F(ListingModelTest, InitialLoadShowsTheFilesTreeThatAFilesTreeLoadShows) {
    folder.file("plain", std::string(1234, 'x'));
    folder.touch("plain", "2023-01-08 17:13:21");
    folder.file("sub/inner", "bytes");
    folder.touch("sub/inner", "2021-12-31 23:59:59");
    folder.file("empty");
    std::size_t files = 3;
#ifndef _WIN32
    folder.link("to_plain", "plain");
    folder.link("to_sub", "sub");
    folder.link("dangling", "nowhere");
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0644), 0);
    files += 4;
#endif
    browse(folder.path());
    tl::LINE4 = "1";
    testing::internal::CaptureStdout();
    tl::initialLoad();
    testing::internal::GetCapturedStdout();
    std::vector<std::string> atStart;
    for (std::int64_t i = 1; i <= tl::FILECOUNT_TREE; ++i) atStart.emplace_back(tl::FILEARRAY_TREE[i]);

    tl::treeWalkAndParse(false);
    std::vector<std::string> loaded;
    for (std::int64_t i = 1; i <= tl::FILECOUNT_TREE; ++i) loaded.emplace_back(tl::FILEARRAY_TREE[i]);
    EXPECT_EQ(atStart, loaded);
    EXPECT_EQ(atStart.size(), files);
    const std::string plain = "000,000,000,001,234 [KB]  2023_01/Jan-08_17:13:21  " + (folder / "plain");
    EXPECT_NE(std::find(atStart.begin(), atStart.end(), plain + '\0'), atStart.end());
}

// Limits of open descriptors are POSIX systems' alone.
#ifndef _WIN32

// The scripted driver with one descriptor to spare beside its standard three walks one folder at
// a time: the start-up walk prints every folder it can open and shows none as a file. The one
// folder whose path is too long to open at once, which takes two descriptors, is left out with
// everything below it, and each walk says so once, on standard error and in the runtime's dialog:
// the start-up walk and then a files tree loaded with a double tap of left Shift.
TEST(InitialLoadTest, WithOneDescriptorToSpareFoldersThatNeedTwoAreLeftOutAndSaidOnce) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' type checks open a pipe of their own, which one spare descriptor cannot hold";
#endif
    const char* build = std::getenv("TRELOOM_BUILD_DIR");
    if (build == nullptr) GTEST_SKIP() << "TRELOOM_BUILD_DIR is not set";
    const std::string driver = std::string(build) + "/browser/treloom-headless";
    testing_support::TempFolder start;
    testing_support::TempFolder resources;
    const std::string deepest = testing_support::folderChain(start.path(), 30, 200);
    std::vector<std::string> folders{start.path()};
    while (folders.back() != deepest) folders.push_back(deepest.substr(0, deepest.find('/', folders.back().size() + 1)));
    const auto tooLong = std::find_if(folders.begin(), folders.end(), [](const std::string& path) { return path.size() >= 4096; });
    ASSERT_NE(tooLong, folders.end());
    resources.file("Treloom.ini", "\n80\n10\n1\n");
    const std::string script = resources.file("script", "wait 1\ntap 100304\nwait 0.1\ntap 100304\nwait 1\n");
    const std::string output = resources / "output";
    const std::string errors = resources / "errors";
    const pid_t child = testing_support::spawn(
        {.arguments = {driver, "--start", start.path(), "--resources", resources.path(), script}, .output = output, .errors = errors, .descriptors = 4});
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << testing_support::writtenTo(errors);

    const std::string said = "too many open files: folders not walked: 1, the first " + *tooLong +
                             "\nerror dialog: Too many files: folders left out of the tree: 1\n";
    EXPECT_EQ(testing_support::writtenTo(errors), said + said);
    std::string expected;
    for (auto folder = folders.begin(); folder != tooLong; ++folder) expected += "FLDR:" + *folder + "/\n";
    std::string printed;
    std::istringstream lines(testing_support::writtenTo(output));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("FLDR:")) printed += line + "\n";
        // The chain's files are f0, f1, ...; its folders' names are letters alone.
        const std::string name = line.substr(line.rfind('/') + 1);
        const bool chainFile = name.size() > 1 && name[0] == 'f' && name.find_first_not_of("0123456789", 1) == std::string::npos;
        EXPECT_TRUE(!line.starts_with("FILE:") || chainFile) << line.substr(0, 200);
    }
    EXPECT_TRUE(printed == expected) << "printed " << std::count(printed.begin(), printed.end(), '\n') << " folders of "
                                     << tooLong - folders.begin();
    testing_support::removeTree(start.path() + "/" + std::string(200, 'a'));
}

#endif

}  // namespace
