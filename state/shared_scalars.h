// The remaining shared values: the statistics' patterns, loop counters and the matcher's arguments.
// Counters carry no value from one procedure to another.
#pragma once

#include <cstdint>
#include <string>

#include "state/declare.h"
#include "state/one_based.h"

namespace tl {

using FormatPatterns = FixedOneBased<std::string, 40>;  // the statistics' file-type patterns, 1..40

#define TL_SHARED_SCALARS_GLOBALS(VALUE, OBJECT) \
    OBJECT(FormatPatterns, POPULARFORMATS)  /* file-type patterns of the statistics */ \
    VALUE(std::int64_t, I, 0)               /* loop counter */ \
    VALUE(std::int64_t, J, 0)               /* loop counter */ \
    VALUE(std::int64_t, MUMBOJUMBO, 0)      /* loop counter */ \
    OBJECT(std::string, NEEDLE)             /* wildcard pattern, ending with a zero character */ \
    OBJECT(std::string, HAYSTACK)           /* wildcard subject, ending with a zero character */ \
    VALUE(std::int16_t, ELAPSEDTIME, 0)     /* whole seconds of a timed run */ \

TL_SHARED_SCALARS_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
