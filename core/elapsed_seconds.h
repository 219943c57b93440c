// The length of a timed run from its start and end on the clock of whole seconds since midnight.
#pragma once

#include <cstdint>

namespace tl {

// Seconds from `start` to `end`, kept in the caller's integer type (the 16-bit readouts wrap as
// they always have): a run across midnight shows a negative difference and takes a day's
// seconds, and a run within one second counts as one, so that a rate may divide by it.
template <typename Seconds>
constexpr Seconds elapsedSeconds(std::int64_t start, std::int64_t end) {
    constexpr std::int64_t secondsPerDay = 86400;
    auto elapsed = static_cast<Seconds>(end - start);
    if (elapsed < 0) elapsed = static_cast<Seconds>(elapsed + secondsPerDay);
    if (elapsed == 0) elapsed = 1;
    return elapsed;
}

}  // namespace tl
