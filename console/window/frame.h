// One picture of the window: a copy of the text page and the font it is drawn in.
#pragma once

#include "console/glyphs/glyph_atlas.h"
#include "console/page.h"

namespace con {

struct Frame {
    Page page;
    FontRef font;

    int pixelWidth() const { return page.columns * font.cellWidth; }
    int pixelHeight() const { return page.rows * font.cellHeight; }
};

// Copies the page into the frame with its font. The caller holds the page lock, which also guards
// the font table that this reads.
void takeFrame(const Page& page, Frame& frame);

// True when both pages show the same cursor: a hidden cursor's position does not count.
bool sameCursor(const Page& a, const Page& b);

}  // namespace con
