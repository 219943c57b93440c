// The path pool that the directory reader and the tree walkers fill, and the file view's open file.
// The pool is reserved once at the initial load and reused for the whole run.
#pragma once

#include <cstdint>

namespace tl {

inline constinit std::uint8_t* MHANDLEXMM = nullptr;            // the pool's memory
inline constinit std::int64_t POOLTOHOUSEPATHS_MAXSIZE = 0;     // capacity in bytes
inline constinit std::int64_t POOLTOHOUSEPATHS_REALSIZE = 0;    // bytes in use; 0 after an overflow
inline constinit std::int64_t ENTRIES = 0;                      // records or lines the last reader put into the pool
inline constinit std::int32_t FFF = 0;                          // file number open in the file view; stays open until the next

}  // namespace tl
