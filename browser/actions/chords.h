// The chords that only report themselves in the status row: both Alt keys together, and the
// double taps of right Alt and of right Ctrl.
#pragma once

namespace tl {

// While both Alt keys are held: the busy and done status naming them, every pass.
void reportBothAltKeys();

// Double taps of right Alt and of right Ctrl: only their status.
void reportDoubleRightAlt();
void reportDoubleRightCtrl();

}  // namespace tl
