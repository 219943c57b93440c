// The palette indexes of list rows and of the cursor line.
// Set once by start-up.
#pragma once

#include <cstdint>

namespace tl {

inline constinit std::int64_t NORMALFRGR = 0;    // foreground of list rows, 3
inline constinit std::int64_t NORMALBCKGR = 0;   // background of list rows, 0
inline constinit std::int64_t INVERSEFRGR = 0;   // foreground of the cursor line, 0
inline constinit std::int64_t INVERSEBCKGR = 0;  // background of the cursor line, 3

}  // namespace tl
