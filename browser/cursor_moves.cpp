// The moves of the cursor line over the view shown, shared by navigation, the search, the side
// panel and scroll strip, and the scroll benchmarks; and the repaint of the row it has left.
#include "browser/cursor_moves.h"

#include <cstdint>

#include "state/colours.h"
#include "state/cursor.h"
#include "state/geometry.h"
#include "core/shown_view.h"
#include "screen/cursor_placement.h"
#include "screen/list_window.h"

namespace tl {

namespace {

void repaintWindow() { UPDATEWINDOWFRAME(NORMALFRGR, NORMALBCKGR); }

// The cursor line to a row's first column, with nothing left to unmark: the window is repainted
// right after.
void placeCursorLine(std::int64_t row) {
    locateHidden(row, 1);
    CRX = CRXOLD = 1;
    CRY = CRYOLD = row;
}

}  // namespace

void moveLineUp() {
    if (CURRENTLINE > 1) --CURRENTLINE;
    if (CRY > 1) {
        --CRY;
        return;
    }
    if (FILE_FRAME_Y > 1) --FILE_FRAME_Y;
    repaintWindow();
}

void stepLineDown() {
    const std::int64_t count = shownCount();
    if (CURRENTLINE < count) ++CURRENTLINE;
    if (CRY < YDIMROW) {
        if (CRY < count) ++CRY;
        return;
    }
    if (FILE_FRAME_Y < count - YDIMROW + 1) ++FILE_FRAME_Y;
}

void moveLineDown() {
    const bool onLastRow = CRY >= YDIMROW;
    stepLineDown();
    if (onLastRow) repaintWindow();
}

void movePageUp() {
    if (FILE_FRAME_Y <= YDIMROW) return;
    FILE_FRAME_Y -= YDIMROW;
    if (CURRENTLINE > YDIMROW) CURRENTLINE -= YDIMROW;
    repaintWindow();
}

void movePageDown() {
    const std::int64_t count = shownCount();
    if (FILE_FRAME_Y + YDIMROW > count - YDIMROW + 1) return;
    FILE_FRAME_Y += YDIMROW;
    if (CURRENTLINE + YDIMROW <= count) CURRENTLINE += YDIMROW;
    repaintWindow();
}

void moveToFirstLine() {
    placeCursorLine(1);
    FILE_FRAME_X = 1;
    FILE_FRAME_Y = 1;
    CURRENTLINE = 1;
    repaintWindow();
}

void moveToLastLine() {
    const std::int64_t count = shownCount();
    if (count >= YDIMROW) {
        placeCursorLine(YDIMROW);
        FILE_FRAME_Y = count - YDIMROW + 1;
    } else {
        placeCursorLine(count > 0 ? count : 1);
        FILE_FRAME_Y = 1;
    }
    FILE_FRAME_X = 1;
    CURRENTLINE = count;
    repaintWindow();
}

void repaintOldCursorRow() {
    if (CRY == CRYOLD) return;
    UPDATECLINE(CRYOLD, 1, NORMALFRGR, NORMALBCKGR, CRYOLD);
    CRYOLD = CRY;
}

}  // namespace tl
