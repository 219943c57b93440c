// "/" released: the filter panel, then the view shown as the lines that match its pattern.
#pragma once

namespace tl {

// Asks for a pattern in the filter panel. An empty one removes the filter; any other replaces
// the view by the lines of the view under it that match it as a whole, case ignored (the tree
// walk with a progress bar and stopped early by Esc). Shows the view from its first line.
void filterOnSlash();

}  // namespace tl
