// The double taps of left and right Shift: the trees walked anew and toggled with the directory
// view, dropping a filter and keeping the sorted column, for folders at any depth.
#include "browser/actions/tree_loads.h"

#include <gtest/gtest.h>

#include <cstdint>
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
