// Local time on Windows: the C runtime's zone, loaded by _tzset (from TZ when it is set, else
// from the system's settings) and applied by _localtime64_s.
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

}  // namespace os
