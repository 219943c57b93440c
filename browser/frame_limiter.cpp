// The frame limiter: the longer the user has been idle, the fewer passes a second.
#include "browser/frame_limiter.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "state/timing.h"
#include "console/console.h"
#include "core/date_texts.h"

namespace tl {

namespace {

// Idle seconds beyond which STEPPING drops to a level; the first row that applies wins.
struct IdleStep {
    std::uint64_t moreThan;
    std::int64_t stepping;
};

constexpr std::array<IdleStep, 10> kIdleSteps = {{
    {780, 0},
    {540, 1},
    {480, 2},
    {420, 3},
    {360, 4},
    {300, 5},
    {240, 6},
    {180, 7},
    {120, 8},
    {60, 9},
}};

}  // namespace

void limitFrameRate() {
    // Unsigned on purpose: a clock set back below LASTHIT reads as a very long idle time, so the
    // loop slows down rather than spin until the clock catches up.
    const std::uint64_t idle = static_cast<std::uint64_t>(EPOCHTIME()) - LASTHIT;
    for (const IdleStep& step : kIdleSteps) {
        if (idle > step.moreThan) {
            STEPPING = step.stepping;
            break;
        }
    }
    con::limit(static_cast<int>(std::floor(static_cast<double>(FRAMESPERSECOND * STEPPING) * 0.1)) + 5);
}

}  // namespace tl
