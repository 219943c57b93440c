// The main loop: after start-up, one pass after another until the program ends.
// A request set by a step is consumed by a later step of the same pass, or waits for the next.
#include "browser/main_loop.h"

#include "browser/actions/chords.h"
#include "browser/actions/cursor_shape.h"
#include "browser/actions/full_screen.h"
#include "browser/actions/quitting.h"
#include "browser/actions/sorting.h"
#include "browser/actions/tree_loads.h"
#include "browser/frame_limiter.h"
#include "browser/input_detection.h"
#include "console/console.h"
#include "screen/key_combos.h"

namespace tl {

void MAINLOOPPASS() {
    RETURNCOMBO();                                 // 1. the key-combination flags from the key-down state
    takeKeyEvent();                                // 2. one key event; releases of backquote and "/"
    updateReleaseFlags();                          // 3. release flags of F12, F1 to F4, Enter and the middle button
    switchCursorShapeOnInsert();                   // 5. Insert released: the cursor's shape
    reportBothAltKeys();                           // 7. both Alt keys together
    quitOnKeys();                                  // 7. Alt or Ctrl with Q or X
    detectDoubleTaps();                            // 8. the six modifier double taps
    FILESTREELOAD();                               // 9. double left Shift: the tree of files
    switchFullScreenOnDoubleLeftAlt();             // 10. double left Alt: full screen
    reportDoubleRightAlt();                        // 10. double right Alt
    FOLDERSTREELOAD();                             // 11. double right Shift: the tree of folders
    reportDoubleRightCtrl();                       // 12. double right Ctrl
    takeMouseMessage();                            // 18. one mouse message
    detectClicksAndHolds();                        // 19. clicks, double clicks and holds; the left hold quits
    repaintCursorLine();                           // 26. cursor line, position readout and pointer cell
    con::display();                                // 29. the screen as the steps left it, every pass
    sortOnFunctionKeys();                          // 31. sorting the directory view by F1 to F4
    limitFrameRate();                              // 32. the frame limiter
}

void MAINLOOP() {
    for (;;) MAINLOOPPASS();
}

}  // namespace tl
