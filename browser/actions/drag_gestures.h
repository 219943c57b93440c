// Drags with the right button: a trail of shades while it is down, and the gestures judged when
// it comes up.
#pragma once

namespace tl {

// While the right button is down: the drag's start cell and press time are kept, and each pass
// marks the pointer's cell in the list window with a light shade, left there until the window is
// next repainted. When it comes up within 2 s of the press (on the coarse clock), the drag is
// judged from its start cell:
//   sideways by 3/4 of the list's width or more: the program ends at once;
//   sideways by 1/4 or more: to the left asks for the side panel (when hidden, in 48 rows or
//     more), to the right asks to hide it (when shown);
//   up by 6 rows or more: a page down; down by 6 rows or more: a page up.
// A diagonal drag may do both. The start cell is forgotten on every release.
void followRightDrag();

}  // namespace tl
