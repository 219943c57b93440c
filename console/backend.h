// The seam between the console's common code and its two backends (headless, window): what
// each backend supplies. Exactly one backend is linked into a program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/page.h"

namespace con::backend {

// The local date and time as seconds since 1970 (virtual in the headless backend). Extended
// precision keeps millisecond steps exact at today's magnitude of some 1.7e9 seconds.
long double now();
void sleepUntil(long double localSeconds);
// A display request: the backend takes a copy of the page to show.
void present(const Page& page);
// Called on every poll of the key, typed-key and mouse queues.
void inputPolled();
// Shows the error dialog; true when the user chose to continue.
bool errorDialog(std::string_view message);
[[noreturn]] void endProgram();

}  // namespace con::backend

namespace con {

// Common services that the backends call.
void closeAllFiles();
void setStartDirectory(std::string directory);
// Back to a fresh runtime: no fonts, no open files, the limiter and palette registers cleared.
void resetRuntime();
void resetLimiter();
void resetPaletteRegisters();
// Memory reservations larger than `bytes` fail, as when the address space is used up;
// resetRuntime lifts the limit.
void limitReservations(std::int64_t bytes);

}  // namespace con
