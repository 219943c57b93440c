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

void MAINLOOPPASS() {
    RETURNCOMBO();                                 // 1. the key-combination flags from the key-down state
    takeKeyEvent();                                // 2. one key event; releases of backquote and "/"
    updateReleaseFlags();                          // 3. release flags of F12, F1 to F4, Enter and the middle button
    showTorusOnF12();                              // 4. F12 released: the torus screen, with its own loop
    switchCursorShapeOnInsert();                   // 5. Insert released: the cursor's shape
    showOrHideSidePanel();                         // 6. the side panel shown or hidden, as a drag asked
    reportBothAltKeys();                           // 7. both Alt keys together
    quitOnKeys();                                  // 7. Alt or Ctrl with Q or X
    detectDoubleTaps();                            // 8. the six modifier double taps
    FILESTREELOAD();                               // 9. double left Shift: the tree of files
    switchFullScreenOnDoubleLeftAlt();             // 10. double left Alt: full screen
    reportDoubleRightAlt();                        // 10. double right Alt
    FOLDERSTREELOAD();                             // 11. double right Shift: the tree of folders
    reportDoubleRightCtrl();                       // 12. double right Ctrl
    searchOnBackquote();                           // 13. backquote released: the search panel, then the search
    filterOnSlash();                               // 14. "/" released: the filter panel, then the filter
    searchOnF3();                                  // 15. left Shift with F3: the clipboard search; left Alt with F3
    stopScrollRunsOnEsc();                         // 16. Esc: both scroll runs stop, without a report
    runLineScroll();                               // 16. the line-by-line scroll run
    moveOnTypedKey();                              // 17. the navigation keys from the typed-key buffer
    repaintOldCursorRow();                         // 17. the row the cursor line left, back to normal
    takeMouseMessage();                            // 18. one mouse message
    detectClicksAndHolds();                        // 19. clicks, double clicks and holds; the left hold quits
    flipViewOnRightHold();                         // 20. the right hold: view flip and statistics
    navigateWithMouse();                           // 21. the buttons with left Shift or left Ctrl, the wheel, the left click
    followRightDrag();                             // 22. right-button drags: the trail, then quit, panel or page
    runPageScroll();                               // 23. the page-by-page scroll run
    repaintOldCursorRow();                         // 24. the row the cursor line left, back to normal
    moveOnCtrlHomeOrEnd();                         // 24. Ctrl+Home and Ctrl+End, by keys or mouse chords
    movePagesOnDoubleClicks();                     // 25. double clicks: the left a page up, the right a page down
    repaintCursorLine();                           // 26. cursor line, position readout and pointer cell
    workSidePanelButtons();                        // 27. the side panel's buttons
    workScrollStrip();                             // 28. the scroll strip, or its removal
    carryOutScrollRequests();                      // 29. the panel's and strip's scroll requests; present
    ENTERFOLDERORFILE();                           // 30. entering a folder or opening a file
    sortOnFunctionKeys();                          // 31. sorting the directory view by F1 to F4
    limitFrameRate();                              // 32. the frame limiter
}

void MAINLOOP() {
    for (;;) MAINLOOPPASS();
}

}  // namespace tl
