// The scroll step: the moves that the side panel's and the scroll strip's clicks asked for.
#pragma once

namespace tl {

// Each pending scroll request in turn (line up, line down, end, top, page up, page down) makes
// its move, as the matching key would; page up and page down first show their done status,
// whether the page then moves or not. The click that asked can no longer be taken for the second
// click of a double click, and the left hold stays disarmed. Then, in every pass, the screen is
// presented as the steps so far left it.
void carryOutScrollRequests();

}  // namespace tl
