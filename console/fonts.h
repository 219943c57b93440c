// The table of loaded fonts: each TrueType file's bytes, pixel size and cell size. Handle 0 is
// the built-in 8 x 16 font. Internal to the console; the window backend draws from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace con {

inline constexpr int builtinFontWidth = 8;
inline constexpr int builtinFontHeight = 16;

struct FontFile {
    std::string path;
    std::shared_ptr<const std::vector<unsigned char>> bytes;  // shared with the frames drawn in it
    int pixelSize = 0;
    int cellWidth = 0;
    int cellHeight = 0;
};

// The loaded font of a handle, or nullptr for the built-in font and unknown handles.
const FontFile* fontFile(int handle);

void unloadFonts();

// The cell size that a font file gives at a pixel height; false when FreeType cannot use it.
bool measureFont(const std::vector<unsigned char>& bytes, int pixelSize, int& cellWidth, int& cellHeight);

}  // namespace con
