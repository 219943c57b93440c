// The scroll benchmarks: a step of each run in every pass of the main loop, so the rate they
// report is the loop's own, drawing included.
#include "browser/actions/scroll_runs.h"

#include <cstdint>

#include "browser/actions/action_basics.h"
#include "browser/cursor_moves.h"
#include "state/colours.h"
#include "state/combo_flags.h"
#include "state/cursor.h"
#include "state/geometry.h"
#include "state/listing.h"
#include "state/timing.h"
#include "console/console.h"
#include "screen/list_window.h"
#include "screen/status_row.h"

namespace tl {

namespace {

// A run at its end: the time it took and its rate in the status row, then the run is over. The
// run's flag is still 1 while the report reads it.
void reportAndEnd(std::int64_t& runFlag) {
    TIMESCROLLB = wholeSecondsSinceMidnight();
    con::clearKeyBuffers();
    REPORTTIMETOSCROLL();
    runFlag = 0;
    con::display();
}

}  // namespace

void stopScrollRunsOnEsc() {
    if (!keyHeld(con::key::esc)) return;
    markActivity();
    LINESCROLLBENCHMARK = 0;
    PAGESCROLLBENCHMARK = 0;
}

void runLineScroll() {
    if (LSHIFT_RSHIFT == 0 && LINESCROLLBENCHMARK != 1) return;
    markActivity();
    if (LINESCROLLBENCHMARK == 0) TIMESCROLLA = wholeSecondsSinceMidnight();
    LINESCROLLBENCHMARK = 1;
    // The list moves up under the cursor line, which keeps its row, until the last line is on
    // the window's last row.
    if (FILE_FRAME_Y < FILECOUNT - YDIMROW + 1) {
        FILE_FRAME_Y += 1;
        if (CURRENTLINE < FILECOUNT) CURRENTLINE += 1;
        UPDATEWINDOWFRAME(NORMALFRGR, NORMALBCKGR);
    } else {
        reportAndEnd(LINESCROLLBENCHMARK);
    }
}

void runPageScroll() {
    if (LCTRL_RCTRL != 0) {
        PAGESCROLLBENCHMARK = 1;
        TIMESCROLLA = wholeSecondsSinceMidnight();
    }
    if (PAGESCROLLBENCHMARK == 0) return;
    markActivity();
    // A page that would not be full ends the run: the list's last lines may never be shown.
    if (FILE_FRAME_Y + YDIMROW <= FILECOUNT - YDIMROW + 1) {
        movePageDown();
        con::display();
    } else {
        reportAndEnd(PAGESCROLLBENCHMARK);
    }
}

}  // namespace tl
