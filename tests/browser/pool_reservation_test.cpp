// The path pool's size from settings line 4, and its reservation.
#include <gtest/gtest.h>

#include <string>

#include "browser/pool_reservation.h"
#include "state/state.h"
#include "console/console.h"

namespace {

TEST(PathPoolTest, LineFourGivesWholePositiveGigabytesOrTheDefault) {
    struct Case {
        const char* line;
        std::int64_t gigabytes;
        bool refused;
    };
    tl::resetState();
    tl::PSPLIKE = "/resources/";
    for (const Case& c : {Case{"", 5, false}, Case{"2", 2, false}, Case{" 12 ", 12, false}, Case{"0", 5, true},
                          Case{"-3", 5, true}, Case{"2.5", 5, true}, Case{"lots", 5, true},
                          Case{"99999999999", 5, true}}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(tl::poolGigabytes(c.line), c.gigabytes) << c.line;
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(!message.empty(), c.refused) << c.line;
        if (c.refused) {
            EXPECT_EQ(message, "/resources/Treloom.ini, line 4: \"" + std::string(c.line) +
                                   "\" is not a positive whole number of GB; using 5 GB\n");
        }
    }
}

// The directory reads and the tree walks each get a half of the pool's size, so that a directory
// read leaves the tree lines in place.
TEST(PathPoolTest, ReservingCostsNoMemoryUntilWritten) {
    tl::resetState();
    tl::RESERVEPATHPOOL(5);
    ASSERT_NE(tl::MHANDLEXMM, nullptr);
    EXPECT_EQ(tl::POOLTOHOUSEPATHS_MAXSIZE, std::int64_t{5} << 30);
    EXPECT_EQ(tl::TREELINESPOOL, tl::MHANDLEXMM + tl::POOLTOHOUSEPATHS_MAXSIZE);
    tl::MHANDLEXMM[tl::POOLTOHOUSEPATHS_MAXSIZE - 1] = 1;
    tl::TREELINESPOOL[tl::POOLTOHOUSEPATHS_MAXSIZE - 1] = 2;
    EXPECT_EQ(tl::MHANDLEXMM[tl::POOLTOHOUSEPATHS_MAXSIZE - 1], 1);
    con::MemoryBlock block{tl::MHANDLEXMM, 2 * tl::POOLTOHOUSEPATHS_MAXSIZE};
    con::freeMemory(block);
}

// Under wine the halving ends in a reservation of 64 TB, which takes it some 20 s.
#ifndef _WIN32

TEST(PathPoolTest, AnImpossibleSizeIsHalvedUntilItCanBeReserved) {
    tl::resetState();
    const std::int64_t gigabytes = std::int64_t{1} << 32;  // 4 EB: more address space than any machine has
    testing::internal::CaptureStderr();
    tl::RESERVEPATHPOOL(gigabytes);
    const std::string message = testing::internal::GetCapturedStderr();
    ASSERT_NE(tl::MHANDLEXMM, nullptr);
    EXPECT_GT(tl::POOLTOHOUSEPATHS_MAXSIZE, 0);
    EXPECT_LT(tl::POOLTOHOUSEPATHS_MAXSIZE, gigabytes << 30);
    EXPECT_EQ(message.rfind("cannot reserve 4611686018427387904 bytes for the path pool; reserved ", 0), 0u) << message;
    con::MemoryBlock block{tl::MHANDLEXMM, 2 * tl::POOLTOHOUSEPATHS_MAXSIZE};
    con::freeMemory(block);
}

#endif

}  // namespace
