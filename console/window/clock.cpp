// The real local clock, and sleeping until a time on it.
#include "console/backend.h"
#include "platform/system.h"

namespace con::backend {

long double now() { return os::localClock(); }

// A sleep may end a little early where the system sleeps by its own ticks: the rest is slept in
// turn. A clock set back meanwhile ends the wait rather than stretching it.
void sleepUntil(long double localSeconds) {
    const long double first = localSeconds - now();
    for (long double wait = first; wait > 0 && wait <= first; wait = localSeconds - now()) os::sleepFor(wait);
}

}  // namespace con::backend
