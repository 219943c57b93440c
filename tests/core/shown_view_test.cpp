// The view shown: its lines and count by the view flags, read in place.
#include "core/shown_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "state/state.h"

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
        FILEARRAY_TREE.resize(2);
        FILEARRAY_TREE[1] = std::string("/home/a.txt") + '\0';
        FILEARRAY_TREE[2] = std::string("/home/b.txt") + '\0';
        FILECOUNT_TREE = 2;
    }
    void TearDown() override { resetState(); }
};

// The tree slot serves its lines whichever tree flag is set, and with neither.
TEST_F(ShownView, ViewFlagsChooseTheLinesAndTheCount) {
    struct Case {
        std::int64_t dirOrTree;
        std::int64_t filesTree;
        std::int64_t foldersTree;
        const OneBased<std::string>* lines;
        std::int64_t count;
    };
    const Case cases[] = {
        {-1, 1, 0, &FILEARRAY, 3},
        {-1, 0, 1, &FILEARRAY, 3},
        {0, 1, 0, &FILEARRAY_TREE, 2},
        {0, 0, 1, &FILEARRAY_TREE, 2},
        {0, 0, 0, &FILEARRAY_TREE, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dirOrTree << " " << c.filesTree << " " << c.foldersTree);
        DIRORTREE_FLAG = c.dirOrTree;
        TREEDUMPPOOLFLAG = c.filesTree;
        TREEDUMPPOOL_DIRONLYFLAG = c.foldersTree;
        EXPECT_EQ(directoryViewShown(), c.dirOrTree != 0);
        ASSERT_EQ(shownCount(), c.count);
        for (std::int64_t i = 1; i <= c.count; ++i) {
            EXPECT_EQ(shownLine(i), (*c.lines)[i]) << i;
            // The line is read where it is kept, never copied: the scroll path fetches every row.
            EXPECT_EQ(shownLine(i).data(), (*c.lines)[i].data()) << i;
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

}  // namespace
}  // namespace tl
