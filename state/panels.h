// The side panel and the scroll strip at the right edge, and the pointer cell taken each pass.
#pragma once

#include <cstdint>

#include "state/declare.h"

namespace tl {

#define TL_PANELS_GLOBALS(VALUE, OBJECT) \
    VALUE(std::int64_t, SHOWRIGHTSIDEPANEL, 0)  /* request to the next panel step: 1 show, -1 hide, 0 none */ \
    VALUE(std::int64_t, RIGHTSIDEPANELFLAG, 0)  /* -1 while the side panel is shown */ \
    VALUE(std::int64_t, RIBBONFLAG, 0)          /* 1 while the side panel is shown */ \
    VALUE(std::int64_t, SCROLLBARFLAG, 0)       /* 1 while the scroll strip is shown */ \
    VALUE(std::int64_t, HORMP, 0)               /* pointer column, taken once a pass */ \
    VALUE(std::int64_t, VERMP, 0)               /* pointer row, taken once a pass */ \

TL_PANELS_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
