// The list window (the top YDIMROW rows, XDIMCOL columns wide) and its cursor line.
#pragma once

#include <cstdint>

namespace tl {

// Repaints every row of the window from the view shown, from line FILE_FRAME_Y, and records
// each painted row in FILEARRAYWINDOW. Leaves the colours at fg on bg and the print position
// after the last painted row.
void UPDATEWINDOWFRAME(std::int64_t fg, std::int64_t bg);

// Reprints FILEARRAYWINDOW(index) at (row, column) in fg on bg; on a directory-entry row it
// marks the column last sorted (in colour 11 when fg is 0). The print position is put back;
// the colours stay as last set.
void UPDATECLINE(std::int64_t row, std::int64_t column, std::int64_t fg, std::int64_t bg, std::int64_t index);

}  // namespace tl
