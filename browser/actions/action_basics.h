// What every action of the main loop does: the activity mark, the busy and done statuses around
// its work, the clock of timed runs, and consuming the double tap or the clicks that asked for it.
#pragma once

#include <cstdint>
#include <string>

#include "state/input.h"

namespace tl {

// Handled input brings the frame limiter back to the full pass rate: LASTHIT = EPOCHTIME,
// STEPPING = 10.
void markActivity();

// The busy status of an action, presented, with the text cursor saved in CRXINFO and CRYINFO.
void showBusy(std::string text);

// The done status, presented, with the text cursor put back where showBusy found it.
void showDone(std::string text);

// The clock of timed runs: seconds since midnight in the runtime's coarse steps, rounded to the
// nearest whole second (a half to the even one).
std::int64_t wholeSecondsSinceMidnight();

// A double tap is acted on once: the activity mark, then its flag and both its logs cleared.
void consumeDoubleTap(std::int64_t& flag, TapLog& taps, TapLog& holds);

// The left button's clicks logged so far can no longer pair with a later click into a double
// click: for clicks made where double clicks do not count (the side panel, the scroll strip).
void forgetLeftClicks();

}  // namespace tl
