// The window thread's wait: for a message of its windows or for a wake, which an event that any
// thread may set gives.
#include <windows.h>

#include "console/window/window_system.h"

namespace con {

namespace {

// Resets itself when a wait returns for it.
HANDLE wakeEvent() {
    static const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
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
