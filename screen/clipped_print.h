// Printing at a chosen cell with whatever falls outside the page left out, so that no text wraps
// onto the next row or scrolls the page; and the caller's print position, kept and put back.
#pragma once

#include <cstdint>
#include <string_view>

namespace tl {

// Prints text from (row, column) in the colours in force, through the hidden cursor. Characters
// left of column 1 or right of the last column are dropped, a row outside the page prints
// nothing, and nothing at all is placed when nothing is left to print.
void printClipped(std::int64_t row, std::int64_t column, std::string_view text);

// The print position as the caller left it, for a procedure that prints elsewhere to put back.
struct PrintPosition {
    int row;
    int column;
};
PrintPosition printPosition();
void restorePrintPosition(const PrintPosition& position);

}  // namespace tl
