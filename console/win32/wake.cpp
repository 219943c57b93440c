// The window thread's wait: for a message of its windows or for a wake, which an event that any
// thread may set gives.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "console/window/window_system.h"

namespace con {

namespace {

// Resets itself when a wait returns for it. Without it every wait would return at once and the
// window thread would spin: a program that cannot have one ends, saying why.
HANDLE wakeEvent() {
    static const HANDLE event = [] {
        const HANDLE made = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (made == nullptr) {
            std::fprintf(stderr, "treloom: cannot make the window: no event to wake it (error %lu)\n", GetLastError());
            std::fflush(stdout);
            std::_Exit(1);
        }
        return made;
    }();
    return event;
}

}  // namespace

void native::waitForWork(int timeoutMilliseconds) {
    const HANDLE event = wakeEvent();
    MsgWaitForMultipleObjectsEx(1, &event, timeoutMilliseconds < 0 ? INFINITE : static_cast<DWORD>(timeoutMilliseconds),
                                QS_ALLINPUT, MWMO_INPUTAVAILABLE);
}

void native::wake() { SetEvent(wakeEvent()); }

}  // namespace con
