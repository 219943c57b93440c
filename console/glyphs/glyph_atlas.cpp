// Building the glyph atlases: the built-in font from its bitmaps, TrueType fonts through FreeType.
#include "console/glyphs/glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "console/cp437.h"
#include "console/glyphs/builtin_font.h"

namespace con {

namespace {

GlyphAtlas blankAtlas(int cellWidth, int cellHeight) {
    GlyphAtlas atlas;
    atlas.cellWidth = cellWidth;
    atlas.cellHeight = cellHeight;
    atlas.coverage.assign(static_cast<std::size_t>(atlas.width()) * atlas.height(), 0);
    return atlas;
}

void paint(GlyphAtlas& atlas, int code, int x, int y, std::uint8_t value) {
    atlas.coverage[static_cast<std::size_t>((code / 16) * atlas.cellHeight + y) * atlas.width() +
                   (code % 16) * atlas.cellWidth + x] = value;
}

GlyphAtlas builtinAtlas() {
    GlyphAtlas atlas = blankAtlas(builtinFontWidth, builtinFontHeight);
    for (int code = 0; code < 256; ++code) {
        for (int y = 0; y < builtinFontHeight; ++y) {
            for (int x = 0; x < builtinFontWidth; ++x) {
                if (builtinFont[code][y] & (0x80 >> x)) paint(atlas, code, x, y, 255);
            }
        }
    }
    return atlas;
}

// The glyph's bitmap placed on the cell's baseline and clipped to the cell. Fonts that carry
// bitmaps for their size give them one bit a pixel; rendered outlines give a byte of coverage.
void copyGlyph(GlyphAtlas& atlas, int code, const FT_Bitmap& bitmap, int left, int top) {
    const bool oneBit = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
    for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
        const int y = top + row;
        if (y < 0 || y >= atlas.cellHeight) continue;
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
            const int x = left + column;
            if (x < 0 || x >= atlas.cellWidth) continue;
            const std::uint8_t value = oneBit ? ((source[column / 8] >> (7 - column % 8)) & 1) * 255 : source[column];
            paint(atlas, code, x, y, value);
        }
    }
}

GlyphAtlas trueTypeAtlas(const FontRef& font) {
    GlyphAtlas atlas = blankAtlas(font.cellWidth, font.cellHeight);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return atlas;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, font.bytes->data(), static_cast<FT_Long>(font.bytes->size()), 0, &face) == 0 &&
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.pixelSize)) == 0) {
        // The baseline divides the cell as ascender and descender divide the font's line, so a font
        // whose line is taller than its pixel size still fits its cells.
        const double ascender = face->size->metrics.ascender / 64.0;
        const double line = ascender - face->size->metrics.descender / 64.0;
        const int baseline = static_cast<int>(std::lround(line > font.cellHeight ? ascender * font.cellHeight / line : ascender));
        for (int code = 0; code < 256; ++code) {
            const FT_UInt index = FT_Get_Char_Index(face, cp437ToUnicode[code]);
            if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) continue;
            const FT_GlyphSlot glyph = face->glyph;
            copyGlyph(atlas, code, glyph->bitmap, glyph->bitmap_left, baseline - glyph->bitmap_top);
        }
    }
    if (face != nullptr) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return atlas;
}

}  // namespace

GlyphAtlas buildAtlas(const FontRef& font) { return font.bytes ? trueTypeAtlas(font) : builtinAtlas(); }

unsigned AtlasCache::texture(const FontRef& font) {
    const auto key = std::make_pair(font.path, font.pixelSize);
    const auto found = textures_.find(key);
    if (found != textures_.end()) return found->second;
    const unsigned name = upload_(buildAtlas(font));
    textures_.emplace(key, name);
    return name;
}

}  // namespace con
