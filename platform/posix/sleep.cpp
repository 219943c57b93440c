// Sleeping on POSIX, to the nanosecond.
#include <chrono>
#include <thread>

#include "platform/system.h"

namespace os {

void sleepFor(long double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<long double>(seconds));
}

}  // namespace os
