// The console's screen operations on the shared text page, and the palette registers.
#include <algorithm>

#include "console/backend.h"
#include "console/console.h"
#include "console/page.h"

namespace con {

namespace {

using Guard = std::lock_guard<std::mutex>;

// Where readPaletteLevel reads next: the palette entry and its channel, 0 red, 1 green, 2 blue.
int paletteReadIndex = 0;
int paletteReadChannel = 0;

}  // namespace

void resetPaletteRegisters() {
    paletteReadIndex = 0;
    paletteReadChannel = 0;
}

// A size below 1 raises the error and leaves the page untouched; otherwise the page is blanked in
// the current colours.
void newScreen(int columns, int rows) {
    if (columns < 1 || rows < 1) {
        raiseError(Error::IllegalFunctionCall, "screen of " + std::to_string(columns) + "x" + std::to_string(rows));
        return;
    }
    Guard guard(pageLock());
    page().reset(columns, rows);
}

int screenColumns() { return page().columns; }
int screenRows() { return page().rows; }

void display() {
    Guard guard(pageLock());
    backend::present(page());
}

// Colours are masked to 0 to 15, so 18 becomes 2.
void setColor(int foreground, int background) {
    Guard guard(pageLock());
    page().foreground = foreground & 15;
    page().background = background & 15;
}

void setForeground(int foreground) {
    Guard guard(pageLock());
    page().foreground = foreground & 15;
}

int foreground() { return page().foreground; }
int background() { return page().background; }

void print(std::string_view text) {
    Guard guard(pageLock());
    page().print(text);
}

// A text that fills its row exactly leaves a wrap pending, and the line break takes it, so the
// print position moves down one row, not two.
void printLine(std::string_view text) {
    Guard guard(pageLock());
    page().print(text);
    page().lineBreak();
}

// The range check comes before the lock; an out-of-range cell raises the error and changes
// nothing. Scan lines are clamped, not checked, so 40 becomes 31.
void locate(int row, int column, int visible, int firstScanLine, int lastScanLine) {
    Page& p = page();
    if (row < 1 || row > p.rows || column < 1 || column > p.columns) {
        raiseError(Error::IllegalFunctionCall, "cursor to row " + std::to_string(row) + ", column " + std::to_string(column));
        return;
    }
    Guard guard(pageLock());
    p.row = row;
    p.column = column;
    p.cursorVisible = visible != 0;
    p.firstScanLine = std::clamp(firstScanLine, 0, 31);
    p.lastScanLine = std::clamp(lastScanLine, 0, 31);
}

int cursorRow() { return page().cursorRow(); }
int cursorColumn() { return page().cursorColumn(); }

bool cursorVisible() { return page().cursorVisible; }
int cursorFirstScanLine() { return page().firstScanLine; }
int cursorLastScanLine() { return page().lastScanLine; }

void controlCodesAsGlyphs(bool on) {
    Guard guard(pageLock());
    page().controlGlyphs = on;
}

// A cell outside the page reads as Cell{0, 0, 0} instead of raising an error.
Cell cellAt(int row, int column) {
    Page& p = page();
    if (row < 1 || row > p.rows || column < 1 || column > p.columns) return Cell{0, 0, 0};
    return p.at(row, column);
}

void setPalette(int index, std::uint32_t rgb) {
    Guard guard(pageLock());
    page().palette[index & 15] = rgb & 0xFFFFFF;
}

std::uint32_t paletteEntry(int index) { return page().palette[index & 15]; }

void selectPaletteReadIndex(int index) {
    paletteReadIndex = index & 15;
    paletteReadChannel = 0;
}

// One channel per call, scaled from 0 to 255 down to 0 to 63: 170 gives 170 * 64 / 255 = 42, and
// 255 gives 64, capped to 63. After blue it moves to the next entry, wrapping from 15 to 0.
int readPaletteLevel() {
    const std::uint32_t rgb = page().palette[paletteReadIndex];
    const int channel = static_cast<int>((rgb >> (16 - 8 * paletteReadChannel)) & 0xFF);
    if (++paletteReadChannel == 3) {
        paletteReadChannel = 0;
        paletteReadIndex = (paletteReadIndex + 1) & 15;
    }
    return std::min(channel * 64 / 255, 63);
}

// Rectangles only collect on the page for the backend to draw; Page::reset clears them.
void drawRectangle(int x1, int y1, int x2, int y2, int colour) {
    Guard guard(pageLock());
    page().rectangles.push_back(Rectangle{x1, y1, x2, y2, colour & 15});
}

}  // namespace con
