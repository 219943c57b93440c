// The main loop: after start-up, one pass after another until the program ends.
// A request set by a step is consumed by a later step of the same pass, or waits for the next.
#include "browser/main_loop.h"

#include "browser/actions/chords.h"
#include "browser/actions/ctrl_home_end.h"
#include "browser/actions/cursor_shape.h"
#include "browser/actions/double_click_pages.h"
#include "browser/actions/drag_gestures.h"
#include "browser/actions/entering.h"
#include "browser/actions/f3_searches.h"
#include "browser/actions/filter.h"
#include "browser/actions/full_screen.h"
#include "browser/actions/mouse_navigation.h"
#include "browser/actions/navigation_keys.h"
#include "browser/actions/quitting.h"
#include "browser/actions/right_hold.h"
#include "browser/actions/scroll_requests.h"
#include "browser/actions/scroll_runs.h"
#include "browser/actions/scroll_strip.h"
#include "browser/actions/search.h"
#include "browser/actions/side_panel.h"
#include "browser/actions/sorting.h"
#include "browser/actions/torus_screen.h"
#include "browser/actions/tree_loads.h"
#include "browser/cursor_moves.h"
#include "browser/frame_limiter.h"
#include "browser/input_detection.h"
#include "screen/key_combos.h"

namespace tl {

void mainLoopPass() {
    RETURNCOMBO();                                 // the key-combination flags from the key-down state
    takeKeyEvent();                                // one key event; releases of backquote and "/"
    updateReleaseFlags();                          // release flags of F12, F1 to F4, Enter and the middle button
    showTorusOnF12();                              // F12 released: the torus screen, with its own loop
    switchCursorShapeOnInsert();                   // Insert released: the cursor's shape
    showOrHideSidePanel();                         // the side panel shown or hidden, as a drag asked
    reportBothAltKeys();                           // both Alt keys together
    quitOnKeys();                                  // Alt or Ctrl with Q or X
    detectDoubleTaps();                            // the six modifier double taps
    filesTreeLoad();                               // double left Shift: the tree of files
    switchFullScreenOnDoubleLeftAlt();             // double left Alt: full screen
    reportDoubleRightAlt();                        // double right Alt
    foldersTreeLoad();                             // double right Shift: the tree of folders
    reportDoubleRightCtrl();                       // double right Ctrl
    searchOnBackquote();                           // backquote released: the search panel, then the search
    filterOnSlash();                               // "/" released: the filter panel, then the filter
    searchOnF3();                                  // left Shift with F3: the clipboard search; left Alt with F3
    stopScrollRunsOnEsc();                         // Esc: both scroll runs stop, without a report
    runLineScroll();                               // the line-by-line scroll run
    moveOnTypedKey();                              // the navigation keys from the typed-key buffer
    repaintOldCursorRow();                         // the row the cursor line left, back to normal
    takeMouseMessage();                            // one mouse message
    detectClicksAndHolds();                        // clicks, double clicks and holds; the left hold quits
    flipViewOnRightHold();                         // the right hold: view flip and statistics
    navigateWithMouse();                           // the buttons with left Shift or left Ctrl, the wheel, the left click
    followRightDrag();                             // right-button drags: the trail, then quit, panel or page
    runPageScroll();                               // the page-by-page scroll run
    repaintOldCursorRow();                         // the row the cursor line left, back to normal
    moveOnCtrlHomeOrEnd();                         // Ctrl+Home and Ctrl+End, by keys or mouse chords
    movePagesOnDoubleClicks();                     // double clicks: the left a page up, the right a page down
    repaintCursorLine();                           // cursor line, position readout and pointer cell
    workSidePanelButtons();                        // the side panel's buttons
    workScrollStrip();                             // the scroll strip, or its removal
    carryOutScrollRequests();                      // the panel's and strip's scroll requests; present
    enterFolderOrFile();                           // entering a folder or opening a file
    sortOnFunctionKeys();                          // sorting the directory view by F1 to F4
    limitFrameRate();                              // the frame limiter
}

void mainLoop() {
    for (;;) mainLoopPass();
}

}  // namespace tl
