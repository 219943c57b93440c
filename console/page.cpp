// The printing rules of the text page: wrapping, scrolling and the last-cell rule.
#include "console/page.h"

#include <algorithm>

namespace con {

const Palette vgaPalette = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                            0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

void Page::reset(int newColumns, int newRows) {
    columns = newColumns;
    rows = newRows;
    cells.assign(static_cast<std::size_t>(columns) * rows,
                 Cell{32, static_cast<std::uint8_t>(foreground), static_cast<std::uint8_t>(background)});
    row = 1;
    column = 1;
    font = 0;
    rectangles.clear();
}

void Page::scroll() {
    std::copy(cells.begin() + columns, cells.end(), cells.begin());
    std::fill(cells.end() - columns, cells.end(),
              Cell{32, static_cast<std::uint8_t>(foreground), static_cast<std::uint8_t>(background)});
}

void Page::lineBreak() {
    column = 1;
    if (row < rows) {
        ++row;
    } else {
        scroll();
    }
}

// A wrap is left pending after the last column, so that a text ending in the last cell of the
// last row does not scroll; the next character or line break takes it. With control glyphs on,
// every byte is a cell, so the text goes in row-long runs.
void Page::print(std::string_view text) {
    if (columns == 0) return;
    const auto fg = static_cast<std::uint8_t>(foreground);
    const auto bg = static_cast<std::uint8_t>(background);
    if (controlGlyphs) {
        while (!text.empty()) {
            if (column > columns) lineBreak();
            const std::size_t run = std::min(text.size(), static_cast<std::size_t>(columns - column + 1));
            Cell* out = &at(row, column);
            for (std::size_t i = 0; i < run; ++i) out[i] = Cell{static_cast<unsigned char>(text[i]), fg, bg};
            column += static_cast<int>(run);
            text.remove_prefix(run);
        }
        return;
    }
    for (unsigned char code : text) {
        if (code == 13 || code == 10) {
            lineBreak();
            continue;
        }
        if (code == 7) continue;
        if (column > columns) lineBreak();
        at(row, column) = Cell{code, fg, bg};
        ++column;
    }
}

// A pending wrap after the last column reads as the start of the next row, or as the last
// cell itself on the last row, where no wrap has happened yet.
int Page::cursorRow() const { return column > columns && row < rows ? row + 1 : row; }

int Page::cursorColumn() const {
    if (column <= columns) return column;
    return row < rows ? 1 : columns;
}

Page& page() {
    static Page current;
    return current;
}

std::mutex& pageLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace con
