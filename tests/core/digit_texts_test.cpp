// The number-to-text family: digits in any radix, signs, and the two comma-grouped fields.

#include "core/digit_texts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace tl {
namespace {

// The largest 64-bit value: twenty decimal digits, or sixty-four ones in radix 2.
constexpr std::uint64_t kMaxUnsigned = std::numeric_limits<std::uint64_t>::max();

TEST(DigitTexts, PlainDigitsInAnyRadix) {
    struct Case {
        std::uint64_t value;
        std::int32_t radix;
        const char* text;
    };
    const Case cases[] = {
        {0, 10, "0"},      {255, 16, "ff"},     {255, 2, "11111111"},          {35, 36, "z"},
        {36, 36, "10"},    {1234, 10, "1234"},  {kMaxUnsigned, 10, "18446744073709551615"},
    };
    for (const Case& c : cases) {
        // Sixty-four binary digits and the terminating zero, the longest unsigned text in any
        // radix from 2.
        char buffer[65];
        // The routine returns the buffer it wrote into, and its _duplicat twin must give the same
        // text.
        EXPECT_EQ(_ui64toaZARV(c.value, buffer, c.radix), buffer);
        EXPECT_STREQ(buffer, c.text) << c.value << " in radix " << c.radix;
        EXPECT_STREQ(_ui64toaZARV_duplicat(c.value, buffer, c.radix), c.text);
    }
    char buffer[65];
    _ui64toaZARV(kMaxUnsigned, buffer, 2);
    EXPECT_EQ(std::string(buffer), std::string(64, '1'));
}

TEST(DigitTexts, SignedDigits) {
    // One more byte than the unsigned buffer, for a minus sign before up to sixty-four digits.
    char buffer[66];
    EXPECT_STREQ(_i64toaZARV(-5, buffer, 10), "-5");
    // In radix 16 a negative value gets no sign and is written as its 64-bit two's complement: -5
    // becomes 2^64 - 5, sixteen digits ending in "fb", while radix 10 keeps the sign.
    EXPECT_STREQ(_i64toaZARV(-5, buffer, 16), "fffffffffffffffb");
    EXPECT_STREQ(_i64toaZARV_duplicat(-5, buffer, 16), "fffffffffffffffb");
    // The minimum has no positive counterpart in 64 bits, yet its full decimal text must still
    // come out.
    EXPECT_STREQ(_i64toaZARV(std::numeric_limits<std::int64_t>::min(), buffer, 10), "-9223372036854775808");
    EXPECT_STREQ(_i64toaZARV(42, buffer, 10), "42");

    // x64toaZARV takes the value as unsigned plus a flag; with the flag at 0 the digits are
    // written as they are.
    x64toaZARV(5, buffer, 10, 0);
    EXPECT_STREQ(buffer, "5");
    x64toaZARV(static_cast<std::uint64_t>(-5), buffer, 16, 1);  // the flag writes the two's complement's digits
    EXPECT_STREQ(buffer, "-5");
    // In radix 36 the letters follow the digits, a standing for 10, so the magnitude 26 is "q".
    x64toaZARV_duplicat(static_cast<std::uint64_t>(-26), buffer, 36, 1);
    EXPECT_STREQ(buffer, "-q");
}

TEST(DigitTexts, GroupedTextIsRightAlignedInTheField) {
    struct Case {
        std::uint64_t value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {1234, "1,234"}, {kMaxUnsigned, "18,446,744,073,709,551,615"},
    };
    for (const Case& c : cases) {
        char buffer[kCommaFieldSize];
        const char* text = _ui64toaZARVcomma(c.value, buffer, 10);
        EXPECT_STREQ(text, c.text);
        // The text is right-aligned so that it ends at offset 26: "1,234", five characters, begins
        // at offset 21 of the buffer.
        EXPECT_EQ(text - buffer, 26 - static_cast<std::ptrdiff_t>(std::strlen(c.text))) << c.text;
        EXPECT_EQ(_ui64toaZARVcomma_duplicat(c.value, buffer, 10) - buffer, text - buffer);
    }
    char buffer[kCommaFieldSize];
    // Three hexadecimal digits need no comma.
    EXPECT_STREQ(_ui64toaZARVcomma(4095, buffer, 16), "fff");
}

TEST(DigitTexts, GroupedTextInSmallRadixesStaysInsideTheField) {
    // A field of exactly kCommaFieldSize bytes with one guard byte on each side, to catch any
    // write outside it.
    char guarded[kCommaFieldSize + 2];
    guarded[0] = '#';
    guarded[kCommaFieldSize + 1] = '#';
    char* field = guarded + 1;
    // In radix 2 the largest value needs sixty-four digits and their commas, far more than the
    // field holds, so the text starts at the field's first byte and keeps only the last 26
    // characters.
    const char* text = _ui64toaZARVcomma(kMaxUnsigned, field, 2);
    EXPECT_EQ(text, field);
    EXPECT_STREQ(text, "11,111,111,111,111,111,111");  // the last 26 characters
    // Twenty-two octal digits with their commas also overflow the field, and the zero-padded form
    // likewise keeps its last 26 characters.
    _ui64toaZARVzerocomma(kMaxUnsigned, field, 8);
    EXPECT_STREQ(field, "77,777,777,777,777,777,777");
    // Both guards unchanged: neither call wrote outside the field.
    EXPECT_EQ(guarded[0], '#');
    EXPECT_EQ(guarded[kCommaFieldSize + 1], '#');
}

TEST(DigitTexts, ZeroPaddedFieldHasTwentySixCharacters) {
    struct Case {
        std::uint64_t value;
        const char* field;
    };
    // Twenty-six characters are exactly twenty digits and six commas, the width of the largest
    // value, so it alone leaves no zero padding.
    const Case cases[] = {
        {0, "00,000,000,000,000,000,000"},
        {1234, "00,000,000,000,000,001,234"},
        {999'999'999'999'999, "00,000,999,999,999,999,999"},
        {1'000'000'000'000'000, "00,001,000,000,000,000,000"},
        {kMaxUnsigned, "18,446,744,073,709,551,615"},
    };
    for (const Case& c : cases) {
        char buffer[kCommaFieldSize];
        EXPECT_EQ(_ui64toaZARVzerocomma(c.value, buffer, 10), buffer);
        EXPECT_STREQ(buffer, c.field);
        EXPECT_STREQ(_ui64toaZARVzerocomma_duplicat(c.value, buffer, 10), c.field);
    }
    // Characters 8 to 26, the size column of a tree line.
    char buffer[kCommaFieldSize];
    // Offset 7 skips "00,000,", leaving fifteen digits; a value of 10^15 or more has digits before
    // that offset, so 10^18 shows only zeros in this column.
    EXPECT_STREQ(_ui64toaZARVzerocomma(999'999'999'999'999, buffer, 10) + 7, "999,999,999,999,999");
    EXPECT_STREQ(_ui64toaZARVzerocomma(1'000'000'000'000'000, buffer, 10) + 7, "000,000,000,000,000");
    // Radix 16 is padded with zeros and commas in the same positions as radix 10.
    EXPECT_STREQ(_ui64toaZARVzerocomma(255, buffer, 16), "00,000,000,000,000,000,0ff");
}

}  // namespace
}  // namespace tl
