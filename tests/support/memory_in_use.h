// How much memory a range of address space holds: what a reservation costs before and after it
// is written.
#pragma once

#include <cstdint>

namespace testing_support {

// The bytes of the pages within [start, start + size) that hold memory: the resident ones on
// POSIX systems, the committed ones on Windows; -1 when the system does not tell.
std::int64_t memoryInUse(const std::uint8_t* start, std::int64_t size);

}  // namespace testing_support
