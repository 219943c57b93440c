// The remaining shared values: the statistics' patterns, loop counters and the matcher's arguments.
// Counters carry no value from one procedure to another.
#pragma once

#include <cstdint>
#include <string>

#include "state/one_based.h"

namespace tl {

inline FixedOneBased<std::string, 40> POPULARFORMATS;  // file-type patterns of the statistics
inline constinit std::int64_t I = 0;                   // loop counter
inline constinit std::int64_t J = 0;                   // loop counter
inline constinit std::int64_t MUMBOJUMBO = 0;          // loop counter
inline std::string NEEDLE;                             // wildcard pattern, ending with a zero character
inline std::string HAYSTACK;                           // wildcard subject, ending with a zero character
inline constinit std::int16_t ELAPSEDTIME = 0;         // whole seconds of a timed run

}  // namespace tl
