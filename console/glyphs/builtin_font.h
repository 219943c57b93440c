// The built-in 8 x 16 code page 437 font that needs no file: 16 rows of 8 pixels per code.
#pragma once

#include <cstdint>

namespace con {

// builtinFont[code][row]: bit 7 is the leftmost pixel of the row, a set bit is ink.
extern const std::uint8_t builtinFont[256][16];

}  // namespace con
