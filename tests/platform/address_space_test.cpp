// Address space through the platform seam: reserved far beyond what is written, usable to its
// last byte, and refused when there is not that much of it.
#include "platform/system.h"

#include <gtest/gtest.h>

namespace {

TEST(AddressSpace, AReservationIsUsableToItsLastByte) {
    const std::int64_t size = std::int64_t{1} << 32;
    std::uint8_t* start = os::reserveAddressSpace(size);
    ASSERT_NE(start, nullptr);
    start[0] = 1;
    start[size - 1] = 7;
    EXPECT_EQ(start[0], 1);
    EXPECT_EQ(start[size - 1], 7);
    EXPECT_EQ(start[size / 2], 0);
    os::releaseAddressSpace(start, size);
}

// Whole pages within the range read as zeros afterwards; the bytes around them, in pages only
// partly within it, keep what was written; and the range takes writes again.
TEST(AddressSpace, DiscardedPagesReadAsZerosAndTakeWritesAgain) {
    const std::int64_t size = std::int64_t{1} << 24;
    std::uint8_t* start = os::reserveAddressSpace(size);
    ASSERT_NE(start, nullptr);
    for (std::int64_t at = 0; at < size; at += 512) start[at] = 9;
    start[size - 1] = 9;
    const std::int64_t page = 1 << 16;  // a multiple of every page size in use
    os::discardMemory(start + page - 1, 4 * page + 2);
    EXPECT_EQ(start[page - 512], 9);
    for (std::int64_t at = page; at < 5 * page; at += 512) ASSERT_EQ(start[at], 0) << at;
    EXPECT_EQ(start[5 * page], 9);
    EXPECT_EQ(start[size - 1], 9);
    start[2 * page] = 4;
    EXPECT_EQ(start[2 * page], 4);
    os::releaseAddressSpace(start, size);
}

TEST(AddressSpace, MoreThanTheMachineHasIsRefused) {
    EXPECT_EQ(os::reserveAddressSpace(std::int64_t{1} << 62), nullptr);
    EXPECT_EQ(os::reserveAddressSpace(0), nullptr);
}

}  // namespace
