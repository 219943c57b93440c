// The number-to-text family: plain, signed and comma-grouped digit texts in radixes 2 to 36.

#include "core/digit_texts.h"

#include <algorithm>
#include <cstring>

namespace tl {

namespace {

constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// Radix 2 gives the longest text: 64 digits and the zero.
constexpr int kLongestDigitText = 65;

// The grouped field is built from the right end of the 27-byte buffer; the digits are made in
// a scratch text of their own, because in radixes below 10 they outgrow the field.
char* writeGrouped(std::uint64_t value, char* buffer, std::int32_t radix, bool fillWithZeros) {
    char digits[kLongestDigitText];
    x64toaZARV(value, digits, static_cast<std::uint32_t>(radix), 0);
    std::size_t remaining = std::strlen(digits);
    int position = kCommaFieldSize - 1;
    buffer[position] = '\0';
    int inGroup = 0;
    while (position > 0 && (remaining > 0 || fillWithZeros)) {
        if (inGroup == 3) {
            if (remaining == 0 && !fillWithZeros) break;
            buffer[--position] = ',';
            inGroup = 0;
            continue;
        }
        buffer[--position] = remaining > 0 ? digits[--remaining] : '0';
        ++inGroup;
    }
    return buffer + position;
}

}  // namespace

void x64toaZARV(std::uint64_t value, char* buffer, std::uint32_t radix, std::int32_t negative) {
    char* next = buffer;
    if (negative != 0) {
        *next++ = '-';
        value = 0 - value;
    }
    char* const first = next;
    if (radix >= 2 && radix <= 36) {
        do {
            *next++ = kDigits[value % radix];
            value /= radix;
        } while (value != 0);
    }
    *next = '\0';
    std::reverse(first, next);
}

void x64toaZARV_duplicat(std::uint64_t value, char* buffer, std::uint32_t radix, std::int32_t negative) {
    x64toaZARV(value, buffer, radix, negative);
}

char* _ui64toaZARV(std::uint64_t value, char* buffer, std::int32_t radix) {
    x64toaZARV(value, buffer, static_cast<std::uint32_t>(radix), 0);
    return buffer;
}

char* _ui64toaZARV_duplicat(std::uint64_t value, char* buffer, std::int32_t radix) {
    return _ui64toaZARV(value, buffer, radix);
}

char* _i64toaZARV(std::int64_t value, char* buffer, std::int32_t radix) {
    const bool negative = radix == 10 && value < 0;
    x64toaZARV(static_cast<std::uint64_t>(value), buffer, static_cast<std::uint32_t>(radix), negative ? 1 : 0);
    return buffer;
}

char* _i64toaZARV_duplicat(std::int64_t value, char* buffer, std::int32_t radix) {
    return _i64toaZARV(value, buffer, radix);
}

char* _ui64toaZARVcomma(std::uint64_t value, char* buffer, std::int32_t radix) {
    return writeGrouped(value, buffer, radix, false);
}

char* _ui64toaZARVcomma_duplicat(std::uint64_t value, char* buffer, std::int32_t radix) {
    return writeGrouped(value, buffer, radix, false);
}

char* _ui64toaZARVzerocomma(std::uint64_t value, char* buffer, std::int32_t radix) {
    return _ui64toaZARVzerocomma_duplicat(value, buffer, radix);
}

char* _ui64toaZARVzerocomma_duplicat(std::uint64_t value, char* buffer, std::int32_t radix) {
    return writeGrouped(value, buffer, radix, true);
}

}  // namespace tl
