// The clock readings, the date and time texts, the delay and the rate limiter, all on the
// backend's local time.
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "console/backend.h"
#include "console/console.h"

namespace con {

namespace {

constexpr long double secondsPerDay = 86400.0L;

long double secondsSinceMidnight() {
    const long double now = backend::now();
    return now - std::floor(now / secondsPerDay) * secondsPerDay;
}

// The civil date of a day count since 1970-01-01 (proleptic Gregorian).
void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2));
}

long double limiterLastReturn = 0;

}  // namespace

void resetLimiter() { limiterLastReturn = 0; }

double timer() { return static_cast<double>(std::round(secondsSinceMidnight() * 1000.0L) / 1000.0L); }

double coarseTimer() { return static_cast<double>(std::floor(secondsSinceMidnight() * 18.2L) / 18.2L); }

std::string dateText() {
    int year = 0, month = 0, day = 0;
    civilFromDays(static_cast<std::int64_t>(std::floor(backend::now() / secondsPerDay)), year, month, day);
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", month, day, year);
    return text;
}

std::string timeText() {
    const auto seconds = static_cast<int>(secondsSinceMidnight());
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

void delay(double seconds) {
    backend::sleepUntil(backend::now() + (seconds > 0 ? static_cast<long double>(seconds) : 0.0L));
}

// Each pass lasts at least 1/n s from the end of the previous one: the call sleeps out the rest.
// A pass that overran, or a clock set back, starts the count again from now.
void limit(int passesPerSecond) {
    if (passesPerSecond < 1) return;
    const long double slot = 1.0L / passesPerSecond;
    const long double now = backend::now();
    const long double target = limiterLastReturn + slot;
    if (now >= limiterLastReturn && now < target) {
        backend::sleepUntil(target);
    } else {
        backend::sleepUntil(now);
    }
    limiterLastReturn = backend::now();
}

}  // namespace con
