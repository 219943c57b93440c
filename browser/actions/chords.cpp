// The chords that only report themselves in the status row: both Alt keys together, and the
// double taps of right Alt and of right Ctrl.
#include "browser/actions/chords.h"

#include "browser/actions/action_basics.h"
#include "state/combo_flags.h"
#include "state/detected_input.h"

namespace tl {

void reportBothAltKeys() {
    if (LALT_RALT == 0) return;
    markActivity();
    LALT_RALT = 0;
    showBusy("Pressed 'LeftALTkey+RightALTkey'");
    showDone("Pressed 'LeftALTkey+RightALTkey'");
    soundCue(kCueG);
}

void reportDoubleRightAlt() {
    if (DOUBLE_RALTKEY != 1) return;
    consumeDoubleTap(DOUBLE_RALTKEY, KEYTAP_BUTTON4LOG_FIRSTDETECTION, KEYTAP_BUTTON4LOG_FORHOWLONGHOLDED);
    showBusy("Pressed 'Double_RightALTkey'");
    showDone("Pressed 'Double_RightALTkey'");
    soundCue(kCueG);
}

void reportDoubleRightCtrl() {
    if (DOUBLE_RCTRLKEY != 1) return;
    consumeDoubleTap(DOUBLE_RCTRLKEY, KEYTAP_BUTTON6LOG_FIRSTDETECTION, KEYTAP_BUTTON6LOG_FORHOWLONGHOLDED);
    showBusy("Pressed 'Double_RightCTRLkey'");
    showDone("Pressed 'Double_RightCTRLkey'");
    soundCue(kCueG);
}

}  // namespace tl
