// The case folding that the matchers share: ASCII a-z taken as A-Z, every other byte unchanged,
// as a 256-byte table so that a comparison costs one load per side and no locale call.
#pragma once

#include <array>
#include <cstdint>

namespace tl {

inline constexpr std::array<std::uint8_t, 256> kAsciiUpper = [] {
    std::array<std::uint8_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        table[byte] = static_cast<std::uint8_t>(byte >= 'a' && byte <= 'z' ? byte - ('a' - 'A') : byte);
    }
    return table;
}();

}  // namespace tl
