// The right-button hold: the view flips between the directory view and the tree slot; on the way
// into the tree slot a window tall enough for the panel also shows the file-type statistics.
#include "browser/actions/right_hold.h"

#include <cstdint>

#include "browser/actions/action_basics.h"
#include "browser/actions/file_type_statistics.h"
#include "browser/actions/side_panel.h"
#include "browser/listing_model.h"
#include "state/detected_input.h"
#include "state/geometry.h"
#include "state/view.h"

namespace tl {

namespace {

constexpr const char* kStatus = "Held 'RightButton' for 4 seconds";
constexpr std::int64_t kStatisticsRows = 48;  // the panel and its shadow reach row 47

}  // namespace

void flipViewOnRightHold() {
    if (rightHoldFired != 1) return;
    // The flip decides the view: a double tap of left Shift still in the log must not change it again.
    consumeDoubleTap(DOUBLE_LSHIFTKEY, KEYTAP_BUTTON1LOG_FIRSTDETECTION, KEYTAP_BUTTON1LOG_FORHOWLONGHOLDED);
    showBusy(kStatus);
    flipView();
    if (YDIMROW >= kStatisticsRows && DIRORTREE_FLAG == 0) {
        showFileTypeStatistics();
        waitUntilStatisticsDismissed();
        // The panel may have stayed up for long: what ended the wait is fresh input.
        markActivity();
        viewReset();
        // The list is repainted; what the panel and its shadow left on the side panel is not.
        if (reachesSidePanel(statisticsPanelRight + 1)) redrawSidePanel();
    }
    showDone(kStatus);
    soundCue(kCueG);
}

}  // namespace tl
