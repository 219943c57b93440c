// The double taps of left Shift and right Shift: the tree of files or of folders, walked anew.
// A tree load reads the directory view again only where the browsed folder was removed.
#include "browser/actions/tree_loads.h"

#include <cstdint>

#include "browser/actions/action_basics.h"
#include "browser/browsed_folder.h"
#include "browser/listing_model.h"
#include "platform/system.h"
#include "state/detected_input.h"
#include "state/folders.h"
#include "state/listing.h"
#include "state/view.h"

namespace tl {

namespace {

// A browsed folder removed under the program gives way, as on entering, to the nearest folder
// above that is still there: it becomes the browsed folder, named in the title and read into the
// directory view, and its tree is the one walked.
void leaveRemovedFolder() {
    if (!os::workingFolderRemoved()) return;
    PATHTOENGAGE = workingFolderOrNearestAbove(PATHTOENGAGE);
    setBrowsedFolderTitle();
    WHICHCOLUMNISSORTED = 0;
    directoryRead();
    listingBuild();
}

// Both loads: walk anew, then show the tree unless the same tree was already shown, in which
// case return to the directory view.
void treeLoad(bool folders, std::int64_t& doubleTap, TapLog& taps, TapLog& holds, const char* status) {
    if (doubleTap != 1) return;
    consumeDoubleTap(doubleTap, taps, holds);
    showBusy(status);
    leaveRemovedFolder();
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
