// The real local clock, and sleeping until a time on it.
#include <chrono>
#include <thread>

#include "console/backend.h"
#include "platform/system.h"

namespace con::backend {

long double now() { return os::localClock(); }

void sleepUntil(long double localSeconds) {
    const long double wait = localSeconds - now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(static_cast<double>(wait)));
}

}  // namespace con::backend
