// Local time on POSIX: the C library's zone, loaded by tzset and applied by localtime_r.
#include <ctime>

#include "platform/system.h"

namespace os {

void loadTimeZone() { tzset(); }

bool localTime(std::int64_t seconds, LocalTime& time) {
    const std::time_t clock = static_cast<std::time_t>(seconds);
    std::tm fields;
    if (localtime_r(&clock, &fields) == nullptr) return false;
    time = {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_wday,
            fields.tm_hour, fields.tm_min, fields.tm_sec};
    return true;
}

long double localClock() {
    timespec clock{};
    clock_gettime(CLOCK_REALTIME, &clock);
    std::tm local{};
    localtime_r(&clock.tv_sec, &local);
    return static_cast<long double>(clock.tv_sec + local.tm_gmtoff) + clock.tv_nsec / 1e9L;
}

}  // namespace os
