// The torus renderer: one frame of a spinning, shaded torus drawn as characters, each cell
// showing the nearest point of the surface by a character as dense as the light falling on it.
#pragma once

#include <cstdint>

namespace tl {

// Draws the torus turned by the angles a and b (radians) into frame, rows x columns characters,
// row-major (row r, column c is byte r * columns + c). A point of the surface lands on row
// rowOffset + rowScale * (its projected height) and column columnOffset + columnScale * (its
// projected width); a cell shows the nearest point that lands on it (of equally near ones, the
// first drawn) by one of the first twelve characters of ".,-~:;=!|s+x*#$@", darkest first. Only
// cells with 0 < row < rows and 0 < column < columns are ever written: all of row 0 and of
// column 0, and every cell the torus misses, keep the caller's bytes. Non-finite angles draw nothing.
void Torus(char* frame, std::int32_t rows, std::int32_t columns, float a, float b, std::int32_t rowOffset,
           std::int32_t columnOffset, std::int32_t columnScale, std::int32_t rowScale);

}  // namespace tl
