// The side panel and the scroll strip at the right edge, and the pointer cell taken each pass.
#pragma once

#include <cstdint>

namespace tl {

inline constinit std::int64_t SHOWRIGHTSIDEPANEL = 0;  // request to the next panel step: 1 show, -1 hide, 0 none
inline constinit std::int64_t RIGHTSIDEPANELFLAG = 0;  // -1 while the side panel is shown
inline constinit std::int64_t RIBBONFLAG = 0;          // 1 while the side panel is shown
inline constinit std::int64_t SCROLLBARFLAG = 0;       // 1 while the scroll strip is shown
inline constinit std::int64_t HORMP = 0;               // pointer column, taken once a pass
inline constinit std::int64_t VERMP = 0;               // pointer row, taken once a pass

}  // namespace tl
