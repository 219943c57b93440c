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

constexpr std::int16_t kSmallest = 32;  // rowScale's limits
constexpr std::int16_t kLargest = 78;

// Window row r shows frame row r from its column 1 on, XDIMCOL characters: a wider window runs
// on into the next frame row, and a row past the frame's end shows nothing.
void showFrame(const TorusScreen& torus) {
    const std::int64_t rows = MIN(torus.rows, YDIMROW);
    for (std::int64_t row = 1; row <= rows; ++row) {
        const std::size_t start = static_cast<std::size_t>(torus.columns * row + 1);
        locateHidden(row, 1);
        if (start < torus.frame.size()) con::print(std::string_view(torus.frame).substr(start, static_cast<std::size_t>(XDIMCOL)));
    }
}

// The average rate since the screen opened, over whole seconds kept in 16 bits as the shared
// ELAPSEDTIME is; the first second counts as one.
void updateRate(TorusScreen& torus) {
    TIMESCROLLB = wholeSecondsSinceMidnight();
    ELAPSEDTIME = elapsedSeconds<std::int16_t>(TIMESCROLLA, TIMESCROLLB);
    torus.framesPerSecond = static_cast<std::int64_t>(
        std::nearbyint(static_cast<long double>(torus.renderedFrames) / static_cast<long double>(ELAPSEDTIME)));
}

// Up and Down grow and shrink the torus within its limits; a step drops the keys queued meanwhile.
void updateSize(TorusScreen& torus) {
    if (torus.keyEvent == con::key::up && torus.rowScale < kLargest) {
        torus.columnScale += 3;
        torus.rowScale += 2;
        con::clearKeyBuffers();
    }
    if (torus.keyEvent == con::key::down && torus.rowScale > kSmallest) {
        torus.columnScale -= 3;
        torus.rowScale -= 2;
        con::clearKeyBuffers();
    }
}

}  // namespace

void openTorusScreen(TorusScreen& torus) {
    torus = TorusScreen{};
    torus.frame.assign(static_cast<std::size_t>(torus.cells), ' ');
    TIMESCROLLA = wholeSecondsSinceMidnight();
    con::setColor(9, 0);
    const std::string blanks(static_cast<std::size_t>(XDIMCOL), ' ');
    for (std::int64_t row = 1; row <= YDIMROW; ++row) {
        locateHidden(row, 1);
        con::print(blanks);
    }
}

bool drawTorusFrame(TorusScreen& torus) {
    torus.keyEvent = con::nextKeyEvent();
    torus.renderedFrames += 1;
    memsetZARV(torus.frame.data(), ' ', static_cast<std::uint64_t>(torus.cells));
    Torus(torus.frame.data(), torus.rows, torus.columns, torus.a, torus.b, torus.rowOffset, torus.columnOffset,
          torus.columnScale, torus.rowScale);
    showFrame(torus);
    torus.a += torus.stepA;
    torus.b += torus.stepB;
    if (torus.a > 8 * kPi) {
        torus.a = 0.0f;
        torus.b = 0.0f;
    }
    updateRate(torus);
    updateSize(torus);
    printClipped(YDIMROW - 1, 1, "HorSize x VerSize (use Up and Down):" + signedText(torus.rowScale) + " x" +
                                     signedText(torus.columnScale) + " ");
    printClipped(YDIMROW, 1, "Frames-Per-Second (real-time rendering):" + signedText(torus.framesPerSecond) + " ");
    con::display();
    return torus.keyEvent != con::key::esc;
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
