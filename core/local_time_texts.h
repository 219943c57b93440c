// A file's modification time as text in local time: the C library's 24-character time text
// ("Sun Jan  8 17:13:21 2023") and the StampText made from it ("2023_01/Jan-08_17:13:21").
#pragma once

#include <cstdint>

namespace tl {

inline constexpr int kTimeTextSize = 24;
inline constexpr int kStampTextSize = 23;

// Both write a time, in seconds since 1970, into the caller's bytes, without a zero. Callers
// load the zone once (os::loadTimeZone) before a run of calls; the calls themselves do not look
// at the zone again. A time whose local year cannot be written in four digits is shown as the epoch.
void writeTimeText(std::int64_t time, char* text);
void writeStampText(std::int64_t time, char* stamp);

}  // namespace tl
