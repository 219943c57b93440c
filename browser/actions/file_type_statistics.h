// The file-type statistics: a panel over the list that counts, for each popular file pattern, the
// files of the tree read last and their bytes, and stays until the user dismisses it.
#pragma once

#include <cstdint>

namespace tl {

// The panel's last column; its shadow falls one column right of it.
inline constexpr std::int64_t statisticsPanelRight = 65;

// Draws the panel, tallies the tree read last against POPULARFORMATS and prints one row per
// pattern, then shows the done status of the right hold. The tree is FILEARRAY_TREE as the last
// walk left it, also while the tree slot holds the file view, whose lines are not the tree's.
void showFileTypeStatistics();

// Waits until a key is typed (and takes it), the left or middle button is down or the wheel
// turns; the right button does not end it. Typed keys and mouse messages from before the wait
// are dropped first. Each poll pauses briefly, so the wait does not keep a core busy.
void waitUntilStatisticsDismissed();

}  // namespace tl
