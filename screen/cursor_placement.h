// Placing the text cursor (every print at a chosen cell goes through it) and the pointer's cell.
#pragma once

#include <cstdint>

namespace tl {

// Places the cursor with its shape; on a graphic screen a visible cursor also gets an outline.
void LOCATETEXTGRAPHCURSOR(std::int64_t row, std::int64_t column, std::int64_t visible, std::int64_t start,
                           std::int64_t stop);
// The hidden cursor in the user's shape (CURSORS, CURSORE): how a print at a chosen cell begins
// and how a procedure that printed elsewhere puts the print position back.
void locateHidden(std::int64_t row, std::int64_t column);
// The pointer's column and row of the current mouse message, from 1.
std::int16_t MOUSEXFUN();
std::int16_t MOUSEYFUN();

}  // namespace tl
