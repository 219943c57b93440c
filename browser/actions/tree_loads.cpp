// The double taps of left Shift and right Shift: the tree of files or of folders, walked anew.
// A tree load never reads the directory view again.
#include "browser/actions/tree_loads.h"

#include <cstdint>

#include "browser/actions/action_basics.h"
#include "browser/listing_model.h"
#include "state/detected_input.h"
#include "state/view.h"

namespace tl {

namespace {

// Both loads: walk anew, then show the tree unless the same tree was already shown, in which
// case return to the directory view.
void treeLoad(bool folders, std::int64_t& doubleTap, TapLog& taps, TapLog& holds, const char* status) {
    if (doubleTap != 1) return;
    consumeDoubleTap(doubleTap, taps, holds);
    showBusy(status);
    treeWalkAndParse(folders);
    FILTER_APPLY_FLAG = 0;
    const std::int64_t sameTreeShown = folders ? TREEDUMPPOOL_DIRONLYFLAG : TREEDUMPPOOLFLAG;
    if (DIRORTREE_FLAG != 0 || sameTreeShown == 1) DIRORTREE_FLAG = ~DIRORTREE_FLAG;
    TREEDUMPPOOLFLAG = folders ? 0 : 1;
    TREEDUMPPOOL_DIRONLYFLAG = folders ? 1 : 0;
    takeShownCounts();
    viewReset();
    showDone(status);
    soundCue(kCueG);
}

}  // namespace

void filesTreeLoad() {
    treeLoad(false, DOUBLE_LSHIFTKEY, KEYTAP_BUTTON1LOG_FIRSTDETECTION, KEYTAP_BUTTON1LOG_FORHOWLONGHOLDED,
             "Pressed 'Double_LeftSHIFTkey'");
}

void foldersTreeLoad() {
    treeLoad(true, DOUBLE_RSHIFTKEY, KEYTAP_BUTTON5LOG_FIRSTDETECTION, KEYTAP_BUTTON5LOG_FORHOWLONGHOLDED,
             "Pressed 'Double_RightSHIFTkey'");
}

}  // namespace tl
