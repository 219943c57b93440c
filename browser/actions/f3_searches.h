// Left Shift with F3: the clipboard's first line sought down the view shown; left Alt with F3:
// the last search or filter pattern sought the same way.
#pragma once

namespace tl {

// Left Shift and F3 down, left Ctrl up: once F3 is let go, the cursor line moves down to the
// next line that holds the clipboard's first line (case counts). Left Alt and F3 down, both left
// Shift and left Ctrl up: the same with CURRENTWORD. Nothing is drawn until the search stops,
// on a line that holds the text or on the last line; a key typed meanwhile (taken) stops it,
// leaving the cursor line where it was.
void searchOnF3();

}  // namespace tl
