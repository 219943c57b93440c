// The scroll strip: three columns of bracketed letters over the list's rightmost columns, shown
// while the pointer rests on them, whose groups work like the side panel's buttons.
#pragma once

namespace tl {

// While the pointer is on the list's three rightmost columns (any row, the status row included)
// the strip is drawn there, the group under the pointer in white; button 1 down on a group arms
// the strip, and button 1 up on a group of an armed strip leaves that group's request: a scroll
// request for the scroll step, or the release flag of F1 to F4 or Enter. The first pass with
// the pointer elsewhere repaints the list, the cursor line and the position readout, and cancels
// a press that left the strip. A list of fewer than 3 columns has no strip.
//
// The groups, from the top: top, page up, line up, F1, F2, F3, F4, Enter; and from the bottom:
// end, page down, line down. With fewer than 29 rows only the groups that fit are shown, each on
// rows of its own: top and end first, then page up and page down, then line up and line down,
// then F1 to F4 and Enter.
void workScrollStrip();

}  // namespace tl
