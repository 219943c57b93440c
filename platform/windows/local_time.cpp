// Local time on Windows: the C runtime's zone, loaded by _tzset (from TZ when it is set, else
// from the system's settings) and applied by _localtime64_s.
#include <windows.h>

#include <ctime>

#include "platform/system.h"

namespace os {

void loadTimeZone() { _tzset(); }

bool localTime(std::int64_t seconds, LocalTime& time) {
    const __time64_t clock = seconds;
    std::tm fields;
    if (_localtime64_s(&fields, &clock) != 0) return false;
    time = {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_wday,
            fields.tm_hour, fields.tm_min, fields.tm_sec};
    return true;
}

// The clock is the system's, precise to its 100 ns ticks, in the system's own zone.
long double localClock() {
    constexpr unsigned long long ticksPerSecond = 10'000'000;
    constexpr unsigned long long ticksFrom1601To1970 = 116'444'736'000'000'000;
    FILETIME universal, local;
    GetSystemTimePreciseAsFileTime(&universal);
    FileTimeToLocalFileTime(&universal, &local);
    const unsigned long long ticks = (static_cast<unsigned long long>(local.dwHighDateTime) << 32) | local.dwLowDateTime;
    return static_cast<long double>(ticks - ticksFrom1601To1970) / ticksPerSecond;
}

}  // namespace os
