// The right-button hold: the view flips between the directory view and the tree slot, and a flip
// into the tree slot, in a window of 48 list rows or more, shows the file-type statistics.
#pragma once

namespace tl {

// In the pass in which the right hold fires: the flip, without reading anything again, from the
// view's first line, the filter dropped; then the statistics and their wait where they apply.
void flipViewOnRightHold();

}  // namespace tl
