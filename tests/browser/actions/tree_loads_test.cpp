// The double taps of left and right Shift: the trees walked anew and toggled with the directory
// view, dropping a filter and keeping the sorted column, for folders at any depth.
#include "browser/actions/tree_loads.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "state/state.h"
#include "console/headless/headless.h"
#include "tests/browser/listing_fixture.h"
#include "tests/support/folder_chain.h"

namespace {

using TreeLoads = listing_test::ListingFixture;

struct TreeStep {
    const char* key;           // "L" left Shift's tree of files, "R" right Shift's tree of folders
    std::int64_t dirOrTree;    // the view flags after the load
    std::int64_t filesTree;
    std::int64_t foldersTree;
};

TEST_F(TreeLoads, DoubleTapsToggleBetweenTheListingAndTheTrees) {
    folder.file("a.txt", "x");
    folder.file("sub/b.txt", "yy");
    folder.folder("sub/deeper");
    browse(folder.path());
    loadDirectory();
    tl::TREEDUMPPOOLFLAG = 1;
    tl::WHICHCOLUMNISSORTED = 2;

    const TreeStep steps[] = {
        {"L", 0, 1, 0},   // listing -> files tree
        {"L", -1, 1, 0},  // files tree -> listing
        {"L", 0, 1, 0},   // listing -> files tree again
        {"R", 0, 0, 1},   // files tree -> folders tree
        {"R", -1, 0, 1},  // folders tree -> listing
        {"R", 0, 0, 1},   // listing -> folders tree
        {"L", 0, 1, 0},   // folders tree -> files tree
    };
    for (const TreeStep& step : steps) {
        tl::FILTER_APPLY_FLAG = 1;
        tl::CURRENTLINE = 3;
        if (step.key[0] == 'L') {
            tl::DOUBLE_LSHIFTKEY = 1;
            tl::filesTreeLoad();
            EXPECT_EQ(tl::DOUBLE_LSHIFTKEY, 0);
        } else {
            tl::DOUBLE_RSHIFTKEY = 1;
            tl::foldersTreeLoad();
            EXPECT_EQ(tl::DOUBLE_RSHIFTKEY, 0);
        }
        EXPECT_EQ(tl::DIRORTREE_FLAG, step.dirOrTree);
        EXPECT_EQ(tl::TREEDUMPPOOLFLAG, step.filesTree);
        EXPECT_EQ(tl::TREEDUMPPOOL_DIRONLYFLAG, step.foldersTree);
        EXPECT_EQ(tl::FILTER_APPLY_FLAG, 0);
        EXPECT_EQ(tl::CURRENTLINE, 1);
        EXPECT_EQ(tl::FILECOUNT, step.dirOrTree != 0 ? tl::FILECOUNT_DIR : tl::FILECOUNT_TREE);
        EXPECT_EQ(tl::WHICHCOLUMNISSORTED, 2);
        const std::string status = step.key[0] == 'L' ? "Pressed 'Double_LeftSHIFTkey'" : "Pressed 'Double_RightSHIFTkey'";
        EXPECT_TRUE(con::headless::rowText(49).starts_with("[Status: DONE; LastKeyMouseInput: " + status + ";"));
    }
    // The last load walked the tree of files: two files, each line ending with its zero byte.
    ASSERT_EQ(tl::FILECOUNT_TREE, 2);
    for (std::int64_t i = 1; i <= 2; ++i) EXPECT_EQ(tl::FILEARRAY_TREE[i].back(), '\0');
    EXPECT_NE((con::headless::rowText(1) + con::headless::rowText(2)).find(tl::kSeparator + std::string("a.txt")), std::string::npos);
}

#ifndef _WIN32
// Both trees of a folder whose path is longer than the system looks up at once list its folders
// and its file.
TEST_F(TreeLoads, TreesOfAFolderBeyondTheSystemsPathLength) {
    const std::string deepest = testing_support::folderChain(folder.folder("deep"), 30, 200);
    const std::string start = deepest.substr(0, deepest.rfind('/'));  // holds f29 and deepest
    ASSERT_GT(start.size(), 5800u);
    tl::PATHTOENGAGE = start + tl::kSeparator;
    ASSERT_TRUE(con::changeDirectory(start));
    loadDirectory();

    tl::DOUBLE_RSHIFTKEY = 1;
    tl::foldersTreeLoad();
    ASSERT_EQ(tl::FILECOUNT_TREE, 2);
    EXPECT_EQ(tl::FILEARRAY_TREE[1], start + "/" + '\0');
    EXPECT_EQ(tl::FILEARRAY_TREE[2], deepest + "/" + '\0');

    tl::DOUBLE_LSHIFTKEY = 1;
    tl::filesTreeLoad();
    ASSERT_EQ(tl::FILECOUNT_TREE, 1);
    EXPECT_TRUE(tl::FILEARRAY_TREE[1].starts_with("000,000,000,000,029  [B]  "));
    EXPECT_TRUE(tl::FILEARRAY_TREE[1].ends_with(start + "/f29" + '\0'));
    testing_support::removeTree(folder / "deep");
}
#endif

#ifndef _WIN32
// A tree load in a browsed folder that was removed under the program walks the nearest folder
// above that is still there, which becomes the browsed folder, title, listing and all, as on
// entering; the removed folder shows nowhere, not as a file of its own.
TEST_F(TreeLoads, InARemovedFolderWalkTheNearestFolderAbove) {
    struct Case {
        const char* removed;  // below the temporary folder
        const char* walked;   // the folder walked and browsed, below the temporary folder
        const char* file;     // a file of its tree
    };
    const Case cases[] = {{"outer/inner", "outer/", "kept.txt"}, {"outer", "", "top.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        folder.file("outer/inner/gone.txt", "g");
        folder.file("outer/kept.txt", "kk");
        folder.file("top.txt", "t");
        browse(folder / "outer/inner");
        loadDirectory();
        tl::REVISION = "7+";
        tl::WHICHCOLUMNISSORTED = 2;
        std::filesystem::remove_all(folder / c.removed);
        tl::DOUBLE_LSHIFTKEY = 1;
        tl::filesTreeLoad();
        const std::string walked = folder.path() + tl::kSeparator + c.walked;
        EXPECT_EQ(tl::PATHTOENGAGE, walked);
        EXPECT_EQ(con::title(), "Treloom, 186x48, revision 7+; Directory: " + walked);
        EXPECT_EQ(tl::FILEARRAY[tl::POSIX_FILEDIRCOUNT + 2], "Path:        " + walked);
        EXPECT_EQ(tl::WHICHCOLUMNISSORTED, 0);
        EXPECT_EQ(tl::DIRORTREE_FLAG, 0);
        bool fileShown = false;
        for (std::int64_t i = 1; i <= tl::FILECOUNT_TREE; ++i) {
            const std::string line(tl::FILEARRAY_TREE[i]);
            EXPECT_EQ(line.find("inner"), std::string::npos) << line;
            EXPECT_FALSE(line.starts_with("000,000,000,000,000  [B]  1970")) << line;
            fileShown = fileShown || line.ends_with(std::string(c.file) + '\0');
        }
        EXPECT_TRUE(fileShown);
        testing_support::enterFolder(folder.path());
        std::filesystem::remove_all(folder / "outer");
    }
}
#endif

// The main loop offers both loads in every pass; without their double tap they do nothing.
TEST_F(TreeLoads, NoDoubleTapNoLoad) {
    folder.file("a.txt", "x");
    browse(folder.path());
    loadDirectory();
    tl::TREEDUMPPOOLFLAG = 1;
    tl::DOUBLE_LSHIFTKEY = tl::DOUBLE_RSHIFTKEY = 0;
    tl::KEYTAP_BUTTON1LOG_FIRSTDETECTION[4] = 43200.0;
    tl::STEPPING = 3;
    const int displays = con::headless::displayCount();
    tl::filesTreeLoad();
    tl::foldersTreeLoad();
    EXPECT_EQ(con::headless::displayCount(), displays);
    EXPECT_EQ(tl::DIRORTREE_FLAG, -1);
    EXPECT_EQ(tl::FILECOUNT_TREE, 0);
    EXPECT_EQ(tl::KEYTAP_BUTTON1LOG_FIRSTDETECTION[4], 43200.0);
    EXPECT_EQ(tl::STEPPING, 3);
}

}  // namespace
