// The cursor line and the text cursor's shape.
// CRY/CRX move with the cursor line; CRYOLD is repainted in normal colours when it differs.
#pragma once

#include <cstdint>

#include "state/declare.h"

namespace tl {

#define TL_CURSOR_GLOBALS(VALUE, OBJECT) \
    VALUE(std::int64_t, CRY, 1)          /* window row of the cursor line, 1..YDIMROW */ \
    VALUE(std::int64_t, CRX, 1)          /* column of the text cursor, 1..XDIMCOL */ \
    VALUE(std::int64_t, CRYOLD, 1)       /* cursor row before the last move */ \
    VALUE(std::int64_t, CRXOLD, 1)       /* cursor column before the last move; moves with CRX, read by nobody */ \
    VALUE(std::int64_t, CURRENTLINE, 1)  /* list line under the cursor line, 1..FILECOUNT (0 after Ctrl+End in an empty filter) */ \
    VALUE(std::int16_t, CURSORS, 0)      /* first scan line of the cursor shape: 30 underline (setDefaults), 0 block */ \
    VALUE(std::int16_t, CURSORE, 0)      /* last scan line of the cursor shape: always 31, from setDefaults */ \
    VALUE(std::int64_t, CRXINFO, 0)      /* cursor column saved before a busy status, restored before done */ \
    VALUE(std::int64_t, CRYINFO, 0)      /* cursor row saved before a busy status, restored before done */ \
    VALUE(std::int64_t, GETCL, 0)        /* row after the initial load's last message; start-up's wait prints there */ \

TL_CURSOR_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
