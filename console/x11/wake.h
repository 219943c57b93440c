// The window thread's wake-up: an event descriptor that wake() signals from any thread and that
// waitForWork() polls beside the X connections.
#pragma once

namespace con {

int wakeDescriptor();
// Reading the descriptor clears the wake.
void clearWake();

}  // namespace con
