// The torus screen: its own loop inside the main loop's pass, as fast as the renderer and the
// printing allow, so its frame rate shows their speed. Nothing else of the browser runs meanwhile.
#include "browser/actions/torus_screen.h"

#include <cmath>
#include <string>

#include "browser/actions/action_basics.h"
#include "console/console.h"
#include "core/byte_routines.h"
#include "core/elapsed_seconds.h"
#include "core/number_texts.h"
#include "core/torus.h"
#include "screen/clipped_print.h"
#include "screen/cursor_placement.h"
#include "screen/list_window.h"
#include "state/colours.h"
#include "state/detected_input.h"
#include "state/geometry.h"
#include "state/shared_scalars.h"
#include "state/timing.h"

namespace tl {

namespace {

constexpr std::int16_t kSmallest = 32;  // HORSIZE's limits
constexpr std::int16_t kLargest = 78;

// A number as the status lines show it: a blank where a minus sign would stand.
std::string numberText(std::int64_t n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Window row r shows frame row r from its column 1 on, XDIMCOL characters: a wider window runs
// on into the next frame row, and a row past the frame's end shows nothing.
void showFrame(const TorusScreen& torus) {
    const std::int64_t rows = MIN(torus.DONUTHEIGHT, YDIMROW);
    for (std::int64_t row = 1; row <= rows; ++row) {
        const std::size_t start = static_cast<std::size_t>(torus.EGHTY * row + 1);
        locateHidden(row, 1);
        if (start < torus.frame.size()) con::print(std::string_view(torus.frame).substr(start, static_cast<std::size_t>(XDIMCOL)));
    }
}

// The average rate since the screen opened, over whole seconds kept in 16 bits as the shared
// ELAPSEDTIME is; the first second counts as one.
void updateRate(TorusScreen& torus) {
    TIMESCROLLB = wholeSecondsSinceMidnight();
    ELAPSEDTIME = elapsedSeconds<std::int16_t>(TIMESCROLLA, TIMESCROLLB);
    torus.FPS = static_cast<std::int64_t>(
        std::nearbyint(static_cast<long double>(torus.RENDEREDFRAMES) / static_cast<long double>(ELAPSEDTIME)));
}

// Up and Down grow and shrink the torus within its limits; a step drops the keys queued meanwhile.
void updateSize(TorusScreen& torus) {
    if (torus.ADJUSTTORUS == con::key::up && torus.HORSIZE < kLargest) {
        torus.VERSIZE += 3;
        torus.HORSIZE += 2;
        con::clearKeyBuffers();
    }
    if (torus.ADJUSTTORUS == con::key::down && torus.HORSIZE > kSmallest) {
        torus.VERSIZE -= 3;
        torus.HORSIZE -= 2;
        con::clearKeyBuffers();
    }
}

}  // namespace

void openTorusScreen(TorusScreen& torus) {
    torus = TorusScreen{};
    torus.frame.assign(static_cast<std::size_t>(torus.CHRNUM), ' ');
    TIMESCROLLA = wholeSecondsSinceMidnight();
    con::setColor(9, 0);
    const std::string blanks(static_cast<std::size_t>(XDIMCOL), ' ');
    for (std::int64_t row = 1; row <= YDIMROW; ++row) {
        locateHidden(row, 1);
        con::print(blanks);
    }
}

bool drawTorusFrame(TorusScreen& torus) {
    torus.ADJUSTTORUS = con::nextKeyEvent();
    torus.RENDEREDFRAMES += 1;
    memsetZARV(torus.frame.data(), ' ', static_cast<std::uint64_t>(torus.CHRNUM));
    Torus(torus.frame.data(), torus.DONUTHEIGHT, torus.EGHTY, torus.A, torus.B, torus.VEROFF, torus.HOROFF,
          torus.VERSIZE, torus.HORSIZE);
    showFrame(torus);
    torus.A += torus.STEPA;
    torus.B += torus.STEPB;
    if (torus.A > 8 * torus.PI) {
        torus.A = 0.0f;
        torus.B = 0.0f;
    }
    updateRate(torus);
    updateSize(torus);
    printClipped(YDIMROW - 1, 1, "HorSize x VerSize (use Up and Down):" + numberText(torus.HORSIZE) + " x" +
                                     numberText(torus.VERSIZE) + " ");
    printClipped(YDIMROW, 1, "Frames-Per-Second (real-time rendering):" + numberText(torus.FPS) + " ");
    con::display();
    return torus.ADJUSTTORUS != con::key::esc;
}

void showTorusOnF12() {
    if (ISF12RELEASED_FLAG != 1) return;
    markActivity();
    TorusScreen torus;
    openTorusScreen(torus);
    while (drawTorusFrame(torus)) {
    }
    // The screen may have run for long: the Esc that ended it is fresh input.
    markActivity();
    UPDATEWINDOWFRAME(NORMALFRGR, NORMALBCKGR);
}

}  // namespace tl
