// Cursor placement and the pointer's cell, for text screens and graphic screens alike.
#include "screen/cursor_placement.h"

#include <cmath>

#include "state/cursor.h"
#include "state/geometry.h"
#include "console/console.h"

namespace tl {

// On a text screen this is one runtime call: it runs before nearly every print. The outline is
// never erased; its colour alternates with the clock's whole seconds, so a cursor placed
// repeatedly blinks.
void LOCATETEXTGRAPHCURSOR(std::int64_t row, std::int64_t column, std::int64_t visible, std::int64_t start,
                           std::int64_t stop) {
    con::locate(static_cast<int>(row), static_cast<int>(column), static_cast<int>(visible), static_cast<int>(start),
                static_cast<int>(stop));
    if (GRAPHICORTEXTFLAG != 1 || visible == 0) return;
    const std::int64_t width = con::fontWidth();
    const std::int64_t height = con::fontHeight();
    const int colour = static_cast<std::int64_t>(std::floor(con::timer())) % 2 == 0 ? 9 : 7;
    con::drawRectangle(static_cast<int>((column - 1) * width), static_cast<int>((row - 1) * height),
                       static_cast<int>(column * width - 1), static_cast<int>(row * height - 1), colour);
}

void locateHidden(std::int64_t row, std::int64_t column) { LOCATETEXTGRAPHCURSOR(row, column, 0, CURSORS, CURSORE); }

// On a graphic screen the runtime gives the pointer in pixels, on a text screen in cells.
std::int16_t MOUSEXFUN() {
    const std::int64_t x = con::mouseColumn();
    if (GRAPHICORTEXTFLAG != 0) return static_cast<std::int16_t>(x / con::fontWidth() + 1);
    return static_cast<std::int16_t>(x);
}

std::int16_t MOUSEYFUN() {
    const std::int64_t y = con::mouseRow();
    if (GRAPHICORTEXTFLAG != 0) return static_cast<std::int16_t>(y / con::fontHeight() + 1);
    return static_cast<std::int16_t>(y);
}

}  // namespace tl
