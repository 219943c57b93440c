// The main loop's input detection: what each pass reads from the keyboard and the mouse and turns
// into flags for the action steps, and the cursor line and pointer cell taken every pass.
#pragma once

namespace tl {

// Takes the pass's one key event; flags a release of backquote or "/" that is no longer held.
void takeKeyEvent();

// The release flags of F12, F1 to F4, Enter and the middle button: -1 held, 1 for the one pass
// that first finds the key up, else 0. Enter's release waits while right Alt is held.
void updateReleaseFlags();

// The six modifiers' completed taps into their logs, and their double-tap flags.
void detectDoubleTaps();

// Takes one mouse message into BUTTONDOWN1, BUTTONDOWN2 and MWHEEL; without one they stay.
void takeMouseMessage();

// Clicks, double clicks and holds of the left and right buttons. A left hold ends the program;
// a right hold clears BUTTONDOWN2 and sets rightHoldFired for this pass.
void detectClicksAndHolds();

// The cursor line in inverse, the position readout, and the pointer cell into HORMP and VERMP.
void repaintCursorLine();

// Seconds from one reading of the clock of seconds since midnight to a later one, to the
// millisecond; midnight passed in between adds a day.
double elapsedSince(double earlier, double later);

}  // namespace tl
