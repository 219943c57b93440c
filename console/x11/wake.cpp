// Waking the window thread through an eventfd.
#include "console/x11/wake.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

#include "console/window/window_system.h"

namespace con {

// Created once on first call and shared by every caller; non-blocking, so clearWake's read returns
// at once when no wake is pending.
int wakeDescriptor() {
    static const int descriptor = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    return descriptor;
}

void clearWake() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t got = read(wakeDescriptor(), &count, sizeof count);
}

// Each write adds one to the eventfd counter, and a single read resets it to zero, so one read
// clears several wakes.
void native::wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeDescriptor(), &one, sizeof one);
}

}  // namespace con
