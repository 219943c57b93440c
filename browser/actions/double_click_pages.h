// Double clicks move a page: the left button's up, the right button's down.
#pragma once

namespace tl {

// A double click of the left button: a page up; of the right button: a page down. Each is acted
// on once, its click log cleared so that the next click starts afresh, and reported as done.
void movePagesOnDoubleClicks();

}  // namespace tl
