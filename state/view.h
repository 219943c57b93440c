// Which view is shown: the directory view, or the tree slot (files tree, folders tree, file view),
// with or without a filter over it.
#pragma once

#include <cstdint>

namespace tl {

inline constinit std::int64_t DIRORTREE_FLAG = 0;            // -1 directory view, 0 tree slot; toggled by negation
inline constinit std::int64_t TREEDUMPPOOLFLAG = 0;          // 1 when the tree of files is the loaded tree
inline constinit std::int64_t TREEDUMPPOOL_DIRONLYFLAG = 0;  // 1 when the tree of folders is loaded; both 0: the file view
inline constinit std::int64_t FILTER_APPLY_FLAG = 0;         // 1 while a filter overlays the view

}  // namespace tl
