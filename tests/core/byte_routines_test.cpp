// Byte routines: unsigned comparison, searches that count the terminating zero, bounded lengths.

#include "core/byte_routines.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tl {
namespace {

TEST(ByteRoutines, CopyFillAndSearch) {
    std::array<std::uint8_t, 8> bytes{};
    EXPECT_EQ(memsetZARV(bytes.data(), 0x100 + 32, 5), bytes.data());  // only the low 8 bits count
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 8>{32, 32, 32, 32, 32, 0, 0, 0}));

    const std::array<std::uint8_t, 3> source{7, 200, 9};
    EXPECT_EQ(memcpyZARV(bytes.data() + 1, source.data(), 3), bytes.data() + 1);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 8>{32, 7, 200, 9, 32, 0, 0, 0}));

    EXPECT_EQ(memchrZARV(bytes.data(), 200 + 256, bytes.size()), bytes.data() + 2);
    EXPECT_EQ(memchrZARV(bytes.data(), 9, 3), nullptr);  // beyond the size given
}

TEST(ByteRoutines, CompareRanksBytesAsUnsigned) {
    const std::uint8_t high[] = {1, 200};
    const std::uint8_t low[] = {1, 100};
    EXPECT_GT(memcmpZARV(high, low, 2), 0);
    EXPECT_LT(memcmpZARV(low, high, 2), 0);
    EXPECT_EQ(memcmpZARV(high, low, 1), 0);
    EXPECT_EQ(memcmpZARV(high, low, 0), 0);
}

TEST(ByteRoutines, StrchrCountsTheTerminatingZero) {
    const char nameField[] = {'a', 'b', 'c', '\0', 'x', '\x7f', 'y', '\0'};
    EXPECT_EQ(strchrZARV(nameField, 0), 3);
    EXPECT_EQ(strchrZARV("", 0), 0);
    EXPECT_EQ(strchrZARV(nameField, 'c'), 2);
    EXPECT_EQ(strchrZARV(nameField, 0x100 + 'b'), 1);  // the code's low 8 bits
    EXPECT_EQ(strchrZARV(nameField, 'x'), -1);         // after the zero: not in the text
}

TEST(ByteRoutines, Lengths) {
    EXPECT_EQ(ZARV_strlen(""), 0);
    EXPECT_EQ(ZARV_strlen("abc\0def"), 3);
    using namespace std::string_view_literals;
    EXPECT_EQ(ZARV_strlenLF("ab\0cd\nef"sv), 5);  // a zero does not stop the count
    EXPECT_EQ(ZARV_strlenLF("\n"sv), 0);
    EXPECT_EQ(ZARV_strlenLF("no line feed"sv), 12);  // stops at the end of the caller's text
}

// However the text is handed over, a zero byte inside it does not stop the count; the count stops
// at the text's end, never past it.
TEST(ByteRoutines, LineLengthCountsPastZerosInEveryKindOfText) {
    EXPECT_EQ(ZARV_strlenLF("ab\0cd\nef"), 5);
    EXPECT_EQ(ZARV_strlenLF("ab\0cd"), 5);  // the literal's own terminating zero is not counted
    EXPECT_EQ(ZARV_strlenLF(""), 0);
    const char field[6] = {'a', '\0', 'b', '\0', '\0', 'c'};  // no terminating zero at all
    EXPECT_EQ(ZARV_strlenLF(field), 6);
    char buffer[8] = "x\0y\nz";
    EXPECT_EQ(ZARV_strlenLF(buffer), 3);
    EXPECT_EQ(ZARV_strlenLF(std::string("\0\0\0\n", 4)), 3);
}

// A bare pointer is refused when compiled, since it tells neither where the text ends nor how far
// it may be read.
template <class Text>
concept countsLineLength = requires(Text text) { ZARV_strlenLF(text); };
static_assert(!countsLineLength<const char*>);
static_assert(!countsLineLength<char*>);
static_assert(countsLineLength<std::string>);

}  // namespace
}  // namespace tl
