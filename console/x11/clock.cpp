// The real local clock, and sleeping until a time on it.
#include <time.h>

#include <chrono>
#include <thread>

#include "console/backend.h"

namespace con::backend {

long double now() {
    timespec clock{};
    clock_gettime(CLOCK_REALTIME, &clock);
    tm local{};
    localtime_r(&clock.tv_sec, &local);
    return static_cast<long double>(clock.tv_sec + local.tm_gmtoff) + clock.tv_nsec / 1e9L;
}

void sleepUntil(long double localSeconds) {
    const long double wait = localSeconds - now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(static_cast<double>(wait)));
}

}  // namespace con::backend
