// Times as this system's texts: the C library's 24-character time text turned into a StampText
// ("2023_01/Jan-08_17:13:21", whose byte order is chronological), and the local date and time
// as a seconds count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tl {

// "01" to "12" for "Jan" to "Dec", compared exactly; the empty text for anything else.
std::string MONTH2NUM(std::string_view month);

// The StampText of a C library time text such as "Sun Jan  8 17:13:21 2023":
// year, "_", month number, "/", month name, "-", two-digit day, "_", hh:mm:ss.
std::string SWAPANDREMOVE(std::string_view timeText);

// The console's local date and time as whole seconds since 1 January 1970, leap days counted.
std::int64_t EPOCHTIME();

}  // namespace tl
