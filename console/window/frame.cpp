// Taking frames of the page, and telling whether two pages show the same cursor.
#include "console/window/frame.h"

#include "console/fonts.h"

namespace con {

static_assert(sizeof(Cell) == 3, "cells are compared and uploaded as packed bytes");

void takeFrame(const Page& page, Frame& frame) {
    frame.page = page;
    const FontFile* file = fontFile(page.font);
    if (file == nullptr) {
        frame.font = FontRef{};
        return;
    }
    // The frame shares the font's bytes, so that building an atlas needs no lock.
    frame.font = FontRef{file->path, file->pixelSize, file->cellWidth, file->cellHeight, file->bytes};
}

bool sameCursor(const Page& a, const Page& b) {
    if (a.cursorVisible != b.cursorVisible) return false;
    if (!a.cursorVisible) return true;
    return a.cursorRow() == b.cursorRow() && a.cursorColumn() == b.cursorColumn() &&
           a.firstScanLine == b.firstScanLine && a.lastScanLine == b.lastScanLine;
}

}  // namespace con
