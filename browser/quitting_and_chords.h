// The small keyboard actions of the main loop: the cursor shape, the quitting keys, full screen
// and the chords that only report themselves in the status row.
#pragma once

namespace tl {

// On a release of Insert taken this pass: the text cursor between underline and block.
void switchCursorShapeOnInsert();

// While both Alt keys are held: the busy and done status naming them, every pass.
void reportBothAltKeys();

// Alt or Ctrl held with Q or X: the program ends at once.
void quitOnKeys();

// A double tap of left Alt: full screen on, or back to the window.
void switchFullScreenOnDoubleLeftAlt();

// Double taps of right Alt and of right Ctrl: only their status.
void reportDoubleRightAlt();
void reportDoubleRightCtrl();

}  // namespace tl
