// A double tap of left Alt: full screen on, or back to the window. FULLS_FLAG records only this
// toggle's own requests, not a switch made with the console's own full-screen key.
#include "browser/actions/full_screen.h"

#include "browser/actions/action_basics.h"
#include "console/console.h"
#include "state/detected_input.h"
#include "state/detection.h"

namespace tl {

void switchFullScreenOnDoubleLeftAlt() {
    if (DOUBLE_LALTKEY != 1) return;
    consumeDoubleTap(DOUBLE_LALTKEY, KEYTAP_BUTTON3LOG_FIRSTDETECTION, KEYTAP_BUTTON3LOG_FORHOWLONGHOLDED);
    showBusy("Pressed 'Double_LeftALTkey'");
    // A logical not: from the window's 0 to -1 and back.
    FULLS_FLAG = ~FULLS_FLAG;
    if (FULLS_FLAG != 0) {
        con::setFullScreen(con::FullScreenMode::Stretch, true);
    } else {
        con::setFullScreen(con::FullScreenMode::Window, false);
    }
    showDone("Pressed 'Double_LeftALTkey'");
    soundCue(kCueG);
}

}  // namespace tl
