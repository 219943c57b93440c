// Taking frames of the page, and telling whether two frames differ.
#include "console/window/frame.h"

#include <cstring>
#include <map>

#include "console/fonts.h"

namespace con {

namespace {

static_assert(sizeof(Cell) == 3, "cells are compared and uploaded as packed bytes");

// Each font file's bytes, copied once for the window's use, so that building an atlas needs no
// lock. Guarded by the page lock, like the font table.
std::shared_ptr<const std::vector<unsigned char>> fontBytes(const FontFile& font) {
    static std::map<std::string, std::shared_ptr<const std::vector<unsigned char>>> copies;
    auto& copy = copies[font.path];
    if (!copy) copy = std::make_shared<const std::vector<unsigned char>>(font.bytes);
    return copy;
}

}  // namespace

void takeFrame(const Page& page, Frame& frame) {
    frame.page = page;
    const FontFile* file = fontFile(page.font);
    if (file == nullptr) {
        frame.font = FontRef{};
        return;
    }
    frame.font = FontRef{file->path, file->pixelSize, file->cellWidth, file->cellHeight, fontBytes(*file)};
}

bool sameRectangles(const std::vector<Rectangle>& a, const std::vector<Rectangle>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].x1 != b[i].x1 || a[i].y1 != b[i].y1 || a[i].x2 != b[i].x2 || a[i].y2 != b[i].y2 ||
            a[i].colour != b[i].colour) {
            return false;
        }
    }
    return true;
}

bool sameCursor(const Page& a, const Page& b) {
    if (a.cursorVisible != b.cursorVisible) return false;
    if (!a.cursorVisible) return true;
    return a.cursorRow() == b.cursorRow() && a.cursorColumn() == b.cursorColumn() &&
           a.firstScanLine == b.firstScanLine && a.lastScanLine == b.lastScanLine;
}

bool sameFrame(const Frame& a, const Frame& b) {
    const Page& p = a.page;
    const Page& q = b.page;
    return p.columns == q.columns && p.rows == q.rows && a.font.sameFont(b.font) && p.palette == q.palette &&
           std::memcmp(p.cells.data(), q.cells.data(), p.cells.size() * sizeof(Cell)) == 0 &&
           sameCursor(p, q) && sameRectangles(p.rectangles, q.rectangles);
}

}  // namespace con
