// The text page: cells, print position, cursor, colours and the palette, with the printing rules
// that both backends share. Internal to the console; the browser sees only console.h.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace con {

struct Rectangle {
    int x1, y1, x2, y2, colour;
    bool operator==(const Rectangle&) const = default;
};

using Palette = std::array<std::uint32_t, 16>;
extern const Palette vgaPalette;

// One screen of character cells and everything needed to draw it.
struct Page {
    int columns = 0;
    int rows = 0;
    std::vector<Cell> cells;           // row-major, columns x rows
    int row = 1;                       // print position, from 1
    int column = 1;                    // columns + 1 while a wrap is pending after the last column
    bool cursorVisible = false;
    int firstScanLine = 30;
    int lastScanLine = 31;
    int foreground = 7;
    int background = 0;
    bool controlGlyphs = false;        // codes 1 to 31 and 127 drawn as glyphs, never obeyed
    int font = 0;                      // font handle; 0 is the built-in font
    Palette palette = vgaPalette;
    std::vector<Rectangle> rectangles;

    // A blank page in the current colours, in the built-in font, printing from row 1, column 1.
    void reset(int columns, int rows);
    Cell& at(int row, int column) { return cells[static_cast<std::size_t>(row - 1) * columns + (column - 1)]; }
    void print(std::string_view text);
    void lineBreak();
    void scroll();
    // The cursor's cell, from 1: the print position, or where a pending wrap goes.
    int cursorRow() const;
    int cursorColumn() const;
};

// The page that the program prints on, and the lock that guards it against the window's
// refresh. Only the program thread writes it.
Page& page();
std::mutex& pageLock();

}  // namespace con
