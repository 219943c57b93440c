// Matching screenshot cells against the built-in font: a cell's pixels of one colour form a glyph's
// ink, those of the other its paper.
#include "tests/e2e/screen_reader.h"

#include <algorithm>
#include <array>
#include <map>

#include "console/glyphs/builtin_font.h"

namespace e2e {

namespace {

using Bitmap = std::array<unsigned char, 16>;
constexpr int cellWidth = 8, cellHeight = 16;

// Every glyph by its bitmap; where two codes share one, the printable character wins.
const std::map<Bitmap, char>& glyphs() {
    static const std::map<Bitmap, char> table = [] {
        std::map<Bitmap, char> codes;
        for (int code = 255; code >= 1; --code) {
            Bitmap bitmap;
            for (int row = 0; row < cellHeight; ++row) bitmap[row] = con::builtinFont[code][row];
            auto [it, added] = codes.emplace(bitmap, static_cast<char>(code));
            if (!added && code >= 32 && code < 127) it->second = static_cast<char>(code);
        }
        return codes;
    }();
    return table;
}

// The code whose glyph's ink is the cell's pixels of `ink` colour; 0 when none.
char glyphOf(const Screenshot& shot, int left, int top, unsigned ink) {
    Bitmap bitmap{};
    for (int y = 0; y < cellHeight; ++y) {
        for (int x = 0; x < cellWidth; ++x) {
            if (shot.pixels[static_cast<std::size_t>(top + y) * shot.width + left + x] == ink) bitmap[y] |= 0x80 >> x;
        }
    }
    const auto found = glyphs().find(bitmap);
    return found == glyphs().end() ? 0 : found->second;
}

bool printable(char code) { return code >= 32 && code < 127; }

char readCell(const Screenshot& shot, int left, int top) {
    std::vector<unsigned> colours;
    for (int y = 0; y < cellHeight; ++y) {
        for (int x = 0; x < cellWidth; ++x) {
            const unsigned colour = shot.pixels[static_cast<std::size_t>(top + y) * shot.width + left + x];
            if (colours.size() < 3 && std::find(colours.begin(), colours.end(), colour) == colours.end()) colours.push_back(colour);
        }
    }
    if (colours.size() == 1) return ' ';
    if (colours.size() > 2) return '?';
    // Either colour may be the ink: a glyph and its inverse can both exist (as the two half blocks do).
    const char first = glyphOf(shot, left, top, colours[0]);
    const char second = glyphOf(shot, left, top, colours[1]);
    if (first != 0 && (second == 0 || printable(first))) return first;
    return second != 0 ? second : '?';
}

}  // namespace

std::vector<std::string> readScreen(const Screenshot& shot) {
    std::vector<std::string> rows;
    for (int top = 0; top + cellHeight <= shot.height; top += cellHeight) {
        std::string row;
        for (int left = 0; left + cellWidth <= shot.width; left += cellWidth) row += readCell(shot, left, top);
        rows.push_back(row);
    }
    return rows;
}

std::string printedScreen(const std::vector<std::string>& rows) {
    std::string printed;
    std::size_t blankRows = 0;  // held back until a row with text follows them
    for (const std::string& row : rows) {
        std::string line = row.substr(0, row.find_last_not_of(' ') + 1);
        if (line.empty()) {
            ++blankRows;
            continue;
        }
        for (char& code : line) {
            if (!printable(code)) code = '.';
        }
        printed.append(blankRows, '\n');
        blankRows = 0;
        printed += line + '\n';
    }
    return printed.empty() ? "(nothing read)\n" : printed;
}

}  // namespace e2e
