// The side panel's mode button: the view flips between the directory view and the tree slot.
#pragma once

namespace tl {

// The directory view and whatever the tree slot holds (tree of files, tree of folders or the
// file view) change places, shown from their first line with any filter dropped; nothing is read
// or walked again. A double tap of left Shift still in its log is dropped, so it cannot flip the
// view once more.
void toggleViewFromPanel();

}  // namespace tl
