// The double taps of left Shift and right Shift: the tree of files or of folders, walked anew.
#pragma once

namespace tl {

// A double tap of left Shift (files tree) or of right Shift (folders tree): the tree is walked
// anew and shown, or, when that same tree was shown, the directory view comes back.
void filesTreeLoad();
void foldersTreeLoad();

}  // namespace tl
