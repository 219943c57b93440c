// The side panel of 13 buttons at the right edge: shown and hidden on the drags' request, and its
// buttons worked with mouse button 1.
#pragma once

#include <cstdint>

namespace tl {

// The request of a drag from the last pass: shown, the panel takes the 45 rightmost columns from
// the list (only while at least 3 are left to the list); hidden, the list and the status row
// take the whole width again.
void showOrHideSidePanel();

// While the pointer is on the shown panel: the label under it highlighted, a button sunk while
// button 1 is down on it and carried out when button 1 comes up on it, and one left raised again
// when the pointer is seen off it. Leaving the panel puts every label and button back, so a
// press carried off the panel is cancelled. A scroll button leaves its request for the scroll
// step, the sort and Enter buttons set the release flag of their key; the mode button flips
// the view and the quit button ends the program.
void workSidePanelButtons();

// Something drawn from the list's left edge up to column `lastColumn` reached onto the shown
// panel.
bool reachesSidePanel(std::int64_t lastColumn);

// The shown panel's frame and buttons drawn again over the marks that something else left on
// them (a search or filter panel, a drag's trail); the list beside it, the colours in force and
// the print position stay as they are. Labels and buttons come back plain: the next pass with
// the pointer on the panel highlights or sinks them again.
void redrawSidePanel();

}  // namespace tl
