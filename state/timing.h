// The pass rate, the activity level and the stamps of timed runs.
// Tap, click and hold times are seconds since midnight; benchmark stamps whole seconds.
#pragma once

#include <cstdint>

#include "state/declare.h"

namespace tl {

#define TL_TIMING_GLOBALS(VALUE, OBJECT) \
    VALUE(std::int64_t, FRAMESPERSECOND, 0)      /* base pass rate, 500 from setDefaults; the frame limiter scales it */ \
    VALUE(std::int64_t, STEPPING, 0)             /* activity level 0..10, 10 from setDefaults; at most 50 * STEPPING + 5 passes a second */ \
    VALUE(std::uint64_t, LASTHIT, 0)             /* EPOCHTIME of the last handled input */ \
    VALUE(double, SHUTDOWNDURATION, 0)           /* seconds a button must be held still for a hold, 4.0 from setDefaults */ \
    VALUE(double, DCLICKTIME, 0)                 /* seconds within which a second press makes a double, 0.33 from setDefaults */ \
    VALUE(std::int64_t, TIMESCROLLA, 0)          /* start of a timed run, whole seconds since midnight */ \
    VALUE(std::int64_t, TIMESCROLLB, 0)          /* end of a timed run */ \
    VALUE(std::int64_t, LINESCROLLBENCHMARK, 0)  /* 1 while the line-by-line scroll run goes */ \
    VALUE(std::int64_t, PAGESCROLLBENCHMARK, 0)  /* 1 while the page-by-page scroll run goes */ \

TL_TIMING_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
