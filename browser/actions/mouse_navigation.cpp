// Navigation with the mouse: the buttons with left Shift or left Ctrl, the wheel, and the plain
// left click that puts the cursor line under the pointer (held, it drags the line along).
#include "browser/actions/mouse_navigation.h"

#include <algorithm>
#include <cstdint>

#include "browser/actions/action_basics.h"
#include "browser/cursor_moves.h"
#include "console/console.h"
#include "console/key_codes.h"
#include "core/number_texts.h"
#include "core/shown_view.h"
#include "screen/cursor_placement.h"
#include "screen/list_window.h"
#include "screen/status_row.h"
#include "state/colours.h"
#include "state/combo_flags.h"
#include "state/cursor.h"
#include "state/detected_input.h"
#include "state/geometry.h"
#include "state/panel_and_strip.h"

namespace tl {

namespace {

// The shown side panel's columns, right of the list, are not the list's.
bool onSidePanel(std::int64_t column) {
    return RIGHTSIDEPANELFLAG == -1 && column > XDIMCOL && column <= XDIMCOL + sidePanelColumns;
}

// The cursor line to the pointer's row, when that row shows a line; the line moves with the rows
// crossed, never past either end of the view.
void followLeftButton(bool leftShift) {
    if (SCROLLBARFLAG != 0 || leftShift || BUTTONDOWN1 == 0) return;
    const std::int64_t column = MOUSEXFUN();
    const std::int64_t row = MOUSEYFUN();
    if (onSidePanel(column)) return;
    markActivity();
    CRXOLD = CRX;
    CRYOLD = CRY;
    const std::int64_t count = shownCount();
    if (row > MIN(YDIMROW, count)) return;
    CRY = row;
    CRX = column;
    UPDATECLINE(CRYOLD, 1, NORMALFRGR, NORMALBCKGR, CRYOLD);
    if (CRY < CRYOLD && CURRENTLINE > 1) CURRENTLINE = std::max<std::int64_t>(CURRENTLINE - (CRYOLD - CRY), 1);
    if (CRY > CRYOLD && CURRENTLINE < count) CURRENTLINE = std::min(CURRENTLINE + (CRY - CRYOLD), count);
    CRYOLD = CRY;
}

// The action of a row whose condition holds, after the activity mark.
void act(void (*move)()) {
    markActivity();
    move();
}

void requestFirstLine() { LCTRL_HOME = 1; }
void requestLastLine() { LCTRL_END = 1; }

}  // namespace

void navigateWithMouse() {
    // Every row needs a button or the wheel; an idle pass asks nothing of the keyboard.
    if (BUTTONDOWN1 == 0 && BUTTONDOWN2 == 0 && MWHEEL == 0) return;
    const bool leftShift = keyHeld(con::key::leftShift);
    const bool leftCtrl = keyHeld(con::key::leftCtrl);
    const bool left = BUTTONDOWN1 != 0;
    const bool right = BUTTONDOWN2 != 0;

    if (leftShift && !leftCtrl && left) act(moveLineUp);
    if (leftShift && !leftCtrl && right) act(moveLineDown);
    if (leftCtrl && leftShift && left) act(requestFirstLine);
    if (leftCtrl && leftShift && right) act(requestLastLine);
    if (leftCtrl && !leftShift && left) act(movePageUp);
    if (leftCtrl && !leftShift && right) act(movePageDown);
    if (MWHEEL == 1 && !right) act(moveLineDown);
    if (MWHEEL == -1 && !right) act(moveLineUp);
    followLeftButton(leftShift);
    if (MWHEEL == -1 && right) {
        markActivity();
        UPDATENEXTTOCCL_DONE("Clicked 'Button2' + WheelUp");
        movePageUp();
    }
    if (MWHEEL == 1 && right) {
        markActivity();
        UPDATENEXTTOCCL_DONE("Clicked 'Button2' + WheelDn");
        movePageDown();
    }
}

}  // namespace tl
