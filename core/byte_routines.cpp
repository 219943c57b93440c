// Byte routines over raw memory: thin, checked forms of the C library's mem* and str* calls.

#include "core/byte_routines.h"

#include <cstring>

namespace tl {

// The size is 32-bit, so one call copies less than 4 GiB; memsetZARV and memchrZARV take 64-bit
// sizes.
void* memcpyZARV(void* destination, const void* source, std::uint32_t size) {
    return std::memcpy(destination, source, size);
}

std::int32_t memcmpZARV(const void* first, const void* second, std::uint32_t size) {
    return std::memcmp(first, second, size);
}

void* memsetZARV(void* destination, std::int32_t value, std::uint64_t size) {
    // Only the low byte of value is used, so 0x141 and 0x41 fill alike.
    return std::memset(destination, value & 0xFF, size);
}

const void* memchrZARV(const void* start, std::int32_t value, std::uint64_t size) {
    return std::memchr(start, value & 0xFF, size);
}

std::int64_t strchrZARV(const char* text, std::uint16_t code) {
    const char* found = std::strchr(text, code & 0xFF);
    // The pointer difference is the 0-based index: in "abc", code 'c' gives 2 and code 0 gives 3.
    return found ? found - text : -1;
}

std::int64_t ZARV_strlen(const char* text) {
    return static_cast<std::int64_t>(std::strlen(text));
}

std::int64_t ZARV_strlenLF(std::string_view text) {
    // find scans the view's whole size, so zero bytes inside it do not end the search.
    const std::size_t lineFeed = text.find('\n');
    return static_cast<std::int64_t>(lineFeed == std::string_view::npos ? text.size() : lineFeed);
}

}  // namespace tl
