// The glyph atlases, built without a GPU: the built-in font and a TrueType font hold the expected
// glyphs where the atlas layout puts them, and each font and size is built and uploaded once.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/fonts.h"
#include "console/glyphs/glyph_atlas.h"

namespace {

using con::FontRef;
using con::GlyphAtlas;

// The IBM VGA 8 x 16 font of Debian's fonts-pc package.
const std::string vgaFontPath = "/usr/share/fonts/pc/Px_IBM_VGA8.ttf";

FontRef trueTypeFont(const std::string& path, int pixelSize) {
    std::ifstream in(path, std::ios::binary);
    FontRef font;
    font.path = path;
    font.pixelSize = pixelSize;
    font.bytes = std::make_shared<std::vector<unsigned char>>(std::istreambuf_iterator<char>(in),
                                                              std::istreambuf_iterator<char>());
    EXPECT_TRUE(con::measureFont(*font.bytes, pixelSize, font.cellWidth, font.cellHeight)) << path;
    return font;
}

// The cells of `codes` side by side, one text line per pixel row: '#' for ink (half coverage or
// more), '.' for paper. Code n is read from column n % 16 and row n / 16 of the atlas.
std::vector<std::string> cells(const GlyphAtlas& atlas, const std::vector<int>& codes) {
    std::vector<std::string> lines;
    for (int y = 0; y < atlas.cellHeight; ++y) {
        std::string line;
        for (int code : codes) {
            if (!line.empty()) line += ' ';
            const std::size_t rowStart = static_cast<std::size_t>((code / 16) * atlas.cellHeight + y) * atlas.width();
            for (int x = 0; x < atlas.cellWidth; ++x) {
                line += atlas.coverage[rowStart + (code % 16) * atlas.cellWidth + x] >= 128 ? '#' : '.';
            }
        }
        lines.push_back(line);
    }
    return lines;
}

// A letter, a box character, the light shade and a code below 32: A, ╔, ░, ♥.
const std::vector<int> sampleCodes = {65, 201, 176, 3};

TEST(GlyphAtlas, BuiltinFontHoldsItsGlyphs) {
    const GlyphAtlas atlas = con::buildAtlas(FontRef{});
    ASSERT_EQ(atlas.cellWidth, 8);
    ASSERT_EQ(atlas.cellHeight, 16);
    const std::vector<std::string> expected = {
        "........ ........ ...#...# ........",
        "........ ........ .#...#.. ........",
        "...#.... ........ ...#...# ........",
        "..###... ........ .#...#.. ........",
        ".##.##.. ........ ...#...# .##.##..",
        "##...##. ........ .#...#.. #######.",
        "##...##. ..###### ...#...# #######.",
        "#######. ..##.... .#...#.. #######.",
        "##...##. ..##.### ...#...# #######.",
        "##...##. ..##.##. .#...#.. .#####..",
        "##...##. ..##.##. ...#...# ..###...",
        "##...##. ..##.##. .#...#.. ...#....",
        "........ ..##.##. ...#...# ........",
        "........ ..##.##. .#...#.. ........",
        "........ ..##.##. ...#...# ........",
        "........ ..##.##. .#...#.. ........",
    };
    EXPECT_EQ(cells(atlas, sampleCodes), expected);
}

TEST(GlyphAtlas, TrueTypeFontHoldsTheGlyphOfEachCodesCharacter) {
    if (!std::ifstream(vgaFontPath)) GTEST_SKIP() << vgaFontPath << " is missing (Debian package fonts-pc)";
    const GlyphAtlas atlas = con::buildAtlas(trueTypeFont(vgaFontPath, 16));
    ASSERT_EQ(atlas.cellWidth, 8);
    ASSERT_EQ(atlas.cellHeight, 16);
    const std::vector<std::string> expected = {
        "........ ........ ...#...# ........",
        "........ ........ .#...#.. ........",
        "...#.... ........ ...#...# ........",
        "..###... ........ .#...#.. ........",
        ".##.##.. ........ ...#...# .##.##..",
        "##...##. ..###### .#...#.. #######.",
        "##...##. ..##.... ...#...# #######.",
        "#######. ..##.### .#...#.. #######.",
        "##...##. ..##.##. ...#...# #######.",
        "##...##. ..##.##. .#...#.. .#####..",
        "##...##. ..##.##. ...#...# ..###...",
        "##...##. ..##.##. .#...#.. ...#....",
        "........ ..##.##. ...#...# ........",
        "........ ..##.##. .#...#.. ........",
        "........ ..##.##. ...#...# ........",
        "........ ..##.##. .#...#.. ........",
    };
    EXPECT_EQ(cells(atlas, sampleCodes), expected);
}

TEST(GlyphAtlas, EachFontAndSizeIsBuiltAndUploadedOnce) {
    if (!std::ifstream(vgaFontPath)) GTEST_SKIP() << vgaFontPath << " is missing (Debian package fonts-pc)";
    std::vector<std::pair<int, int>> uploadedCells;  // cell width and height of each upload
    con::AtlasCache cache([&](const GlyphAtlas& atlas) {
        uploadedCells.emplace_back(atlas.cellWidth, atlas.cellHeight);
        return static_cast<unsigned>(uploadedCells.size());
    });
    const FontRef builtin;
    const FontRef vga16 = trueTypeFont(vgaFontPath, 16);
    const FontRef vga32 = trueTypeFont(vgaFontPath, 32);

    const std::vector<unsigned> textures = {cache.entry(builtin).texture, cache.entry(vga16).texture, cache.entry(vga32).texture,
                                            cache.entry(builtin).texture, cache.entry(vga16).texture, cache.entry(vga32).texture};

    EXPECT_EQ(textures, (std::vector<unsigned>{1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(uploadedCells, (std::vector<std::pair<int, int>>{{8, 16}, {8, 16}, {16, 32}}));
}

}  // namespace
