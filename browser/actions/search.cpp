// The search: the cursor line steps down the view shown, visibly, to the next line that matches a
// wildcard pattern as a whole, case ignored. It is meant to be watched, and any key stops it.
#include "browser/actions/search.h"

#include "browser/actions/action_basics.h"
#include "browser/actions/side_panel.h"
#include "browser/cursor_moves.h"
#include "state/state.h"
#include "console/console.h"
#include "core/shown_view.h"
#include "core/wildcard.h"
#include "screen/list_window.h"
#include "screen/pattern_editors.h"
#include "screen/status_row.h"

namespace tl {

namespace {

constexpr const char* kCaption = "`(released): Case-Insensitive Search Panel, under the INVERSE one, downward";

// One step down, drawn: the window, the cursor line in inverse and the position readout.
void showStep() {
    stepLineDown();
    if (CRY != CRYOLD) CRYOLD = CRY;
    UPDATEWINDOWFRAME(NORMALFRGR, NORMALBCKGR);
    UPDATECLINE(CRYOLD, 1, INVERSEFRGR, INVERSEBCKGR, CRYOLD);
    UPDATECLL(CURRENTLINE);
    con::display();
}

}  // namespace

void searchOnBackquote() {
    if (ISTILDERELEASED != 1) return;
    ISTILDERELEASED = 0;
    markActivity();
    F3PATTERN = DRAWBOXSHADOW3EXACT(patternPanel.top, patternPanel.left, patternPanel.bottom,
                                    patternPanel.right, kCaption);
    // The list is repainted below; what the panel and its shadow left on the side panel is not.
    if (reachesSidePanel(patternPanel.right + 1)) redrawSidePanel();
    CURRENTWORD = F3PATTERN;
    con::clearKeyBuffers();
    NEEDLE = F3PATTERN + '\0';
    while (CURRENTLINE < FILECOUNT) {
        showStep();
        THENEWCL = shownLine(CURRENTLINE);
        HAYSTACK = THENEWCL + '\0';
        if (Brumlik_Wildcard_CaseInsensitive(NEEDLE.c_str(), HAYSTACK.c_str()) != 0) break;
        if (CURRENTLINE == FILECOUNT) {
            soundCue(kCueC);
            break;
        }
        if (!con::typedKey().empty()) break;
    }
    UPDATEWINDOWFRAME(NORMALFRGR, NORMALBCKGR);
    con::clearKeyBuffers();
}

}  // namespace tl
