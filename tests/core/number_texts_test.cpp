// Grouped decimal texts and the dot-, zero- and rate-fields they are placed in.

#include "core/number_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "state/state.h"

namespace tl {
namespace {

class NumberTexts : public ::testing::Test {
protected:
    void SetUp() override { resetState(); }
    void TearDown() override { resetState(); }
};

TEST_F(NumberTexts, GroupsDigitsByThreeFromTheRight) {
    struct Case {
        std::int64_t n;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},          {123, "123"},         {999, "999"},
        {1000, "1,000"},   {1234, "1,234"},      {999999, "999,999"},
        {1000000, "1,000,000"},                  {1234567, "1,234,567"},
        {-1, "-1"},        {-123, "-123"},       {-1234, "-1,234"},
        {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) EXPECT_EQ(ADDCOMMAS(c.n), c.text) << c.n;
}

// A view's line-number field is as wide as its line count with its commas.
TEST_F(NumberTexts, NumberWidthCountsTheCommas) {
    struct Case {
        std::int64_t count;
        std::int64_t width;
    };
    const Case cases[] = {{0, 1}, {5, 1}, {999, 3}, {1000, 5}, {999999, 7}, {1000000, 9}, {12345678901, 14}};
    for (const Case& c : cases) EXPECT_EQ(numberWidth(c.count), c.width) << c.count;
}

// The readouts keep a column for the sign: a blank before a number that is not negative.
TEST_F(NumberTexts, SignedTextKeepsTheSignsColumn) {
    struct Case {
        std::int64_t n;
        const char* text;
    };
    const Case cases[] = {{0, " 0"}, {42, " 42"}, {-42, "-42"}, {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"}};
    for (const Case& c : cases) EXPECT_EQ(signedText(c.n), c.text) << c.n;
}

TEST_F(NumberTexts, DotFieldIsAlwaysItsWidth) {
    FIELDLINELEN = 19;
    struct Case {
        std::int64_t n;
        const char* field;
    };
    const Case cases[] = {
        {0, "..................0"},
        {123, "................123"},
        {1234567, "..........1,234,567"},
        {-1, ".................-1"},
        {999'999'999'999'999, "999,999,999,999,999"},
        {1'234'567'890'123'456, "234,567,890,123,456"},  // 16 digits keep their last 15
    };
    for (const Case& c : cases) EXPECT_EQ(ADDCOMMASPADDEDLEN(c.n), c.field) << c.n;
    FIELDLINELEN = 7;
    EXPECT_EQ(ADDCOMMASPADDEDLEN(12), ".....12");
}

TEST_F(NumberTexts, LineNumberFieldFollowsTheViewShown) {
    FIELDLINENUM = 5;         // the directory view: 1,234 lines
    FIELDLINENUM_TREE = 9;    // the tree: 1,234,567 lines
    FIELDLINENUM_FILTER = 2;  // the filtered view: 12 lines
    struct Case {
        std::int64_t dirOrTree;
        std::int64_t filter;
        const char* field;
    };
    const Case cases[] = {
        {-1, 0, "0,012"},
        {0, 0, "0,000,012"},
        {-1, 1, "12"},
        {0, 1, "12"},
    };
    for (const Case& c : cases) {
        DIRORTREE_FLAG = c.dirOrTree;
        FILTER_APPLY_FLAG = c.filter;
        EXPECT_EQ(ADDCOMMASPADDEDNUM(12), c.field) << c.dirOrTree << " " << c.filter;
    }
    DIRORTREE_FLAG = -1;
    FILTER_APPLY_FLAG = 0;
    EXPECT_EQ(ADDCOMMASPADDEDNUM(123456), "3,456");  // wider than the field: its rightmost characters
    FIELDLINENUM = 15;
    EXPECT_EQ(ADDCOMMASPADDEDNUM(1), "000,000,000,001");
}

TEST_F(NumberTexts, RateFieldHasSevenCharacters) {
    struct Case {
        std::int64_t n;
        const char* field;
    };
    const Case cases[] = {
        {0, "000,000"}, {5, "000,005"}, {1234, "001,234"}, {999999, "999,999"}, {1000000, "000,000"}, {1234567, "234,567"},
    };
    for (const Case& c : cases) EXPECT_EQ(ADDZEROS(c.n), c.field) << c.n;
}

TEST_F(NumberTexts, MinPrefersTheSecondWhenEqual) {
    EXPECT_EQ(MIN(5, 5), 5);
    EXPECT_EQ(MIN(-3, 2), -3);
    EXPECT_EQ(MIN(7, 2), 2);
    EXPECT_EQ(MIN(std::int64_t{1} << 32 | 9, std::int64_t{1} << 33), 9);  // cut to the low 32 bits
}

}  // namespace
}  // namespace tl
