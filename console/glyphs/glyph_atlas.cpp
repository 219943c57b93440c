// Building the glyph atlases: the built-in font from its bitmaps, TrueType fonts through the
// system's rasteriser (truetype_glyphs.h), and the cache that keeps them with their GPU copies.
#include "console/glyphs/glyph_atlas.h"

#include <cmath>

#include "console/glyphs/builtin_font.h"
#include "console/glyphs/truetype_glyphs.h"

namespace con {

namespace {

// Every pixel starts as paper (0); the built-in font's atlas, for example, is 128 x 256 = 32768
// bytes.
GlyphAtlas blankAtlas(int cellWidth, int cellHeight) {
    GlyphAtlas atlas;
    atlas.cellWidth = cellWidth;
    atlas.cellHeight = cellHeight;
    atlas.coverage.assign(static_cast<std::size_t>(atlas.width()) * atlas.height(), 0);
    return atlas;
}

GlyphAtlas builtinAtlas() {
    GlyphAtlas atlas = blankAtlas(builtinFontWidth, builtinFontHeight);
    for (int code = 0; code < 256; ++code) {
        for (int y = 0; y < builtinFontHeight; ++y) {
            for (int x = 0; x < builtinFontWidth; ++x) {
                // The mask 0x80 >> x tests bit 7 for x = 0 and bit 0 for x = 7, matching
                // builtinFont's leftmost-pixel-in-bit-7 layout.
                if (builtinFont[code][y] & (0x80 >> x)) atlas.at(code, x, y) = 255;
            }
        }
    }
    return atlas;
}

GlyphAtlas trueTypeAtlas(const FontRef& font) {
    GlyphAtlas atlas = blankAtlas(font.cellWidth, font.cellHeight);
    drawTrueTypeGlyphs(font, atlas);
    return atlas;
}

}  // namespace

int baselineRow(double ascender, double descender, int cellHeight) {
    const double line = ascender - descender;
    // With ascender 14, descender -4 and a 16-pixel cell, the line is 18 > 16, so the baseline is
    // 14 * 16 / 18 = 12.44, rounded to 12; when the line fits the cell, the ascender is only
    // rounded.
    return static_cast<int>(std::lround(line > cellHeight ? ascender * cellHeight / line : ascender));
}

void placeGlyph(GlyphAtlas& atlas, int code, const unsigned char* coverage, int width, int height, int pitch,
                int left, int top) {
    for (int row = 0; row < height; ++row) {
        const int y = top + row;
        // Rows and columns that fall outside the cell are skipped, so no glyph spills into a
        // neighbouring code's cell.
        if (y < 0 || y >= atlas.cellHeight) continue;
        const unsigned char* source = coverage + static_cast<std::ptrdiff_t>(row) * pitch;
        for (int column = 0; column < width; ++column) {
            const int x = left + column;
            if (x >= 0 && x < atlas.cellWidth) atlas.at(code, x, y) = source[column];
        }
    }
}

// Whether the bytes are present decides the kind of font, not the path.
GlyphAtlas buildAtlas(const FontRef& font) { return font.bytes ? trueTypeAtlas(font) : builtinAtlas(); }

const AtlasCache::Entry& AtlasCache::entry(const FontRef& font) {
    // The key matches sameFont: path and pixel size, not cell size.
    const auto key = std::make_pair(font.path, font.pixelSize);
    const auto found = entries_.find(key);
    if (found != entries_.end()) return found->second;
    Entry made{buildAtlas(font), 0};
    // Upload runs only on a miss, once for each key; std::map does not move its nodes when
    // inserting, so references already returned stay valid.
    made.texture = upload_(made.atlas);
    return entries_.emplace(key, std::move(made)).first->second;
}

}  // namespace con
