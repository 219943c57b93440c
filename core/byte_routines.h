// Byte routines over raw memory (the path pool, sort records, the torus frame): copy, compare,
// fill, search and length. They take everything as arguments and keep no state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace tl {

// Copies size bytes; the ranges never overlap. Returns the destination.
void* memcpyZARV(void* destination, const void* source, std::uint32_t size);

// Negative, 0 or positive as the first range orders before, equal to or after the second,
// bytes compared as unsigned values.
std::int32_t memcmpZARV(const void* first, const void* second, std::uint32_t size);

// Sets size bytes to the low 8 bits of value. Returns the destination.
void* memsetZARV(void* destination, std::int32_t value, std::uint64_t size);

// The first of size bytes equal to the low 8 bits of value, or null.
const void* memchrZARV(const void* start, std::int32_t value, std::uint64_t size);

// The 0-based index of the first byte equal to the low 8 bits of code; the terminating zero
// counts, so code 0 gives the text's length. -1 when the code does not occur.
std::int64_t strchrZARV(const char* text, std::uint16_t code);

// Bytes before the first zero byte.
std::int64_t ZARV_strlen(const char* text);

// Bytes before the first line feed; zero bytes do not stop the count. The whole text's length
// when it holds no line feed.
std::int64_t ZARV_strlenLF(std::string_view text);

// A character array, a literal among them: every byte but a terminating zero at its end.
template <std::size_t N>
std::int64_t ZARV_strlenLF(const char (&text)[N]) {
    return ZARV_strlenLF(std::string_view(text, N - (text[N - 1] == '\0')));
}

// A bare pointer gives no length: the count could only stop at a zero or read past the text.
template <class Pointer>
    requires std::is_pointer_v<Pointer>
std::int64_t ZARV_strlenLF(Pointer text) = delete;

}  // namespace tl
