// Glyph atlases: the 256 code page 437 glyphs of one font at one size in a single picture, built
// once per font and size and handed to the GPU through a replaceable upload.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "console/fonts.h"

namespace con {

// A font as the window draws it: the built-in font, or a TrueType file at a pixel size.
struct FontRef {
    std::string path;                                          // empty for the built-in font
    int pixelSize = builtinFontHeight;
    int cellWidth = builtinFontWidth;
    int cellHeight = builtinFontHeight;
    std::shared_ptr<const std::vector<unsigned char>> bytes;   // the file; null for the built-in font

    bool sameFont(const FontRef& other) const { return path == other.path && pixelSize == other.pixelSize; }
};

// An atlas holds 16 x 16 cells of cellWidth x cellHeight pixels; code n sits in column n % 16 and
// row n / 16, one byte of coverage per pixel (0 paper, 255 ink), rows stored from the top:
//
//          column 0   1   2        15
//               +---+---+---+ .. +---+
//         row 0 | 0 | 1 | 2 |    | 15|    each box: one cell, cellWidth x cellHeight pixels
//               +---+---+---+ .. +---+
//         row 1 | 16| 17| 18|    | 31|
//               :   :   :   :    :   :
//        row 15 |240|241|242|    |255|
//               +---+---+---+ .. +---+
struct GlyphAtlas {
    int cellWidth = 0;
    int cellHeight = 0;
    std::vector<std::uint8_t> coverage;  // width() x height(), row-major

    int width() const { return 16 * cellWidth; }
    int height() const { return 16 * cellHeight; }
    // The pixel at x, y of code's cell.
    std::uint8_t& at(int code, int x, int y) {
        return coverage[static_cast<std::size_t>((code / 16) * cellHeight + y) * width() + (code % 16) * cellWidth + x];
    }
};

// Every code is drawn as its glyph, codes 1 to 31 and 127 included; a TrueType font is asked for
// each code's Unicode character, and a character that it lacks stays blank.
GlyphAtlas buildAtlas(const FontRef& font);

// Each atlas and its GPU copy, built and uploaded the first time its font and size are drawn.
class AtlasCache {
public:
    // Makes a texture of an atlas and gives its name; tests pass one that only records.
    using Upload = std::function<unsigned(const GlyphAtlas&)>;

    struct Entry {
        GlyphAtlas atlas;
        unsigned texture = 0;
    };

    explicit AtlasCache(Upload upload) : upload_(std::move(upload)) {}
    const Entry& entry(const FontRef& font);

private:
    Upload upload_;
    std::map<std::pair<std::string, int>, Entry> entries_;  // by path and pixel size
};

}  // namespace con
