// The path pool that the directory reader and the tree walkers fill. The pool is reserved once at
// the initial load and reused for the whole run: one half for the directory reads, the other for
// the tree walks, whose lines stay there while they are shown.
#pragma once

#include <cstdint>

#include "state/declare.h"

namespace tl {

#define TL_POOL_GLOBALS(VALUE, OBJECT) \
    VALUE(std::uint8_t*, MHANDLEXMM, nullptr)          /* the pool's memory that the directory reads fill */ \
    VALUE(std::uint8_t*, treeLinesPool, nullptr)       /* the pool's memory that the tree walks fill, as large; FILEARRAY_TREE reads it */ \
    VALUE(std::int64_t, POOLTOHOUSEPATHS_MAXSIZE, 0)   /* capacity in bytes of each of the two */ \
    VALUE(std::int64_t, POOLTOHOUSEPATHS_REALSIZE, 0)  /* bytes in use; 0 after an overflow */ \
    VALUE(std::int64_t, ENTRIES, 0)                    /* records or lines the last reader put into the pool */ \

TL_POOL_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
