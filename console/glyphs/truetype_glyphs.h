// The TrueType half of the atlas builder: one rasteriser per system, FreeType where the system
// has it (freetype_glyphs.cpp) and stb_truetype on Windows (stb_glyphs.cpp), each drawing the
// same glyphs from the same file.
#pragma once

#include "console/glyphs/glyph_atlas.h"

namespace con {

// Draws each code's glyph, found by its Unicode character, into a blank atlas of the font's
// cell size; a character that the font lacks stays blank, a file that cannot be read leaves
// the whole atlas blank.
void drawTrueTypeGlyphs(const FontRef& font, GlyphAtlas& atlas);

// The row of the cell on which glyphs stand, from the font's line at its size in pixels: the
// baseline divides the cell as the ascender and the descender (below 0) divide the line, so a
// font whose line is taller than its cell still fits.
int baselineRow(double ascender, double descender, int cellHeight);

// Copies a glyph's coverage, `width` x `height` bytes with `pitch` bytes a row, into the code's
// cell with its top left at left, top, clipped to the cell.
void placeGlyph(GlyphAtlas& atlas, int code, const unsigned char* coverage, int width, int height, int pitch,
                int left, int top);

}  // namespace con
