// TrueType glyphs through stb_truetype, on Windows, where FreeType is not at hand. The line's
// metrics are rounded as FreeType rounds them, so that both systems set glyphs on the same row.
// The font was measured when it was loaded, which checked that its tables lie within the file.
#include <stb_truetype.h>

#include <cmath>
#include <vector>

#include "console/cp437.h"
#include "console/glyphs/truetype_glyphs.h"

namespace con {

void drawTrueTypeGlyphs(const FontRef& font, GlyphAtlas& atlas) {
    const unsigned char* data = font.bytes->data();
    const int start = stbtt_GetFontOffsetForIndex(data, 0);
    stbtt_fontinfo face;
    if (start < 0 || stbtt_InitFont(&face, data, start) == 0) return;
    const float scale = stbtt_ScaleForMappingEmToPixels(&face, static_cast<float>(font.pixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face, &ascent, &descent, &gap);
    const int baseline = baselineRow(std::ceil(ascent * scale), std::floor(descent * scale), atlas.cellHeight);
    std::vector<unsigned char> coverage;
    for (int code = 0; code < 256; ++code) {
        const int glyph = stbtt_FindGlyphIndex(&face, static_cast<int>(cp437ToUnicode[code]));
        if (glyph == 0) continue;
        int left = 0, top = 0, right = 0, bottom = 0;
        stbtt_GetGlyphBitmapBox(&face, glyph, scale, scale, &left, &top, &right, &bottom);
        const int width = right - left, height = bottom - top;
        if (width <= 0 || height <= 0) continue;
        coverage.assign(static_cast<std::size_t>(width) * height, 0);
        stbtt_MakeGlyphBitmap(&face, coverage.data(), width, height, width, scale, scale, glyph);
        placeGlyph(atlas, code, coverage.data(), width, height, width, left, baseline + top);
    }
}

}  // namespace con
