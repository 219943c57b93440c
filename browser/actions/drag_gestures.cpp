// Drags with the right button: a trail of shades while it is down, and the gestures judged when
// it comes up. The side panel's show or hide request is taken up by the panel step of the next
// pass.
#include "browser/actions/drag_gestures.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "browser/actions/action_basics.h"
#include "browser/actions/side_panel.h"
#include "browser/cursor_moves.h"
#include "console/console.h"
#include "screen/clipped_print.h"
#include "screen/cursor_placement.h"
#include "state/detected_input.h"
#include "state/detection.h"
#include "state/geometry.h"
#include "state/panel_and_strip.h"

namespace tl {

namespace {

constexpr std::string_view kLightShade = "\xB0";
constexpr float kGestureSeconds = 2.0f;
constexpr std::int64_t kPageDragRows = 6;
constexpr std::int64_t kPanelRows = 48;  // the side panel's thirteen buttons need 48 rows

// While the button is down: the press, the start cell where none is kept, and the trail.
void followPressedButton() {
    markActivity();
    READONCEY = MOUSEYFUN();
    READONCEX = MOUSEXFUN();
    if (BUTTON2DOWN == 0) {
        MOUSE2PRESS = static_cast<float>(con::coarseTimer());
        BUTTON2DOWN = 1;
    }
    if (WIDENESSINIT == 0) WIDENESSINIT = READONCEX;
    if (HIGHNESSINIT == 0) HIGHNESSINIT = READONCEY;
    if (READONCEY <= YDIMROW) {
        printClipped(READONCEY, READONCEX, kLightShade);
        if (reachesSidePanel(READONCEX)) trailOnPanelFlag = 1;
    }
}

// Widths compared as 4 * dx against the list's whole width, so that the quarters are exact. The
// shown side panel counts in that width: measured against the narrowed list alone, the drag that
// hides the panel would quit in a narrow window.
void judgeSideways(std::int64_t column) {
    const std::int64_t width = RIGHTSIDEPANELFLAG == -1 ? XDIMCOL + sidePanelColumns : XDIMCOL;
    const std::int64_t quarters = 4 * std::abs(WIDENESSINIT - column);
    if (quarters >= 3 * width) con::endProgram();
    if (quarters < width) return;
    if (column > WIDENESSINIT && RIGHTSIDEPANELFLAG == -1) SHOWRIGHTSIDEPANEL = -1;
    if (column < WIDENESSINIT && RIGHTSIDEPANELFLAG == 0 && YDIMROW >= kPanelRows) SHOWRIGHTSIDEPANEL = 1;
}

// Dragging the list up shows what lies below it, and down what lies above.
void judgeUpDown(std::int64_t row) {
    if (HIGHNESSINIT - row >= kPageDragRows) movePageDown();
    if (row - HIGHNESSINIT >= kPageDragRows) movePageUp();
}

// Every pass with the button up: the gestures of a quick drag, judged once, and its start cell
// forgotten. With no start cell kept there is nothing to judge, and an idle pass reads no clock.
void judgeReleasedButton() {
    BUTTON2DOWN = 0;
    // The trail stays on the list until the list is next repainted, but the panel is never
    // repainted whole: it is drawn again over the trail once the drag is over.
    if (trailOnPanelFlag == 1) {
        trailOnPanelFlag = 0;
        redrawSidePanel();
    }
    if (WIDENESSINIT == 0 && HIGHNESSINIT == 0) return;
    MOUSE2RELEASE = static_cast<float>(con::coarseTimer());
    const float held = MOUSE2RELEASE - MOUSE2PRESS;
    const bool quick = held > 0 && held < kGestureSeconds;
    if (quick && WIDENESSINIT != 0) judgeSideways(MOUSEXFUN());
    if (quick && HIGHNESSINIT != 0) judgeUpDown(MOUSEYFUN());
    WIDENESSINIT = 0;
    HIGHNESSINIT = 0;
}

}  // namespace

void followRightDrag() {
    if (BUTTONDOWN2 != 0) {
        followPressedButton();
    } else {
        judgeReleasedButton();
    }
}

}  // namespace tl
