// The keyboard, read from the window's key messages so that every press and release is known by
// its physical key (scan code and extended bit): a release clears exactly what its press set.
#pragma once

#include <windows.h>

namespace con {

// Takes one message of the keyboard's range (WM_KEYFIRST to WM_KEYLAST) off the queue's hands.
void handleKeyMessage(const MSG& message);

}  // namespace con
