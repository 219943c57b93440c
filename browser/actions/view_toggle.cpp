// The side panel's mode button: the view flips between the directory view and the tree slot.
#include "browser/actions/view_toggle.h"

#include "browser/actions/action_basics.h"
#include "browser/listing_model.h"
#include "state/detected_input.h"

namespace tl {

void toggleViewFromPanel() {
    constexpr const char* kStatus = "Pressed 'Double_LeftSHIFTkey'";
    consumeDoubleTap(DOUBLE_LSHIFTKEY, KEYTAP_BUTTON1LOG_FIRSTDETECTION, KEYTAP_BUTTON1LOG_FORHOWLONGHOLDED);
    showBusy(kStatus);
    flipView();
    showDone(kStatus);
    soundCue(kCueG);
}

}  // namespace tl
