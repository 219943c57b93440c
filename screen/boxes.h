// Three-dimensional boxes drawn with code page 437's single-line box characters, and the shadow
// that a panel casts on the list before its box is drawn over it.
#pragma once

#include <cstdint>
#include <string_view>

namespace tl {

// A raised box over rows top..bottom and columns left..right, blank inside, every cell on
// background bg: top and left edges light (7), right and bottom edges dark (0). Leaves colour
// 0 on bg in force and the print position where it was. A box needs right > left and
// bottom >= top; any other draws nothing. Cells off the page are left out.
void DRAWBUTTONHI(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right);

// The sunken box: as the raised one with light and dark exchanged; leaves colour 7 on bg in force.
void DRAWBUTTONLO(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right);

// The raised box with "[ caption ]" in 7 on bg from column left + 2 of its top edge, written
// after that edge and before the sides; an empty caption still shows its brackets. Leaves
// colour 0 on bg in force and the print position where it was.
void drawCaptionedBox(std::int64_t bg, std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right,
                      std::string_view caption);

// The shadow of a panel over rows top..bottom and columns left..right: the list's recorded rows
// (FILEARRAYWINDOW) reprinted in 8 on 0 over rows top + 1 to bottom + 1, columns left + 1 to
// right + 1, as far as the list has lines and the rows have text. Drawn first, so the box
// covers all of it but the one-cell band along its right and bottom sides. Leaves 8 on 0 in
// force and the print position where it was.
void drawPanelShadow(std::int64_t top, std::int64_t left, std::int64_t bottom, std::int64_t right);

}  // namespace tl
