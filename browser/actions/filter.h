// "/" released: the filter panel, then the view shown as the lines that match its pattern.
#pragma once

namespace tl {

// Asks for a pattern in the filter panel. An empty one removes the filter; any other replaces
// the view by the lines of the view under it that match it as a whole, case ignored: in the file
// view by their 64 text characters, two lines also by their texts joined. The walk of a tree or
// a file shows a progress bar and stops early on Esc. Shows the view from its first line.
void filterOnSlash();

}  // namespace tl
