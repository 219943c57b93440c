// Which view is shown: the directory view, or the tree slot (files tree, folders tree, file view),
// with or without a filter over it.
#pragma once

#include <cstdint>

#include "state/declare.h"

namespace tl {

#define TL_VIEW_GLOBALS(VALUE, OBJECT) \
    VALUE(std::int64_t, DIRORTREE_FLAG, -1)           /* -1 directory view, 0 tree slot; toggled by negation */ \
    VALUE(std::int64_t, TREEDUMPPOOLFLAG, 1)          /* 1 when the tree of files is the loaded tree */ \
    VALUE(std::int64_t, TREEDUMPPOOL_DIRONLYFLAG, 0)  /* 1 when the tree of folders is loaded; both 0: the file view */ \
    VALUE(std::int64_t, FILTER_APPLY_FLAG, 0)         /* 1 while a filter overlays the view */ \

TL_VIEW_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
