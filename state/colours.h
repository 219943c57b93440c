// The palette indexes of list rows and of the cursor line.
// Set once by start-up.
#pragma once

#include <cstdint>

#include "state/declare.h"

namespace tl {

#define TL_COLOURS_GLOBALS(VALUE, OBJECT) \
    VALUE(std::int64_t, NORMALFRGR, 0)    /* foreground of list rows; setDefaults makes it 3 */ \
    VALUE(std::int64_t, NORMALBCKGR, 0)   /* background of list rows; setDefaults makes it 0 */ \
    VALUE(std::int64_t, INVERSEFRGR, 0)   /* foreground of the cursor line; setDefaults makes it 0 */ \
    VALUE(std::int64_t, INVERSEBCKGR, 0)  /* background of the cursor line; setDefaults makes it 3 */ \

TL_COLOURS_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
