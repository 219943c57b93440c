// The list window's size and what it shows: the status row is row YDIMROW + 1.
// FILEARRAYWINDOW holds each visible row exactly as printed.
#pragma once

#include <cstdint>
#include <string>

#include "state/declare.h"
#include "state/one_based.h"

namespace tl {

inline constexpr std::int64_t defaultListColumns = 186;  // the list size without a settings file
inline constexpr std::int64_t defaultListRows = 48;

#define TL_GEOMETRY_GLOBALS(VALUE, OBJECT) \
    VALUE(std::int64_t, XDIMCOL, defaultListColumns)  /* columns of the list window; 45 less while the side panel is shown */ \
    VALUE(std::int64_t, YDIMROW, defaultListRows)     /* rows of the list window; fixed after start-up */ \
    VALUE(std::int64_t, GRAPHICORTEXTFLAG, 0)         /* 0: a text screen, pointer positions come in cells */ \
    OBJECT(OneBased<std::string>, FILEARRAYWINDOW)    /* rows 1..YDIMROW as painted; sized by the load and the resize */ \
    VALUE(std::int64_t, FILE_FRAME_Y, 1)              /* index of the list line shown on window row 1 */ \
    VALUE(std::int64_t, FILE_FRAME_X, 1)              /* first shown column of a list line; every writer sets 1 */ \

TL_GEOMETRY_GLOBALS(TL_DECLARE_VALUE, TL_DECLARE_OBJECT)

}  // namespace tl
