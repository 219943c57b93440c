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

TEST(AddressSpace, MoreThanTheMachineHasIsRefused) {
    EXPECT_EQ(os::reserveAddressSpace(std::int64_t{1} << 62), nullptr);
    EXPECT_EQ(os::reserveAddressSpace(0), nullptr);
}

}  // namespace
