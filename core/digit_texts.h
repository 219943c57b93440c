// The number-to-text family: a 64-bit value as digits in a radix of 2 to 36 (letters a to z
// above 9), plain, signed, or comma-grouped in a fixed 26-character field of a 27-byte buffer.
// Each member has a twin of identical behaviour whose name ends in _duplicat.
#pragma once

#include <cstdint>

namespace tl {

// The buffer of the comma-grouped members: 26 characters and the terminating zero.
inline constexpr int kCommaFieldSize = 27;

// The digits of value, most significant first, then a zero byte, from buffer[0]. Returns buffer.
char* _ui64toaZARV(std::uint64_t value, char* buffer, std::int32_t radix);
char* _ui64toaZARV_duplicat(std::uint64_t value, char* buffer, std::int32_t radix);

// As _ui64toaZARV; in radix 10 a negative value is written as "-" and its magnitude, in any
// other radix as its two's-complement bits. Returns buffer.
char* _i64toaZARV(std::int64_t value, char* buffer, std::int32_t radix);
char* _i64toaZARV_duplicat(std::int64_t value, char* buffer, std::int32_t radix);

// When negative is not 0: "-" and the digits of value's two's complement; else value's digits.
// A radix outside 2 to 36 writes no digits.
void x64toaZARV(std::uint64_t value, char* buffer, std::uint32_t radix, std::int32_t negative);
void x64toaZARV_duplicat(std::uint64_t value, char* buffer, std::uint32_t radix, std::int32_t negative);

// The digits with "," between groups of three from the right, right-aligned so that the last
// digit is buffer[25] and buffer[26] is the zero. Returns the address of the text's first
// character. A text longer than 26 characters (radixes below 10) keeps its last 26.
char* _ui64toaZARVcomma(std::uint64_t value, char* buffer, std::int32_t radix);
char* _ui64toaZARVcomma_duplicat(std::uint64_t value, char* buffer, std::int32_t radix);

// A field of exactly 26 characters in buffer[0..25] and the zero in buffer[26]: the digits
// right-aligned, "0" in every free position, "," after every third position from the right.
// In radix 10 1234 gives 00,000,000,000,000,001,234. Returns buffer.
char* _ui64toaZARVzerocomma(std::uint64_t value, char* buffer, std::int32_t radix);
char* _ui64toaZARVzerocomma_duplicat(std::uint64_t value, char* buffer, std::int32_t radix);

}  // namespace tl
