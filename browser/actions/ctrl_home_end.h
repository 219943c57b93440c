// Ctrl+Home and Ctrl+End: the first or the last line of the view shown.
#pragma once

namespace tl {

// Either Ctrl key with Home, or the mouse chord that asked for it this pass: the first line;
// with End: the last line. Both act in every pass while the chord is held.
void moveOnCtrlHomeOrEnd();

}  // namespace tl
