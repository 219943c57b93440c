// What every action of the main loop does: the activity mark, the busy and done statuses around
// its work, and consuming the double tap that asked for it.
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

// A double tap is acted on once: the activity mark, then its flag and both its logs cleared.
void consumeDoubleTap(std::int64_t& flag, TapLog& taps, TapLog& holds);

}  // namespace tl
