// The path pool: one block of address space, reserved once, that the directory reader and the
// tree walkers fill. Memory is committed only as it is written.
#pragma once

#include <cstdint>
#include <string>

namespace tl {

inline constexpr std::int64_t defaultPoolGigabytes = 5;

// The pool size in GB that settings line 4 asks for: the default when the line is empty; a line
// that is not a positive whole number is refused with a message on standard error.
std::int64_t poolGigabytes(const std::string& line4);

// Reserves the pool, twice the size in one block: MHANDLEXMM and treeLinesPool, each of
// POOLTOHOUSEPATHS_MAXSIZE bytes. When the address space is not there, the size is halved until a
// reservation succeeds, and then halved once more, so that the rest of the program finds room
// (further, should another thread take that room first); a message on standard error says so.
// Throws std::bad_alloc when not even a small pool can be had, which the console runtime reports
// as out of memory.
void reservePathPool(std::int64_t gigabytes);

}  // namespace tl
