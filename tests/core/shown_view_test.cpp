// The view shown: its lines and count by the view flags, read in place.
#include "core/shown_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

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
        FILEARRAY_TREE.assign({std::string_view("/home/a.txt\0", 12), std::string_view("/home/b.txt\0", 12)});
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
        bool directoryLines;  // FILEARRAY's lines, else FILEARRAY_TREE's
        std::int64_t count;
    };
    const Case cases[] = {
        {-1, 1, 0, true, 3},
        {-1, 0, 1, true, 3},
        {0, 1, 0, false, 2},
        {0, 0, 1, false, 2},
        {0, 0, 0, false, 2},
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

}  // namespace
}  // namespace tl
