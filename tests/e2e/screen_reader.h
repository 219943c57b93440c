// Reading a screenshot of the window back as text, cell by cell, by matching each 8 x 16 cell
// against the built-in font's glyphs: what a person would read on the screen.
#pragma once

#include <string>
#include <vector>

#include "tests/e2e/x_session.h"

namespace e2e {

// One string of code page 437 codes per row of cells. A cell in one colour reads as a space; a
// cell that matches no glyph reads as '?'.
std::vector<std::string> readScreen(const Screenshot& shot);

// The rows read, for a failure's message: one line each, without the blanks at their ends, codes
// outside printable ASCII as '.', and the empty rows at the bottom left out.
std::string printedScreen(const std::vector<std::string>& rows);

}  // namespace e2e
