// Backquote released: the search panel, then the cursor line stepping down to the next line that
// matches its pattern.
#pragma once

namespace tl {

// Asks for a pattern in the search panel, then moves the cursor line down one line at a time,
// every step shown, until a line matches the pattern as a whole, case ignored; the last line or
// any key ends it there. The line under the cursor is never tested.
void searchOnBackquote();

}  // namespace tl
