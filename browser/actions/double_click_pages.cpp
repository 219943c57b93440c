// Double clicks move a page: the left button's up, the right button's down.
#include "browser/actions/double_click_pages.h"

#include "browser/actions/action_basics.h"
#include "browser/cursor_moves.h"
#include "screen/status_row.h"
#include "state/detected_input.h"

namespace tl {

void movePagesOnDoubleClicks() {
    if (DOUBLE_LEFTCLICK != 0) {
        consumeDoubleTap(DOUBLE_LEFTCLICK, BUTTON1LOG_FIRSTDETECTION, BUTTON1LOG_FORHOWLONGHOLDED);
        movePageUp();
        UPDATENEXTTOCCL_DONE("Double_LeftClick");
    }
    if (DOUBLE_RIGHTCLICK != 0) {
        consumeDoubleTap(DOUBLE_RIGHTCLICK, BUTTON2LOG_FIRSTDETECTION, BUTTON2LOG_FORHOWLONGHOLDED);
        movePageDown();
        UPDATENEXTTOCCL_DONE("Double_RightClick");
    }
}

}  // namespace tl
