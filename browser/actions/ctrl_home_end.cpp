// Ctrl+Home and Ctrl+End: the first or the last line of the view shown. The key-combination
// flags are set anew each pass, and the mouse navigation may set them for the rest of a pass.
#include "browser/actions/ctrl_home_end.h"

#include "browser/actions/action_basics.h"
#include "browser/cursor_moves.h"
#include "state/combo_flags.h"

namespace tl {

void moveOnCtrlHomeOrEnd() {
    if (LCTRL_HOME != 0 || RCTRL_HOME != 0) {
        markActivity();
        moveToFirstLine();
    }
    if (LCTRL_END != 0 || RCTRL_END != 0) {
        markActivity();
        moveToLastLine();
    }
}

}  // namespace tl
