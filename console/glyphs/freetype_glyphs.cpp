// TrueType glyphs through FreeType. Fonts that carry bitmaps for their size give them one bit a
// pixel, which is widened to a byte of coverage; rendered outlines give the byte directly.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <vector>

#include "console/cp437.h"
#include "console/glyphs/truetype_glyphs.h"

namespace con {

namespace {

// A bitmap already in gray levels goes to placeGlyph as it is, with FreeType's own pitch. A
// one-bit bitmap packs eight pixels a byte, leftmost in the high bit, so it is first widened into
// `widened`, a buffer that the caller reuses for every code, whose pitch is then the width.
void placeBitmap(GlyphAtlas& atlas, int code, const FT_Bitmap& bitmap, int left, int top, std::vector<unsigned char>& widened) {
    const int width = static_cast<int>(bitmap.width), height = static_cast<int>(bitmap.rows);
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) {
        placeGlyph(atlas, code, bitmap.buffer, width, height, bitmap.pitch, left, top);
        return;
    }
    widened.assign(static_cast<std::size_t>(width) * height, 0);
    for (int row = 0; row < height; ++row) {
        const unsigned char* bits = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (int column = 0; column < width; ++column) {
            // For column 10, byte 10 / 8 = 1 is shifted right by 7 - 10 % 8 = 5, and a set bit
            // becomes 255 and a clear one 0.
            widened[static_cast<std::size_t>(row) * width + column] = ((bits[column / 8] >> (7 - column % 8)) & 1) * 255;
        }
    }
    placeGlyph(atlas, code, widened.data(), width, height, width, left, top);
}

}  // namespace

void drawTrueTypeGlyphs(const FontRef& font, GlyphAtlas& atlas) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, font.bytes->data(), static_cast<FT_Long>(font.bytes->size()), 0, &face) == 0 &&
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.pixelSize)) == 0) {
        // FreeType gives the size's metrics in 26.6 fixed point, hence the division by 64; the
        // baseline is worked out once for the whole face.
        const int baseline = baselineRow(face->size->metrics.ascender / 64.0, face->size->metrics.descender / 64.0, atlas.cellHeight);
        std::vector<unsigned char> widened;
        for (int code = 0; code < 256; ++code) {
            const FT_UInt index = FT_Get_Char_Index(face, cp437ToUnicode[code]);
            // Index 0 means that the font has no glyph for the character; that code, like one
            // whose glyph fails to load or render, keeps its blank cell.
            if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot glyph = face->glyph;
            // bitmap_top counts upward from the baseline, so subtracting it from the baseline row
            // gives the bitmap's first row in the cell.
            placeBitmap(atlas, code, glyph->bitmap, glyph->bitmap_left, baseline - glyph->bitmap_top, widened);
        }
    }
    // The face is freed only when it was made, and the library in every path once it was set up.
    if (face != nullptr) FT_Done_Face(face);
    FT_Done_FreeType(library);
}

}  // namespace con
