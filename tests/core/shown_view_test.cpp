// The view shown: its lines and count by the view flags, read in place.
#include "core/shown_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "state/state.h"
#include "console/console.h"
#include "console/headless/headless.h"
#include "tests/support/temp_folder.h"

namespace tl {
namespace {

class ShownView : public ::testing::Test {
protected:
    void SetUp() override {
        resetState();
        FILEARRAY.resize(3);
        FILEARRAY[1] = " DIRECTORY  .";
        FILEARRAY[2] = "";
        FILEARRAY[3] = "Path:        /home/";
        FILECOUNT = 3;
        FILEARRAY_TREE.assign({std::string_view("/home/a.txt\0", 12), std::string_view("/home/b.txt\0", 12)});
        FILECOUNT_TREE = 2;
    }
    void TearDown() override { resetState(); }
};

// The tree slot serves the tree's lines whichever tree flag is set.
TEST_F(ShownView, ViewFlagsChooseTheLinesAndTheCount) {
    struct Case {
        std::int64_t dirOrTree;
        std::int64_t filesTree;
        std::int64_t foldersTree;
        bool directoryLines;  // FILEARRAY's lines, else FILEARRAY_TREE's
        std::int64_t count;
    };
    const Case cases[] = {
        {-1, 1, 0, true, 3},
        {-1, 0, 1, true, 3},
        {0, 1, 0, false, 2},
        {0, 0, 1, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dirOrTree << " " << c.filesTree << " " << c.foldersTree);
        DIRORTREE_FLAG = c.dirOrTree;
        TREEDUMPPOOLFLAG = c.filesTree;
        TREEDUMPPOOL_DIRONLYFLAG = c.foldersTree;
        EXPECT_EQ(directoryViewShown(), c.dirOrTree != 0);
        ASSERT_EQ(shownCount(), c.count);
        for (std::int64_t i = 1; i <= c.count; ++i) {
            const std::string_view kept = c.directoryLines ? std::string_view(FILEARRAY[i]) : FILEARRAY_TREE[i];
            EXPECT_EQ(shownLine(i), kept) << i;
            // The line is read where it is kept, never copied: the scroll path fetches every row.
            EXPECT_EQ(shownLine(i).data(), kept.data()) << i;
        }
    }
}

// A filter over either view: its lines are the base view's lines that its index names, its
// count the filter's; the readout's width is the filter's.
TEST_F(ShownView, AFilterServesTheIndexedLinesOfTheViewUnderIt) {
    FILEARRAY_FILTERFASTER.push_back(1);
    FILEARRAY_FILTERFASTER.push_back(3);
    FILECOUNT_FILTER = 2;
    FIELDLINENUM_FILTER = 1;
    FIELDLINENUM = 5;
    FILTER_APPLY_FLAG = 1;
    EXPECT_EQ(shownCount(), 2);
    EXPECT_EQ(shownNumberWidth(), 1);
    EXPECT_EQ(shownLine(1).data(), FILEARRAY[1].data());
    EXPECT_EQ(shownLine(2).data(), FILEARRAY[3].data());
    EXPECT_EQ(FILEARRAY_FILTERFUNCTION(2).data(), FILEARRAY[3].data());

    FILEARRAY_FILTERFASTER[2] = 2;
    DIRORTREE_FLAG = 0;
    EXPECT_EQ(shownCount(), 2);
    EXPECT_EQ(shownLine(1).data(), FILEARRAY_TREE[1].data());
    EXPECT_EQ(shownLine(2).data(), FILEARRAY_TREE[2].data());
}

// With neither tree flag the tree slot is the file view: its lines are made from the open file,
// as many as FILECOUNT_TREE says, and a run of them reads as line after line.
TEST_F(ShownView, FileViewLinesComeFromTheOpenFile) {
    con::headless::reset();
    testing_support::TempFolder folder;
    FFF = con::freeFile();
    ASSERT_TRUE(con::openBinary(folder.file("data.bin", std::string(64, 'a') + "bc"), FFF));
    DIRORTREE_FLAG = 0;
    TREEDUMPPOOLFLAG = 0;
    TREEDUMPPOOL_DIRONLYFLAG = 0;
    FILECOUNT_TREE = 2;
    EXPECT_TRUE(fileViewShown());
    EXPECT_EQ(shownCount(), 2);
    EXPECT_EQ(shownLine(1), GETHEXLINE(1));
    EXPECT_EQ(shownLine(2).substr(0, 3), "bc ");
    std::string run;
    forEachShownLine(1, 2, [&run](std::string_view line) { run += line; });
    EXPECT_EQ(run, GETHEXLINE(1) + GETHEXLINE(2));
}

// Under a filter, line i is the line of the view beneath that entry i of the index names; a
// file-view line keeps the offset of its place in the file.
TEST_F(ShownView, FilteredLinesComeFromTheViewBeneath) {
    con::headless::reset();
    testing_support::TempFolder folder;
    FFF = con::freeFile();
    ASSERT_TRUE(con::openBinary(folder.file("data.bin", std::string(64 * 5, 'x')), FFF));
    FILTER_APPLY_FLAG = 1;
    FILEARRAY_FILTERFASTER.resize(2);
    FILEARRAY_FILTERFASTER[1] = 2;
    FILEARRAY_FILTERFASTER[2] = 1;
    FILECOUNT_FILTER = 2;

    struct Case {
        std::int64_t dirOrTree, filesTree, foldersTree;
        std::string first, second;
    };
    const Case cases[] = {
        {-1, 1, 0, FILEARRAY[2], FILEARRAY[1]},
        {0, 1, 0, std::string(FILEARRAY_TREE[2]), std::string(FILEARRAY_TREE[1])},
        {0, 0, 0, GETHEXLINE(2), GETHEXLINE(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dirOrTree << " " << c.filesTree << " " << c.foldersTree);
        DIRORTREE_FLAG = c.dirOrTree;
        TREEDUMPPOOLFLAG = c.filesTree;
        TREEDUMPPOOL_DIRONLYFLAG = c.foldersTree;
        EXPECT_EQ(shownCount(), 2);
        EXPECT_EQ(FILEARRAY_FILTERFUNCTION(2), c.second);
        std::string run;
        forEachShownLine(1, 2, [&run](std::string_view line) { run.append(line).append("|"); });
        EXPECT_EQ(run, c.first + "|" + c.second + "|");
    }
    EXPECT_TRUE(GETHEXLINE(2).ends_with(" 0000000000000040"));
}

}  // namespace
}  // namespace tl
