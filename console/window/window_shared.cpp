// The state shared between the program thread and the window thread, and the window's wake-up.
#include "console/window/window_shared.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

namespace con {

namespace {

int wakeEvent() {
    static const int descriptor = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    return descriptor;
}

}  // namespace

WindowShared& shared() {
    static WindowShared state;
    return state;
}

void wakeWindow() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wakeEvent(), &one, sizeof one);
}

int wakeDescriptor() { return wakeEvent(); }

void clearWake() {
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t got = read(wakeEvent(), &count, sizeof count);
}

}  // namespace con
