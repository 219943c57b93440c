// Navigation with the mouse: the buttons with left Shift or left Ctrl, the wheel, and the plain
// left click that puts the cursor line under the pointer.
#pragma once

namespace tl {

// Each row acts in every pass while its condition holds, so a held button repeats it:
//   left Shift, button:        left a line up, right a line down;
//   left Shift and left Ctrl:  left Ctrl+Home, right Ctrl+End (asked of the Ctrl+Home step);
//   left Ctrl, button:         left a page up, right a page down;
//   wheel, right button up:    a line towards the notch;
//   plain left button:         the cursor line to the pointer's row, when that row shows a line;
//   wheel, right button down:  a page towards the notch, reported in the status row.
void navigateWithMouse();

}  // namespace tl
