// The list window's size and what it shows: the status row is row YDIMROW + 1.
// FILEARRAYWINDOW holds each visible row exactly as printed.
#pragma once

#include <cstdint>
#include <string>

#include "state/one_based.h"

namespace tl {

inline constexpr std::int64_t defaultListColumns = 186;  // the list size without a settings file
inline constexpr std::int64_t defaultListRows = 48;

inline constinit std::int64_t XDIMCOL = 0;            // columns of the list window; 45 less while the side panel is shown
inline constinit std::int64_t YDIMROW = 0;            // rows of the list window; fixed after start-up
inline constinit std::int64_t GRAPHICORTEXTFLAG = 0;  // 0: a text screen, pointer positions come in cells
inline OneBased<std::string> FILEARRAYWINDOW;         // rows 1..YDIMROW as painted; sized by the load and the resize
inline constinit std::int64_t FILE_FRAME_Y = 0;       // index of the list line shown on window row 1
inline constinit std::int64_t FILE_FRAME_X = 0;       // first shown column of a list line; every writer sets 1

}  // namespace tl
