// The real local clock, and sleeping until a time on it.
#include <windows.h>

#include <cmath>

#include "console/backend.h"

namespace con::backend {

namespace {

constexpr unsigned long long ticksPerSecond = 10'000'000;             // a file time counts 100 ns
constexpr unsigned long long ticksFrom1601To1970 = 116'444'736'000'000'000;

}  // namespace

long double now() {
    FILETIME universal, local;
    GetSystemTimePreciseAsFileTime(&universal);
    FileTimeToLocalFileTime(&universal, &local);
    const unsigned long long ticks = (static_cast<unsigned long long>(local.dwHighDateTime) << 32) | local.dwLowDateTime;
    return static_cast<long double>(ticks - ticksFrom1601To1970) / ticksPerSecond;
}

void sleepUntil(long double localSeconds) {
    const long double wait = localSeconds - now();
    if (wait > 0) Sleep(static_cast<DWORD>(std::ceil(wait * 1000)));
}

}  // namespace con::backend
