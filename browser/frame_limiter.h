// The frame limiter: the longer the user has been idle, the fewer passes a second.
#pragma once

namespace tl {

// Lowers STEPPING by the idle time since LASTHIT and waits out the rest of the pass's slot at
// 50 x STEPPING + 5 passes a second. Only input handlers raise STEPPING again.
void limitFrameRate();

}  // namespace tl
