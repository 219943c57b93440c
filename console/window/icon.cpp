// Drawing the program's icon: a dark page with a cyan frame, lines of "text" in cyan and one line in
// inverse, the browser's cursor line, all in the browser's own colours.
#include "console/window/icon.h"

namespace con {

namespace {

constexpr int size = 32;
constexpr std::uint32_t paper = 0xFF000000;   // black
constexpr std::uint32_t ink = 0xFF00AAAA;     // cyan, the listing's colour
constexpr int cursorLine = 3;                 // which text line is shown inverse

// The "words" of each text line: start and end columns inside the frame.
constexpr int words[6][4] = {{4, 9, 12, 20}, {4, 7, 10, 25}, {4, 11, 14, 18}, {4, 8, 11, 27}, {4, 10, 13, 22}, {4, 6, 9, 16}};

}  // namespace

Icon programIcon() {
    Icon icon{size, size, std::vector<std::uint32_t>(size * size, paper)};
    const auto set = [&](int x, int y, std::uint32_t colour) { icon.pixels[y * size + x] = colour; };
    for (int i = 0; i < size; ++i) {
        set(i, 0, ink);
        set(i, size - 1, ink);
        set(0, i, ink);
        set(size - 1, i, ink);
    }
    for (int line = 0; line < 6; ++line) {
        const int top = 4 + line * 4;
        const bool inverse = line == cursorLine;
        for (int y = top - (inverse ? 1 : 0); y < top + 2 + (inverse ? 1 : 0); ++y) {
            for (int x = 2; x < size - 2; ++x) {
                const bool inWord = (x >= words[line][0] && x <= words[line][1]) || (x >= words[line][2] && x <= words[line][3]);
                const bool wordRow = y >= top && y < top + 2;
                if (inverse) {
                    set(x, y, inWord && wordRow ? paper : ink);
                } else if (inWord) {
                    set(x, y, ink);
                }
            }
        }
    }
    return icon;
}

}  // namespace con
