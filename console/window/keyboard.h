// The keyboard, read from the X server on a connection of its own so that every press and release
// is known by its physical key: a release clears exactly what its press set.
#pragma once

#include <functional>
#include <string>

#include "console/key_codes.h"

namespace con {

// A press as the console numbers it, with the modifiers held at the time.
struct KeyStroke {
    KeyCode key = 0;       // character, scan code x 256, or a modifier
    std::string typed;     // what goes into the typed-key buffer; empty for a modifier
    bool alt = false;      // for the runtime's own Alt+Enter
};

// Opens the keyboard's connection and watches the window's key and focus events on it. The
// connection is the one opened to check the display; it stays with the window thread.
void watchKeyboard(void* display, unsigned long window);
// The connection's descriptor, to wait on.
int keyboardDescriptor();
// Handles the key events that have arrived. Each new press goes to `offer` first; when it answers
// false the runtime has taken the key, and the program sees neither the press nor its release.
void readKeyboard(const std::function<bool(const KeyStroke&)>& offer);

}  // namespace con
