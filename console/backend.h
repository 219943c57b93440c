// The seam between the console's common code and its backends: what each backend supplies.
// Exactly one backend is linked into a program.
//
//                       headless (headless/)                window (window/, with x11/)
//   from console.h:
//   run                 the driver's script; the program    the program on a thread of its own,
//                       on the caller's thread              the window's loop on the initial one
//   setTitle, title, setProgramIcon, moveWindow, waitForWindow, windowWidth, windowHeight,
//   allowFullScreen, setFullScreen, fullScreenMode, fullScreenSmooth, movePointer
//                       recorded for the tests to read      requests to the window thread
//   clipboardText       the text a test or script set       the window system's clipboard
//   capsLockOn, numLockOn  the states a test set            the keyboard's indicators
//   playTones           recorded for the tests to read      the window system's: x11 plays
//                                                           nothing, win32 the wave-out device
//   from below:
//   now, sleepUntil     a virtual clock, moved by the tests the real local clock
//   present             keeps the page as the shown screen  hands a frame to the window thread
//   inputPolled         busy polls cost virtual time and    nothing: the window thread feeds input
//                       step the script
//   errorDialog         records it, answers as told         the dialog over the page, for the user
//   endProgram          throws ProgramEnd to runProgram     ends the process at once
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
// Memory reservations larger than `bytes` fail, as when the address space is used up; a limit
// set for the next release is dropped. resetRuntime lifts the limit.
void limitReservations(std::int64_t bytes);
// From the next release of memory on, reservations larger than `bytes` fail, as when another
// thread takes the address space freed at once.
void limitReservationsOnRelease(std::int64_t bytes);

}  // namespace con
