// The moves of the cursor line over the view shown, shared by navigation, the search, the side
// panel and scroll strip, and the scroll benchmarks; and the repaint of the row it has left.
#pragma once

namespace tl {

// Every move keeps CURRENTLINE = FILE_FRAME_Y + CRY - 1 with the frame inside the view, and
// repaints the whole window when it moves the frame. The inverse cursor line itself is drawn by
// the pass, on row CRY.

// A line up: the cursor row rises, or on row 1 the frame does; on row 1 the window is repainted
// even when the frame is already at the top.
void moveLineUp();

// A line down: the cursor row falls, never below the view's last line, or on the last row the
// frame does; on the last row the window is repainted even when the frame is already at the end.
void moveLineDown();

// The line-down move without its repaint, for the searches, which draw when they choose.
void stepLineDown();

// A page up, only while a whole page lies above the frame; else nothing at all. The row stays.
void movePageUp();

// A page down, only while the next frame is a whole page; else nothing at all. The row stays.
void movePageDown();

// Ctrl+Home: line 1 on row 1, the frame from line 1.
void moveToFirstLine();

// Ctrl+End: the last line on the last row of the last frame, or, in a view shorter than the
// window, on its own row from line 1. An empty view leaves line 0 on row 1.
void moveToLastLine();

// The row the inverse cursor line was drawn on last, back to the normal colours once CRY has
// left it.
void repaintOldCursorRow();

}  // namespace tl
